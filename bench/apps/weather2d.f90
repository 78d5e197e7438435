! A 2-D compressible flow, finite volumes on a periodic x-z grid: each
! step three Runge-Kutta stages, each stage split into x and z sweeps whose
! fluxes at every cell face come from small routines (a four-point
! reconstruction per variable, the face state, the flux), then the
! tendencies, the update and the halo.
module wx_data
  implicit none
  integer, parameter :: dp = kind(1.0d0)
  integer, parameter :: nx = 100, nz = 50, hs = 2, nv = 4
  real(dp), parameter :: dx = 1.0_dp / nx, dz = 1.0_dp / nz, gamma = 1.4_dp
end module wx_data

! The value and third difference at a face from the four cells around it.
subroutine recon4(s, val, d3)
  use wx_data, only: dp
  implicit none
  real(dp), intent(in) :: s(4)
  real(dp), intent(out) :: val, d3
  val = -s(1) / 12.0_dp + 7.0_dp * s(2) / 12.0_dp + 7.0_dp * s(3) / 12.0_dp - s(4) / 12.0_dp
  d3 = -s(1) + 3.0_dp * s(2) - 3.0_dp * s(3) + s(4)
end subroutine recon4

real(kind(1.0d0)) function pressure_of(rho, rhot)
  use wx_data, only: dp, gamma
  implicit none
  real(dp), intent(in) :: rho, rhot
  pressure_of = 0.5_dp * (rhot / (300.0_dp * max(rho, 1.0e-6_dp))) ** gamma * rho
end function pressure_of

! The flux of the four variables through a face from its reconstructed
! values, with hyperviscosity hv.
subroutine face_flux(vals, d3s, dir, hv, flux)
  use wx_data, only: dp, nv
  implicit none
  real(dp), intent(in) :: vals(nv), d3s(nv), hv
  integer, intent(in) :: dir
  real(dp), intent(out) :: flux(nv)
  real(dp), external :: pressure_of
  real(dp) :: rho, u, w, t, p, vel
  rho = vals(1)
  u = vals(2) / rho
  w = vals(3) / rho
  t = vals(4) / rho
  p = pressure_of(rho, vals(4))
  if (dir == 1) then
    vel = u
  else
    vel = w
  end if
  flux(1) = rho * vel - hv * d3s(1)
  flux(2) = rho * vel * u - hv * d3s(2)
  flux(3) = rho * vel * w - hv * d3s(3)
  flux(4) = rho * vel * t - hv * d3s(4)
  if (dir == 1) then
    flux(2) = flux(2) + p
  else
    flux(3) = flux(3) + p
  end if
end subroutine face_flux

! The fluxes through the x faces of one row k.
subroutine row_fluxes_x(state, flux, k, hv)
  use wx_data
  implicit none
  real(dp), intent(in) :: state(1 - hs:nx + hs, 1 - hs:nz + hs, nv), hv
  real(dp), intent(out) :: flux(nx + 1, nz + 1, nv)
  integer, intent(in) :: k
  real(dp) :: st(4), vals(nv), d3s(nv), f(nv)
  integer :: i, ll, s
  do i = 1, nx + 1
    do ll = 1, nv
      do s = 1, 4
        st(s) = state(i - hs - 1 + s, k, ll)
      end do
      call recon4(st, vals(ll), d3s(ll))
    end do
    call face_flux(vals, d3s, 1, hv, f)
    do ll = 1, nv
      flux(i, k, ll) = f(ll)
    end do
  end do
end subroutine row_fluxes_x

! The fluxes through the z faces of one column i.
subroutine column_fluxes_z(state, flux, i, hv)
  use wx_data
  implicit none
  real(dp), intent(in) :: state(1 - hs:nx + hs, 1 - hs:nz + hs, nv), hv
  real(dp), intent(out) :: flux(nx + 1, nz + 1, nv)
  integer, intent(in) :: i
  real(dp) :: st(4), vals(nv), d3s(nv), f(nv)
  integer :: k, ll, s
  do k = 1, nz + 1
    do ll = 1, nv
      do s = 1, 4
        st(s) = state(i, k - hs - 1 + s, ll)
      end do
      call recon4(st, vals(ll), d3s(ll))
    end do
    call face_flux(vals, d3s, 2, hv, f)
    if (k == 1 .or. k == nz + 1) then
      ! a wall: nothing crosses it
      f(1) = 0.0_dp
      f(2) = 0.0_dp
      f(4) = 0.0_dp
    end if
    do ll = 1, nv
      flux(i, k, ll) = f(ll)
    end do
  end do
end subroutine column_fluxes_z

subroutine tendencies(state, flux, tend, dir)
  use wx_data
  implicit none
  real(dp), intent(in) :: state(1 - hs:nx + hs, 1 - hs:nz + hs, nv)
  real(dp), intent(inout) :: flux(nx + 1, nz + 1, nv)
  real(dp), intent(out) :: tend(nx, nz, nv)
  integer, intent(in) :: dir
  real(dp), parameter :: hv = -0.05_dp
  integer :: i, k, ll
  if (dir == 1) then
    do k = 1, nz
      call row_fluxes_x(state, flux, k, hv)
    end do
    do ll = 1, nv
      do k = 1, nz
        do i = 1, nx
          tend(i, k, ll) = -(flux(i + 1, k, ll) - flux(i, k, ll)) / dx
        end do
      end do
    end do
  else
    do i = 1, nx
      call column_fluxes_z(state, flux, i, hv)
    end do
    do ll = 1, nv
      do k = 1, nz
        do i = 1, nx
          tend(i, k, ll) = -(flux(i, k + 1, ll) - flux(i, k, ll)) / dz
        end do
      end do
    end do
    do k = 1, nz
      do i = 1, nx
        tend(i, k, 3) = tend(i, k, 3) - 0.1_dp * (state(i, k, 1) - 1.0_dp)
      end do
    end do
  end if
