module beta
  implicit none
  integer :: nb = 0
contains
  subroutine step(n)
    integer :: n
    integer :: k
    k = n + 2
    nb = nb + k
    print *, 'beta step', k, nb
  end subroutine step
end module beta
