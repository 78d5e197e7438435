// The fifteen visualisation routines: name and number of data addresses
// after the window name, in the order the call text is matched.
#ifndef HPF_VIS_ROUTINES_H
#define HPF_VIS_ROUTINES_H

#define VIS_ROUTINES(X)                                                                     \
  X(java_ser_, 4) X(store1d_data_, 4) X(java_fser_, 4) X(java_mser_, 5) X(java_ser2d_, 5)   \
  X(store2d_data_, 5) X(java_mser2d_, 6) X(java_bser2d_, 6) X(java_bmser2d_, 7)            \
  X(java_bbser2d_, 5) X(java_bbmser2d_, 6) X(java_vser_, 6) X(java_vmser_, 7)              \
  X(java_bbser_, 4) X(java_bbmser_, 5)

// Parameter lists, argument lists from an array d, and names d1..dN.
#define VIS_PARAMS_4 void *, void *, void *, void *
#define VIS_PARAMS_5 VIS_PARAMS_4, void *
#define VIS_PARAMS_6 VIS_PARAMS_5, void *
#define VIS_PARAMS_7 VIS_PARAMS_6, void *
#define VIS_FROM_ARRAY_4(d) d[0], d[1], d[2], d[3]
#define VIS_FROM_ARRAY_5(d) VIS_FROM_ARRAY_4(d), d[4]
#define VIS_FROM_ARRAY_6(d) VIS_FROM_ARRAY_5(d), d[5]
#define VIS_FROM_ARRAY_7(d) VIS_FROM_ARRAY_6(d), d[6]
#define VIS_NAMED_4 void *d1, void *d2, void *d3, void *d4
#define VIS_NAMED_5 VIS_NAMED_4, void *d5
#define VIS_NAMED_6 VIS_NAMED_5, void *d6
#define VIS_NAMED_7 VIS_NAMED_6, void *d7
#define VIS_NAMES_4 d1, d2, d3, d4
#define VIS_NAMES_5 VIS_NAMES_4, d5
#define VIS_NAMES_6 VIS_NAMES_5, d6
#define VIS_NAMES_7 VIS_NAMES_6, d7

// Each routine as programs call it, and hpf_NAME, as the run time calls it.
#define VIS_DECLARE(name, n)                                                                \
  void name(const char *window, VIS_PARAMS_##n);                                            \
  void hpf_##name(const char *window, VIS_PARAMS_##n);
extern "C" {
VIS_ROUTINES(VIS_DECLARE)
}

#endif
