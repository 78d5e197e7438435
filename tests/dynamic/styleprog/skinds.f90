module skinds
  implicit none
  integer, parameter :: dp = kind(1.0d0)
  integer, parameter :: ik = selected_int_kind(12)
  type vec
    real(8) :: x(3)
    character(len=4) :: tag
  end type vec
  integer :: ncalls = 0
contains
  recursive subroutine work(big, n, step)
    integer :: n, step
    real(8) :: big(n)
    integer :: k
    integer, save :: nseen = 0
    k = n
    nseen = nseen + 1
    big(k) = big(k) + step
    ncalls = ncalls + k * 10 + step + nseen * 1000
  end subroutine work

  subroutine mixed(v, e, cnt, w, tol)
    type(vec), intent(inout) :: v
    real(dp), intent(inout) :: e
    integer(ik), intent(inout) :: cnt
    real(8), intent(inout) :: w
    real(8), optional, intent(in) :: tol
    real(8), save :: acc = 1.0d0
    character(len=8) :: label
    integer :: e12
    real(8) :: tmp(size(v%x))
    tmp = 0.5d0
    label = 'abcdefgh'
    e12 = 12
    w = w + acc
    v%x(1) = v%x(1) + w + sum(tmp)
    e = e * 2
    cnt = cnt + 1
    if (present(tol)) w = w + tol
    print '(a,1x,a,1x,i0)', 'mixedlabel', label, e12
  end subroutine mixed

  subroutine named(s)
    character(len=*) :: s
    s(1:1) = s(1:1)
    print '(a,1x,a)', 'mixedlabel', s
  end subroutine named

  recursive function tick(m) result(r)
    integer, intent(in) :: m
    integer :: r
    if (m <= 1) then
      r = 1
    else
      r = m + tick(m - 1)
    end if
  end function tick
end module skinds
