! A recursive function that stops in each of its frames after the deeper
! calls have returned.
recursive function f(n) result(r)
  implicit none
  integer :: n, r, loc
  integer :: w(3)
  loc = n * 10
  w = n
  if (n > 1) then
    r = f(n - 1) + loc
  else
    r = loc
  end if
  r = r + loc + sum(w)
  print *, 'f', n, loc, w, r
end function

program recur
  implicit none
  integer :: f, res
  res = f(4)
  print *, 'res', res
  res = f(2)
  print *, 'res', res
end program
