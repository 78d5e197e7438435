program tea
  use solve_mod, only: drive
  implicit none
  integer :: t
  t = 5
  call drive(t)
  t = t + 1
  print *, 'main tea', t
end program tea
