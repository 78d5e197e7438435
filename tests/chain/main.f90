program chain
  implicit none
  integer, parameter :: n = 8
  real :: a(n)
  real :: scale
  double precision :: big
  logical :: done
  character(len=5) :: label
  integer :: i
  integer(kind=2) :: small
!hpf$ distribute a(block)
  scale = 1.0
  big = 2.5d0
  done = .true.
  label = 'chain'
  small = 7
  do i = 1, n
    a(i) = i
  end do
  forall (i = 1:n)
    a(i) = a(i) * 1.0
  end forall
  call total(a, n, scale)
  call total(a, n, scale)
  print *, 'small', small
end program chain
