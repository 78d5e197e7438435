! Empty sections passed to an assumed-shape dummy, in a build that checks
! bounds: the registration at entry touches no element.
module zs
contains
  subroutine t(a, n)
    implicit none
    integer :: a(:)
    integer :: n
    if (n > 0) a(1) = a(1) + n
    print *, 't', n, size(a)
  end subroutine
end module

program zero
  use zs
  implicit none
  integer :: x(10)
  x = 1
  call t(x(1:0), 0)
  call t(x(1:5), 2)
  call t(x(3:2), 0)
  print *, 'x', x
end program
