! Written by scripts/gen_hpf_library.py: edit the generator, not this file.
! The prefix and suffix functions.
module hpf_library_scan
  use hpf_library_support
  use hpf_library_kernels
  implicit none
contains

  function all_prefix_l4_1(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ALL_PREFIX', 'SEGMENT')
    call k_all_l4(mask, r, size(mask), shape7(shape(mask)), 1, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.false., what='ALL_PREFIX')
  end function

  function all_prefix_l4_2(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ALL_PREFIX', 'SEGMENT')
    call k_all_l4(mask, r, size(mask), shape7(shape(mask)), 2, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.false., what='ALL_PREFIX')
  end function

  function all_prefix_l4_3(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ALL_PREFIX', 'SEGMENT')
    call k_all_l4(mask, r, size(mask), shape7(shape(mask)), 3, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.false., what='ALL_PREFIX')
  end function

  function all_prefix_l4_4(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ALL_PREFIX', 'SEGMENT')
    call k_all_l4(mask, r, size(mask), shape7(shape(mask)), 4, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.false., what='ALL_PREFIX')
  end function

  function all_prefix_l4_5(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ALL_PREFIX', 'SEGMENT')
    call k_all_l4(mask, r, size(mask), shape7(shape(mask)), 5, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.false., what='ALL_PREFIX')
  end function

  function all_prefix_l4_6(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5), size(mask, 6))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ALL_PREFIX', 'SEGMENT')
    call k_all_l4(mask, r, size(mask), shape7(shape(mask)), 6, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.false., what='ALL_PREFIX')
  end function

  function all_prefix_l4_7(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5), size(mask, 6), &
      & size(mask, 7))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ALL_PREFIX', 'SEGMENT')
    call k_all_l4(mask, r, size(mask), shape7(shape(mask)), 7, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.false., what='ALL_PREFIX')
  end function

  function all_suffix_l4_1(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ALL_SUFFIX', 'SEGMENT')
    call k_all_l4(mask, r, size(mask), shape7(shape(mask)), 1, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.true., what='ALL_SUFFIX')
  end function

  function all_suffix_l4_2(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ALL_SUFFIX', 'SEGMENT')
    call k_all_l4(mask, r, size(mask), shape7(shape(mask)), 2, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.true., what='ALL_SUFFIX')
  end function

  function all_suffix_l4_3(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ALL_SUFFIX', 'SEGMENT')
    call k_all_l4(mask, r, size(mask), shape7(shape(mask)), 3, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.true., what='ALL_SUFFIX')
  end function

  function all_suffix_l4_4(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ALL_SUFFIX', 'SEGMENT')
    call k_all_l4(mask, r, size(mask), shape7(shape(mask)), 4, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.true., what='ALL_SUFFIX')
  end function

  function all_suffix_l4_5(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ALL_SUFFIX', 'SEGMENT')
    call k_all_l4(mask, r, size(mask), shape7(shape(mask)), 5, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.true., what='ALL_SUFFIX')
  end function

  function all_suffix_l4_6(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5), size(mask, 6))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ALL_SUFFIX', 'SEGMENT')
    call k_all_l4(mask, r, size(mask), shape7(shape(mask)), 6, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.true., what='ALL_SUFFIX')
  end function

  function all_suffix_l4_7(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5), size(mask, 6), &
      & size(mask, 7))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ALL_SUFFIX', 'SEGMENT')
    call k_all_l4(mask, r, size(mask), shape7(shape(mask)), 7, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.true., what='ALL_SUFFIX')
  end function

  function any_prefix_l4_1(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ANY_PREFIX', 'SEGMENT')
    call k_any_l4(mask, r, size(mask), shape7(shape(mask)), 1, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.false., what='ANY_PREFIX')
  end function

  function any_prefix_l4_2(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ANY_PREFIX', 'SEGMENT')
    call k_any_l4(mask, r, size(mask), shape7(shape(mask)), 2, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.false., what='ANY_PREFIX')
  end function

  function any_prefix_l4_3(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ANY_PREFIX', 'SEGMENT')
    call k_any_l4(mask, r, size(mask), shape7(shape(mask)), 3, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.false., what='ANY_PREFIX')
  end function

  function any_prefix_l4_4(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ANY_PREFIX', 'SEGMENT')
    call k_any_l4(mask, r, size(mask), shape7(shape(mask)), 4, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.false., what='ANY_PREFIX')
  end function

  function any_prefix_l4_5(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ANY_PREFIX', 'SEGMENT')
    call k_any_l4(mask, r, size(mask), shape7(shape(mask)), 5, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.false., what='ANY_PREFIX')
  end function

  function any_prefix_l4_6(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5), size(mask, 6))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ANY_PREFIX', 'SEGMENT')
    call k_any_l4(mask, r, size(mask), shape7(shape(mask)), 6, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.false., what='ANY_PREFIX')
  end function

  function any_prefix_l4_7(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5), size(mask, 6), &
      & size(mask, 7))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ANY_PREFIX', 'SEGMENT')
    call k_any_l4(mask, r, size(mask), shape7(shape(mask)), 7, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.false., what='ANY_PREFIX')
  end function

  function any_suffix_l4_1(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ANY_SUFFIX', 'SEGMENT')
    call k_any_l4(mask, r, size(mask), shape7(shape(mask)), 1, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.true., what='ANY_SUFFIX')
  end function

  function any_suffix_l4_2(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ANY_SUFFIX', 'SEGMENT')
    call k_any_l4(mask, r, size(mask), shape7(shape(mask)), 2, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.true., what='ANY_SUFFIX')
  end function

  function any_suffix_l4_3(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ANY_SUFFIX', 'SEGMENT')
    call k_any_l4(mask, r, size(mask), shape7(shape(mask)), 3, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.true., what='ANY_SUFFIX')
  end function

  function any_suffix_l4_4(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ANY_SUFFIX', 'SEGMENT')
    call k_any_l4(mask, r, size(mask), shape7(shape(mask)), 4, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.true., what='ANY_SUFFIX')
  end function

  function any_suffix_l4_5(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ANY_SUFFIX', 'SEGMENT')
    call k_any_l4(mask, r, size(mask), shape7(shape(mask)), 5, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.true., what='ANY_SUFFIX')
  end function

  function any_suffix_l4_6(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5), size(mask, 6))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ANY_SUFFIX', 'SEGMENT')
    call k_any_l4(mask, r, size(mask), shape7(shape(mask)), 6, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.true., what='ANY_SUFFIX')
  end function

  function any_suffix_l4_7(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5), size(mask, 6), &
      & size(mask, 7))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'ANY_SUFFIX', 'SEGMENT')
    call k_any_l4(mask, r, size(mask), shape7(shape(mask)), 7, dim=dim, segment=segment, exclusive=exclusive, &
      & suffix=.true., what='ANY_SUFFIX')
  end function

  function copy_prefix_i4_1(array, dim, segment) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    integer(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_i4_2(array, dim, segment) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_i4_3(array, dim, segment) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_i4_4(array, dim, segment) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_i4_5(array, dim, segment) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_i4_6(array, dim, segment) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_i4_7(array, dim, segment) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_i8_1(array, dim, segment) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    integer(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_i8_2(array, dim, segment) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_i8_3(array, dim, segment) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_i8_4(array, dim, segment) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_i8_5(array, dim, segment) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_i8_6(array, dim, segment) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_i8_7(array, dim, segment) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_r4_1(array, dim, segment) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    real(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_r4(array, r, size(array), shape7(shape(array)), 1, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_r4_2(array, dim, segment) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    real(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_r4(array, r, size(array), shape7(shape(array)), 2, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_r4_3(array, dim, segment) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_r4(array, r, size(array), shape7(shape(array)), 3, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_r4_4(array, dim, segment) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_r4(array, r, size(array), shape7(shape(array)), 4, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_r4_5(array, dim, segment) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_r4(array, r, size(array), shape7(shape(array)), 5, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_r4_6(array, dim, segment) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_r4(array, r, size(array), shape7(shape(array)), 6, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_r4_7(array, dim, segment) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_r4(array, r, size(array), shape7(shape(array)), 7, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_r8_1(array, dim, segment) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    real(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_r8(array, r, size(array), shape7(shape(array)), 1, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_r8_2(array, dim, segment) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    real(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_r8(array, r, size(array), shape7(shape(array)), 2, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_r8_3(array, dim, segment) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_r8(array, r, size(array), shape7(shape(array)), 3, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_r8_4(array, dim, segment) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_r8(array, r, size(array), shape7(shape(array)), 4, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_r8_5(array, dim, segment) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_r8(array, r, size(array), shape7(shape(array)), 5, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_r8_6(array, dim, segment) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_r8(array, r, size(array), shape7(shape(array)), 6, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_r8_7(array, dim, segment) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_r8(array, r, size(array), shape7(shape(array)), 7, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_c4_1(array, dim, segment) result(r)
    complex(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    complex(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_c4(array, r, size(array), shape7(shape(array)), 1, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_c4_2(array, dim, segment) result(r)
    complex(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    complex(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_c4(array, r, size(array), shape7(shape(array)), 2, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_c4_3(array, dim, segment) result(r)
    complex(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_c4(array, r, size(array), shape7(shape(array)), 3, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_c4_4(array, dim, segment) result(r)
    complex(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_c4(array, r, size(array), shape7(shape(array)), 4, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_c4_5(array, dim, segment) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_c4(array, r, size(array), shape7(shape(array)), 5, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_c4_6(array, dim, segment) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_c4(array, r, size(array), shape7(shape(array)), 6, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_c4_7(array, dim, segment) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_c4(array, r, size(array), shape7(shape(array)), 7, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_c8_1(array, dim, segment) result(r)
    complex(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    complex(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_c8(array, r, size(array), shape7(shape(array)), 1, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_c8_2(array, dim, segment) result(r)
    complex(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    complex(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_c8(array, r, size(array), shape7(shape(array)), 2, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_c8_3(array, dim, segment) result(r)
    complex(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_c8(array, r, size(array), shape7(shape(array)), 3, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_c8_4(array, dim, segment) result(r)
    complex(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_c8(array, r, size(array), shape7(shape(array)), 4, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_c8_5(array, dim, segment) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_c8(array, r, size(array), shape7(shape(array)), 5, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_c8_6(array, dim, segment) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_c8(array, r, size(array), shape7(shape(array)), 6, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_c8_7(array, dim, segment) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_c8(array, r, size(array), shape7(shape(array)), 7, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_l4_1(array, dim, segment) result(r)
    logical(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_l4(array, r, size(array), shape7(shape(array)), 1, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_l4_2(array, dim, segment) result(r)
    logical(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_l4(array, r, size(array), shape7(shape(array)), 2, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_l4_3(array, dim, segment) result(r)
    logical(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_l4(array, r, size(array), shape7(shape(array)), 3, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_l4_4(array, dim, segment) result(r)
    logical(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_l4(array, r, size(array), shape7(shape(array)), 4, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_l4_5(array, dim, segment) result(r)
    logical(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_l4(array, r, size(array), shape7(shape(array)), 5, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_l4_6(array, dim, segment) result(r)
    logical(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_l4(array, r, size(array), shape7(shape(array)), 6, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_prefix_l4_7(array, dim, segment) result(r)
    logical(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_PREFIX', 'SEGMENT')
    call k_copy_l4(array, r, size(array), shape7(shape(array)), 7, dim=dim, segment=segment, suffix=.false., &
      & what='COPY_PREFIX')
  end function

  function copy_suffix_i4_1(array, dim, segment) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    integer(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_i4_2(array, dim, segment) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_i4_3(array, dim, segment) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_i4_4(array, dim, segment) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_i4_5(array, dim, segment) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_i4_6(array, dim, segment) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_i4_7(array, dim, segment) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_i8_1(array, dim, segment) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    integer(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_i8_2(array, dim, segment) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_i8_3(array, dim, segment) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_i8_4(array, dim, segment) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_i8_5(array, dim, segment) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_i8_6(array, dim, segment) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_i8_7(array, dim, segment) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_r4_1(array, dim, segment) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    real(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_r4(array, r, size(array), shape7(shape(array)), 1, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_r4_2(array, dim, segment) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    real(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_r4(array, r, size(array), shape7(shape(array)), 2, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_r4_3(array, dim, segment) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_r4(array, r, size(array), shape7(shape(array)), 3, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_r4_4(array, dim, segment) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_r4(array, r, size(array), shape7(shape(array)), 4, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_r4_5(array, dim, segment) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_r4(array, r, size(array), shape7(shape(array)), 5, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_r4_6(array, dim, segment) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_r4(array, r, size(array), shape7(shape(array)), 6, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_r4_7(array, dim, segment) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_r4(array, r, size(array), shape7(shape(array)), 7, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_r8_1(array, dim, segment) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    real(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_r8(array, r, size(array), shape7(shape(array)), 1, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_r8_2(array, dim, segment) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    real(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_r8(array, r, size(array), shape7(shape(array)), 2, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_r8_3(array, dim, segment) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_r8(array, r, size(array), shape7(shape(array)), 3, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_r8_4(array, dim, segment) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_r8(array, r, size(array), shape7(shape(array)), 4, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_r8_5(array, dim, segment) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_r8(array, r, size(array), shape7(shape(array)), 5, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_r8_6(array, dim, segment) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_r8(array, r, size(array), shape7(shape(array)), 6, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_r8_7(array, dim, segment) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_r8(array, r, size(array), shape7(shape(array)), 7, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_c4_1(array, dim, segment) result(r)
    complex(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    complex(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_c4(array, r, size(array), shape7(shape(array)), 1, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_c4_2(array, dim, segment) result(r)
    complex(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    complex(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_c4(array, r, size(array), shape7(shape(array)), 2, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_c4_3(array, dim, segment) result(r)
    complex(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_c4(array, r, size(array), shape7(shape(array)), 3, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_c4_4(array, dim, segment) result(r)
    complex(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_c4(array, r, size(array), shape7(shape(array)), 4, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_c4_5(array, dim, segment) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_c4(array, r, size(array), shape7(shape(array)), 5, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_c4_6(array, dim, segment) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_c4(array, r, size(array), shape7(shape(array)), 6, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_c4_7(array, dim, segment) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_c4(array, r, size(array), shape7(shape(array)), 7, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_c8_1(array, dim, segment) result(r)
    complex(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    complex(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_c8(array, r, size(array), shape7(shape(array)), 1, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_c8_2(array, dim, segment) result(r)
    complex(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    complex(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_c8(array, r, size(array), shape7(shape(array)), 2, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_c8_3(array, dim, segment) result(r)
    complex(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_c8(array, r, size(array), shape7(shape(array)), 3, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_c8_4(array, dim, segment) result(r)
    complex(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_c8(array, r, size(array), shape7(shape(array)), 4, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_c8_5(array, dim, segment) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_c8(array, r, size(array), shape7(shape(array)), 5, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_c8_6(array, dim, segment) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_c8(array, r, size(array), shape7(shape(array)), 6, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_c8_7(array, dim, segment) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_c8(array, r, size(array), shape7(shape(array)), 7, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_l4_1(array, dim, segment) result(r)
    logical(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_l4(array, r, size(array), shape7(shape(array)), 1, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_l4_2(array, dim, segment) result(r)
    logical(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_l4(array, r, size(array), shape7(shape(array)), 2, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_l4_3(array, dim, segment) result(r)
    logical(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_l4(array, r, size(array), shape7(shape(array)), 3, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_l4_4(array, dim, segment) result(r)
    logical(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_l4(array, r, size(array), shape7(shape(array)), 4, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_l4_5(array, dim, segment) result(r)
    logical(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_l4(array, r, size(array), shape7(shape(array)), 5, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_l4_6(array, dim, segment) result(r)
    logical(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_l4(array, r, size(array), shape7(shape(array)), 6, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function copy_suffix_l4_7(array, dim, segment) result(r)
    logical(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'COPY_SUFFIX', 'SEGMENT')
    call k_copy_l4(array, r, size(array), shape7(shape(array)), 7, dim=dim, segment=segment, suffix=.true., &
      & what='COPY_SUFFIX')
  end function

  function count_prefix_l4_1(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in), optional :: exclusive
    integer :: r(size(mask, 1))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'COUNT_PREFIX', 'SEGMENT')
    call k_count_l4(mask, r, size(mask), shape7(shape(mask)), 1, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='COUNT_PREFIX')
  end function

  function count_prefix_l4_2(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in), optional :: exclusive
    integer :: r(size(mask, 1), size(mask, 2))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'COUNT_PREFIX', 'SEGMENT')
    call k_count_l4(mask, r, size(mask), shape7(shape(mask)), 2, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='COUNT_PREFIX')
  end function

  function count_prefix_l4_3(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer :: r(size(mask, 1), size(mask, 2), size(mask, 3))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'COUNT_PREFIX', 'SEGMENT')
    call k_count_l4(mask, r, size(mask), shape7(shape(mask)), 3, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='COUNT_PREFIX')
  end function

  function count_prefix_l4_4(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'COUNT_PREFIX', 'SEGMENT')
    call k_count_l4(mask, r, size(mask), shape7(shape(mask)), 4, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='COUNT_PREFIX')
  end function

  function count_prefix_l4_5(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'COUNT_PREFIX', 'SEGMENT')
    call k_count_l4(mask, r, size(mask), shape7(shape(mask)), 5, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='COUNT_PREFIX')
  end function

  function count_prefix_l4_6(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5), size(mask, 6))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'COUNT_PREFIX', 'SEGMENT')
    call k_count_l4(mask, r, size(mask), shape7(shape(mask)), 6, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='COUNT_PREFIX')
  end function

  function count_prefix_l4_7(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5), size(mask, 6), &
      & size(mask, 7))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'COUNT_PREFIX', 'SEGMENT')
    call k_count_l4(mask, r, size(mask), shape7(shape(mask)), 7, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='COUNT_PREFIX')
  end function

  function count_suffix_l4_1(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in), optional :: exclusive
    integer :: r(size(mask, 1))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'COUNT_SUFFIX', 'SEGMENT')
    call k_count_l4(mask, r, size(mask), shape7(shape(mask)), 1, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='COUNT_SUFFIX')
  end function

  function count_suffix_l4_2(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in), optional :: exclusive
    integer :: r(size(mask, 1), size(mask, 2))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'COUNT_SUFFIX', 'SEGMENT')
    call k_count_l4(mask, r, size(mask), shape7(shape(mask)), 2, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='COUNT_SUFFIX')
  end function

  function count_suffix_l4_3(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer :: r(size(mask, 1), size(mask, 2), size(mask, 3))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'COUNT_SUFFIX', 'SEGMENT')
    call k_count_l4(mask, r, size(mask), shape7(shape(mask)), 3, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='COUNT_SUFFIX')
  end function

  function count_suffix_l4_4(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'COUNT_SUFFIX', 'SEGMENT')
    call k_count_l4(mask, r, size(mask), shape7(shape(mask)), 4, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='COUNT_SUFFIX')
  end function

  function count_suffix_l4_5(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'COUNT_SUFFIX', 'SEGMENT')
    call k_count_l4(mask, r, size(mask), shape7(shape(mask)), 5, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='COUNT_SUFFIX')
  end function

  function count_suffix_l4_6(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5), size(mask, 6))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'COUNT_SUFFIX', 'SEGMENT')
    call k_count_l4(mask, r, size(mask), shape7(shape(mask)), 6, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='COUNT_SUFFIX')
  end function

  function count_suffix_l4_7(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5), size(mask, 6), &
      & size(mask, 7))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'COUNT_SUFFIX', 'SEGMENT')
    call k_count_l4(mask, r, size(mask), shape7(shape(mask)), 7, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='COUNT_SUFFIX')
  end function

  function iall_prefix_i4_1(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i4_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    m = mask
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i4_2(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i4_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    m = mask
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i4_3(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i4_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    m = mask
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i4_4(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i4_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    m = mask
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i4_5(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i4_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    m = mask
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i4_6(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i4_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    m = mask
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i4_7(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i4_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    m = mask
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i8_1(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i8_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    m = mask
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i8_2(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i8_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    m = mask
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i8_3(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i8_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    m = mask
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i8_4(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i8_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    m = mask
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i8_5(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i8_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    m = mask
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i8_6(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i8_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    m = mask
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i8_7(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_prefix_i8_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_PREFIX', 'SEGMENT')
    m = mask
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IALL_PREFIX')
  end function

  function iall_suffix_i4_1(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i4_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    m = mask
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i4_2(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i4_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    m = mask
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i4_3(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i4_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    m = mask
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i4_4(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i4_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    m = mask
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i4_5(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i4_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    m = mask
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i4_6(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i4_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    m = mask
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i4_7(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i4_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    m = mask
    call k_iall_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i8_1(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i8_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    m = mask
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i8_2(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i8_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    m = mask
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i8_3(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i8_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    m = mask
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i8_4(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i8_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    m = mask
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i8_5(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i8_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    m = mask
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i8_6(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i8_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    m = mask
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i8_7(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iall_suffix_i8_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IALL_SUFFIX', 'SEGMENT')
    m = mask
    call k_iall_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IALL_SUFFIX')
  end function

  function iany_prefix_i4_1(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i4_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    m = mask
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i4_2(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i4_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    m = mask
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i4_3(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i4_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    m = mask
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i4_4(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i4_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    m = mask
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i4_5(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i4_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    m = mask
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i4_6(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i4_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    m = mask
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i4_7(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i4_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    m = mask
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i8_1(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i8_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    m = mask
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i8_2(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i8_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    m = mask
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i8_3(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i8_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    m = mask
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i8_4(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i8_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    m = mask
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i8_5(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i8_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    m = mask
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i8_6(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i8_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    m = mask
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i8_7(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_prefix_i8_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_PREFIX', 'SEGMENT')
    m = mask
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IANY_PREFIX')
  end function

  function iany_suffix_i4_1(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i4_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i4_2(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i4_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i4_3(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i4_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i4_4(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i4_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i4_5(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i4_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i4_6(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i4_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i4_7(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i4_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iany_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i8_1(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i8_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i8_2(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i8_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i8_3(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i8_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i8_4(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i8_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i8_5(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i8_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i8_6(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i8_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i8_7(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iany_suffix_i8_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IANY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iany_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IANY_SUFFIX')
  end function

  function iparity_prefix_i4_1(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i4_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    m = mask
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i4_2(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i4_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    m = mask
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i4_3(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i4_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    m = mask
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i4_4(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i4_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    m = mask
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i4_5(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i4_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    m = mask
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i4_6(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i4_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    m = mask
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i4_7(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i4_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    m = mask
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i8_1(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i8_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    m = mask
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i8_2(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i8_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    m = mask
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i8_3(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i8_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    m = mask
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i8_4(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i8_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    m = mask
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i8_5(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i8_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    m = mask
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i8_6(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i8_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    m = mask
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i8_7(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_prefix_i8_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_PREFIX', 'SEGMENT')
    m = mask
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='IPARITY_PREFIX')
  end function

  function iparity_suffix_i4_1(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i4_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i4_2(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i4_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i4_3(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i4_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i4_4(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i4_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i4_5(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i4_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i4_6(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i4_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i4_7(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i4_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iparity_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i8_1(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i8_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i8_2(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i8_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i8_3(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i8_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i8_4(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i8_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i8_5(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i8_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i8_6(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i8_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i8_7(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function iparity_suffix_i8_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'IPARITY_SUFFIX', 'SEGMENT')
    m = mask
    call k_iparity_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='IPARITY_SUFFIX')
  end function

  function maxval_prefix_i4_1(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i4_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i4_2(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i4_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i4_3(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i4_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i4_4(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i4_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i4_5(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i4_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i4_6(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i4_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i4_7(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i4_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i8_1(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i8_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i8_2(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i8_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i8_3(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i8_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i8_4(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i8_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i8_5(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i8_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i8_6(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i8_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i8_7(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_i8_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r4_1(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r4_1_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r4_2(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r4_2_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r4_3(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r4_3_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r4_4(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r4_4_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r4_5(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r4_5_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r4_6(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r4_6_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r4_7(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r4_7_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r8_1(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r8_1_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r8_2(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r8_2_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r8_3(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r8_3_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r8_4(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r8_4_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r8_5(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r8_5_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r8_6(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r8_6_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r8_7(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_prefix_r8_7_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MAXVAL_PREFIX')
  end function

  function maxval_suffix_i4_1(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i4_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i4_2(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i4_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i4_3(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i4_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i4_4(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i4_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i4_5(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i4_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i4_6(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i4_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i4_7(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i4_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i8_1(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i8_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i8_2(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i8_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i8_3(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i8_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i8_4(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i8_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i8_5(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i8_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i8_6(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i8_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i8_7(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_i8_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r4_1(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r4_1_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r4_2(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r4_2_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r4_3(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r4_3_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r4_4(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r4_4_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r4_5(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r4_5_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r4_6(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r4_6_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r4_7(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r4_7_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_r4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r8_1(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r8_1_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r8_2(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r8_2_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r8_3(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r8_3_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r8_4(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r8_4_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r8_5(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r8_5_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r8_6(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r8_6_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r8_7(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function maxval_suffix_r8_7_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MAXVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_maxval_r8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MAXVAL_SUFFIX')
  end function

  function minval_prefix_i4_1(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i4_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i4_2(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i4_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i4_3(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i4_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i4_4(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i4_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i4_5(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i4_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i4_6(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i4_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i4_7(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i4_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i8_1(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i8_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i8_2(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i8_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i8_3(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i8_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i8_4(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i8_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i8_5(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i8_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i8_6(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i8_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i8_7(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_i8_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r4_1(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r4_1_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r4_2(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r4_2_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r4_3(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r4_3_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r4_4(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r4_4_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r4_5(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r4_5_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r4_6(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r4_6_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r4_7(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r4_7_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r8_1(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r8_1_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r8_2(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r8_2_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r8_3(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r8_3_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r8_4(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r8_4_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r8_5(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r8_5_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r8_6(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r8_6_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r8_7(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_prefix_r8_7_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_PREFIX', 'SEGMENT')
    m = mask
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='MINVAL_PREFIX')
  end function

  function minval_suffix_i4_1(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i4_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i4_2(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i4_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i4_3(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i4_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i4_4(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i4_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i4_5(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i4_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i4_6(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i4_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i4_7(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i4_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i8_1(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i8_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i8_2(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i8_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i8_3(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i8_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i8_4(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i8_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i8_5(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i8_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i8_6(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i8_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i8_7(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_i8_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r4_1(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r4_1_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r4_2(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r4_2_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r4_3(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r4_3_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r4_4(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r4_4_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r4_5(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r4_5_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r4_6(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r4_6_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r4_7(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r4_7_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_r4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r8_1(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r8_1_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r8_2(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r8_2_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r8_3(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r8_3_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r8_4(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r8_4_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r8_5(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r8_5_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r8_6(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r8_6_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r8_7(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function minval_suffix_r8_7_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'MINVAL_SUFFIX', 'SEGMENT')
    m = mask
    call k_minval_r8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='MINVAL_SUFFIX')
  end function

  function parity_prefix_l4_1(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'PARITY_PREFIX', 'SEGMENT')
    call k_parity_l4(mask, r, size(mask), shape7(shape(mask)), 1, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PARITY_PREFIX')
  end function

  function parity_prefix_l4_2(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'PARITY_PREFIX', 'SEGMENT')
    call k_parity_l4(mask, r, size(mask), shape7(shape(mask)), 2, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PARITY_PREFIX')
  end function

  function parity_prefix_l4_3(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'PARITY_PREFIX', 'SEGMENT')
    call k_parity_l4(mask, r, size(mask), shape7(shape(mask)), 3, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PARITY_PREFIX')
  end function

  function parity_prefix_l4_4(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'PARITY_PREFIX', 'SEGMENT')
    call k_parity_l4(mask, r, size(mask), shape7(shape(mask)), 4, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PARITY_PREFIX')
  end function

  function parity_prefix_l4_5(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'PARITY_PREFIX', 'SEGMENT')
    call k_parity_l4(mask, r, size(mask), shape7(shape(mask)), 5, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PARITY_PREFIX')
  end function

  function parity_prefix_l4_6(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5), size(mask, 6))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'PARITY_PREFIX', 'SEGMENT')
    call k_parity_l4(mask, r, size(mask), shape7(shape(mask)), 6, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PARITY_PREFIX')
  end function

  function parity_prefix_l4_7(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5), size(mask, 6), &
      & size(mask, 7))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'PARITY_PREFIX', 'SEGMENT')
    call k_parity_l4(mask, r, size(mask), shape7(shape(mask)), 7, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PARITY_PREFIX')
  end function

  function parity_suffix_l4_1(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'PARITY_SUFFIX', 'SEGMENT')
    call k_parity_l4(mask, r, size(mask), shape7(shape(mask)), 1, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PARITY_SUFFIX')
  end function

  function parity_suffix_l4_2(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'PARITY_SUFFIX', 'SEGMENT')
    call k_parity_l4(mask, r, size(mask), shape7(shape(mask)), 2, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PARITY_SUFFIX')
  end function

  function parity_suffix_l4_3(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'PARITY_SUFFIX', 'SEGMENT')
    call k_parity_l4(mask, r, size(mask), shape7(shape(mask)), 3, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PARITY_SUFFIX')
  end function

  function parity_suffix_l4_4(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'PARITY_SUFFIX', 'SEGMENT')
    call k_parity_l4(mask, r, size(mask), shape7(shape(mask)), 4, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PARITY_SUFFIX')
  end function

  function parity_suffix_l4_5(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'PARITY_SUFFIX', 'SEGMENT')
    call k_parity_l4(mask, r, size(mask), shape7(shape(mask)), 5, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PARITY_SUFFIX')
  end function

  function parity_suffix_l4_6(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5), size(mask, 6))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'PARITY_SUFFIX', 'SEGMENT')
    call k_parity_l4(mask, r, size(mask), shape7(shape(mask)), 6, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PARITY_SUFFIX')
  end function

  function parity_suffix_l4_7(mask, dim, segment, exclusive) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    logical(4) :: r(size(mask, 1), size(mask, 2), size(mask, 3), size(mask, 4), size(mask, 5), size(mask, 6), &
      & size(mask, 7))
    if (present(segment)) call same_shape(shape(mask), shape(segment), 'PARITY_SUFFIX', 'SEGMENT')
    call k_parity_l4(mask, r, size(mask), shape7(shape(mask)), 7, dim=dim, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PARITY_SUFFIX')
  end function

  function product_prefix_i4_1(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i4_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i4_2(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i4_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i4_3(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i4_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i4_4(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i4_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i4_5(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i4_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i4_6(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i4_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i4_7(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i4_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i8_1(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i8_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i8_2(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i8_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i8_3(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i8_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i8_4(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i8_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i8_5(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i8_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i8_6(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i8_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i8_7(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_i8_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r4_1(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_r4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r4_1_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_r4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r4_2(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_r4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r4_2_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_r4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r4_3(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_r4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r4_3_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_r4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r4_4(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_r4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r4_4_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_r4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r4_5(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_r4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r4_5_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_r4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r4_6(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_r4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r4_6_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_r4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r4_7(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_r4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r4_7_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_r4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r8_1(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_r8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r8_1_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_r8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r8_2(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_r8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r8_2_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_r8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r8_3(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_r8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r8_3_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_r8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r8_4(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_r8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r8_4_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_r8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r8_5(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_r8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r8_5_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_r8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r8_6(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_r8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r8_6_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_r8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r8_7(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_r8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_r8_7_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_r8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c4_1(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_c4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c4_1_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_c4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c4_2(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_c4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c4_2_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_c4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c4_3(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_c4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c4_3_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_c4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c4_4(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_c4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c4_4_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_c4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c4_5(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_c4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c4_5_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_c4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c4_6(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_c4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c4_6_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_c4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c4_7(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_c4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c4_7_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_c4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c8_1(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_c8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c8_1_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_c8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c8_2(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_c8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c8_2_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_c8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c8_3(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_c8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c8_3_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_c8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c8_4(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_c8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c8_4_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_c8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c8_5(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_c8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c8_5_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_c8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c8_6(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_c8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c8_6_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_c8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c8_7(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    call k_product_c8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_prefix_c8_7_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_PREFIX', 'SEGMENT')
    m = mask
    call k_product_c8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='PRODUCT_PREFIX')
  end function

  function product_suffix_i4_1(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i4_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i4_2(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i4_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i4_3(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i4_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i4_4(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i4_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i4_5(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i4_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i4_6(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i4_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i4_7(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i4_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i8_1(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i8_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i8_2(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i8_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i8_3(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i8_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i8_4(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i8_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i8_5(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i8_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i8_6(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i8_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i8_7(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_i8_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r4_1(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_r4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r4_1_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_r4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r4_2(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_r4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r4_2_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_r4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r4_3(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_r4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r4_3_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_r4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r4_4(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_r4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r4_4_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_r4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r4_5(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_r4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r4_5_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_r4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r4_6(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_r4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r4_6_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_r4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r4_7(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_r4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r4_7_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_r4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r8_1(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_r8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r8_1_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_r8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r8_2(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_r8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r8_2_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_r8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r8_3(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_r8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r8_3_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_r8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r8_4(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_r8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r8_4_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_r8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r8_5(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_r8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r8_5_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_r8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r8_6(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_r8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r8_6_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_r8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r8_7(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_r8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_r8_7_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_r8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c4_1(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_c4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c4_1_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_c4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c4_2(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_c4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c4_2_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_c4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c4_3(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_c4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c4_3_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_c4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c4_4(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_c4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c4_4_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_c4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c4_5(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_c4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c4_5_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_c4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c4_6(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_c4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c4_6_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_c4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c4_7(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_c4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c4_7_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_c4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c8_1(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_c8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c8_1_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_c8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c8_2(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_c8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c8_2_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_c8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c8_3(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_c8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c8_3_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_c8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c8_4(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_c8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c8_4_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_c8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c8_5(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_c8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c8_5_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_c8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c8_6(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_c8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c8_6_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_c8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c8_7(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    call k_product_c8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function product_suffix_c8_7_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'PRODUCT_SUFFIX', 'SEGMENT')
    m = mask
    call k_product_c8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='PRODUCT_SUFFIX')
  end function

  function sum_prefix_i4_1(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i4_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i4_2(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i4_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i4_3(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i4_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i4_4(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i4_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i4_5(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i4_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i4_6(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i4_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i4_7(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i4_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i8_1(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i8_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i8_2(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i8_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i8_3(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i8_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i8_4(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i8_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i8_5(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i8_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i8_6(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i8_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i8_7(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_i8_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r4_1(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r4_1_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r4_2(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r4_2_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r4_3(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r4_3_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r4_4(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r4_4_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r4_5(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r4_5_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r4_6(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r4_6_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r4_7(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r4_7_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r8_1(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r8_1_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r8_2(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r8_2_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r8_3(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r8_3_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r8_4(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r8_4_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r8_5(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r8_5_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r8_6(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r8_6_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r8_7(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_r8_7_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c4_1(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c4_1_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c4_2(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c4_2_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c4_3(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c4_3_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c4_4(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c4_4_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c4_5(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c4_5_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c4_6(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c4_6_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c4_7(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c4_7_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c8_1(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c8_1_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c8_2(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c8_2_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c8_3(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c8_3_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c8_4(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c8_4_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c8_5(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c8_5_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c8_6(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c8_6_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c8_7(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_PREFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_prefix_c8_7_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_PREFIX', 'SEGMENT')
    m = mask
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.false., what='SUM_PREFIX')
  end function

  function sum_suffix_i4_1(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i4_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i4_2(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i4_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i4_3(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i4_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i4_4(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i4_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i4_5(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i4_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i4_6(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i4_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i4_7(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i4_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_i4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i8_1(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i8_1_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i8_2(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i8_2_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i8_3(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i8_3_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i8_4(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i8_4_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i8_5(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i8_5_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i8_6(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i8_6_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i8_7(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_i8_7_sm(array, dim, mask, segment, exclusive) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_i8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r4_1(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r4_1_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r4_2(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r4_2_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r4_3(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r4_3_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r4_4(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r4_4_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r4_5(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r4_5_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r4_6(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r4_6_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r4_7(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r4_7_sm(array, dim, mask, segment, exclusive) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_r4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r8_1(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r8_1_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r8_2(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r8_2_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r8_3(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r8_3_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r8_4(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r8_4_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r8_5(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r8_5_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r8_6(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r8_6_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r8_7(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_r8_7_sm(array, dim, mask, segment, exclusive) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_r8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c4_1(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c4_1_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c4_2(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c4_2_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c4_3(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c4_3_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c4_4(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c4_4_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c4_5(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c4_5_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c4_6(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c4_6_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c4_7(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c4_7_sm(array, dim, mask, segment, exclusive) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_c4(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c8_1(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:), segment(:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c8_1_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 1, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c8_2(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:), segment(:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c8_2_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 2, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c8_3(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:), segment(:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c8_3_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 3, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c8_4(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:), segment(:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c8_4_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 4, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c8_5(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:), segment(:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c8_5_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 5, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c8_6(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:), segment(:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c8_6_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 6, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c8_7(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:), segment(:,:,:,:,:,:,:)
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SUFFIX', 'MASK')
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=mask, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function

  function sum_suffix_c8_7_sm(array, dim, mask, segment, exclusive) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: segment(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical, intent(in), optional :: exclusive
    complex(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    if (present(segment)) call same_shape(shape(array), shape(segment), 'SUM_SUFFIX', 'SEGMENT')
    m = mask
    call k_sum_c8(array, r, size(array), shape7(shape(array)), 7, dim=dim, mask=m, segment=segment, &
      & exclusive=exclusive, suffix=.true., what='SUM_SUFFIX')
  end function
end module hpf_library_scan
