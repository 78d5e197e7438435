! An explicit Lagrangian-Eulerian hydrodynamics step on a 2D staggered
! grid, kernel by kernel: equation of state, artificial viscosity, time
! step, PdV work, acceleration, fluxes, advection, field summary.
module hy_data
  implicit none
  integer, parameter :: dp = kind(1.0d0)
  integer, parameter :: nx = 560, ny = 560, steps = 90
end module hy_data

subroutine ideal_gas(density, energy, pressure, soundspeed, n, m)
  use hy_data, only: dp
  implicit none
  integer, intent(in) :: n, m
  real(dp), intent(in) :: density(0:n + 1, 0:m + 1), energy(0:n + 1, 0:m + 1)
  real(dp), intent(out) :: pressure(0:n + 1, 0:m + 1), soundspeed(0:n + 1, 0:m + 1)
  real(dp) :: v, pe, pv, ss2
  integer :: i, j
  do j = 0, m + 1
    do i = 0, n + 1
      v = 1.0_dp / density(i, j)
      pressure(i, j) = (1.4_dp - 1.0_dp) * density(i, j) * energy(i, j)
      pe = (1.4_dp - 1.0_dp) * density(i, j)
      pv = -density(i, j) * pressure(i, j)
      ss2 = v * v * (pressure(i, j) * pe - pv)
      soundspeed(i, j) = sqrt(ss2)
    end do
  end do
end subroutine ideal_gas

subroutine viscosity(density, pressure, xvel, yvel, visc, dx, n, m)
  use hy_data, only: dp
  implicit none
  integer, intent(in) :: n, m
  real(dp), intent(in) :: density(0:n + 1, 0:m + 1), pressure(0:n + 1, 0:m + 1), dx
  real(dp), intent(in) :: xvel(0:n + 2, 0:m + 2), yvel(0:n + 2, 0:m + 2)
  real(dp), intent(out) :: visc(0:n + 1, 0:m + 1)
  real(dp) :: ugrad, vgrad, div, grad
  integer :: i, j
  do j = 1, m
    do i = 1, n
      ugrad = (xvel(i + 1, j) + xvel(i + 1, j + 1)) - (xvel(i, j) + xvel(i, j + 1))
      vgrad = (yvel(i, j + 1) + yvel(i + 1, j + 1)) - (yvel(i, j) + yvel(i + 1, j))
      div = (ugrad + vgrad) / (2.0_dp * dx)
      grad = abs(pressure(i + 1, j) - pressure(i - 1, j)) + abs(pressure(i, j + 1) - pressure(i, j - 1))
      if (div < 0.0_dp) then
        visc(i, j) = 2.0_dp * density(i, j) * dx * dx * div * div + 1.0e-3_dp * grad
      else
        visc(i, j) = 0.0_dp
      end if
    end do
  end do
end subroutine viscosity

subroutine calc_dt(soundspeed, visc, density, xvel, yvel, dx, dt, n, m)
  use hy_data, only: dp
  implicit none
  integer, intent(in) :: n, m
  real(dp), intent(in) :: soundspeed(0:n + 1, 0:m + 1), visc(0:n + 1, 0:m + 1), density(0:n + 1, 0:m + 1), dx
  real(dp), intent(in) :: xvel(0:n + 2, 0:m + 2), yvel(0:n + 2, 0:m + 2)
  real(dp), intent(out) :: dt
  real(dp) :: cc, dtc, dtu
  integer :: i, j
  dt = 1.0e10_dp
  do j = 1, m
    do i = 1, n
      cc = sqrt(soundspeed(i, j) ** 2 + 2.0_dp * visc(i, j) / density(i, j))
      dtc = 0.7_dp * dx / max(cc, 1.0e-10_dp)
      dtu = 0.5_dp * dx / max(abs(xvel(i, j)) + abs(yvel(i, j)), 1.0e-10_dp)
      dt = min(dt, dtc, dtu)
    end do
  end do
end subroutine calc_dt

subroutine pdv(density, energy, pressure, visc, xvel, yvel, dx, dt, n, m)
  use hy_data, only: dp
  implicit none
  integer, intent(in) :: n, m
  real(dp), intent(inout) :: density(0:n + 1, 0:m + 1), energy(0:n + 1, 0:m + 1)
  real(dp), intent(in) :: pressure(0:n + 1, 0:m + 1), visc(0:n + 1, 0:m + 1), dx, dt
  real(dp), intent(in) :: xvel(0:n + 2, 0:m + 2), yvel(0:n + 2, 0:m + 2)
  real(dp) :: left, right, bottom, top, change, work
  integer :: i, j
  do j = 1, m
    do i = 1, n
      left = 0.5_dp * (xvel(i, j) + xvel(i, j + 1))
      right = 0.5_dp * (xvel(i + 1, j) + xvel(i + 1, j + 1))
      bottom = 0.5_dp * (yvel(i, j) + yvel(i + 1, j))
      top = 0.5_dp * (yvel(i, j + 1) + yvel(i + 1, j + 1))
      change = dt * ((right - left) + (top - bottom)) / dx
      change = max(min(change, 0.1_dp), -0.1_dp)
      work = (pressure(i, j) + visc(i, j)) * change / density(i, j)
      density(i, j) = density(i, j) / (1.0_dp + change)
      energy(i, j) = max(energy(i, j) - work, 1.0e-3_dp)
    end do
  end do
