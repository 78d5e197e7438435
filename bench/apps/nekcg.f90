! A spectral-element Poisson solve: conjugate gradients whose operator is
! applied element by element, each element's gradient and its transpose
! made of small matrix products (mxm) over the element's slices, with a
! diagonal preconditioner and a gather-scatter of shared faces.
module nk_data
  implicit none
  integer, parameter :: dp = kind(1.0d0)
  integer, parameter :: nx = 8, nel = 64
end module nk_data

! c = a b, with a n1 x n2, b n2 x n3.
subroutine mxm(a, n1, b, n2, c, n3)
  use nk_data, only: dp
  implicit none
  integer, intent(in) :: n1, n2, n3
  real(dp), intent(in) :: a(n1, n2), b(n2, n3)
  real(dp), intent(out) :: c(n1, n3)
  integer :: i, j, k
  real(dp) :: s
  do j = 1, n3
    do i = 1, n1
      s = 0.0_dp
      do k = 1, n2
        s = s + a(i, k) * b(k, j)
      end do
      c(i, j) = s
    end do
  end do
end subroutine mxm

! The reference derivative matrix of n points and its transpose.
subroutine deriv_matrix(d, dt, n)
  use nk_data, only: dp
  implicit none
  integer, intent(in) :: n
  real(dp), intent(out) :: d(n, n), dt(n, n)
  integer :: i, j
  do j = 1, n
    do i = 1, n
      if (i == j) then
        d(i, j) = 0.0_dp
      else
        d(i, j) = 1.0_dp / real(i - j, dp)
      end if
    end do
  end do
  do j = 1, n
    do i = 1, n
      dt(i, j) = d(j, i)
    end do
  end do
end subroutine deriv_matrix

! Gradient of one element's field u in the three reference directions.
subroutine local_grad3(ur, us, ut, u, n, d, dt)
  use nk_data, only: dp
  implicit none
  integer, intent(in) :: n
  real(dp), intent(out) :: ur(n, n, n), us(n, n, n), ut(n, n, n)
  real(dp), intent(in) :: u(n, n, n), d(n, n), dt(n, n)
  integer :: k, m1, m2
  m1 = n
  m2 = n * n
  call mxm(d, m1, u, m1, ur, m2)
  do k = 1, n
    call mxm(u(1, 1, k), m1, dt, m1, us(1, 1, k), m1)
  end do
  call mxm(u, m2, dt, m1, ut, m1)
end subroutine local_grad3

! Its transpose, summed into w.
subroutine local_grad3_t(w, ur, us, ut, n, d, dt, tmp)
  use nk_data, only: dp
  implicit none
  integer, intent(in) :: n
  real(dp), intent(out) :: w(n, n, n)
  real(dp), intent(in) :: ur(n, n, n), us(n, n, n), ut(n, n, n), d(n, n), dt(n, n)
  real(dp), intent(inout) :: tmp(n, n, n)
  integer :: k, m1, m2
  m1 = n
  m2 = n * n
  call mxm(dt, m1, ur, m1, w, m2)
  do k = 1, n
    call mxm(us(1, 1, k), m1, d, m1, tmp(1, 1, k), m1)
  end do
  call add2(w, tmp, n * n * n)
  call mxm(ut, m2, d, m1, tmp, m1)
  call add2(w, tmp, n * n * n)
end subroutine local_grad3_t

subroutine add2(a, b, n)
  use nk_data, only: dp
  implicit none
  integer, intent(in) :: n
  real(dp), intent(inout) :: a(n)
  real(dp), intent(in) :: b(n)
  integer :: i
  do i = 1, n
    a(i) = a(i) + b(i)
  end do
end subroutine add2

! a = b + c a
subroutine add2s1(a, b, c, n)
  use nk_data, only: dp
  implicit none
  integer, intent(in) :: n
  real(dp), intent(inout) :: a(n)
  real(dp), intent(in) :: b(n), c
  integer :: i
  do i = 1, n
    a(i) = b(i) + c * a(i)
  end do
end subroutine add2s1

! a = a + c b
subroutine add2s2(a, b, c, n)
  use nk_data, only: dp
  implicit none
  integer, intent(in) :: n
  real(dp), intent(inout) :: a(n)
  real(dp), intent(in) :: b(n), c
  integer :: i
  do i = 1, n
    a(i) = a(i) + c * b(i)
  end do
end subroutine add2s2

real(kind(1.0d0)) function glsc3(a, b, m, n)
  use nk_data, only: dp
  implicit none
  integer, intent(in) :: n
  real(dp), intent(in) :: a(n), b(n), m(n)
  integer :: i
  real(dp) :: s
  s = 0.0_dp
  do i = 1, n
    s = s + a(i) * b(i) * m(i)
  end do
  glsc3 = s
end function glsc3

! The geometric factors applied to one element's gradient.
subroutine geom_apply(ur, us, ut, g, n3)
  use nk_data, only: dp
  implicit none
  integer, intent(in) :: n3
  real(dp), intent(inout) :: ur(n3), us(n3), ut(n3)
  real(dp), intent(in) :: g(6, n3)
  integer :: i
  real(dp) :: wr, ws, wt
  do i = 1, n3
    wr = g(1, i) * ur(i) + g(2, i) * us(i) + g(3, i) * ut(i)
    ws = g(2, i) * ur(i) + g(4, i) * us(i) + g(5, i) * ut(i)
    wt = g(3, i) * ur(i) + g(5, i) * us(i) + g(6, i) * ut(i)
    ur(i) = wr
    us(i) = ws
    ut(i) = wt
  end do
