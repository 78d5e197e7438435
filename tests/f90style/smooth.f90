! An external routine with kinds written as inquiries.
subroutine smooth(v, n)
  use precis, only: dp
  implicit none
  integer, intent(in) :: n
  real(dp), intent(inout) :: v(n)
  real(kind(1.0d0)) :: w
  integer(selected_int_kind(12)) :: cnt
  w = 0.25d0
  cnt = n
  v(2:n-1) = (1.0_dp - 2.0_dp * w) * v(2:n-1) + w * (v(1:n-2) + v(3:n))
  write (*, '(a, f8.4, i4)') 'smooth', w, cnt
end subroutine smooth
