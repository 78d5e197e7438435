! Round trips of one double between processors 0 and 1 (others wait at the
! barrier): prints the time of one round trip. Alone, each round trip is a
! message to itself.
program pingpong
  implicit none
  include 'mpif.h'
  integer :: me, np, ierr, k, reps, peer
  integer :: st(MPI_STATUS_SIZE), req
  double precision :: x, t0, t1
  character(len=16) :: arg
  reps = 200000
  call get_environment_variable('BENCH_ITERS', arg)
  if (len_trim(arg) > 0) read (arg, *) reps
  call MPI_INIT(ierr)
  call MPI_COMM_RANK(MPI_COMM_WORLD, me, ierr)
  call MPI_COMM_SIZE(MPI_COMM_WORLD, np, ierr)
  x = 1.0d0
  peer = 1 - me
  if (np == 1) peer = 0
  call MPI_BARRIER(MPI_COMM_WORLD, ierr)
  t0 = MPI_WTIME()
  if (np == 1) then
    do k = 1, reps
      call MPI_IRECV(x, 1, MPI_DOUBLE_PRECISION, 0, 1, MPI_COMM_WORLD, req, ierr)
      call MPI_SEND(x, 1, MPI_DOUBLE_PRECISION, 0, 1, MPI_COMM_WORLD, ierr)
      call MPI_WAIT(req, st, ierr)
    end do
  else if (me == 0) then
    do k = 1, reps
      call MPI_SEND(x, 1, MPI_DOUBLE_PRECISION, peer, 1, MPI_COMM_WORLD, ierr)
      call MPI_RECV(x, 1, MPI_DOUBLE_PRECISION, peer, 1, MPI_COMM_WORLD, st, ierr)
    end do
  else if (me == 1) then
    do k = 1, reps
      call MPI_RECV(x, 1, MPI_DOUBLE_PRECISION, peer, 1, MPI_COMM_WORLD, st, ierr)
      call MPI_SEND(x, 1, MPI_DOUBLE_PRECISION, peer, 1, MPI_COMM_WORLD, ierr)
    end do
  end if
  t1 = MPI_WTIME()
  call MPI_BARRIER(MPI_COMM_WORLD, ierr)
  if (me == 0) print '(a, f10.4)', ' us per call', (t1 - t0) / reps * 1.0d6
  call MPI_FINALIZE(ierr)
end program pingpong
