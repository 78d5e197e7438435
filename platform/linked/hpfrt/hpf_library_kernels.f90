! Written by scripts/gen_hpf_library.py: edit the generator, not this file.
! The work of every family on its arrays' elements in array element
! order: the wrappers of each family give these every rank.
module hpf_library_kernels
  use hpf_library_support
  implicit none
contains

  subroutine k_all_l4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    logical(4), intent(in) :: a(n)
    logical(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    logical(4) :: acc
    logical(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = .true.
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = .true.
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = acc .and. x
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_any_l4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    logical(4), intent(in) :: a(n)
    logical(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    logical(4) :: acc
    logical(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = .false.
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = .false.
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = acc .or. x
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_copy_i4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    integer(4), intent(in) :: a(n)
    integer(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    integer(4) :: acc
    integer(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = a(p)
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = a(p)
          end if
          r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_copy_i8(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    integer(8), intent(in) :: a(n)
    integer(8), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    integer(8) :: acc
    integer(8) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = a(p)
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = a(p)
          end if
          r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_copy_r4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    real(4), intent(in) :: a(n)
    real(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    real(4) :: acc
    real(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = a(p)
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = a(p)
          end if
          r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_copy_r8(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    real(8), intent(in) :: a(n)
    real(8), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    real(8) :: acc
    real(8) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = a(p)
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = a(p)
          end if
          r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_copy_c4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    complex(4), intent(in) :: a(n)
    complex(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    complex(4) :: acc
    complex(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = a(p)
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = a(p)
          end if
          r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_copy_c8(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    complex(8), intent(in) :: a(n)
    complex(8), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    complex(8) :: acc
    complex(8) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = a(p)
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = a(p)
          end if
          r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_copy_l4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    logical(4), intent(in) :: a(n)
    logical(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    logical(4) :: acc
    logical(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = a(p)
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = a(p)
          end if
          r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_count_l4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    logical(4), intent(in) :: a(n)
    integer, intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    integer :: acc
    logical(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = 0
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = 0
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = acc + merge(1, 0, x)
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_iall_i4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    integer(4), intent(in) :: a(n)
    integer(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    integer(4) :: acc
    integer(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = not(0_4)
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = not(0_4)
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = iand(acc, x)
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_iall_i8(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    integer(8), intent(in) :: a(n)
    integer(8), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    integer(8) :: acc
    integer(8) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = not(0_8)
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = not(0_8)
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = iand(acc, x)
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_iany_i4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    integer(4), intent(in) :: a(n)
    integer(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    integer(4) :: acc
    integer(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = 0
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = 0
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = ior(acc, x)
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_iany_i8(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    integer(8), intent(in) :: a(n)
    integer(8), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    integer(8) :: acc
    integer(8) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = 0
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = 0
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = ior(acc, x)
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_iparity_i4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    integer(4), intent(in) :: a(n)
    integer(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    integer(4) :: acc
    integer(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = 0
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = 0
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = ieor(acc, x)
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_iparity_i8(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    integer(8), intent(in) :: a(n)
    integer(8), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    integer(8) :: acc
    integer(8) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = 0
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = 0
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = ieor(acc, x)
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_maxval_i4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    integer(4), intent(in) :: a(n)
    integer(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    integer(4) :: acc
    integer(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = -huge(acc) - 1
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = -huge(acc) - 1
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = max(acc, x)
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_maxval_i8(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    integer(8), intent(in) :: a(n)
    integer(8), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    integer(8) :: acc
    integer(8) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = -huge(acc) - 1
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = -huge(acc) - 1
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = max(acc, x)
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_maxval_r4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    real(4), intent(in) :: a(n)
    real(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    real(4) :: acc
    real(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = -huge(acc)
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = -huge(acc)
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = max(acc, x)
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_maxval_r8(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    real(8), intent(in) :: a(n)
    real(8), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    real(8) :: acc
    real(8) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = -huge(acc)
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = -huge(acc)
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = max(acc, x)
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_minval_i4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    integer(4), intent(in) :: a(n)
    integer(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    integer(4) :: acc
    integer(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = huge(acc)
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = huge(acc)
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = min(acc, x)
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_minval_i8(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    integer(8), intent(in) :: a(n)
    integer(8), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    integer(8) :: acc
    integer(8) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = huge(acc)
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = huge(acc)
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = min(acc, x)
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_minval_r4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    real(4), intent(in) :: a(n)
    real(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    real(4) :: acc
    real(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = huge(acc)
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = huge(acc)
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = min(acc, x)
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_minval_r8(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    real(8), intent(in) :: a(n)
    real(8), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    real(8) :: acc
    real(8) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = huge(acc)
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = huge(acc)
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = min(acc, x)
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_parity_l4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    logical(4), intent(in) :: a(n)
    logical(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    logical(4) :: acc
    logical(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = .false.
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = .false.
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = acc .neqv. x
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_product_i4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    integer(4), intent(in) :: a(n)
    integer(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    integer(4) :: acc
    integer(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = 1
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = 1
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = acc * x
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_product_i8(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    integer(8), intent(in) :: a(n)
    integer(8), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    integer(8) :: acc
    integer(8) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = 1
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = 1
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = acc * x
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_product_r4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    real(4), intent(in) :: a(n)
    real(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    real(4) :: acc
    real(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = 1
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = 1
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = acc * x
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_product_r8(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    real(8), intent(in) :: a(n)
    real(8), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    real(8) :: acc
    real(8) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = 1
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = 1
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = acc * x
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_product_c4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    complex(4), intent(in) :: a(n)
    complex(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    complex(4) :: acc
    complex(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = 1
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = 1
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = acc * x
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_product_c8(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    complex(8), intent(in) :: a(n)
    complex(8), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    complex(8) :: acc
    complex(8) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = 1
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = 1
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = acc * x
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_sum_i4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    integer(4), intent(in) :: a(n)
    integer(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    integer(4) :: acc
    integer(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = 0
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = 0
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = acc + x
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_sum_i8(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    integer(8), intent(in) :: a(n)
    integer(8), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    integer(8) :: acc
    integer(8) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = 0
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = 0
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = acc + x
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_sum_r4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    real(4), intent(in) :: a(n)
    real(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    real(4) :: acc
    real(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = 0
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = 0
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = acc + x
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_sum_r8(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    real(8), intent(in) :: a(n)
    real(8), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    real(8) :: acc
    real(8) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = 0
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = 0
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = acc + x
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_sum_c4(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    complex(4), intent(in) :: a(n)
    complex(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    complex(4) :: acc
    complex(4) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = 0
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = 0
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = acc + x
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine k_sum_c8(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)
    integer, intent(in) :: n, sh(7), rk
    complex(8), intent(in) :: a(n)
    complex(8), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n), segment(n), exclusive
    logical, intent(in) :: suffix
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p, q, step, first
    logical :: excl, take
    complex(8) :: acc
    complex(8) :: x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    excl = .false.
    if (present(exclusive)) excl = exclusive
    step = stride
    if (suffix) step = -stride
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        if (suffix) first = first + (extent - 1) * stride
        q = first
        do k = 0, extent - 1
          p = first + k * step
          if (k == 0) acc = 0
          if (present(segment) .and. k > 0) then
            if (segment(p) .neqv. segment(q)) acc = 0
          end if
          take = .true.
          if (present(mask)) take = mask(p)
          if (excl) r(p) = acc
          x = a(p)
          if (take) acc = acc + x
          if (.not. excl) r(p) = acc
          q = p
        end do
      end do
    end do
  end subroutine

  subroutine ks_all_l4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    logical(4), intent(in) :: a(m)
    logical(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    logical(4) :: acc
    logical(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = acc .and. x
    end do
  end subroutine

  subroutine ks_any_l4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    logical(4), intent(in) :: a(m)
    logical(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    logical(4) :: acc
    logical(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = acc .or. x
    end do
  end subroutine

  subroutine ks_copy_i4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    integer(4), intent(in) :: a(m)
    integer(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    integer(4) :: acc
    integer(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = x
    end do
  end subroutine

  subroutine ks_copy_i8(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    integer(8), intent(in) :: a(m)
    integer(8), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    integer(8) :: acc
    integer(8) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = x
    end do
  end subroutine

  subroutine ks_copy_r4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    real(4), intent(in) :: a(m)
    real(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    real(4) :: acc
    real(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = x
    end do
  end subroutine

  subroutine ks_copy_r8(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    real(8), intent(in) :: a(m)
    real(8), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    real(8) :: acc
    real(8) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = x
    end do
  end subroutine

  subroutine ks_copy_c4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    complex(4), intent(in) :: a(m)
    complex(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    complex(4) :: acc
    complex(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = x
    end do
  end subroutine

  subroutine ks_copy_c8(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    complex(8), intent(in) :: a(m)
    complex(8), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    complex(8) :: acc
    complex(8) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = x
    end do
  end subroutine

  subroutine ks_copy_l4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    logical(4), intent(in) :: a(m)
    logical(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    logical(4) :: acc
    logical(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = x
    end do
  end subroutine

  subroutine ks_count_l4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    logical(4), intent(in) :: a(m)
    integer, intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    integer :: acc
    logical(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = acc + merge(1, 0, x)
    end do
  end subroutine

  subroutine ks_iall_i4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    integer(4), intent(in) :: a(m)
    integer(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    integer(4) :: acc
    integer(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = iand(acc, x)
    end do
  end subroutine

  subroutine ks_iall_i8(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    integer(8), intent(in) :: a(m)
    integer(8), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    integer(8) :: acc
    integer(8) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = iand(acc, x)
    end do
  end subroutine

  subroutine ks_iany_i4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    integer(4), intent(in) :: a(m)
    integer(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    integer(4) :: acc
    integer(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = ior(acc, x)
    end do
  end subroutine

  subroutine ks_iany_i8(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    integer(8), intent(in) :: a(m)
    integer(8), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    integer(8) :: acc
    integer(8) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = ior(acc, x)
    end do
  end subroutine

  subroutine ks_iparity_i4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    integer(4), intent(in) :: a(m)
    integer(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    integer(4) :: acc
    integer(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = ieor(acc, x)
    end do
  end subroutine

  subroutine ks_iparity_i8(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    integer(8), intent(in) :: a(m)
    integer(8), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    integer(8) :: acc
    integer(8) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = ieor(acc, x)
    end do
  end subroutine

  subroutine ks_maxval_i4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    integer(4), intent(in) :: a(m)
    integer(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    integer(4) :: acc
    integer(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = max(acc, x)
    end do
  end subroutine

  subroutine ks_maxval_i8(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    integer(8), intent(in) :: a(m)
    integer(8), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    integer(8) :: acc
    integer(8) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = max(acc, x)
    end do
  end subroutine

  subroutine ks_maxval_r4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    real(4), intent(in) :: a(m)
    real(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    real(4) :: acc
    real(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = max(acc, x)
    end do
  end subroutine

  subroutine ks_maxval_r8(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    real(8), intent(in) :: a(m)
    real(8), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    real(8) :: acc
    real(8) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = max(acc, x)
    end do
  end subroutine

  subroutine ks_minval_i4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    integer(4), intent(in) :: a(m)
    integer(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    integer(4) :: acc
    integer(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = min(acc, x)
    end do
  end subroutine

  subroutine ks_minval_i8(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    integer(8), intent(in) :: a(m)
    integer(8), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    integer(8) :: acc
    integer(8) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = min(acc, x)
    end do
  end subroutine

  subroutine ks_minval_r4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    real(4), intent(in) :: a(m)
    real(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    real(4) :: acc
    real(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = min(acc, x)
    end do
  end subroutine

  subroutine ks_minval_r8(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    real(8), intent(in) :: a(m)
    real(8), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    real(8) :: acc
    real(8) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = min(acc, x)
    end do
  end subroutine

  subroutine ks_parity_l4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    logical(4), intent(in) :: a(m)
    logical(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    logical(4) :: acc
    logical(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = acc .neqv. x
    end do
  end subroutine

  subroutine ks_product_i4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    integer(4), intent(in) :: a(m)
    integer(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    integer(4) :: acc
    integer(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = acc * x
    end do
  end subroutine

  subroutine ks_product_i8(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    integer(8), intent(in) :: a(m)
    integer(8), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    integer(8) :: acc
    integer(8) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = acc * x
    end do
  end subroutine

  subroutine ks_product_r4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    real(4), intent(in) :: a(m)
    real(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    real(4) :: acc
    real(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = acc * x
    end do
  end subroutine

  subroutine ks_product_r8(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    real(8), intent(in) :: a(m)
    real(8), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    real(8) :: acc
    real(8) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = acc * x
    end do
  end subroutine

  subroutine ks_product_c4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    complex(4), intent(in) :: a(m)
    complex(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    complex(4) :: acc
    complex(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = acc * x
    end do
  end subroutine

  subroutine ks_product_c8(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    complex(8), intent(in) :: a(m)
    complex(8), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    complex(8) :: acc
    complex(8) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = acc * x
    end do
  end subroutine

  subroutine ks_sum_i4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    integer(4), intent(in) :: a(m)
    integer(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    integer(4) :: acc
    integer(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = acc + x
    end do
  end subroutine

  subroutine ks_sum_i8(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    integer(8), intent(in) :: a(m)
    integer(8), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    integer(8) :: acc
    integer(8) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = acc + x
    end do
  end subroutine

  subroutine ks_sum_r4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    real(4), intent(in) :: a(m)
    real(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    real(4) :: acc
    real(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = acc + x
    end do
  end subroutine

  subroutine ks_sum_r8(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    real(8), intent(in) :: a(m)
    real(8), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    real(8) :: acc
    real(8) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = acc + x
    end do
  end subroutine

  subroutine ks_sum_c4(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    complex(4), intent(in) :: a(m)
    complex(4), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    complex(4) :: acc
    complex(4) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = acc + x
    end do
  end subroutine

  subroutine ks_sum_c8(a, r, m, nb, shb, rb, ix, mask, what)
    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)
    complex(8), intent(in) :: a(m)
    complex(8), intent(inout) :: r(nb)
    logical, intent(in), optional :: mask(m)
    character(len=*), intent(in) :: what
    integer :: j, p
    complex(8) :: acc
    complex(8) :: x
    do j = 1, m
      if (present(mask)) then
        if (.not. mask(j)) cycle
      end if
      p = scatter_offset(ix, m, j, shb, rb, what)
      acc = r(p)
      x = a(j)
      r(p) = acc + x
    end do
  end subroutine

  subroutine k_grade_i4(a, perm, n, sh, rk, dim, down, what)
    integer, intent(in) :: n, sh(7), rk
    integer(4), intent(in) :: a(n)
    integer, intent(out) :: perm(n)
    integer, intent(in), optional :: dim
    logical, intent(in) :: down
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, first
    integer, allocatable :: idx(:), tmp(:)
    integer(4), allocatable :: v(:)
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    allocate(idx(extent), tmp(extent), v(extent))
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        do k = 1, extent
          v(k) = a(first + (k - 1) * stride)
          idx(k) = k
        end do
        call merge_sort_i4(v, idx, tmp, extent, down)
        do k = 1, extent
          perm(first + (k - 1) * stride) = idx(k)
        end do
      end do
    end do
  end subroutine

  ! Stable bottom-up merge sort of idx by v(idx).
  subroutine merge_sort_i4(v, idx, tmp, n, down)
    integer, intent(in) :: n
    integer(4), intent(in) :: v(n)
    integer, intent(inout) :: idx(n), tmp(n)
    logical, intent(in) :: down
    integer :: width, lo, mid, hi, i, j, k
    logical :: right
    width = 1
    do while (width < n)
      lo = 1
      do while (lo <= n)
        mid = min(lo + width, n + 1)
        hi = min(lo + 2 * width, n + 1)
        i = lo
        j = mid
        do k = lo, hi - 1
          if (i >= mid) then
            right = .true.
          else if (j >= hi) then
            right = .false.
          else if (down) then
            right = v(idx(j)) > v(idx(i))
          else
            right = v(idx(j)) < v(idx(i))
          end if
          if (right) then
            tmp(k) = idx(j)
            j = j + 1
          else
            tmp(k) = idx(i)
            i = i + 1
          end if
        end do
        lo = hi
      end do
      idx = tmp
      width = 2 * width
    end do
  end subroutine

  subroutine k_place_i4(a, perm, r, n, sh, rk, dim, what)
    integer, intent(in) :: n, sh(7), rk, perm(n)
    integer(4), intent(in) :: a(n)
    integer(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, first
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        do k = 0, extent - 1
          r(first + k * stride) = a(first + (perm(first + k * stride) - 1) * stride)
        end do
      end do
    end do
  end subroutine

  subroutine k_grade_i8(a, perm, n, sh, rk, dim, down, what)
    integer, intent(in) :: n, sh(7), rk
    integer(8), intent(in) :: a(n)
    integer, intent(out) :: perm(n)
    integer, intent(in), optional :: dim
    logical, intent(in) :: down
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, first
    integer, allocatable :: idx(:), tmp(:)
    integer(8), allocatable :: v(:)
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    allocate(idx(extent), tmp(extent), v(extent))
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        do k = 1, extent
          v(k) = a(first + (k - 1) * stride)
          idx(k) = k
        end do
        call merge_sort_i8(v, idx, tmp, extent, down)
        do k = 1, extent
          perm(first + (k - 1) * stride) = idx(k)
        end do
      end do
    end do
  end subroutine

  ! Stable bottom-up merge sort of idx by v(idx).
  subroutine merge_sort_i8(v, idx, tmp, n, down)
    integer, intent(in) :: n
    integer(8), intent(in) :: v(n)
    integer, intent(inout) :: idx(n), tmp(n)
    logical, intent(in) :: down
    integer :: width, lo, mid, hi, i, j, k
    logical :: right
    width = 1
    do while (width < n)
      lo = 1
      do while (lo <= n)
        mid = min(lo + width, n + 1)
        hi = min(lo + 2 * width, n + 1)
        i = lo
        j = mid
        do k = lo, hi - 1
          if (i >= mid) then
            right = .true.
          else if (j >= hi) then
            right = .false.
          else if (down) then
            right = v(idx(j)) > v(idx(i))
          else
            right = v(idx(j)) < v(idx(i))
          end if
          if (right) then
            tmp(k) = idx(j)
            j = j + 1
          else
            tmp(k) = idx(i)
            i = i + 1
          end if
        end do
        lo = hi
      end do
      idx = tmp
      width = 2 * width
    end do
  end subroutine

  subroutine k_place_i8(a, perm, r, n, sh, rk, dim, what)
    integer, intent(in) :: n, sh(7), rk, perm(n)
    integer(8), intent(in) :: a(n)
    integer(8), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, first
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        do k = 0, extent - 1
          r(first + k * stride) = a(first + (perm(first + k * stride) - 1) * stride)
        end do
      end do
    end do
  end subroutine

  subroutine k_grade_r4(a, perm, n, sh, rk, dim, down, what)
    integer, intent(in) :: n, sh(7), rk
    real(4), intent(in) :: a(n)
    integer, intent(out) :: perm(n)
    integer, intent(in), optional :: dim
    logical, intent(in) :: down
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, first
    integer, allocatable :: idx(:), tmp(:)
    real(4), allocatable :: v(:)
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    allocate(idx(extent), tmp(extent), v(extent))
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        do k = 1, extent
          v(k) = a(first + (k - 1) * stride)
          idx(k) = k
        end do
        call merge_sort_r4(v, idx, tmp, extent, down)
        do k = 1, extent
          perm(first + (k - 1) * stride) = idx(k)
        end do
      end do
    end do
  end subroutine

  ! Stable bottom-up merge sort of idx by v(idx).
  subroutine merge_sort_r4(v, idx, tmp, n, down)
    integer, intent(in) :: n
    real(4), intent(in) :: v(n)
    integer, intent(inout) :: idx(n), tmp(n)
    logical, intent(in) :: down
    integer :: width, lo, mid, hi, i, j, k
    logical :: right
    width = 1
    do while (width < n)
      lo = 1
      do while (lo <= n)
        mid = min(lo + width, n + 1)
        hi = min(lo + 2 * width, n + 1)
        i = lo
        j = mid
        do k = lo, hi - 1
          if (i >= mid) then
            right = .true.
          else if (j >= hi) then
            right = .false.
          else if (down) then
            right = v(idx(j)) > v(idx(i))
          else
            right = v(idx(j)) < v(idx(i))
          end if
          if (right) then
            tmp(k) = idx(j)
            j = j + 1
          else
            tmp(k) = idx(i)
            i = i + 1
          end if
        end do
        lo = hi
      end do
      idx = tmp
      width = 2 * width
    end do
  end subroutine

  subroutine k_place_r4(a, perm, r, n, sh, rk, dim, what)
    integer, intent(in) :: n, sh(7), rk, perm(n)
    real(4), intent(in) :: a(n)
    real(4), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, first
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        do k = 0, extent - 1
          r(first + k * stride) = a(first + (perm(first + k * stride) - 1) * stride)
        end do
      end do
    end do
  end subroutine

  subroutine k_grade_r8(a, perm, n, sh, rk, dim, down, what)
    integer, intent(in) :: n, sh(7), rk
    real(8), intent(in) :: a(n)
    integer, intent(out) :: perm(n)
    integer, intent(in), optional :: dim
    logical, intent(in) :: down
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, first
    integer, allocatable :: idx(:), tmp(:)
    real(8), allocatable :: v(:)
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    allocate(idx(extent), tmp(extent), v(extent))
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        do k = 1, extent
          v(k) = a(first + (k - 1) * stride)
          idx(k) = k
        end do
        call merge_sort_r8(v, idx, tmp, extent, down)
        do k = 1, extent
          perm(first + (k - 1) * stride) = idx(k)
        end do
      end do
    end do
  end subroutine

  ! Stable bottom-up merge sort of idx by v(idx).
  subroutine merge_sort_r8(v, idx, tmp, n, down)
    integer, intent(in) :: n
    real(8), intent(in) :: v(n)
    integer, intent(inout) :: idx(n), tmp(n)
    logical, intent(in) :: down
    integer :: width, lo, mid, hi, i, j, k
    logical :: right
    width = 1
    do while (width < n)
      lo = 1
      do while (lo <= n)
        mid = min(lo + width, n + 1)
        hi = min(lo + 2 * width, n + 1)
        i = lo
        j = mid
        do k = lo, hi - 1
          if (i >= mid) then
            right = .true.
          else if (j >= hi) then
            right = .false.
          else if (down) then
            right = v(idx(j)) > v(idx(i))
          else
            right = v(idx(j)) < v(idx(i))
          end if
          if (right) then
            tmp(k) = idx(j)
            j = j + 1
          else
            tmp(k) = idx(i)
            i = i + 1
          end if
        end do
        lo = hi
      end do
      idx = tmp
      width = 2 * width
    end do
  end subroutine

  subroutine k_place_r8(a, perm, r, n, sh, rk, dim, what)
    integer, intent(in) :: n, sh(7), rk, perm(n)
    real(8), intent(in) :: a(n)
    real(8), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, first
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        do k = 0, extent - 1
          r(first + k * stride) = a(first + (perm(first + k * stride) - 1) * stride)
        end do
      end do
    end do
  end subroutine

  subroutine k_grade_ch(a, perm, n, sh, rk, dim, down, what)
    integer, intent(in) :: n, sh(7), rk
    character(len=*), intent(in) :: a(n)
    integer, intent(out) :: perm(n)
    integer, intent(in), optional :: dim
    logical, intent(in) :: down
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, first
    integer, allocatable :: idx(:), tmp(:)
    character(len=len(a)), allocatable :: v(:)
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    allocate(idx(extent), tmp(extent), v(extent))
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        do k = 1, extent
          v(k) = a(first + (k - 1) * stride)
          idx(k) = k
        end do
        call merge_sort_ch(v, idx, tmp, extent, down)
        do k = 1, extent
          perm(first + (k - 1) * stride) = idx(k)
        end do
      end do
    end do
  end subroutine

  ! Stable bottom-up merge sort of idx by v(idx).
  subroutine merge_sort_ch(v, idx, tmp, n, down)
    integer, intent(in) :: n
    character(len=*), intent(in) :: v(n)
    integer, intent(inout) :: idx(n), tmp(n)
    logical, intent(in) :: down
    integer :: width, lo, mid, hi, i, j, k
    logical :: right
    width = 1
    do while (width < n)
      lo = 1
      do while (lo <= n)
        mid = min(lo + width, n + 1)
        hi = min(lo + 2 * width, n + 1)
        i = lo
        j = mid
        do k = lo, hi - 1
          if (i >= mid) then
            right = .true.
          else if (j >= hi) then
            right = .false.
          else if (down) then
            right = v(idx(j)) > v(idx(i))
          else
            right = v(idx(j)) < v(idx(i))
          end if
          if (right) then
            tmp(k) = idx(j)
            j = j + 1
          else
            tmp(k) = idx(i)
            i = i + 1
          end if
        end do
        lo = hi
      end do
      idx = tmp
      width = 2 * width
    end do
  end subroutine

  subroutine k_place_ch(a, perm, r, n, sh, rk, dim, what)
    integer, intent(in) :: n, sh(7), rk, perm(n)
    character(len=*), intent(in) :: a(n)
    character(len=*), intent(out) :: r(n)
    integer, intent(in), optional :: dim
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, first
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    do o = 0, outer - 1
      do i = 0, stride - 1
        first = 1 + i + o * stride * extent
        do k = 0, extent - 1
          r(first + k * stride) = a(first + (perm(first + k * stride) - 1) * stride)
        end do
      end do
    end do
  end subroutine

  subroutine kr_iall_i4(a, r, n, sh, rk, dim, mask, what)
    integer, intent(in) :: n, sh(7), rk
    integer(4), intent(in) :: a(n)
    integer(4), intent(out) :: r(*)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n)
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p
    integer(4) :: acc, x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    do o = 0, outer - 1
      do i = 0, stride - 1
        acc = not(0_4)
        do k = 0, extent - 1
          p = 1 + i + (o * extent + k) * stride
          if (present(mask)) then
            if (.not. mask(p)) cycle
          end if
          x = a(p)
          acc = iand(acc, x)
        end do
        r(1 + i + o * stride) = acc
      end do
    end do
  end subroutine

  subroutine kr_iall_i8(a, r, n, sh, rk, dim, mask, what)
    integer, intent(in) :: n, sh(7), rk
    integer(8), intent(in) :: a(n)
    integer(8), intent(out) :: r(*)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n)
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p
    integer(8) :: acc, x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    do o = 0, outer - 1
      do i = 0, stride - 1
        acc = not(0_8)
        do k = 0, extent - 1
          p = 1 + i + (o * extent + k) * stride
          if (present(mask)) then
            if (.not. mask(p)) cycle
          end if
          x = a(p)
          acc = iand(acc, x)
        end do
        r(1 + i + o * stride) = acc
      end do
    end do
  end subroutine

  subroutine kr_iany_i4(a, r, n, sh, rk, dim, mask, what)
    integer, intent(in) :: n, sh(7), rk
    integer(4), intent(in) :: a(n)
    integer(4), intent(out) :: r(*)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n)
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p
    integer(4) :: acc, x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    do o = 0, outer - 1
      do i = 0, stride - 1
        acc = 0
        do k = 0, extent - 1
          p = 1 + i + (o * extent + k) * stride
          if (present(mask)) then
            if (.not. mask(p)) cycle
          end if
          x = a(p)
          acc = ior(acc, x)
        end do
        r(1 + i + o * stride) = acc
      end do
    end do
  end subroutine

  subroutine kr_iany_i8(a, r, n, sh, rk, dim, mask, what)
    integer, intent(in) :: n, sh(7), rk
    integer(8), intent(in) :: a(n)
    integer(8), intent(out) :: r(*)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n)
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p
    integer(8) :: acc, x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    do o = 0, outer - 1
      do i = 0, stride - 1
        acc = 0
        do k = 0, extent - 1
          p = 1 + i + (o * extent + k) * stride
          if (present(mask)) then
            if (.not. mask(p)) cycle
          end if
          x = a(p)
          acc = ior(acc, x)
        end do
        r(1 + i + o * stride) = acc
      end do
    end do
  end subroutine

  subroutine kr_iparity_i4(a, r, n, sh, rk, dim, mask, what)
    integer, intent(in) :: n, sh(7), rk
    integer(4), intent(in) :: a(n)
    integer(4), intent(out) :: r(*)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n)
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p
    integer(4) :: acc, x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    do o = 0, outer - 1
      do i = 0, stride - 1
        acc = 0
        do k = 0, extent - 1
          p = 1 + i + (o * extent + k) * stride
          if (present(mask)) then
            if (.not. mask(p)) cycle
          end if
          x = a(p)
          acc = ieor(acc, x)
        end do
        r(1 + i + o * stride) = acc
      end do
    end do
  end subroutine

  subroutine kr_iparity_i8(a, r, n, sh, rk, dim, mask, what)
    integer, intent(in) :: n, sh(7), rk
    integer(8), intent(in) :: a(n)
    integer(8), intent(out) :: r(*)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n)
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p
    integer(8) :: acc, x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    do o = 0, outer - 1
      do i = 0, stride - 1
        acc = 0
        do k = 0, extent - 1
          p = 1 + i + (o * extent + k) * stride
          if (present(mask)) then
            if (.not. mask(p)) cycle
          end if
          x = a(p)
          acc = ieor(acc, x)
        end do
        r(1 + i + o * stride) = acc
      end do
    end do
  end subroutine

  subroutine kr_parity_l4(a, r, n, sh, rk, dim, mask, what)
    integer, intent(in) :: n, sh(7), rk
    logical(4), intent(in) :: a(n)
    logical(4), intent(out) :: r(*)
    integer, intent(in), optional :: dim
    logical, intent(in), optional :: mask(n)
    character(len=*), intent(in) :: what
    integer :: stride, extent, outer, i, o, k, p
    logical(4) :: acc, x
    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)
    do o = 0, outer - 1
      do i = 0, stride - 1
        acc = .false.
        do k = 0, extent - 1
          p = 1 + i + (o * extent + k) * stride
          if (present(mask)) then
            if (.not. mask(p)) cycle
          end if
          x = a(p)
          acc = acc .neqv. x
        end do
        r(1 + i + o * stride) = acc
      end do
    end do
  end subroutine
end module hpf_library_kernels
