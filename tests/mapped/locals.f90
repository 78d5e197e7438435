! A routine's own distributed ALLOCATABLE and POINTER arrays, allocated
! anew with another shape at each call, and an ALLOCATABLE dummy.
module work
  implicit none
contains
  subroutine fill(a, n)
    integer, intent(in) :: n
    real, allocatable, intent(inout) :: a(:)
!HPF$ DISTRIBUTE a(BLOCK)
    integer :: i
    allocate(a(n))
    do i = 1, n
      a(i) = 2 * i
    end do
    print *, 'probe a', a
    a(1) = a(1) + 0.5
  end subroutine fill

  subroutine relax(nx, ny)
    integer, intent(in) :: nx, ny
    real(8), allocatable :: w(:,:)
!HPF$ DISTRIBUTE w(BLOCK, *)
    real, pointer :: q(:)
!HPF$ DISTRIBUTE q(BLOCK)
    integer :: i, j
    print *, 'enter', nx, ny
    allocate(w(nx, ny))
    do j = 1, ny
      do i = 1, nx
        w(i, j) = i + 10 * j
      end do
    end do
    allocate(q(2:5))
    q = 1.5 * nx
    print *, 'probe w', w
    print *, 'probe q', q
    w(1, 1) = w(1, 1) + 100
    print *, 'sums', sum(w), sum(q)
    deallocate(w)
    deallocate(q)
    print *, 'gone', nx
  end subroutine relax
end module work

program localrun
  use work
  implicit none
  real, allocatable :: b(:)
  call relax(3, 4)
  call relax(2, 5)
  call fill(b, 3)
  print *, 'total', sum(b)
end program localrun
