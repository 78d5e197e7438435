! External routines of the program named as routines the run time calls
! itself (distribute_oneitem, distribute_item, c_distribute_string,
! copy1dint, java_ser, synchronize): each prints, so that a call of the run
! time's that reaches one of them, or a call of the program's that does not,
! shows in the output.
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

subroutine step(n, iv, jv)
  integer :: n, iv(8), jv(8)
  call distribute_oneitem(n)
  call distribute_item(n)
  call c_distribute_string(n)
  call copy1dint(iv, jv)
  call java_ser(n)
  call synchronize(n)
  iv = iv + jv(1)
end subroutine step

program entries
  integer :: iv(8), jv(8), n, k
!hpf$ distribute iv(block)
  iv = (/ (k, k = 1, 8) /)
  jv = 0
  n = 1
  call step(n, iv, jv)
  print *, 'probe n', n
  print *, 'probe iv', iv
  print *, 'probe jv', jv
  n = n + 5
  call step(n, iv, jv)
  print *, 'end', n, iv, jv
end program entries
