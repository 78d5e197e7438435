module alpha
  integer :: na
contains
  subroutine step(n)
    integer :: n
    na = n
  end subroutine step
end module alpha
module beta
  integer :: nb
contains
  subroutine step(n)
    integer :: n
    nb = n
  end subroutine step
end module beta
