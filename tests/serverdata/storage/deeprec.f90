! A contained routine recursing far deeper than the stack walk's old
! bound under a recursive host, stopped at its deepest call.
recursive subroutine host(level, depth)
  implicit none
  integer :: level, depth
  integer :: x
  x = level * 100
  if (level < 2) then
    call host(level + 1, depth)
  else
    call dig(depth)
  end if
  print *, 'h', level, x
contains
  recursive subroutine dig(k)
    integer :: k
    if (k > 0) then
      call dig(k - 1)
    else
      x = x + 1
    end if
  end subroutine
end subroutine

program deeprec
  implicit none
  call host(1, 70000)
end program
