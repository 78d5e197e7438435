! A program of the older registration form (no attribute word).
program old
  integer :: n, idx
  character(len=4) :: c
  n = 5
  c = 'abcd'
  idx = -1
  call register_var(551, idx, n, 'n'//char(0), 0, 'old'//char(0), 0)
  call register_var(554, idx, c, 'c'//char(0), 0, 'old'//char(0), 0)
  print *, 'registered', idx
end program
