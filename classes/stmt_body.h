// Bodies of control constructs: inserting, appending, closing and replacing
// the statements of a construct's child lists.
#ifndef HPF_STMT_BODY_H
#define HPF_STMT_BODY_H

#include "nodes.h"

class SgStatement;

class SgExpression;

namespace sgbody {

// Expression slot i (1 to 3) of a statement record.
inline llnd *getSlot(bfnd *b, int i) {
  return i == 1 ? b->entry.Template.ll_ptr1.get() : i == 2 ? b->entry.Template.ll_ptr2.get() : b->entry.Template.ll_ptr3.get();
}
inline void setSlot(bfnd *b, int i, llnd *e) {
  if (i == 1)
    b->entry.Template.ll_ptr1 = e;
  else if (i == 2)
    b->entry.Template.ll_ptr2 = e;
  else
    b->entry.Template.ll_ptr3 = e;
}
// Handle of slot i, null when empty.
SgExpression *slotHandle(bfnd *b, int i);

// Handle of the first statement of child list which (1 or 2); null when empty.
SgStatement *first(bfnd *c, int which);
// s and the statements chained after it become the front of c's list 1 and
// follow c in the thread. Refused, with a message, when s stands in a tree.
bool insert(bfnd *c, SgStatement &s);
// s's chain goes to the end of c's list 2; the thread is not linked there.
bool appendFalse(bfnd *c, SgStatement &s);
// Extracts the body of list which (keeping its closing statements) and
// puts s's chain in its place; when closeOpen, a list left without a
// control end gets one.
void replace(bfnd *c, SgStatement &s, int which, bool closeOpen);

}  // namespace sgbody

#endif
