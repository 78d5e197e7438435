! Mapped arrays of one name and different ranks and types in two units, and
! one in a contained procedure: each unit's serial copy follows its own array.
subroutine one()
  integer :: a(4)
!HPF$ DISTRIBUTE a(BLOCK)
  a = 1
  print *, 'one', sum(a)
end subroutine one

subroutine two()
  real :: a(3, 3)
!HPF$ DISTRIBUTE a(BLOCK, *)
  a = 2.0
  call inner()
  print *, 'two', sum(a)
contains
  subroutine inner()
    integer :: c(4)
!HPF$ DISTRIBUTE c(BLOCK)
    c = 3
    print *, 'inner', sum(c)
  end subroutine inner
end subroutine two

program mapped
  call one()
  call two()
end program mapped
