! A halo exchange over 3 processes that then part: processor 0 computes in
! crunch and processor 1 in relax until go is set, processor 2 waits in
! MPI_RECV (made from fetch) for processor 0's step. Each unit's here, the
! module's step and cells differ between the processes; each process prints
! what it holds before it waits and after.
module halo_data
  implicit none
  integer, parameter :: n = 4
  integer :: go = 0
  integer :: step = 0
  integer :: cells(0:n+1)
end module halo_data

subroutine exchange(me, np)
  use mpi
  use halo_data
  implicit none
  integer, intent(in) :: me, np
  integer :: ierr, left, right
  integer :: st(MPI_STATUS_SIZE)
  left = mod(me - 1 + np, np)
  right = mod(me + 1, np)
  call MPI_SENDRECV(cells(n), 1, MPI_INTEGER, right, 1, cells(0), 1, MPI_INTEGER, left, 1, &
                    MPI_COMM_WORLD, st, ierr)
  call MPI_SENDRECV(cells(1), 1, MPI_INTEGER, left, 2, cells(n+1), 1, MPI_INTEGER, right, 2, &
                    MPI_COMM_WORLD, st, ierr)
end subroutine exchange

subroutine crunch(me)
  use mpi
  use halo_data
  implicit none
  integer, intent(in) :: me
  integer :: here, spins, ierr
  here = 100 + me
  spins = 0
  print '(a,3i6)', 'held crunch', me, here, step
  call flush(6)
  do while (go == 0)
    spins = mod(spins + 1, 1000)
  end do
  print '(a,3i6)', 'done crunch', me, here, step
  call MPI_SEND(step, 1, MPI_INTEGER, 2, 7, MPI_COMM_WORLD, ierr)
end subroutine crunch

subroutine relax(me)
  use halo_data
  implicit none
  integer, intent(in) :: me
  integer :: here, spins
  here = 200 + me
  spins = 0
  print '(a,3i6)', 'held relax', me, here, step
  call flush(6)
  do while (go == 0)
    spins = mod(spins + 3, 1000)
  end do
  print '(a,3i6)', 'done relax', me, here, step
end subroutine relax

subroutine fetch(me)
  use mpi
  use halo_data
  implicit none
  integer, intent(in) :: me
  integer :: here, got, ierr
  integer :: st(MPI_STATUS_SIZE)
  here = 300 + me
  print '(a,3i6)', 'held fetch', me, here, step
  call flush(6)
  call MPI_RECV(got, 1, MPI_INTEGER, 0, 7, MPI_COMM_WORLD, st, ierr)
  print '(a,4i6)', 'done fetch', me, here, step, got
end subroutine fetch

program halo
  use mpi
  use halo_data
  implicit none
  integer :: ierr, me, np, i
  call MPI_INIT(ierr)
  call MPI_COMM_RANK(MPI_COMM_WORLD, me, ierr)
  call MPI_COMM_SIZE(MPI_COMM_WORLD, np, ierr)
  step = 10 * me + 1
  do i = 0, n + 1
    cells(i) = 10 * me + i
  end do
  call exchange(me, np)
  print '(a,i3,6i5)', 'cells', me, cells
  if (me == 0) then
    call crunch(me)
  else if (me == 1) then
    call relax(me)
  else
    call fetch(me)
  end if
  call exchange(me, np)
  print '(a,i3,6i5)', 'cells', me, cells
  call MPI_FINALIZE(ierr)
end program halo
