! Implicit heat conduction on a 2D grid: each time step solves the
! five-point system by conjugate gradients, kernel by kernel (the
! structure of a mini-app of this kind).
module hc_data
  implicit none
  integer, parameter :: dp = kind(1.0d0)
  integer, parameter :: nx = 512, ny = 512, steps = 5, cg_iters = 150
end module hc_data

subroutine set_field(density, energy, u, n, m)
  use hc_data, only: dp
  implicit none
  integer, intent(in) :: n, m
  real(dp), intent(out) :: density(0:n + 1, 0:m + 1), energy(0:n + 1, 0:m + 1), u(0:n + 1, 0:m + 1)
  integer :: i, j
  do j = 0, m + 1
    do i = 0, n + 1
      density(i, j) = 1.0_dp + 0.5_dp * sin(0.05_dp * i) * cos(0.03_dp * j)
      energy(i, j) = 1.0_dp
      if (i > n / 3 .and. i < n / 2 .and. j > m / 3 .and. j < m / 2) energy(i, j) = 2.5_dp
    end do
  end do
  do j = 0, m + 1
    do i = 0, n + 1
      u(i, j) = energy(i, j) * density(i, j)
    end do
  end do
end subroutine set_field

subroutine calc_coefficients(density, kx, ky, rx, ry, n, m)
  use hc_data, only: dp
  implicit none
  integer, intent(in) :: n, m
  real(dp), intent(in) :: density(0:n + 1, 0:m + 1), rx, ry
  real(dp), intent(out) :: kx(0:n + 1, 0:m + 1), ky(0:n + 1, 0:m + 1)
  integer :: i, j
  kx = 0
  ky = 0
  do j = 1, m
    do i = 1, n + 1
      kx(i, j) = rx * (density(i - 1, j) + density(i, j)) / (2.0_dp * density(i - 1, j) * density(i, j))
    end do
  end do
  do j = 1, m + 1
    do i = 1, n
      ky(i, j) = ry * (density(i, j - 1) + density(i, j)) / (2.0_dp * density(i, j - 1) * density(i, j))
    end do
  end do
end subroutine calc_coefficients

subroutine apply_matrix(x, y, kx, ky, n, m)
  use hc_data, only: dp
  implicit none
  integer, intent(in) :: n, m
  real(dp), intent(in) :: x(0:n + 1, 0:m + 1), kx(0:n + 1, 0:m + 1), ky(0:n + 1, 0:m + 1)
  real(dp), intent(inout) :: y(0:n + 1, 0:m + 1)
  integer :: i, j
  do j = 1, m
    do i = 1, n
      y(i, j) = (1.0_dp + kx(i + 1, j) + kx(i, j) + ky(i, j + 1) + ky(i, j)) * x(i, j) &
                - (kx(i + 1, j) * x(i + 1, j) + kx(i, j) * x(i - 1, j)) &
                - (ky(i, j + 1) * x(i, j + 1) + ky(i, j) * x(i, j - 1))
    end do
  end do
end subroutine apply_matrix

subroutine cg_init(u, u0, r, p, w, kx, ky, rro, n, m)
  use hc_data, only: dp
  implicit none
  integer, intent(in) :: n, m
  real(dp), intent(in) :: u(0:n + 1, 0:m + 1), u0(0:n + 1, 0:m + 1), kx(0:n + 1, 0:m + 1), ky(0:n + 1, 0:m + 1)
  real(dp), intent(inout) :: r(0:n + 1, 0:m + 1), p(0:n + 1, 0:m + 1), w(0:n + 1, 0:m + 1)
  real(dp), intent(out) :: rro
  integer :: i, j
  call apply_matrix(u, w, kx, ky, n, m)
  rro = 0
  do j = 1, m
    do i = 1, n
      r(i, j) = u0(i, j) - w(i, j)
      p(i, j) = r(i, j)
      rro = rro + r(i, j) * r(i, j)
    end do
  end do
end subroutine cg_init

subroutine cg_calc_w(p, w, kx, ky, pw, n, m)
  use hc_data, only: dp
  implicit none
  integer, intent(in) :: n, m
  real(dp), intent(in) :: p(0:n + 1, 0:m + 1), kx(0:n + 1, 0:m + 1), ky(0:n + 1, 0:m + 1)
  real(dp), intent(inout) :: w(0:n + 1, 0:m + 1)
  real(dp), intent(out) :: pw
  integer :: i, j
  pw = 0
  do j = 1, m
    do i = 1, n
      w(i, j) = (1.0_dp + kx(i + 1, j) + kx(i, j) + ky(i, j + 1) + ky(i, j)) * p(i, j) &
                - (kx(i + 1, j) * p(i + 1, j) + kx(i, j) * p(i - 1, j)) &
                - (ky(i, j + 1) * p(i, j + 1) + ky(i, j) * p(i, j - 1))
      pw = pw + w(i, j) * p(i, j)
    end do
  end do
