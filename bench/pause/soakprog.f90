! The soak's program: a field heated at its centre and cooled everywhere,
! the same on every process. rate is read at one statement a step, and
! each change of it is printed with the step it first acts in, so that a
! plain build given those changes at those steps prints the same lines.
! The argument, when given, is the number of steps.
program soakprog
  implicit none
  integer, parameter :: n = 48
  real :: field(n, n), rate, last, r
!HPF$ DISTRIBUTE field(*, BLOCK)
  integer :: step, nsteps
  character(16) :: arg
  nsteps = 2000000000
  if (command_argument_count() > 0) then
    call get_command_argument(1, arg)
    read (arg, *) nsteps
  end if
  rate = 0.125
  last = rate
  field = 0.0
  step = 0
  do while (step < nsteps)
    step = step + 1
    r = rate
    if (r /= last) then
      print '(a,i10,f10.5)', 'rate', step, r
      last = r
    end if
    field = field + r * 0.2 * (cshift(field, 1, 1) + cshift(field, -1, 1) + cshift(field, 1, 2) &
        + cshift(field, -1, 2) - 4.0 * field)
    field(n / 2, n / 2) = field(n / 2, n / 2) + 1.0
    field = field * 0.999
    if (mod(step, 20000) == 0) print '(a,i10,2es16.8)', 'step', step, field(n / 2, n / 2), field(1, 1)
  end do
  print '(a,i10,2es16.8)', 'end', step, field(n / 2, n / 2), field(1, 1)
end program soakprog
