! Settings of the furnace, its state, and one routine of its own.
module furnace
  implicit none
  integer, parameter :: ncell = 6
  integer, parameter :: step_inc = 2
  real(8), parameter :: base_temp = 20.0d0
  type cell_t
    integer :: id
    real(8) :: heat
  end type cell_t
  integer :: nturn = 3
  real(8) :: gain = 1.5d0
  character(len=8) :: phase = 'none'
  logical :: hot = .false.
contains
  subroutine warm(x, n)
    integer, intent(in) :: n
    real(8), intent(inout) :: x(n)
    integer :: i
    do i = 1, n
      x(i) = x(i) + gain * i
    end do
    hot = maxval(x) > 30.0d0
  end subroutine warm
end module furnace
