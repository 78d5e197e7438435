! Calls of the program's own routines named as the run time's
! (entries_own.f90), and a distributed array for the run time's copy routines.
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
