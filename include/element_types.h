// The element types of registered variables (element_types.def) as a table
// of records, and lookups by each of their codes.
#ifndef HPF_ELEMENT_TYPES_H
#define HPF_ELEMENT_TYPES_H

#include <string>

#include "inserted_intrinsics.h"
#include "nodecodes.h"

struct element_type {
  const char *name;
  int code;        // registered and wire type code
  int reg;         // older registration code
  int bytes;       // in memory; 0: no elements to carry
  int wire;        // on the wire
  bool plain;      // a type node of this code declares it
  int base, kind;  // a TYPE_KIND node of this base and kind declares it
  const char *decl;
};

inline constexpr element_type kElementTypes[] = {
#define ELEMENT_TYPE(name, code, reg, bytes, wire, xdr, plain, base, kind, decl) \
  {#name, code, reg, bytes, wire, plain != 0, base, kind, decl},
#include "element_types.def"
};

// Older registration codes, REG_TYPE_NONE for a type without one.
enum {
#define ELEMENT_TYPE(name, code, reg, ...) REG_TYPE_##name = reg,
#include "element_types.def"
  REG_TYPE_NONE = -1
};

// The entry of a type code, or null.
inline const element_type *element_by_code(int code) {
  for (const element_type &t : kElementTypes)
    if (t.code == code) return &t;
  return nullptr;
}

// The entry of an older registration code, or null.
inline const element_type *element_by_reg(int reg) {
  for (const element_type &t : kElementTypes)
    if (t.reg == reg) return &t;
  return nullptr;
}

// The entry a plain type node of this variant declares, or null.
inline const element_type *element_of_type(int variant) {
  for (const element_type &t : kElementTypes)
    if (t.plain && t.code == variant) return &t;
  return nullptr;
}

// The entry a TYPE_KIND node of this base variant and kind declares, or null.
inline const element_type *element_of_kind(int base, int kind) {
  for (const element_type &t : kElementTypes)
    if (t.kind >= 0 && t.base == base && t.kind == kind) return &t;
  return nullptr;
}

// The code of a variable's element type as the compiler that builds the
// registration decides it: a Fortran expression over the kind of var choosing,
// among the entries of e's base type, the one of var's kind, and none for
// a kind that no entry has (REAL(16), LOGICAL(8)). A flag that changes the
// default kinds (-fdefault-real-8, -freal-4-real-8 ...) then changes the
// code with the variable. batch: the older registration codes. An entry
// whose kind no flag changes (CHARACTER, a record) gives its code.
inline std::string element_code_by_kind(const element_type &e, bool batch, const std::string &var, int none) {
  auto code = [batch](const element_type &t) { return std::to_string(batch ? t.reg : t.code); };
  if (e.kind < 0 || e.base == TYPE_CHAR) return code(e);
  std::string out = std::to_string(none), test = std::string(intrinsic_name(INTR_kind)) + "(" + var + ") == ";
  for (int k = int(sizeof kElementTypes / sizeof kElementTypes[0]); k-- > 0;) {
    const element_type &t = kElementTypes[k];
    if (t.kind >= 0 && t.base == e.base)
      out = std::string(intrinsic_name(INTR_merge)) + "(" + code(t) + ", " + out + ", " + test + std::to_string(t.kind) + ")";
  }
  return out;
}

#endif
