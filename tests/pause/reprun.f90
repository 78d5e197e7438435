! Replicated execution: every process runs every statement on the whole
! field. A matrix product makes a long computation between two hooks, in a
! routine called once a step; with
! the argument c a C routine (crunch.c) works on the field each step too.
! The second argument, when given, is the number of steps; with the
! argument end every process spins in C and ends the run from there.
program reprun
  implicit none
  integer, parameter :: nx = 40, ny = 24, nw = 160
  real :: heat(nx, ny), rate, total, w(nw, nw)
!HPF$ DISTRIBUTE heat(*, BLOCK)
  integer :: step, nsteps
  logical :: withc
  character(16) :: arg
  ! Never set by the program: crunch.c's constructor leaves each process's
  ! own number there before the run, as storage's leftovers differ from
  ! process to process.
  integer :: leftover
  common /leftovers/ leftover
  withc = .false.
  nsteps = 600
  if (command_argument_count() > 0) then
    call get_command_argument(1, arg)
    withc = arg == 'c'
    if (arg == 'end') then
      print '(a)', 'spinning'
      call flush(6)  ! before the spin
      call spin_then_end(3000)
    end if
  end if
  if (command_argument_count() > 1) then
    call get_command_argument(2, arg)
    read (arg, *) nsteps
  end if
  rate = 0.25
  heat = 0.0
  heat(nx / 2, ny / 2) = 1000.0
  w = 0.001
  step = 0
  do while (step < nsteps)
    step = step + 1
    call advance()
    total = sum(heat)
    if (mod(step, 50) == 0) print '(a,i6,es16.8)', 'step', step, total
    call flush(6)
  end do
  print '(a,es16.8,es16.8,es16.8)', 'end', total, rate, w(1, 1)

contains

  ! One step's work. Its own scalars hold the same values at each step: only
  ! the caller's step tells the steps apart. A pause lands at the loop's
  ! hook after the matrix product.
  subroutine advance()
    integer :: k
    heat = heat + rate * 0.2 * (cshift(heat, 1, 1) + cshift(heat, -1, 1) + cshift(heat, 1, 2) + cshift(heat, -1, 2) - 4.0 * heat)
    w = matmul(w, w) + 0.001
    do k = 1, 1
      if (withc) call crunch(heat, nx * ny)
    end do
  end subroutine advance
end program reprun
