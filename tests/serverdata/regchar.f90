! Registers CHARACTER variables, a scalar and an array, through both forms
! with attribute word; the variable's own hidden length comes first.
subroutine regchar(c1, c2, idx)
  character c1
  character(len=5) c2(3)
  integer idx
  call register_var(554, idx, c1, 'c1'//char(0), 0, 'typ'//char(0), 0, 0)
  call register_var(554, idx, c2, 'c2'//char(0), 1, 'typ'//char(0), 2, 0, lbound(c2), ubound(c2))
end subroutine
