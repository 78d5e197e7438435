! A recursive subroutine whose first calls an optimising build may inline
! into its caller: its code then exists more than once.
recursive subroutine down(n, total)
  implicit none
  integer, intent(in) :: n
  integer :: total
  integer :: mine
  mine = n * 10 + 3
  if (n > 1) call down(n - 1, total)
  total = total + mine
  print *, 'd', n, mine, total
end subroutine

subroutine run(total)
  implicit none
  integer :: total
  total = 0
  call down(6, total)
  print *, 'total', total
end subroutine

program optrec
  implicit none
  integer :: total
  call run(total)
end program
