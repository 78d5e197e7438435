! A main program whose contained routines, which the optimiser inlines,
! read and change the main program's variables; the outer one takes
! arguments on the stack.
program hostmain
  implicit none
  integer :: nx, step
  real(8) :: dx, total
  real(8) :: state(40), w(3)
  nx = 40
  dx = 1.0d0 / nx
  total = 0
  w = 1
  do step = 1, 3
    call advance(step, w(1), w(2), w(3), 1, 2, 3, 4)
    print *, 'h', step, nx, dx, total
  end do
contains
  subroutine advance(k, a, b, c, i1, i2, i3, i4)
    integer :: k, i1, i2, i3, i4
    real(8) :: a, b, c
    a = a + b * c * (i1 + i2 + i3 + i4)
    call tend(k)
  end subroutine
  subroutine tend(k)
    integer :: k, i
    do i = 1, nx
      state(i) = k * i * dx
    end do
    total = total + sum(state(1:nx)) * dx
    nx = nx - 1
  end subroutine
end program
