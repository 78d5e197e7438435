! Most of the translated subset in one file.
program heat
  integer :: n, i
  real a(10), b(10)
  double precision eps
  logical done
!HPF$ PROCESSORS procs(NUMBER_OF_PROCESSORS())
!HPF$ DISTRIBUTE a(BLOCK) ONTO procs
  n = 10
  eps = 1.0d-3
  done = .false.
  do i = 1, n
    a(i) = i * 2.5 + b(i)**2
    if (a(i) > 3.0) a(i) = 0.0
  end do
  if (n == 10 .and. eps < 1.0) then
    print *, 'ten', n
  else if (n > 10) then
    call foo(a, n)
  else
    stop
  end if
  call foo(a, &
           n)
  do while (n > 0)
    n = n - 1
  enddo
!HPF$ INDEPENDENT
  forall (i = 1:n) b(i) = a(i)
  where (a > 1.0) a = -a
end program heat

subroutine foo(x, m)
  integer m
  real x(m)
  interface
    subroutine bar(y)
      real y
    end subroutine bar
  end interface
  x = x * 2
  return
end subroutine

real function twice(v)
  real v
  real, allocatable :: w(:)
  integer k(3), j
  data k /3*0/
  twice = 2.0 * v
  do 10 j = 1, 3
    k(j) = j
10 continue
  if (v > 100.0) goto 20
  allocate (w(3))
  w = (/ (real(j), j = 1, 3) /)
20 deallocate (w)
end function twice
