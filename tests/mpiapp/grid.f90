! Sizes and the fields of the local block, with one halo cell each side.
module grid
  implicit none
  integer, parameter :: nl = 6
  integer, parameter :: nsteps = 5
  double precision :: u(0:nl+1, 0:nl+1), unew(0:nl+1, 0:nl+1)
  double precision :: dt = 0.1d0
  double precision :: total
  integer :: step
end module grid
