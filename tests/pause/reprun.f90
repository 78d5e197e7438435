! Replicated execution: every process runs every statement on the whole
! field. A matrix product makes a long computation between two hooks; with
! the argument c a C routine (crunch.c) works on the field each step too.
! The second argument, when given, is the number of steps.
program reprun
  implicit none
  integer, parameter :: nx = 40, ny = 24, nw = 160
  real :: heat(nx, ny), rate, total, w(nw, nw)
!HPF$ DISTRIBUTE heat(*, BLOCK)
  integer :: step, nsteps
  logical :: withc
  character(16) :: arg
  withc = .false.
  nsteps = 1500
  if (command_argument_count() > 0) then
    call get_command_argument(1, arg)
    withc = arg == 'c'
  end if
  if (command_argument_count() > 1) then
    call get_command_argument(2, arg)
    read (arg, *) nsteps
  end if
  rate = 0.25
  heat = 0.0
  heat(nx / 2, ny / 2) = 1000.0
  w = 0.001
  do step = 1, nsteps
    heat = heat + rate * 0.2 * (cshift(heat, 1, 1) + cshift(heat, -1, 1) + cshift(heat, 1, 2) + cshift(heat, -1, 2) - 4.0 * heat)
    w = matmul(w, w) + 0.001
    if (withc) call crunch(heat, nx * ny)
    total = sum(heat)
    if (mod(step, 100) == 0) print '(a,i6,es16.8)', 'step', step, total
  end do
  print '(a,es16.8,es16.8,es16.8)', 'end', total, rate, w(1, 1)
end program reprun
