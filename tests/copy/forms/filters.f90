! Filter functions in every form: RESULT clause or not, IMPLICIT NONE or
! not, typed in the header or in a declaration.
integer function filter_header(u, n)
  implicit none
  integer :: n
  integer :: u(n)
!HPF$ DISTRIBUTE u(BLOCK)
  filter_header = sum(u) + 1
end function filter_header

function filter_declared(u, n)
  implicit none
  integer :: n
  integer :: filter_declared
  integer :: u(n)
!HPF$ DISTRIBUTE u(BLOCK)
  filter_declared = sum(u) + 2
end function filter_declared

function filter_result(u, n) result(r)
  implicit none
  integer :: n
  integer :: r
  integer :: u(n)
!HPF$ DISTRIBUTE u(BLOCK)
  r = sum(u) + 3
end function filter_result

integer function filter_header_result(u, n) result(r)
  implicit none
  integer :: n
  integer :: u(n)
!HPF$ DISTRIBUTE u(BLOCK)
  r = sum(u) + 4
end function filter_header_result

function filter_implicit(u, n)
  integer n
  real u(n)
!HPF$ DISTRIBUTE u(BLOCK)
  filter_implicit = sum(u) + 5
end function filter_implicit

double precision function filter_implicit_header(u, n)
  integer n
  double precision u(n)
!HPF$ DISTRIBUTE u(BLOCK)
  filter_implicit_header = sum(u) + 6
end function filter_implicit_header
