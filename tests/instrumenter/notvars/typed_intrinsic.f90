! Intrinsics typed in the unit but never used as variables.
program typed_intrinsic
  implicit none
  integer iargc, n, system
  real sqrt
  integer :: status
  n = iargc()
  status = system('true')
  print '(a,i3,f8.3,i3)', 'args', min(n, 0), sqrt(16.0), status
end program typed_intrinsic
