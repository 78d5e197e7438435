module kinner
  use kkinds, only: i_knd, rk => r_knd, one
  use kplib, only: iproc
  implicit none
  private
  public :: inner, report
  real(rk) :: epsi = 1.0e-4_rk
  integer(i_knd), parameter :: nmax = 5
  integer(i_knd) :: nseen = 0
contains
  subroutine inner(f, n)
    integer(i_knd), intent(in) :: n
    real(rk), intent(inout) :: f(n)
    integer(i_knd) :: i
    nseen = nseen + 1
    do i = 1, n
      f(i) = f(i) * (one - epsi) + iproc
    end do
  end subroutine inner
  subroutine report()
    print '(a,i0,1x,es12.5,1x,i0)', 'final ', nseen, epsi, iproc
  end subroutine report
end module kinner
