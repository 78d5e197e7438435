! A sparse-grid quadrature built from small recursive routines: the
! hierarchical trapezoid rule in each direction, combined over the levels
! whose sum stays within the grid's level.
module sg_data
  implicit none
  integer, parameter :: dp = kind(1.0d0)
  integer, parameter :: maxdim = 4
  integer :: calls = 0
end module sg_data

recursive function weight1(level, i) result(w)
  use sg_data
  implicit none
  integer, intent(in) :: level, i
  real(dp) :: w
  if (level == 0) then
    w = 0.5_dp
  else if (mod(i, 2) == 0) then
    w = weight1(level - 1, i / 2) * 0.5_dp
  else
    w = 0.5_dp ** level
  end if
end function weight1

function point1(level, i) result(x)
  use sg_data
  implicit none
  integer, intent(in) :: level, i
  real(dp) :: x
  x = real(i, dp) / real(2 ** level, dp)
end function point1

function fsg(x, d) result(f)
  use sg_data
  implicit none
  integer, intent(in) :: d
  real(dp), intent(in) :: x(d)
  real(dp) :: f
  integer :: k
  calls = calls + 1
  f = 1
  do k = 1, d
    f = f * (1 + 0.25_dp * sin(3 * x(k)))
  end do
end function fsg

! the tensor rule of the given levels, direction k onwards
recursive function tensor(levels, x, k, d) result(s)
  use sg_data
  implicit none
  integer, intent(in) :: k, d
  integer, intent(in) :: levels(d)
  real(dp), intent(inout) :: x(d)
  real(dp) :: s
  real(dp), external :: weight1, point1, fsg
  integer :: i
  s = 0
  do i = 0, 2 ** levels(k)
    x(k) = point1(levels(k), i)
    if (k == d) then
      s = s + weight1(levels(k), i) * fsg(x, d)
    else
      s = s + weight1(levels(k), i) * tensor(levels, x, k + 1, d)
    end if
  end do
end function tensor

! the combination of the tensor rules whose levels sum to q - j
recursive subroutine combine(levels, k, d, left, sgn, total)
  use sg_data
  implicit none
  integer, intent(in) :: k, d, left
  integer, intent(inout) :: levels(d)
  real(dp), intent(in) :: sgn
  real(dp), intent(inout) :: total
  real(dp), external :: tensor
  real(dp) :: x(maxdim)
  integer :: l
  if (k == d) then
    levels(d) = left
    total = total + sgn * tensor(levels, x, 1, d)
    return
  end if
  do l = 0, left
    levels(k) = l
    call combine(levels, k + 1, d, left - l, sgn, total)
  end do
end subroutine combine

program sparsegrid
  use sg_data
  implicit none
  integer :: d, q, j
  integer :: levels(maxdim)
  real(dp) :: total, binom
  d = 4
  q = 12
  total = 0
  do j = 0, d - 1
    binom = 1
    if (j == 1) binom = d - 1
    if (j == 2) binom = (d - 1) * (d - 2) / 2
    call combine(levels, 1, d, q - j, (-1.0_dp) ** j * binom, total)
  end do
  print '(a, f16.12, a, i10)', 'sparse grid ', total, ' evaluations ', calls
end program sparsegrid
