! A typed name used only as a function: state_name(i) calls it, and it is
! no array.
program typed_function
  implicit none
  character(len=20) state_name
  integer i
  do i = 1, 3
    print '(i2,1x,a)', i, trim(state_name(i))
  end do
end program typed_function

character(len=20) function state_name(i)
  integer, intent(in) :: i
  select case (i)
  case (1)
    state_name = 'solid'
  case (2)
    state_name = 'liquid'
  case default
    state_name = 'gas'
  end select
end function state_name
