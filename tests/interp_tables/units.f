subroutine sub1(x)
  real x(10)
  interface
    subroutine ext(y)
      real y
    end subroutine
  end interface
  x = 0.0
  return
end subroutine

program main
  integer i, n
  real a(10)
  n = 5
  if (n > 3) n = 3
!HPF$ INDEPENDENT
  do i = 1, n
    a(i) = i
  end do
  do while (n > 0)
    n = n - 1
  end do
  call sub1(a)
  stop
end program main

extrinsic(hpf_local) subroutine loc(z)
  real z
  z = 1.0
end subroutine
