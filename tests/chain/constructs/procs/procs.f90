! Names that are no variables: a module's procedures, generic name and
! NAMELIST group, procedures passed as arguments (with an interface, typed
! EXTERNAL, a typed function only called), ENTRY names and an ENTRY's own
! dummies, absent OPTIONAL dummies, an internal function hiding a module
! variable, a variable named shape seen by a contained unit, and an implied
! DO's variable in a PARAMETER, which is no variable of its unit.
module shapes
  implicit none
  real :: x = 1.5
  integer :: total = 0
  namelist /counts/ total
  interface area
    module procedure square_area
  end interface
contains
  real function square_area(s)
    real, intent(in) :: s
    square_area = s * s
  end function
  real function half(s)
    real, intent(in) :: s
    half = s / 2.0
  end function
  subroutine hidden
    if (x(2) /= 4.0) stop 3
  contains
    real function x(n)
      integer, intent(in) :: n
      x = real(n * n)
    end function
  end subroutine
end module

real function twice(s)
  real s
  twice = 2.0 * s
end function

integer function first()
  integer other, j
  first = 1
  return
  entry other(j)
  other = j
end function

subroutine statescope
  integer, parameter :: sq(3) = (/ (k*k, k = 1, 3) /)
  call two
contains
  subroutine one
    k = 99
  end subroutine
  subroutine two
    k = 0
    call one
    if (k /= 0 .or. sq(3) /= 9) stop 6
  end subroutine
end subroutine

subroutine reshaped
  integer :: shape(2)
  shape = (/ 2, 3 /)
  call inner
contains
  subroutine inner
    real :: b(2)
    b = 1.0
    if (size(b) * shape(2) /= 6) stop 5
  end subroutine
end subroutine

program procs
  use shapes
  real twice
  integer first, other
  external twice
  call apply(half, 8.0, 4.0)
  call apply(twice, 8.0, 16.0)
  call twist(twice)
  call maybe(3)
  call maybe()
  call hidden
  if (first() + other(2) /= 3) stop 4
  call reshaped
  call statescope
  total = total + int(area(3.0))
  write (*, nml=counts)
contains
  subroutine apply(f, a, want)
    interface
      real function f(s)
        real, intent(in) :: s
      end function
    end interface
    real a, want
    if (f(a) /= want) stop 1
    total = total + 1
  end subroutine
  subroutine twist(g)
    real g
    if (g(1.0) /= 2.0) stop 2
  end subroutine
  subroutine maybe(k)
    integer, optional :: k
    integer :: seen
    seen = 0
    if (present(k)) seen = k
    total = total + seen
    print *, 'maybe', seen
  end subroutine
end program
