! An instrumented routine that a main program left out of the
! instrumentation calls (plainmain.f90, cmain.c).
subroutine addup(n, total)
  implicit none
  integer, intent(in) :: n
  integer, intent(out) :: total
  integer :: k, scale
  scale = 3
  total = 0
  do k = 1, n
    total = total + scale * k
  end do
end subroutine addup
