program openrec
  implicit none
  integer, external :: pghpf_myprocnum
  integer, parameter :: n = 6
  real :: a(n)
  integer :: me, k
!hpf$ distribute a(block)
  me = pghpf_myprocnum()
  a = 1.0
  do k = 1, 2
    write (*, '(a,i0,a,i0,a)', advance='no') 'p', me, ' step ', k, ':'
    a = a + k
    write (*, '(a,f6.1)', advance='no') ' sum', sum(a)
    write (*, '(a)') ' end'
  end do
  write (*, '(a,i0,a)') 'p', me, ' last'
end program openrec
