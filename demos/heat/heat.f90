! Heat along a rod: the rod's temperatures (distributed over the processes)
! relax towards the mean of their neighbours, at a rate the user can steer.
program heat
  implicit none
  integer, parameter :: cells = 10
  integer, parameter :: steps = 3
  real :: rod(cells)
  real :: rate
  integer :: i, step
!hpf$ distribute rod(block)
  rate = 0.5
  do i = 1, cells
    rod(i) = 0.0
  end do
  rod(1) = 100.0
  do step = 1, steps
    call relax(rod, cells, rate)
  end do
  print *, 'heat left in the rod', sum(rod)
end program heat
