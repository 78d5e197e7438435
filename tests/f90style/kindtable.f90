! Kinds by name and by inquiry beside the literal kinds they stand for:
! each x and x_lit must be registered with one type, each none_* not at all.
module kt_consts
  implicit none
  integer, parameter :: dp = kind(1.0d0), sp = kind(1.0), i4 = kind(0)
  integer, parameter :: i1 = selected_int_kind(2), i2 = selected_int_kind(4)
  integer, parameter :: i8 = selected_int_kind(r=18), ext = selected_real_kind(18), quad = selected_real_kind(p=33)
  integer, parameter :: lk = kind(.false.), ck = kind('x'), dd = dp, dk = kind(1.0_dp)
end module kt_consts

program kindtable
  use kt_consts, only: dp, sp, i4, i1, i2, eight => i8, ext, quad, lk, ck, dd, dk
  implicit none
  real(dp) :: a
  real(8) :: a_lit
  real(kind=sp) :: b
  real(4) :: b_lit
  integer(i4) :: c
  integer(4) :: c_lit
  integer(i1) :: d
  integer(1) :: d_lit
  integer(i2) :: e
  integer(2) :: e_lit
  integer(eight) :: f
  integer(8) :: f_lit
  logical(lk) :: g
  logical(4) :: g_lit
  character(len=4, kind=ck) :: h
  character(len=4) :: h_lit
  real(dd) :: i
  real(8) :: i_lit
  real(dk) :: j
  real(8) :: j_lit
  real(kind(1.0d0)) :: k
  real(8) :: k_lit
  real(selected_real_kind(p=6)) :: l
  real(4) :: l_lit
  integer(kind=selected_int_kind(12)) :: m
  integer(8) :: m_lit
  real(ext) :: none_ext
  real(quad) :: none_quad
  complex(dp) :: none_complex
  a = 1; b = 2; c = 3; d = 4; e = 5; f = 6; g = .true.; h = 'abcd'; i = 7; j = 8; k = 9; l = 10; m = 11
  none_ext = 1; none_quad = 2; none_complex = (1, 2)
  a_lit = a; b_lit = b; c_lit = c; d_lit = d; e_lit = e; f_lit = f; g_lit = g; h_lit = h; i_lit = i
  j_lit = j; k_lit = k; l_lit = l; m_lit = m
  print *, a_lit, b_lit, c_lit, d_lit, e_lit, f_lit, g_lit, h_lit, i_lit, j_lit, k_lit, l_lit, m_lit
  print *, real(none_ext), real(none_quad), none_complex
  call inner
contains
  subroutine inner
    integer, parameter :: local = dd
    real(dp) :: p
    real(8) :: p_lit
    real(local) :: q
    real(8) :: q_lit
    p = 1; q = 2; p_lit = p; q_lit = q
    print *, p_lit, q_lit
  end subroutine inner
end program kindtable
