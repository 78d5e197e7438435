! MPI through the mpi_f08 module.
program mpif08
  use mpi_f08
  implicit none
  integer :: rank, nprocs, total, ierr
  call MPI_Init(ierr)
  call MPI_Comm_rank(MPI_COMM_WORLD, rank)
  call MPI_Comm_size(MPI_COMM_WORLD, nprocs)
  call MPI_Allreduce(rank * 10, total, 1, MPI_INTEGER, MPI_SUM, MPI_COMM_WORLD)
  print '(a,i3,a,i5,a,i2)', 'rank', rank, ' total', total, ' init', ierr
  call MPI_Finalize()
  print '(a)', 'after finalize'
end program mpif08
