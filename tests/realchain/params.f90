! Grid sizes, tolerances and the run's counters.
module grid_params
  implicit none
  integer, parameter :: nx = 12
  real, parameter :: lo_clip = 0.1, hi_clip = 1.5
  integer :: nsweep = 4
  integer :: calls_made
end module grid_params

module field_ops
  use grid_params, only: nx
  implicit none
contains
  subroutine clip(u, lo, hi)
    real, intent(inout) :: u(nx)
    real, intent(in) :: lo, hi
    where (u < lo) u = lo
    where (u > hi)
      u = hi
    end where
  end subroutine clip
end module field_ops
