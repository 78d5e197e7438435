! Fortran 95 a user writes: modules, derived types, generic interfaces and
! operators, contained units, COMMON, EQUIVALENCE, DATA, NAMELIST, I/O,
! SELECT CASE, pointers, statement functions, ENTRY, old forms of GOTO and IF.
module shapes
  implicit none
  private
  public :: point, norm, operator(+), origin, scale_all
  integer, parameter :: dp = kind(1.0d0)
  type, public :: point
    sequence
    real(kind=8) :: x, y
    integer :: tag(3)
  end type point
  type(point), save :: origin
  interface operator(+)
    module procedure addp
  end interface
  interface norm
    module procedure normp
  end interface
contains
  function addp(a, b) result(c)
    type(point), intent(in) :: a, b
    type(point) :: c
    c%x = a%x + b%x
    c%y = a%y + b%y
    c%tag = a%tag
  end function addp
  real(kind=8) function normp(p)
    type(point), intent(in) :: p
    normp = sqrt(p%x**2 + p%y**2)
  end function
  subroutine scale_all(ps, f)
    type(point), intent(inout) :: ps(:)
    real(kind=8), optional :: f
    integer :: i
    do i = 1, size(ps)
      if (present(f)) ps(i)%x = ps(i)%x * f
    end do
  end subroutine
end module shapes

program lang
  use shapes, only: point, norm, operator(+), org => origin
  implicit none
  integer, parameter :: n = 4
  real :: a(n), b(n, n), s
  character(len=20) :: name, line
  character :: c*3
  complex :: z
  integer :: i, j, k, ios, u
  logical :: there
  real, pointer :: p(:)
  real, target :: t(n)
  real, allocatable :: w(:)
  type(point) :: q
  common /blk/ s, k
  equivalence (a(1), b(1, 1))
  namelist /nl/ i, j
  data name /'hello'/, (a(i), i = 1, 2) / 2 * 1.5 /
  z = (1.0, -2.0)
  q%x = 1.0d0
  q%y = 2.0d0
  q = q + q
  print *, norm(q)
  b = reshape((/ (real(i), i = 1, n * n) /), (/ n, n /))
  name(1:5) = 'world'
  c = name(2:4)
  p => t
  nullify(p)
  allocate(w(n))
  w = 0.0
  select case (n)
  case (1:3)
    k = 1
  case (4, 5)
    k = 2
  case default
    k = 3
  end select
  open(unit=10, file='lang.tmp', status='replace', iostat=ios)
  write(10, '(a)') 'abc'
  write(10, fmt=100) 1, 2.0
  write(10, nml=nl)
100 format(i4, 1x, f8.3)
  close(10)
  inquire(file='lang.tmp', exist=there)
  open(newunit=u, file='lang.tmp')
  read(u, '(a)', iostat=ios) line
  read(u, *, end=20, err=20) i
20 continue
  rewind(u)
  backspace u
  close(u, status='delete')
  if (k == 3) goto 30
  go to (30, 40), k
30 continue
40 continue
  call sub(x=s, y=k)
  deallocate(w)
contains
  subroutine sub(x, y)
    real, intent(in) :: x
    integer, intent(out) :: y
    y = int(x) + n
  end subroutine
end program lang

subroutine old(a, n)
  dimension a(n)
  parameter (m = 3)
  save
  f(x) = x * m
  a(1) = f(a(2))
  if (n) 1, 2, 3
1 continue
2 continue
3 continue
  entry old2
end subroutine
