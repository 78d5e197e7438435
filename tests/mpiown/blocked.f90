! Processor 2 waits in MPI_RECV, made from waiter, for processor 1, which
! runs a loop for 8 s first; processor 0 waits at the barrier meanwhile.
subroutine waiter(me, got)
  use mpi
  implicit none
  integer, intent(in) :: me
  integer, intent(out) :: got
  integer :: ierr, held
  integer :: st(MPI_STATUS_SIZE)
  held = 700 + me
  print '(a)', 'waiting'
  call flush(6)
  call MPI_RECV(got, 1, MPI_INTEGER, 1, 3, MPI_COMM_WORLD, st, ierr)
  print '(a,3i6)', 'waiter', me, held, got
end subroutine waiter

program blocked
  use mpi
  implicit none
  integer :: ierr, me, got, n
  integer(8) :: t0, t, rate
  call MPI_INIT(ierr)
  call MPI_COMM_RANK(MPI_COMM_WORLD, me, ierr)
  got = 0
  n = 0
  if (me == 2) then
    call waiter(me, got)
  else if (me == 1) then
    call system_clock(t0, rate)
    t = t0
    do while (t - t0 < 8 * rate)
      n = 1
      call system_clock(t)
    end do
    call MPI_SEND(me, 1, MPI_INTEGER, 2, 3, MPI_COMM_WORLD, ierr)
  end if
  call MPI_BARRIER(MPI_COMM_WORLD, ierr)
  print '(a,2i6)', 'blocked', me, got
  call MPI_FINALIZE(ierr)
end program blocked
