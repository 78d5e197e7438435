! A module's ALLOCATABLE array registered in a unit that USEs the module
! before its ALLOCATE, with a local ALLOCATABLE, a POINTER and an
! allocatable dummy: stops before, while and after they are allocated.
module heat
  implicit none
  real, allocatable :: h(:)
end module

subroutine fill(d, n)
  use heat
  implicit none
  integer :: n, i
  real, allocatable :: d(:)
  real, allocatable :: loc(:, :)
  real, pointer :: p(:)
  nullify(p)
  print *, 'before', n
  allocate(h(n), loc(2, 3), p(3))
  h = (/ (real(i), i = 1, n) /)
  loc = reshape((/ (real(i), i = 1, 6) /), (/ 2, 3 /))
  p = (/ 5.0, 6.0, 7.0 /)
  allocate(d(5))
  d = (/ 10.0, 20.0, 30.0, 40.0, 50.0 /)
  print *, 'after', sum(h), sum(loc), sum(p), sum(d)
  deallocate(h, loc, p)
  nullify(p)
  print *, 'gone', allocated(h)
end subroutine

program alloc
  implicit none
  interface
    subroutine fill(d, n)
      real, allocatable :: d(:)
      integer :: n
    end subroutine
  end interface
  real, allocatable :: d(:)
  call fill(d, 4)
  print *, 'sum', sum(d)
end program