end subroutine geom_apply

! The operator of one element.
subroutine ax_e(w, u, g, n, d, dt, ur, us, ut, tmp)
  use nk_data, only: dp
  implicit none
  integer, intent(in) :: n
  real(dp), intent(out) :: w(n, n, n)
  real(dp), intent(in) :: u(n, n, n), g(6, n * n * n), d(n, n), dt(n, n)
  real(dp), intent(inout) :: ur(n, n, n), us(n, n, n), ut(n, n, n), tmp(n, n, n)
  call local_grad3(ur, us, ut, u, n, d, dt)
  call geom_apply(ur, us, ut, g, n * n * n)
  call local_grad3_t(w, ur, us, ut, n, d, dt, tmp)
  call add2s2(w, u, 1.0_dp, n * n * n)
end subroutine ax_e

! Averages the values of the faces that neighbouring elements share
! (elements in a row along the first direction).
subroutine gs_faces(w, n, ne)
  use nk_data, only: dp
  implicit none
  integer, intent(in) :: n, ne
  real(dp), intent(inout) :: w(n, n, n, ne)
  integer :: e, j, k
  real(dp) :: s
  do e = 1, ne - 1
    do k = 1, n
      do j = 1, n
        s = 0.5_dp * (w(n, j, k, e) + w(1, j, k, e + 1))
        w(n, j, k, e) = s
        w(1, j, k, e + 1) = s
      end do
    end do
  end do
end subroutine gs_faces

subroutine ax(w, u, g, n, ne, d, dt, ur, us, ut, tmp)
  use nk_data, only: dp
  implicit none
  integer, intent(in) :: n, ne
  real(dp), intent(out) :: w(n, n, n, ne)
  real(dp), intent(in) :: u(n, n, n, ne), g(6, n * n * n, ne), d(n, n), dt(n, n)
  real(dp), intent(inout) :: ur(n, n, n), us(n, n, n), ut(n, n, n), tmp(n, n, n)
  integer :: e
  do e = 1, ne
    call ax_e(w(1, 1, 1, e), u(1, 1, 1, e), g(1, 1, e), n, d, dt, ur, us, ut, tmp)
  end do
  call gs_faces(w, n, ne)
end subroutine ax

program nekcg
  use nk_data
  implicit none
  integer, parameter :: npts = nx * nx * nx * nel
  real(dp), allocatable :: x(:), f(:), r(:), p(:), w(:), z(:), c(:), dinv(:), g(:, :, :)
  real(dp) :: d(nx, nx), dt(nx, nx)
  real(dp) :: ur(nx, nx, nx), us(nx, nx, nx), ut(nx, nx, nx), tmp(nx, nx, nx)
  real(dp) :: rtz1, rtz2, beta, alpha, pap, rnorm
  real(dp), external :: glsc3
  integer :: i, e, it, iters
  character(len=16) :: arg
  integer(kind=8) :: clock0, clock1, clock_rate
  ! the number of iterations: BENCH_ITERS when set
  iters = 400
  call get_environment_variable('BENCH_ITERS', arg)
  if (len_trim(arg) > 0) read (arg, *) iters
  allocate(x(npts), f(npts), r(npts), p(npts), w(npts), z(npts), c(npts), dinv(npts))
  allocate(g(6, nx * nx * nx, nel))
  call deriv_matrix(d, dt, nx)
  do e = 1, nel
    do i = 1, nx * nx * nx
      g(1, i, e) = 1.0_dp + 0.01_dp * mod(i + e, 7)
      g(2, i, e) = 0.001_dp * mod(i, 3)
      g(3, i, e) = 0.0_dp
      g(4, i, e) = 1.0_dp + 0.01_dp * mod(i * e, 5)
      g(5, i, e) = 0.001_dp * mod(e, 2)
      g(6, i, e) = 1.0_dp
    end do
  end do
  do i = 1, npts
    f(i) = sin(0.001_dp * i)
    c(i) = 1.0_dp
    dinv(i) = 0.5_dp
    x(i) = 0.0_dp
    r(i) = f(i)
    p(i) = 0.0_dp
  end do
  call gs_faces(f, nx, nel)
  r = f
  rtz1 = 1.0_dp
  call system_clock(clock0, clock_rate)
  do it = 1, iters
    ! a fresh solve every 40 iterations, for a right-hand side that grows
    if (mod(it, 40) == 1) then
      if (it > 1) call add2s2(f, c, 0.1_dp, npts)
      x = 0.0_dp
      r = f
      p = 0.0_dp
    end if
    do i = 1, npts
      z(i) = dinv(i) * r(i)
    end do
    rtz2 = rtz1
    rtz1 = glsc3(r, c, z, npts)
    beta = rtz1 / rtz2
    if (mod(it, 40) == 1) beta = 0.0_dp
    call add2s1(p, z, beta, npts)
    call ax(w, p, g, nx, nel, d, dt, ur, us, ut, tmp)
    pap = glsc3(w, c, p, npts)
    alpha = rtz1 / pap
    call add2s2(x, p, alpha, npts)
    call add2s2(r, w, -alpha, npts)
    rnorm = sqrt(glsc3(r, c, r, npts))
    if (mod(it, 100) == 0) print '(a, i4, es14.6)', ' iteration', it, rnorm
  end do
  call system_clock(clock1)
  print '(a, f12.6)', ' loop seconds', real(clock1 - clock0, kind(1.0d0)) / real(clock_rate, kind(1.0d0))
  print '(a, es20.12)', ' checksum', glsc3(x, c, x, npts)
end program nekcg
