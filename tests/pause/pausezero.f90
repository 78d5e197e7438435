! Processor 0 waits in MPI_RECV while processor 1 loops for a few seconds;
! processor 1 then sends, and all sum.
program pausezero
  use mpi
  implicit none
  integer, external :: msclock
  integer :: ierr, me, e, v, s, total
  integer :: st(MPI_STATUS_SIZE)
  call MPI_INIT(ierr)
  call MPI_COMM_RANK(MPI_COMM_WORLD, me, ierr)
  s = 0
  v = 0
  if (me == 0) then
    print '(a)', 'phase zerowaits'
    call flush(6)
  end if
  e = msclock() + 4000
  if (me == 0) then
    call MPI_RECV(v, 1, MPI_INTEGER, 1, 7, MPI_COMM_WORLD, st, ierr)
  else if (me == 1) then
    do while (msclock() < e)
      s = s + 1
    end do
    call MPI_SEND(42, 1, MPI_INTEGER, 0, 7, MPI_COMM_WORLD, ierr)
  end if
  call MPI_ALLREDUCE(v + me, total, 1, MPI_INTEGER, MPI_SUM, MPI_COMM_WORLD, ierr)
  print '(a,i2,a,i3,a,i3)', 'ended on', me, ' with', v, ' total', total
  call MPI_FINALIZE(ierr)
end program pausezero
