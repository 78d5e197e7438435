program main
  implicit none
  integer :: a, b
  a = 4
  b = 0
  include "inc.f90"
  call sub(a, b)
  call twice(a)
  print *, 'main', a, b
contains
  subroutine twice(x)
    integer :: x
    x = x * 2
    include "tw.inc"
    x = x + 5
  end subroutine twice
end program main
subroutine sub(c, d)
  implicit none
  integer :: c, d
  c = c + 1
  include "sb.inc"
  d = d + c
end subroutine sub
