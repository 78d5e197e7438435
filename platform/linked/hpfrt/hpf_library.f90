! Fortran side of the HPF run-time layer.

! What HPF sources get as intrinsics; pghpf makes it visible to every unit
! of a source that refers to it.
module hpf_library
  use, intrinsic :: iso_c_binding, only: c_int
  implicit none
  private
  public :: number_of_processors
  interface
    function number_of_processors() bind(c, name='hpfrt_number_of_processors')
      import :: c_int
      integer(c_int) :: number_of_processors
    end function
  end interface
end module hpf_library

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
