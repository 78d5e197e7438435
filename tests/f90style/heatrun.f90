! A time loop over a distributed array, steered by name.
program heatrun
  use precis
  use physics, rt => rate
  implicit none
  integer, parameter :: n = 8
  real(dp) :: u(n)
!HPF$ DISTRIBUTE u(BLOCK)
  real(dp) :: t, dt, tend
  integer(ik) :: nstep, done
  real(dp), allocatable :: hist(:)
  type(cell_t) :: probe
  real(kind=wp) :: tol
  character(len=8) :: label
  logical(lk) :: warm
  external smooth
  allocate(hist(4))
  u = 0.0_dp
  u(n/2) = 1.0_dp
  t = 0.0_dp
  dt = 0.5_dp
  tend = 2.0_dp
  nstep = 0
  tol = 0.0_wp
  label = 'run'
  warm = .false.
  probe%temp = 1.0_dp
  probe%tag = 'probe'
  call tally(1.0d0)
  do while (t < tend)
    call advance(u, n, done, tol)
    work_total = work_total + done
    nstep = nstep + 1
    t = t + dt
    hist(mod(nstep - 1, 4) + 1) = sum(u)
  end do
  call scale(u, 2.0_dp)
  call scale(work_total, 3)
  call smooth(u, n)
  call report()
  write (*, '(a, i4, a, i6, a, i6)') 'steps', nstep, ' work', work_total, ' fact', fact(5)
  write (*, '(a, 8f10.5)') 'u', u
  write (*, '(a, 4f10.5, a, 3f6.2)') 'hist', hist, ' ' // probe%tag, probe%temp
contains
  subroutine report()
    real(kind=wp) :: total
    total = sum(u) + rt
    write (*, '(a, a, f10.5, l2, i4)') trim(label), ' total', total, warm, tick_count(3)
  end subroutine report
end program heatrun
