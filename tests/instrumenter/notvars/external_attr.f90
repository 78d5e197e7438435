! EXTERNAL in both forms: the attribute and the statement; the functions
! are passed on and called, never read as variables.
! steer: list -
! want: total
! never: square|cube
program external_attr
  implicit none
  real(8), external :: square
  real(8) :: cube
  external cube
  real(8) :: total
  total = apply(square, 3.0d0) + apply(cube, 2.0d0)
  print '(a,f8.2)', 'total', total
contains
  real(8) function apply(f, x)
    real(8), external :: f
    real(8), intent(in) :: x
    apply = f(x)
  end function apply
end program external_attr

real(8) function square(x)
  real(8), intent(in) :: x
  square = x * x
end function square

real(8) function cube(x)
  real(8), intent(in) :: x
  cube = x * x * x
end function cube
