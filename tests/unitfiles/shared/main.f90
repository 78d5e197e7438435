program main
  implicit none
  integer :: a, b
  a = 4
  b = 0
  include "both.inc"
  call sub(a, b)
  call twice(a, b)
  print *, 'main', a, b
contains
  subroutine twice(a, b)
    integer :: a, b
    a = a * 2
    include "in.inc"
  end subroutine twice
end program main
