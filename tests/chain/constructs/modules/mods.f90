module params
  implicit none
  integer, parameter :: nx = 8
  real, parameter :: scale = 2.5
  integer :: counter = 0
  real :: total
end module params
