! DYNAMIC, REDISTRIBUTE and REALIGN arrays, read and set between the
! remappings.
program dyn
  implicit none
  integer, parameter :: n = 8
  real :: u(n), v(n)
  integer :: i
!HPF$ PROCESSORS p(2)
!HPF$ DYNAMIC :: u
!HPF$ DISTRIBUTE u(BLOCK) ONTO p
!HPF$ DYNAMIC v
!HPF$ ALIGN v(j) WITH u(j)
  do i = 1, n
    u(i) = i
    v(i) = 2 * i
  end do
  print *, 'probe u', u
!HPF$ REDISTRIBUTE u(CYCLIC)
  u = u + 1
  print *, 'probe u', u
!HPF$ REALIGN v(j) WITH u(j)
  v = v + u
  print *, 'probe v', v
end program dyn
