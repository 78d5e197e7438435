! Loop nests that run plain while nothing is asked of them: a stencil
! sweep called a fixed number of times, then a scan called until a time
! has passed, with a small routine called many times at each turn; small
! functions called outside loops and from the small routine.
module pl_data
  implicit none
  integer, parameter :: dp = kind(1.0d0)
  integer, parameter :: n = 40
end module pl_data

subroutine sweep(u, v, n, it, total)
  use pl_data, only: dp
  implicit none
  integer, intent(in) :: n, it
  real(dp), intent(in) :: u(n, n)
  real(dp), intent(inout) :: v(n, n)
  real(dp), intent(out) :: total
  real(dp) :: w
  integer :: i, j
  total = 0
  do j = 2, n - 1
    do i = 2, n - 1
      w = 0.25_dp * (u(i - 1, j) + u(i + 1, j) + u(i, j - 1) + u(i, j + 1)) + 0.001_dp * it
      v(i, j) = 0.5_dp * (v(i, j) + w)
      total = total + v(i, j)
    end do
  end do
end subroutine sweep

subroutine scan(u, n, k, acc)
  use pl_data, only: dp
  implicit none
  integer, intent(in) :: n, k
  real(dp), intent(in) :: u(n, n)
  real(dp), intent(inout) :: acc
  real(dp) :: x
  integer :: i, j
  do j = 1, n
    do i = 1, n
      x = u(i, j) * mod(i + j + k, 5)
      acc = acc + 1.0e-3_dp * x
    end do
  end do
end subroutine scan

real(kind(1.0d0)) function dk(k, i)
  use pl_data, only: dp
  implicit none
  integer, intent(in) :: k, i
  dk = mod(i + k, 7) * 1.0e-6_dp
end function dk

subroutine bump(c, k, i)
  use pl_data, only: dp
  implicit none
  integer, intent(in) :: k, i
  real(dp), intent(inout) :: c
  real(dp) :: d
  real(dp), external :: dk
  d = dk(k, i)
  c = c + d
end subroutine bump

real(kind(1.0d0)) function scaled(x)
  use pl_data, only: dp
  implicit none
  real(dp), intent(in) :: x
  scaled = x * 1.0e-3_dp
end function scaled

program plainloops
  use pl_data
  implicit none
  real(dp), allocatable :: u(:, :), v(:, :)
  real(dp) :: total, checksum, acc, cnt
  integer :: it, i, j, k, e
  integer, external :: msclock
  real(dp), external :: scaled
  allocate(u(n, n), v(n, n))
  do j = 1, n
    do i = 1, n
      u(i, j) = mod(i * 7 + j * 3, 11) * 0.125_dp
      v(i, j) = 0
    end do
  end do
  checksum = 0
  do it = 1, 200
    call sweep(u, v, n, it, total)
    checksum = checksum + scaled(total)
    call sweep(v, u, n, it, total)
    checksum = checksum + scaled(total)
  end do
  print '(a, es22.14)', 'checksum ', checksum
  ! until the process's time is up
  e = msclock() + 8000
  acc = 0
  cnt = 0
  do k = 1, 100000000
    if (msclock() > e) exit
    call scan(u, n, k, acc)
    do i = 1, 100
      call bump(cnt, k, i)
    end do
  end do
  print '(a)', 'scanned'
end program plainloops
