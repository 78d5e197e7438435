! The same through the mpi_f08 module, with and without ierror.
program query08
  use mpi_f08
  implicit none
  logical :: up, down
  integer :: ierr
  call MPI_Initialized(up)
  print *, 'initialized before', up
  if (.not. up) call MPI_Init(ierr)
  print *, 'init', ierr
  call MPI_Initialized(up, ierr)
  call MPI_Finalized(down, ierr)
  print *, 'after init', up, down, ierr
  call MPI_Finalize(ierr)
  print *, 'finalize', ierr
  call MPI_Finalized(down)
  call MPI_Initialized(up, ierr)
  print *, 'finalized after', down, up, ierr
end program query08
