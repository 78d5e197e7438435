! Fortran side of the HPF run-time layer: the HPF library's inquiry routines
! and the helpers of its generated families (hpf_library_*.f90, module
! hpf_library in hpf_library_generic.f90: scripts/gen_hpf_library.py).

! Shared by the generated families: the lines a scan walks, argument checks,
! subscripts. Arrays are taken with lower bounds 1, as the intrinsics do.
module hpf_library_support
  use, intrinsic :: iso_fortran_env, only: error_unit
  implicit none
  private
  public :: scan_geometry, same_shape, check_dim, shape7, subscripts, scatter_offset, library_error

contains

  subroutine library_error(msg)
    character(len=*), intent(in) :: msg
    write (error_unit, '(a)') 'hpf_library: ' // msg
    error stop 1
  end subroutine

  function itoa(i) result(s)
    integer, intent(in) :: i
    character(len=:), allocatable :: s
    character(len=24) :: b
    write (b, '(i0)') i
    s = trim(b)
  end function

  subroutine check_dim(dim, rk, what)
    integer, intent(in) :: dim, rk
    character(len=*), intent(in) :: what
    if (dim < 1 .or. dim > rk) &
      call library_error(what // ': DIM is ' // itoa(dim) // ', outside 1:' // itoa(rk))
  end subroutine

  ! The n elements of an array of shape sh(1:rk) as lines along dim (the
  ! whole array in array element order without it): extent elements stride
  ! apart, stride lines side by side, outer such blocks one after another.
  subroutine scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    integer, intent(in) :: n, sh(7), rk
    integer, intent(in), optional :: dim
    character(len=*), intent(in) :: what
    integer, intent(out) :: stride, extent, outer
    stride = 1
    extent = n
    outer = 1
    if (.not. present(dim)) return
    call check_dim(dim, rk, what)
    stride = product(sh(1:dim - 1))
    extent = sh(dim)
    outer = product(sh(dim + 1:rk))
  end subroutine

  subroutine same_shape(sa, sb, what, arg)
    integer, intent(in) :: sa(:), sb(:)
    character(len=*), intent(in) :: what, arg
    if (size(sa) /= size(sb)) then
      call library_error(what // ': ' // arg // ' is not of the shape of the array')
    else if (any(sa /= sb)) then
      call library_error(what // ': ' // arg // ' is not of the shape of the array')
    end if
  end subroutine

  pure function shape7(s) result(r)
    integer, intent(in) :: s(:)
    integer :: r(7)
    r = 1
    r(1:size(s)) = s
  end function

  ! The subscripts of the element at position pos (1..) in array element
  ! order of an array of shape sh.
  pure function subscripts(pos, sh) result(r)
    integer, intent(in) :: pos, sh(:)
    integer :: r(size(sh)), p, d
    p = pos - 1
    do d = 1, size(sh)
      r(d) = mod(p, sh(d)) + 1
      p = p / sh(d)
    end do
  end function

  ! The position in array element order of the base element that element j
  ! of the scattered array goes to (its subscripts in ix(j, :)).
  integer function scatter_offset(ix, m, j, shb, rb, what) result(off)
    integer, intent(in) :: m, ix(m, *), j, shb(7), rb
    character(len=*), intent(in) :: what
    integer :: d, mult, v
    off = 1
    mult = 1
    do d = 1, rb
      v = ix(j, d)
      if (v < 1 .or. v > shb(d)) call library_error(what // ': INDX' // itoa(d) // ' holds ' // itoa(v) &
                                                    // ', outside 1:' // itoa(shb(d)))
      off = off + (v - 1) * mult
      mult = mult * shb(d)
    end do
  end function
end module hpf_library_support

! The processors and mapping inquiries. Every array of a program is whole on
! every process here: each is answered as aligned, axis for axis, with a
! template of its own shape plus one last axis of NUMBER_OF_PROCESSORS()
! along which it is replicated; that template is distributed
! (*, ..., *, BLOCK) onto a one-dimensional arrangement of all processors.
! The three mapping routines give that one answer, whatever the directives.
module hpf_library_inquiry
  use, intrinsic :: iso_c_binding, only: c_int
  use hpf_library_support, only: check_dim, library_error
  implicit none
  private
  public :: number_of_processors, processors_shape, hpf_alignment, hpf_template, hpf_distribution
  public :: hpf_map_array, hpf_number_mapped

  interface
    pure function hpfrt_number_of_processors() bind(c, name='hpfrt_number_of_processors')
      import :: c_int
      integer(c_int) :: hpfrt_number_of_processors
    end function
  end interface

contains

  pure integer function number_of_processors(dim)
    integer, intent(in), optional :: dim
    if (present(dim)) then
      if (dim /= 1) error stop 'hpf_library: NUMBER_OF_PROCESSORS: DIM outside 1:1'
    end if
    number_of_processors = hpfrt_number_of_processors()
  end function

  pure function processors_shape() result(r)
    integer :: r(1)
    r(1) = hpfrt_number_of_processors()
  end function

  subroutine hpf_alignment(alignee, lb, ub, stride, axis_map, identity_map, dynamic, ncopies)
    type(*), dimension(..), intent(in) :: alignee
    integer, intent(out), optional :: lb(:), ub(:), stride(:), axis_map(:), ncopies
    logical, intent(out), optional :: identity_map, dynamic
    integer :: d
    do d = 1, rank(alignee)
      if (present(lb)) lb(d) = 1
      if (present(ub)) ub(d) = int(size(alignee, d))
      if (present(stride)) stride(d) = 1
      if (present(axis_map)) axis_map(d) = d
    end do
    ! the template has one axis more than the alignee
    if (present(identity_map)) identity_map = .false.
    if (present(dynamic)) dynamic = .false.
    if (present(ncopies)) ncopies = hpfrt_number_of_processors()
  end subroutine

  subroutine hpf_template(alignee, template_shape, axis_type, axis_info, number_aligned, dynamic)
    type(*), dimension(..), intent(in) :: alignee
    integer, intent(out), optional :: template_shape(:), axis_info(:), number_aligned
    character(len=*), intent(out), optional :: axis_type(:)
    logical, intent(out), optional :: dynamic
    integer :: d, r
    r = rank(alignee)
    do d = 1, r
      if (present(template_shape)) template_shape(d) = int(size(alignee, d))
      if (present(axis_type)) axis_type(d) = 'NORMAL'
      if (present(axis_info)) axis_info(d) = d
    end do
    if (present(template_shape)) template_shape(r + 1) = hpfrt_number_of_processors()
    if (present(axis_type)) axis_type(r + 1) = 'REPLICATED'
    if (present(axis_info)) axis_info(r + 1) = hpfrt_number_of_processors()
    if (present(number_aligned)) number_aligned = 1
    if (present(dynamic)) dynamic = .false.
  end subroutine

  ! AXIS_TYPE and AXIS_INFO describe the template's axes; PLB, PUB and
  ! PSTRIDE the processors holding each axis of the distributee (all of
  ! them), LOW_SHADOW and HIGH_SHADOW its shadow widths (none).
  subroutine hpf_distribution(distributee, axis_type, axis_info, processors_rank, processors_shape, &
                              plb, pub, pstride, low_shadow, high_shadow)
    type(*), dimension(..), intent(in) :: distributee
    character(len=*), intent(out), optional :: axis_type(:)
    integer, intent(out), optional :: axis_info(:), processors_rank, processors_shape(:)
    integer, intent(out), optional :: plb(:), pub(:), pstride(:), low_shadow(:), high_shadow(:)
    integer :: d, r, np
    r = rank(distributee)
    np = hpfrt_number_of_processors()
    do d = 1, r
      if (present(axis_type)) axis_type(d) = 'COLLAPSED'
      if (present(axis_info)) axis_info(d) = 1
      if (present(plb)) plb(d) = 1
      if (present(pub)) pub(d) = np
      if (present(pstride)) pstride(d) = 1
      if (present(low_shadow)) low_shadow(d) = 0
      if (present(high_shadow)) high_shadow(d) = 0
    end do
    ! the replicated axis, a block of one index on each processor
    if (present(axis_type)) axis_type(r + 1) = 'BLOCK'
    if (present(axis_info)) axis_info(r + 1) = 1
    if (present(processors_rank)) processors_rank = 1
    if (present(processors_shape)) processors_shape(1) = np
  end subroutine

  ! The processor (1..NUMBER_OF_PROCESSORS()) that holds each index of axis
  ! DIM of the template: the replicated axis has index p on processor p; a
  ! collapsed axis, held whole by every processor, is given the first of
  ! them, as PLB gives it.
  subroutine hpf_map_array(distributee, dim, map_array)
    type(*), dimension(..), intent(in) :: distributee
    integer, intent(in) :: dim
    integer, intent(out) :: map_array(:)
    integer :: n, j, r
    r = rank(distributee)
    call check_dim(dim, r + 1, 'HPF_MAP_ARRAY')
    if (dim <= r) then
      n = int(size(distributee, dim))
    else
      n = hpfrt_number_of_processors()
    end if
    if (size(map_array) < n) call library_error('HPF_MAP_ARRAY: MAP_ARRAY is shorter than the axis')
    do j = 1, n
      map_array(j) = 1
      if (dim > r) map_array(j) = j
    end do
  end subroutine

  ! How many indices of axis DIM of the template each processor holds: the
  ! whole axis for a collapsed one, one of the replicated axis.
  subroutine hpf_number_mapped(distributee, dim, number_mapped)
    type(*), dimension(..), intent(in) :: distributee
    integer, intent(in) :: dim
    integer, intent(out) :: number_mapped(:)
    integer :: r, np
    r = rank(distributee)
    np = hpfrt_number_of_processors()
    call check_dim(dim, r + 1, 'HPF_NUMBER_MAPPED')
    if (size(number_mapped) < np) &
      call library_error('HPF_NUMBER_MAPPED: NUMBER_MAPPED is shorter than the number of processors')
    if (dim <= r) then
      number_mapped(1:np) = int(size(distributee, dim))
    else
      number_mapped(1:np) = 1
    end if
  end subroutine
end module hpf_library_inquiry

! The descriptor record (mirror of hpf_desc in hpfrt.h) and the reductions.
module hpfrt
  use, intrinsic :: iso_c_binding, only: c_int32_t
  implicit none
  private
  public :: hpf_desc, hpfrt_allreduce_int, HPFRT_SUM, HPFRT_IOR, HPF_MAXDIMS

  integer, parameter :: HPF_MAXDIMS = 7
  integer(c_int32_t), parameter :: HPFRT_SUM = 1, HPFRT_IOR = 2

  type, bind(c) :: hpf_desc
    integer(c_int32_t) :: type
    integer(c_int32_t) :: rank
    integer(c_int32_t) :: distributed
    integer(c_int32_t) :: lbound(HPF_MAXDIMS)
    integer(c_int32_t) :: extent(HPF_MAXDIMS)
  end type hpf_desc

  interface
    subroutine hpfrt_allreduce_int(buf, n, op) bind(c, name='hpfrt_allreduce_int')
      import :: c_int32_t
      integer(c_int32_t), intent(inout) :: buf(*)
      integer(c_int32_t), value :: n, op
    end subroutine
  end interface
end module hpfrt
