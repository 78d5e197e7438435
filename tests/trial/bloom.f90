! A plankton bloom on an nx by ny sea: plankton grows on the nutrient,
! spreads to its neighbours and is grazed; nutrient flows in from the
! west edge. A checksum is printed every `every` steps.
program bloom
  use bloomdata
  implicit none
  interface
    subroutine tally(field, total, peak)
      double precision, intent(in) :: field(:, :)
      double precision, intent(out) :: total, peak
    end subroutine tally
  end interface
  real(wp) :: plank(nx, ny), nutr(nx, ny), grazed(nx, ny)
!hpf$ distribute plank(block, *)
!hpf$ distribute nutr(*, cyclic)
!hpf$ align grazed(i, j) with plank(i, j)
  real(wp) :: total, peak, inflow
  real(8) :: csum
  integer :: step, i, j, ncheck
  integer(8) :: blooms
  logical :: warm
  character(len=12) :: phase
  character(len=16) :: arg

  if (command_argument_count() > 0) then
    call get_command_argument(1, arg)
    read (arg, *) nsteps
  end if
  call init_species()
  inflow = 0.05_wp
  blooms = 0_8
  warm = .false.
  phase = 'calm'
  ncheck = 0
  forall (i = 1:nx, j = 1:ny) plank(i, j) = 0.01_wp * real(mod(i * 7 + j * 3, 11), wp)
  forall (i = 1:nx, j = 1:ny) nutr(i, j) = 1.0_wp + 0.02_wp * real(i - j, wp)
  grazed = 0.0_wp
  write (*, '(a, 1x, a, i6, f8.4)') 'start', label, nsteps, rate

  step = 0
  do while (step < nsteps)
    step = step + 1
    call grow()
    call spread(plank)
    call graze(plank, grazed, nx, ny, rate)
    where (nutr < 0.1_wp)
      nutr = nutr + inflow
    elsewhere
      nutr = nutr * (1.0_wp - decay)
    end where
    where (plank > 2.0_wp) plank = 2.0_wp
    call tally(plank, total, peak)
    warm = peak > 1.5_wp
    if (warm) then
      blooms = blooms + 1_8
      phase = 'bloom'
    else
      phase = 'calm'
    end if
    if (mod(step, every) == 0) then
      ncheck = ncheck + 1
      call ledger(plank, nx * ny, csum)
      if (ncheck <= ubound(history, 1)) history(ncheck) = total
      write (*, '(a, i6, 2es18.9, i6, 1x, a)') 'step', step, total, csum, blooms, phase
    end if
  end do
  spawned = sum(kinds(:)%births)
  write (*, '(a, i7, es18.9, es18.9, i10, l2)') 'end', step, sum(plank), sum(nutr), spawned, capped
  write (*, '(a, *(es14.6))') 'history', history(1:min(ncheck, ubound(history, 1), 8))

contains

  ! Growth on the nutrient by every active species, nutrient used alike.
  subroutine grow()
    real(wp) :: g, q
    integer :: s, ii, jj
!hpf$ independent, new(g, q, s)
    do jj = 1, ny
      do ii = 1, nx
        q = nutr(ii, jj)
        g = 0.0_wp
        do s = 1, nspec
          if (kinds(s)%active) g = g + uptake(s, q)
        end do
        plank(ii, jj) = plank(ii, jj) * (1.0_wp + 0.05_wp * g)
        nutr(ii, jj) = max(0.0_wp, q - 0.01_wp * g * plank(ii, jj))
      end do
    end do
    do s = 1, nspec
      if (kinds(s)%active) kinds(s)%births = kinds(s)%births + int(nx, 8)
    end do
  end subroutine grow

  ! Spreading: each cell takes diff of the difference to its four
  ! neighbours (the edges closed).
  subroutine spread(f)
    real(wp), intent(inout) :: f(:, :)
    real(wp) :: lap(size(f, 1), size(f, 2))
    integer :: m, n
    m = size(f, 1)
    n = size(f, 2)
    lap = 0.0_wp
    forall (i = 2:m - 1, j = 2:n - 1)
      lap(i, j) = f(i - 1, j) + f(i + 1, j) + f(i, j - 1) + f(i, j + 1) - 4.0_wp * f(i, j)
    end forall
    f = f + diff * lap
  end subroutine spread

end program bloom

! Grazing: a share r of the plankton above a floor is eaten; what was
! eaten is kept in g.
subroutine graze(p, g, m, n, r)
  use bloomdata, only: nsteps
  implicit none
  integer, intent(in) :: m, n
  double precision, intent(inout) :: p(m, n), g(m, n)
  double precision, intent(in) :: r
  double precision :: eaten, floor
  integer :: i, j
  integer, save :: ncalls = 0
  ncalls = ncalls + 1
  floor = 0.02d0
  do j = 1, n
    do i = 1, m
      eaten = 0.0d0
      if (p(i, j) > floor) eaten = 0.04d0 * r * (p(i, j) - floor)
      p(i, j) = p(i, j) - eaten
      g(i, j) = g(i, j) + eaten
    end do
  end do
end subroutine graze

! The field's total and its largest value.
subroutine tally(field, total, peak)
  use bloomdata, only: nsteps
  implicit none
  double precision, intent(in) :: field(:, :)
  double precision, intent(out) :: total, peak
  integer :: ncol
  ncol = size(field, 2)
  total = sum(field(:, 1:ncol))
  peak = maxval(field)
end subroutine tally
