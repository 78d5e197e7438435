subroutine sel(k, v)
  integer k
  real v(4)
  select case (k)
  case (1)
    v = 0.0
  case default
    v = 2.0
  end select
  where (v > 0.0)
    v = 1.0
  end where
contains
  subroutine inner
  end subroutine
end subroutine
pure function half(x)
  real, intent(in) :: x
  real half
  half = x / 2.0
end function
