! Written by scripts/gen_hpf_library.py: edit the generator, not this file.
! The combining scatter functions. Where several elements go to one
! element of the base, COPY_SCATTER keeps the last in array element order.
module hpf_library_scatter
  use hpf_library_support
  use hpf_library_kernels
  implicit none
contains

  function all_scatter_l4_1_1(mask, base, indx1) result(r)
    logical(4), intent(in) :: mask(:)
    logical(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical(4) :: r(size(base, 1))
    integer :: ix(size(mask), 1)
    call same_shape(shape(mask), shape(indx1), 'ALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    r = base
    call ks_all_l4(mask, r, size(mask), size(base), shape7(shape(base)), 1, ix, what='ALL_SCATTER')
  end function

  function all_scatter_l4_1_2(mask, base, indx1, indx2) result(r)
    logical(4), intent(in) :: mask(:)
    logical(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(mask), 2)
    call same_shape(shape(mask), shape(indx1), 'ALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    r = base
    call ks_all_l4(mask, r, size(mask), size(base), shape7(shape(base)), 2, ix, what='ALL_SCATTER')
  end function

  function all_scatter_l4_1_3(mask, base, indx1, indx2, indx3) result(r)
    logical(4), intent(in) :: mask(:)
    logical(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(mask), 3)
    call same_shape(shape(mask), shape(indx1), 'ALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'ALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    r = base
    call ks_all_l4(mask, r, size(mask), size(base), shape7(shape(base)), 3, ix, what='ALL_SCATTER')
  end function

  function all_scatter_l4_2_1(mask, base, indx1) result(r)
    logical(4), intent(in) :: mask(:,:)
    logical(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical(4) :: r(size(base, 1))
    integer :: ix(size(mask), 1)
    call same_shape(shape(mask), shape(indx1), 'ALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    r = base
    call ks_all_l4(mask, r, size(mask), size(base), shape7(shape(base)), 1, ix, what='ALL_SCATTER')
  end function

  function all_scatter_l4_2_2(mask, base, indx1, indx2) result(r)
    logical(4), intent(in) :: mask(:,:)
    logical(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(mask), 2)
    call same_shape(shape(mask), shape(indx1), 'ALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    r = base
    call ks_all_l4(mask, r, size(mask), size(base), shape7(shape(base)), 2, ix, what='ALL_SCATTER')
  end function

  function all_scatter_l4_2_3(mask, base, indx1, indx2, indx3) result(r)
    logical(4), intent(in) :: mask(:,:)
    logical(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(mask), 3)
    call same_shape(shape(mask), shape(indx1), 'ALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'ALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    r = base
    call ks_all_l4(mask, r, size(mask), size(base), shape7(shape(base)), 3, ix, what='ALL_SCATTER')
  end function

  function all_scatter_l4_3_1(mask, base, indx1) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    logical(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical(4) :: r(size(base, 1))
    integer :: ix(size(mask), 1)
    call same_shape(shape(mask), shape(indx1), 'ALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    r = base
    call ks_all_l4(mask, r, size(mask), size(base), shape7(shape(base)), 1, ix, what='ALL_SCATTER')
  end function

  function all_scatter_l4_3_2(mask, base, indx1, indx2) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    logical(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(mask), 2)
    call same_shape(shape(mask), shape(indx1), 'ALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    r = base
    call ks_all_l4(mask, r, size(mask), size(base), shape7(shape(base)), 2, ix, what='ALL_SCATTER')
  end function

  function all_scatter_l4_3_3(mask, base, indx1, indx2, indx3) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    logical(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(mask), 3)
    call same_shape(shape(mask), shape(indx1), 'ALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'ALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    r = base
    call ks_all_l4(mask, r, size(mask), size(base), shape7(shape(base)), 3, ix, what='ALL_SCATTER')
  end function

  function all_scatter_l4_4_4(mask, base, indx1, indx2, indx3, indx4) result(r)
    logical(4), intent(in) :: mask(:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(mask), 4)
    call same_shape(shape(mask), shape(indx1), 'ALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'ALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    call same_shape(shape(mask), shape(indx4), 'ALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(mask)])
    r = base
    call ks_all_l4(mask, r, size(mask), size(base), shape7(shape(base)), 4, ix, what='ALL_SCATTER')
  end function

  function all_scatter_l4_5_5(mask, base, indx1, indx2, indx3, indx4, indx5) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(mask), 5)
    call same_shape(shape(mask), shape(indx1), 'ALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'ALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    call same_shape(shape(mask), shape(indx4), 'ALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(mask)])
    call same_shape(shape(mask), shape(indx5), 'ALL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(mask)])
    r = base
    call ks_all_l4(mask, r, size(mask), size(base), shape7(shape(base)), 5, ix, what='ALL_SCATTER')
  end function

  function all_scatter_l4_6_6(mask, base, indx1, indx2, indx3, indx4, indx5, indx6) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(mask), 6)
    call same_shape(shape(mask), shape(indx1), 'ALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'ALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    call same_shape(shape(mask), shape(indx4), 'ALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(mask)])
    call same_shape(shape(mask), shape(indx5), 'ALL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(mask)])
    call same_shape(shape(mask), shape(indx6), 'ALL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(mask)])
    r = base
    call ks_all_l4(mask, r, size(mask), size(base), shape7(shape(base)), 6, ix, what='ALL_SCATTER')
  end function

  function all_scatter_l4_7_7(mask, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(mask), 7)
    call same_shape(shape(mask), shape(indx1), 'ALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'ALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    call same_shape(shape(mask), shape(indx4), 'ALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(mask)])
    call same_shape(shape(mask), shape(indx5), 'ALL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(mask)])
    call same_shape(shape(mask), shape(indx6), 'ALL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(mask)])
    call same_shape(shape(mask), shape(indx7), 'ALL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(mask)])
    r = base
    call ks_all_l4(mask, r, size(mask), size(base), shape7(shape(base)), 7, ix, what='ALL_SCATTER')
  end function

  function any_scatter_l4_1_1(mask, base, indx1) result(r)
    logical(4), intent(in) :: mask(:)
    logical(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical(4) :: r(size(base, 1))
    integer :: ix(size(mask), 1)
    call same_shape(shape(mask), shape(indx1), 'ANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    r = base
    call ks_any_l4(mask, r, size(mask), size(base), shape7(shape(base)), 1, ix, what='ANY_SCATTER')
  end function

  function any_scatter_l4_1_2(mask, base, indx1, indx2) result(r)
    logical(4), intent(in) :: mask(:)
    logical(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(mask), 2)
    call same_shape(shape(mask), shape(indx1), 'ANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    r = base
    call ks_any_l4(mask, r, size(mask), size(base), shape7(shape(base)), 2, ix, what='ANY_SCATTER')
  end function

  function any_scatter_l4_1_3(mask, base, indx1, indx2, indx3) result(r)
    logical(4), intent(in) :: mask(:)
    logical(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(mask), 3)
    call same_shape(shape(mask), shape(indx1), 'ANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'ANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    r = base
    call ks_any_l4(mask, r, size(mask), size(base), shape7(shape(base)), 3, ix, what='ANY_SCATTER')
  end function

  function any_scatter_l4_2_1(mask, base, indx1) result(r)
    logical(4), intent(in) :: mask(:,:)
    logical(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical(4) :: r(size(base, 1))
    integer :: ix(size(mask), 1)
    call same_shape(shape(mask), shape(indx1), 'ANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    r = base
    call ks_any_l4(mask, r, size(mask), size(base), shape7(shape(base)), 1, ix, what='ANY_SCATTER')
  end function

  function any_scatter_l4_2_2(mask, base, indx1, indx2) result(r)
    logical(4), intent(in) :: mask(:,:)
    logical(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(mask), 2)
    call same_shape(shape(mask), shape(indx1), 'ANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    r = base
    call ks_any_l4(mask, r, size(mask), size(base), shape7(shape(base)), 2, ix, what='ANY_SCATTER')
  end function

  function any_scatter_l4_2_3(mask, base, indx1, indx2, indx3) result(r)
    logical(4), intent(in) :: mask(:,:)
    logical(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(mask), 3)
    call same_shape(shape(mask), shape(indx1), 'ANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'ANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    r = base
    call ks_any_l4(mask, r, size(mask), size(base), shape7(shape(base)), 3, ix, what='ANY_SCATTER')
  end function

  function any_scatter_l4_3_1(mask, base, indx1) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    logical(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical(4) :: r(size(base, 1))
    integer :: ix(size(mask), 1)
    call same_shape(shape(mask), shape(indx1), 'ANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    r = base
    call ks_any_l4(mask, r, size(mask), size(base), shape7(shape(base)), 1, ix, what='ANY_SCATTER')
  end function

  function any_scatter_l4_3_2(mask, base, indx1, indx2) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    logical(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(mask), 2)
    call same_shape(shape(mask), shape(indx1), 'ANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    r = base
    call ks_any_l4(mask, r, size(mask), size(base), shape7(shape(base)), 2, ix, what='ANY_SCATTER')
  end function

  function any_scatter_l4_3_3(mask, base, indx1, indx2, indx3) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    logical(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(mask), 3)
    call same_shape(shape(mask), shape(indx1), 'ANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'ANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    r = base
    call ks_any_l4(mask, r, size(mask), size(base), shape7(shape(base)), 3, ix, what='ANY_SCATTER')
  end function

  function any_scatter_l4_4_4(mask, base, indx1, indx2, indx3, indx4) result(r)
    logical(4), intent(in) :: mask(:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(mask), 4)
    call same_shape(shape(mask), shape(indx1), 'ANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'ANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    call same_shape(shape(mask), shape(indx4), 'ANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(mask)])
    r = base
    call ks_any_l4(mask, r, size(mask), size(base), shape7(shape(base)), 4, ix, what='ANY_SCATTER')
  end function

  function any_scatter_l4_5_5(mask, base, indx1, indx2, indx3, indx4, indx5) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(mask), 5)
    call same_shape(shape(mask), shape(indx1), 'ANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'ANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    call same_shape(shape(mask), shape(indx4), 'ANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(mask)])
    call same_shape(shape(mask), shape(indx5), 'ANY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(mask)])
    r = base
    call ks_any_l4(mask, r, size(mask), size(base), shape7(shape(base)), 5, ix, what='ANY_SCATTER')
  end function

  function any_scatter_l4_6_6(mask, base, indx1, indx2, indx3, indx4, indx5, indx6) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(mask), 6)
    call same_shape(shape(mask), shape(indx1), 'ANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'ANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    call same_shape(shape(mask), shape(indx4), 'ANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(mask)])
    call same_shape(shape(mask), shape(indx5), 'ANY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(mask)])
    call same_shape(shape(mask), shape(indx6), 'ANY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(mask)])
    r = base
    call ks_any_l4(mask, r, size(mask), size(base), shape7(shape(base)), 6, ix, what='ANY_SCATTER')
  end function

  function any_scatter_l4_7_7(mask, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(mask), 7)
    call same_shape(shape(mask), shape(indx1), 'ANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'ANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'ANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    call same_shape(shape(mask), shape(indx4), 'ANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(mask)])
    call same_shape(shape(mask), shape(indx5), 'ANY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(mask)])
    call same_shape(shape(mask), shape(indx6), 'ANY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(mask)])
    call same_shape(shape(mask), shape(indx7), 'ANY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(mask)])
    r = base
    call ks_any_l4(mask, r, size(mask), size(base), shape7(shape(base)), 7, ix, what='ANY_SCATTER')
  end function

  function copy_scatter_i4_1_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_1_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_1_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_1_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_2_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_2_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_2_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_2_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_3_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_3_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_3_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_3_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'COPY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i4_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'COPY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_copy_i4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_1_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_1_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_1_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_1_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_2_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_2_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_2_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_2_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_3_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_3_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_3_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_3_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'COPY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_i8_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'COPY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_copy_i8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_1_1(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_1_1_sm(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_1_2(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_1_2_sm(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_2_1(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_2_1_sm(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_2_2(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_2_2_sm(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_3_1(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_3_1_sm(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_3_2(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_3_2_sm(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'COPY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r4_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'COPY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_copy_r4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_1_1(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_1_1_sm(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_1_2(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_1_2_sm(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_2_1(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_2_1_sm(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_2_2(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_2_2_sm(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_3_1(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_3_1_sm(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_3_2(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_3_2_sm(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'COPY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_r8_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'COPY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_copy_r8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_1_1(array, base, indx1, mask) result(r)
    complex(4), intent(in) :: array(:)
    complex(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    complex(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_1_1_sm(array, base, indx1, mask) result(r)
    complex(4), intent(in) :: array(:)
    complex(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_1_2(array, base, indx1, indx2, mask) result(r)
    complex(4), intent(in) :: array(:)
    complex(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    complex(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_1_2_sm(array, base, indx1, indx2, mask) result(r)
    complex(4), intent(in) :: array(:)
    complex(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    complex(4), intent(in) :: array(:)
    complex(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    complex(4), intent(in) :: array(:)
    complex(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_2_1(array, base, indx1, mask) result(r)
    complex(4), intent(in) :: array(:,:)
    complex(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    complex(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_2_1_sm(array, base, indx1, mask) result(r)
    complex(4), intent(in) :: array(:,:)
    complex(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_2_2(array, base, indx1, indx2, mask) result(r)
    complex(4), intent(in) :: array(:,:)
    complex(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    complex(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_2_2_sm(array, base, indx1, indx2, mask) result(r)
    complex(4), intent(in) :: array(:,:)
    complex(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    complex(4), intent(in) :: array(:,:)
    complex(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    complex(4), intent(in) :: array(:,:)
    complex(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_3_1(array, base, indx1, mask) result(r)
    complex(4), intent(in) :: array(:,:,:)
    complex(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    complex(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_3_1_sm(array, base, indx1, mask) result(r)
    complex(4), intent(in) :: array(:,:,:)
    complex(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_3_2(array, base, indx1, indx2, mask) result(r)
    complex(4), intent(in) :: array(:,:,:)
    complex(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    complex(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_3_2_sm(array, base, indx1, indx2, mask) result(r)
    complex(4), intent(in) :: array(:,:,:)
    complex(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    complex(4), intent(in) :: array(:,:,:)
    complex(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    complex(4), intent(in) :: array(:,:,:)
    complex(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'COPY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c4_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'COPY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_copy_c4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_1_1(array, base, indx1, mask) result(r)
    complex(8), intent(in) :: array(:)
    complex(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    complex(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_1_1_sm(array, base, indx1, mask) result(r)
    complex(8), intent(in) :: array(:)
    complex(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_1_2(array, base, indx1, indx2, mask) result(r)
    complex(8), intent(in) :: array(:)
    complex(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    complex(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_1_2_sm(array, base, indx1, indx2, mask) result(r)
    complex(8), intent(in) :: array(:)
    complex(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    complex(8), intent(in) :: array(:)
    complex(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    complex(8), intent(in) :: array(:)
    complex(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_2_1(array, base, indx1, mask) result(r)
    complex(8), intent(in) :: array(:,:)
    complex(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    complex(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_2_1_sm(array, base, indx1, mask) result(r)
    complex(8), intent(in) :: array(:,:)
    complex(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_2_2(array, base, indx1, indx2, mask) result(r)
    complex(8), intent(in) :: array(:,:)
    complex(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    complex(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_2_2_sm(array, base, indx1, indx2, mask) result(r)
    complex(8), intent(in) :: array(:,:)
    complex(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    complex(8), intent(in) :: array(:,:)
    complex(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    complex(8), intent(in) :: array(:,:)
    complex(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_3_1(array, base, indx1, mask) result(r)
    complex(8), intent(in) :: array(:,:,:)
    complex(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    complex(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_3_1_sm(array, base, indx1, mask) result(r)
    complex(8), intent(in) :: array(:,:,:)
    complex(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_3_2(array, base, indx1, indx2, mask) result(r)
    complex(8), intent(in) :: array(:,:,:)
    complex(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    complex(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_3_2_sm(array, base, indx1, indx2, mask) result(r)
    complex(8), intent(in) :: array(:,:,:)
    complex(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    complex(8), intent(in) :: array(:,:,:)
    complex(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    complex(8), intent(in) :: array(:,:,:)
    complex(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'COPY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_c8_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'COPY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_copy_c8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_1_1(array, base, indx1, mask) result(r)
    logical(4), intent(in) :: array(:)
    logical(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    logical(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_1_1_sm(array, base, indx1, mask) result(r)
    logical(4), intent(in) :: array(:)
    logical(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_1_2(array, base, indx1, indx2, mask) result(r)
    logical(4), intent(in) :: array(:)
    logical(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    logical(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_1_2_sm(array, base, indx1, indx2, mask) result(r)
    logical(4), intent(in) :: array(:)
    logical(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    logical(4), intent(in) :: array(:)
    logical(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    logical(4), intent(in) :: array(:)
    logical(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_2_1(array, base, indx1, mask) result(r)
    logical(4), intent(in) :: array(:,:)
    logical(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    logical(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_2_1_sm(array, base, indx1, mask) result(r)
    logical(4), intent(in) :: array(:,:)
    logical(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_2_2(array, base, indx1, indx2, mask) result(r)
    logical(4), intent(in) :: array(:,:)
    logical(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    logical(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_2_2_sm(array, base, indx1, indx2, mask) result(r)
    logical(4), intent(in) :: array(:,:)
    logical(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    logical(4), intent(in) :: array(:,:)
    logical(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    logical(4), intent(in) :: array(:,:)
    logical(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_3_1(array, base, indx1, mask) result(r)
    logical(4), intent(in) :: array(:,:,:)
    logical(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    logical(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_3_1_sm(array, base, indx1, mask) result(r)
    logical(4), intent(in) :: array(:,:,:)
    logical(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_3_2(array, base, indx1, indx2, mask) result(r)
    logical(4), intent(in) :: array(:,:,:)
    logical(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_3_2_sm(array, base, indx1, indx2, mask) result(r)
    logical(4), intent(in) :: array(:,:,:)
    logical(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    logical(4), intent(in) :: array(:,:,:)
    logical(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    logical(4), intent(in) :: array(:,:,:)
    logical(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    logical(4), intent(in) :: array(:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    logical(4), intent(in) :: array(:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    logical(4), intent(in) :: array(:,:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    logical(4), intent(in) :: array(:,:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    logical(4), intent(in) :: array(:,:,:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    logical(4), intent(in) :: array(:,:,:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    logical(4), intent(in) :: array(:,:,:,:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'COPY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'COPY_SCATTER', 'MASK')
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='COPY_SCATTER')
  end function

  function copy_scatter_l4_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    logical(4), intent(in) :: array(:,:,:,:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'COPY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'COPY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'COPY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'COPY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'COPY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'COPY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'COPY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_copy_l4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='COPY_SCATTER')
  end function

  function count_scatter_l4_1_1(mask, base, indx1) result(r)
    logical(4), intent(in) :: mask(:)
    integer, intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    integer :: r(size(base, 1))
    integer :: ix(size(mask), 1)
    call same_shape(shape(mask), shape(indx1), 'COUNT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    r = base
    call ks_count_l4(mask, r, size(mask), size(base), shape7(shape(base)), 1, ix, what='COUNT_SCATTER')
  end function

  function count_scatter_l4_1_2(mask, base, indx1, indx2) result(r)
    logical(4), intent(in) :: mask(:)
    integer, intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    integer :: r(size(base, 1), size(base, 2))
    integer :: ix(size(mask), 2)
    call same_shape(shape(mask), shape(indx1), 'COUNT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'COUNT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    r = base
    call ks_count_l4(mask, r, size(mask), size(base), shape7(shape(base)), 2, ix, what='COUNT_SCATTER')
  end function

  function count_scatter_l4_1_3(mask, base, indx1, indx2, indx3) result(r)
    logical(4), intent(in) :: mask(:)
    integer, intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    integer :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(mask), 3)
    call same_shape(shape(mask), shape(indx1), 'COUNT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'COUNT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'COUNT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    r = base
    call ks_count_l4(mask, r, size(mask), size(base), shape7(shape(base)), 3, ix, what='COUNT_SCATTER')
  end function

  function count_scatter_l4_2_1(mask, base, indx1) result(r)
    logical(4), intent(in) :: mask(:,:)
    integer, intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    integer :: r(size(base, 1))
    integer :: ix(size(mask), 1)
    call same_shape(shape(mask), shape(indx1), 'COUNT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    r = base
    call ks_count_l4(mask, r, size(mask), size(base), shape7(shape(base)), 1, ix, what='COUNT_SCATTER')
  end function

  function count_scatter_l4_2_2(mask, base, indx1, indx2) result(r)
    logical(4), intent(in) :: mask(:,:)
    integer, intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    integer :: r(size(base, 1), size(base, 2))
    integer :: ix(size(mask), 2)
    call same_shape(shape(mask), shape(indx1), 'COUNT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'COUNT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    r = base
    call ks_count_l4(mask, r, size(mask), size(base), shape7(shape(base)), 2, ix, what='COUNT_SCATTER')
  end function

  function count_scatter_l4_2_3(mask, base, indx1, indx2, indx3) result(r)
    logical(4), intent(in) :: mask(:,:)
    integer, intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    integer :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(mask), 3)
    call same_shape(shape(mask), shape(indx1), 'COUNT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'COUNT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'COUNT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    r = base
    call ks_count_l4(mask, r, size(mask), size(base), shape7(shape(base)), 3, ix, what='COUNT_SCATTER')
  end function

  function count_scatter_l4_3_1(mask, base, indx1) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    integer, intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    integer :: r(size(base, 1))
    integer :: ix(size(mask), 1)
    call same_shape(shape(mask), shape(indx1), 'COUNT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    r = base
    call ks_count_l4(mask, r, size(mask), size(base), shape7(shape(base)), 1, ix, what='COUNT_SCATTER')
  end function

  function count_scatter_l4_3_2(mask, base, indx1, indx2) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    integer, intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    integer :: r(size(base, 1), size(base, 2))
    integer :: ix(size(mask), 2)
    call same_shape(shape(mask), shape(indx1), 'COUNT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'COUNT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    r = base
    call ks_count_l4(mask, r, size(mask), size(base), shape7(shape(base)), 2, ix, what='COUNT_SCATTER')
  end function

  function count_scatter_l4_3_3(mask, base, indx1, indx2, indx3) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    integer, intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    integer :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(mask), 3)
    call same_shape(shape(mask), shape(indx1), 'COUNT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'COUNT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'COUNT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    r = base
    call ks_count_l4(mask, r, size(mask), size(base), shape7(shape(base)), 3, ix, what='COUNT_SCATTER')
  end function

  function count_scatter_l4_4_4(mask, base, indx1, indx2, indx3, indx4) result(r)
    logical(4), intent(in) :: mask(:,:,:,:)
    integer, intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    integer :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(mask), 4)
    call same_shape(shape(mask), shape(indx1), 'COUNT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'COUNT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'COUNT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    call same_shape(shape(mask), shape(indx4), 'COUNT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(mask)])
    r = base
    call ks_count_l4(mask, r, size(mask), size(base), shape7(shape(base)), 4, ix, what='COUNT_SCATTER')
  end function

  function count_scatter_l4_5_5(mask, base, indx1, indx2, indx3, indx4, indx5) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:)
    integer, intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    integer :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(mask), 5)
    call same_shape(shape(mask), shape(indx1), 'COUNT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'COUNT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'COUNT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    call same_shape(shape(mask), shape(indx4), 'COUNT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(mask)])
    call same_shape(shape(mask), shape(indx5), 'COUNT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(mask)])
    r = base
    call ks_count_l4(mask, r, size(mask), size(base), shape7(shape(base)), 5, ix, what='COUNT_SCATTER')
  end function

  function count_scatter_l4_6_6(mask, base, indx1, indx2, indx3, indx4, indx5, indx6) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:)
    integer, intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    integer :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(mask), 6)
    call same_shape(shape(mask), shape(indx1), 'COUNT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'COUNT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'COUNT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    call same_shape(shape(mask), shape(indx4), 'COUNT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(mask)])
    call same_shape(shape(mask), shape(indx5), 'COUNT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(mask)])
    call same_shape(shape(mask), shape(indx6), 'COUNT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(mask)])
    r = base
    call ks_count_l4(mask, r, size(mask), size(base), shape7(shape(base)), 6, ix, what='COUNT_SCATTER')
  end function

  function count_scatter_l4_7_7(mask, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:,:)
    integer, intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    integer :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(mask), 7)
    call same_shape(shape(mask), shape(indx1), 'COUNT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'COUNT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'COUNT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    call same_shape(shape(mask), shape(indx4), 'COUNT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(mask)])
    call same_shape(shape(mask), shape(indx5), 'COUNT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(mask)])
    call same_shape(shape(mask), shape(indx6), 'COUNT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(mask)])
    call same_shape(shape(mask), shape(indx7), 'COUNT_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(mask)])
    r = base
    call ks_count_l4(mask, r, size(mask), size(base), shape7(shape(base)), 7, ix, what='COUNT_SCATTER')
  end function

  function iall_scatter_i4_1_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_1_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_1_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_1_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_2_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_2_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_2_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_2_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_3_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_3_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_3_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_3_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IALL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IALL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IALL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IALL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IALL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IALL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IALL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IALL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'IALL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i4_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IALL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IALL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'IALL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_iall_i4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_1_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_1_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_1_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_1_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_2_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_2_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_2_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_2_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_3_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_3_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_3_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_3_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IALL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IALL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IALL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IALL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IALL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IALL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IALL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IALL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'IALL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IALL_SCATTER', 'MASK')
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='IALL_SCATTER')
  end function

  function iall_scatter_i8_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'IALL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IALL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IALL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IALL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IALL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IALL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'IALL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_iall_i8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='IALL_SCATTER')
  end function

  function iany_scatter_i4_1_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_1_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_1_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_1_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_2_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_2_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_2_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_2_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_3_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_3_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_3_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_3_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IANY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IANY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IANY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IANY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IANY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IANY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IANY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IANY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'IANY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i4_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IANY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IANY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'IANY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_iany_i4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_1_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_1_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_1_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_1_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_2_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_2_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_2_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_2_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_3_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_3_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_3_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_3_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IANY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IANY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IANY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IANY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IANY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IANY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IANY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IANY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'IANY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IANY_SCATTER', 'MASK')
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='IANY_SCATTER')
  end function

  function iany_scatter_i8_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'IANY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IANY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IANY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IANY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IANY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IANY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'IANY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_iany_i8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='IANY_SCATTER')
  end function

  function iparity_scatter_i4_1_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_1_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_1_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_1_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_2_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_2_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_2_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_2_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_3_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_3_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_3_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_3_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IPARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IPARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IPARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IPARITY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IPARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IPARITY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IPARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IPARITY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IPARITY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IPARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IPARITY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IPARITY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IPARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IPARITY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IPARITY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'IPARITY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i4_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IPARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IPARITY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IPARITY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'IPARITY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_iparity_i4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_1_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_1_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_1_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_1_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_2_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_2_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_2_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_2_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_3_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_3_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_3_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_3_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IPARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IPARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IPARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IPARITY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IPARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IPARITY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IPARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IPARITY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IPARITY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IPARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IPARITY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IPARITY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IPARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IPARITY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IPARITY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'IPARITY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'IPARITY_SCATTER', 'MASK')
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='IPARITY_SCATTER')
  end function

  function iparity_scatter_i8_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'IPARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'IPARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'IPARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'IPARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'IPARITY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'IPARITY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'IPARITY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_iparity_i8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='IPARITY_SCATTER')
  end function

  function maxval_scatter_i4_1_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_1_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_1_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_1_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_2_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_2_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_2_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_2_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_3_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_3_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_3_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_3_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MAXVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MAXVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MAXVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'MAXVAL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i4_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MAXVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'MAXVAL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_maxval_i4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_1_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_1_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_1_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_1_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_2_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_2_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_2_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_2_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_3_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_3_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_3_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_3_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MAXVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MAXVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MAXVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'MAXVAL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_i8_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MAXVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'MAXVAL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_maxval_i8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_1_1(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_1_1_sm(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_1_2(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_1_2_sm(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_2_1(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_2_1_sm(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_2_2(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_2_2_sm(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_3_1(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_3_1_sm(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_3_2(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_3_2_sm(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MAXVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MAXVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MAXVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'MAXVAL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r4_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MAXVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'MAXVAL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_maxval_r4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_1_1(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_1_1_sm(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_1_2(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_1_2_sm(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_2_1(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_2_1_sm(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_2_2(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_2_2_sm(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_3_1(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_3_1_sm(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_3_2(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_3_2_sm(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MAXVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MAXVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MAXVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'MAXVAL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MAXVAL_SCATTER', 'MASK')
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='MAXVAL_SCATTER')
  end function

  function maxval_scatter_r8_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'MAXVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MAXVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MAXVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MAXVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MAXVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MAXVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'MAXVAL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_maxval_r8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='MAXVAL_SCATTER')
  end function

  function minval_scatter_i4_1_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_1_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_1_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_1_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_2_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_2_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_2_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_2_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_3_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_3_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_3_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_3_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MINVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MINVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MINVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'MINVAL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i4_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MINVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'MINVAL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_minval_i4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_1_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_1_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_1_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_1_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_2_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_2_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_2_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_2_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_3_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_3_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_3_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_3_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MINVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MINVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MINVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'MINVAL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_i8_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MINVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'MINVAL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_minval_i8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_1_1(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_1_1_sm(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_1_2(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_1_2_sm(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_2_1(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_2_1_sm(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_2_2(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_2_2_sm(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_3_1(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_3_1_sm(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_3_2(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_3_2_sm(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MINVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MINVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MINVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'MINVAL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r4_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MINVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'MINVAL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_minval_r4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_1_1(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_1_1_sm(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_1_2(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_1_2_sm(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_2_1(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_2_1_sm(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_2_2(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_2_2_sm(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_3_1(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_3_1_sm(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_3_2(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_3_2_sm(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MINVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MINVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MINVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'MINVAL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'MINVAL_SCATTER', 'MASK')
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='MINVAL_SCATTER')
  end function

  function minval_scatter_r8_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'MINVAL_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'MINVAL_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'MINVAL_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'MINVAL_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'MINVAL_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'MINVAL_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'MINVAL_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_minval_r8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='MINVAL_SCATTER')
  end function

  function parity_scatter_l4_1_1(mask, base, indx1) result(r)
    logical(4), intent(in) :: mask(:)
    logical(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical(4) :: r(size(base, 1))
    integer :: ix(size(mask), 1)
    call same_shape(shape(mask), shape(indx1), 'PARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    r = base
    call ks_parity_l4(mask, r, size(mask), size(base), shape7(shape(base)), 1, ix, what='PARITY_SCATTER')
  end function

  function parity_scatter_l4_1_2(mask, base, indx1, indx2) result(r)
    logical(4), intent(in) :: mask(:)
    logical(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(mask), 2)
    call same_shape(shape(mask), shape(indx1), 'PARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'PARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    r = base
    call ks_parity_l4(mask, r, size(mask), size(base), shape7(shape(base)), 2, ix, what='PARITY_SCATTER')
  end function

  function parity_scatter_l4_1_3(mask, base, indx1, indx2, indx3) result(r)
    logical(4), intent(in) :: mask(:)
    logical(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(mask), 3)
    call same_shape(shape(mask), shape(indx1), 'PARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'PARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'PARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    r = base
    call ks_parity_l4(mask, r, size(mask), size(base), shape7(shape(base)), 3, ix, what='PARITY_SCATTER')
  end function

  function parity_scatter_l4_2_1(mask, base, indx1) result(r)
    logical(4), intent(in) :: mask(:,:)
    logical(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical(4) :: r(size(base, 1))
    integer :: ix(size(mask), 1)
    call same_shape(shape(mask), shape(indx1), 'PARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    r = base
    call ks_parity_l4(mask, r, size(mask), size(base), shape7(shape(base)), 1, ix, what='PARITY_SCATTER')
  end function

  function parity_scatter_l4_2_2(mask, base, indx1, indx2) result(r)
    logical(4), intent(in) :: mask(:,:)
    logical(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(mask), 2)
    call same_shape(shape(mask), shape(indx1), 'PARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'PARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    r = base
    call ks_parity_l4(mask, r, size(mask), size(base), shape7(shape(base)), 2, ix, what='PARITY_SCATTER')
  end function

  function parity_scatter_l4_2_3(mask, base, indx1, indx2, indx3) result(r)
    logical(4), intent(in) :: mask(:,:)
    logical(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(mask), 3)
    call same_shape(shape(mask), shape(indx1), 'PARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'PARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'PARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    r = base
    call ks_parity_l4(mask, r, size(mask), size(base), shape7(shape(base)), 3, ix, what='PARITY_SCATTER')
  end function

  function parity_scatter_l4_3_1(mask, base, indx1) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    logical(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical(4) :: r(size(base, 1))
    integer :: ix(size(mask), 1)
    call same_shape(shape(mask), shape(indx1), 'PARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    r = base
    call ks_parity_l4(mask, r, size(mask), size(base), shape7(shape(base)), 1, ix, what='PARITY_SCATTER')
  end function

  function parity_scatter_l4_3_2(mask, base, indx1, indx2) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    logical(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(mask), 2)
    call same_shape(shape(mask), shape(indx1), 'PARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'PARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    r = base
    call ks_parity_l4(mask, r, size(mask), size(base), shape7(shape(base)), 2, ix, what='PARITY_SCATTER')
  end function

  function parity_scatter_l4_3_3(mask, base, indx1, indx2, indx3) result(r)
    logical(4), intent(in) :: mask(:,:,:)
    logical(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(mask), 3)
    call same_shape(shape(mask), shape(indx1), 'PARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'PARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'PARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    r = base
    call ks_parity_l4(mask, r, size(mask), size(base), shape7(shape(base)), 3, ix, what='PARITY_SCATTER')
  end function

  function parity_scatter_l4_4_4(mask, base, indx1, indx2, indx3, indx4) result(r)
    logical(4), intent(in) :: mask(:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(mask), 4)
    call same_shape(shape(mask), shape(indx1), 'PARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'PARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'PARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    call same_shape(shape(mask), shape(indx4), 'PARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(mask)])
    r = base
    call ks_parity_l4(mask, r, size(mask), size(base), shape7(shape(base)), 4, ix, what='PARITY_SCATTER')
  end function

  function parity_scatter_l4_5_5(mask, base, indx1, indx2, indx3, indx4, indx5) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(mask), 5)
    call same_shape(shape(mask), shape(indx1), 'PARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'PARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'PARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    call same_shape(shape(mask), shape(indx4), 'PARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(mask)])
    call same_shape(shape(mask), shape(indx5), 'PARITY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(mask)])
    r = base
    call ks_parity_l4(mask, r, size(mask), size(base), shape7(shape(base)), 5, ix, what='PARITY_SCATTER')
  end function

  function parity_scatter_l4_6_6(mask, base, indx1, indx2, indx3, indx4, indx5, indx6) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(mask), 6)
    call same_shape(shape(mask), shape(indx1), 'PARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'PARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'PARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    call same_shape(shape(mask), shape(indx4), 'PARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(mask)])
    call same_shape(shape(mask), shape(indx5), 'PARITY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(mask)])
    call same_shape(shape(mask), shape(indx6), 'PARITY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(mask)])
    r = base
    call ks_parity_l4(mask, r, size(mask), size(base), shape7(shape(base)), 6, ix, what='PARITY_SCATTER')
  end function

  function parity_scatter_l4_7_7(mask, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7) result(r)
    logical(4), intent(in) :: mask(:,:,:,:,:,:,:)
    logical(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(mask), 7)
    call same_shape(shape(mask), shape(indx1), 'PARITY_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(mask)])
    call same_shape(shape(mask), shape(indx2), 'PARITY_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(mask)])
    call same_shape(shape(mask), shape(indx3), 'PARITY_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(mask)])
    call same_shape(shape(mask), shape(indx4), 'PARITY_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(mask)])
    call same_shape(shape(mask), shape(indx5), 'PARITY_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(mask)])
    call same_shape(shape(mask), shape(indx6), 'PARITY_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(mask)])
    call same_shape(shape(mask), shape(indx7), 'PARITY_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(mask)])
    r = base
    call ks_parity_l4(mask, r, size(mask), size(base), shape7(shape(base)), 7, ix, what='PARITY_SCATTER')
  end function

  function product_scatter_i4_1_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_1_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_1_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_1_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_2_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_2_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_2_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_2_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_3_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_3_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_3_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_3_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'PRODUCT_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i4_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'PRODUCT_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_product_i4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_1_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_1_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_1_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_1_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_2_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_2_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_2_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_2_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_3_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_3_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_3_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_3_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'PRODUCT_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_i8_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'PRODUCT_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_product_i8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_1_1(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_1_1_sm(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_1_2(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_1_2_sm(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_2_1(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_2_1_sm(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_2_2(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_2_2_sm(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_3_1(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_3_1_sm(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_3_2(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_3_2_sm(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'PRODUCT_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r4_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'PRODUCT_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_product_r4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_1_1(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_1_1_sm(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_1_2(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_1_2_sm(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_2_1(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_2_1_sm(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_2_2(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_2_2_sm(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_3_1(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_3_1_sm(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_3_2(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_3_2_sm(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'PRODUCT_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_r8_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'PRODUCT_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_product_r8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_1_1(array, base, indx1, mask) result(r)
    complex(4), intent(in) :: array(:)
    complex(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    complex(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_1_1_sm(array, base, indx1, mask) result(r)
    complex(4), intent(in) :: array(:)
    complex(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_1_2(array, base, indx1, indx2, mask) result(r)
    complex(4), intent(in) :: array(:)
    complex(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    complex(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_1_2_sm(array, base, indx1, indx2, mask) result(r)
    complex(4), intent(in) :: array(:)
    complex(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    complex(4), intent(in) :: array(:)
    complex(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    complex(4), intent(in) :: array(:)
    complex(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_2_1(array, base, indx1, mask) result(r)
    complex(4), intent(in) :: array(:,:)
    complex(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    complex(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_2_1_sm(array, base, indx1, mask) result(r)
    complex(4), intent(in) :: array(:,:)
    complex(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_2_2(array, base, indx1, indx2, mask) result(r)
    complex(4), intent(in) :: array(:,:)
    complex(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    complex(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_2_2_sm(array, base, indx1, indx2, mask) result(r)
    complex(4), intent(in) :: array(:,:)
    complex(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    complex(4), intent(in) :: array(:,:)
    complex(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    complex(4), intent(in) :: array(:,:)
    complex(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_3_1(array, base, indx1, mask) result(r)
    complex(4), intent(in) :: array(:,:,:)
    complex(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    complex(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_3_1_sm(array, base, indx1, mask) result(r)
    complex(4), intent(in) :: array(:,:,:)
    complex(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_3_2(array, base, indx1, indx2, mask) result(r)
    complex(4), intent(in) :: array(:,:,:)
    complex(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    complex(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_3_2_sm(array, base, indx1, indx2, mask) result(r)
    complex(4), intent(in) :: array(:,:,:)
    complex(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    complex(4), intent(in) :: array(:,:,:)
    complex(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    complex(4), intent(in) :: array(:,:,:)
    complex(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'PRODUCT_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c4_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'PRODUCT_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_product_c4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_1_1(array, base, indx1, mask) result(r)
    complex(8), intent(in) :: array(:)
    complex(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    complex(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_1_1_sm(array, base, indx1, mask) result(r)
    complex(8), intent(in) :: array(:)
    complex(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_1_2(array, base, indx1, indx2, mask) result(r)
    complex(8), intent(in) :: array(:)
    complex(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    complex(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_1_2_sm(array, base, indx1, indx2, mask) result(r)
    complex(8), intent(in) :: array(:)
    complex(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    complex(8), intent(in) :: array(:)
    complex(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    complex(8), intent(in) :: array(:)
    complex(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_2_1(array, base, indx1, mask) result(r)
    complex(8), intent(in) :: array(:,:)
    complex(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    complex(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_2_1_sm(array, base, indx1, mask) result(r)
    complex(8), intent(in) :: array(:,:)
    complex(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_2_2(array, base, indx1, indx2, mask) result(r)
    complex(8), intent(in) :: array(:,:)
    complex(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    complex(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_2_2_sm(array, base, indx1, indx2, mask) result(r)
    complex(8), intent(in) :: array(:,:)
    complex(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    complex(8), intent(in) :: array(:,:)
    complex(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    complex(8), intent(in) :: array(:,:)
    complex(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_3_1(array, base, indx1, mask) result(r)
    complex(8), intent(in) :: array(:,:,:)
    complex(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    complex(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_3_1_sm(array, base, indx1, mask) result(r)
    complex(8), intent(in) :: array(:,:,:)
    complex(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_3_2(array, base, indx1, indx2, mask) result(r)
    complex(8), intent(in) :: array(:,:,:)
    complex(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    complex(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_3_2_sm(array, base, indx1, indx2, mask) result(r)
    complex(8), intent(in) :: array(:,:,:)
    complex(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    complex(8), intent(in) :: array(:,:,:)
    complex(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    complex(8), intent(in) :: array(:,:,:)
    complex(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'PRODUCT_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'PRODUCT_SCATTER', 'MASK')
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='PRODUCT_SCATTER')
  end function

  function product_scatter_c8_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'PRODUCT_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'PRODUCT_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'PRODUCT_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'PRODUCT_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'PRODUCT_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'PRODUCT_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'PRODUCT_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_product_c8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='PRODUCT_SCATTER')
  end function

  function sum_scatter_i4_1_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_1_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_1_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_1_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_2_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_2_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_2_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_2_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_3_1(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_3_1_sm(array, base, indx1, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_3_2(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_3_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'SUM_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i4_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'SUM_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_sum_i4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_1_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_1_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_1_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_1_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_2_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_2_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_2_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_2_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_3_1(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_3_1_sm(array, base, indx1, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_3_2(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_3_2_sm(array, base, indx1, indx2, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'SUM_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_i8_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    integer(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'SUM_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_sum_i8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_1_1(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_1_1_sm(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_1_2(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_1_2_sm(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_2_1(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_2_1_sm(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_2_2(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_2_2_sm(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_3_1(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_3_1_sm(array, base, indx1, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_3_2(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_3_2_sm(array, base, indx1, indx2, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(4), intent(in) :: array(:,:,:)
    real(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'SUM_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r4_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    real(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'SUM_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_sum_r4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_1_1(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_1_1_sm(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_1_2(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_1_2_sm(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_2_1(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_2_1_sm(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_2_2(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_2_2_sm(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_3_1(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_3_1_sm(array, base, indx1, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_3_2(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_3_2_sm(array, base, indx1, indx2, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    real(8), intent(in) :: array(:,:,:)
    real(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'SUM_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_r8_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    real(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    real(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'SUM_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_sum_r8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_1_1(array, base, indx1, mask) result(r)
    complex(4), intent(in) :: array(:)
    complex(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    complex(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_1_1_sm(array, base, indx1, mask) result(r)
    complex(4), intent(in) :: array(:)
    complex(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_1_2(array, base, indx1, indx2, mask) result(r)
    complex(4), intent(in) :: array(:)
    complex(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    complex(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_1_2_sm(array, base, indx1, indx2, mask) result(r)
    complex(4), intent(in) :: array(:)
    complex(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    complex(4), intent(in) :: array(:)
    complex(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    complex(4), intent(in) :: array(:)
    complex(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_2_1(array, base, indx1, mask) result(r)
    complex(4), intent(in) :: array(:,:)
    complex(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    complex(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_2_1_sm(array, base, indx1, mask) result(r)
    complex(4), intent(in) :: array(:,:)
    complex(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_2_2(array, base, indx1, indx2, mask) result(r)
    complex(4), intent(in) :: array(:,:)
    complex(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    complex(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_2_2_sm(array, base, indx1, indx2, mask) result(r)
    complex(4), intent(in) :: array(:,:)
    complex(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    complex(4), intent(in) :: array(:,:)
    complex(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    complex(4), intent(in) :: array(:,:)
    complex(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_3_1(array, base, indx1, mask) result(r)
    complex(4), intent(in) :: array(:,:,:)
    complex(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    complex(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_3_1_sm(array, base, indx1, mask) result(r)
    complex(4), intent(in) :: array(:,:,:)
    complex(4), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_3_2(array, base, indx1, indx2, mask) result(r)
    complex(4), intent(in) :: array(:,:,:)
    complex(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    complex(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_3_2_sm(array, base, indx1, indx2, mask) result(r)
    complex(4), intent(in) :: array(:,:,:)
    complex(4), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    complex(4), intent(in) :: array(:,:,:)
    complex(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    complex(4), intent(in) :: array(:,:,:)
    complex(4), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'SUM_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c4_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    complex(4), intent(in) :: array(:,:,:,:,:,:,:)
    complex(4), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(4) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'SUM_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_sum_c4(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_1_1(array, base, indx1, mask) result(r)
    complex(8), intent(in) :: array(:)
    complex(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in), optional :: mask(:)
    complex(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_1_1_sm(array, base, indx1, mask) result(r)
    complex(8), intent(in) :: array(:)
    complex(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_1_2(array, base, indx1, indx2, mask) result(r)
    complex(8), intent(in) :: array(:)
    complex(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in), optional :: mask(:)
    complex(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_1_2_sm(array, base, indx1, indx2, mask) result(r)
    complex(8), intent(in) :: array(:)
    complex(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:), indx2(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_1_3(array, base, indx1, indx2, indx3, mask) result(r)
    complex(8), intent(in) :: array(:)
    complex(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in), optional :: mask(:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_1_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    complex(8), intent(in) :: array(:)
    complex(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:), indx2(:), indx3(:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_2_1(array, base, indx1, mask) result(r)
    complex(8), intent(in) :: array(:,:)
    complex(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in), optional :: mask(:,:)
    complex(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_2_1_sm(array, base, indx1, mask) result(r)
    complex(8), intent(in) :: array(:,:)
    complex(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_2_2(array, base, indx1, indx2, mask) result(r)
    complex(8), intent(in) :: array(:,:)
    complex(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in), optional :: mask(:,:)
    complex(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_2_2_sm(array, base, indx1, indx2, mask) result(r)
    complex(8), intent(in) :: array(:,:)
    complex(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_2_3(array, base, indx1, indx2, indx3, mask) result(r)
    complex(8), intent(in) :: array(:,:)
    complex(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in), optional :: mask(:,:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_2_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    complex(8), intent(in) :: array(:,:)
    complex(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:), indx2(:,:), indx3(:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_3_1(array, base, indx1, mask) result(r)
    complex(8), intent(in) :: array(:,:,:)
    complex(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    complex(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_3_1_sm(array, base, indx1, mask) result(r)
    complex(8), intent(in) :: array(:,:,:)
    complex(8), intent(in) :: base(:)
    integer, intent(in) :: indx1(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1))
    integer :: ix(size(array), 1)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    m = mask
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 1, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_3_2(array, base, indx1, indx2, mask) result(r)
    complex(8), intent(in) :: array(:,:,:)
    complex(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    complex(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_3_2_sm(array, base, indx1, indx2, mask) result(r)
    complex(8), intent(in) :: array(:,:,:)
    complex(8), intent(in) :: base(:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2))
    integer :: ix(size(array), 2)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    m = mask
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 2, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_3_3(array, base, indx1, indx2, indx3, mask) result(r)
    complex(8), intent(in) :: array(:,:,:)
    complex(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in), optional :: mask(:,:,:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_3_3_sm(array, base, indx1, indx2, indx3, mask) result(r)
    complex(8), intent(in) :: array(:,:,:)
    complex(8), intent(in) :: base(:,:,:)
    integer, intent(in) :: indx1(:,:,:), indx2(:,:,:), indx3(:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3))
    integer :: ix(size(array), 3)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    m = mask
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 3, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_4_4(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_4_4_sm(array, base, indx1, indx2, indx3, indx4, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:), indx2(:,:,:,:), indx3(:,:,:,:), indx4(:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4))
    integer :: ix(size(array), 4)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    m = mask
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 4, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_5_5(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_5_5_sm(array, base, indx1, indx2, indx3, indx4, indx5, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:), indx2(:,:,:,:,:), indx3(:,:,:,:,:), indx4(:,:,:,:,:), indx5(:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5))
    integer :: ix(size(array), 5)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    m = mask
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 5, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_6_6(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_6_6_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:), indx2(:,:,:,:,:,:), indx3(:,:,:,:,:,:), indx4(:,:,:,:,:,:), &
      & indx5(:,:,:,:,:,:), indx6(:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6))
    integer :: ix(size(array), 6)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    m = mask
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 6, ix, mask=m, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_7_7(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in), optional :: mask(:,:,:,:,:,:,:)
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'SUM_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    if (present(mask)) call same_shape(shape(array), shape(mask), 'SUM_SCATTER', 'MASK')
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=mask, what='SUM_SCATTER')
  end function

  function sum_scatter_c8_7_7_sm(array, base, indx1, indx2, indx3, indx4, indx5, indx6, indx7, mask) result(r)
    complex(8), intent(in) :: array(:,:,:,:,:,:,:)
    complex(8), intent(in) :: base(:,:,:,:,:,:,:)
    integer, intent(in) :: indx1(:,:,:,:,:,:,:), indx2(:,:,:,:,:,:,:), indx3(:,:,:,:,:,:,:), &
      & indx4(:,:,:,:,:,:,:), indx5(:,:,:,:,:,:,:), indx6(:,:,:,:,:,:,:), indx7(:,:,:,:,:,:,:)
    logical, intent(in) :: mask
    logical :: m(size(array))
    complex(8) :: r(size(base, 1), size(base, 2), size(base, 3), size(base, 4), size(base, 5), size(base, 6), &
      & size(base, 7))
    integer :: ix(size(array), 7)
    call same_shape(shape(array), shape(indx1), 'SUM_SCATTER', 'INDX1')
    ix(:, 1) = reshape(indx1, [size(array)])
    call same_shape(shape(array), shape(indx2), 'SUM_SCATTER', 'INDX2')
    ix(:, 2) = reshape(indx2, [size(array)])
    call same_shape(shape(array), shape(indx3), 'SUM_SCATTER', 'INDX3')
    ix(:, 3) = reshape(indx3, [size(array)])
    call same_shape(shape(array), shape(indx4), 'SUM_SCATTER', 'INDX4')
    ix(:, 4) = reshape(indx4, [size(array)])
    call same_shape(shape(array), shape(indx5), 'SUM_SCATTER', 'INDX5')
    ix(:, 5) = reshape(indx5, [size(array)])
    call same_shape(shape(array), shape(indx6), 'SUM_SCATTER', 'INDX6')
    ix(:, 6) = reshape(indx6, [size(array)])
    call same_shape(shape(array), shape(indx7), 'SUM_SCATTER', 'INDX7')
    ix(:, 7) = reshape(indx7, [size(array)])
    m = mask
    r = base
    call ks_sum_c8(array, r, size(array), size(base), shape7(shape(base)), 7, ix, mask=m, what='SUM_SCATTER')
  end function
end module hpf_library_scatter
