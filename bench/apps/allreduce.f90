! MPI_ALLREDUCE of one double, over and over: prints the time of one.
program allreduce
  implicit none
  include 'mpif.h'
  integer :: me, np, ierr, k, reps
  double precision :: x, y, t0, t1
  character(len=16) :: arg
  reps = 200000
  call get_environment_variable('BENCH_ITERS', arg)
  if (len_trim(arg) > 0) read (arg, *) reps
  call MPI_INIT(ierr)
  call MPI_COMM_RANK(MPI_COMM_WORLD, me, ierr)
  call MPI_COMM_SIZE(MPI_COMM_WORLD, np, ierr)
  y = 0.0d0
  call MPI_BARRIER(MPI_COMM_WORLD, ierr)
  t0 = MPI_WTIME()
  do k = 1, reps
    x = 1.0d0 / k
    call MPI_ALLREDUCE(x, y, 1, MPI_DOUBLE_PRECISION, MPI_SUM, MPI_COMM_WORLD, ierr)
  end do
  t1 = MPI_WTIME()
  if (me == 0) print '(a, f10.4)', ' us per call', (t1 - t0) / reps * 1.0d6
  if (me == 0) print '(a, es20.12)', ' last', y
  call MPI_FINALIZE(ierr)
end program allreduce
