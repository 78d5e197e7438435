subroutine accum(a, b)
  use params, only: nx, total, counter
  implicit none
  real :: a(nx), b(nx)
  total = sum(a) + sum(b)
  counter = counter + 100
end subroutine accum
