! The model: a derived type, a generic interface and the time step.
module physics
  use precis, only: dp, wp, long => ik, lk
  implicit none
  type cell_t
    real(dp) :: temp(3)
    character(len=6) :: tag
  end type cell_t
  real(dp) :: rate = 0.5_dp
  integer(long) :: work_total = 0
  logical(lk) :: verbose = .false.
  interface scale
    module procedure scale_r, scale_i
  end interface scale
contains
  subroutine scale_r(x, f)
    real(dp), intent(inout) :: x(:)
    real(dp), intent(in) :: f
    x = x * f
  end subroutine scale_r

  subroutine scale_i(k, f)
    integer(long), intent(inout) :: k
    integer, intent(in) :: f
    k = k * f
  end subroutine scale_i

  subroutine advance(u, n, done, tol)
    integer, intent(in) :: n
    real(dp), intent(inout) :: u(n)
    integer(long), intent(out) :: done
    real(kind=wp), intent(in), optional :: tol
    integer, save :: ncalls = 0
    real(kind=wp) :: damp
    integer :: i
    ncalls = ncalls + 1
    damp = 0.5_wp
    if (present(tol)) damp = damp + tol
    if (ncalls == 1) then
      damp = damp * 1.0_wp
    end if
    do i = 2, n - 1
      u(i) = u(i) + damp * rate * (u(i-1) - 2.0_dp * u(i) + u(i+1))
    end do
    done = n - 2 + ncalls
  end subroutine advance

  recursive function fact(n) result(r)
    integer, intent(in) :: n
    integer(long) :: r
    if (n <= 1) then
      r = 1
    else
      r = n * fact(n - 1)
    end if
  end function fact

  function tick_count(k) result(c)
    integer, intent(in) :: k
    integer :: c
    c = k + 1
  end function tick_count
end module physics
