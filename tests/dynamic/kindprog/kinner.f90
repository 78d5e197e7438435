module kinner
  use kkinds, only: i_knd, rk => r_knd, one
  use kplib, only: iproc, nproc
  implicit none
  private
  public :: inner, report
  real(rk) :: epsi = 1.0e-4_rk
  integer(i_knd), parameter :: nmax = 5
  integer(i_knd) :: nseen = 0
  real(rk), allocatable :: work(:)
  type kcell
    integer :: v
  end type kcell
  type(kcell) :: cell
contains
  subroutine inner(f, n)
    integer(i_knd), intent(in) :: n
    real(rk), intent(inout) :: f(n)
    ! nproc here shadows the module's
    integer(i_knd) :: i, nproc
    include 'kpar.h'
    nproc = 2 * n
    nseen = nseen + 1
    do i = 1, n
      f(i) = f(i) * (one - epsi) + iproc
    end do
    ncalls = ncalls + 1
    if (.not. allocated(work)) allocate(work(n))
    work = f
  end subroutine inner
  subroutine report()
    print '(a,i0,1x,es12.5,1x,i0,1x,f0.4)', 'final ', nseen, epsi, iproc, sum(work)
  end subroutine report
end module kinner
