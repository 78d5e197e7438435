! Written by scripts/gen_hpf_library.py: edit the generator, not this file.
! What HPF sources get with USE HPF_LIBRARY: the library's generic names
! over the specific procedures of each family, and the inquiry routines.
module hpf_library
  use hpf_library_inquiry
  use hpf_library_scan
  use hpf_library_scatter
  use hpf_library_sort
  use hpf_library_reduce
  implicit none
  private
  public :: number_of_processors, processors_shape, hpf_alignment, hpf_template, hpf_distribution, &
      & hpf_map_array, hpf_number_mapped, all_prefix, all_scatter, all_suffix, any_prefix, any_scatter, &
      & any_suffix, copy_prefix, copy_scatter, copy_suffix, count_prefix, count_scatter, count_suffix, &
      & grade_down, grade_up, iall, iall_prefix, iall_scatter, iall_suffix, iany, iany_prefix, iany_scatter, &
      & iany_suffix, ilen, iparity, iparity_prefix, iparity_scatter, iparity_suffix, leadz, maxval_prefix, &
      & maxval_scatter, maxval_suffix, minval_prefix, minval_scatter, minval_suffix, parity, parity_prefix, &
      & parity_scatter, parity_suffix, popcnt, poppar, product_prefix, product_scatter, product_suffix, &
      & sort_down, sort_up, sum_prefix, sum_scatter, sum_suffix
  interface all_prefix
    module procedure all_prefix_l4_1, all_prefix_l4_2, all_prefix_l4_3, all_prefix_l4_4, all_prefix_l4_5, &
      & all_prefix_l4_6, all_prefix_l4_7
  end interface
  interface all_scatter
    module procedure all_scatter_l4_1_1, all_scatter_l4_1_2, all_scatter_l4_1_3, all_scatter_l4_2_1, &
      & all_scatter_l4_2_2, all_scatter_l4_2_3, all_scatter_l4_3_1, all_scatter_l4_3_2, all_scatter_l4_3_3, &
      & all_scatter_l4_4_4, all_scatter_l4_5_5, all_scatter_l4_6_6, all_scatter_l4_7_7
  end interface
  interface all_suffix
    module procedure all_suffix_l4_1, all_suffix_l4_2, all_suffix_l4_3, all_suffix_l4_4, all_suffix_l4_5, &
      & all_suffix_l4_6, all_suffix_l4_7
  end interface
  interface any_prefix
    module procedure any_prefix_l4_1, any_prefix_l4_2, any_prefix_l4_3, any_prefix_l4_4, any_prefix_l4_5, &
      & any_prefix_l4_6, any_prefix_l4_7
  end interface
  interface any_scatter
    module procedure any_scatter_l4_1_1, any_scatter_l4_1_2, any_scatter_l4_1_3, any_scatter_l4_2_1, &
      & any_scatter_l4_2_2, any_scatter_l4_2_3, any_scatter_l4_3_1, any_scatter_l4_3_2, any_scatter_l4_3_3, &
      & any_scatter_l4_4_4, any_scatter_l4_5_5, any_scatter_l4_6_6, any_scatter_l4_7_7
  end interface
  interface any_suffix
    module procedure any_suffix_l4_1, any_suffix_l4_2, any_suffix_l4_3, any_suffix_l4_4, any_suffix_l4_5, &
      & any_suffix_l4_6, any_suffix_l4_7
  end interface
  interface copy_prefix
    module procedure copy_prefix_i4_1, copy_prefix_i4_2, copy_prefix_i4_3, copy_prefix_i4_4, &
      & copy_prefix_i4_5, copy_prefix_i4_6, copy_prefix_i4_7, copy_prefix_i8_1, copy_prefix_i8_2, &
      & copy_prefix_i8_3, copy_prefix_i8_4, copy_prefix_i8_5, copy_prefix_i8_6, copy_prefix_i8_7, &
      & copy_prefix_r4_1, copy_prefix_r4_2, copy_prefix_r4_3, copy_prefix_r4_4, copy_prefix_r4_5, &
      & copy_prefix_r4_6, copy_prefix_r4_7, copy_prefix_r8_1, copy_prefix_r8_2, copy_prefix_r8_3, &
      & copy_prefix_r8_4, copy_prefix_r8_5, copy_prefix_r8_6, copy_prefix_r8_7, copy_prefix_c4_1, &
      & copy_prefix_c4_2, copy_prefix_c4_3, copy_prefix_c4_4, copy_prefix_c4_5, copy_prefix_c4_6, &
      & copy_prefix_c4_7, copy_prefix_c8_1, copy_prefix_c8_2, copy_prefix_c8_3, copy_prefix_c8_4, &
      & copy_prefix_c8_5, copy_prefix_c8_6, copy_prefix_c8_7, copy_prefix_l4_1, copy_prefix_l4_2, &
      & copy_prefix_l4_3, copy_prefix_l4_4, copy_prefix_l4_5, copy_prefix_l4_6, copy_prefix_l4_7
  end interface
  interface copy_scatter
    module procedure copy_scatter_i4_1_1, copy_scatter_i4_1_1_sm, copy_scatter_i4_1_2, &
      & copy_scatter_i4_1_2_sm, copy_scatter_i4_1_3, copy_scatter_i4_1_3_sm, copy_scatter_i4_2_1, &
      & copy_scatter_i4_2_1_sm, copy_scatter_i4_2_2, copy_scatter_i4_2_2_sm, copy_scatter_i4_2_3, &
      & copy_scatter_i4_2_3_sm, copy_scatter_i4_3_1, copy_scatter_i4_3_1_sm, copy_scatter_i4_3_2, &
      & copy_scatter_i4_3_2_sm, copy_scatter_i4_3_3, copy_scatter_i4_3_3_sm, copy_scatter_i4_4_4, &
      & copy_scatter_i4_4_4_sm, copy_scatter_i4_5_5, copy_scatter_i4_5_5_sm, copy_scatter_i4_6_6, &
      & copy_scatter_i4_6_6_sm, copy_scatter_i4_7_7, copy_scatter_i4_7_7_sm, copy_scatter_i8_1_1, &
      & copy_scatter_i8_1_1_sm, copy_scatter_i8_1_2, copy_scatter_i8_1_2_sm, copy_scatter_i8_1_3, &
      & copy_scatter_i8_1_3_sm, copy_scatter_i8_2_1, copy_scatter_i8_2_1_sm, copy_scatter_i8_2_2, &
      & copy_scatter_i8_2_2_sm, copy_scatter_i8_2_3, copy_scatter_i8_2_3_sm, copy_scatter_i8_3_1, &
      & copy_scatter_i8_3_1_sm, copy_scatter_i8_3_2, copy_scatter_i8_3_2_sm, copy_scatter_i8_3_3, &
      & copy_scatter_i8_3_3_sm, copy_scatter_i8_4_4, copy_scatter_i8_4_4_sm, copy_scatter_i8_5_5, &
      & copy_scatter_i8_5_5_sm, copy_scatter_i8_6_6, copy_scatter_i8_6_6_sm, copy_scatter_i8_7_7, &
      & copy_scatter_i8_7_7_sm, copy_scatter_r4_1_1, copy_scatter_r4_1_1_sm, copy_scatter_r4_1_2, &
      & copy_scatter_r4_1_2_sm, copy_scatter_r4_1_3, copy_scatter_r4_1_3_sm, copy_scatter_r4_2_1, &
      & copy_scatter_r4_2_1_sm, copy_scatter_r4_2_2, copy_scatter_r4_2_2_sm, copy_scatter_r4_2_3, &
      & copy_scatter_r4_2_3_sm, copy_scatter_r4_3_1, copy_scatter_r4_3_1_sm, copy_scatter_r4_3_2, &
      & copy_scatter_r4_3_2_sm, copy_scatter_r4_3_3, copy_scatter_r4_3_3_sm, copy_scatter_r4_4_4, &
      & copy_scatter_r4_4_4_sm, copy_scatter_r4_5_5, copy_scatter_r4_5_5_sm, copy_scatter_r4_6_6, &
      & copy_scatter_r4_6_6_sm, copy_scatter_r4_7_7, copy_scatter_r4_7_7_sm, copy_scatter_r8_1_1, &
      & copy_scatter_r8_1_1_sm, copy_scatter_r8_1_2, copy_scatter_r8_1_2_sm, copy_scatter_r8_1_3, &
      & copy_scatter_r8_1_3_sm, copy_scatter_r8_2_1, copy_scatter_r8_2_1_sm, copy_scatter_r8_2_2, &
      & copy_scatter_r8_2_2_sm, copy_scatter_r8_2_3, copy_scatter_r8_2_3_sm, copy_scatter_r8_3_1, &
      & copy_scatter_r8_3_1_sm, copy_scatter_r8_3_2, copy_scatter_r8_3_2_sm, copy_scatter_r8_3_3, &
      & copy_scatter_r8_3_3_sm, copy_scatter_r8_4_4, copy_scatter_r8_4_4_sm, copy_scatter_r8_5_5, &
      & copy_scatter_r8_5_5_sm, copy_scatter_r8_6_6, copy_scatter_r8_6_6_sm, copy_scatter_r8_7_7, &
      & copy_scatter_r8_7_7_sm, copy_scatter_c4_1_1, copy_scatter_c4_1_1_sm, copy_scatter_c4_1_2, &
      & copy_scatter_c4_1_2_sm, copy_scatter_c4_1_3, copy_scatter_c4_1_3_sm, copy_scatter_c4_2_1, &
      & copy_scatter_c4_2_1_sm, copy_scatter_c4_2_2, copy_scatter_c4_2_2_sm, copy_scatter_c4_2_3, &
      & copy_scatter_c4_2_3_sm, copy_scatter_c4_3_1, copy_scatter_c4_3_1_sm, copy_scatter_c4_3_2, &
      & copy_scatter_c4_3_2_sm, copy_scatter_c4_3_3, copy_scatter_c4_3_3_sm, copy_scatter_c4_4_4, &
      & copy_scatter_c4_4_4_sm, copy_scatter_c4_5_5, copy_scatter_c4_5_5_sm, copy_scatter_c4_6_6, &
      & copy_scatter_c4_6_6_sm, copy_scatter_c4_7_7, copy_scatter_c4_7_7_sm, copy_scatter_c8_1_1, &
      & copy_scatter_c8_1_1_sm, copy_scatter_c8_1_2, copy_scatter_c8_1_2_sm, copy_scatter_c8_1_3, &
      & copy_scatter_c8_1_3_sm, copy_scatter_c8_2_1, copy_scatter_c8_2_1_sm, copy_scatter_c8_2_2, &
      & copy_scatter_c8_2_2_sm, copy_scatter_c8_2_3, copy_scatter_c8_2_3_sm, copy_scatter_c8_3_1, &
      & copy_scatter_c8_3_1_sm, copy_scatter_c8_3_2, copy_scatter_c8_3_2_sm, copy_scatter_c8_3_3, &
      & copy_scatter_c8_3_3_sm, copy_scatter_c8_4_4, copy_scatter_c8_4_4_sm, copy_scatter_c8_5_5, &
      & copy_scatter_c8_5_5_sm, copy_scatter_c8_6_6, copy_scatter_c8_6_6_sm, copy_scatter_c8_7_7, &
      & copy_scatter_c8_7_7_sm, copy_scatter_l4_1_1, copy_scatter_l4_1_1_sm, copy_scatter_l4_1_2, &
      & copy_scatter_l4_1_2_sm, copy_scatter_l4_1_3, copy_scatter_l4_1_3_sm, copy_scatter_l4_2_1, &
      & copy_scatter_l4_2_1_sm, copy_scatter_l4_2_2, copy_scatter_l4_2_2_sm, copy_scatter_l4_2_3, &
      & copy_scatter_l4_2_3_sm, copy_scatter_l4_3_1, copy_scatter_l4_3_1_sm, copy_scatter_l4_3_2, &
      & copy_scatter_l4_3_2_sm, copy_scatter_l4_3_3, copy_scatter_l4_3_3_sm, copy_scatter_l4_4_4, &
      & copy_scatter_l4_4_4_sm, copy_scatter_l4_5_5, copy_scatter_l4_5_5_sm, copy_scatter_l4_6_6, &
      & copy_scatter_l4_6_6_sm, copy_scatter_l4_7_7, copy_scatter_l4_7_7_sm
  end interface
  interface copy_suffix
    module procedure copy_suffix_i4_1, copy_suffix_i4_2, copy_suffix_i4_3, copy_suffix_i4_4, &
      & copy_suffix_i4_5, copy_suffix_i4_6, copy_suffix_i4_7, copy_suffix_i8_1, copy_suffix_i8_2, &
      & copy_suffix_i8_3, copy_suffix_i8_4, copy_suffix_i8_5, copy_suffix_i8_6, copy_suffix_i8_7, &
      & copy_suffix_r4_1, copy_suffix_r4_2, copy_suffix_r4_3, copy_suffix_r4_4, copy_suffix_r4_5, &
      & copy_suffix_r4_6, copy_suffix_r4_7, copy_suffix_r8_1, copy_suffix_r8_2, copy_suffix_r8_3, &
      & copy_suffix_r8_4, copy_suffix_r8_5, copy_suffix_r8_6, copy_suffix_r8_7, copy_suffix_c4_1, &
      & copy_suffix_c4_2, copy_suffix_c4_3, copy_suffix_c4_4, copy_suffix_c4_5, copy_suffix_c4_6, &
      & copy_suffix_c4_7, copy_suffix_c8_1, copy_suffix_c8_2, copy_suffix_c8_3, copy_suffix_c8_4, &
      & copy_suffix_c8_5, copy_suffix_c8_6, copy_suffix_c8_7, copy_suffix_l4_1, copy_suffix_l4_2, &
      & copy_suffix_l4_3, copy_suffix_l4_4, copy_suffix_l4_5, copy_suffix_l4_6, copy_suffix_l4_7
  end interface
  interface count_prefix
    module procedure count_prefix_l4_1, count_prefix_l4_2, count_prefix_l4_3, count_prefix_l4_4, &
      & count_prefix_l4_5, count_prefix_l4_6, count_prefix_l4_7
  end interface
  interface count_scatter
    module procedure count_scatter_l4_1_1, count_scatter_l4_1_2, count_scatter_l4_1_3, count_scatter_l4_2_1, &
      & count_scatter_l4_2_2, count_scatter_l4_2_3, count_scatter_l4_3_1, count_scatter_l4_3_2, &
      & count_scatter_l4_3_3, count_scatter_l4_4_4, count_scatter_l4_5_5, count_scatter_l4_6_6, count_scatter_l4_7_7
  end interface
  interface count_suffix
    module procedure count_suffix_l4_1, count_suffix_l4_2, count_suffix_l4_3, count_suffix_l4_4, &
      & count_suffix_l4_5, count_suffix_l4_6, count_suffix_l4_7
  end interface
  interface grade_down
    module procedure grade_down_i4_1, grade_down_dim_i4_1, grade_down_i4_2, grade_down_dim_i4_2, &
      & grade_down_i4_3, grade_down_dim_i4_3, grade_down_i4_4, grade_down_dim_i4_4, grade_down_i4_5, &
      & grade_down_dim_i4_5, grade_down_i4_6, grade_down_dim_i4_6, grade_down_i4_7, grade_down_dim_i4_7, &
      & grade_down_i8_1, grade_down_dim_i8_1, grade_down_i8_2, grade_down_dim_i8_2, grade_down_i8_3, &
      & grade_down_dim_i8_3, grade_down_i8_4, grade_down_dim_i8_4, grade_down_i8_5, grade_down_dim_i8_5, &
      & grade_down_i8_6, grade_down_dim_i8_6, grade_down_i8_7, grade_down_dim_i8_7, grade_down_r4_1, &
      & grade_down_dim_r4_1, grade_down_r4_2, grade_down_dim_r4_2, grade_down_r4_3, grade_down_dim_r4_3, &
      & grade_down_r4_4, grade_down_dim_r4_4, grade_down_r4_5, grade_down_dim_r4_5, grade_down_r4_6, &
      & grade_down_dim_r4_6, grade_down_r4_7, grade_down_dim_r4_7, grade_down_r8_1, grade_down_dim_r8_1, &
      & grade_down_r8_2, grade_down_dim_r8_2, grade_down_r8_3, grade_down_dim_r8_3, grade_down_r8_4, &
      & grade_down_dim_r8_4, grade_down_r8_5, grade_down_dim_r8_5, grade_down_r8_6, grade_down_dim_r8_6, &
      & grade_down_r8_7, grade_down_dim_r8_7, grade_down_ch_1, grade_down_dim_ch_1, grade_down_ch_2, &
      & grade_down_dim_ch_2, grade_down_ch_3, grade_down_dim_ch_3, grade_down_ch_4, grade_down_dim_ch_4, &
      & grade_down_ch_5, grade_down_dim_ch_5, grade_down_ch_6, grade_down_dim_ch_6, grade_down_ch_7, grade_down_dim_ch_7
  end interface
  interface grade_up
    module procedure grade_up_i4_1, grade_up_dim_i4_1, grade_up_i4_2, grade_up_dim_i4_2, grade_up_i4_3, &
      & grade_up_dim_i4_3, grade_up_i4_4, grade_up_dim_i4_4, grade_up_i4_5, grade_up_dim_i4_5, grade_up_i4_6, &
      & grade_up_dim_i4_6, grade_up_i4_7, grade_up_dim_i4_7, grade_up_i8_1, grade_up_dim_i8_1, grade_up_i8_2, &
      & grade_up_dim_i8_2, grade_up_i8_3, grade_up_dim_i8_3, grade_up_i8_4, grade_up_dim_i8_4, grade_up_i8_5, &
      & grade_up_dim_i8_5, grade_up_i8_6, grade_up_dim_i8_6, grade_up_i8_7, grade_up_dim_i8_7, grade_up_r4_1, &
      & grade_up_dim_r4_1, grade_up_r4_2, grade_up_dim_r4_2, grade_up_r4_3, grade_up_dim_r4_3, grade_up_r4_4, &
      & grade_up_dim_r4_4, grade_up_r4_5, grade_up_dim_r4_5, grade_up_r4_6, grade_up_dim_r4_6, grade_up_r4_7, &
      & grade_up_dim_r4_7, grade_up_r8_1, grade_up_dim_r8_1, grade_up_r8_2, grade_up_dim_r8_2, grade_up_r8_3, &
      & grade_up_dim_r8_3, grade_up_r8_4, grade_up_dim_r8_4, grade_up_r8_5, grade_up_dim_r8_5, grade_up_r8_6, &
      & grade_up_dim_r8_6, grade_up_r8_7, grade_up_dim_r8_7, grade_up_ch_1, grade_up_dim_ch_1, grade_up_ch_2, &
      & grade_up_dim_ch_2, grade_up_ch_3, grade_up_dim_ch_3, grade_up_ch_4, grade_up_dim_ch_4, grade_up_ch_5, &
      & grade_up_dim_ch_5, grade_up_ch_6, grade_up_dim_ch_6, grade_up_ch_7, grade_up_dim_ch_7
  end interface
  interface iall
    module procedure iall_i4_1, iall_dim_i4_1, iall_i4_1_sm, iall_dim_i4_1_sm, iall_i4_2, iall_dim_i4_2, &
      & iall_i4_2_sm, iall_dim_i4_2_sm, iall_i4_3, iall_dim_i4_3, iall_i4_3_sm, iall_dim_i4_3_sm, iall_i4_4, &
      & iall_dim_i4_4, iall_i4_4_sm, iall_dim_i4_4_sm, iall_i4_5, iall_dim_i4_5, iall_i4_5_sm, &
      & iall_dim_i4_5_sm, iall_i4_6, iall_dim_i4_6, iall_i4_6_sm, iall_dim_i4_6_sm, iall_i4_7, iall_dim_i4_7, &
      & iall_i4_7_sm, iall_dim_i4_7_sm, iall_i8_1, iall_dim_i8_1, iall_i8_1_sm, iall_dim_i8_1_sm, iall_i8_2, &
      & iall_dim_i8_2, iall_i8_2_sm, iall_dim_i8_2_sm, iall_i8_3, iall_dim_i8_3, iall_i8_3_sm, &
      & iall_dim_i8_3_sm, iall_i8_4, iall_dim_i8_4, iall_i8_4_sm, iall_dim_i8_4_sm, iall_i8_5, iall_dim_i8_5, &
      & iall_i8_5_sm, iall_dim_i8_5_sm, iall_i8_6, iall_dim_i8_6, iall_i8_6_sm, iall_dim_i8_6_sm, iall_i8_7, &
      & iall_dim_i8_7, iall_i8_7_sm, iall_dim_i8_7_sm
  end interface
  interface iall_prefix
    module procedure iall_prefix_i4_1, iall_prefix_i4_1_sm, iall_prefix_i4_2, iall_prefix_i4_2_sm, &
      & iall_prefix_i4_3, iall_prefix_i4_3_sm, iall_prefix_i4_4, iall_prefix_i4_4_sm, iall_prefix_i4_5, &
      & iall_prefix_i4_5_sm, iall_prefix_i4_6, iall_prefix_i4_6_sm, iall_prefix_i4_7, iall_prefix_i4_7_sm, &
      & iall_prefix_i8_1, iall_prefix_i8_1_sm, iall_prefix_i8_2, iall_prefix_i8_2_sm, iall_prefix_i8_3, &
      & iall_prefix_i8_3_sm, iall_prefix_i8_4, iall_prefix_i8_4_sm, iall_prefix_i8_5, iall_prefix_i8_5_sm, &
      & iall_prefix_i8_6, iall_prefix_i8_6_sm, iall_prefix_i8_7, iall_prefix_i8_7_sm
  end interface
  interface iall_scatter
    module procedure iall_scatter_i4_1_1, iall_scatter_i4_1_1_sm, iall_scatter_i4_1_2, &
      & iall_scatter_i4_1_2_sm, iall_scatter_i4_1_3, iall_scatter_i4_1_3_sm, iall_scatter_i4_2_1, &
      & iall_scatter_i4_2_1_sm, iall_scatter_i4_2_2, iall_scatter_i4_2_2_sm, iall_scatter_i4_2_3, &
      & iall_scatter_i4_2_3_sm, iall_scatter_i4_3_1, iall_scatter_i4_3_1_sm, iall_scatter_i4_3_2, &
      & iall_scatter_i4_3_2_sm, iall_scatter_i4_3_3, iall_scatter_i4_3_3_sm, iall_scatter_i4_4_4, &
      & iall_scatter_i4_4_4_sm, iall_scatter_i4_5_5, iall_scatter_i4_5_5_sm, iall_scatter_i4_6_6, &
      & iall_scatter_i4_6_6_sm, iall_scatter_i4_7_7, iall_scatter_i4_7_7_sm, iall_scatter_i8_1_1, &
      & iall_scatter_i8_1_1_sm, iall_scatter_i8_1_2, iall_scatter_i8_1_2_sm, iall_scatter_i8_1_3, &
      & iall_scatter_i8_1_3_sm, iall_scatter_i8_2_1, iall_scatter_i8_2_1_sm, iall_scatter_i8_2_2, &
      & iall_scatter_i8_2_2_sm, iall_scatter_i8_2_3, iall_scatter_i8_2_3_sm, iall_scatter_i8_3_1, &
      & iall_scatter_i8_3_1_sm, iall_scatter_i8_3_2, iall_scatter_i8_3_2_sm, iall_scatter_i8_3_3, &
      & iall_scatter_i8_3_3_sm, iall_scatter_i8_4_4, iall_scatter_i8_4_4_sm, iall_scatter_i8_5_5, &
      & iall_scatter_i8_5_5_sm, iall_scatter_i8_6_6, iall_scatter_i8_6_6_sm, iall_scatter_i8_7_7, iall_scatter_i8_7_7_sm
  end interface
  interface iall_suffix
    module procedure iall_suffix_i4_1, iall_suffix_i4_1_sm, iall_suffix_i4_2, iall_suffix_i4_2_sm, &
      & iall_suffix_i4_3, iall_suffix_i4_3_sm, iall_suffix_i4_4, iall_suffix_i4_4_sm, iall_suffix_i4_5, &
      & iall_suffix_i4_5_sm, iall_suffix_i4_6, iall_suffix_i4_6_sm, iall_suffix_i4_7, iall_suffix_i4_7_sm, &
      & iall_suffix_i8_1, iall_suffix_i8_1_sm, iall_suffix_i8_2, iall_suffix_i8_2_sm, iall_suffix_i8_3, &
      & iall_suffix_i8_3_sm, iall_suffix_i8_4, iall_suffix_i8_4_sm, iall_suffix_i8_5, iall_suffix_i8_5_sm, &
      & iall_suffix_i8_6, iall_suffix_i8_6_sm, iall_suffix_i8_7, iall_suffix_i8_7_sm
  end interface
  interface iany
    module procedure iany_i4_1, iany_dim_i4_1, iany_i4_1_sm, iany_dim_i4_1_sm, iany_i4_2, iany_dim_i4_2, &
      & iany_i4_2_sm, iany_dim_i4_2_sm, iany_i4_3, iany_dim_i4_3, iany_i4_3_sm, iany_dim_i4_3_sm, iany_i4_4, &
      & iany_dim_i4_4, iany_i4_4_sm, iany_dim_i4_4_sm, iany_i4_5, iany_dim_i4_5, iany_i4_5_sm, &
      & iany_dim_i4_5_sm, iany_i4_6, iany_dim_i4_6, iany_i4_6_sm, iany_dim_i4_6_sm, iany_i4_7, iany_dim_i4_7, &
      & iany_i4_7_sm, iany_dim_i4_7_sm, iany_i8_1, iany_dim_i8_1, iany_i8_1_sm, iany_dim_i8_1_sm, iany_i8_2, &
      & iany_dim_i8_2, iany_i8_2_sm, iany_dim_i8_2_sm, iany_i8_3, iany_dim_i8_3, iany_i8_3_sm, &
      & iany_dim_i8_3_sm, iany_i8_4, iany_dim_i8_4, iany_i8_4_sm, iany_dim_i8_4_sm, iany_i8_5, iany_dim_i8_5, &
      & iany_i8_5_sm, iany_dim_i8_5_sm, iany_i8_6, iany_dim_i8_6, iany_i8_6_sm, iany_dim_i8_6_sm, iany_i8_7, &
      & iany_dim_i8_7, iany_i8_7_sm, iany_dim_i8_7_sm
  end interface
  interface iany_prefix
    module procedure iany_prefix_i4_1, iany_prefix_i4_1_sm, iany_prefix_i4_2, iany_prefix_i4_2_sm, &
      & iany_prefix_i4_3, iany_prefix_i4_3_sm, iany_prefix_i4_4, iany_prefix_i4_4_sm, iany_prefix_i4_5, &
      & iany_prefix_i4_5_sm, iany_prefix_i4_6, iany_prefix_i4_6_sm, iany_prefix_i4_7, iany_prefix_i4_7_sm, &
      & iany_prefix_i8_1, iany_prefix_i8_1_sm, iany_prefix_i8_2, iany_prefix_i8_2_sm, iany_prefix_i8_3, &
      & iany_prefix_i8_3_sm, iany_prefix_i8_4, iany_prefix_i8_4_sm, iany_prefix_i8_5, iany_prefix_i8_5_sm, &
      & iany_prefix_i8_6, iany_prefix_i8_6_sm, iany_prefix_i8_7, iany_prefix_i8_7_sm
  end interface
  interface iany_scatter
    module procedure iany_scatter_i4_1_1, iany_scatter_i4_1_1_sm, iany_scatter_i4_1_2, &
      & iany_scatter_i4_1_2_sm, iany_scatter_i4_1_3, iany_scatter_i4_1_3_sm, iany_scatter_i4_2_1, &
      & iany_scatter_i4_2_1_sm, iany_scatter_i4_2_2, iany_scatter_i4_2_2_sm, iany_scatter_i4_2_3, &
      & iany_scatter_i4_2_3_sm, iany_scatter_i4_3_1, iany_scatter_i4_3_1_sm, iany_scatter_i4_3_2, &
      & iany_scatter_i4_3_2_sm, iany_scatter_i4_3_3, iany_scatter_i4_3_3_sm, iany_scatter_i4_4_4, &
      & iany_scatter_i4_4_4_sm, iany_scatter_i4_5_5, iany_scatter_i4_5_5_sm, iany_scatter_i4_6_6, &
      & iany_scatter_i4_6_6_sm, iany_scatter_i4_7_7, iany_scatter_i4_7_7_sm, iany_scatter_i8_1_1, &
      & iany_scatter_i8_1_1_sm, iany_scatter_i8_1_2, iany_scatter_i8_1_2_sm, iany_scatter_i8_1_3, &
      & iany_scatter_i8_1_3_sm, iany_scatter_i8_2_1, iany_scatter_i8_2_1_sm, iany_scatter_i8_2_2, &
      & iany_scatter_i8_2_2_sm, iany_scatter_i8_2_3, iany_scatter_i8_2_3_sm, iany_scatter_i8_3_1, &
      & iany_scatter_i8_3_1_sm, iany_scatter_i8_3_2, iany_scatter_i8_3_2_sm, iany_scatter_i8_3_3, &
      & iany_scatter_i8_3_3_sm, iany_scatter_i8_4_4, iany_scatter_i8_4_4_sm, iany_scatter_i8_5_5, &
      & iany_scatter_i8_5_5_sm, iany_scatter_i8_6_6, iany_scatter_i8_6_6_sm, iany_scatter_i8_7_7, iany_scatter_i8_7_7_sm
  end interface
  interface iany_suffix
    module procedure iany_suffix_i4_1, iany_suffix_i4_1_sm, iany_suffix_i4_2, iany_suffix_i4_2_sm, &
      & iany_suffix_i4_3, iany_suffix_i4_3_sm, iany_suffix_i4_4, iany_suffix_i4_4_sm, iany_suffix_i4_5, &
      & iany_suffix_i4_5_sm, iany_suffix_i4_6, iany_suffix_i4_6_sm, iany_suffix_i4_7, iany_suffix_i4_7_sm, &
      & iany_suffix_i8_1, iany_suffix_i8_1_sm, iany_suffix_i8_2, iany_suffix_i8_2_sm, iany_suffix_i8_3, &
      & iany_suffix_i8_3_sm, iany_suffix_i8_4, iany_suffix_i8_4_sm, iany_suffix_i8_5, iany_suffix_i8_5_sm, &
      & iany_suffix_i8_6, iany_suffix_i8_6_sm, iany_suffix_i8_7, iany_suffix_i8_7_sm
  end interface
  interface ilen
    module procedure ilen_i1, ilen_i2, ilen_i4, ilen_i8
  end interface
  interface iparity
    module procedure iparity_i4_1, iparity_dim_i4_1, iparity_i4_1_sm, iparity_dim_i4_1_sm, iparity_i4_2, &
      & iparity_dim_i4_2, iparity_i4_2_sm, iparity_dim_i4_2_sm, iparity_i4_3, iparity_dim_i4_3, &
      & iparity_i4_3_sm, iparity_dim_i4_3_sm, iparity_i4_4, iparity_dim_i4_4, iparity_i4_4_sm, &
      & iparity_dim_i4_4_sm, iparity_i4_5, iparity_dim_i4_5, iparity_i4_5_sm, iparity_dim_i4_5_sm, &
      & iparity_i4_6, iparity_dim_i4_6, iparity_i4_6_sm, iparity_dim_i4_6_sm, iparity_i4_7, iparity_dim_i4_7, &
      & iparity_i4_7_sm, iparity_dim_i4_7_sm, iparity_i8_1, iparity_dim_i8_1, iparity_i8_1_sm, &
      & iparity_dim_i8_1_sm, iparity_i8_2, iparity_dim_i8_2, iparity_i8_2_sm, iparity_dim_i8_2_sm, &
      & iparity_i8_3, iparity_dim_i8_3, iparity_i8_3_sm, iparity_dim_i8_3_sm, iparity_i8_4, iparity_dim_i8_4, &
      & iparity_i8_4_sm, iparity_dim_i8_4_sm, iparity_i8_5, iparity_dim_i8_5, iparity_i8_5_sm, &
      & iparity_dim_i8_5_sm, iparity_i8_6, iparity_dim_i8_6, iparity_i8_6_sm, iparity_dim_i8_6_sm, &
      & iparity_i8_7, iparity_dim_i8_7, iparity_i8_7_sm, iparity_dim_i8_7_sm
  end interface
  interface iparity_prefix
    module procedure iparity_prefix_i4_1, iparity_prefix_i4_1_sm, iparity_prefix_i4_2, &
      & iparity_prefix_i4_2_sm, iparity_prefix_i4_3, iparity_prefix_i4_3_sm, iparity_prefix_i4_4, &
      & iparity_prefix_i4_4_sm, iparity_prefix_i4_5, iparity_prefix_i4_5_sm, iparity_prefix_i4_6, &
      & iparity_prefix_i4_6_sm, iparity_prefix_i4_7, iparity_prefix_i4_7_sm, iparity_prefix_i8_1, &
      & iparity_prefix_i8_1_sm, iparity_prefix_i8_2, iparity_prefix_i8_2_sm, iparity_prefix_i8_3, &
      & iparity_prefix_i8_3_sm, iparity_prefix_i8_4, iparity_prefix_i8_4_sm, iparity_prefix_i8_5, &
      & iparity_prefix_i8_5_sm, iparity_prefix_i8_6, iparity_prefix_i8_6_sm, iparity_prefix_i8_7, iparity_prefix_i8_7_sm
  end interface
  interface iparity_scatter
    module procedure iparity_scatter_i4_1_1, iparity_scatter_i4_1_1_sm, iparity_scatter_i4_1_2, &
      & iparity_scatter_i4_1_2_sm, iparity_scatter_i4_1_3, iparity_scatter_i4_1_3_sm, iparity_scatter_i4_2_1, &
      & iparity_scatter_i4_2_1_sm, iparity_scatter_i4_2_2, iparity_scatter_i4_2_2_sm, iparity_scatter_i4_2_3, &
      & iparity_scatter_i4_2_3_sm, iparity_scatter_i4_3_1, iparity_scatter_i4_3_1_sm, iparity_scatter_i4_3_2, &
      & iparity_scatter_i4_3_2_sm, iparity_scatter_i4_3_3, iparity_scatter_i4_3_3_sm, iparity_scatter_i4_4_4, &
      & iparity_scatter_i4_4_4_sm, iparity_scatter_i4_5_5, iparity_scatter_i4_5_5_sm, iparity_scatter_i4_6_6, &
      & iparity_scatter_i4_6_6_sm, iparity_scatter_i4_7_7, iparity_scatter_i4_7_7_sm, iparity_scatter_i8_1_1, &
      & iparity_scatter_i8_1_1_sm, iparity_scatter_i8_1_2, iparity_scatter_i8_1_2_sm, iparity_scatter_i8_1_3, &
      & iparity_scatter_i8_1_3_sm, iparity_scatter_i8_2_1, iparity_scatter_i8_2_1_sm, iparity_scatter_i8_2_2, &
      & iparity_scatter_i8_2_2_sm, iparity_scatter_i8_2_3, iparity_scatter_i8_2_3_sm, iparity_scatter_i8_3_1, &
      & iparity_scatter_i8_3_1_sm, iparity_scatter_i8_3_2, iparity_scatter_i8_3_2_sm, iparity_scatter_i8_3_3, &
      & iparity_scatter_i8_3_3_sm, iparity_scatter_i8_4_4, iparity_scatter_i8_4_4_sm, iparity_scatter_i8_5_5, &
      & iparity_scatter_i8_5_5_sm, iparity_scatter_i8_6_6, iparity_scatter_i8_6_6_sm, iparity_scatter_i8_7_7, &
      & iparity_scatter_i8_7_7_sm
  end interface
  interface iparity_suffix
    module procedure iparity_suffix_i4_1, iparity_suffix_i4_1_sm, iparity_suffix_i4_2, &
      & iparity_suffix_i4_2_sm, iparity_suffix_i4_3, iparity_suffix_i4_3_sm, iparity_suffix_i4_4, &
      & iparity_suffix_i4_4_sm, iparity_suffix_i4_5, iparity_suffix_i4_5_sm, iparity_suffix_i4_6, &
      & iparity_suffix_i4_6_sm, iparity_suffix_i4_7, iparity_suffix_i4_7_sm, iparity_suffix_i8_1, &
      & iparity_suffix_i8_1_sm, iparity_suffix_i8_2, iparity_suffix_i8_2_sm, iparity_suffix_i8_3, &
      & iparity_suffix_i8_3_sm, iparity_suffix_i8_4, iparity_suffix_i8_4_sm, iparity_suffix_i8_5, &
      & iparity_suffix_i8_5_sm, iparity_suffix_i8_6, iparity_suffix_i8_6_sm, iparity_suffix_i8_7, iparity_suffix_i8_7_sm
  end interface
  interface leadz
    module procedure leadz_i1, leadz_i2, leadz_i4, leadz_i8
  end interface
  interface maxval_prefix
    module procedure maxval_prefix_i4_1, maxval_prefix_i4_1_sm, maxval_prefix_i4_2, maxval_prefix_i4_2_sm, &
      & maxval_prefix_i4_3, maxval_prefix_i4_3_sm, maxval_prefix_i4_4, maxval_prefix_i4_4_sm, &
      & maxval_prefix_i4_5, maxval_prefix_i4_5_sm, maxval_prefix_i4_6, maxval_prefix_i4_6_sm, &
      & maxval_prefix_i4_7, maxval_prefix_i4_7_sm, maxval_prefix_i8_1, maxval_prefix_i8_1_sm, &
      & maxval_prefix_i8_2, maxval_prefix_i8_2_sm, maxval_prefix_i8_3, maxval_prefix_i8_3_sm, &
      & maxval_prefix_i8_4, maxval_prefix_i8_4_sm, maxval_prefix_i8_5, maxval_prefix_i8_5_sm, &
      & maxval_prefix_i8_6, maxval_prefix_i8_6_sm, maxval_prefix_i8_7, maxval_prefix_i8_7_sm, &
      & maxval_prefix_r4_1, maxval_prefix_r4_1_sm, maxval_prefix_r4_2, maxval_prefix_r4_2_sm, &
      & maxval_prefix_r4_3, maxval_prefix_r4_3_sm, maxval_prefix_r4_4, maxval_prefix_r4_4_sm, &
      & maxval_prefix_r4_5, maxval_prefix_r4_5_sm, maxval_prefix_r4_6, maxval_prefix_r4_6_sm, &
      & maxval_prefix_r4_7, maxval_prefix_r4_7_sm, maxval_prefix_r8_1, maxval_prefix_r8_1_sm, &
      & maxval_prefix_r8_2, maxval_prefix_r8_2_sm, maxval_prefix_r8_3, maxval_prefix_r8_3_sm, &
      & maxval_prefix_r8_4, maxval_prefix_r8_4_sm, maxval_prefix_r8_5, maxval_prefix_r8_5_sm, &
      & maxval_prefix_r8_6, maxval_prefix_r8_6_sm, maxval_prefix_r8_7, maxval_prefix_r8_7_sm
  end interface
  interface maxval_scatter
    module procedure maxval_scatter_i4_1_1, maxval_scatter_i4_1_1_sm, maxval_scatter_i4_1_2, &
      & maxval_scatter_i4_1_2_sm, maxval_scatter_i4_1_3, maxval_scatter_i4_1_3_sm, maxval_scatter_i4_2_1, &
      & maxval_scatter_i4_2_1_sm, maxval_scatter_i4_2_2, maxval_scatter_i4_2_2_sm, maxval_scatter_i4_2_3, &
      & maxval_scatter_i4_2_3_sm, maxval_scatter_i4_3_1, maxval_scatter_i4_3_1_sm, maxval_scatter_i4_3_2, &
      & maxval_scatter_i4_3_2_sm, maxval_scatter_i4_3_3, maxval_scatter_i4_3_3_sm, maxval_scatter_i4_4_4, &
      & maxval_scatter_i4_4_4_sm, maxval_scatter_i4_5_5, maxval_scatter_i4_5_5_sm, maxval_scatter_i4_6_6, &
      & maxval_scatter_i4_6_6_sm, maxval_scatter_i4_7_7, maxval_scatter_i4_7_7_sm, maxval_scatter_i8_1_1, &
      & maxval_scatter_i8_1_1_sm, maxval_scatter_i8_1_2, maxval_scatter_i8_1_2_sm, maxval_scatter_i8_1_3, &
      & maxval_scatter_i8_1_3_sm, maxval_scatter_i8_2_1, maxval_scatter_i8_2_1_sm, maxval_scatter_i8_2_2, &
      & maxval_scatter_i8_2_2_sm, maxval_scatter_i8_2_3, maxval_scatter_i8_2_3_sm, maxval_scatter_i8_3_1, &
      & maxval_scatter_i8_3_1_sm, maxval_scatter_i8_3_2, maxval_scatter_i8_3_2_sm, maxval_scatter_i8_3_3, &
      & maxval_scatter_i8_3_3_sm, maxval_scatter_i8_4_4, maxval_scatter_i8_4_4_sm, maxval_scatter_i8_5_5, &
      & maxval_scatter_i8_5_5_sm, maxval_scatter_i8_6_6, maxval_scatter_i8_6_6_sm, maxval_scatter_i8_7_7, &
      & maxval_scatter_i8_7_7_sm, maxval_scatter_r4_1_1, maxval_scatter_r4_1_1_sm, maxval_scatter_r4_1_2, &
      & maxval_scatter_r4_1_2_sm, maxval_scatter_r4_1_3, maxval_scatter_r4_1_3_sm, maxval_scatter_r4_2_1, &
      & maxval_scatter_r4_2_1_sm, maxval_scatter_r4_2_2, maxval_scatter_r4_2_2_sm, maxval_scatter_r4_2_3, &
      & maxval_scatter_r4_2_3_sm, maxval_scatter_r4_3_1, maxval_scatter_r4_3_1_sm, maxval_scatter_r4_3_2, &
      & maxval_scatter_r4_3_2_sm, maxval_scatter_r4_3_3, maxval_scatter_r4_3_3_sm, maxval_scatter_r4_4_4, &
      & maxval_scatter_r4_4_4_sm, maxval_scatter_r4_5_5, maxval_scatter_r4_5_5_sm, maxval_scatter_r4_6_6, &
      & maxval_scatter_r4_6_6_sm, maxval_scatter_r4_7_7, maxval_scatter_r4_7_7_sm, maxval_scatter_r8_1_1, &
      & maxval_scatter_r8_1_1_sm, maxval_scatter_r8_1_2, maxval_scatter_r8_1_2_sm, maxval_scatter_r8_1_3, &
      & maxval_scatter_r8_1_3_sm, maxval_scatter_r8_2_1, maxval_scatter_r8_2_1_sm, maxval_scatter_r8_2_2, &
      & maxval_scatter_r8_2_2_sm, maxval_scatter_r8_2_3, maxval_scatter_r8_2_3_sm, maxval_scatter_r8_3_1, &
      & maxval_scatter_r8_3_1_sm, maxval_scatter_r8_3_2, maxval_scatter_r8_3_2_sm, maxval_scatter_r8_3_3, &
      & maxval_scatter_r8_3_3_sm, maxval_scatter_r8_4_4, maxval_scatter_r8_4_4_sm, maxval_scatter_r8_5_5, &
      & maxval_scatter_r8_5_5_sm, maxval_scatter_r8_6_6, maxval_scatter_r8_6_6_sm, maxval_scatter_r8_7_7, &
      & maxval_scatter_r8_7_7_sm
  end interface
  interface maxval_suffix
    module procedure maxval_suffix_i4_1, maxval_suffix_i4_1_sm, maxval_suffix_i4_2, maxval_suffix_i4_2_sm, &
      & maxval_suffix_i4_3, maxval_suffix_i4_3_sm, maxval_suffix_i4_4, maxval_suffix_i4_4_sm, &
      & maxval_suffix_i4_5, maxval_suffix_i4_5_sm, maxval_suffix_i4_6, maxval_suffix_i4_6_sm, &
      & maxval_suffix_i4_7, maxval_suffix_i4_7_sm, maxval_suffix_i8_1, maxval_suffix_i8_1_sm, &
      & maxval_suffix_i8_2, maxval_suffix_i8_2_sm, maxval_suffix_i8_3, maxval_suffix_i8_3_sm, &
      & maxval_suffix_i8_4, maxval_suffix_i8_4_sm, maxval_suffix_i8_5, maxval_suffix_i8_5_sm, &
      & maxval_suffix_i8_6, maxval_suffix_i8_6_sm, maxval_suffix_i8_7, maxval_suffix_i8_7_sm, &
      & maxval_suffix_r4_1, maxval_suffix_r4_1_sm, maxval_suffix_r4_2, maxval_suffix_r4_2_sm, &
      & maxval_suffix_r4_3, maxval_suffix_r4_3_sm, maxval_suffix_r4_4, maxval_suffix_r4_4_sm, &
      & maxval_suffix_r4_5, maxval_suffix_r4_5_sm, maxval_suffix_r4_6, maxval_suffix_r4_6_sm, &
      & maxval_suffix_r4_7, maxval_suffix_r4_7_sm, maxval_suffix_r8_1, maxval_suffix_r8_1_sm, &
      & maxval_suffix_r8_2, maxval_suffix_r8_2_sm, maxval_suffix_r8_3, maxval_suffix_r8_3_sm, &
      & maxval_suffix_r8_4, maxval_suffix_r8_4_sm, maxval_suffix_r8_5, maxval_suffix_r8_5_sm, &
      & maxval_suffix_r8_6, maxval_suffix_r8_6_sm, maxval_suffix_r8_7, maxval_suffix_r8_7_sm
  end interface
  interface minval_prefix
    module procedure minval_prefix_i4_1, minval_prefix_i4_1_sm, minval_prefix_i4_2, minval_prefix_i4_2_sm, &
      & minval_prefix_i4_3, minval_prefix_i4_3_sm, minval_prefix_i4_4, minval_prefix_i4_4_sm, &
      & minval_prefix_i4_5, minval_prefix_i4_5_sm, minval_prefix_i4_6, minval_prefix_i4_6_sm, &
      & minval_prefix_i4_7, minval_prefix_i4_7_sm, minval_prefix_i8_1, minval_prefix_i8_1_sm, &
      & minval_prefix_i8_2, minval_prefix_i8_2_sm, minval_prefix_i8_3, minval_prefix_i8_3_sm, &
      & minval_prefix_i8_4, minval_prefix_i8_4_sm, minval_prefix_i8_5, minval_prefix_i8_5_sm, &
      & minval_prefix_i8_6, minval_prefix_i8_6_sm, minval_prefix_i8_7, minval_prefix_i8_7_sm, &
      & minval_prefix_r4_1, minval_prefix_r4_1_sm, minval_prefix_r4_2, minval_prefix_r4_2_sm, &
      & minval_prefix_r4_3, minval_prefix_r4_3_sm, minval_prefix_r4_4, minval_prefix_r4_4_sm, &
      & minval_prefix_r4_5, minval_prefix_r4_5_sm, minval_prefix_r4_6, minval_prefix_r4_6_sm, &
      & minval_prefix_r4_7, minval_prefix_r4_7_sm, minval_prefix_r8_1, minval_prefix_r8_1_sm, &
      & minval_prefix_r8_2, minval_prefix_r8_2_sm, minval_prefix_r8_3, minval_prefix_r8_3_sm, &
      & minval_prefix_r8_4, minval_prefix_r8_4_sm, minval_prefix_r8_5, minval_prefix_r8_5_sm, &
      & minval_prefix_r8_6, minval_prefix_r8_6_sm, minval_prefix_r8_7, minval_prefix_r8_7_sm
  end interface
  interface minval_scatter
    module procedure minval_scatter_i4_1_1, minval_scatter_i4_1_1_sm, minval_scatter_i4_1_2, &
      & minval_scatter_i4_1_2_sm, minval_scatter_i4_1_3, minval_scatter_i4_1_3_sm, minval_scatter_i4_2_1, &
      & minval_scatter_i4_2_1_sm, minval_scatter_i4_2_2, minval_scatter_i4_2_2_sm, minval_scatter_i4_2_3, &
      & minval_scatter_i4_2_3_sm, minval_scatter_i4_3_1, minval_scatter_i4_3_1_sm, minval_scatter_i4_3_2, &
      & minval_scatter_i4_3_2_sm, minval_scatter_i4_3_3, minval_scatter_i4_3_3_sm, minval_scatter_i4_4_4, &
      & minval_scatter_i4_4_4_sm, minval_scatter_i4_5_5, minval_scatter_i4_5_5_sm, minval_scatter_i4_6_6, &
      & minval_scatter_i4_6_6_sm, minval_scatter_i4_7_7, minval_scatter_i4_7_7_sm, minval_scatter_i8_1_1, &
      & minval_scatter_i8_1_1_sm, minval_scatter_i8_1_2, minval_scatter_i8_1_2_sm, minval_scatter_i8_1_3, &
      & minval_scatter_i8_1_3_sm, minval_scatter_i8_2_1, minval_scatter_i8_2_1_sm, minval_scatter_i8_2_2, &
      & minval_scatter_i8_2_2_sm, minval_scatter_i8_2_3, minval_scatter_i8_2_3_sm, minval_scatter_i8_3_1, &
      & minval_scatter_i8_3_1_sm, minval_scatter_i8_3_2, minval_scatter_i8_3_2_sm, minval_scatter_i8_3_3, &
      & minval_scatter_i8_3_3_sm, minval_scatter_i8_4_4, minval_scatter_i8_4_4_sm, minval_scatter_i8_5_5, &
      & minval_scatter_i8_5_5_sm, minval_scatter_i8_6_6, minval_scatter_i8_6_6_sm, minval_scatter_i8_7_7, &
      & minval_scatter_i8_7_7_sm, minval_scatter_r4_1_1, minval_scatter_r4_1_1_sm, minval_scatter_r4_1_2, &
      & minval_scatter_r4_1_2_sm, minval_scatter_r4_1_3, minval_scatter_r4_1_3_sm, minval_scatter_r4_2_1, &
      & minval_scatter_r4_2_1_sm, minval_scatter_r4_2_2, minval_scatter_r4_2_2_sm, minval_scatter_r4_2_3, &
      & minval_scatter_r4_2_3_sm, minval_scatter_r4_3_1, minval_scatter_r4_3_1_sm, minval_scatter_r4_3_2, &
      & minval_scatter_r4_3_2_sm, minval_scatter_r4_3_3, minval_scatter_r4_3_3_sm, minval_scatter_r4_4_4, &
      & minval_scatter_r4_4_4_sm, minval_scatter_r4_5_5, minval_scatter_r4_5_5_sm, minval_scatter_r4_6_6, &
      & minval_scatter_r4_6_6_sm, minval_scatter_r4_7_7, minval_scatter_r4_7_7_sm, minval_scatter_r8_1_1, &
      & minval_scatter_r8_1_1_sm, minval_scatter_r8_1_2, minval_scatter_r8_1_2_sm, minval_scatter_r8_1_3, &
      & minval_scatter_r8_1_3_sm, minval_scatter_r8_2_1, minval_scatter_r8_2_1_sm, minval_scatter_r8_2_2, &
      & minval_scatter_r8_2_2_sm, minval_scatter_r8_2_3, minval_scatter_r8_2_3_sm, minval_scatter_r8_3_1, &
      & minval_scatter_r8_3_1_sm, minval_scatter_r8_3_2, minval_scatter_r8_3_2_sm, minval_scatter_r8_3_3, &
      & minval_scatter_r8_3_3_sm, minval_scatter_r8_4_4, minval_scatter_r8_4_4_sm, minval_scatter_r8_5_5, &
      & minval_scatter_r8_5_5_sm, minval_scatter_r8_6_6, minval_scatter_r8_6_6_sm, minval_scatter_r8_7_7, &
      & minval_scatter_r8_7_7_sm
  end interface
  interface minval_suffix
    module procedure minval_suffix_i4_1, minval_suffix_i4_1_sm, minval_suffix_i4_2, minval_suffix_i4_2_sm, &
      & minval_suffix_i4_3, minval_suffix_i4_3_sm, minval_suffix_i4_4, minval_suffix_i4_4_sm, &
      & minval_suffix_i4_5, minval_suffix_i4_5_sm, minval_suffix_i4_6, minval_suffix_i4_6_sm, &
      & minval_suffix_i4_7, minval_suffix_i4_7_sm, minval_suffix_i8_1, minval_suffix_i8_1_sm, &
      & minval_suffix_i8_2, minval_suffix_i8_2_sm, minval_suffix_i8_3, minval_suffix_i8_3_sm, &
      & minval_suffix_i8_4, minval_suffix_i8_4_sm, minval_suffix_i8_5, minval_suffix_i8_5_sm, &
      & minval_suffix_i8_6, minval_suffix_i8_6_sm, minval_suffix_i8_7, minval_suffix_i8_7_sm, &
      & minval_suffix_r4_1, minval_suffix_r4_1_sm, minval_suffix_r4_2, minval_suffix_r4_2_sm, &
      & minval_suffix_r4_3, minval_suffix_r4_3_sm, minval_suffix_r4_4, minval_suffix_r4_4_sm, &
      & minval_suffix_r4_5, minval_suffix_r4_5_sm, minval_suffix_r4_6, minval_suffix_r4_6_sm, &
      & minval_suffix_r4_7, minval_suffix_r4_7_sm, minval_suffix_r8_1, minval_suffix_r8_1_sm, &
      & minval_suffix_r8_2, minval_suffix_r8_2_sm, minval_suffix_r8_3, minval_suffix_r8_3_sm, &
      & minval_suffix_r8_4, minval_suffix_r8_4_sm, minval_suffix_r8_5, minval_suffix_r8_5_sm, &
      & minval_suffix_r8_6, minval_suffix_r8_6_sm, minval_suffix_r8_7, minval_suffix_r8_7_sm
  end interface
  interface parity
    module procedure parity_l4_1, parity_dim_l4_1, parity_l4_2, parity_dim_l4_2, parity_l4_3, &
      & parity_dim_l4_3, parity_l4_4, parity_dim_l4_4, parity_l4_5, parity_dim_l4_5, parity_l4_6, &
      & parity_dim_l4_6, parity_l4_7, parity_dim_l4_7
  end interface
  interface parity_prefix
    module procedure parity_prefix_l4_1, parity_prefix_l4_2, parity_prefix_l4_3, parity_prefix_l4_4, &
      & parity_prefix_l4_5, parity_prefix_l4_6, parity_prefix_l4_7
  end interface
  interface parity_scatter
    module procedure parity_scatter_l4_1_1, parity_scatter_l4_1_2, parity_scatter_l4_1_3, &
      & parity_scatter_l4_2_1, parity_scatter_l4_2_2, parity_scatter_l4_2_3, parity_scatter_l4_3_1, &
      & parity_scatter_l4_3_2, parity_scatter_l4_3_3, parity_scatter_l4_4_4, parity_scatter_l4_5_5, &
      & parity_scatter_l4_6_6, parity_scatter_l4_7_7
  end interface
  interface parity_suffix
    module procedure parity_suffix_l4_1, parity_suffix_l4_2, parity_suffix_l4_3, parity_suffix_l4_4, &
      & parity_suffix_l4_5, parity_suffix_l4_6, parity_suffix_l4_7
  end interface
  interface popcnt
    module procedure popcnt_i1, popcnt_i2, popcnt_i4, popcnt_i8
  end interface
  interface poppar
    module procedure poppar_i1, poppar_i2, poppar_i4, poppar_i8
  end interface
  interface product_prefix
    module procedure product_prefix_i4_1, product_prefix_i4_1_sm, product_prefix_i4_2, &
      & product_prefix_i4_2_sm, product_prefix_i4_3, product_prefix_i4_3_sm, product_prefix_i4_4, &
      & product_prefix_i4_4_sm, product_prefix_i4_5, product_prefix_i4_5_sm, product_prefix_i4_6, &
      & product_prefix_i4_6_sm, product_prefix_i4_7, product_prefix_i4_7_sm, product_prefix_i8_1, &
      & product_prefix_i8_1_sm, product_prefix_i8_2, product_prefix_i8_2_sm, product_prefix_i8_3, &
      & product_prefix_i8_3_sm, product_prefix_i8_4, product_prefix_i8_4_sm, product_prefix_i8_5, &
      & product_prefix_i8_5_sm, product_prefix_i8_6, product_prefix_i8_6_sm, product_prefix_i8_7, &
      & product_prefix_i8_7_sm, product_prefix_r4_1, product_prefix_r4_1_sm, product_prefix_r4_2, &
      & product_prefix_r4_2_sm, product_prefix_r4_3, product_prefix_r4_3_sm, product_prefix_r4_4, &
      & product_prefix_r4_4_sm, product_prefix_r4_5, product_prefix_r4_5_sm, product_prefix_r4_6, &
      & product_prefix_r4_6_sm, product_prefix_r4_7, product_prefix_r4_7_sm, product_prefix_r8_1, &
      & product_prefix_r8_1_sm, product_prefix_r8_2, product_prefix_r8_2_sm, product_prefix_r8_3, &
      & product_prefix_r8_3_sm, product_prefix_r8_4, product_prefix_r8_4_sm, product_prefix_r8_5, &
      & product_prefix_r8_5_sm, product_prefix_r8_6, product_prefix_r8_6_sm, product_prefix_r8_7, &
      & product_prefix_r8_7_sm, product_prefix_c4_1, product_prefix_c4_1_sm, product_prefix_c4_2, &
      & product_prefix_c4_2_sm, product_prefix_c4_3, product_prefix_c4_3_sm, product_prefix_c4_4, &
      & product_prefix_c4_4_sm, product_prefix_c4_5, product_prefix_c4_5_sm, product_prefix_c4_6, &
      & product_prefix_c4_6_sm, product_prefix_c4_7, product_prefix_c4_7_sm, product_prefix_c8_1, &
      & product_prefix_c8_1_sm, product_prefix_c8_2, product_prefix_c8_2_sm, product_prefix_c8_3, &
      & product_prefix_c8_3_sm, product_prefix_c8_4, product_prefix_c8_4_sm, product_prefix_c8_5, &
      & product_prefix_c8_5_sm, product_prefix_c8_6, product_prefix_c8_6_sm, product_prefix_c8_7, product_prefix_c8_7_sm
  end interface
  interface product_scatter
    module procedure product_scatter_i4_1_1, product_scatter_i4_1_1_sm, product_scatter_i4_1_2, &
      & product_scatter_i4_1_2_sm, product_scatter_i4_1_3, product_scatter_i4_1_3_sm, product_scatter_i4_2_1, &
      & product_scatter_i4_2_1_sm, product_scatter_i4_2_2, product_scatter_i4_2_2_sm, product_scatter_i4_2_3, &
      & product_scatter_i4_2_3_sm, product_scatter_i4_3_1, product_scatter_i4_3_1_sm, product_scatter_i4_3_2, &
      & product_scatter_i4_3_2_sm, product_scatter_i4_3_3, product_scatter_i4_3_3_sm, product_scatter_i4_4_4, &
      & product_scatter_i4_4_4_sm, product_scatter_i4_5_5, product_scatter_i4_5_5_sm, product_scatter_i4_6_6, &
      & product_scatter_i4_6_6_sm, product_scatter_i4_7_7, product_scatter_i4_7_7_sm, product_scatter_i8_1_1, &
      & product_scatter_i8_1_1_sm, product_scatter_i8_1_2, product_scatter_i8_1_2_sm, product_scatter_i8_1_3, &
      & product_scatter_i8_1_3_sm, product_scatter_i8_2_1, product_scatter_i8_2_1_sm, product_scatter_i8_2_2, &
      & product_scatter_i8_2_2_sm, product_scatter_i8_2_3, product_scatter_i8_2_3_sm, product_scatter_i8_3_1, &
      & product_scatter_i8_3_1_sm, product_scatter_i8_3_2, product_scatter_i8_3_2_sm, product_scatter_i8_3_3, &
      & product_scatter_i8_3_3_sm, product_scatter_i8_4_4, product_scatter_i8_4_4_sm, product_scatter_i8_5_5, &
      & product_scatter_i8_5_5_sm, product_scatter_i8_6_6, product_scatter_i8_6_6_sm, product_scatter_i8_7_7, &
      & product_scatter_i8_7_7_sm, product_scatter_r4_1_1, product_scatter_r4_1_1_sm, product_scatter_r4_1_2, &
      & product_scatter_r4_1_2_sm, product_scatter_r4_1_3, product_scatter_r4_1_3_sm, product_scatter_r4_2_1, &
      & product_scatter_r4_2_1_sm, product_scatter_r4_2_2, product_scatter_r4_2_2_sm, product_scatter_r4_2_3, &
      & product_scatter_r4_2_3_sm, product_scatter_r4_3_1, product_scatter_r4_3_1_sm, product_scatter_r4_3_2, &
      & product_scatter_r4_3_2_sm, product_scatter_r4_3_3, product_scatter_r4_3_3_sm, product_scatter_r4_4_4, &
      & product_scatter_r4_4_4_sm, product_scatter_r4_5_5, product_scatter_r4_5_5_sm, product_scatter_r4_6_6, &
      & product_scatter_r4_6_6_sm, product_scatter_r4_7_7, product_scatter_r4_7_7_sm, product_scatter_r8_1_1, &
      & product_scatter_r8_1_1_sm, product_scatter_r8_1_2, product_scatter_r8_1_2_sm, product_scatter_r8_1_3, &
      & product_scatter_r8_1_3_sm, product_scatter_r8_2_1, product_scatter_r8_2_1_sm, product_scatter_r8_2_2, &
      & product_scatter_r8_2_2_sm, product_scatter_r8_2_3, product_scatter_r8_2_3_sm, product_scatter_r8_3_1, &
      & product_scatter_r8_3_1_sm, product_scatter_r8_3_2, product_scatter_r8_3_2_sm, product_scatter_r8_3_3, &
      & product_scatter_r8_3_3_sm, product_scatter_r8_4_4, product_scatter_r8_4_4_sm, product_scatter_r8_5_5, &
      & product_scatter_r8_5_5_sm, product_scatter_r8_6_6, product_scatter_r8_6_6_sm, product_scatter_r8_7_7, &
      & product_scatter_r8_7_7_sm, product_scatter_c4_1_1, product_scatter_c4_1_1_sm, product_scatter_c4_1_2, &
      & product_scatter_c4_1_2_sm, product_scatter_c4_1_3, product_scatter_c4_1_3_sm, product_scatter_c4_2_1, &
      & product_scatter_c4_2_1_sm, product_scatter_c4_2_2, product_scatter_c4_2_2_sm, product_scatter_c4_2_3, &
      & product_scatter_c4_2_3_sm, product_scatter_c4_3_1, product_scatter_c4_3_1_sm, product_scatter_c4_3_2, &
      & product_scatter_c4_3_2_sm, product_scatter_c4_3_3, product_scatter_c4_3_3_sm, product_scatter_c4_4_4, &
      & product_scatter_c4_4_4_sm, product_scatter_c4_5_5, product_scatter_c4_5_5_sm, product_scatter_c4_6_6, &
      & product_scatter_c4_6_6_sm, product_scatter_c4_7_7, product_scatter_c4_7_7_sm, product_scatter_c8_1_1, &
      & product_scatter_c8_1_1_sm, product_scatter_c8_1_2, product_scatter_c8_1_2_sm, product_scatter_c8_1_3, &
      & product_scatter_c8_1_3_sm, product_scatter_c8_2_1, product_scatter_c8_2_1_sm, product_scatter_c8_2_2, &
      & product_scatter_c8_2_2_sm, product_scatter_c8_2_3, product_scatter_c8_2_3_sm, product_scatter_c8_3_1, &
      & product_scatter_c8_3_1_sm, product_scatter_c8_3_2, product_scatter_c8_3_2_sm, product_scatter_c8_3_3, &
      & product_scatter_c8_3_3_sm, product_scatter_c8_4_4, product_scatter_c8_4_4_sm, product_scatter_c8_5_5, &
      & product_scatter_c8_5_5_sm, product_scatter_c8_6_6, product_scatter_c8_6_6_sm, product_scatter_c8_7_7, &
      & product_scatter_c8_7_7_sm
  end interface
  interface product_suffix
    module procedure product_suffix_i4_1, product_suffix_i4_1_sm, product_suffix_i4_2, &
      & product_suffix_i4_2_sm, product_suffix_i4_3, product_suffix_i4_3_sm, product_suffix_i4_4, &
      & product_suffix_i4_4_sm, product_suffix_i4_5, product_suffix_i4_5_sm, product_suffix_i4_6, &
      & product_suffix_i4_6_sm, product_suffix_i4_7, product_suffix_i4_7_sm, product_suffix_i8_1, &
      & product_suffix_i8_1_sm, product_suffix_i8_2, product_suffix_i8_2_sm, product_suffix_i8_3, &
      & product_suffix_i8_3_sm, product_suffix_i8_4, product_suffix_i8_4_sm, product_suffix_i8_5, &
      & product_suffix_i8_5_sm, product_suffix_i8_6, product_suffix_i8_6_sm, product_suffix_i8_7, &
      & product_suffix_i8_7_sm, product_suffix_r4_1, product_suffix_r4_1_sm, product_suffix_r4_2, &
      & product_suffix_r4_2_sm, product_suffix_r4_3, product_suffix_r4_3_sm, product_suffix_r4_4, &
      & product_suffix_r4_4_sm, product_suffix_r4_5, product_suffix_r4_5_sm, product_suffix_r4_6, &
      & product_suffix_r4_6_sm, product_suffix_r4_7, product_suffix_r4_7_sm, product_suffix_r8_1, &
      & product_suffix_r8_1_sm, product_suffix_r8_2, product_suffix_r8_2_sm, product_suffix_r8_3, &
      & product_suffix_r8_3_sm, product_suffix_r8_4, product_suffix_r8_4_sm, product_suffix_r8_5, &
      & product_suffix_r8_5_sm, product_suffix_r8_6, product_suffix_r8_6_sm, product_suffix_r8_7, &
      & product_suffix_r8_7_sm, product_suffix_c4_1, product_suffix_c4_1_sm, product_suffix_c4_2, &
      & product_suffix_c4_2_sm, product_suffix_c4_3, product_suffix_c4_3_sm, product_suffix_c4_4, &
      & product_suffix_c4_4_sm, product_suffix_c4_5, product_suffix_c4_5_sm, product_suffix_c4_6, &
      & product_suffix_c4_6_sm, product_suffix_c4_7, product_suffix_c4_7_sm, product_suffix_c8_1, &
      & product_suffix_c8_1_sm, product_suffix_c8_2, product_suffix_c8_2_sm, product_suffix_c8_3, &
      & product_suffix_c8_3_sm, product_suffix_c8_4, product_suffix_c8_4_sm, product_suffix_c8_5, &
      & product_suffix_c8_5_sm, product_suffix_c8_6, product_suffix_c8_6_sm, product_suffix_c8_7, product_suffix_c8_7_sm
  end interface
  interface sort_down
    module procedure sort_down_i4_1, sort_down_i4_2, sort_down_i4_3, sort_down_i4_4, sort_down_i4_5, &
      & sort_down_i4_6, sort_down_i4_7, sort_down_i8_1, sort_down_i8_2, sort_down_i8_3, sort_down_i8_4, &
      & sort_down_i8_5, sort_down_i8_6, sort_down_i8_7, sort_down_r4_1, sort_down_r4_2, sort_down_r4_3, &
      & sort_down_r4_4, sort_down_r4_5, sort_down_r4_6, sort_down_r4_7, sort_down_r8_1, sort_down_r8_2, &
      & sort_down_r8_3, sort_down_r8_4, sort_down_r8_5, sort_down_r8_6, sort_down_r8_7, sort_down_ch_1, &
      & sort_down_ch_2, sort_down_ch_3, sort_down_ch_4, sort_down_ch_5, sort_down_ch_6, sort_down_ch_7
  end interface
  interface sort_up
    module procedure sort_up_i4_1, sort_up_i4_2, sort_up_i4_3, sort_up_i4_4, sort_up_i4_5, sort_up_i4_6, &
      & sort_up_i4_7, sort_up_i8_1, sort_up_i8_2, sort_up_i8_3, sort_up_i8_4, sort_up_i8_5, sort_up_i8_6, &
      & sort_up_i8_7, sort_up_r4_1, sort_up_r4_2, sort_up_r4_3, sort_up_r4_4, sort_up_r4_5, sort_up_r4_6, &
      & sort_up_r4_7, sort_up_r8_1, sort_up_r8_2, sort_up_r8_3, sort_up_r8_4, sort_up_r8_5, sort_up_r8_6, &
      & sort_up_r8_7, sort_up_ch_1, sort_up_ch_2, sort_up_ch_3, sort_up_ch_4, sort_up_ch_5, sort_up_ch_6, sort_up_ch_7
  end interface
  interface sum_prefix
    module procedure sum_prefix_i4_1, sum_prefix_i4_1_sm, sum_prefix_i4_2, sum_prefix_i4_2_sm, &
      & sum_prefix_i4_3, sum_prefix_i4_3_sm, sum_prefix_i4_4, sum_prefix_i4_4_sm, sum_prefix_i4_5, &
      & sum_prefix_i4_5_sm, sum_prefix_i4_6, sum_prefix_i4_6_sm, sum_prefix_i4_7, sum_prefix_i4_7_sm, &
      & sum_prefix_i8_1, sum_prefix_i8_1_sm, sum_prefix_i8_2, sum_prefix_i8_2_sm, sum_prefix_i8_3, &
      & sum_prefix_i8_3_sm, sum_prefix_i8_4, sum_prefix_i8_4_sm, sum_prefix_i8_5, sum_prefix_i8_5_sm, &
      & sum_prefix_i8_6, sum_prefix_i8_6_sm, sum_prefix_i8_7, sum_prefix_i8_7_sm, sum_prefix_r4_1, &
      & sum_prefix_r4_1_sm, sum_prefix_r4_2, sum_prefix_r4_2_sm, sum_prefix_r4_3, sum_prefix_r4_3_sm, &
      & sum_prefix_r4_4, sum_prefix_r4_4_sm, sum_prefix_r4_5, sum_prefix_r4_5_sm, sum_prefix_r4_6, &
      & sum_prefix_r4_6_sm, sum_prefix_r4_7, sum_prefix_r4_7_sm, sum_prefix_r8_1, sum_prefix_r8_1_sm, &
      & sum_prefix_r8_2, sum_prefix_r8_2_sm, sum_prefix_r8_3, sum_prefix_r8_3_sm, sum_prefix_r8_4, &
      & sum_prefix_r8_4_sm, sum_prefix_r8_5, sum_prefix_r8_5_sm, sum_prefix_r8_6, sum_prefix_r8_6_sm, &
      & sum_prefix_r8_7, sum_prefix_r8_7_sm, sum_prefix_c4_1, sum_prefix_c4_1_sm, sum_prefix_c4_2, &
      & sum_prefix_c4_2_sm, sum_prefix_c4_3, sum_prefix_c4_3_sm, sum_prefix_c4_4, sum_prefix_c4_4_sm, &
      & sum_prefix_c4_5, sum_prefix_c4_5_sm, sum_prefix_c4_6, sum_prefix_c4_6_sm, sum_prefix_c4_7, &
      & sum_prefix_c4_7_sm, sum_prefix_c8_1, sum_prefix_c8_1_sm, sum_prefix_c8_2, sum_prefix_c8_2_sm, &
      & sum_prefix_c8_3, sum_prefix_c8_3_sm, sum_prefix_c8_4, sum_prefix_c8_4_sm, sum_prefix_c8_5, &
      & sum_prefix_c8_5_sm, sum_prefix_c8_6, sum_prefix_c8_6_sm, sum_prefix_c8_7, sum_prefix_c8_7_sm
  end interface
  interface sum_scatter
    module procedure sum_scatter_i4_1_1, sum_scatter_i4_1_1_sm, sum_scatter_i4_1_2, sum_scatter_i4_1_2_sm, &
      & sum_scatter_i4_1_3, sum_scatter_i4_1_3_sm, sum_scatter_i4_2_1, sum_scatter_i4_2_1_sm, &
      & sum_scatter_i4_2_2, sum_scatter_i4_2_2_sm, sum_scatter_i4_2_3, sum_scatter_i4_2_3_sm, &
      & sum_scatter_i4_3_1, sum_scatter_i4_3_1_sm, sum_scatter_i4_3_2, sum_scatter_i4_3_2_sm, &
      & sum_scatter_i4_3_3, sum_scatter_i4_3_3_sm, sum_scatter_i4_4_4, sum_scatter_i4_4_4_sm, &
      & sum_scatter_i4_5_5, sum_scatter_i4_5_5_sm, sum_scatter_i4_6_6, sum_scatter_i4_6_6_sm, &
      & sum_scatter_i4_7_7, sum_scatter_i4_7_7_sm, sum_scatter_i8_1_1, sum_scatter_i8_1_1_sm, &
      & sum_scatter_i8_1_2, sum_scatter_i8_1_2_sm, sum_scatter_i8_1_3, sum_scatter_i8_1_3_sm, &
      & sum_scatter_i8_2_1, sum_scatter_i8_2_1_sm, sum_scatter_i8_2_2, sum_scatter_i8_2_2_sm, &
      & sum_scatter_i8_2_3, sum_scatter_i8_2_3_sm, sum_scatter_i8_3_1, sum_scatter_i8_3_1_sm, &
      & sum_scatter_i8_3_2, sum_scatter_i8_3_2_sm, sum_scatter_i8_3_3, sum_scatter_i8_3_3_sm, &
      & sum_scatter_i8_4_4, sum_scatter_i8_4_4_sm, sum_scatter_i8_5_5, sum_scatter_i8_5_5_sm, &
      & sum_scatter_i8_6_6, sum_scatter_i8_6_6_sm, sum_scatter_i8_7_7, sum_scatter_i8_7_7_sm, &
      & sum_scatter_r4_1_1, sum_scatter_r4_1_1_sm, sum_scatter_r4_1_2, sum_scatter_r4_1_2_sm, &
      & sum_scatter_r4_1_3, sum_scatter_r4_1_3_sm, sum_scatter_r4_2_1, sum_scatter_r4_2_1_sm, &
      & sum_scatter_r4_2_2, sum_scatter_r4_2_2_sm, sum_scatter_r4_2_3, sum_scatter_r4_2_3_sm, &
      & sum_scatter_r4_3_1, sum_scatter_r4_3_1_sm, sum_scatter_r4_3_2, sum_scatter_r4_3_2_sm, &
      & sum_scatter_r4_3_3, sum_scatter_r4_3_3_sm, sum_scatter_r4_4_4, sum_scatter_r4_4_4_sm, &
      & sum_scatter_r4_5_5, sum_scatter_r4_5_5_sm, sum_scatter_r4_6_6, sum_scatter_r4_6_6_sm, &
      & sum_scatter_r4_7_7, sum_scatter_r4_7_7_sm, sum_scatter_r8_1_1, sum_scatter_r8_1_1_sm, &
      & sum_scatter_r8_1_2, sum_scatter_r8_1_2_sm, sum_scatter_r8_1_3, sum_scatter_r8_1_3_sm, &
      & sum_scatter_r8_2_1, sum_scatter_r8_2_1_sm, sum_scatter_r8_2_2, sum_scatter_r8_2_2_sm, &
      & sum_scatter_r8_2_3, sum_scatter_r8_2_3_sm, sum_scatter_r8_3_1, sum_scatter_r8_3_1_sm, &
      & sum_scatter_r8_3_2, sum_scatter_r8_3_2_sm, sum_scatter_r8_3_3, sum_scatter_r8_3_3_sm, &
      & sum_scatter_r8_4_4, sum_scatter_r8_4_4_sm, sum_scatter_r8_5_5, sum_scatter_r8_5_5_sm, &
      & sum_scatter_r8_6_6, sum_scatter_r8_6_6_sm, sum_scatter_r8_7_7, sum_scatter_r8_7_7_sm, &
      & sum_scatter_c4_1_1, sum_scatter_c4_1_1_sm, sum_scatter_c4_1_2, sum_scatter_c4_1_2_sm, &
      & sum_scatter_c4_1_3, sum_scatter_c4_1_3_sm, sum_scatter_c4_2_1, sum_scatter_c4_2_1_sm, &
      & sum_scatter_c4_2_2, sum_scatter_c4_2_2_sm, sum_scatter_c4_2_3, sum_scatter_c4_2_3_sm, &
      & sum_scatter_c4_3_1, sum_scatter_c4_3_1_sm, sum_scatter_c4_3_2, sum_scatter_c4_3_2_sm, &
      & sum_scatter_c4_3_3, sum_scatter_c4_3_3_sm, sum_scatter_c4_4_4, sum_scatter_c4_4_4_sm, &
      & sum_scatter_c4_5_5, sum_scatter_c4_5_5_sm, sum_scatter_c4_6_6, sum_scatter_c4_6_6_sm, &
      & sum_scatter_c4_7_7, sum_scatter_c4_7_7_sm, sum_scatter_c8_1_1, sum_scatter_c8_1_1_sm, &
      & sum_scatter_c8_1_2, sum_scatter_c8_1_2_sm, sum_scatter_c8_1_3, sum_scatter_c8_1_3_sm, &
      & sum_scatter_c8_2_1, sum_scatter_c8_2_1_sm, sum_scatter_c8_2_2, sum_scatter_c8_2_2_sm, &
      & sum_scatter_c8_2_3, sum_scatter_c8_2_3_sm, sum_scatter_c8_3_1, sum_scatter_c8_3_1_sm, &
      & sum_scatter_c8_3_2, sum_scatter_c8_3_2_sm, sum_scatter_c8_3_3, sum_scatter_c8_3_3_sm, &
      & sum_scatter_c8_4_4, sum_scatter_c8_4_4_sm, sum_scatter_c8_5_5, sum_scatter_c8_5_5_sm, &
      & sum_scatter_c8_6_6, sum_scatter_c8_6_6_sm, sum_scatter_c8_7_7, sum_scatter_c8_7_7_sm
  end interface
  interface sum_suffix
    module procedure sum_suffix_i4_1, sum_suffix_i4_1_sm, sum_suffix_i4_2, sum_suffix_i4_2_sm, &
      & sum_suffix_i4_3, sum_suffix_i4_3_sm, sum_suffix_i4_4, sum_suffix_i4_4_sm, sum_suffix_i4_5, &
      & sum_suffix_i4_5_sm, sum_suffix_i4_6, sum_suffix_i4_6_sm, sum_suffix_i4_7, sum_suffix_i4_7_sm, &
      & sum_suffix_i8_1, sum_suffix_i8_1_sm, sum_suffix_i8_2, sum_suffix_i8_2_sm, sum_suffix_i8_3, &
      & sum_suffix_i8_3_sm, sum_suffix_i8_4, sum_suffix_i8_4_sm, sum_suffix_i8_5, sum_suffix_i8_5_sm, &
      & sum_suffix_i8_6, sum_suffix_i8_6_sm, sum_suffix_i8_7, sum_suffix_i8_7_sm, sum_suffix_r4_1, &
      & sum_suffix_r4_1_sm, sum_suffix_r4_2, sum_suffix_r4_2_sm, sum_suffix_r4_3, sum_suffix_r4_3_sm, &
      & sum_suffix_r4_4, sum_suffix_r4_4_sm, sum_suffix_r4_5, sum_suffix_r4_5_sm, sum_suffix_r4_6, &
      & sum_suffix_r4_6_sm, sum_suffix_r4_7, sum_suffix_r4_7_sm, sum_suffix_r8_1, sum_suffix_r8_1_sm, &
      & sum_suffix_r8_2, sum_suffix_r8_2_sm, sum_suffix_r8_3, sum_suffix_r8_3_sm, sum_suffix_r8_4, &
      & sum_suffix_r8_4_sm, sum_suffix_r8_5, sum_suffix_r8_5_sm, sum_suffix_r8_6, sum_suffix_r8_6_sm, &
      & sum_suffix_r8_7, sum_suffix_r8_7_sm, sum_suffix_c4_1, sum_suffix_c4_1_sm, sum_suffix_c4_2, &
      & sum_suffix_c4_2_sm, sum_suffix_c4_3, sum_suffix_c4_3_sm, sum_suffix_c4_4, sum_suffix_c4_4_sm, &
      & sum_suffix_c4_5, sum_suffix_c4_5_sm, sum_suffix_c4_6, sum_suffix_c4_6_sm, sum_suffix_c4_7, &
      & sum_suffix_c4_7_sm, sum_suffix_c8_1, sum_suffix_c8_1_sm, sum_suffix_c8_2, sum_suffix_c8_2_sm, &
      & sum_suffix_c8_3, sum_suffix_c8_3_sm, sum_suffix_c8_4, sum_suffix_c8_4_sm, sum_suffix_c8_5, &
      & sum_suffix_c8_5_sm, sum_suffix_c8_6, sum_suffix_c8_6_sm, sum_suffix_c8_7, sum_suffix_c8_7_sm
  end interface
end module hpf_library
