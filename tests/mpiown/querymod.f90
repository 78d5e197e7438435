! The same through the mpi module, with MPI_INIT_THREAD.
program querymod
  use mpi
  implicit none
  logical :: up, down
  integer :: ierr, provided
  call MPI_INITIALIZED(up, ierr)
  print *, 'initialized before', up, ierr
  if (.not. up) call MPI_INIT_THREAD(MPI_THREAD_SINGLE, provided, ierr)
  print *, 'init', ierr
  call MPI_INITIALIZED(up, ierr)
  call MPI_FINALIZED(down, ierr)
  print *, 'after init', up, down, ierr
  call MPI_FINALIZE(ierr)
  print *, 'finalize', ierr
  call MPI_FINALIZED(down, ierr)
  call MPI_INITIALIZED(up, ierr)
  print *, 'finalized after', down, up, ierr
end program querymod
