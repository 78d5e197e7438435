! Milliseconds since the first call, on this process's own clock. Built
! plainly and linked into the programs, so that it passes no hook.
integer function msclock()
  implicit none
  integer(8), save :: first = -1
  integer(8) :: c, rate
  call system_clock(c, rate)
  if (first < 0) first = c
  msclock = int((c - first) * 1000 / rate)
end function msclock

! How long a phase loops: 8 s (past a pause's 5 s bound for bringing the
! processes together, which runs them on), times HPF_TEST_TIME_SCALE (a
! whole number) on a loaded machine, so that a pause still finds processor 0
! in it.
integer function phase_ms()
  implicit none
  character(len=16) :: f
  integer :: k, st
  k = 1
  call get_environment_variable('HPF_TEST_TIME_SCALE', f, status=st)
  if (st == 0) read(f, *, iostat=st) k
  if (st /= 0 .or. k < 1) k = 1
  phase_ms = 8000 * k
end function phase_ms
