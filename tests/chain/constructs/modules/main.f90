program modmain
  use params
  implicit none
  integer :: i, k
  real :: a(nx), b(nx)
!hpf$ distribute a(block)
!hpf$ align b(i) with a(i)
  forall (i = 1:nx) a(i) = real(i)
  where (a > 4.0)
    b = a * scale
  elsewhere
    b = 0.0
  end where
  do k = 1, 3
    select case (k)
    case (1)
      counter = counter + 1
    case (2:3)
      counter = counter + 10
    end select
  end do
  call accum(a, b)
  print *, 'counter', counter, 'total', total
end program modmain
