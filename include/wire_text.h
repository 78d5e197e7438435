// Text of values as they travel (VariableData): what the front-end client
// prints, and what the server says of values that differ between processes.
#ifndef WIRE_TEXT_H
#define WIRE_TEXT_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "nodecodes.h"

// Text of one element at p: a number, T or F for a logical.
inline std::string wire_element_text(int type, const unsigned char *p) {
  uint32_t hi = ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | p[3];
  char buf[64];
  if (type == TYPE_FLOAT) {
    float f;
    memcpy(&f, &hi, 4);
    // the fewest digits that read back as the value the process holds
    for (int prec = 6; prec <= 9; prec++) {
      snprintf(buf, sizeof buf, "%.*g", prec, f);
      if (strtof(buf, nullptr) == f || f != f) break;
    }
  } else if (type == TYPE_DOUBLE || type == TYPE_LONG) {
    uint32_t lo = ((uint32_t)p[4] << 24) | ((uint32_t)p[5] << 16) | ((uint32_t)p[6] << 8) | p[7];
    uint64_t bits = ((uint64_t)hi << 32) | lo;
    if (type == TYPE_LONG) {
      snprintf(buf, sizeof buf, "%lld", (long long)(int64_t)bits);
    } else {
      double d;
      memcpy(&d, &bits, 8);
      for (int prec = 15; prec <= 17; prec++) {
        snprintf(buf, sizeof buf, "%.*g", prec, d);
        if (strtod(buf, nullptr) == d || d != d) break;
      }
    }
  } else if (type == TYPE_BOOL) {
    return hi ? "T" : "F";  // any nonzero value is true
  } else {
    snprintf(buf, sizeof buf, "%d", (int)hi);
  }
  return buf;
}

// A CHARACTER element of len characters at p (one XDR integer each), quoted;
// a quote is doubled, other bytes outside printable ASCII are written \xHH.
inline std::string wire_chars_text(const unsigned char *p, int len) {
  std::string r = "'";
  for (int k = 0; k < len; k++) {
    unsigned char ch = p[4 * k + 3];
    if (ch == '\'') {
      r += "''";
    } else if (ch >= 32 && ch < 127) {
      r += (char)ch;
    } else {
      char hex[8];
      snprintf(hex, sizeof hex, "\\x%02X", ch);
      r += hex;
    }
  }
  return r + "'";
}

#endif
