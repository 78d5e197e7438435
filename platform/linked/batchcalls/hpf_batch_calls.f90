! What the batch instrumenter's output needs from the compiled program: the
! names its calls leave unresolved (hpf_ivar_id, HPF_PORT) and the interfaces
! of its older call set, bound to the run time's entries for that call set.
! Every name begins with hpf_, which no program may declare.
! The instrumenter puts "use hpf_batch_calls" in every unit it registers.
module hpf_batch_calls
  use, intrinsic :: iso_c_binding, only: c_int
  use hpf_follow_calls, only: hpf_follow
  implicit none
  private
  public :: hpf_ivar_id, HPF_PORT, hpf_register_var, hpf_configure, hpf_send_filter_reg_info, hpf_server
  public :: hpf_follow

  ! Index of the variable registered last.
  integer(c_int), bind(c, name='hpf_batch_ivar_id') :: hpf_ivar_id = -1
  ! The steering port, set at start-up.
  integer(c_int), bind(c, name='hpf_batch_port') :: HPF_PORT = 0

  interface
    subroutine hpf_register_var(type, id, var, name, ndims, extents, scope) &
        bind(c, name='hpf_batch_register_var')
      import :: c_int
      integer(c_int), intent(in) :: type, ndims, scope
      integer(c_int), intent(inout) :: id
      type(*), dimension(..) :: var
      character(len=*), intent(in) :: name
      integer(c_int), intent(in) :: extents(*)
    end subroutine
    subroutine hpf_configure(id, port) bind(c, name='hpf_batch_configure')
      import :: c_int
      integer(c_int), intent(in) :: id, port
    end subroutine
    subroutine hpf_send_filter_reg_info(line) bind(c, name='hpf_batch_send_filter_reg_info')
      import :: c_int
      integer(c_int), intent(in) :: line
    end subroutine
    subroutine hpf_server(line, header, inloop) bind(c, name='hpf_batch_server')
      import :: c_int
      integer(c_int), intent(in) :: line, header, inloop
    end subroutine
  end interface
end module hpf_batch_calls
