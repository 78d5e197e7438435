program modmain
  use consts
  implicit none
  real :: field(np * 3)
  integer :: count
  integer :: i
  count = 1
  do i = 1, np * 3
    field(i) = i
  end do
  call sweep(field, count)
  print '(a,i0,12(1x,f0.1))', 'final ', count, field
end program modmain
