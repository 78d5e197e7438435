! Particles in a periodic anharmonic well: each step calls small functions
! and a push routine for every particle.
module pt_state
  implicit none
  integer, parameter :: dp = kind(1.0d0)
  integer, parameter :: np = 2000
  real(dp) :: xs(np), vs(np)
  real(dp), parameter :: box = 10.0_dp
end module pt_state

function force(x) result(f)
  use pt_state, only: dp
  implicit none
  real(dp), intent(in) :: x
  real(dp) :: f
  f = -x - 0.1_dp * x ** 3
end function force

function energy(x, v) result(e)
  use pt_state, only: dp
  implicit none
  real(dp), intent(in) :: x, v
  real(dp) :: e
  e = 0.5_dp * v * v + 0.5_dp * x * x + 0.025_dp * x ** 4
end function energy

subroutine push(x, v, dt)
  use pt_state, only: dp, box
  implicit none
  real(dp), intent(inout) :: x, v
  real(dp), intent(in) :: dt
  real(dp), external :: force
  v = v + 0.5_dp * dt * force(x)
  x = x + dt * v
  if (x > box) x = x - 2 * box
  if (x < -box) x = x + 2 * box
  v = v + 0.5_dp * dt * force(x)
end subroutine push

program particles
  use pt_state
  implicit none
  real(dp), external :: energy
  integer :: i, step
  real(dp) :: e0, e
  do i = 1, np
    xs(i) = box * (real(i, dp) / np - 0.5_dp)
    vs(i) = 0.1_dp * cos(real(i, dp))
  end do
  e0 = 0
  do i = 1, np
    e0 = e0 + energy(xs(i), vs(i))
  end do
  do step = 1, 40000
    do i = 1, np
      call push(xs(i), vs(i), 0.01_dp)
    end do
  end do
  e = 0
  do i = 1, np
    e = e + energy(xs(i), vs(i))
  end do
  print '(a, 2f18.10)', 'energy ', e0, e
end program particles
