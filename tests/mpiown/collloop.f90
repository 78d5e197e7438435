! Every process runs MPI_ALLREDUCE and MPI_BARRIER in a tight loop until
! processor 0 has seen its time pass (its decision reduced to all); each
! pass checks the sum against what it must be.
program collloop
  use mpi
  implicit none
  integer :: ierr, me, np, k, bad, go, least
  integer(8) :: t0, t, rate
  double precision :: x, y, want
  call MPI_INIT(ierr)
  call MPI_COMM_RANK(MPI_COMM_WORLD, me, ierr)
  call MPI_COMM_SIZE(MPI_COMM_WORLD, np, ierr)
  call system_clock(t0, rate)
  bad = 0
  k = 0
  go = 1
  do while (go == 1)
    k = k + 1
    x = dble(mod(k, 7) + me)
    call MPI_ALLREDUCE(x, y, 1, MPI_DOUBLE_PRECISION, MPI_SUM, MPI_COMM_WORLD, ierr)
    want = dble(np * mod(k, 7) + np * (np - 1) / 2)
    if (y /= want) bad = bad + 1
    call MPI_BARRIER(MPI_COMM_WORLD, ierr)
    call system_clock(t)
    if (me == 0 .and. t - t0 > 6 * rate) go = 0
    call MPI_ALLREDUCE(go, least, 1, MPI_INTEGER, MPI_MIN, MPI_COMM_WORLD, ierr)
    go = least
  end do
  print '(a,i3,a,i6)', 'collloop', me, ' bad', bad
  call MPI_FINALIZE(ierr)
end program collloop
