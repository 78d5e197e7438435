! Fortran 95 forms the translator takes and prints: ELEMENTAL, ENTRY with
! dummy arguments, character kinds and kind-prefixed constants, length
! selectors with expressions, IMPLICIT CHARACTER with a length, INQUIRE
! (IOLENGTH=), substrings of constants, a type before PURE, a function's
! type with a kind from a module it uses; statements printed on
! continuation lines.
module shapes
  implicit none
contains
  elemental function twice (x)
    real, intent(in) :: x
    real :: twice
    twice = 2.0 * x
  end function twice
  pure elemental subroutine square (x, y)
    real, intent(in) :: x
    real, intent(out) :: y
    y = x * x
  end subroutine square
  integer pure function half (n)
    integer, intent(in) :: n
    half = n / 2
  end function half
end module shapes

module chars
  integer, parameter :: ck = kind ('a')
end module chars

character(1, ck) function initial (s)
  use chars
  character(len=*) :: s
  initial = s(1:1)
end function initial

function area (w, h)
  integer :: area, w, h, side, s
  area = w * h
  return
  entry side (s)
  side = 4 * s
end function area

function total (n) result (t)
  integer :: n, t, more, m, none
  t = n
  return
  entry more (m, n) result (t)
  t = m + n
  return
  entry none () result (t)
  t = -1
end function total

subroutine greet (k, who)
  integer :: k
  character(len=*) :: who
  print *, 'greet', k
  return
  entry hello (who)
  print *, 'hello ', who
end subroutine greet

program units95
  use shapes
  implicit character(len=3) (x)
  integer :: area, side, more, none, i1, i2, n, rl
  character(len=4) :: grid(2, 2)
  character(len=5, kind=1) :: c1
  character(kind=4, len=3) :: w4
  character(max (3, 2)) :: w
  real :: r(3), s(3)
  integer :: n_obstype, number_of_items
  character(1) :: initial
  n = 5
  xa = 'abcdef'
  r = (/ 1.0, 2.0, 3.0 /)
  s = twice (r)
  print *, s, half (7)
  call square (r, s)
  print *, s
  print *, area (2, 3), side (5), more (1, 2), none ()
  call greet (1, 'x')
  call hello ('world')
  do i1 = 1, 2
    do i2 = 1, 2
      grid (i1, i2) = 'ab'(i1:i1) // 'cde'(i2:i2)
    end do
  end do
  print *, grid, xa, len (xa)
  c1 = 1_'abc'
  w4 = 4_'xyz'
  w = 'abc'
  print *, c1, len (c1), len (w4), w4 == 4_'xyz', w, len (w), kind (w4)
  inquire (iolength=rl) r, n
  print *, rl, initial ('xyz')
  n_obstype = 2
  number_of_items = n_obstype + n_obstype * 7654321 - n_obstype / 2 + n_obstype ** 2 + 1234567 + &
                    n_obstype * 1234 + 98765 * n_obstype - n + n_obstype * 11 - 1
  print *, number_of_items, 1.25e-3_4 * n_obstype + 2.5d+2 * number_of_items, n_obstype == 2 .and. &
           number_of_items > 1, 'x_' // 'y_', n_obstype /= 2 .or. number_of_items <= 1, n_obstype
end program units95
