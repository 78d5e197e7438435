! Replicated execution with a step of a fraction of a microsecond: a string
! of 400 points in leapfrog steps, each step a call from the main program's loop.
! The second argument is the number of steps.
program faststep
  implicit none
  integer, parameter :: n = 400
  real :: heat(n), old(n), new(n), rate
!HPF$ DISTRIBUTE (BLOCK) :: heat, old, new
  integer :: step, nsteps, i
  character(16) :: arg
  nsteps = 2000000000
  if (command_argument_count() > 1) then
    call get_command_argument(2, arg)
    read (arg, *) nsteps
  end if
  rate = 0.16
  do i = 1, n
    heat(i) = exp(-((i - n / 2) / 20.0)**2)
  end do
  old = heat
  step = 0
  do while (step < nsteps)
    step = step + 1
    call leap()
    if (step == 50 .or. mod(step, 10000000) == 0) print '(a,i10,es16.8)', 'step', step, sum(heat)
  end do
  print '(a,es16.8)', 'end', sum(heat)

contains

  subroutine leap()
    integer :: j
    new(1) = 0.0
    new(n) = 0.0
    do j = 2, n - 1
      new(j) = 2.0 * heat(j) - old(j) + rate * (heat(j + 1) - 2.0 * heat(j) + heat(j - 1))
    end do
    old = heat
    heat = new
  end subroutine leap
end program faststep
