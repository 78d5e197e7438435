! Written by scripts/gen_hpf_library.py: edit the generator, not this file.
! Grading and sorting, stable: equal elements keep their order.
module hpf_library_sort
  use hpf_library_support
  use hpf_library_kernels
  implicit none
contains

  function grade_up_i4_1(array) result(r)
    integer(4), intent(in) :: array(:)
    integer :: r(1, size(array))
    integer :: perm(size(array)), k
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 1, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_i4_1(array, dim) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1))
    call k_grade_i4(array, r, size(array), shape7(shape(array)), 1, dim, .false., 'GRADE_UP')
  end function

  function sort_up_i4_1(array, dim) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    integer(4) :: r(size(array, 1))
    integer :: perm(size(array, 1))
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 1, dim, .false., 'SORT_UP')
    call k_place_i4(array, perm, r, size(array), shape7(shape(array)), 1, dim, 'SORT_UP')
  end function

  function grade_up_i4_2(array) result(r)
    integer(4), intent(in) :: array(:,:)
    integer :: r(2, size(array))
    integer :: perm(size(array)), k
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 2, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_i4_2(array, dim) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2))
    call k_grade_i4(array, r, size(array), shape7(shape(array)), 2, dim, .false., 'GRADE_UP')
  end function

  function sort_up_i4_2(array, dim) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    integer(4) :: r(size(array, 1), size(array, 2))
    integer :: perm(size(array, 1), size(array, 2))
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 2, dim, .false., 'SORT_UP')
    call k_place_i4(array, perm, r, size(array), shape7(shape(array)), 2, dim, 'SORT_UP')
  end function

  function grade_up_i4_3(array) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer :: r(3, size(array))
    integer :: perm(size(array)), k
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 3, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_i4_3(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_i4(array, r, size(array), shape7(shape(array)), 3, dim, .false., 'GRADE_UP')
  end function

  function sort_up_i4_3(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 3, dim, .false., 'SORT_UP')
    call k_place_i4(array, perm, r, size(array), shape7(shape(array)), 3, dim, 'SORT_UP')
  end function

  function grade_up_i4_4(array) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer :: r(4, size(array))
    integer :: perm(size(array)), k
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 4, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_i4_4(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_i4(array, r, size(array), shape7(shape(array)), 4, dim, .false., 'GRADE_UP')
  end function

  function sort_up_i4_4(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 4, dim, .false., 'SORT_UP')
    call k_place_i4(array, perm, r, size(array), shape7(shape(array)), 4, dim, 'SORT_UP')
  end function

  function grade_up_i4_5(array) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer :: r(5, size(array))
    integer :: perm(size(array)), k
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 5, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_i4_5(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_i4(array, r, size(array), shape7(shape(array)), 5, dim, .false., 'GRADE_UP')
  end function

  function sort_up_i4_5(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 5, dim, .false., 'SORT_UP')
    call k_place_i4(array, perm, r, size(array), shape7(shape(array)), 5, dim, 'SORT_UP')
  end function

  function grade_up_i4_6(array) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer :: r(6, size(array))
    integer :: perm(size(array)), k
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 6, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_i4_6(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_i4(array, r, size(array), shape7(shape(array)), 6, dim, .false., 'GRADE_UP')
  end function

  function sort_up_i4_6(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 6, dim, .false., 'SORT_UP')
    call k_place_i4(array, perm, r, size(array), shape7(shape(array)), 6, dim, 'SORT_UP')
  end function

  function grade_up_i4_7(array) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer :: r(7, size(array))
    integer :: perm(size(array)), k
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 7, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_i4_7(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    call k_grade_i4(array, r, size(array), shape7(shape(array)), 7, dim, .false., 'GRADE_UP')
  end function

  function sort_up_i4_7(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 7, dim, .false., 'SORT_UP')
    call k_place_i4(array, perm, r, size(array), shape7(shape(array)), 7, dim, 'SORT_UP')
  end function

  function grade_up_i8_1(array) result(r)
    integer(8), intent(in) :: array(:)
    integer :: r(1, size(array))
    integer :: perm(size(array)), k
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 1, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_i8_1(array, dim) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1))
    call k_grade_i8(array, r, size(array), shape7(shape(array)), 1, dim, .false., 'GRADE_UP')
  end function

  function sort_up_i8_1(array, dim) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    integer(8) :: r(size(array, 1))
    integer :: perm(size(array, 1))
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 1, dim, .false., 'SORT_UP')
    call k_place_i8(array, perm, r, size(array), shape7(shape(array)), 1, dim, 'SORT_UP')
  end function

  function grade_up_i8_2(array) result(r)
    integer(8), intent(in) :: array(:,:)
    integer :: r(2, size(array))
    integer :: perm(size(array)), k
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 2, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_i8_2(array, dim) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2))
    call k_grade_i8(array, r, size(array), shape7(shape(array)), 2, dim, .false., 'GRADE_UP')
  end function

  function sort_up_i8_2(array, dim) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    integer(8) :: r(size(array, 1), size(array, 2))
    integer :: perm(size(array, 1), size(array, 2))
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 2, dim, .false., 'SORT_UP')
    call k_place_i8(array, perm, r, size(array), shape7(shape(array)), 2, dim, 'SORT_UP')
  end function

  function grade_up_i8_3(array) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer :: r(3, size(array))
    integer :: perm(size(array)), k
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 3, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_i8_3(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_i8(array, r, size(array), shape7(shape(array)), 3, dim, .false., 'GRADE_UP')
  end function

  function sort_up_i8_3(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 3, dim, .false., 'SORT_UP')
    call k_place_i8(array, perm, r, size(array), shape7(shape(array)), 3, dim, 'SORT_UP')
  end function

  function grade_up_i8_4(array) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer :: r(4, size(array))
    integer :: perm(size(array)), k
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 4, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_i8_4(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_i8(array, r, size(array), shape7(shape(array)), 4, dim, .false., 'GRADE_UP')
  end function

  function sort_up_i8_4(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 4, dim, .false., 'SORT_UP')
    call k_place_i8(array, perm, r, size(array), shape7(shape(array)), 4, dim, 'SORT_UP')
  end function

  function grade_up_i8_5(array) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer :: r(5, size(array))
    integer :: perm(size(array)), k
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 5, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_i8_5(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_i8(array, r, size(array), shape7(shape(array)), 5, dim, .false., 'GRADE_UP')
  end function

  function sort_up_i8_5(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 5, dim, .false., 'SORT_UP')
    call k_place_i8(array, perm, r, size(array), shape7(shape(array)), 5, dim, 'SORT_UP')
  end function

  function grade_up_i8_6(array) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer :: r(6, size(array))
    integer :: perm(size(array)), k
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 6, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_i8_6(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_i8(array, r, size(array), shape7(shape(array)), 6, dim, .false., 'GRADE_UP')
  end function

  function sort_up_i8_6(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 6, dim, .false., 'SORT_UP')
    call k_place_i8(array, perm, r, size(array), shape7(shape(array)), 6, dim, 'SORT_UP')
  end function

  function grade_up_i8_7(array) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer :: r(7, size(array))
    integer :: perm(size(array)), k
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 7, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_i8_7(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    call k_grade_i8(array, r, size(array), shape7(shape(array)), 7, dim, .false., 'GRADE_UP')
  end function

  function sort_up_i8_7(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 7, dim, .false., 'SORT_UP')
    call k_place_i8(array, perm, r, size(array), shape7(shape(array)), 7, dim, 'SORT_UP')
  end function

  function grade_up_r4_1(array) result(r)
    real(4), intent(in) :: array(:)
    integer :: r(1, size(array))
    integer :: perm(size(array)), k
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 1, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_r4_1(array, dim) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1))
    call k_grade_r4(array, r, size(array), shape7(shape(array)), 1, dim, .false., 'GRADE_UP')
  end function

  function sort_up_r4_1(array, dim) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    real(4) :: r(size(array, 1))
    integer :: perm(size(array, 1))
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 1, dim, .false., 'SORT_UP')
    call k_place_r4(array, perm, r, size(array), shape7(shape(array)), 1, dim, 'SORT_UP')
  end function

  function grade_up_r4_2(array) result(r)
    real(4), intent(in) :: array(:,:)
    integer :: r(2, size(array))
    integer :: perm(size(array)), k
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 2, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_r4_2(array, dim) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2))
    call k_grade_r4(array, r, size(array), shape7(shape(array)), 2, dim, .false., 'GRADE_UP')
  end function

  function sort_up_r4_2(array, dim) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    real(4) :: r(size(array, 1), size(array, 2))
    integer :: perm(size(array, 1), size(array, 2))
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 2, dim, .false., 'SORT_UP')
    call k_place_r4(array, perm, r, size(array), shape7(shape(array)), 2, dim, 'SORT_UP')
  end function

  function grade_up_r4_3(array) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer :: r(3, size(array))
    integer :: perm(size(array)), k
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 3, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_r4_3(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_r4(array, r, size(array), shape7(shape(array)), 3, dim, .false., 'GRADE_UP')
  end function

  function sort_up_r4_3(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 3, dim, .false., 'SORT_UP')
    call k_place_r4(array, perm, r, size(array), shape7(shape(array)), 3, dim, 'SORT_UP')
  end function

  function grade_up_r4_4(array) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer :: r(4, size(array))
    integer :: perm(size(array)), k
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 4, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_r4_4(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_r4(array, r, size(array), shape7(shape(array)), 4, dim, .false., 'GRADE_UP')
  end function

  function sort_up_r4_4(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 4, dim, .false., 'SORT_UP')
    call k_place_r4(array, perm, r, size(array), shape7(shape(array)), 4, dim, 'SORT_UP')
  end function

  function grade_up_r4_5(array) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer :: r(5, size(array))
    integer :: perm(size(array)), k
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 5, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_r4_5(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_r4(array, r, size(array), shape7(shape(array)), 5, dim, .false., 'GRADE_UP')
  end function

  function sort_up_r4_5(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 5, dim, .false., 'SORT_UP')
    call k_place_r4(array, perm, r, size(array), shape7(shape(array)), 5, dim, 'SORT_UP')
  end function

  function grade_up_r4_6(array) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer :: r(6, size(array))
    integer :: perm(size(array)), k
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 6, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_r4_6(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_r4(array, r, size(array), shape7(shape(array)), 6, dim, .false., 'GRADE_UP')
  end function

  function sort_up_r4_6(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 6, dim, .false., 'SORT_UP')
    call k_place_r4(array, perm, r, size(array), shape7(shape(array)), 6, dim, 'SORT_UP')
  end function

  function grade_up_r4_7(array) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer :: r(7, size(array))
    integer :: perm(size(array)), k
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 7, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_r4_7(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    call k_grade_r4(array, r, size(array), shape7(shape(array)), 7, dim, .false., 'GRADE_UP')
  end function

  function sort_up_r4_7(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 7, dim, .false., 'SORT_UP')
    call k_place_r4(array, perm, r, size(array), shape7(shape(array)), 7, dim, 'SORT_UP')
  end function

  function grade_up_r8_1(array) result(r)
    real(8), intent(in) :: array(:)
    integer :: r(1, size(array))
    integer :: perm(size(array)), k
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 1, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_r8_1(array, dim) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1))
    call k_grade_r8(array, r, size(array), shape7(shape(array)), 1, dim, .false., 'GRADE_UP')
  end function

  function sort_up_r8_1(array, dim) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    real(8) :: r(size(array, 1))
    integer :: perm(size(array, 1))
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 1, dim, .false., 'SORT_UP')
    call k_place_r8(array, perm, r, size(array), shape7(shape(array)), 1, dim, 'SORT_UP')
  end function

  function grade_up_r8_2(array) result(r)
    real(8), intent(in) :: array(:,:)
    integer :: r(2, size(array))
    integer :: perm(size(array)), k
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 2, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_r8_2(array, dim) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2))
    call k_grade_r8(array, r, size(array), shape7(shape(array)), 2, dim, .false., 'GRADE_UP')
  end function

  function sort_up_r8_2(array, dim) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    real(8) :: r(size(array, 1), size(array, 2))
    integer :: perm(size(array, 1), size(array, 2))
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 2, dim, .false., 'SORT_UP')
    call k_place_r8(array, perm, r, size(array), shape7(shape(array)), 2, dim, 'SORT_UP')
  end function

  function grade_up_r8_3(array) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer :: r(3, size(array))
    integer :: perm(size(array)), k
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 3, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_r8_3(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_r8(array, r, size(array), shape7(shape(array)), 3, dim, .false., 'GRADE_UP')
  end function

  function sort_up_r8_3(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 3, dim, .false., 'SORT_UP')
    call k_place_r8(array, perm, r, size(array), shape7(shape(array)), 3, dim, 'SORT_UP')
  end function

  function grade_up_r8_4(array) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer :: r(4, size(array))
    integer :: perm(size(array)), k
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 4, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_r8_4(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_r8(array, r, size(array), shape7(shape(array)), 4, dim, .false., 'GRADE_UP')
  end function

  function sort_up_r8_4(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 4, dim, .false., 'SORT_UP')
    call k_place_r8(array, perm, r, size(array), shape7(shape(array)), 4, dim, 'SORT_UP')
  end function

  function grade_up_r8_5(array) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer :: r(5, size(array))
    integer :: perm(size(array)), k
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 5, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_r8_5(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_r8(array, r, size(array), shape7(shape(array)), 5, dim, .false., 'GRADE_UP')
  end function

  function sort_up_r8_5(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 5, dim, .false., 'SORT_UP')
    call k_place_r8(array, perm, r, size(array), shape7(shape(array)), 5, dim, 'SORT_UP')
  end function

  function grade_up_r8_6(array) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer :: r(6, size(array))
    integer :: perm(size(array)), k
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 6, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_r8_6(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_r8(array, r, size(array), shape7(shape(array)), 6, dim, .false., 'GRADE_UP')
  end function

  function sort_up_r8_6(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 6, dim, .false., 'SORT_UP')
    call k_place_r8(array, perm, r, size(array), shape7(shape(array)), 6, dim, 'SORT_UP')
  end function

  function grade_up_r8_7(array) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer :: r(7, size(array))
    integer :: perm(size(array)), k
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 7, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_r8_7(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    call k_grade_r8(array, r, size(array), shape7(shape(array)), 7, dim, .false., 'GRADE_UP')
  end function

  function sort_up_r8_7(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 7, dim, .false., 'SORT_UP')
    call k_place_r8(array, perm, r, size(array), shape7(shape(array)), 7, dim, 'SORT_UP')
  end function

  function grade_up_ch_1(array) result(r)
    character(len=*), intent(in) :: array(:)
    integer :: r(1, size(array))
    integer :: perm(size(array)), k
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 1, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_ch_1(array, dim) result(r)
    character(len=*), intent(in) :: array(:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1))
    call k_grade_ch(array, r, size(array), shape7(shape(array)), 1, dim, .false., 'GRADE_UP')
  end function

  function sort_up_ch_1(array, dim) result(r)
    character(len=*), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    character(len=len(array)) :: r(size(array, 1))
    integer :: perm(size(array, 1))
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 1, dim, .false., 'SORT_UP')
    call k_place_ch(array, perm, r, size(array), shape7(shape(array)), 1, dim, 'SORT_UP')
  end function

  function grade_up_ch_2(array) result(r)
    character(len=*), intent(in) :: array(:,:)
    integer :: r(2, size(array))
    integer :: perm(size(array)), k
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 2, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_ch_2(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2))
    call k_grade_ch(array, r, size(array), shape7(shape(array)), 2, dim, .false., 'GRADE_UP')
  end function

  function sort_up_ch_2(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    character(len=len(array)) :: r(size(array, 1), size(array, 2))
    integer :: perm(size(array, 1), size(array, 2))
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 2, dim, .false., 'SORT_UP')
    call k_place_ch(array, perm, r, size(array), shape7(shape(array)), 2, dim, 'SORT_UP')
  end function

  function grade_up_ch_3(array) result(r)
    character(len=*), intent(in) :: array(:,:,:)
    integer :: r(3, size(array))
    integer :: perm(size(array)), k
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 3, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_ch_3(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_ch(array, r, size(array), shape7(shape(array)), 3, dim, .false., 'GRADE_UP')
  end function

  function sort_up_ch_3(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    character(len=len(array)) :: r(size(array, 1), size(array, 2), size(array, 3))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 3, dim, .false., 'SORT_UP')
    call k_place_ch(array, perm, r, size(array), shape7(shape(array)), 3, dim, 'SORT_UP')
  end function

  function grade_up_ch_4(array) result(r)
    character(len=*), intent(in) :: array(:,:,:,:)
    integer :: r(4, size(array))
    integer :: perm(size(array)), k
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 4, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_ch_4(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_ch(array, r, size(array), shape7(shape(array)), 4, dim, .false., 'GRADE_UP')
  end function

  function sort_up_ch_4(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    character(len=len(array)) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 4, dim, .false., 'SORT_UP')
    call k_place_ch(array, perm, r, size(array), shape7(shape(array)), 4, dim, 'SORT_UP')
  end function

  function grade_up_ch_5(array) result(r)
    character(len=*), intent(in) :: array(:,:,:,:,:)
    integer :: r(5, size(array))
    integer :: perm(size(array)), k
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 5, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_ch_5(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_ch(array, r, size(array), shape7(shape(array)), 5, dim, .false., 'GRADE_UP')
  end function

  function sort_up_ch_5(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    character(len=len(array)) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 5, dim, .false., 'SORT_UP')
    call k_place_ch(array, perm, r, size(array), shape7(shape(array)), 5, dim, 'SORT_UP')
  end function

  function grade_up_ch_6(array) result(r)
    character(len=*), intent(in) :: array(:,:,:,:,:,:)
    integer :: r(6, size(array))
    integer :: perm(size(array)), k
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 6, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_ch_6(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_ch(array, r, size(array), shape7(shape(array)), 6, dim, .false., 'GRADE_UP')
  end function

  function sort_up_ch_6(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    character(len=len(array)) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), &
      & size(array, 5), size(array, 6))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 6, dim, .false., 'SORT_UP')
    call k_place_ch(array, perm, r, size(array), shape7(shape(array)), 6, dim, 'SORT_UP')
  end function

  function grade_up_ch_7(array) result(r)
    character(len=*), intent(in) :: array(:,:,:,:,:,:,:)
    integer :: r(7, size(array))
    integer :: perm(size(array)), k
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 7, down=.false., what='GRADE_UP')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_up_dim_ch_7(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    call k_grade_ch(array, r, size(array), shape7(shape(array)), 7, dim, .false., 'GRADE_UP')
  end function

  function sort_up_ch_7(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    character(len=len(array)) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), &
      & size(array, 5), size(array, 6), size(array, 7))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 7, dim, .false., 'SORT_UP')
    call k_place_ch(array, perm, r, size(array), shape7(shape(array)), 7, dim, 'SORT_UP')
  end function

  function grade_down_i4_1(array) result(r)
    integer(4), intent(in) :: array(:)
    integer :: r(1, size(array))
    integer :: perm(size(array)), k
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 1, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_i4_1(array, dim) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1))
    call k_grade_i4(array, r, size(array), shape7(shape(array)), 1, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_i4_1(array, dim) result(r)
    integer(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    integer(4) :: r(size(array, 1))
    integer :: perm(size(array, 1))
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 1, dim, .true., 'SORT_DOWN')
    call k_place_i4(array, perm, r, size(array), shape7(shape(array)), 1, dim, 'SORT_DOWN')
  end function

  function grade_down_i4_2(array) result(r)
    integer(4), intent(in) :: array(:,:)
    integer :: r(2, size(array))
    integer :: perm(size(array)), k
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 2, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_i4_2(array, dim) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2))
    call k_grade_i4(array, r, size(array), shape7(shape(array)), 2, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_i4_2(array, dim) result(r)
    integer(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    integer(4) :: r(size(array, 1), size(array, 2))
    integer :: perm(size(array, 1), size(array, 2))
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 2, dim, .true., 'SORT_DOWN')
    call k_place_i4(array, perm, r, size(array), shape7(shape(array)), 2, dim, 'SORT_DOWN')
  end function

  function grade_down_i4_3(array) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer :: r(3, size(array))
    integer :: perm(size(array)), k
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 3, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_i4_3(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_i4(array, r, size(array), shape7(shape(array)), 3, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_i4_3(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 3, dim, .true., 'SORT_DOWN')
    call k_place_i4(array, perm, r, size(array), shape7(shape(array)), 3, dim, 'SORT_DOWN')
  end function

  function grade_down_i4_4(array) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer :: r(4, size(array))
    integer :: perm(size(array)), k
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 4, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_i4_4(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_i4(array, r, size(array), shape7(shape(array)), 4, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_i4_4(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 4, dim, .true., 'SORT_DOWN')
    call k_place_i4(array, perm, r, size(array), shape7(shape(array)), 4, dim, 'SORT_DOWN')
  end function

  function grade_down_i4_5(array) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer :: r(5, size(array))
    integer :: perm(size(array)), k
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 5, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_i4_5(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_i4(array, r, size(array), shape7(shape(array)), 5, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_i4_5(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 5, dim, .true., 'SORT_DOWN')
    call k_place_i4(array, perm, r, size(array), shape7(shape(array)), 5, dim, 'SORT_DOWN')
  end function

  function grade_down_i4_6(array) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer :: r(6, size(array))
    integer :: perm(size(array)), k
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 6, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_i4_6(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_i4(array, r, size(array), shape7(shape(array)), 6, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_i4_6(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 6, dim, .true., 'SORT_DOWN')
    call k_place_i4(array, perm, r, size(array), shape7(shape(array)), 6, dim, 'SORT_DOWN')
  end function

  function grade_down_i4_7(array) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer :: r(7, size(array))
    integer :: perm(size(array)), k
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 7, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_i4_7(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    call k_grade_i4(array, r, size(array), shape7(shape(array)), 7, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_i4_7(array, dim) result(r)
    integer(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    integer(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    call k_grade_i4(array, perm, size(array), shape7(shape(array)), 7, dim, .true., 'SORT_DOWN')
    call k_place_i4(array, perm, r, size(array), shape7(shape(array)), 7, dim, 'SORT_DOWN')
  end function

  function grade_down_i8_1(array) result(r)
    integer(8), intent(in) :: array(:)
    integer :: r(1, size(array))
    integer :: perm(size(array)), k
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 1, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_i8_1(array, dim) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1))
    call k_grade_i8(array, r, size(array), shape7(shape(array)), 1, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_i8_1(array, dim) result(r)
    integer(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    integer(8) :: r(size(array, 1))
    integer :: perm(size(array, 1))
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 1, dim, .true., 'SORT_DOWN')
    call k_place_i8(array, perm, r, size(array), shape7(shape(array)), 1, dim, 'SORT_DOWN')
  end function

  function grade_down_i8_2(array) result(r)
    integer(8), intent(in) :: array(:,:)
    integer :: r(2, size(array))
    integer :: perm(size(array)), k
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 2, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_i8_2(array, dim) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2))
    call k_grade_i8(array, r, size(array), shape7(shape(array)), 2, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_i8_2(array, dim) result(r)
    integer(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    integer(8) :: r(size(array, 1), size(array, 2))
    integer :: perm(size(array, 1), size(array, 2))
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 2, dim, .true., 'SORT_DOWN')
    call k_place_i8(array, perm, r, size(array), shape7(shape(array)), 2, dim, 'SORT_DOWN')
  end function

  function grade_down_i8_3(array) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer :: r(3, size(array))
    integer :: perm(size(array)), k
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 3, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_i8_3(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_i8(array, r, size(array), shape7(shape(array)), 3, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_i8_3(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 3, dim, .true., 'SORT_DOWN')
    call k_place_i8(array, perm, r, size(array), shape7(shape(array)), 3, dim, 'SORT_DOWN')
  end function

  function grade_down_i8_4(array) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer :: r(4, size(array))
    integer :: perm(size(array)), k
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 4, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_i8_4(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_i8(array, r, size(array), shape7(shape(array)), 4, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_i8_4(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 4, dim, .true., 'SORT_DOWN')
    call k_place_i8(array, perm, r, size(array), shape7(shape(array)), 4, dim, 'SORT_DOWN')
  end function

  function grade_down_i8_5(array) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer :: r(5, size(array))
    integer :: perm(size(array)), k
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 5, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_i8_5(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_i8(array, r, size(array), shape7(shape(array)), 5, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_i8_5(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 5, dim, .true., 'SORT_DOWN')
    call k_place_i8(array, perm, r, size(array), shape7(shape(array)), 5, dim, 'SORT_DOWN')
  end function

  function grade_down_i8_6(array) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer :: r(6, size(array))
    integer :: perm(size(array)), k
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 6, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_i8_6(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_i8(array, r, size(array), shape7(shape(array)), 6, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_i8_6(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 6, dim, .true., 'SORT_DOWN')
    call k_place_i8(array, perm, r, size(array), shape7(shape(array)), 6, dim, 'SORT_DOWN')
  end function

  function grade_down_i8_7(array) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer :: r(7, size(array))
    integer :: perm(size(array)), k
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 7, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_i8_7(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    call k_grade_i8(array, r, size(array), shape7(shape(array)), 7, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_i8_7(array, dim) result(r)
    integer(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    integer(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    call k_grade_i8(array, perm, size(array), shape7(shape(array)), 7, dim, .true., 'SORT_DOWN')
    call k_place_i8(array, perm, r, size(array), shape7(shape(array)), 7, dim, 'SORT_DOWN')
  end function

  function grade_down_r4_1(array) result(r)
    real(4), intent(in) :: array(:)
    integer :: r(1, size(array))
    integer :: perm(size(array)), k
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 1, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_r4_1(array, dim) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1))
    call k_grade_r4(array, r, size(array), shape7(shape(array)), 1, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_r4_1(array, dim) result(r)
    real(4), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    real(4) :: r(size(array, 1))
    integer :: perm(size(array, 1))
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 1, dim, .true., 'SORT_DOWN')
    call k_place_r4(array, perm, r, size(array), shape7(shape(array)), 1, dim, 'SORT_DOWN')
  end function

  function grade_down_r4_2(array) result(r)
    real(4), intent(in) :: array(:,:)
    integer :: r(2, size(array))
    integer :: perm(size(array)), k
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 2, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_r4_2(array, dim) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2))
    call k_grade_r4(array, r, size(array), shape7(shape(array)), 2, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_r4_2(array, dim) result(r)
    real(4), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    real(4) :: r(size(array, 1), size(array, 2))
    integer :: perm(size(array, 1), size(array, 2))
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 2, dim, .true., 'SORT_DOWN')
    call k_place_r4(array, perm, r, size(array), shape7(shape(array)), 2, dim, 'SORT_DOWN')
  end function

  function grade_down_r4_3(array) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer :: r(3, size(array))
    integer :: perm(size(array)), k
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 3, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_r4_3(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_r4(array, r, size(array), shape7(shape(array)), 3, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_r4_3(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 3, dim, .true., 'SORT_DOWN')
    call k_place_r4(array, perm, r, size(array), shape7(shape(array)), 3, dim, 'SORT_DOWN')
  end function

  function grade_down_r4_4(array) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer :: r(4, size(array))
    integer :: perm(size(array)), k
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 4, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_r4_4(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_r4(array, r, size(array), shape7(shape(array)), 4, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_r4_4(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 4, dim, .true., 'SORT_DOWN')
    call k_place_r4(array, perm, r, size(array), shape7(shape(array)), 4, dim, 'SORT_DOWN')
  end function

  function grade_down_r4_5(array) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer :: r(5, size(array))
    integer :: perm(size(array)), k
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 5, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_r4_5(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_r4(array, r, size(array), shape7(shape(array)), 5, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_r4_5(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 5, dim, .true., 'SORT_DOWN')
    call k_place_r4(array, perm, r, size(array), shape7(shape(array)), 5, dim, 'SORT_DOWN')
  end function

  function grade_down_r4_6(array) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer :: r(6, size(array))
    integer :: perm(size(array)), k
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 6, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_r4_6(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_r4(array, r, size(array), shape7(shape(array)), 6, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_r4_6(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 6, dim, .true., 'SORT_DOWN')
    call k_place_r4(array, perm, r, size(array), shape7(shape(array)), 6, dim, 'SORT_DOWN')
  end function

  function grade_down_r4_7(array) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer :: r(7, size(array))
    integer :: perm(size(array)), k
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 7, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_r4_7(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    call k_grade_r4(array, r, size(array), shape7(shape(array)), 7, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_r4_7(array, dim) result(r)
    real(4), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    real(4) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    call k_grade_r4(array, perm, size(array), shape7(shape(array)), 7, dim, .true., 'SORT_DOWN')
    call k_place_r4(array, perm, r, size(array), shape7(shape(array)), 7, dim, 'SORT_DOWN')
  end function

  function grade_down_r8_1(array) result(r)
    real(8), intent(in) :: array(:)
    integer :: r(1, size(array))
    integer :: perm(size(array)), k
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 1, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_r8_1(array, dim) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1))
    call k_grade_r8(array, r, size(array), shape7(shape(array)), 1, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_r8_1(array, dim) result(r)
    real(8), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    real(8) :: r(size(array, 1))
    integer :: perm(size(array, 1))
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 1, dim, .true., 'SORT_DOWN')
    call k_place_r8(array, perm, r, size(array), shape7(shape(array)), 1, dim, 'SORT_DOWN')
  end function

  function grade_down_r8_2(array) result(r)
    real(8), intent(in) :: array(:,:)
    integer :: r(2, size(array))
    integer :: perm(size(array)), k
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 2, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_r8_2(array, dim) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2))
    call k_grade_r8(array, r, size(array), shape7(shape(array)), 2, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_r8_2(array, dim) result(r)
    real(8), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    real(8) :: r(size(array, 1), size(array, 2))
    integer :: perm(size(array, 1), size(array, 2))
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 2, dim, .true., 'SORT_DOWN')
    call k_place_r8(array, perm, r, size(array), shape7(shape(array)), 2, dim, 'SORT_DOWN')
  end function

  function grade_down_r8_3(array) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer :: r(3, size(array))
    integer :: perm(size(array)), k
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 3, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_r8_3(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_r8(array, r, size(array), shape7(shape(array)), 3, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_r8_3(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 3, dim, .true., 'SORT_DOWN')
    call k_place_r8(array, perm, r, size(array), shape7(shape(array)), 3, dim, 'SORT_DOWN')
  end function

  function grade_down_r8_4(array) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer :: r(4, size(array))
    integer :: perm(size(array)), k
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 4, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_r8_4(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_r8(array, r, size(array), shape7(shape(array)), 4, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_r8_4(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 4, dim, .true., 'SORT_DOWN')
    call k_place_r8(array, perm, r, size(array), shape7(shape(array)), 4, dim, 'SORT_DOWN')
  end function

  function grade_down_r8_5(array) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer :: r(5, size(array))
    integer :: perm(size(array)), k
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 5, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_r8_5(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_r8(array, r, size(array), shape7(shape(array)), 5, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_r8_5(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 5, dim, .true., 'SORT_DOWN')
    call k_place_r8(array, perm, r, size(array), shape7(shape(array)), 5, dim, 'SORT_DOWN')
  end function

  function grade_down_r8_6(array) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer :: r(6, size(array))
    integer :: perm(size(array)), k
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 6, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_r8_6(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_r8(array, r, size(array), shape7(shape(array)), 6, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_r8_6(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 6, dim, .true., 'SORT_DOWN')
    call k_place_r8(array, perm, r, size(array), shape7(shape(array)), 6, dim, 'SORT_DOWN')
  end function

  function grade_down_r8_7(array) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer :: r(7, size(array))
    integer :: perm(size(array)), k
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 7, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_r8_7(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    call k_grade_r8(array, r, size(array), shape7(shape(array)), 7, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_r8_7(array, dim) result(r)
    real(8), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    real(8) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    call k_grade_r8(array, perm, size(array), shape7(shape(array)), 7, dim, .true., 'SORT_DOWN')
    call k_place_r8(array, perm, r, size(array), shape7(shape(array)), 7, dim, 'SORT_DOWN')
  end function

  function grade_down_ch_1(array) result(r)
    character(len=*), intent(in) :: array(:)
    integer :: r(1, size(array))
    integer :: perm(size(array)), k
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 1, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_ch_1(array, dim) result(r)
    character(len=*), intent(in) :: array(:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1))
    call k_grade_ch(array, r, size(array), shape7(shape(array)), 1, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_ch_1(array, dim) result(r)
    character(len=*), intent(in) :: array(:)
    integer, intent(in), optional :: dim
    character(len=len(array)) :: r(size(array, 1))
    integer :: perm(size(array, 1))
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 1, dim, .true., 'SORT_DOWN')
    call k_place_ch(array, perm, r, size(array), shape7(shape(array)), 1, dim, 'SORT_DOWN')
  end function

  function grade_down_ch_2(array) result(r)
    character(len=*), intent(in) :: array(:,:)
    integer :: r(2, size(array))
    integer :: perm(size(array)), k
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 2, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_ch_2(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2))
    call k_grade_ch(array, r, size(array), shape7(shape(array)), 2, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_ch_2(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:)
    integer, intent(in), optional :: dim
    character(len=len(array)) :: r(size(array, 1), size(array, 2))
    integer :: perm(size(array, 1), size(array, 2))
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 2, dim, .true., 'SORT_DOWN')
    call k_place_ch(array, perm, r, size(array), shape7(shape(array)), 2, dim, 'SORT_DOWN')
  end function

  function grade_down_ch_3(array) result(r)
    character(len=*), intent(in) :: array(:,:,:)
    integer :: r(3, size(array))
    integer :: perm(size(array)), k
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 3, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_ch_3(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_ch(array, r, size(array), shape7(shape(array)), 3, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_ch_3(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:)
    integer, intent(in), optional :: dim
    character(len=len(array)) :: r(size(array, 1), size(array, 2), size(array, 3))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3))
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 3, dim, .true., 'SORT_DOWN')
    call k_place_ch(array, perm, r, size(array), shape7(shape(array)), 3, dim, 'SORT_DOWN')
  end function

  function grade_down_ch_4(array) result(r)
    character(len=*), intent(in) :: array(:,:,:,:)
    integer :: r(4, size(array))
    integer :: perm(size(array)), k
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 4, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_ch_4(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_ch(array, r, size(array), shape7(shape(array)), 4, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_ch_4(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:,:)
    integer, intent(in), optional :: dim
    character(len=len(array)) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4))
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 4, dim, .true., 'SORT_DOWN')
    call k_place_ch(array, perm, r, size(array), shape7(shape(array)), 4, dim, 'SORT_DOWN')
  end function

  function grade_down_ch_5(array) result(r)
    character(len=*), intent(in) :: array(:,:,:,:,:)
    integer :: r(5, size(array))
    integer :: perm(size(array)), k
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 5, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_ch_5(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_ch(array, r, size(array), shape7(shape(array)), 5, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_ch_5(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:,:,:)
    integer, intent(in), optional :: dim
    character(len=len(array)) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5))
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 5, dim, .true., 'SORT_DOWN')
    call k_place_ch(array, perm, r, size(array), shape7(shape(array)), 5, dim, 'SORT_DOWN')
  end function

  function grade_down_ch_6(array) result(r)
    character(len=*), intent(in) :: array(:,:,:,:,:,:)
    integer :: r(6, size(array))
    integer :: perm(size(array)), k
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 6, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_ch_6(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_ch(array, r, size(array), shape7(shape(array)), 6, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_ch_6(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    character(len=len(array)) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), &
      & size(array, 5), size(array, 6))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, 6))
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 6, dim, .true., 'SORT_DOWN')
    call k_place_ch(array, perm, r, size(array), shape7(shape(array)), 6, dim, 'SORT_DOWN')
  end function

  function grade_down_ch_7(array) result(r)
    character(len=*), intent(in) :: array(:,:,:,:,:,:,:)
    integer :: r(7, size(array))
    integer :: perm(size(array)), k
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 7, down=.true., what='GRADE_DOWN')
    do k = 1, size(array)
      r(:, k) = subscripts(perm(k), shape(array))
    end do
  end function

  function grade_down_dim_ch_7(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in) :: dim
    integer :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), size(array, &
      & 6), size(array, 7))
    call k_grade_ch(array, r, size(array), shape7(shape(array)), 7, dim, .true., 'GRADE_DOWN')
  end function

  function sort_down_ch_7(array, dim) result(r)
    character(len=*), intent(in) :: array(:,:,:,:,:,:,:)
    integer, intent(in), optional :: dim
    character(len=len(array)) :: r(size(array, 1), size(array, 2), size(array, 3), size(array, 4), &
      & size(array, 5), size(array, 6), size(array, 7))
    integer :: perm(size(array, 1), size(array, 2), size(array, 3), size(array, 4), size(array, 5), &
      & size(array, 6), size(array, 7))
    call k_grade_ch(array, perm, size(array), shape7(shape(array)), 7, dim, .true., 'SORT_DOWN')
    call k_place_ch(array, perm, r, size(array), shape7(shape(array)), 7, dim, 'SORT_DOWN')
  end function
end module hpf_library_sort
