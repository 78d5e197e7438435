! Forms gfortran takes by default in older numerical codes.
program legacy
  integer :: i99999, k
  real :: a, b, c, x
  character(len=1) :: tag, line
  a = 8.0; b = 2.0; c = 4.0; x = 2.0; tag = 'q'; line = '7'
  write ( *, '(a, f8.3)' ), tag, a / -b * c
  read ( line, '(i1)' ), k
  print *, k, a * + ( b + c ), x ** -2, a - -b * c, -a * -b, x ** +2
  k = 0
  assign 10 to i99999
  go to i99999
5 print *, 'not reached'
10 k = k + 1
  assign 20 to i99999
  if (k < 3) assign 10 to i99999
  go to i99999, (10, 20)
20 write (*, 9000) k
9000 format (1x, 12hk is now.  &
&   , i3, 6h. done)
  assign 9010 to i99999
  write (*, i99999) k
9010 format (5h k = , i2)
  if (k > 2) error stop 3
  print *, 'not reached'
end program
