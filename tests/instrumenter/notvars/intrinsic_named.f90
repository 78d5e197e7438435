! Implicitly typed variables named as intrinsics, first seen in their
! registrations, and a unit with no variable of its own.
! steer: break 18 resume get size get index get len get sum list mpi_error list lhsinit
! want: ^size type 552 = 5
! want: ^index type 551 = 2
! want: ^len type 551 = 1
! never: register_var|hpf_server|setjmp
program intrinsic_named
  double precision :: lhs(5)
  call lhsinit(lhs, 5)
  call mpi_error()
  print *, lhs
end program
subroutine lhsinit(lhs, n)
  integer n
  double precision lhs(n)
  size = n; index = 2; len = 1; sum = 0.5
  do i = 1, n
    lhs(i) = size + index + len + sum
  end do
end subroutine
subroutine mpi_error()
  print *, 'none'
end subroutine
