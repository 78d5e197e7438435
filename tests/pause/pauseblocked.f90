! Processor 1 waits in MPI_RECV and processor 2 in MPI_ALLREDUCE while
! processor 0 loops for a few seconds; processor 0 then sends, and all sum.
! With the argument zero, processor 0 waits and processor 1 loops.
program pauseblocked
  use mpi
  implicit none
  integer, external :: msclock, phase_ms
  integer :: ierr, me, e, v, s, total
  integer :: st(MPI_STATUS_SIZE)
  integer :: waiter, looper
  character(len=8) :: arg
  call MPI_INIT(ierr)
  call MPI_COMM_RANK(MPI_COMM_WORLD, me, ierr)
  waiter = 1
  if (command_argument_count() > 0) then
    call get_command_argument(1, arg)
    if (arg == 'zero') waiter = 0
  end if
  looper = 1 - waiter
  s = 0
  v = 0
  if (me == 0) then
    print '(a)', 'phase blocked'
    call flush(6)
  end if
  e = msclock() + phase_ms()
  if (me == waiter) then
    call MPI_RECV(v, 1, MPI_INTEGER, looper, 7, MPI_COMM_WORLD, st, ierr)
  else if (me == looper) then
    do while (msclock() < e)
      s = s + 1
    end do
    call MPI_SEND(42, 1, MPI_INTEGER, waiter, 7, MPI_COMM_WORLD, ierr)
  end if
  call MPI_ALLREDUCE(v + me, total, 1, MPI_INTEGER, MPI_SUM, MPI_COMM_WORLD, ierr)
  print '(a,i2,a,i3,a,i3)', 'ended on', me, ' with', v, ' total', total
  call MPI_FINALIZE(ierr)
end program pauseblocked
