! Calls of the copy routines in the forms Fortran allows (free form). Every
! element is checked against the values it must have and printed.
module forms_lib
  implicit none
  ! an interface block before the module procedure that calls
  interface
    subroutine show(what, v, n, fails)
      character(*) :: what
      integer :: n, fails
      integer :: v(n)
    end subroutine show
  end interface
contains
  subroutine in_module(fails)
    integer :: fails
    integer :: am(7), s(7), k
!HPF$ DISTRIBUTE am(CYCLIC)
    call fill(am, 7, 11)
    s = 0
    call copy1dint(am, s)
    call show('module procedure', s, 7, fails)
  end subroutine in_module
end module forms_lib

! The values a form must give: want(k) = scale * k.
subroutine show(what, v, n, fails)
  implicit none
  character(*) :: what
  integer :: n, fails, k
  integer :: v(n)
  print *, what, v
  do k = 1, n
    if (v(k) /= expected(what, k)) then
      print *, 'FAILED ', what, ' element ', k, v(k)
      fails = fails + 1
    end if
  end do
contains
  integer function expected(w, k)
    character(*) :: w
    integer :: k
    expected = -1
    if (w == 'module procedure') expected = 11 * k
    if (w == 'after an interface block') expected = 2 * k
    if (w == 'external') expected = 3 * k
    if (w == 'external list') expected = -4 * k
    if (w == 'own interface body') expected = 5 * k
    if (w == 'name over two lines') expected = 6 * k
    if (w == 'mixed case') expected = 7 * k
    if (w == 'logical if') expected = -8 * k
    if (w == 'after a semicolon') expected = 9 * k
    if (w == 'contained') expected = 10 * k
    if (w == 'distribute_item') expected = k
    if (w == 'fixed: blanks in the name') expected = 12 * k
    if (w == 'fixed: external') expected = -13 * k
    if (w == 'fixed: external with blanks') expected = -16 * k
    if (w == 'fixed: name over two lines') expected = 14 * k
    if (w == 'fixed: interface block') expected = 15 * k
    if (w == 'fixed: an included call') expected = 17 * k
  end function expected
end subroutine show

! v(k) = scale * k
subroutine fill(v, n, scale)
  implicit none
  integer :: n, scale, k
  integer :: v(n)
  do k = 1, n
    v(k) = scale * k
  end do
end subroutine fill

! The case that crashed: an interface block, then a 50 x 40 gather.
subroutine after_interface(fails)
  implicit none
  integer :: fails
  interface
    subroutine show(what, v, n, fails)
      character(*) :: what
      integer :: n, fails
      integer :: v(n)
    end subroutine show
  end interface
  integer :: ai(9), s(9), k, j, bad
  double precision :: d(50, 40), ds(50, 40)
!HPF$ DISTRIBUTE ai(BLOCK)
!HPF$ DISTRIBUTE d(BLOCK, CYCLIC)
  call fill(ai, 9, 2)
  s = 0
  call copy1dint(ai, s)
  call show('after an interface block', s, 9, fails)
  do j = 1, 40
    do k = 1, 50
      d(k, j) = k + 0.5d0 * j
    end do
  end do
  ds = 0
  call copy2ddouble(d, ds)
  bad = 0
  do j = 1, 40
    do k = 1, 50
      if (ds(k, j) /= k + 0.5d0 * j) bad = bad + 1
    end do
  end do
  print *, 'copy2ddouble 50 x 40 wrong elements', bad
  fails = fails + bad
end subroutine after_interface

subroutine declared(fails)
  implicit none
  integer :: fails
  external copy1dint
  external :: show, pscopy1dint
  interface
    subroutine copy2dint(par, ser)
      integer :: par(:, :), ser(:, :)
    end subroutine copy2dint
  end interface
  integer :: ae(5), s(5), k
  integer :: b(2, 3), t(2, 3)
!HPF$ DISTRIBUTE ae(BLOCK)
!HPF$ DISTRIBUTE b(*, BLOCK)
  call fill(ae, 5, 3)
  s = 0
  call copy1dint(ae, s)
  call show('external', s, 5, fails)
  call fill(s, 5, -4)
  call pscopy1dint(ae, s)
  call show('external list', ae, 5, fails)
  do k = 1, 6
    b(mod(k - 1, 2) + 1, (k - 1) / 2 + 1) = 5 * k
  end do
  t = 0
  call copy2dint(b, t)
  call show('own interface body', reshape(t, (/ 6 /)), 6, fails)
end subroutine declared

subroutine written(fails)
  implicit none
  integer :: fails
  integer :: aw(6), s(6), k
!HPF$ DISTRIBUTE aw(CYCLIC(2))
  call fill(aw, 6, 6)
  s = 0
  call copy1d&
    &int(aw, s)
  call show('name over two lines', s, 6, fails)
  call fill(aw, 6, 7)
  CALL Copy1DInt(aw, &
                 s)
  call show('mixed case', s, 6, fails)
  call fill(s, 6, -8)
  if (fails >= 0) call pscopy1dint(aw, s)
  call show('logical if', aw, 6, fails)
  call fill(aw, 6, 9)
  s = 0; call copy1dint(aw, s)
  call show('after a semicolon', s, 6, fails)
  call inner()
contains
  subroutine inner()
    integer :: c(4), cs(4), j
    call fill(c, 4, 10)
    cs = 0
    call copy1dint(c, cs)
    call show('contained', cs, 4, fails)
  end subroutine inner
end subroutine written

subroutine others(fails)
  implicit none
  integer :: fails
  integer :: items(8), item, k, me, n
  integer :: pghpf_myprocnum
  real :: ao(6, 6), temp(6, 6)
!HPF$ DISTRIBUTE ao(BLOCK, BLOCK)
  me = pghpf_myprocnum()
  n = number_of_processors()
  items = 0
  items(me + 1) = me + 1
  call distribute_item(items)
  call show('distribute_item', items(1:n), n, fails)
  item = 4711
  if (me /= 0) item = -me
  call distribute_oneitem(item)
  print *, 'distribute_oneitem', item
  if (item /= 4711) fails = fails + 1
  do k = 1, 36
    ao(mod(k - 1, 6) + 1, (k - 1) / 6 + 1) = 1.25 * k
  end do
  temp = 0
  call copytotemp(ao, temp)
  print *, 'copytotemp', temp
  if (any(temp /= ao)) fails = fails + 1
end subroutine others

program forms
  use forms_lib
  implicit none
  integer :: fails
  integer :: pghpf_myprocnum
  fails = 0
  call in_module(fails)
  call after_interface(fails)
  call declared(fails)
  call written(fails)
  call others(fails)
  call fixedforms(fails)
  call filters(fails)
  print *, 'processor', pghpf_myprocnum(), 'failures', fails, 'done'
end program forms
