! Host rules reach contained and module procedures, not interface bodies.
module hostm
  implicit double precision (a-h, o-z)
  common /blk/ shared
contains
  subroutine inmod(x, n)
    dimension x(n)
    y = x(1)
    shared = y
  end subroutine
  function fmod(t) result(r)
    r = t
  end function
end module
program host
  use hostm
  implicit integer*8 (a-c), logical (l)
  interface
    subroutine ext(a, b)
      dimension a(2)
    end subroutine
  end interface
  a1 = 1
  call inner(b2)
contains
  subroutine inner(b)
    implicit character*4 (c)
    c1 = 'x'
    b = a1 + 1
    l1 = .false.
    z = 2
  end subroutine
end program
