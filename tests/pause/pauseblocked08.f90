! pauseblocked through the mpi_f08 module.
program pauseblocked08
  use mpi_f08
  implicit none
  integer, external :: msclock, phase_ms
  integer :: me, e, v, s, total
  type(MPI_Status) :: st
  call MPI_Init()
  call MPI_Comm_rank(MPI_COMM_WORLD, me)
  s = 0
  v = 0
  if (me == 0) then
    print '(a)', 'phase blocked'
    call flush(6)
  end if
  e = msclock() + phase_ms()
  if (me == 1) then
    call MPI_Recv(v, 1, MPI_INTEGER, 0, 7, MPI_COMM_WORLD, st)
  else if (me == 0) then
    do while (msclock() < e)
      s = s + 1
    end do
    call MPI_Send(42, 1, MPI_INTEGER, 1, 7, MPI_COMM_WORLD)
  end if
  call MPI_Allreduce(v + me, total, 1, MPI_INTEGER, MPI_SUM, MPI_COMM_WORLD)
  print '(a,i2,a,i3,a,i3)', 'ended on', me, ' with', v, ' total', total
  call MPI_Finalize()
end program pauseblocked08
