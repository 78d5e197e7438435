! Names a get cannot serve under -fdefault-real-8 (DOUBLE PRECISION is
! then REAL(16)), and lines in an INDEPENDENT loop and a FORALL.
program refusals
  implicit none
  double precision :: acc
  real*16 :: r16
  logical*8 :: l8
  real :: a(6), b(6)
  integer :: i
!HPF$ DISTRIBUTE a(BLOCK)
  acc = 1.5d0
  r16 = 2
  l8 = .true.
  b = 1.0
!HPF$ INDEPENDENT
  do i = 1, 6
    a(i) = b(i) * i
  end do
  forall (i = 1:6)
    b(i) = a(i) + 1
  end forall
  print *, 'probe b', b
  print *, 'done', acc, r16, l8
end program refusals
