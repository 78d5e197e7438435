! A file ending with INCLUDE lines after its last unit.
program inclmain
  real :: r
  call greet
  r = twice(2.5)
  print *, r
end program inclmain
include "inclunits.f90"
