! A gauge with a variable of every kind a set is checked for: integers of
! each kind, reals, a distributed array, text and a logical whose bytes
! are neither 0 nor 1.
program gauge
  implicit none
  integer(1) :: tiny
  integer(2) :: small, shorts(3)
  integer :: count, k
  integer(8) :: big
  real :: rate, rates(4)
  double precision :: dose
  real(8) :: field(3, 2)
!hpf$ distribute field(block, *)
  character(len=6) :: label
  logical :: flag

  tiny = 1
  small = 2
  shorts = (/ 3, 4, 5 /)
  count = 6
  big = 7
  rate = 0.5
  rates = 1.5
  dose = 0.25d0
  field = 1.0d0
  label = 'start'
  flag = transfer(5, flag)
  do k = 1, 2
    count = count + 1
  end do
  print '(a, i5, i7, 3i7, i12, i21)', 'ints', tiny, small, shorts, count, big
  print '(a, 5es15.7)', 'reals', rate, rates
  print '(a, es23.15, 6f8.4)', 'doubles', dose, field
  print '(a, a, l2)', 'text ', label, flag
end program gauge
