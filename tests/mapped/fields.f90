! A module's distributed ALLOCATABLE and POINTER arrays, allocated in a
! module procedure, read, set and shown from both units.
module fields
  implicit none
  real(8), allocatable :: t(:,:)
!HPF$ DISTRIBUTE t(*, BLOCK)
  real, pointer :: p(:)
!HPF$ DISTRIBUTE p(BLOCK)
  integer :: nsteps = 0
contains
  subroutine setup(nx, ny)
    integer, intent(in) :: nx, ny
    integer :: i, j
    nsteps = nx
    allocate(t(nx, ny))
    do j = 1, ny
      do i = 1, nx
        t(i, j) = i + 10 * j
      end do
    end do
    allocate(p(0:4))
    do i = 0, 4
      p(i) = 0.5 * i
    end do
    print *, 'probe t', t
    print *, 'probe p', p
    t(1, 1) = t(1, 1) + 100
  end subroutine setup
end module fields

program fieldrun
  use fields
  implicit none
  integer :: k
  k = 2
  call setup(3, 4)
  print *, 'probe t', t
  print *, 'probe p', p
  do k = 1, 2
    t = t * 2
  end do
  print *, 'sums', sum(t), sum(p)
  deallocate(t)
  print *, 'probe k', k
  print *, 'done'
end program fieldrun
