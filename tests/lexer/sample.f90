subroutine scale(a, n)
  integer :: n ! count
  real a(n)
  a = a * 2.5 // 'x''y &
  &z'
end subroutine
