! Functions with RESULT: the result is a variable of the function (declared,
! or typed by the header), the function's own name none.
! steer: break 19 break 24 resume list - get k resume list - get x
! want: ^k type 551 = 3$
! want: ^x type 552 = 3$
! want: ^variables:.* h( |$)
! never: ^variables:.* (twice|half)( |$)
program result_name
  implicit none
  integer, external :: twice
  real, external :: half
  print '(i4)', twice(3)
  print '(f6.2)', half(3.0)
end program result_name

function twice(k) result(r)
  integer, intent(in) :: k
  integer :: r
  r = 2 * k
end function twice

real function half(x) result(h)
  real, intent(in) :: x
  h = x / 2
end function half
