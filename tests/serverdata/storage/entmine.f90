! A recursive subroutine with an ENTRY and a contained routine that
! changes the host's local; the ENTRY's call recurses into the header, and
! the contained routine runs again once that call has returned.
recursive subroutine outer(n, r)
  implicit none
  integer :: n, r
  integer :: mine
  mine = n
  go to 10
  entry oent(n, r)
  mine = n + 1000
10 continue
  call bump(r)
  if (mine > 1000 .and. n > 1) call outer(n - 1, r)
  call bump(r)
contains
  subroutine bump(r)
    integer :: r
    r = r + mine
    mine = mine + 1
    print *, 'b', n, mine, r
  end subroutine
end subroutine

program entmine
  implicit none
  integer :: r
  r = 0
  call outer(8, r)
  call oent(2, r)
  print *, 'r', r
end program
