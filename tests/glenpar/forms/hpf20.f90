! Directive forms of published HPF codes (HPF 1.1 and 2.0): several
! alignees, INDEPENDENT with an index list and a REDUCTION, the combined
! forms, DYNAMIC and REDISTRIBUTE, SEQUENCE, the approved extensions that
! change no value (ON, RESIDENT, TASK_REGION, SHADOW, GEN_BLOCK), a
! transcriptive DISTRIBUTE, and USE with a module nature.
module hpf20m
  use, intrinsic :: iso_fortran_env, only: real64, output_unit
  implicit none
  integer, parameter :: n = 8
contains
  subroutine show(x)
    real(real64), intent(in) :: x(:)
    write (output_unit, '(a,f8.2)') 'show ', sum(x)
  end subroutine show
  subroutine halve(x, m)
    integer, intent(in) :: m
    real(real64), intent(inout) :: x(m)
!hpf$ distribute x *
    x = x / 2
  end subroutine halve
end module hpf20m

program hpf20
  use :: hpf20m
  use, non_intrinsic :: hpf20m, only: show
  implicit none
  real(real64) :: a(n), b(n), c(n), t(n), s, w(n)
  integer :: i, sizes(2)
!hpf$ processors p(number_of_processors())
!hpf$ template, distribute(block) onto p :: tt(n)
!hpf$ align a(i), b(i) with tt(i)
!hpf$ align (i) with tt(i) :: c
!hpf$ distribute (cyclic) onto p :: t
!hpf$ dynamic, distribute(block) :: w
!hpf$ sequence
!hpf$ no sequence
!hpf$ shadow a(1:1)
  sizes = (/ 4, 4 /)
  a = 1; b = 2; c = 3; t = 0; w = 0
!hpf$ independent (i)
  do i = 1, n
    t(i) = a(i) + b(i) * i + c(i)
  end do
  s = 0
!hpf$ independent, new(i), reduction(+: s)
  do i = 1, n
    s = s + t(i)
  end do
!hpf$ task_region
!hpf$ on home(a(1)) begin
  w = t * 2
!hpf$ end on
!hpf$ end task_region
!hpf$ redistribute w(cyclic)
!hpf$ redistribute (gen_block(sizes)) :: w
!hpf$ resident
  call halve(w, n)
  print *, 's', s
  print *, 'w', w
  call show(w)
end program hpf20
