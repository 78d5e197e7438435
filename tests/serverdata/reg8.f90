! Registers a scalar through the eight-argument form, as instrumented code does.
subroutine reg8(x, idx)
  integer x, idx
  call register_var(551, idx, x, 'xs'//char(0), 0, 'Fsub'//char(0), 8192, 0)
  ! No NUL and no blank: the hidden length ends the name.
  call register_var(551, idx, x, 'plain', 0, 'Fsub', 0, 0)
end subroutine