end subroutine pdv

subroutine accelerate(density, pressure, visc, xvel, yvel, dx, dt, n, m)
  use hy_data, only: dp
  implicit none
  integer, intent(in) :: n, m
  real(dp), intent(in) :: density(0:n + 1, 0:m + 1), pressure(0:n + 1, 0:m + 1), visc(0:n + 1, 0:m + 1), dx, dt
  real(dp), intent(inout) :: xvel(0:n + 2, 0:m + 2), yvel(0:n + 2, 0:m + 2)
  real(dp) :: nodal_mass, stepbymass
  integer :: i, j
  do j = 2, m
    do i = 2, n
      nodal_mass = 0.25_dp * (density(i - 1, j - 1) + density(i, j - 1) + density(i, j) + density(i - 1, j)) * dx * dx
      stepbymass = 0.5_dp * dt / nodal_mass
      xvel(i, j) = xvel(i, j) - stepbymass * dx * ((pressure(i, j) - pressure(i - 1, j)) + &
                   (pressure(i, j - 1) - pressure(i - 1, j - 1)) + (visc(i, j) - visc(i - 1, j)) + &
                   (visc(i, j - 1) - visc(i - 1, j - 1)))
      yvel(i, j) = yvel(i, j) - stepbymass * dx * ((pressure(i, j) - pressure(i, j - 1)) + &
                   (pressure(i - 1, j) - pressure(i - 1, j - 1)) + (visc(i, j) - visc(i, j - 1)) + &
                   (visc(i - 1, j) - visc(i - 1, j - 1)))
      xvel(i, j) = 0.999_dp * xvel(i, j)
      yvel(i, j) = 0.999_dp * yvel(i, j)
    end do
  end do
end subroutine accelerate

subroutine flux_calc(xvel, yvel, flux_x, flux_y, dx, dt, n, m)
  use hy_data, only: dp
  implicit none
  integer, intent(in) :: n, m
  real(dp), intent(in) :: xvel(0:n + 2, 0:m + 2), yvel(0:n + 2, 0:m + 2), dx, dt
  real(dp), intent(out) :: flux_x(0:n + 2, 0:m + 1), flux_y(0:n + 1, 0:m + 2)
  integer :: i, j
  do j = 1, m
    do i = 1, n + 1
      flux_x(i, j) = 0.25_dp * dt * dx * (xvel(i, j) + xvel(i, j + 1) + xvel(i, j) + xvel(i, j + 1))
    end do
  end do
  do j = 1, m + 1
    do i = 1, n
      flux_y(i, j) = 0.25_dp * dt * dx * (yvel(i, j) + yvel(i + 1, j) + yvel(i, j) + yvel(i + 1, j))
    end do
  end do
end subroutine flux_calc

subroutine advec_cell(density, energy, flux_x, flux_y, work, dx, n, m)
  use hy_data, only: dp
  implicit none
  integer, intent(in) :: n, m
  real(dp), intent(inout) :: density(0:n + 1, 0:m + 1), energy(0:n + 1, 0:m + 1), work(0:n + 1, 0:m + 1)
  real(dp), intent(in) :: flux_x(0:n + 2, 0:m + 1), flux_y(0:n + 1, 0:m + 2), dx
  real(dp) :: fl, fr, mass, vol
  integer :: i, j
  vol = dx * dx
  do j = 1, m
    do i = 1, n
      if (flux_x(i, j) > 0.0_dp) then
        fl = flux_x(i, j) * density(i - 1, j)
      else
        fl = flux_x(i, j) * density(i, j)
      end if
      if (flux_x(i + 1, j) > 0.0_dp) then
        fr = flux_x(i + 1, j) * density(i, j)
      else
        fr = flux_x(i + 1, j) * density(i + 1, j)
      end if
      mass = density(i, j) * vol + 0.1_dp * (fl - fr)
      work(i, j) = max(mass / vol, 1.0e-3_dp)
    end do
  end do
  do j = 1, m
    do i = 1, n
      fl = flux_y(i, j) * 0.5_dp * (density(i, j - 1) + density(i, j))
      fr = flux_y(i, j + 1) * 0.5_dp * (density(i, j) + density(i, j + 1))
      energy(i, j) = energy(i, j) * density(i, j) / work(i, j)
      density(i, j) = work(i, j) + 0.1_dp * (fl - fr) / vol
      density(i, j) = max(density(i, j), 1.0e-3_dp)
    end do
  end do
