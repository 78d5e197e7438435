module kkinds
  implicit none
  integer, parameter :: i_knd = selected_int_kind(8)
  integer, parameter :: r_knd = selected_real_kind(13)
  real(r_knd), parameter :: one = 1.0_r_knd
end module kkinds
