! External routines of the program named as routines the run time calls
! itself (distribute_oneitem, distribute_item, c_distribute_string,
! copy1dint, java_ser, synchronize), called from entries.f90: each prints,
! so that a call of the run time's that reaches one of them, or a call of
! the program's that does not, shows in the output.
subroutine distribute_oneitem(k)
  integer :: k
  print *, 'own distribute_oneitem', k
  k = k + 1
end subroutine distribute_oneitem

subroutine distribute_item(k)
  integer :: k
  print *, 'own distribute_item', k
  k = k + 2
end subroutine distribute_item

subroutine c_distribute_string(k)
  integer :: k
  print *, 'own c_distribute_string', k
  k = k + 3
end subroutine c_distribute_string

subroutine copy1dint(a, b)
  integer :: a(8), b(8)
  print *, 'own copy1dint', a(1)
  b = a + 1
end subroutine copy1dint

subroutine java_ser(k)
  integer :: k
  print *, 'own java_ser', k
  k = k + 4
end subroutine java_ser

subroutine synchronize(k)
  integer :: k
  print *, 'own synchronize', k
  k = k * 2
end subroutine synchronize

