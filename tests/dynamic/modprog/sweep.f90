subroutine sweep(field, count)
  use consts, only: np, lim => nq
  implicit none
  real :: field(np * 3)
  integer :: count
  integer :: k
  do k = 1, np
    field(k) = field(k) * 2.0
  end do
  count = count + lim
end subroutine sweep
