! Conjugate gradients on a sparse matrix in compressed rows (a 3D
! seven-point operator with varying coefficients), Jacobi preconditioned:
! sparse product, dot products, vector updates, each its own routine.
module sc_data
  implicit none
  integer, parameter :: dp = kind(1.0d0)
  integer, parameter :: nside = 64, iters = 300
end module sc_data

subroutine build_matrix(rowptr, col, val, diag, nrows, nside)
  use sc_data, only: dp
  implicit none
  integer, intent(in) :: nrows, nside
  integer, intent(out) :: rowptr(nrows + 1), col(7 * nrows)
  real(dp), intent(out) :: val(7 * nrows), diag(nrows)
  integer :: i, j, k, row, nz, di, dj, dk, ii, jj, kk, d
  real(dp) :: c
  nz = 0
  row = 0
  do k = 1, nside
    do j = 1, nside
      do i = 1, nside
        row = row + 1
        rowptr(row) = nz + 1
        c = 1.0_dp + 0.5_dp * sin(0.3_dp * i + 0.2_dp * j + 0.1_dp * k)
        do d = 1, 7
          di = 0
          dj = 0
          dk = 0
          select case (d)
          case (1)
            dk = -1
          case (2)
            dj = -1
          case (3)
            di = -1
          case (5)
            di = 1
          case (6)
            dj = 1
          case (7)
            dk = 1
          end select
          ii = i + di
          jj = j + dj
          kk = k + dk
          if (ii < 1 .or. ii > nside .or. jj < 1 .or. jj > nside .or. kk < 1 .or. kk > nside) cycle
          nz = nz + 1
          col(nz) = ii + nside * (jj - 1 + nside * (kk - 1))
          if (d == 4) then
            val(nz) = 6.0_dp * c + 0.01_dp
            diag(row) = val(nz)
          else
            val(nz) = -c
          end if
        end do
      end do
    end do
  end do
  rowptr(nrows + 1) = nz + 1
end subroutine build_matrix

subroutine spmv(rowptr, col, val, x, y, nrows)
  use sc_data, only: dp
  implicit none
  integer, intent(in) :: nrows, rowptr(nrows + 1), col(*)
  real(dp), intent(in) :: val(*), x(nrows)
  real(dp), intent(out) :: y(nrows)
  real(dp) :: s
  integer :: row, k
  do row = 1, nrows
    s = 0
    do k = rowptr(row), rowptr(row + 1) - 1
      s = s + val(k) * x(col(k))
    end do
    y(row) = s
  end do
end subroutine spmv

real(kind(1.0d0)) function dot(a, b, n)
  use sc_data, only: dp
  implicit none
  integer, intent(in) :: n
  real(dp), intent(in) :: a(n), b(n)
  integer :: i
  dot = 0
  do i = 1, n
    dot = dot + a(i) * b(i)
  end do
end function dot

subroutine axpy(alpha, x, y, n)
  use sc_data, only: dp
  implicit none
  integer, intent(in) :: n
  real(dp), intent(in) :: alpha, x(n)
  real(dp), intent(inout) :: y(n)
  integer :: i
  do i = 1, n
    y(i) = y(i) + alpha * x(i)
  end do
end subroutine axpy

subroutine precondition(diag, r, z, n)
  use sc_data, only: dp
  implicit none
  integer, intent(in) :: n
  real(dp), intent(in) :: diag(n), r(n)
  real(dp), intent(out) :: z(n)
  integer :: i
  do i = 1, n
    z(i) = r(i) / diag(i)
  end do
end subroutine precondition

subroutine update_direction(z, p, beta, n)
  use sc_data, only: dp
  implicit none
  integer, intent(in) :: n
  real(dp), intent(in) :: z(n), beta
  real(dp), intent(inout) :: p(n)
  integer :: i
  do i = 1, n
    p(i) = z(i) + beta * p(i)
  end do
end subroutine update_direction

program sparsecg
  use sc_data
  implicit none
  integer, allocatable :: rowptr(:), col(:)
  real(dp), allocatable :: val(:), diag(:), x(:), b(:), r(:), z(:), p(:), q(:)
  real(dp) :: rz, rz_new, alpha, beta, pq, dot, check
  integer :: n, it, i
  external dot
  n = nside ** 3
  allocate(rowptr(n + 1), col(7 * n), val(7 * n), diag(n))
  allocate(x(n), b(n), r(n), z(n), p(n), q(n))
  call build_matrix(rowptr, col, val, diag, n, nside)
  do i = 1, n
    b(i) = 1.0_dp + mod(i, 7) * 0.125_dp
    x(i) = 0
  end do
  r = b
  call precondition(diag, r, z, n)
  p = z
  rz = dot(r, z, n)
  do it = 1, iters
    call spmv(rowptr, col, val, p, q, n)
    pq = dot(p, q, n)
    alpha = rz / pq
    call axpy(alpha, p, x, n)
    call axpy(-alpha, q, r, n)
    call precondition(diag, r, z, n)
    rz_new = dot(r, z, n)
    beta = rz_new / rz
    call update_direction(z, p, beta, n)
    rz = rz_new
    if (mod(it, 100) == 0) print '(a, i4, es14.6)', 'iteration', it, sqrt(dot(r, r, n))
  end do
  check = 0
  do i = 1, n
    check = check + x(i) * (1.0_dp + 1.0e-4_dp * mod(i, 13))
  end do
  print '(a, es22.14)', 'solution checksum ', check
end program sparsecg
