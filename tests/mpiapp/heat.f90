! A heat step on the local block: the kernel.
subroutine relax()
  use grid
  implicit none
  integer :: i, j
  double precision :: lap
  do j = 1, nl
    do i = 1, nl
      lap = u(i-1, j) + u(i+1, j) + u(i, j-1) + u(i, j+1) - 4.0d0 * u(i, j)
      unew(i, j) = u(i, j) + dt * lap
    end do
  end do
  u(1:nl, 1:nl) = unew(1:nl, 1:nl)
end subroutine relax
