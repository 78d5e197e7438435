! Read into main's body: its statements stand on lines 4 and 5, as two
! of main.f90's do, and it includes deep.inc.
!
  b = a * 3
  a = a + 1
  include "deep.inc"