end subroutine advec_cell

subroutine reflect(a, n, m)
  use hy_data, only: dp
  implicit none
  integer, intent(in) :: n, m
  real(dp), intent(inout) :: a(0:n + 1, 0:m + 1)
  integer :: i, j
  do j = 1, m
    a(0, j) = a(1, j)
    a(n + 1, j) = a(n, j)
  end do
  do i = 0, n + 1
    a(i, 0) = a(i, 1)
    a(i, m + 1) = a(i, m)
  end do
end subroutine reflect

subroutine field_summary(density, energy, pressure, xvel, yvel, dx, n, m, mass, ie, ke, press)
  use hy_data, only: dp
  implicit none
  integer, intent(in) :: n, m
  real(dp), intent(in) :: density(0:n + 1, 0:m + 1), energy(0:n + 1, 0:m + 1), pressure(0:n + 1, 0:m + 1), dx
  real(dp), intent(in) :: xvel(0:n + 2, 0:m + 2), yvel(0:n + 2, 0:m + 2)
  real(dp), intent(out) :: mass, ie, ke, press
  real(dp) :: cm, vsq
  integer :: i, j
  mass = 0
  ie = 0
  ke = 0
  press = 0
  do j = 1, m
    do i = 1, n
      vsq = 0.25_dp * (xvel(i, j) ** 2 + yvel(i, j) ** 2 + xvel(i + 1, j + 1) ** 2 + yvel(i + 1, j + 1) ** 2)
      cm = density(i, j) * dx * dx
      mass = mass + cm
      ie = ie + cm * energy(i, j)
      ke = ke + 0.5_dp * cm * vsq
      press = press + pressure(i, j) * dx * dx
    end do
  end do
end subroutine field_summary

program hydro2d
  use hy_data
  implicit none
  real(dp), allocatable :: density(:, :), energy(:, :), pressure(:, :), soundspeed(:, :), visc(:, :), work(:, :)
  real(dp), allocatable :: xvel(:, :), yvel(:, :), flux_x(:, :), flux_y(:, :)
  real(dp) :: dx, dt, mass, ie, ke, press, time
  integer :: step, i, j, nsteps
  character(len=16) :: arg
  integer(kind=8) :: clock0, clock1, clock_rate
  ! the number of steps: BENCH_ITERS when set
  nsteps = steps
  call get_environment_variable('BENCH_ITERS', arg)
  if (len_trim(arg) > 0) read (arg, *) nsteps
  allocate(density(0:nx + 1, 0:ny + 1), energy(0:nx + 1, 0:ny + 1), pressure(0:nx + 1, 0:ny + 1))
  allocate(soundspeed(0:nx + 1, 0:ny + 1), visc(0:nx + 1, 0:ny + 1), work(0:nx + 1, 0:ny + 1))
  allocate(xvel(0:nx + 2, 0:ny + 2), yvel(0:nx + 2, 0:ny + 2), flux_x(0:nx + 2, 0:ny + 1), flux_y(0:nx + 1, 0:ny + 2))
  dx = 10.0_dp / nx
  do j = 0, ny + 1
    do i = 0, nx + 1
      density(i, j) = 0.2_dp
      energy(i, j) = 1.0_dp
      if (i < nx / 4 .and. j < ny / 4) then
        density(i, j) = 1.0_dp
        energy(i, j) = 2.5_dp
      end if
    end do
  end do
  xvel = 0
  yvel = 0
  visc = 0
  work = 0
  time = 0
  call system_clock(clock0, clock_rate)
  do step = 1, nsteps
    call ideal_gas(density, energy, pressure, soundspeed, nx, ny)
    call viscosity(density, pressure, xvel, yvel, visc, dx, nx, ny)
    call calc_dt(soundspeed, visc, density, xvel, yvel, dx, dt, nx, ny)
    call pdv(density, energy, pressure, visc, xvel, yvel, dx, dt, nx, ny)
    call ideal_gas(density, energy, pressure, soundspeed, nx, ny)
    call accelerate(density, pressure, visc, xvel, yvel, dx, dt, nx, ny)
    call flux_calc(xvel, yvel, flux_x, flux_y, dx, dt, nx, ny)
    call advec_cell(density, energy, flux_x, flux_y, work, dx, nx, ny)
    call reflect(density, nx, ny)
    call reflect(energy, nx, ny)
    time = time + dt
    if (mod(step, 30) == 0) then
      call field_summary(density, energy, pressure, xvel, yvel, dx, nx, ny, mass, ie, ke, press)
      print '(a, i4, 5es20.12)', 'step', step, time, mass, ie, ke, press
    end if
  end do
  call system_clock(clock1)
  print '(a, f12.6)', ' loop seconds', real(clock1 - clock0, kind(1.0d0)) / real(clock_rate, kind(1.0d0))
end program hydro2d
