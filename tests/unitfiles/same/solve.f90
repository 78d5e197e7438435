module solve_mod
  use alpha, only: astep => step
  use beta, only: bstep => step
  implicit none
contains
  subroutine drive(m)
    integer :: m
    call astep(m)
    call bstep(m)
    call tea(m)
  end subroutine drive
  subroutine tea(m)
    integer :: m
    integer :: t
    t = m * 7
    print *, 'tea module', t
  end subroutine tea
end module solve_mod
