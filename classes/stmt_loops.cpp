// Loops: DO (Fortran and C layouts), FORALL, WHILE and DO WHILE.
#include "sg.h"
#include "stmt_body.h"
#include "tb_alloc.h"
#include "tb_records.h"
#include "tb_transform.h"
#include "tb_tree.h"

using sgbody::getSlot;
using sgbody::setSlot;
using sgbody::slotHandle;

namespace {

const char kNotImplemented[] = "Sorry, not implemented yet";

// Accepts a null handle and a handle without a node, so a range can be built before its bounds are
// known; its type is then null.
data_type *typeOf(SgExpression *e) { return e && e->thellnd ? e->thellnd->type : nullptr; }

// Both bounds hang on one node, the lower in the first operand and the upper in the second. Either
// may be null, which setStart and setEnd use to build half a range.
llnd *range(SgExpression *start, SgExpression *end, data_type *type) {
  return newExpr(DDOT_EXPR, type, sgRec(start), sgRec(end));
}

// The DDOT_EXPR of a Fortran DO, or null when ll_ptr1 holds none.
llnd *loopRange(bfnd *b) {
  // Other expressions in slot 1 count as no range. The readers report that case, while the setters
  // put a new range in place of what was there.
  llnd *r = getSlot(b, 1);
  return r && r->variant == DDOT_EXPR ? r : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------- DO

SgForStmt::SgForStmt(SgSymbol &doName, SgExpression &start, SgExpression &end, SgExpression &step,
                     SgStatement &body)
    : SgStatement(FOR_STMT) {
  // This form knows only the Fortran layout. In C it reports and returns early, leaving a FOR_STMT
  // without operands, body or control end; the constructor taking three expressions serves both
  // languages.
  if (!LibFortranlanguage()) {
    Message(kNotImplemented, 0);
    return;
  }
  thebif->entry.Template.symbol = doName.thesymb;
  setSlot(thebif, 1, range(&start, &end, typeOf(&end)));
  setSlot(thebif, 2, step.thellnd);
  // Insertion puts a statement at the front of list 1, so the END DO has to go in before the body
  // to end up behind it. The body functions count an END_DO_STMT at the end of list 1 as a closing
  // statement, so set_body() keeps it.
  insertBfndListIn(newNode(END_DO_STMT), thebif, thebif);
  sgbody::insert(thebif, body);
  addControlEndToStmt(thebif);
}

SgForStmt::SgForStmt(SgSymbol *doName, SgExpression *start, SgExpression *end, SgExpression *step,
                     SgStatement *body)
    : SgStatement(FOR_STMT) {
  if (!LibFortranlanguage()) {
    Message(kNotImplemented, 0);
    return;
  }
  // Each part may be null and is then left out. The range needs both bounds: given a start without
  // an end, the start is dropped too and slot 1 stays empty, to be filled later by setStart and
  // setEnd.
  if (doName) thebif->entry.Template.symbol = doName->thesymb;
  if (start && end) setSlot(thebif, 1, range(start, end, typeOf(end)));
  if (step) setSlot(thebif, 2, step->thellnd);
  if (body) sgbody::insert(thebif, *body);
  addControlEndToStmt(thebif);
}

SgForStmt::SgForStmt(SgSymbol &doName, SgExpression &start, SgExpression &end, SgStatement &body)
    : SgStatement(FOR_STMT) {
  if (!LibFortranlanguage()) {
    Message(kNotImplemented, 0);
    return;
  }
  thebif->entry.Template.symbol = doName.thesymb;
  // No step is given, so slot 2 stays empty and step() has nothing to return; Fortran takes a
  // missing step as 1.
  setSlot(thebif, 1, range(&start, &end, typeOf(&end)));
  sgbody::insert(thebif, body);
  addControlEndToStmt(thebif);
}

SgForStmt::SgForStmt(SgExpression &e1, SgExpression &e2, SgExpression &e3, SgStatement &body) : SgStatement(FOR_STMT) {
  // The same three expressions mean different things. In Fortran they are start, end and step,
  // with the first two joined in slot 1 and the step in slot 2. In C they are the three parts of
  // the for header, one to a slot.
  if (LibFortranlanguage()) {
    setSlot(thebif, 1, range(&e1, &e2, typeOf(&e2)));
    setSlot(thebif, 2, e3.thellnd);
  } else {
    setSlot(thebif, 1, e1.thellnd);
    setSlot(thebif, 2, e2.thellnd);
    setSlot(thebif, 3, e3.thellnd);
  }
  sgbody::insert(thebif, body);
  addControlEndToStmt(thebif);
}

// A copy of the registered handle: the loop variable keeps its one live
// handle.
SgSymbol SgForStmt::doName() {
  SgSymbol *h = SymbMapping(thebif->entry.Template.symbol);
  // A loop without a variable yields a handle over a null record. Its accessors read through that
  // record, so a caller must test thesymb before using them.
  if (!h) return SgSymbol(static_cast<symb *>(nullptr));
  return *h;
}

void SgForStmt::setDoName(SgSymbol &s) { thebif->entry.Template.symbol = s.thesymb; }

SgExpression *SgForStmt::start() {
  // In C slot 1 is the whole first part of the header. In Fortran it is the range, and the start
  // is that node's first operand.
  if (!LibFortranlanguage()) return slotHandle(thebif, 1);
  llnd *r = loopRange(thebif);
  if (!r) {
    Message(kNotImplemented, thebif->g_line);
    return nullptr;
  }
  return LlndMapping(r->entry.Template.ll_ptr1);
}

// With a range present just its first operand changes, so the end is kept. Without one, slot 1 is
// overwritten by a range whose end is null. On a loop with an empty slot 1, setStart(1) gives 1 to
// nothing; setEnd(10) then finds that range and completes it to 1 to 10.
void SgForStmt::setStart(SgExpression &e) {
  if (!LibFortranlanguage()) {
    setSlot(thebif, 1, e.thellnd);
  } else if (llnd *r = loopRange(thebif)) {
    r->entry.Template.ll_ptr1 = e.thellnd;
  } else {
    setSlot(thebif, 1, range(&e, nullptr, typeOf(&e)));
  }
}

SgExpression *SgForStmt::end() {
  // In C this returns the second part of the header, which is the loop's test and not a bound.
  if (!LibFortranlanguage()) return slotHandle(thebif, 2);
  llnd *r = loopRange(thebif);
  if (!r) {
    Message(kNotImplemented, thebif->g_line);
    return nullptr;
  }
  return LlndMapping(r->entry.Template.ll_ptr2);
}

void SgForStmt::setEnd(SgExpression &e) {
  if (!LibFortranlanguage()) {
    setSlot(thebif, 2, e.thellnd);
  } else if (llnd *r = loopRange(thebif)) {
    r->entry.Template.ll_ptr2 = e.thellnd;
  } else {
    // The mirror case of setStart: the new range has an end but a null start, and takes its type
    // from the end.
    setSlot(thebif, 1, range(nullptr, &e, typeOf(&e)));
  }
}

// Fortran packs both bounds in slot 1, which moves the step up to slot 2; in C it is the third
// part of the header. setStep must make the same choice.
SgExpression *SgForStmt::step() { return slotHandle(thebif, LibFortranlanguage() ? 2 : 3); }
void SgForStmt::setStep(SgExpression &e) { setSlot(thebif, LibFortranlanguage() ? 2 : 3, e.thellnd); }
SgLabel *SgForStmt::endOfLoop() { return LabelMapping(thebif->entry.Template.lbl_ptr); }
SgStatement *SgForStmt::body() { return sgbody::first(thebif, 1); }
// The trailing control end or END DO stays behind the new body, so a closed loop remains closed.
// An open loop is not closed here.
void SgForStmt::set_body(SgStatement &s) { sgbody::replace(thebif, s, 1, false); }
int SgForStmt::isPerfectLoopNest() { return LibperfectlyNested(thebif); }
SgStatement *SgForStmt::getNextLoop() { return BfndMapping(LibgetNextNestedLoop(thebif)); }
SgStatement *SgForStmt::getPreviousLoop() { return BfndMapping(LibgetPreviousNestedLoop(thebif)); }
SgStatement *SgForStmt::getInnermostLoop() { return BfndMapping(LibgetInnermostLoop(thebif)); }
int SgForStmt::isEnddoLoop() { return LibisEnddoLoop(thebif); }
int SgForStmt::convertLoop() { return convertToEnddoLoop(thebif); }

// ------------------------------------------------------------------ FORALL

SgForallStmt::SgForallStmt(SgExpression &head, SgStatement &body) : SgStatement(FORALL_STMT) {
  // The head, which carries the index ranges, is stored as one expression in slot 1. Slot 2 stays
  // empty and so marks a FORALL without a mask.
  setSlot(thebif, 1, head.thellnd);
  sgbody::insert(thebif, body);
  addControlEndToStmt(thebif);
}

SgForallStmt::SgForallStmt(SgExpression &head, SgExpression &mask, SgStatement &body) : SgStatement(FORALL_STMT) {
  setSlot(thebif, 1, head.thellnd);
  setSlot(thebif, 2, mask.thellnd);
  sgbody::insert(thebif, body);
  addControlEndToStmt(thebif);
}

// ------------------------------------------------------------------- WHILE

SgWhileStmt::SgWhileStmt(int variant) : SgStatement(variant) {}

SgWhileStmt::SgWhileStmt(SgExpression &cond, SgStatement &body) : SgStatement(WHILE_STMT) {
  setSlot(thebif, 1, cond.thellnd);
  sgbody::insert(thebif, body);
  addControlEndToStmt(thebif);
}

// Uses the base constructor that takes a code, since the one with a condition would make a
// WHILE_STMT. Condition and body go to the same places, so conditional() and replaceBody() need no
// version of their own.
SgDoWhileStmt::SgDoWhileStmt(SgExpression &cond, SgStatement &body) : SgWhileStmt(DO_WHILE_STMT) {
  setSlot(thebif, 1, cond.thellnd);
  sgbody::insert(thebif, body);
  addControlEndToStmt(thebif);
}

SgExpression *SgWhileStmt::conditional() { return slotHandle(thebif, 1); }
// Asks for the loop to be closed: if list 1 does not end in a control end once the new body is in,
// one is added. An existing control end is kept and not doubled.
void SgWhileStmt::replaceBody(SgStatement &s) { sgbody::replace(thebif, s, 1, true); }
