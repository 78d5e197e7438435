! Processors 0 and 2 wait in an MPI call made from one unit of each kind
! (the main program, a contained routine, a module procedure, an external
! subroutine) while processor 1 (and 2, which MPI_REDUCE does not hold)
! loops in the same unit until its go is set;
! each unit prints what it held before and after the call.
module sums
  use mpi
  implicit none
contains
  subroutine reduce_it(me, total)
    integer, intent(in) :: me
    integer, intent(out) :: total
    integer :: ierr, mine, keep, go
    mine = 300 + me
    keep = 5
    go = 0  ! go of reduce_it
    if (me == 0) then
      print '(a)', 'phase reduce_it'
      call flush(6)
    end if
    if (me /= 0) then
      do while (go == 0)
        mine = mine + 0
      end do
    end if
    call MPI_REDUCE(mine, total, 1, MPI_INTEGER, MPI_SUM, 0, MPI_COMM_WORLD, ierr)
    print '(a,4i6)', 'reduce_it', me, mine, keep, total
  end subroutine reduce_it
end module sums

subroutine gather_it(me, got)
  use mpi
  implicit none
  integer, intent(in) :: me
  integer, intent(out) :: got
  integer :: ierr, mine, keep, go
  mine = 400 + me
  keep = 5
  go = 0  ! go of gather_it
  if (me == 0) then
    print '(a)', 'phase gather_it'
    call flush(6)
  end if
  if (me == 1) then
    do while (go == 0)
      mine = mine + 0
    end do
  end if
  call MPI_ALLREDUCE(mine, got, 1, MPI_INTEGER, MPI_MAX, MPI_COMM_WORLD, ierr)
  print '(a,4i6)', 'gather_it', me, mine, keep, got
end subroutine gather_it

program waitunits
  use mpi
  use sums
  implicit none
  integer :: ierr, me, mine, keep, go, total, got, k
  integer :: st(MPI_STATUS_SIZE)
  call MPI_INIT(ierr)
  call MPI_COMM_RANK(MPI_COMM_WORLD, me, ierr)
  mine = 100 + me
  keep = 5
  go = 0  ! go of waitunits
  total = -1
  got = 0
  if (me == 0) then
    print '(a)', 'phase waitunits'
    call flush(6)
  end if
  if (me == 1) then
    do while (go == 0)
      mine = mine + 0
    end do
    do k = 0, 2, 2
      call MPI_SEND(mine, 1, MPI_INTEGER, k, 1, MPI_COMM_WORLD, ierr)
    end do
  else
    call MPI_RECV(total, 1, MPI_INTEGER, 1, 1, MPI_COMM_WORLD, st, ierr)
  end if
  print '(a,4i6)', 'waitunits', me, mine, keep, total
  call inner()
  call reduce_it(me, total)
  call gather_it(me, got)
  call MPI_FINALIZE(ierr)
contains
  subroutine inner()
    integer :: req, back, keep, go
    integer(8) :: t0, t, rate
    back = 200 + me
    keep = 5
    go = 0  ! go of inner
    if (me == 0) then
      print '(a)', 'phase inner'
      call flush(6)
    end if
    if (me == 1) then
      ! (bounded: where the compiler merged inner into its host, a stop in
      ! its wait cannot tell the unit and the set of go is refused)
      call system_clock(t0, rate)
      t = t0
      do while (go == 0 .and. t - t0 < 20 * rate)
        call system_clock(t)
      end do
      do k = 0, 2, 2
        call MPI_SEND(back, 1, MPI_INTEGER, k, 2, MPI_COMM_WORLD, ierr)
      end do
    else
      call MPI_IRECV(got, 1, MPI_INTEGER, 1, 2, MPI_COMM_WORLD, req, ierr)
      call MPI_WAIT(req, st, ierr)
    end if
    print '(a,4i6)', 'inner', me, back, keep, got
  end subroutine inner
end program waitunits
