! DO CONCURRENT in its spellings (a label, the comma after it, END DO or a
! labelled statement closing it, a construct name, several indices, a step,
! a mask), nested with DO loops, over distributed arrays.
program concur
  implicit none
  integer, parameter :: n = 6
  integer :: i, j, k
  real :: a(n), b(n, 4), c(n)
  integer :: sq(n)
!hpf$ distribute a(block)
!hpf$ align b(i, *) with a(i)
  a = 0.0
  b = 0.0
  c = 0.0
  sq = 0
  print *, 'probe a', a
  do concurrent (i = 1:n)
    a(i) = 2.0 * i
  end do
  print *, 'probe a', a
  print *, 'probe sq', sq
  do 10, concurrent (i = 1:n, j = 1:4, i + j > 3)
    b(i, j) = a(i) + j
10 continue
  do 20 concurrent (k = 1:n:2)
    sq(k) = k * k
20 end do
  fill: do concurrent (i = 1:n)
    c(i) = sum(b(i, :))
    if (c(i) > 50.0) cycle fill
    c(i) = c(i) + 0.25
  end do fill
  do j = 1, 2
    do concurrent (i = 1:n)
      do k = 1, 2
        c(i) = c(i) + 0.5
      end do
    end do
  end do
  do 30, concurrent (i = 1:n)
30 sq(i) = sq(i) + 1
  call fixsq(sq, n)
  print *, 'probe a', a
  print *, 'probe sq', sq
  print *, 'probe c', c
  k = 0
  print *, b
  print *, 'done', k
end program
