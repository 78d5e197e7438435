module kfmod
  real :: mv = 1.1
  double precision :: md = 2.2d0
  real(8) :: m8 = 3.3d0
  integer :: mi = 7
  real, parameter :: pc = 4.4
end module kfmod

program kfm
  use kfmod
  implicit none
  real :: t
  t = mv + pc
  print *, 'probe mv', kind(mv), mv
  print *, 'probe md', kind(md), md
  print *, 'probe m8', kind(m8), m8
  print *, 'probe mi', kind(mi), mi
  print *, 'probe pc', kind(pc), pc
  print *, 'probe t', kind(t), t
  t = t + 1
  print *, mv, md, m8, mi, t
end program kfm
