! Written by scripts/gen_hpf_library.py: edit the generator, not this file.
! The reduction functions and the bit functions.
module hpf_library_reduce
  use hpf_library_support
  use hpf_library_kernels
  implicit none
contains

  function iall_i4_1(array, mask) result(r)
    integer(4), intent(in) :: array(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i4(array, one, size(array), shape7(shape(array)), 1, mask=mask, what='IALL')
    r = one(1)
  end function

  function iall_dim_i4_1(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i4(array, one, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, what='IALL')
    r = one(1)
  end function

  function iall_i4_1_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iall_i4(array, one, size(array), shape7(shape(array)), 1, mask=m, what='IALL')
    r = one(1)
  end function

  function iall_dim_i4_1_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iall_i4(array, one, size(array), shape7(shape(array)), 1, dim=dim, mask=m, what='IALL')
    r = one(1)
  end function

  function iall_i4_2(array, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i4(array, one, size(array), shape7(shape(array)), 2, mask=mask, what='IALL')
    r = one(1)
  end function

  function iall_dim_i4_2(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(array, merge(1, 2, dim > 1)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, what='IALL')
  end function

  function iall_i4_2_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iall_i4(array, one, size(array), shape7(shape(array)), 2, mask=m, what='IALL')
    r = one(1)
  end function

  function iall_dim_i4_2_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(array, merge(1, 2, dim > 1)))
    m = mask
    call kr_iall_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, what='IALL')
  end function

  function iall_i4_3(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i4(array, one, size(array), shape7(shape(array)), 3, mask=mask, what='IALL')
    r = one(1)
  end function

  function iall_dim_i4_3(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, what='IALL')
  end function

  function iall_i4_3_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iall_i4(array, one, size(array), shape7(shape(array)), 3, mask=m, what='IALL')
    r = one(1)
  end function

  function iall_dim_i4_3_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)))
    m = mask
    call kr_iall_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, what='IALL')
  end function

  function iall_i4_4(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i4(array, one, size(array), shape7(shape(array)), 4, mask=mask, what='IALL')
    r = one(1)
  end function

  function iall_dim_i4_4(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, what='IALL')
  end function

  function iall_i4_4_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iall_i4(array, one, size(array), shape7(shape(array)), 4, mask=m, what='IALL')
    r = one(1)
  end function

  function iall_dim_i4_4_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)))
    m = mask
    call kr_iall_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, what='IALL')
  end function

  function iall_i4_5(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i4(array, one, size(array), shape7(shape(array)), 5, mask=mask, what='IALL')
    r = one(1)
  end function

  function iall_dim_i4_5(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, what='IALL')
  end function

  function iall_i4_5_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iall_i4(array, one, size(array), shape7(shape(array)), 5, mask=m, what='IALL')
    r = one(1)
  end function

  function iall_dim_i4_5_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)))
    m = mask
    call kr_iall_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, what='IALL')
  end function

  function iall_i4_6(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i4(array, one, size(array), shape7(shape(array)), 6, mask=mask, what='IALL')
    r = one(1)
  end function

  function iall_dim_i4_6(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, what='IALL')
  end function

  function iall_i4_6_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iall_i4(array, one, size(array), shape7(shape(array)), 6, mask=m, what='IALL')
    r = one(1)
  end function

  function iall_dim_i4_6_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)))
    m = mask
    call kr_iall_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, what='IALL')
  end function

  function iall_i4_7(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i4(array, one, size(array), shape7(shape(array)), 7, mask=mask, what='IALL')
    r = one(1)
  end function

  function iall_dim_i4_7(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)), &
      & size(array, merge(6, 7, dim > 6)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, what='IALL')
  end function

  function iall_i4_7_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iall_i4(array, one, size(array), shape7(shape(array)), 7, mask=m, what='IALL')
    r = one(1)
  end function

  function iall_dim_i4_7_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)), &
      & size(array, merge(6, 7, dim > 6)))
    m = mask
    call kr_iall_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, what='IALL')
  end function

  function iall_i8_1(array, mask) result(r)
    integer(8), intent(in) :: array(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i8(array, one, size(array), shape7(shape(array)), 1, mask=mask, what='IALL')
    r = one(1)
  end function

  function iall_dim_i8_1(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i8(array, one, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, what='IALL')
    r = one(1)
  end function

  function iall_i8_1_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iall_i8(array, one, size(array), shape7(shape(array)), 1, mask=m, what='IALL')
    r = one(1)
  end function

  function iall_dim_i8_1_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iall_i8(array, one, size(array), shape7(shape(array)), 1, dim=dim, mask=m, what='IALL')
    r = one(1)
  end function

  function iall_i8_2(array, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i8(array, one, size(array), shape7(shape(array)), 2, mask=mask, what='IALL')
    r = one(1)
  end function

  function iall_dim_i8_2(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(array, merge(1, 2, dim > 1)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, what='IALL')
  end function

  function iall_i8_2_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iall_i8(array, one, size(array), shape7(shape(array)), 2, mask=m, what='IALL')
    r = one(1)
  end function

  function iall_dim_i8_2_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(array, merge(1, 2, dim > 1)))
    m = mask
    call kr_iall_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, what='IALL')
  end function

  function iall_i8_3(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i8(array, one, size(array), shape7(shape(array)), 3, mask=mask, what='IALL')
    r = one(1)
  end function

  function iall_dim_i8_3(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, what='IALL')
  end function

  function iall_i8_3_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iall_i8(array, one, size(array), shape7(shape(array)), 3, mask=m, what='IALL')
    r = one(1)
  end function

  function iall_dim_i8_3_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)))
    m = mask
    call kr_iall_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, what='IALL')
  end function

  function iall_i8_4(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i8(array, one, size(array), shape7(shape(array)), 4, mask=mask, what='IALL')
    r = one(1)
  end function

  function iall_dim_i8_4(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, what='IALL')
  end function

  function iall_i8_4_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iall_i8(array, one, size(array), shape7(shape(array)), 4, mask=m, what='IALL')
    r = one(1)
  end function

  function iall_dim_i8_4_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)))
    m = mask
    call kr_iall_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, what='IALL')
  end function

  function iall_i8_5(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i8(array, one, size(array), shape7(shape(array)), 5, mask=mask, what='IALL')
    r = one(1)
  end function

  function iall_dim_i8_5(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, what='IALL')
  end function

  function iall_i8_5_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iall_i8(array, one, size(array), shape7(shape(array)), 5, mask=m, what='IALL')
    r = one(1)
  end function

  function iall_dim_i8_5_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)))
    m = mask
    call kr_iall_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, what='IALL')
  end function

  function iall_i8_6(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i8(array, one, size(array), shape7(shape(array)), 6, mask=mask, what='IALL')
    r = one(1)
  end function

  function iall_dim_i8_6(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, what='IALL')
  end function

  function iall_i8_6_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iall_i8(array, one, size(array), shape7(shape(array)), 6, mask=m, what='IALL')
    r = one(1)
  end function

  function iall_dim_i8_6_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)))
    m = mask
    call kr_iall_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, what='IALL')
  end function

  function iall_i8_7(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i8(array, one, size(array), shape7(shape(array)), 7, mask=mask, what='IALL')
    r = one(1)
  end function

  function iall_dim_i8_7(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)), &
      & size(array, merge(6, 7, dim > 6)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL', 'MASK')
    call kr_iall_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, what='IALL')
  end function

  function iall_i8_7_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iall_i8(array, one, size(array), shape7(shape(array)), 7, mask=m, what='IALL')
    r = one(1)
  end function

  function iall_dim_i8_7_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)), &
      & size(array, merge(6, 7, dim > 6)))
    m = mask
    call kr_iall_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, what='IALL')
  end function

  function iany_i4_1(array, mask) result(r)
    integer(4), intent(in) :: array(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i4(array, one, size(array), shape7(shape(array)), 1, mask=mask, what='IANY')
    r = one(1)
  end function

  function iany_dim_i4_1(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i4(array, one, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, what='IANY')
    r = one(1)
  end function

  function iany_i4_1_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iany_i4(array, one, size(array), shape7(shape(array)), 1, mask=m, what='IANY')
    r = one(1)
  end function

  function iany_dim_i4_1_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iany_i4(array, one, size(array), shape7(shape(array)), 1, dim=dim, mask=m, what='IANY')
    r = one(1)
  end function

  function iany_i4_2(array, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i4(array, one, size(array), shape7(shape(array)), 2, mask=mask, what='IANY')
    r = one(1)
  end function

  function iany_dim_i4_2(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(array, merge(1, 2, dim > 1)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, what='IANY')
  end function

  function iany_i4_2_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iany_i4(array, one, size(array), shape7(shape(array)), 2, mask=m, what='IANY')
    r = one(1)
  end function

  function iany_dim_i4_2_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(array, merge(1, 2, dim > 1)))
    m = mask
    call kr_iany_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, what='IANY')
  end function

  function iany_i4_3(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i4(array, one, size(array), shape7(shape(array)), 3, mask=mask, what='IANY')
    r = one(1)
  end function

  function iany_dim_i4_3(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, what='IANY')
  end function

  function iany_i4_3_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iany_i4(array, one, size(array), shape7(shape(array)), 3, mask=m, what='IANY')
    r = one(1)
  end function

  function iany_dim_i4_3_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)))
    m = mask
    call kr_iany_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, what='IANY')
  end function

  function iany_i4_4(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i4(array, one, size(array), shape7(shape(array)), 4, mask=mask, what='IANY')
    r = one(1)
  end function

  function iany_dim_i4_4(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, what='IANY')
  end function

  function iany_i4_4_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iany_i4(array, one, size(array), shape7(shape(array)), 4, mask=m, what='IANY')
    r = one(1)
  end function

  function iany_dim_i4_4_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)))
    m = mask
    call kr_iany_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, what='IANY')
  end function

  function iany_i4_5(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i4(array, one, size(array), shape7(shape(array)), 5, mask=mask, what='IANY')
    r = one(1)
  end function

  function iany_dim_i4_5(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, what='IANY')
  end function

  function iany_i4_5_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iany_i4(array, one, size(array), shape7(shape(array)), 5, mask=m, what='IANY')
    r = one(1)
  end function

  function iany_dim_i4_5_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)))
    m = mask
    call kr_iany_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, what='IANY')
  end function

  function iany_i4_6(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i4(array, one, size(array), shape7(shape(array)), 6, mask=mask, what='IANY')
    r = one(1)
  end function

  function iany_dim_i4_6(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, what='IANY')
  end function

  function iany_i4_6_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iany_i4(array, one, size(array), shape7(shape(array)), 6, mask=m, what='IANY')
    r = one(1)
  end function

  function iany_dim_i4_6_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)))
    m = mask
    call kr_iany_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, what='IANY')
  end function

  function iany_i4_7(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i4(array, one, size(array), shape7(shape(array)), 7, mask=mask, what='IANY')
    r = one(1)
  end function

  function iany_dim_i4_7(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)), &
      & size(array, merge(6, 7, dim > 6)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, what='IANY')
  end function

  function iany_i4_7_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iany_i4(array, one, size(array), shape7(shape(array)), 7, mask=m, what='IANY')
    r = one(1)
  end function

  function iany_dim_i4_7_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)), &
      & size(array, merge(6, 7, dim > 6)))
    m = mask
    call kr_iany_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, what='IANY')
  end function

  function iany_i8_1(array, mask) result(r)
    integer(8), intent(in) :: array(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i8(array, one, size(array), shape7(shape(array)), 1, mask=mask, what='IANY')
    r = one(1)
  end function

  function iany_dim_i8_1(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i8(array, one, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, what='IANY')
    r = one(1)
  end function

  function iany_i8_1_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iany_i8(array, one, size(array), shape7(shape(array)), 1, mask=m, what='IANY')
    r = one(1)
  end function

  function iany_dim_i8_1_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iany_i8(array, one, size(array), shape7(shape(array)), 1, dim=dim, mask=m, what='IANY')
    r = one(1)
  end function

  function iany_i8_2(array, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i8(array, one, size(array), shape7(shape(array)), 2, mask=mask, what='IANY')
    r = one(1)
  end function

  function iany_dim_i8_2(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(array, merge(1, 2, dim > 1)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, what='IANY')
  end function

  function iany_i8_2_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iany_i8(array, one, size(array), shape7(shape(array)), 2, mask=m, what='IANY')
    r = one(1)
  end function

  function iany_dim_i8_2_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(array, merge(1, 2, dim > 1)))
    m = mask
    call kr_iany_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, what='IANY')
  end function

  function iany_i8_3(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i8(array, one, size(array), shape7(shape(array)), 3, mask=mask, what='IANY')
    r = one(1)
  end function

  function iany_dim_i8_3(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, what='IANY')
  end function

  function iany_i8_3_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iany_i8(array, one, size(array), shape7(shape(array)), 3, mask=m, what='IANY')
    r = one(1)
  end function

  function iany_dim_i8_3_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)))
    m = mask
    call kr_iany_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, what='IANY')
  end function

  function iany_i8_4(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i8(array, one, size(array), shape7(shape(array)), 4, mask=mask, what='IANY')
    r = one(1)
  end function

  function iany_dim_i8_4(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, what='IANY')
  end function

  function iany_i8_4_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iany_i8(array, one, size(array), shape7(shape(array)), 4, mask=m, what='IANY')
    r = one(1)
  end function

  function iany_dim_i8_4_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)))
    m = mask
    call kr_iany_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, what='IANY')
  end function

  function iany_i8_5(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i8(array, one, size(array), shape7(shape(array)), 5, mask=mask, what='IANY')
    r = one(1)
  end function

  function iany_dim_i8_5(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, what='IANY')
  end function

  function iany_i8_5_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iany_i8(array, one, size(array), shape7(shape(array)), 5, mask=m, what='IANY')
    r = one(1)
  end function

  function iany_dim_i8_5_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)))
    m = mask
    call kr_iany_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, what='IANY')
  end function

  function iany_i8_6(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i8(array, one, size(array), shape7(shape(array)), 6, mask=mask, what='IANY')
    r = one(1)
  end function

  function iany_dim_i8_6(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, what='IANY')
  end function

  function iany_i8_6_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iany_i8(array, one, size(array), shape7(shape(array)), 6, mask=m, what='IANY')
    r = one(1)
  end function

  function iany_dim_i8_6_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)))
    m = mask
    call kr_iany_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, what='IANY')
  end function

  function iany_i8_7(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i8(array, one, size(array), shape7(shape(array)), 7, mask=mask, what='IANY')
    r = one(1)
  end function

  function iany_dim_i8_7(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)), &
      & size(array, merge(6, 7, dim > 6)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY', 'MASK')
    call kr_iany_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, what='IANY')
  end function

  function iany_i8_7_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iany_i8(array, one, size(array), shape7(shape(array)), 7, mask=m, what='IANY')
    r = one(1)
  end function

  function iany_dim_i8_7_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)), &
      & size(array, merge(6, 7, dim > 6)))
    m = mask
    call kr_iany_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, what='IANY')
  end function

  function iparity_i4_1(array, mask) result(r)
    integer(4), intent(in) :: array(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i4(array, one, size(array), shape7(shape(array)), 1, mask=mask, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i4_1(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i4(array, one, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, what='IPARITY')
    r = one(1)
  end function

  function iparity_i4_1_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iparity_i4(array, one, size(array), shape7(shape(array)), 1, mask=m, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i4_1_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iparity_i4(array, one, size(array), shape7(shape(array)), 1, dim=dim, mask=m, what='IPARITY')
    r = one(1)
  end function

  function iparity_i4_2(array, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i4(array, one, size(array), shape7(shape(array)), 2, mask=mask, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i4_2(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(array, merge(1, 2, dim > 1)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, what='IPARITY')
  end function

  function iparity_i4_2_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iparity_i4(array, one, size(array), shape7(shape(array)), 2, mask=m, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i4_2_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(array, merge(1, 2, dim > 1)))
    m = mask
    call kr_iparity_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, what='IPARITY')
  end function

  function iparity_i4_3(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i4(array, one, size(array), shape7(shape(array)), 3, mask=mask, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i4_3(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, what='IPARITY')
  end function

  function iparity_i4_3_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iparity_i4(array, one, size(array), shape7(shape(array)), 3, mask=m, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i4_3_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)))
    m = mask
    call kr_iparity_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, what='IPARITY')
  end function

  function iparity_i4_4(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i4(array, one, size(array), shape7(shape(array)), 4, mask=mask, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i4_4(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, what='IPARITY')
  end function

  function iparity_i4_4_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iparity_i4(array, one, size(array), shape7(shape(array)), 4, mask=m, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i4_4_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)))
    m = mask
    call kr_iparity_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, what='IPARITY')
  end function

  function iparity_i4_5(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i4(array, one, size(array), shape7(shape(array)), 5, mask=mask, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i4_5(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, what='IPARITY')
  end function

  function iparity_i4_5_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iparity_i4(array, one, size(array), shape7(shape(array)), 5, mask=m, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i4_5_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)))
    m = mask
    call kr_iparity_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, what='IPARITY')
  end function

  function iparity_i4_6(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i4(array, one, size(array), shape7(shape(array)), 6, mask=mask, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i4_6(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, what='IPARITY')
  end function

  function iparity_i4_6_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iparity_i4(array, one, size(array), shape7(shape(array)), 6, mask=m, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i4_6_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)))
    m = mask
    call kr_iparity_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, what='IPARITY')
  end function

  function iparity_i4_7(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(4) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i4(array, one, size(array), shape7(shape(array)), 7, mask=mask, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i4_7(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)), &
      & size(array, merge(6, 7, dim > 6)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, what='IPARITY')
  end function

  function iparity_i4_7_sm(array, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r, one(1)
    m = mask
    call kr_iparity_i4(array, one, size(array), shape7(shape(array)), 7, mask=m, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i4_7_sm(array, dim, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)), &
      & size(array, merge(6, 7, dim > 6)))
    m = mask
    call kr_iparity_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, what='IPARITY')
  end function

  function iparity_i8_1(array, mask) result(r)
    integer(8), intent(in) :: array(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i8(array, one, size(array), shape7(shape(array)), 1, mask=mask, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i8_1(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i8(array, one, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, what='IPARITY')
    r = one(1)
  end function

  function iparity_i8_1_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iparity_i8(array, one, size(array), shape7(shape(array)), 1, mask=m, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i8_1_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iparity_i8(array, one, size(array), shape7(shape(array)), 1, dim=dim, mask=m, what='IPARITY')
    r = one(1)
  end function

  function iparity_i8_2(array, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i8(array, one, size(array), shape7(shape(array)), 2, mask=mask, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i8_2(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(array, merge(1, 2, dim > 1)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, what='IPARITY')
  end function

  function iparity_i8_2_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iparity_i8(array, one, size(array), shape7(shape(array)), 2, mask=m, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i8_2_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(array, merge(1, 2, dim > 1)))
    m = mask
    call kr_iparity_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, what='IPARITY')
  end function

  function iparity_i8_3(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i8(array, one, size(array), shape7(shape(array)), 3, mask=mask, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i8_3(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, what='IPARITY')
  end function

  function iparity_i8_3_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iparity_i8(array, one, size(array), shape7(shape(array)), 3, mask=m, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i8_3_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)))
    m = mask
    call kr_iparity_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, what='IPARITY')
  end function

  function iparity_i8_4(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i8(array, one, size(array), shape7(shape(array)), 4, mask=mask, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i8_4(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, what='IPARITY')
  end function

  function iparity_i8_4_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iparity_i8(array, one, size(array), shape7(shape(array)), 4, mask=m, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i8_4_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)))
    m = mask
    call kr_iparity_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, what='IPARITY')
  end function

  function iparity_i8_5(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i8(array, one, size(array), shape7(shape(array)), 5, mask=mask, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i8_5(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, what='IPARITY')
  end function

  function iparity_i8_5_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iparity_i8(array, one, size(array), shape7(shape(array)), 5, mask=m, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i8_5_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)))
    m = mask
    call kr_iparity_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, what='IPARITY')
  end function

  function iparity_i8_6(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i8(array, one, size(array), shape7(shape(array)), 6, mask=mask, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i8_6(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, what='IPARITY')
  end function

  function iparity_i8_6_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iparity_i8(array, one, size(array), shape7(shape(array)), 6, mask=m, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i8_6_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)))
    m = mask
    call kr_iparity_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, what='IPARITY')
  end function

  function iparity_i8_7(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(8) :: r, one(1)
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i8(array, one, size(array), shape7(shape(array)), 7, mask=mask, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i8_7(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)), &
      & size(array, merge(6, 7, dim > 6)))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY', 'MASK')
    call kr_iparity_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, what='IPARITY')
  end function

  function iparity_i8_7_sm(array, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r, one(1)
    m = mask
    call kr_iparity_i8(array, one, size(array), shape7(shape(array)), 7, mask=m, what='IPARITY')
    r = one(1)
  end function

  function iparity_dim_i8_7_sm(array, dim, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(array, merge(1, 2, dim > 1)), size(array, merge(2, 3, dim > 2)), size(array, &
      & merge(3, 4, dim > 3)), size(array, merge(4, 5, dim > 4)), size(array, merge(5, 6, dim > 5)), &
      & size(array, merge(6, 7, dim > 6)))
    m = mask
    call kr_iparity_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, what='IPARITY')
  end function

  function parity_l4_1(mask) result(r)
    logical(4), intent(in) :: mask(:)
    logical(4) :: r, one(1)
    call kr_parity_l4(mask, one, size(mask), shape7(shape(mask)), 1, what='PARITY')
    r = one(1)
  end function

  function parity_dim_l4_1(mask, dim) result(r)
    logical(4), intent(in) :: mask(:)
    integer, intent(in) :: dim
    logical(4) :: r, one(1)
    call kr_parity_l4(mask, one, size(mask), shape7(shape(mask)), 1, dim=dim, what='PARITY')
    r = one(1)
  end function

  function parity_l4_2(mask) result(r)
    logical(4), intent(in) :: mask(:,:)
    logical(4) :: r, one(1)
    call kr_parity_l4(mask, one, size(mask), shape7(shape(mask)), 2, what='PARITY')
    r = one(1)
  end function

  function parity_dim_l4_2(mask, dim) result(r)
    logical(4), intent(in) :: mask(:,:)
    integer, intent(in) :: dim
    logical(4) :: r(size(mask, merge(1, 2, dim > 1)))
    call kr_parity_l4(mask, r, size(mask), shape7(shape(mask)), 2, dim=dim, what='PARITY')
  end function

  function parity_l4_3(mask) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    logical(4) :: r, one(1)
    call kr_parity_l4(mask, one, size(mask), shape7(shape(mask)), 3, what='PARITY')
    r = one(1)
  end function

  function parity_dim_l4_3(mask, dim) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    integer, intent(in) :: dim
    logical(4) :: r(size(mask, merge(1, 2, dim > 1)), size(mask, merge(2, 3, dim > 2)))
    call kr_parity_l4(mask, r, size(mask), shape7(shape(mask)), 3, dim=dim, what='PARITY')
  end function

  function parity_l4_4(mask) result(r)
    logical(4), intent(in) :: mask(:,:,:,:)
    logical(4) :: r, one(1)
    call kr_parity_l4(mask, one, size(mask), shape7(shape(mask)), 4, what='PARITY')
    r = one(1)
  end function

  function parity_dim_l4_4(mask, dim) result(r)
    logical(4), intent(in) :: mask(:,:,:,:)
    integer, intent(in) :: dim
    logical(4) :: r(size(mask, merge(1, 2, dim > 1)), size(mask, merge(2, 3, dim > 2)), size(mask, merge(3, &
      & 4, dim > 3)))
    call kr_parity_l4(mask, r, size(mask), shape7(shape(mask)), 4, dim=dim, what='PARITY')
  end function

  function parity_l4_5(mask) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:)
    logical(4) :: r, one(1)
    call kr_parity_l4(mask, one, size(mask), shape7(shape(mask)), 5, what='PARITY')
    r = one(1)
  end function

  function parity_dim_l4_5(mask, dim) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:)
    integer, intent(in) :: dim
    logical(4) :: r(size(mask, merge(1, 2, dim > 1)), size(mask, merge(2, 3, dim > 2)), size(mask, merge(3, &
      & 4, dim > 3)), size(mask, merge(4, 5, dim > 4)))
    call kr_parity_l4(mask, r, size(mask), shape7(shape(mask)), 5, dim=dim, what='PARITY')
  end function

  function parity_l4_6(mask) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:)
    logical(4) :: r, one(1)
    call kr_parity_l4(mask, one, size(mask), shape7(shape(mask)), 6, what='PARITY')
    r = one(1)
  end function

  function parity_dim_l4_6(mask, dim) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical(4) :: r(size(mask, merge(1, 2, dim > 1)), size(mask, merge(2, 3, dim > 2)), size(mask, merge(3, &
      & 4, dim > 3)), size(mask, merge(4, 5, dim > 4)), size(mask, merge(5, 6, dim > 5)))
    call kr_parity_l4(mask, r, size(mask), shape7(shape(mask)), 6, dim=dim, what='PARITY')
  end function

  function parity_l4_7(mask) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:,:)
    logical(4) :: r, one(1)
    call kr_parity_l4(mask, one, size(mask), shape7(shape(mask)), 7, what='PARITY')
    r = one(1)
  end function

  function parity_dim_l4_7(mask, dim) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    logical(4) :: r(size(mask, merge(1, 2, dim > 1)), size(mask, merge(2, 3, dim > 2)), size(mask, merge(3, &
      & 4, dim > 3)), size(mask, merge(4, 5, dim > 4)), size(mask, merge(5, 6, dim > 5)), size(mask, merge(6, &
      & 7, dim > 6)))
    call kr_parity_l4(mask, r, size(mask), shape7(shape(mask)), 7, dim=dim, what='PARITY')
  end function

  elemental integer function leadz_i1(i)
    integer(1), intent(in) :: i
    leadz_i1 = leadz(i)
  end function

  elemental integer function popcnt_i1(i)
    integer(1), intent(in) :: i
    popcnt_i1 = popcnt(i)
  end function

  elemental integer function poppar_i1(i)
    integer(1), intent(in) :: i
    poppar_i1 = poppar(i)
  end function

  elemental integer function ilen_i1(i)
    integer(1), intent(in) :: i
    ilen_i1 = bit_size(i) - leadz(merge(i, not(i), i >= 0))
  end function

  elemental integer function leadz_i2(i)
    integer(2), intent(in) :: i
    leadz_i2 = leadz(i)
  end function

  elemental integer function popcnt_i2(i)
    integer(2), intent(in) :: i
    popcnt_i2 = popcnt(i)
  end function

  elemental integer function poppar_i2(i)
    integer(2), intent(in) :: i
    poppar_i2 = poppar(i)
  end function

  elemental integer function ilen_i2(i)
    integer(2), intent(in) :: i
    ilen_i2 = bit_size(i) - leadz(merge(i, not(i), i >= 0))
  end function

  elemental integer function leadz_i4(i)
    integer(4), intent(in) :: i
    leadz_i4 = leadz(i)
  end function

  elemental integer function popcnt_i4(i)
    integer(4), intent(in) :: i
    popcnt_i4 = popcnt(i)
  end function

  elemental integer function poppar_i4(i)
    integer(4), intent(in) :: i
    poppar_i4 = poppar(i)
  end function

  elemental integer function ilen_i4(i)
    integer(4), intent(in) :: i
    ilen_i4 = bit_size(i) - leadz(merge(i, not(i), i >= 0))
  end function

  elemental integer function leadz_i8(i)
    integer(8), intent(in) :: i
    leadz_i8 = leadz(i)
  end function

  elemental integer function popcnt_i8(i)
    integer(8), intent(in) :: i
    popcnt_i8 = popcnt(i)
  end function

  elemental integer function poppar_i8(i)
    integer(8), intent(in) :: i
    poppar_i8 = poppar(i)
  end function

  elemental integer function ilen_i8(i)
    integer(8), intent(in) :: i
    ilen_i8 = bit_size(i) - leadz(merge(i, not(i), i >= 0))
  end function
end module hpf_library_reduce
