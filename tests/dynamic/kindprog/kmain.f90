program kmain
  use kkinds, only: i_knd, r_knd
  use kplib, only: iproc
  use kinner, only: inner, report
  implicit none
  real(r_knd) :: f(4)
  integer(i_knd) :: it
  iproc = 2
  f = 1.0_r_knd
  do it = 1, 2
    call inner(f, 4_i_knd)
  end do
  call report()
  print '(a,4f14.8)', 'field ', f
end program kmain
