subroutine sub(a, b)
  implicit none
  integer :: a, b
  b = b * 2
  include "both.inc"
  call thrice(a, b)
  print *, 'sub', a, b
contains
  subroutine thrice(a, b)
    integer :: a, b
    a = a * 3
    include "in.inc"
  end subroutine thrice
end subroutine sub
