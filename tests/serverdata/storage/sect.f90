! Sections passed to an assumed-shape dummy: with strides, contiguous, and
! a whole array; then a contiguous section and one with strides of the same
! first element and bounds.
module sects
contains
  subroutine s(a, tag)
    implicit none
    integer :: a(:)
    integer :: tag
    a(1) = a(1) + tag
    print *, 's', tag, a
  end subroutine
  subroutine t(a, tag)
    implicit none
    integer :: a(:)
    integer :: tag
    a(1) = a(1) + tag
    if (tag == 5) then
      a(2) = a(2) + 0
    end if
    print *, 't', tag, a
  end subroutine
end module

program sect
  use sects
  implicit none
  integer :: x(10), k
  x = (/ (k, k = 1, 10) /)
  call s(x(1:10:2), 1)
  call s(x(1:5), 2)
  call s(x, 3)
  call t(x(1:5), 4)
  call t(x(1:10:2), 5)
  print *, 'x', x
end program
