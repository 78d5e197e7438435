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
