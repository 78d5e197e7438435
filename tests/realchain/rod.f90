! Heat in a rod of nx cells.
!
! The rod starts with a linear profile and is swept nsweep times. Each sweep
! smooths the profile in one of three ways, chosen by the sweep number:
!   mode 1  three-point average of the inner cells, ends kept;
!   mode 2  cut at 1.0, the cooler cells raised half way to 0.8;
!   mode 3  as mode 2.
! After each sweep the profile is clipped to [lo_clip, hi_clip] and its
! total printed. The counters of grid_params tell how many smoothing calls
! were made.
!
! The profile t is spread over the processors by blocks; the work array w
! lives with it.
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
  write (*, '(a, i3, a, i3)') 'planned', nsweep, ' sweeps over', nx
  do k = 1, nsweep
    mode = mod(k, 3) + 1
    call smooth(t, w, mode)
    call clip(w, lo_clip, hi_clip)
    t = w
    write (*, '(a, i3, a, f10.5)') 'sweep', k, ' total', sum(t)
  end do
  print '(a, i4, a, i4)', 'calls', calls_made, ' sweeps', nsweep
end program rod
