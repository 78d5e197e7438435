! A furnace of ncell cells run for nturn turns: each turn picks a phase,
! warms the cells, adds fuel and spins; the grid keeps the history of
! each turn in one of its columns.
program kiln
  use furnace
  implicit none
  real(8) :: grid(ncell, 4)
!hpf$ distribute grid(block, *)
  real(8) :: history(ncell), edge(ncell)
  integer :: t, k, fuel, nspin
  character(len=8) :: word
  character(len=3) :: tags(2)
  logical :: done
  type(cell_t) :: probe

  word = 'idle'
  tags(1) = 'ab'
  tags(2) = 'xyz'
  done = .false.
  fuel = 0
  nspin = 0
  probe%id = 1
  probe%heat = base_temp
  forall (k = 1:ncell) history(k) = base_temp + k
  edge = 0.0d0
  grid = base_temp
  do 10 t = 1, nturn
    select case (mod(t, 3))
    case (0)
      phase = 'cool'
    case (1)
      phase = 'heat'
    case default
      phase = 'hold'
    end select
    write (*, '(a, i2, 1x, a)') 'turn', t, phase
    call warm(history, ncell)
    call stoke(fuel, step_inc)
    call spin()
    where (history > 25.0d0) edge = edge + 1.0d0
    grid(:, t) = history
    if (fuel > 100) go to 20
10 continue
  done = .true.
20 write (*, '(a, i5, a, l2)') 'fuel', fuel, ' done', done
  print '(a, 6f8.2)', 'history', history
  print '(a, 6f5.1)', 'edge', edge
  print '(a, a, 1x, a, 1x, a, a, l2, i4)', 'phase ', trim(phase), trim(word), tags(1), tags(2), hot, nspin
  print '(a, f10.3, f8.2)', 'sum', sum(grid), probe%heat
contains
  subroutine spin()
    integer :: turns
    turns = t
    nspin = nspin + turns
    word = 'spun'
  end subroutine spin
end program kiln
