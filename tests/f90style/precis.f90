! Kinds by name, as most Fortran 90 code writes them.
module precis
  implicit none
  integer, parameter :: dp = kind(1.0d0)
  integer, parameter :: wp = selected_real_kind(15, 307)
  integer, parameter :: ik = selected_int_kind(12)
  integer, parameter :: lk = kind(.true.)
end module precis
