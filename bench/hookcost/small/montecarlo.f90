! Monte Carlo integration of a smooth function over the unit cube: a random
! number routine and the integrand are called for every sample.
module mc_kinds
  implicit none
  integer, parameter :: dp = kind(1.0d0)
  integer, parameter :: i8 = selected_int_kind(18)
end module mc_kinds

function uniform(state) result(u)
  use mc_kinds
  implicit none
  integer(i8), intent(inout) :: state
  real(dp) :: u
  state = mod(state * 6364136223846793005_i8 + 1442695040888963407_i8, huge(state))
  if (state < 0) state = -state
  u = real(state, dp) / real(huge(state), dp)
end function uniform

function integrand(x, y, z) result(f)
  use mc_kinds
  implicit none
  real(dp), intent(in) :: x, y, z
  real(dp) :: f
  f = exp(-(x * x + y * y)) * cos(z) + x * y * z
end function integrand

program montecarlo
  use mc_kinds
  implicit none
  interface
    function uniform(state) result(u)
      use mc_kinds
      integer(i8), intent(inout) :: state
      real(dp) :: u
    end function uniform
    function integrand(x, y, z) result(f)
      use mc_kinds
      real(dp), intent(in) :: x, y, z
      real(dp) :: f
    end function integrand
  end interface
  integer(i8) :: state
  integer :: i, n
  real(dp) :: s, s2, v, x, y, z
  state = 20261216_i8
  n = 24000000
  s = 0
  s2 = 0
  do i = 1, n
    x = uniform(state)
    y = uniform(state)
    z = uniform(state)
    v = integrand(x, y, z)
    s = s + v
    s2 = s2 + v * v
  end do
  s = s / n
  s2 = sqrt(max(s2 / n - s * s, 0.0_dp) / n)
  print '(a, f12.8, a, es10.3)', 'integral ', s, ' +- ', s2
end program montecarlo
