module shapes
  implicit none
  private
  public :: area, nsides, tally, halved
  integer, parameter :: nsides = 4
  integer :: tally = 0
  real :: hidden = 1.0
contains
  real function area(w, h)
    real, intent(in) :: w, h
    tally = tally + 1
    area = w * h * hidden
  end function area
  pure real function halved(x)
    real, intent(in) :: x
    halved = x / 2.0
  end function halved
end module shapes

program contain
  use shapes
  implicit none
  interface
    subroutine report(x)
      real, intent(in) :: x
    end subroutine report
  end interface
  real :: s
  integer :: i
  s = 0.0
  do i = 1, nsides
    s = s + twice(area(real(i), 2.0))
  end do
  call report(s)
  call show()
  print *, 'tally', tally, halved(s)
contains
  real function twice(x)
    real, intent(in) :: x
    twice = 2.0 * x
  end function twice
  subroutine show()
    print *, 'sum', s
  end subroutine show
end program contain

subroutine report(x)
  real, intent(in) :: x
  if (x > 100.0) then
    print *, 'large', x
  else if (x > 10.0) then
    print *, 'medium', x
  else
    print *, 'small', x
  end if
end subroutine report
