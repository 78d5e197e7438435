module hostmod
  implicit none
  integer :: level = 5
contains
  subroutine twice(x)
    integer :: x
    x = 2 * x
  end subroutine twice
end module hostmod
program hostvars
  use hostmod, only: twice, lvl => level
  implicit none
  real :: rate
  integer :: total
  rate = 0.5
  total = 3
  call inner()
  print '(a,i0,1x,f0.2,1x,i0)', 'final ', total, rate, lvl
contains
  subroutine inner()
    integer :: steps
    steps = 1
    call twice(total)
    steps = steps + total
  end subroutine inner
end program hostvars
