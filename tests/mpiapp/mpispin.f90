! Every process sums a flag each pass until one is set to 0.
program mpispin
  use mpi
  implicit none
  integer :: ierr, rank, go, least, passes
  go = 1
  passes = 0
  call MPI_INIT(ierr)
  call MPI_COMM_RANK(MPI_COMM_WORLD, rank, ierr)
  do while (go == 1)
    passes = passes + 1
    call MPI_ALLREDUCE(go, least, 1, MPI_INTEGER, MPI_MIN, MPI_COMM_WORLD, ierr)
    go = least
    if (passes >= 100000000) go = 0
  end do
  write (*, '(a,i3)') 'ended on', rank
  call MPI_FINALIZE(ierr)
end program mpispin
