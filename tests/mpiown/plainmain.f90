! A main program that is not instrumented, calling one that is (addup.f90).
program plainmain
  implicit none
  integer :: total
  call addup(10, total)
  print '(a,i6)', 'total', total
end program plainmain
