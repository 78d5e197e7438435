! Small routines with scalar and array dummies called in the innermost
! loop: a distance between points held in arrays, and a kernel weight.
module sc_kinds
  implicit none
  integer, parameter :: dp = kind(1.0d0)
end module sc_kinds

! the squared distance of points i and j of p(3, n)
function dist2(p, n, i, j) result(r)
  use sc_kinds
  implicit none
  integer, intent(in) :: n, i, j
  real(dp), intent(in) :: p(3, n)
  real(dp) :: r
  r = (p(1, i) - p(1, j)) ** 2 + (p(2, i) - p(2, j)) ** 2 + (p(3, i) - p(3, j)) ** 2
end function dist2

! a smooth kernel of the squared distance and the width
function kernel(r2, h) result(w)
  use sc_kinds
  implicit none
  real(dp), intent(in) :: r2, h
  real(dp) :: w
  real(dp) :: q
  q = r2 / (h * h)
  w = 0
  if (q < 1) w = (1 - q) ** 3
end function kernel

! adds w times the point's charge to the sum of point i
subroutine deposit(acc, q, i, w)
  use sc_kinds
  implicit none
  real(dp), intent(inout) :: acc(:)
  real(dp), intent(in) :: q(:)
  integer, intent(in) :: i
  real(dp), intent(in) :: w
  acc(i) = acc(i) + w * q(i)
end subroutine deposit

program smallcalls
  use sc_kinds
  implicit none
  interface
    function dist2(p, n, i, j) result(r)
      use sc_kinds
      integer, intent(in) :: n, i, j
      real(dp), intent(in) :: p(3, n)
      real(dp) :: r
    end function dist2
    function kernel(r2, h) result(w)
      use sc_kinds
      real(dp), intent(in) :: r2, h
      real(dp) :: w
    end function kernel
    subroutine deposit(acc, q, i, w)
      use sc_kinds
      real(dp), intent(inout) :: acc(:)
      real(dp), intent(in) :: q(:)
      integer, intent(in) :: i
      real(dp), intent(in) :: w
    end subroutine deposit
  end interface
  integer, parameter :: n = 4000
  real(dp) :: p(3, n), q(n), acc(n)
  integer :: i, j
  do i = 1, n
    p(1, i) = mod(i * 37, 101) / 101.0_dp
    p(2, i) = mod(i * 53, 103) / 103.0_dp
    p(3, i) = mod(i * 71, 107) / 107.0_dp
    q(i) = 1 + mod(i, 7)
  end do
  acc = 0
  do i = 1, n
    do j = 1, n
      call deposit(acc, q, j, kernel(dist2(p, n, i, j), 0.3_dp))
    end do
  end do
  print '(a, f20.8)', 'sum ', sum(acc)
end program smallcalls
