! Replicated execution without mapping directives. The first argument picks
! the shape: sleep (each step sleeps 20 ms in C, crunch.c's nap) or tail
! (a loop nest that calls nothing, written in two copies, runs almost to
! the end: a half-second loop of sleeps follows it). In the nest processor
! 0 works each turn three times as long as the others (its turns are not
! counted), so that the others pass the lines after the nest long before
! it leaves the nest.
program tabprog
  implicit none
  integer, external :: pghpf_myprocnum
  integer :: step, nsteps, i, j, r, reps
  real :: a(200, 200), rate
  character(16) :: mode
  call get_command_argument(1, mode)
  nsteps = 100000000
  rate = 0.5
  a = 1.0
  step = 0
  reps = 1
  if (pghpf_myprocnum() == 0) reps = 3
  if (mode == 'tail') then
    print '(a)', 'tail'
    call flush(6)
    do step = 1, 40000
      do r = 1, reps
        do j = 1, 200
          do i = 1, 200
            a(i, j) = a(i, j) * 0.999 + rate * 0.001
          end do
        end do
      end do
    end do
    do i = 1, 50
      call nap(10)
    end do
    print '(a,i8,es16.8)', 'end', step, sum(a)
    stop
  end if
  do while (step < nsteps)
    step = step + 1
    if (mode == 'sleep') call nap(20)
    do j = 1, 200
      do i = 1, 200
        a(i, j) = a(i, j) * 0.999 + rate * 0.001
      end do
    end do
    if (mod(step, 50) == 0) print '(a,i8,es16.8)', 'step', step, sum(a)
    call flush(6)
  end do
end program tabprog
