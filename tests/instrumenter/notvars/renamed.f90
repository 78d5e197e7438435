! A module's variables seen under a rename, with and without a plain USE
! of the same module beside it.
module settings
  implicit none
  integer :: nsteps = 4
  real :: rate = 0.5
  integer, parameter :: width = 3
end module settings

program renamed
  implicit none
  call both
  call only_rename
end program renamed

subroutine both
  use settings
  use settings, only: steps => nsteps
  implicit none
  print '(a,i3,f6.2,i3)', 'both', steps, rate, width
end subroutine both

subroutine only_rename
  use settings, only: r => rate, w => width
  implicit none
  print '(a,f6.2,i3)', 'only', r, w
end subroutine only_rename
