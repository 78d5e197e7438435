program chain
  implicit none
  integer, parameter :: n = 8
  real :: a(n)
  real :: scale
  integer :: i
!hpf$ distribute a(block)
  scale = 1.0
  do i = 1, n
    a(i) = i
  end do
  call total(a, n, scale)
  call total(a, n, scale)
end program chain
