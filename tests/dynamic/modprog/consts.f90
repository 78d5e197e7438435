module consts
  implicit none
  integer, parameter :: np = 4
  integer, parameter :: nq = 3
end module consts
