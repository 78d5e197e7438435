! Gauss-Legendre quadrature over many small panels, nested in two
! directions: the integrands are passed to the rule as arguments and called
! at every node.
module qd_kinds
  implicit none
  integer, parameter :: dp = kind(1.0d0)
end module qd_kinds

function peak(x, y) result(f)
  use qd_kinds
  implicit none
  real(dp), intent(in) :: x, y
  real(dp) :: f
  f = 1 / (1 + 25 * (x - 0.3_dp) ** 2 + 16 * (y - 0.6_dp) ** 2)
end function peak

function wave(x, y) result(f)
  use qd_kinds
  implicit none
  real(dp), intent(in) :: x, y
  real(dp) :: f
  f = sin(7 * x) * cos(5 * y) + x * y
end function wave

! the 5-point rule on [a, b] x [c, d]
function gauss2(f, a, b, c, d) result(s)
  use qd_kinds
  implicit none
  interface
    function f(x, y) result(v)
      use qd_kinds
      real(dp), intent(in) :: x, y
      real(dp) :: v
    end function f
  end interface
  real(dp), intent(in) :: a, b, c, d
  real(dp) :: s
  real(dp), parameter :: t(5) = [-0.9061798459386640_dp, -0.5384693101056831_dp, 0.0_dp, &
                                 0.5384693101056831_dp, 0.9061798459386640_dp]
  real(dp), parameter :: w(5) = [0.2369268850561891_dp, 0.4786286704993665_dp, 0.5688888888888889_dp, &
                                 0.4786286704993665_dp, 0.2369268850561891_dp]
  integer :: i, j
  real(dp) :: hx, hy, mx, my
  hx = (b - a) / 2
  hy = (d - c) / 2
  mx = (a + b) / 2
  my = (c + d) / 2
  s = 0
  do j = 1, 5
    do i = 1, 5
      s = s + w(i) * w(j) * f(mx + hx * t(i), my + hy * t(j))
    end do
  end do
  s = s * hx * hy
end function gauss2

program quadrature
  use qd_kinds
  implicit none
  interface
    function peak(x, y) result(f)
      use qd_kinds
      real(dp), intent(in) :: x, y
      real(dp) :: f
    end function peak
    function wave(x, y) result(f)
      use qd_kinds
      real(dp), intent(in) :: x, y
      real(dp) :: f
    end function wave
    function gauss2(f, a, b, c, d) result(s)
      use qd_kinds
      interface
        function f(x, y) result(v)
          use qd_kinds
          real(dp), intent(in) :: x, y
          real(dp) :: v
        end function f
      end interface
      real(dp), intent(in) :: a, b, c, d
      real(dp) :: s
    end function gauss2
  end interface
  integer, parameter :: m = 400
  integer :: i, j, rep
  real(dp) :: h, s1, s2
  h = 1.0_dp / m
  s1 = 0
  s2 = 0
  do rep = 1, 4
    do j = 0, m - 1
      do i = 0, m - 1
        s1 = s1 + gauss2(peak, i * h, (i + 1) * h, j * h, (j + 1) * h)
        s2 = s2 + gauss2(wave, i * h, (i + 1) * h, j * h, (j + 1) * h)
      end do
    end do
  end do
  print '(a, 2f18.12)', 'integrals ', s1 / 4, s2 / 4
end program quadrature
