! A module's ALLOCATABLE and POINTER arrays that other units allocate
! anew with other bounds, point elsewhere and deallocate while units that
! registered them are active, reallocated on assignment and moved by
! MOVE_ALLOC, a scalar and a CHARACTER array another unit allocates, and
! a module's PRIVATE array its procedures allocate anew: stops in the main
! program, in a unit that renames them on USE and in a module procedure.
module field
  implicit none
  real, allocatable :: h(:)
  integer, allocatable :: g(:, :)
  real, pointer :: p(:) => null()
  real, target :: t(9)
  real, allocatable :: half
  character(len=4), allocatable :: names(:)
end module

! a PRIVATE array, which the program does not export
module vault
  implicit none
  private
  real, allocatable :: stash(:)
  public :: peek
contains
  subroutine store(n)
    integer :: n, i
    if (allocated(stash)) deallocate(stash)
    allocate(stash(n))
    stash = (/ (real(i), i = 1, n) /)
  end subroutine
  subroutine peek(tag)
    integer :: tag
    call store(2 * tag)
    print *, 'v', tag, stash
  end subroutine
end module

subroutine grow(n)
  use field
  implicit none
  integer :: n, i
  if (allocated(h)) deallocate(h)
  allocate(h(0:n - 1))
  h = (/ (real(i), i = 1, n) /)
  if (allocated(g)) deallocate(g)
  allocate(g(2, n))
  g = reshape((/ (i, i = 1, 2 * n) /), (/ 2, n /))
  if (.not. allocated(half)) allocate(half)
  half = 0.5 * n
  if (allocated(names)) deallocate(names)
  allocate(names(n / 2))
  names = 'ab'
end subroutine

subroutine aim(k, s)
  use field
  implicit none
  integer :: k, s
  if (s == 0) then
    nullify(p)
  else
    p => t(k:k + 2 * s:s)
  end if
end subroutine

subroutine look(tag)
  use field, only: w => h, q => p
  implicit none
  integer :: tag
  print *, 'look', tag, allocated(w), associated(q)
end subroutine

program modalloc
  use field
  use vault
  implicit none
  integer :: i
  real, allocatable :: spare(:)
  t = (/ (real(10 * i), i = 1, 9) /)
  allocate(h(2))
  h = 1.0
  call grow(4)
  print *, 'm1', lbound(h), h, g
  print *, 's1', half, size(names)
  call look(1)
  h = (/ 5.0, 6.0, 7.0 /)
  print *, 'm2', lbound(h), h
  call aim(2, 1)
  print *, 'm3', p
  call aim(1, 2)
  print *, 'm4', p
  call move_alloc(h, spare)
  print *, 'm5', allocated(h), spare
  call look(2)
  call aim(1, 0)
  print *, 'm6', associated(p)
  p => t(7:9)
  call grow(3)
  print *, 'm7', h, g, p
  call peek(1)
  call peek(2)
end program
