subroutine smooth(u, v, mode)
  use grid_params, only: nx, calls_made
  implicit none
  real, intent(in) :: u(nx)
  real, intent(out) :: v(nx)
  integer, intent(in) :: mode
  integer :: i

  calls_made = calls_made + 1
  select case (mode)
  case (1)
    forall (i = 2:nx-1) v(i) = 0.5*u(i) + 0.25*(u(i-1) + u(i+1))
    v(1) = u(1)
    v(nx) = u(nx)
  case (2:3)
    v = u
    where (v > 1.0)
      v = 1.0
    elsewhere
      v = 0.5*v + 0.4
    end where
  case default
    v = 0.0
  end select
end subroutine smooth
