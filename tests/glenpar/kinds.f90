! Kind selectors in every spelling; the instrumenters register and copy
! each variable with its own width.
program kinds
  implicit none
  integer(kind=2) :: s2
  integer(8) :: s8
  integer*1 :: s1
  real(kind=8) :: d
  logical(1) :: l1
  integer(kind=2), allocatable :: a2(:)
  integer(8) :: b8(4)
  real(kind=8) :: c8(3)
!hpf$ distribute a2(block)
!hpf$ distribute b8(block)
  allocate(a2(6))
  s2 = 300
  s8 = 2
  s1 = 3
  d = 4
  l1 = .true.
  a2 = s2
  b8 = s8
  c8 = d
  print *, s2, s8, s1, d, l1, sum(a2), sum(b8), sum(c8)
  deallocate(a2)
end program kinds

subroutine half(v)
  integer(kind=2) :: v(:)
!hpf$ distribute v(block)
  v = v / 2
end subroutine half
