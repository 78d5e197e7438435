! INDEPENDENT as HPF codes write it: clauses without commas, ON HOME; the
! ON directive, kept as directive text.
program hpfdir
  integer, parameter :: n = 4
  real :: u(n,n,n), tmp
  integer :: i, i1, i2, i3
!HPF$ DISTRIBUTE u(*,*,BLOCK)
  u = 1.0
!HPF$ INDEPENDENT NEW(tmp)
  do i = 1, n
    tmp = real(i)
    u(i,1,1) = tmp
  end do
!HPF$ INDEPENDENT, NEW(i1,i2), ONHOME(u(i1,i2,i3))
  do i3 = 1, n
    do i2 = 1, n
      do i1 = 1, n
        u(i1,i2,i3) = u(i1,i2,i3) + i1
      end do
    end do
  end do
!HPF$ INDEPENDENT NEW(i1) ON HOME (u(1,1,i3)), NEW(i2)
  do i3 = 1, n
    u(1,1,i3) = u(1,1,i3) * 2
  end do
!HPF$ ON HOME (u(1,1,2)) BEGIN
  u(1,1,2) = 0.5
!HPF$ END ON
  do i = 1, n
!HPF$ ON HOME (u(i,1,1))
    u(i,1,1) = u(i,1,1) - 1
  end do
  print *, sum(u)
end program
