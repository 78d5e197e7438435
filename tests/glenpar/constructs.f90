! Pure and recursive units, pointer components, FORALL with a mask, DO
! CONCURRENT in its spellings, WHERE with ELSEWHERE, sections with strides,
! I/O lists, STOP with a message.
module m
  implicit none
  real, dimension(:), allocatable :: w
  integer, dimension(3), parameter :: iv = (/ 1, 2, 3 /)
  character(len=*), parameter :: greet = "hi"
  type :: node
    integer :: val
    type(node), pointer :: next => null()
  end type
contains
  pure function twice(x) result(y)
    real, intent(in) :: x
    real :: y
    y = 2.0 * x
  end function
  recursive subroutine walk(p)
    type(node), pointer :: p
    if (.not. associated(p)) return
    call walk(p%next)
  end subroutine
end module

program t2
  use m
  implicit none
  integer :: i, j, ierr
  real :: a(10, 10), b(10)
  logical :: mask(10)
  allocate(w(10), stat=ierr)
  forall (i = 1:10, j = 1:10, i /= j) a(i, j) = real(i + j)
  forall (i = 1:10)
    b(i) = a(i, i)
  end forall
  do concurrent (i = 1:10)
    b(i) = b(i) + 1.0
  end do
  do 10, concurrent (i = 1:10, j = 1:10:3, i > j .and. mask(j))
    a(i, j) = twice(a(j, i))
10 continue
  rows: do 20 concurrent (i = 2:9)
    if (b(i) > 5.0) cycle rows
    b(i) = a(i, 1)
20 end do rows
  do 30 concurrent (j = 1:10)
30 b(j) = -b(j)
  mask = b > 2.0
  where (mask)
    b = -b
  elsewhere
    b = 0.0
  end where
  do i = 1, 10, 2
    if (i > 5) exit
    if (i == 3) cycle
    b(i) = twice(b(i))
  end do
  b(2:9:2) = b(1:8:2) ** 2 - 1.0e-3
  write (*, '(10f8.2)') (b(i), i = 1, 10)
  write (*, *) 'x', .true., 1.5d0, 3_8, iv(2), greet // "!", mod(7, 3)
  print *, size(a, dim=1), maxval(a), any(mask), count(mask .and. .not. mask)
  stop 'done'
end program
