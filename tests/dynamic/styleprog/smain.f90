program smain
  use skinds
  implicit none
  real(8) :: big(6)
  type(vec) :: v
  real(dp) :: e
  integer(ik) :: cnt
  real(8) :: w
  integer :: nb, st, got
  character(len=6) :: word6
  big = 1.0d0
  v%x = 0.0d0
  v%tag = 'abcd'
  e = 2.0d0
  cnt = 5
  w = 3.0d0
  nb = 6
  st = 3
  call work(big, nb, st)
  call work(big, 5, st)
  call work(big, 4, st)
  call mixed(v, e, cnt, w)
  word6 = 'abcdef'
  call named(word6)
  call named(word6(1:4))
  call named(word6(1:3))
  got = tick(4)
  print '(a,f0.1,1x,i0,1x,f0.2,1x,f0.2,1x,i0,1x,f0.2,1x,i0,1x,i0)', 'final ', sum(big), ncalls, w, e, cnt, &
    v%x(1), got, st
end program smain
