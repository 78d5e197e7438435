! A program's own routine with the name of a call the tools insert.
program clash
  implicit none
  real :: a(4)
!HPF$ DISTRIBUTE a(BLOCK)
  a = 1.0
  call hpf_exchange_point()
  print *, a
contains
  subroutine hpf_exchange_point()
    print *, 'mine'
  end subroutine hpf_exchange_point
end program clash
