// One array element on the wire: every element kind the run time carries,
// encoded or decoded in place (any alignment). The steering server and the
// older built-in server map their own type codes onto these kinds.
#ifndef HPF_XDR_ELEMENT_H
#define HPF_XDR_ELEMENT_H

#include <rpc/xdr.h>

#include <cstdint>
#include <cstring>

enum XdrElementKind {
  XDR_ELEM_NONE,
  XDR_ELEM_INT,     // 4-byte integer or logical
  XDR_ELEM_FLOAT,   // 4-byte real
  XDR_ELEM_DOUBLE,  // 8-byte real
  XDR_ELEM_HYPER,   // 8-byte integer
  XDR_ELEM_SHORT,   // 2-byte integer, sent as an integer
  XDR_ELEM_BYTE     // character or 1-byte integer, sent as a sign-extended integer
};

inline bool xdr_element_kind(XDR *x, XdrElementKind kind, char *p) {
  bool dec = x->x_op == XDR_DECODE;
  switch (kind) {
  case XDR_ELEM_INT: {
    int v;
    memcpy(&v, p, 4);
    if (!xdr_int(x, &v)) return false;
    if (dec) memcpy(p, &v, 4);
    return true;
  }
  case XDR_ELEM_FLOAT: {
    float v;
    memcpy(&v, p, 4);
    if (!xdr_float(x, &v)) return false;
    if (dec) memcpy(p, &v, 4);
    return true;
  }
  case XDR_ELEM_DOUBLE: {
    double v;
    memcpy(&v, p, 8);
    if (!xdr_double(x, &v)) return false;
    if (dec) memcpy(p, &v, 8);
    return true;
  }
  case XDR_ELEM_HYPER: {
    quad_t v;
    memcpy(&v, p, 8);
    if (!xdr_hyper(x, &v)) return false;
    if (dec) memcpy(p, &v, 8);
    return true;
  }
  case XDR_ELEM_SHORT: {
    int16_t s;
    memcpy(&s, p, 2);
    int v = s;
    if (!xdr_int(x, &v)) return false;
    if (dec) {
      s = (int16_t)v;
      memcpy(p, &s, 2);
    }
    return true;
  }
  case XDR_ELEM_BYTE: {
    // One sign-extended integer per byte, whatever the signedness of char.
    int v = (signed char)*p;
    if (!xdr_int(x, &v)) return false;
    if (dec) *p = (char)(signed char)v;
    return true;
  }
  default:
    return false;
  }
}

#endif
