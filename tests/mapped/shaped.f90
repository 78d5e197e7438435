! Arrays shaped by DIMENSION statements, one of them distributed.
program shaped
  implicit none
  real*8 a
  integer k
  dimension a(8)
  real b
  dimension b(2,3)
!HPF$ DISTRIBUTE a(BLOCK)
  do k = 1, 8
    a(k) = k * 1.5d0
  end do
  b = 2.0
  b(2, 3) = 4.0
  print *, 'probe a', a
  print *, 'probe b', b
  a(3) = a(3) + b(2, 3)
  print *, 'probe a', a
  print *, 'probe b', b
  print *, 'done', sum(a)
end program shaped
