! Adds fuel: inc for each turn the furnace makes. The caller may pass a
! named constant as inc.
subroutine stoke(count, inc)
  use furnace, only: g => gain, nturn
  implicit none
  integer, intent(inout) :: count
  integer, intent(in) :: inc
  integer :: extra
  extra = inc * nturn
  count = count + extra
  g = g + 0.25d0
  write (*, '(a, i5, a, f8.3)') 'stoke', count, ' gain', g
end subroutine stoke
