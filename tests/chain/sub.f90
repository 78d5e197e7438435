subroutine total(a, n, scale)
  implicit none
  integer :: n
  real :: a(n)
  real :: scale
  real :: s
  s = scale * sum(a)
  print *, 'total', s
end subroutine total
