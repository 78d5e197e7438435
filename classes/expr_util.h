// Small record helpers shared by the expression and declaration classes.
#ifndef HPF_SG_EXPR_UTIL_H
#define HPF_SG_EXPR_UTIL_H

#include "nodes.h"
#include "tb_alloc.h"

namespace sgx {
inline llnd *op1(llnd *e) { return e ? e->entry.Template.ll_ptr1.get() : nullptr; }
inline llnd *op2(llnd *e) { return e ? e->entry.Template.ll_ptr2.get() : nullptr; }

// A new record of code with its slots set directly.
inline llnd *mkExpr(int code, data_type *type, symb *s, llnd *l1, llnd *l2) {
  llnd *e = newNode(code);
  e->type = type;
  e->entry.Template.symbol = s;
  e->entry.Template.ll_ptr1 = l1;
  e->entry.Template.ll_ptr2 = l2;
  return e;
}
}  // namespace sgx

#endif
