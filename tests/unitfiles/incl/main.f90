program main
  implicit none
  integer :: a, b
  a = 4
  b = 0
  include "body.inc"
  call sub(a, b)
  a = a + b
  print *, 'main', a, b
end program main
include "sub.f90"
