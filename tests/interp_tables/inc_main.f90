program main
  implicit none
  integer :: a, b
  a = 4
  b = 0
  include "inc_body.inc"
  call sub(a, b)
  print *, a, b
end program main
include "inc_sub.f90"
