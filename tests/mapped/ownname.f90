! A module function named as an intrinsic, called in a loop.
module ops
  implicit none
contains
  function scale(x, f) result(y)
    real, intent(in) :: x, f
    real :: y
    y = x * f + 1.0
  end function scale
end module ops

program ownname
  use ops
  implicit none
  real :: a(4), b(4)
  integer :: i, k
!HPF$ DISTRIBUTE a(BLOCK)
  b = 1.0
  k = 0
  do i = 1, 1
    a(i) = scale(b(i), real(i))
  end do
  k = k + 1
  print *, 'probe a', a(1), k
end program ownname
