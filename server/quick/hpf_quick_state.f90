! What the hooks and registrations that pghpf writes out as tests in the
! program read and write there. Only the module file is used: the
! variables are the run time's (server/stophook.cpp, server/vartable.cpp).
module hpf_quick_state
  use, intrinsic :: iso_c_binding, only: c_int64_t, c_intptr_t
  implicit none
  ! The address of a variable, taken under a name of its own (hpf_loc) so
  ! that a program's own name loc does not hide it.
  intrinsic :: loc
  public :: loc
  ! The run's count: the hooks that count passed so far (each adds one
  ! after its test).
  integer(c_int64_t), bind(c, name='hpf_run_count_q1') :: hpf_run_count
  ! A hook that counts asks the run time once the count reaches this (0:
  ! the next one asks).
  integer(c_int64_t), volatile, bind(c, name='hpf_ask_at_q1') :: hpf_ask_at
  ! Lines that may hold a breakpoint: bit iand(line, 63) of word
  ! mod(line / 64, 1024); a hook tests the word.
  integer(c_int64_t), bind(c, name='hpf_break_line_bits') :: hpf_break_bits(0:1023)
  ! The word of the registration under way.
  integer(c_intptr_t), bind(c, name='hpf_register_word_q6') :: hpf_reg_word
  ! The address of the variable a registration passes, stored so that the
  ! compiler takes it for one that anything may read or write.
  integer(c_intptr_t), volatile, bind(c, name='hpf_register_kept_q1') :: hpf_reg_kept
  ! While a hook of a RECURSIVE unit calls the run time: its frame's slots.
  integer(c_intptr_t), bind(c, name='hpf_stop_slots_q1') :: hpf_stop_slots
end module hpf_quick_state
