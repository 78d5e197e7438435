! A typed function's result without a declaration of its own, registered by
! both call sets with the function's type; its name is no variable of the
! caller.
! steer: break 15 resume get square
! want: ^square type 553 = 9$
program function_result
  implicit none
  real(8) :: square
  print '(a,f8.2)', 'square', square(3.0d0)
end program function_result

real(8) function square(x)
  real(8), intent(in) :: x
  square = x * x
  if (x < 0) print *, 'negative'
end function square
