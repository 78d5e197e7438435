! Loops of every form, each running for a few seconds of its own clock;
! processor 0 prints each phase's name as it begins. No MPI calls of its
! own.
program pauseforms
  implicit none
  integer, external :: pghpf_myprocnum, msclock
  integer :: me, e, s
  me = pghpf_myprocnum()
  s = 0
  call phase(me, 'labelled', e)
10 if (msclock() < e) goto 10
  call phase(me, 'arithmetic', e)
20 if (msclock() - e) 20, 21, 21
21 continue
  call phase(me, 'computed', e)
30 go to (30, 31), min(msclock() / e, 1) + 1
31 continue
  call phase(me, 'dowhile', e)
  do while (msclock() < e)
    s = s + 1
  end do
  call phase(me, 'recursion', e)
  do while (msclock() < e)
    call walk(0, e)
  end do
  call phase(me, 'rankhooks', e)
  do while (msclock() < e)
    if (me == 0) then
      s = s + 1
      s = s + 2
      s = s + 3
    end if
  end do
  call phase(me, 'zeroonly', e)
  if (me == 0) then
    do while (msclock() < e)
      s = s + 1
    end do
  end if
  print '(a,i2)', 'ended on', me
end program pauseforms

subroutine phase(me, name, e)
  implicit none
  integer, intent(in) :: me
  character(*), intent(in) :: name
  integer, intent(out) :: e
  integer, external :: msclock, phase_ms
  if (me == 0) then
    print '(2a)', 'phase ', name
    call flush(6)
  end if
  e = msclock() + phase_ms()
end subroutine phase

recursive subroutine walk(d, e)
  implicit none
  integer, intent(in) :: d, e
  integer, external :: msclock
  if (msclock() >= e) return
  if (d < 16) then
    call walk(d + 1, e)
    call walk(d + 1, e)
  end if
end subroutine walk
