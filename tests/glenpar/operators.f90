! Kinds from a module, defined assignment and operators, named and labelled
! loops, sections with one bound, constructors in brackets, keyword
! arguments, an internal subroutine.
module kinds
  integer, parameter :: dp = selected_real_kind(12)
  integer, parameter :: ik = kind(0)
end module
module ops
  use kinds
  implicit none
  private
  public :: vec, assignment(=), operator(.dot.)
  type vec
    real(dp) :: c(3)
  end type
  interface assignment(=)
    module procedure fromreal
  end interface
  interface operator(.dot.)
    module procedure dotp
  end interface
contains
  subroutine fromreal(v, r)
    type(vec), intent(out) :: v
    real(dp), intent(in) :: r
    v%c = r
  end subroutine
  function dotp(a, b)
    type(vec), intent(in) :: a, b
    real(dp) :: dotp
    dotp = sum(a%c * b%c)
  end function
end module
program t3
  use kinds
  use ops
  implicit none
  type(vec) :: u, v
  real(dp) :: d
  integer(ik) :: i, j, k(5)
  real :: m(4, 4)
  logical :: l
  character(len=10) :: s
  external ext
  u = 1.0_dp
  v = 2.0_dp
  d = u .dot. v
  k = (/ (i * 2, i = 1, 5) /)
  k = [k(2:5), [(i, i = 1, 1)]]
  m(:, 1) = 1.0; m(2:, 2:) = 0.5
  l = .true. .eqv. (d > 1.0d0)
  s = 'a' // "b" // repeat('c', 3)
  i = 0
  do 10 while (i < 3)
    i = i + 1
10 continue
  outer: do i = 1, 3
    inner: do j = 1, 2
      if (i == 2) cycle outer
    end do inner
  end do outer
  d = real(i, kind=dp) + abs(-1.5_dp) + dble(iand(i, 3))
  print '(a, f6.2, 2l2)', trim(s), d, l, .not. l
  call ext(m, size(m))
  call inner_sub()
contains
  subroutine inner_sub()
    print *, 'inner', i
  end subroutine
end program
