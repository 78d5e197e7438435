subroutine sub(c, d)
  implicit none
  integer :: c, d
  integer :: e
  e = c * 10
  d = e + 3
  print *, 'sub', c, d, e
end subroutine sub
