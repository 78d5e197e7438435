real function twice(v)
  real, intent(in) :: v
  twice = 2 * v
end function twice
