module mmod
  implicit none
  integer, parameter :: lim = 3
  real(8), parameter :: step0 = 0.25d0
  real(8) :: g = 1.5d0
  type pt
    integer :: i, j
  end type pt
  type(pt) :: q
contains
  subroutine mproc(x)
    real(8) :: x
    x = x + g
  end subroutine mproc
end module mmod
