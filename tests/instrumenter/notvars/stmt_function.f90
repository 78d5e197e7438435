! A statement function whose dummy has the name of a variable of the unit,
! and a procedure dummy that is only called.
! steer: get x list -
! want: ^x type 553 = 0.25
! never: gauss
program stmt_function
  implicit none
  double precision :: gauss, x = 0.25d0, s
  real :: g2
  gauss(x) = exp(-x * x)
  s = gauss(0.5d0) + gauss(x)
  g2 = 0
  call integrate(gauss2, 0.0, 1.0, 10, g2)
  print '(a,2f10.5)', 'sum', s, g2
contains
  real function gauss2(t)
    real, intent(in) :: t
    gauss2 = exp(-t * t)
  end function gauss2
end program stmt_function

subroutine integrate(f, a, b, n, s)
  real f, a, b, s, h
  integer n, k
  h = (b - a) / n
  do k = 0, n - 1
    s = s + h * f(a + (k + 0.5) * h)
  end do
end subroutine integrate
