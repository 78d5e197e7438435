! Storage that moves between calls without recursion: dummies bound to
! another actual at each call from one frame, a routine called from a
! recursive one at several depths, and a module variable.
module mv_state
  implicit none
  integer :: counter = 0
  integer :: xs(6), ys(6)
end module mv_state

subroutine bump(x, y)
  use mv_state
  implicit none
  integer :: x, y
  counter = counter + 1
  x = x + y
  print *, 'b', counter, x, y
end subroutine

subroutine leaf(k, y)
  implicit none
  integer :: k, y
  y = y + k
  print *, 'l', k, y
end subroutine

recursive subroutine walk(n, acc)
  implicit none
  integer :: n, acc, mine
  mine = n * 100
  call leaf(n, mine)
  if (n > 1) call walk(n - 1, acc)
  acc = acc + mine
  print *, 'w', n, mine, acc
end subroutine

program moves
  use mv_state
  implicit none
  integer :: i, acc
  do i = 1, 6
    xs(i) = i * 10
    ys(i) = i
  end do
  do i = 1, 6
    call bump(xs(i), ys(i))
  end do
  acc = 0
  call walk(3, acc)
  print *, 'r', xs, counter, acc
end program
