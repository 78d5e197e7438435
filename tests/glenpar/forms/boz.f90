! Binary, octal and hexadecimal constants in each form gfortran reads (the
! postfix ones with -fallow-invalid-boz).
program boz
  integer(8) :: mask, k
  integer :: j, l
  data mask /'00003FFFFFFFFFFF'x/, l /b'101'/, k /'7f'z/
  j = int(z'1F') + int(o'17') + int('ff'z) + int(B'11')
  k = iand(k + mask, int(Z'FFFF', 8))
  print *, mask, l, j, k, int(x'10')
end program
