! A main program whose C part (cquery.c) starts and ends MPI, asking first.
program cquerymain
  implicit none
  integer :: step
  do step = 1, 2
    call cquery(step)
  end do
end program cquerymain
