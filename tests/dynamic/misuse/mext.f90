subroutine advance(inc, grid, n)
  use mmod, only: gain => g
  implicit none
  integer :: n
  real(8) :: inc
  real(8) :: grid(n, n)
  grid = grid + inc * gain
end subroutine advance

subroutine own(k)
  implicit none
  integer :: k
  type cell
    integer :: v
  end type cell
  type(cell) :: c
  c%v = k
  k = c%v + 1
end subroutine own

subroutine longer(k)
  implicit none
  integer :: k
  k = k + 1
end subroutine longer
