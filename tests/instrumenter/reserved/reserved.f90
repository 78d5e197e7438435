! Names that the tools' inserted code once used, declared by the program:
! a module's variables and procedure seen through USE, an external routine,
! dummies, locals and COMMON. filter_twice's name makes the batch set add
! its filter call.
module reserved_mod
  integer :: register_var = 3
  real :: ind_0(4) = 1.5
contains
  subroutine configure(n)
    integer :: n
    n = n + register_var
  end subroutine configure
end module reserved_mod

subroutine send_filter_reg_info(ivar_id, ind_1)
  use reserved_mod
  integer :: ivar_id
  real :: ind_1(4)
  integer :: setjmp, init_hpf_server, ind_2
  common /names/ init_hpf_server, ind_2
  setjmp = ivar_id + 1
  call configure(setjmp)
  ind_1 = ind_1 + ind_0
  init_hpf_server = init_hpf_server + setjmp
  print *, 'probe ivar_id', ivar_id
  print *, 'probe setjmp', setjmp
  print *, 'probe register_var', register_var
  print *, 'probe ind_0', ind_0
  print *, 'probe ind_1', ind_1
  print *, 'probe init_hpf_server', init_hpf_server
  print *, 'probe ind_2', ind_2
  ivar_id = ivar_id + setjmp + ind_2 + register_var
end subroutine send_filter_reg_info

subroutine filter_twice(configure, register_var)
  integer :: configure
  real :: register_var(3)
  integer :: ind_0, send_filter_reg_info
  ind_0 = configure * 2
  send_filter_reg_info = ind_0 + 1
  print *, 'probe configure', configure
  print *, 'probe register_var', register_var
  print *, 'probe ind_0', ind_0
  print *, 'probe send_filter_reg_info', send_filter_reg_info
  register_var = register_var + ind_0 + send_filter_reg_info
end subroutine filter_twice

program reserved
  use reserved_mod
  integer :: ivar_id, init_hpf_server, ind_2
  real :: ind_1(4), w(3)
  common /names/ init_hpf_server, ind_2
  init_hpf_server = 10
  ind_2 = 20
  ivar_id = 2
  ind_1 = 0.25
  call send_filter_reg_info(ivar_id, ind_1)
  w = 1.0
  call filter_twice(ivar_id, w)
  print *, 'end', ivar_id, ind_1, init_hpf_server, register_var, w
end program reserved
