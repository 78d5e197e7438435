      program main
      integer :: x
      real :: a(4)
      integer, parameter :: np = 4
      x = 1
      end program
