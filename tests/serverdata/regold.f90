! Registers through the older forms without attribute word (7 and 9
! arguments): an integer, and CHARACTER variables whose own hidden length
! comes first.
subroutine regold(n, c1, c2, idx)
  integer n, idx
  character c1
  character(len=5) c2(3)
  call register_var(551, idx, n, 'n'//char(0), 0, 'old'//char(0), 0)
  call register_var(554, idx, c1, 'c1'//char(0), 0, 'old'//char(0), 0)
  call register_var(554, idx, c2, 'c2'//char(0), 1, 'old'//char(0), 0, lbound(c2), ubound(c2))
end subroutine
