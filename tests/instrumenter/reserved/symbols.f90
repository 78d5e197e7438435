! Names of the run time's own symbols, declared by the program: external
! routines register_var, setjmp and init_hpf_server, and COMMON blocks named
! as routines the run time calls itself (synchronize, recv_data,
! copytotemp); a module and routines named as typed statements' are
! (newmodule_0, newfunction_0 and newfunction_1, whose variables are no
! other routine's).
module newmodule_0
  integer :: newcount = 5
contains
  subroutine newfunction_0(k)
    integer :: k
    k = k + newcount
  end subroutine newfunction_0
end module newmodule_0

subroutine register_var(a, n)
  integer :: n
  real :: a(n)
  a = a * 2
end subroutine register_var

subroutine setjmp(k)
  integer :: k
  k = k + 7
end subroutine setjmp

subroutine init_hpf_server(k)
  integer :: k, hits
  common /synchronize/ hits
  hits = hits + 1
  k = k * 3
end subroutine init_hpf_server

subroutine newfunction_1(k)
  integer :: k, total
  real :: rd(2)
  common /recv_data/ rd
  total = k + 1
  print *, 'probe total', total
  print *, 'probe rd', rd
  k = total + int(rd(1))
end subroutine newfunction_1

subroutine tally(k)
  integer :: k
  print *, 'probe k', k
  k = k * 2
end subroutine tally

program symbols
  use newmodule_0
  integer :: hits, n, steps
  real :: a(4), rd(2)
  common /synchronize/ hits
  common /recv_data/ rd
  common /copytotemp/ steps
  hits = 0
  steps = 1
  rd = 1.5
  a = 1.0
  n = 2
  call register_var(a, 4)
  call init_hpf_server(n)
  call setjmp(n)
  call setjmp_twice(n)
  call newfunction_0(n)
  print *, 'probe n', n
  print *, 'probe hits', hits
  print *, 'probe a', a
  print *, 'probe steps', steps
  print *, 'probe newcount', newcount
  n = n + steps
  call newfunction_1(n)
  call tally(hits)
  print *, 'end', n, hits, a, rd, steps, newcount
contains
  subroutine setjmp_twice(m)
    integer :: m
    call setjmp(m)
    call setjmp(m)
  end subroutine setjmp_twice
end program symbols
