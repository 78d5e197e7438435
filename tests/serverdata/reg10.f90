! Registers an array through the ten-argument form, bounds per dimension.
subroutine reg10(a, idx)
  integer a(0:9, 1:5), idx
  integer lo(2), hi(2)
  lo = (/ 0, 1 /)
  hi = (/ 9, 5 /)
  call register_var(551, idx, a, 'arr'//char(0), 2, 'Fsub'//char(0), 2, 0, lo, hi)
end subroutine
