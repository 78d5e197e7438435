! A CHARACTER*(*) dummy bound to texts of length 0 and 3: from one call
! site at two addresses (each length at each), then from two other sites
! with literals; an automatic CHARACTER of the dummy's length beside it.
subroutine show(opts, tag)
  implicit none
  character(len=*) :: opts
  integer :: tag
  character(len=len(opts)) :: twin
  integer :: m
  twin = opts
  m = -1
  print *, 'c', tag, m, len(opts), '[' // opts // ']', '[' // twin // ']'
end subroutine

program charlen
  implicit none
  character(len=3) :: w(2)
  integer :: i, at(4), n(4)
  w(1) = 'xyz'
  w(2) = 'abc'
  at = (/ 1, 2, 2, 2 /)
  n = (/ 0, 3, 0, 3 /)
  do i = 1, 4
    call show(w(at(i))(1:n(i)), i)
  end do
  call show('', 5)
  call show('abc', 6)
  print *, 'r', w
end program
