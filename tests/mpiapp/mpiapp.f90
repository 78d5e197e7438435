! Heat on a grid split over the processes: each step exchanges halos and
! sums the field over every process.
program mpiapp
  use mpi
  use grid
  use comms
  implicit none
  integer :: ierr, i, j
  double precision :: mine, extra
  call MPI_INIT(ierr)
  call decompose()
  do j = 0, nl + 1
    do i = 0, nl + 1
      u(i, j) = 0.0d0
    end do
  end do
  do j = 1, nl
    do i = 1, nl
      u(i, j) = dble(mod(i * 7 + j * 3 + rank * 5, 11))
    end do
  end do
  do step = 1, nsteps
    call exchange(u)
    call relax()
    mine = sum(u(1:nl, 1:nl))
    total = global_sum(mine)
    if (rank == 0) write (*, '(a,i3,a,es16.8)') 'step', step, ' total', total
  end do
  extra = 0.0d0
  if (rank == 1) then
    extra = u(2, 2) * 2.0d0
  end if
  write (*, '(a,i3,a,2i3,a,es16.8,a,es16.8)') 'rank', rank, ' at', coords, ' sum', mine, ' extra', extra
  call MPI_FINALIZE(ierr)
end program mpiapp
