! Names a unit declares that the tools leave unregistered, and a routine
! they leave without stops.
module kinds_of
  type trip
    integer :: legs
  end type trip
  type(trip) :: modtrip
  complex :: mz = (3.0, 4.0)
  integer, parameter :: mcap = 9
end module kinds_of

subroutine journey(tal, n, xs, opt)
  use kinds_of
  type(trip) :: tal
  integer :: n
  real :: xs(*)
  integer, optional :: opt
  integer, parameter :: nmax = 4
  real(16) :: acc
  integer, pointer :: p
  real, allocatable :: arr(:)
  complex :: z
  integer :: count
  allocate(arr(nmax))
  z = (1.0, 2.0)
  acc = xs(1)
  count = n + tal%legs
  arr = real(count)
  if (present(opt)) count = count + opt
  print *, 'journey', count, arr(1), real(z), real(acc)
  deallocate(arr)
  nullify(p)
end subroutine journey

extrinsic(hpf_local) subroutine localwork(v)
  real, dimension(:) :: v
  v = v + 1.0
end subroutine localwork

program unregistered
  use kinds_of
  type(trip) :: t
  real :: w(6)
  interface
    extrinsic(hpf_local) subroutine localwork(v)
      real, dimension(:) :: v
    end subroutine localwork
    subroutine journey(tal, n, xs, opt)
      use kinds_of
      type(trip) :: tal
      integer :: n
      real :: xs(*)
      integer, optional :: opt
    end subroutine journey
  end interface
  t%legs = 2
  w = 1.0
  call journey(t, 3, w)
  call localwork(w)
  print *, 'local', sum(w)
end program unregistered
