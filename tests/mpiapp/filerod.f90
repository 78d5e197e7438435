! A rod split over the processes: its sizes come from the file named first
! on the command line, its result goes to the file named second. Each step
! exchanges one halo cell with each neighbour; the C part sums over every
! process.
program filerod
  use mpi
  implicit none
  integer, parameter :: nmax = 64
  character(len=256) :: inname, outname
  character(len=600) :: cmd
  integer :: ierr, provided, rank, nprocs, left, right, nl, nsteps, step, i, u
  integer :: status(MPI_STATUS_SIZE)
  double precision :: f(0:nmax+1), g(0:nmax+1), rate, total
  double precision, external :: csum
  call MPI_INIT_THREAD(MPI_THREAD_FUNNELED, provided, ierr)
  call MPI_COMM_RANK(MPI_COMM_WORLD, rank, ierr)
  call MPI_COMM_SIZE(MPI_COMM_WORLD, nprocs, ierr)
  if (command_argument_count() /= 2) then
    print '(a,i3)', 'Missing command line entry: arguments', command_argument_count()
    call MPI_ABORT(MPI_COMM_WORLD, 3, ierr)
  end if
  call get_command_argument(1, inname)
  call get_command_argument(2, outname)
  open (newunit=u, file=trim(inname), status='old', action='read')
  read (u, *) nl, nsteps, rate
  close (u)
  nl = min(nl, nmax)
  left = rank - 1
  right = rank + 1
  if (left < 0) left = MPI_PROC_NULL
  if (right >= nprocs) right = MPI_PROC_NULL
  f = 0.0d0
  do i = 1, nl
    f(i) = dble(mod(i * 5 + rank * 3, 7))
  end do
  do step = 1, nsteps
    call MPI_SENDRECV(f(nl), 1, MPI_DOUBLE_PRECISION, right, 1, f(0), 1, MPI_DOUBLE_PRECISION, left, 1, &
                      MPI_COMM_WORLD, status, ierr)
    call MPI_SENDRECV(f(1), 1, MPI_DOUBLE_PRECISION, left, 2, f(nl+1), 1, MPI_DOUBLE_PRECISION, right, 2, &
                      MPI_COMM_WORLD, status, ierr)
    do i = 1, nl
      g(i) = f(i) + rate * (f(i-1) - 2.0d0 * f(i) + f(i+1))
    end do
    f(1:nl) = g(1:nl)
    total = csum(sum(f(1:nl)))
    if (rank == 0) print '(a,i3,a,es16.8)', 'step', step, ' total', total
  end do
  print '(a,i3,a,i2,a,i3,a,i2)', 'rank', rank, ' args', command_argument_count(), ' nl', nl, &
        ' threads', merge(1, 0, provided >= MPI_THREAD_FUNNELED)
  call get_command(cmd)
  print '(a,i3,a,a)', 'rank', rank, ' command after the name: ', trim(cmd(index(cmd, ' ') + 1:))
  if (rank == 0) then
    open (newunit=u, file=trim(outname), status='replace', action='write')
    write (u, '(a,1x,a)') trim(inname), trim(outname)
    write (u, '(es16.8)') total
    close (u)
  end if
  call MPI_FINALIZE(ierr)
end program filerod
