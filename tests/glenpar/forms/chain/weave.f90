! The forms of working codes in one program, for the build chain.
program weave
  integer, parameter :: n = 6
  real :: u(n), tmp, a, b
  integer(8) :: mask
  integer :: i, i99999, k
  data mask /z'00003FFFFFFFFFFF'/
!HPF$ DISTRIBUTE u(BLOCK)
  a = 8.0; b = 2.0
  u = 0.0
!HPF$ INDEPENDENT NEW(tmp) ON HOME (u(i))
  do i = 1, n
    tmp = real(i)
!HPF$ ON HOME (u(i))
    u(i) = tmp * - b
  end do
  write ( *, '(a, 6f7.2)' ), 'u', u
  print *, mask, int(o'17') + int(b'11'), a * + ( b + 1.0 ), b ** -2
  k = 0
  assign 10 to i99999
10 k = k + 1
  if (k < 3) go to i99999, (10)
  write (*, 9000) k
9000 format (1x, 8hcount is, &
& i3)
  call cfdforms
  call ftpass(u, n)
  call fixsum(u, n, tmp)
  call fixblanks
  print *, 'sum', tmp, twice(tmp)
  if (tmp > 1.0e6) error stop 2
end program weave
include "weaveunits.f90"