end subroutine tendencies

! Periodic halo in x, reflecting walls in z.
subroutine halo(state)
  use wx_data
  implicit none
  real(dp), intent(inout) :: state(1 - hs:nx + hs, 1 - hs:nz + hs, nv)
  integer :: i, k, ll, h
  do ll = 1, nv
    do k = 1, nz
      do h = 1, hs
        state(1 - h, k, ll) = state(nx + 1 - h, k, ll)
        state(nx + h, k, ll) = state(h, k, ll)
      end do
    end do
    do i = 1 - hs, nx + hs
      do h = 1, hs
        state(i, 1 - h, ll) = state(i, h, ll)
        state(i, nz + h, ll) = state(i, nz + 1 - h, ll)
      end do
    end do
  end do
end subroutine halo

! out = init + dt tend, over the inner cells.
subroutine apply_tend(init, tend, out, dt)
  use wx_data
  implicit none
  real(dp), intent(in) :: init(1 - hs:nx + hs, 1 - hs:nz + hs, nv), tend(nx, nz, nv), dt
  real(dp), intent(inout) :: out(1 - hs:nx + hs, 1 - hs:nz + hs, nv)
  integer :: i, k, ll
  do ll = 1, nv
    do k = 1, nz
      do i = 1, nx
        out(i, k, ll) = init(i, k, ll) + dt * tend(i, k, ll)
      end do
    end do
  end do
  call halo(out)
end subroutine apply_tend

! One direction's three-stage Runge-Kutta step.
subroutine rk_direction(state, tmp, flux, tend, dt, dir)
  use wx_data
  implicit none
  real(dp), intent(inout) :: state(1 - hs:nx + hs, 1 - hs:nz + hs, nv), tmp(1 - hs:nx + hs, 1 - hs:nz + hs, nv)
  real(dp), intent(inout) :: flux(nx + 1, nz + 1, nv), tend(nx, nz, nv)
  real(dp), intent(in) :: dt
  integer, intent(in) :: dir
  call tendencies(state, flux, tend, dir)
  call apply_tend(state, tend, tmp, dt / 3.0_dp)
  call tendencies(tmp, flux, tend, dir)
  call apply_tend(state, tend, tmp, dt / 2.0_dp)
  call tendencies(tmp, flux, tend, dir)
  call apply_tend(state, tend, state, dt)
end subroutine rk_direction

real(kind(1.0d0)) function total_of(state, ll)
  use wx_data
  implicit none
  real(dp), intent(in) :: state(1 - hs:nx + hs, 1 - hs:nz + hs, nv)
  integer, intent(in) :: ll
  integer :: i, k
  total_of = 0.0_dp
  do k = 1, nz
    do i = 1, nx
      total_of = total_of + state(i, k, ll) * dx * dz
    end do
  end do
end function total_of

program weather2d
  use wx_data
  implicit none
  real(dp), allocatable :: state(:, :, :), tmp(:, :, :), flux(:, :, :), tend(:, :, :)
  real(dp), external :: total_of
  real(dp) :: dt, x, z
  integer :: i, k, step, steps
  character(len=16) :: arg
  integer(kind=8) :: clock0, clock1, clock_rate
  ! the number of steps: BENCH_ITERS when set
  steps = 400
  call get_environment_variable('BENCH_ITERS', arg)
  if (len_trim(arg) > 0) read (arg, *) steps
  allocate(state(1 - hs:nx + hs, 1 - hs:nz + hs, nv), tmp(1 - hs:nx + hs, 1 - hs:nz + hs, nv))
  allocate(flux(nx + 1, nz + 1, nv), tend(nx, nz, nv))
  do k = 1, nz
    do i = 1, nx
      x = (i - 0.5_dp) * dx
      z = (k - 0.5_dp) * dz
      state(i, k, 1) = 1.0_dp + 0.05_dp * exp(-((x - 0.5_dp) ** 2 + (z - 0.3_dp) ** 2) / 0.01_dp)
      state(i, k, 2) = 0.1_dp * state(i, k, 1)
      state(i, k, 3) = 0.0_dp
      state(i, k, 4) = 300.0_dp * state(i, k, 1)
    end do
  end do
  call halo(state)
  tmp = state
  dt = 0.2_dp * min(dx, dz)
  call system_clock(clock0, clock_rate)
  do step = 1, steps
    if (mod(step, 2) == 1) then
      call rk_direction(state, tmp, flux, tend, dt, 1)
      call rk_direction(state, tmp, flux, tend, dt, 2)
    else
      call rk_direction(state, tmp, flux, tend, dt, 2)
      call rk_direction(state, tmp, flux, tend, dt, 1)
    end if
    if (mod(step, 40) == 0) print '(a, i5, 2es20.12)', ' step', step, total_of(state, 1), total_of(state, 4)
  end do
  call system_clock(clock1)
  print '(a, f12.6)', ' loop seconds', real(clock1 - clock0, kind(1.0d0)) / real(clock_rate, kind(1.0d0))
  print '(a, 4es20.12)', ' totals', total_of(state, 1), total_of(state, 2), total_of(state, 3), total_of(state, 4)
end program weather2d
