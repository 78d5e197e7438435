! Variables named as the intrinsics that inserted code calls, in a module
! procedure, an external subroutine (an assumed-shape dummy, implicit
! typing) and the main program (a distributed array beside them).
module hidmod
  implicit none
  real :: merge = 2.5
  real :: field(6)
!hpf$ distribute field(block)
contains
  subroutine modproc(n)
    integer :: n
    integer :: kind, char(2)
    real :: w(4)
    kind = n + 1
    char = (/ 7, 8 /)
    w = merge + n
    field = w(1)
    print *, 'probe kind', kind
    print *, 'probe char', char
    print *, 'probe w', w
    print *, 'probe merge', merge
    print *, 'probe n', n
    print *, 'probe field', field
    n = n + kind
  end subroutine
end module

subroutine sub(ubound, m)
  integer :: m
  real :: ubound(:)
  is_contiguous = m * 3
  int = m + 4
  size = 0.25 * m
  ubound = ubound + int
  print *, 'probe ubound', ubound
  print *, 'probe is_contiguous', is_contiguous
  print *, 'probe int', int
  print *, 'probe size', size
  print *, 'probe m', m
  m = m + int
end subroutine

program hidden
  use hidmod
  implicit none
  interface
    subroutine sub(ubound, m)
      integer :: m
      real :: ubound(:)
    end subroutine
  end interface
  integer :: lbound(2), shape
  logical(4) :: allocated
  real :: a(3), d(6)
!hpf$ distribute d(block)
  lbound = (/ 3, 4 /)
  shape = 6
  allocated = .true.
  a = 1.5
  d = 2.0
  print *, 'probe lbound', lbound
  print *, 'probe shape', shape
  print *, 'probe allocated', allocated
  print *, 'probe d', d
  print *, 'probe a', a
  shape = shape + 1
  call sub(a, shape)
  call modproc(shape)
  print *, lbound, shape, allocated, a, d, field
end program
