! DO CONCURRENT with a type for its indices (Fortran 2008; gfortran 12 does
! not take it): translated and printed back as written.
subroutine typed(a, n)
  integer :: n
  real :: a(n, 2)
  do concurrent (integer :: i = 1:n)
    a(i, 1) = 0.0
  end do
  do concurrent (integer(kind=8) :: k = 1:n, j = 1:2, k /= j)
    a(k, j) = 1.0
  end do
end subroutine
