! Jacobi sweeps of a five-point stencil, one routine call per row: the
! kernel a compiler should vectorise.
module rs_grid
  implicit none
  integer, parameter :: dp = kind(1.0d0)
  integer, parameter :: nx = 600, ny = 600
end module rs_grid

! row j of the new field from the old one
subroutine relax_row(u, v, f, n, m, j)
  use rs_grid, only: dp
  implicit none
  integer, intent(in) :: n, m, j
  real(dp), intent(in) :: u(0:n + 1, 0:m + 1), f(n, m)
  real(dp), intent(inout) :: v(0:n + 1, 0:m + 1)
  integer :: i
  do i = 1, n
    v(i, j) = 0.25_dp * (u(i - 1, j) + u(i + 1, j) + u(i, j - 1) + u(i, j + 1) - f(i, j))
  end do
end subroutine relax_row

program rowstencil
  use rs_grid
  implicit none
  real(dp), allocatable :: u(:, :), v(:, :), f(:, :)
  integer :: i, j, it
  allocate(u(0:nx + 1, 0:ny + 1), v(0:nx + 1, 0:ny + 1), f(nx, ny))
  u = 0
  v = 0
  do j = 1, ny
    do i = 1, nx
      f(i, j) = 1.0e-4_dp * sin(0.01_dp * i) * cos(0.02_dp * j)
    end do
  end do
  do it = 1, 400
    do j = 1, ny
      call relax_row(u, v, f, nx, ny, j)
    end do
    do j = 1, ny
      call relax_row(v, u, f, nx, ny, j)
    end do
  end do
  print '(a, es22.14)', 'centre ', u(nx / 2, ny / 2)
end program rowstencil
