module alpha
  implicit none
  integer :: na = 0
contains
  subroutine step(n)
    integer :: n
    integer :: k
    k = n + 1
    na = na + k
    print *, 'alpha step', k, na
  end subroutine step
end module alpha
