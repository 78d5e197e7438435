program rod
  use grid_params
  use field_ops, only: clip
  implicit none
  real :: t(nx), w(nx)
!hpf$ distribute t(block)
!hpf$ align w(i) with t(i)
  integer :: k, mode

  calls_made = 0
  forall (k = 1:nx) t(k) = real(k) / real(nx) * 2.0
  nsweep = 4
  do k = 1, nsweep
    mode = mod(k, 3) + 1
    call smooth(t, w, mode)
    call clip(w, lo_clip, hi_clip)
    t = w
    write (*, '(a, i3, a, f10.5)') 'sweep', k, ' total', sum(t)
  end do
  print '(a, i4, a, i4)', 'calls', calls_made, ' sweeps', nsweep
end program rod
