! One relaxation sweep over the inner cells of the rod.
subroutine relax(rod, cells, rate)
  implicit none
  integer :: cells
  real :: rod(cells)
  real :: rate
  real :: old(cells)
  integer :: i
  old = rod
  do i = 2, cells - 1
    rod(i) = old(i) + rate * (old(i - 1) - 2.0 * old(i) + old(i + 1)) / 2.0
  end do
  print *, 'sweep with rate', rate, 'next to the hot end', rod(2)
end subroutine relax
