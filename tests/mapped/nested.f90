! A distributed array written in loop nests that run plainly while nothing
! is asked of their lines, then in a nest with a breakpoint inside it. The
! first nests stand in the first 64 lines, the last after them, so that a
! breakpoint in the last leaves the first ones' lines unasked.
program nested
  implicit none
  integer, parameter :: n = 6
  real*8 a(n, n), s
  integer i, j, k
!HPF$ DISTRIBUTE a(BLOCK, *)
  a = 0
  do k = 1, 3
    do j = 1, n
      do i = 1, n
        a(i, j) = a(i, j) + i * 0.5d0 + j * k
      end do
    end do
  end do
  s = 0
  do j = 1, n
    do i = 1, n
      s = s + a(i, j) * j
    end do
  end do
  print *, 'probe a', a
  print *, 'probe s', s
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
!
  do j = 1, n
    do i = 1, n
      a(i, j) = a(i, j) * 2 - s * 1.0d-3
    end do
  end do
  print *, 'probe a', a
  print *, 'probe s', s
  print *, 'done', sum(a)
end program nested
