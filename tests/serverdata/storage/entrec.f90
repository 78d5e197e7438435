! A recursive subroutine with an ENTRY and contained routines that read
! the host's variables; the ENTRY's calls recurse, and a contained routine
! is called where deeper calls have returned.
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
  if (n > 1 .and. mine > 1000) then
    call ent(n - 1, r)
    call peek()
  end if
contains
  subroutine inner(r)
    integer :: r
    r = r + mine
    print *, 'i', n, mine, r
  end subroutine
  subroutine peek()
    print *, 'p', n, mine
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
