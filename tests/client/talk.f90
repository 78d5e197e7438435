program talk
  implicit none
  integer :: niter, k
  real(8) :: x
  real :: frac
  frac = 0.5
  niter = 3
  x = 1.0d0
  do k = 1, niter
    x = x * 2.0d0
  end do
  write (*, '(a)', advance='no') 'partial '
  write (*, '(a)') 'line'
  write (*, '(a, f8.2)') 'value', twice(x)
  print '(a, i4, f8.2)', 'final', niter, x
contains
  real(8) function twice(v)
    real(8), intent(in) :: v
    twice = 2.0d0 * v
  end function twice
end program talk
