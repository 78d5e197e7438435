! A module's ALLOCATABLE array registered in a unit that USEs the module
! before its ALLOCATE, with a local ALLOCATABLE, a POINTER and an
! allocatable dummy: stops before, while and after they are allocated;
! then a unit entered with the array allocated that allocates it anew with
! other extents and deallocates it, and a stop in the main program after
! its call.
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

subroutine again(n)
  use heat
  implicit none
  integer :: n, i
  print *, 'again', n, size(h)
  deallocate(h)
  allocate(h(n + 3))
  h = (/ (real(10 * i), i = 1, n + 3) /)
  print *, 'grown', sum(h)
  deallocate(h)
  print *, 'dropped', allocated(h)
end subroutine

program alloc
  use heat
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
  allocate(h(2))
  h = 1.0
  call again(4)
  print *, 'back', allocated(h)
end program
