program filt
  implicit none
  integer, parameter :: n = 6
  real :: u(n)
  integer :: i
!hpf$ distribute u(block)
  u = (/ (real(i * i), i = 1, n) /)
  call filter_smooth(u, n)
  print '(6f8.2)', u
end program filt

subroutine filter_smooth(u, n)
  implicit none
  integer :: n
  real :: u(n)
!hpf$ distribute u(block)
  real :: t(n)
  integer :: i
  t = u
  do i = 2, n - 1
    u(i) = (t(i - 1) + t(i) + t(i + 1)) / 3.0
  end do
end subroutine filter_smooth
