! A recursive subroutine with an ENTRY and a contained routine that reads
! the host's variable; the ENTRY's calls recurse.
recursive subroutine hdr(n, r)
  implicit none
  integer :: n, r
  integer :: mine
  mine = n
  go to 10
  entry ent(n, r)
  mine = n + 1000
10 continue
  call inner(r)
  if (n > 1 .and. mine > 1000) call ent(n - 1, r)
contains
  subroutine inner(r)
    integer :: r
    r = r + mine
    print *, 'i', n, mine, r
  end subroutine
end subroutine

program entrec
  implicit none
  integer :: r
  r = 0
  call hdr(8, r)
  call ent(3, r)
  print *, 'r', r
end program
