program mmain
  use mmod
  implicit none
  real(8), parameter :: rate = 0.5d0
  real(8) :: grid(4, 4)
!hpf$ distribute grid(block, *)
  integer :: total
  character(len=8) :: word
  total = 0
  grid = 1.0d0
  word = 'abcdefgh'
  q%i = 1
  call advance(rate, grid, 4)
  call inner()
  call own(total)
  call mproc(grid(1, 1))
  print '(a,i0,1x,a,1x,i0,1x,f0.2,1x,f0.2)', 'final ', total, word, q%i, sum(grid), g
contains
  subroutine inner()
    integer :: k
    k = total
    total = k + lim
  end subroutine inner
end program mmain
