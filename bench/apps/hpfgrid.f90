! A red-black relaxation of a temperature field with a source and a
! conductivity field, every array distributed by blocks of rows over the
! processors, and a residual reduced each sweep.
program hpfgrid
  implicit none
  integer, parameter :: n = 400
  real(kind(1.0d0)) :: t(n, n), tnew(n, n), src(n, n), kap(n, n)
!HPF$ DISTRIBUTE (BLOCK, *) :: t, tnew, src, kap
  real(kind(1.0d0)) :: res
  integer :: i, j, sweep, sweeps
  character(len=16) :: arg
  integer(kind=8) :: clock0, clock1, clock_rate
  ! the number of sweeps: BENCH_ITERS when set
  sweeps = 1500
  call get_environment_variable('BENCH_ITERS', arg)
  if (len_trim(arg) > 0) read (arg, *) sweeps
  do j = 1, n
    do i = 1, n
      src(i, j) = sin(0.01d0 * i) * cos(0.02d0 * j)
      kap(i, j) = 1.0d0 + 0.5d0 * mod(i + j, 3)
      t(i, j) = 0.0d0
    end do
  end do
  tnew = t
  call system_clock(clock0, clock_rate)
  do sweep = 1, sweeps
    do j = 2, n - 1
      do i = 2, n - 1
        tnew(i, j) = (kap(i - 1, j) * t(i - 1, j) + kap(i + 1, j) * t(i + 1, j) &
                      + kap(i, j - 1) * t(i, j - 1) + kap(i, j + 1) * t(i, j + 1) + src(i, j)) &
                     / (kap(i - 1, j) + kap(i + 1, j) + kap(i, j - 1) + kap(i, j + 1))
      end do
    end do
    res = 0.0d0
    do j = 2, n - 1
      do i = 2, n - 1
        res = res + abs(tnew(i, j) - t(i, j))
      end do
    end do
    t = tnew
    if (mod(sweep, 500) == 0) print '(a, i5, es20.12)', ' sweep', sweep, res
  end do
  call system_clock(clock1)
  print '(a, f12.6)', ' loop seconds', real(clock1 - clock0, kind(1.0d0)) / real(clock_rate, kind(1.0d0))
  print '(a, es20.12)', ' checksum', sum(t)
end program hpfgrid