end subroutine cg_calc_w

subroutine cg_calc_ur(u, r, p, w, alpha, rrn, n, m)
  use hc_data, only: dp
  implicit none
  integer, intent(in) :: n, m
  real(dp), intent(inout) :: u(0:n + 1, 0:m + 1), r(0:n + 1, 0:m + 1)
  real(dp), intent(in) :: p(0:n + 1, 0:m + 1), w(0:n + 1, 0:m + 1), alpha
  real(dp), intent(out) :: rrn
  integer :: i, j
  rrn = 0
  do j = 1, m
    do i = 1, n
      u(i, j) = u(i, j) + alpha * p(i, j)
      r(i, j) = r(i, j) - alpha * w(i, j)
      rrn = rrn + r(i, j) * r(i, j)
    end do
  end do
end subroutine cg_calc_ur

subroutine cg_calc_p(p, r, beta, n, m)
  use hc_data, only: dp
  implicit none
  integer, intent(in) :: n, m
  real(dp), intent(inout) :: p(0:n + 1, 0:m + 1)
  real(dp), intent(in) :: r(0:n + 1, 0:m + 1), beta
  integer :: i, j
  do j = 1, m
    do i = 1, n
      p(i, j) = r(i, j) + beta * p(i, j)
    end do
  end do
end subroutine cg_calc_p

subroutine field_summary(u, density, n, m, total)
  use hc_data, only: dp
  implicit none
  integer, intent(in) :: n, m
  real(dp), intent(in) :: u(0:n + 1, 0:m + 1), density(0:n + 1, 0:m + 1)
  real(dp), intent(out) :: total
  integer :: i, j
  total = 0
  do j = 1, m
    do i = 1, n
      total = total + u(i, j) / density(i, j) * (1.0_dp + 1.0e-3_dp * i)
    end do
  end do
end subroutine field_summary

program heatcg
  use hc_data
  implicit none
  real(dp), allocatable :: density(:, :), energy(:, :), u(:, :), u0(:, :)
  real(dp), allocatable :: r(:, :), p(:, :), w(:, :), kx(:, :), ky(:, :)
  real(dp) :: rro, rrn, pw, alpha, beta, total
  integer :: step, it, nsteps
  character(len=16) :: arg
  integer(kind=8) :: clock0, clock1, clock_rate
  ! the number of steps: BENCH_ITERS when set
  nsteps = steps
  call get_environment_variable('BENCH_ITERS', arg)
  if (len_trim(arg) > 0) read (arg, *) nsteps
  allocate(density(0:nx + 1, 0:ny + 1), energy(0:nx + 1, 0:ny + 1), u(0:nx + 1, 0:ny + 1), u0(0:nx + 1, 0:ny + 1))
  allocate(r(0:nx + 1, 0:ny + 1), p(0:nx + 1, 0:ny + 1), w(0:nx + 1, 0:ny + 1))
  allocate(kx(0:nx + 1, 0:ny + 1), ky(0:nx + 1, 0:ny + 1))
  call set_field(density, energy, u, nx, ny)
  r = 0
  p = 0
  w = 0
  call system_clock(clock0, clock_rate)
  do step = 1, nsteps
    u0 = u
    call calc_coefficients(density, kx, ky, 4.0_dp, 4.0_dp, nx, ny)
    call cg_init(u, u0, r, p, w, kx, ky, rro, nx, ny)
    do it = 1, cg_iters
      call cg_calc_w(p, w, kx, ky, pw, nx, ny)
      alpha = rro / pw
      call cg_calc_ur(u, r, p, w, alpha, rrn, nx, ny)
      beta = rrn / rro
      call cg_calc_p(p, r, beta, nx, ny)
      rro = rrn
    end do
    call field_summary(u, density, nx, ny, total)
    print '(a, i3, a, es22.14, a, es12.4)', 'step ', step, ' temperature ', total, ' residual ', sqrt(rro)
  end do
  call system_clock(clock1)
  print '(a, f12.6)', ' loop seconds', real(clock1 - clock0, kind(1.0d0)) / real(clock_rate, kind(1.0d0))
end program heatcg
