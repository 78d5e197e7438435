module kplib
  use kkinds, only: i_knd
  implicit none
  integer(i_knd) :: iproc = 0, nproc = 1
end module kplib
