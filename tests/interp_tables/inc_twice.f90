program main
  implicit none
  integer :: a, b
  a = 4
  b = 0
  include "inc_body.inc"
  call twice(a, b)
contains
  subroutine twice(a, b)
    integer :: a, b
    include "inc_body.inc"
  end subroutine twice
end program main
subroutine other(a, b)
  integer :: a, b
  include "inc_body.inc"
end subroutine other
