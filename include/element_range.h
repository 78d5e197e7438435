// What one element of each type code can hold, and the reason given for a
// value it cannot. The steering server refuses a set whose value does not
// fit before it writes anything; steerclient checks the same ranges before
// it sends a value.
#ifndef HPF_ELEMENT_RANGE_H
#define HPF_ELEMENT_RANGE_H

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "element_types.h"

// The whole numbers an element takes, on the wire: integers of each kind,
// logicals (0 false, 1 true) and character codes (0 to 255; the wire's
// sign-extended form of 128 to 255, -128 to -1, is taken too). False for
// the real types and codes without elements.
inline bool element_int_range(int code, long long *lo, long long *hi) {
  switch (code) {
  case TYPE_BYTE: *lo = INT8_MIN; *hi = INT8_MAX; return true;
  case TYPE_SHORT: *lo = INT16_MIN; *hi = INT16_MAX; return true;
  case TYPE_INT: *lo = INT32_MIN; *hi = INT32_MAX; return true;
  case TYPE_LONG: *lo = INT64_MIN; *hi = INT64_MAX; return true;
  case TYPE_BOOL: *lo = 0; *hi = 1; return true;
  case TYPE_CHAR: *lo = INT8_MIN; *hi = UINT8_MAX; return true;
  default: return false;
  }
}

// The largest magnitude of a real type code; 0 for other codes. A real
// takes finite values only: infinities and NaNs are refused.
inline double element_real_max(int code) {
  return code == TYPE_FLOAT ? (double)FLT_MAX : code == TYPE_DOUBLE ? DBL_MAX : 0.0;
}

// True when value fits an element of an integer, logical or character code.
inline bool element_int_fits(int code, long long value) {
  long long lo, hi;
  return element_int_range(code, &lo, &hi) && value >= lo && value <= hi;
}

// True when value fits an element of a real code.
inline bool element_real_fits(int code, double value) {
  double most = element_real_max(code);
  return most > 0 && std::isfinite(value) && std::fabs(value) <= most;
}

// The reason for a value (as text) that element k (0-based; -1 for a
// scalar; for a character variable the character's place in the whole
// value) of variable name of type code cannot hold, into why.
inline void element_range_reason(char *why, size_t size, const char *name, int code, int k,
                                 const char *value) {
  const element_type *t = element_by_code(code);
  const char *decl = t ? t->decl : "this type";
  char at[48] = "";
  if (k >= 0) snprintf(at, sizeof at, " (%s %d)", code == TYPE_CHAR ? "character" : "element", k + 1);
  long long lo, hi;
  if (code == TYPE_CHAR)
    snprintf(why, size, "%s cannot hold character code %s%s: a character takes codes 0 to 255", name,
             value, at);
  else if (code == TYPE_BOOL)
    snprintf(why, size, "%s cannot hold %s%s: a logical takes 1 (true) or 0 (false)", name, value, at);
  else if (element_int_range(code, &lo, &hi))
    snprintf(why, size, "%s cannot hold %s%s: %s takes %lld to %lld", name, value, at, decl, lo, hi);
  else
    snprintf(why, size, "%s cannot hold %s%s: %s takes finite values from %.9g to %.9g", name, value,
             at, decl, -element_real_max(code), element_real_max(code));
}

// The smallest non-zero magnitude of a real type code (its least
// subnormal); 0 for other codes.
inline double element_real_least(int code) {
  return code == TYPE_FLOAT ? (double)FLT_TRUE_MIN : code == TYPE_DOUBLE ? DBL_TRUE_MIN : 0.0;
}

// The reason for a non-zero value (as text) that element k of a real
// variable would hold as zero, into why.
inline void element_underflow_reason(char *why, size_t size, const char *name, int code, int k,
                                     const char *value) {
  const element_type *t = element_by_code(code);
  char at[48] = "";
  if (k >= 0) snprintf(at, sizeof at, " (element %d)", k + 1);
  snprintf(why, size, "%s cannot hold %s%s: %s would hold it as 0 (its smallest non-zero magnitude is %.9g)",
           name, value, at, t ? t->decl : "this type", element_real_least(code));
}

#endif
