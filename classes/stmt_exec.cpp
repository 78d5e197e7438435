// Executable statements: assignments, heap statements, calls and
// input/output statements.
#include "sg.h"
#include "stmt_body.h"
#include "tb_alloc.h"
#include "tb_exprlist.h"
#include "tb_records.h"

using sgbody::getSlot;
using sgbody::setSlot;
using sgbody::slotHandle;

namespace {

// The call expression of a CALL statement, null when the statement has none.
llnd *callExpr(bfnd *b) {
  llnd *e = getSlot(b, 1);
  // Null covers two cases, an empty slot and an expression of another kind. A caller that wants to
  // fill the slot must tell them apart itself, as addArg does.
  return e && e->variant == PROC_CALL_EXPR ? e : nullptr;
}

}  // namespace

// Sets nothing but the code. Subclasses fill the expression slots after this returns, and which
// slot holds what is a matter between their constructors and accessors.
SgExecutableStatement::SgExecutableStatement(int variant) : SgStatement(variant) {}

// ------------------------------------------------------------- assignments

SgAssignStmt::SgAssignStmt(int variant) : SgExecutableStatement(variant) {}

// The slots take the nodes of the two handles themselves, not copies. An expression placed in two
// statements is therefore shared, and a change made to the node through one of them shows in the
// other.
SgAssignStmt::SgAssignStmt(SgExpression &lhs, SgExpression &rhs) : SgExecutableStatement(ASSIGN_STMT) {
  setSlot(thebif, 1, lhs.thellnd);
  setSlot(thebif, 2, rhs.thellnd);
}

SgExpression *SgAssignStmt::lhs() { return slotHandle(thebif, 1); }
SgExpression *SgAssignStmt::rhs() { return slotHandle(thebif, 2); }
void SgAssignStmt::replaceLhs(SgExpression &e) { setSlot(thebif, 1, e.thellnd); }
// Just the link in the statement changes; the former right side is neither freed nor altered, so
// handles to it stay usable.
void SgAssignStmt::replaceRhs(SgExpression &e) { setSlot(thebif, 2, e.thellnd); }

SgPointerAssignStmt::SgPointerAssignStmt(const SgExpression &lhs, const SgExpression &rhs)
    : SgAssignStmt(POINTER_ASSIGN_STMT) {
  // The base was built from the code alone, so both operands have to be stored here. They use the
  // slots of an ordinary assignment, which lets lhs(), rhs() and the replace methods serve both
  // forms.
  setSlot(thebif, 1, lhs.thellnd);
  setSlot(thebif, 2, rhs.thellnd);
}

SgCExpStmt::SgCExpStmt(SgExpression &e) : SgExecutableStatement(C_EXP_STMT) { setSlot(thebif, 1, e.thellnd); }

SgCExpStmt::SgCExpStmt(SgExpression &lhs, SgExpression &rhs) : SgExecutableStatement(C_EXP_STMT) {
  // The two sides are first joined in one assignment node, which then passes through addToExprList
  // before it is stored. The one-argument constructor stores its expression as it is, so code
  // reading expr() must be ready for either form.
  llnd *assign = newExpr(ASSIGN_OP_EXPR, nullptr, lhs.thellnd, rhs.thellnd);
  setSlot(thebif, 1, addToExprList(getSlot(thebif, 1), assign));
}

SgExpression *SgCExpStmt::expr() { return slotHandle(thebif, 1); }
void SgCExpStmt::replaceExpression(SgExpression &e) { setSlot(thebif, 1, e.thellnd); }

// ------------------------------------------------------------------- heap

SgHeapStmt::SgHeapStmt(int variant, SgExpression &allocationList, SgExpression &statVariable)
    : SgExecutableStatement(variant) {
  // Slot 1 holds the objects and slot 2 the status variable, whatever variant was passed; the
  // variant itself is not checked here.
  setSlot(thebif, 1, allocationList.thellnd);
  setSlot(thebif, 2, statVariable.thellnd);
}

SgExpression *SgHeapStmt::allocationList() { return slotHandle(thebif, 1); }
void SgHeapStmt::setAllocationList(SgExpression &e) { setSlot(thebif, 1, e.thellnd); }
SgExpression *SgHeapStmt::statVariable() { return slotHandle(thebif, 2); }
void SgHeapStmt::setStatVariable(SgExpression &e) { setSlot(thebif, 2, e.thellnd); }

SgNullifyStmt::SgNullifyStmt(SgExpression &list) : SgExecutableStatement(NULLIFY_STMT) {
  // NULLIFY has no status variable, so slot 2 is left alone.
  setSlot(thebif, 1, list.thellnd);
}

SgExpression *SgNullifyStmt::nullifyList() { return slotHandle(thebif, 1); }
void SgNullifyStmt::setNullifyList(SgExpression &e) { setSlot(thebif, 1, e.thellnd); }

// ------------------------------------------------------------------- calls

SgCallStmt::SgCallStmt(SgSymbol &name) : SgExecutableStatement(CALL_STMT) {
  // The handle stays registered for the new call expression.
  SgExpression *call = new SgExpression(PROC_CALL_EXPR, nullptr, nullptr, &name);
  // The callee is named by the symbol inside the call expression, not by the statement's own
  // symbol. name() relies on this and looks in the expression first.
  setSlot(thebif, 1, call->thellnd);
}

SgCallStmt::SgCallStmt(SgSymbol &name, SgExpression &args) : SgExecutableStatement(CALL_STMT) {
  // args becomes the call's argument list directly, without a list cell put around it. It must
  // already be a list for numberOfArgs(), arg() and addArg() to work on it; a single argument is
  // better given to the other constructor followed by addArg().
  SgExpression *call = new SgExpression(PROC_CALL_EXPR, &args, nullptr, &name);
  setSlot(thebif, 1, call->thellnd);
}

// A statement without call expression (a bare CALL_STMT record) names the
// callee in its own symbol, if anywhere.
SgSymbol *SgCallStmt::name() {
  llnd *call = callExpr(thebif);
  return SymbMapping(call ? call->entry.Template.symbol.get() : thebif->entry.Template.symbol.get());
}

int SgCallStmt::numberOfArgs() {
  // A statement without a call expression counts as a call with no arguments rather than as an
  // error.
  llnd *call = callExpr(thebif);
  return call ? exprListLength(call->entry.Template.ll_ptr1) : 0;
}

void SgCallStmt::addArg(SgExpression &e) {
  llnd *call = callExpr(thebif);
  if (!call) {
    // Slot 1 holds something that is not a call. Overwriting it would lose that expression, so the
    // statement is reported and left as it was.
    if (getSlot(thebif, 1)) {
      Message("CALL statement without a call expression", thebif->g_line);
      return;
    }
    // A bare statement gets its call expression on the first argument. The statement's symbol is
    // carried over because name() stops looking at the statement as soon as a call expression
    // exists.
    call = newExpr(PROC_CALL_EXPR, nullptr, thebif->entry.Template.symbol.get(), nullptr, nullptr);
    setSlot(thebif, 1, call);
  }
  // Each argument gets its own list cell, linked through the second operand. The first cell
  // becomes the list itself; a later one is hung on the last cell, which is found by following
  // that operand. With (a, b) in place, adding c gives (a, b, c).
  llnd *cell = newExpr(EXPR_LIST, nullptr, e.thellnd, nullptr);
  llnd *args = call->entry.Template.ll_ptr1;
  if (!args)
    call->entry.Template.ll_ptr1 = cell;
  else
    Follow_Llnd(args, 2)->entry.Template.ll_ptr2 = cell;
}

SgExpression *SgCallStmt::arg(int i) {
  llnd *call = callExpr(thebif);
  // Null here means that the statement has no call expression; otherwise the position is looked up
  // in the argument list.
  return call ? LlndMapping(getPositionInExprList(call->entry.Template.ll_ptr1, i)) : nullptr;
}

// ------------------------------------------------------------ input/output

SgIOStmt::SgIOStmt(int variant) : SgExecutableStatement(variant) {}

namespace {
// READ and WRITE keep their control list in slot 3, other codes in slot 1, while the item list is
// in slot 2 for both layouts. The code is read from the record on each call, so changing a PRINT
// into a WRITE means moving the expression from slot 1 to slot 3 as well.
int specSlot(bfnd *b) { return b->variant == READ_STMT || b->variant == WRITE_STMT ? 3 : 1; }
}  // namespace

SgInputOutputStmt::SgInputOutputStmt(int variant, SgExpression &specList, SgExpression &itemList)
    : SgIOStmt(variant) {
  // A wrong variant is reported but does not stop the construction. The statement keeps that code
  // and its control list goes to slot 1.
  if (variant != READ_STMT && variant != WRITE_STMT && variant != PRINT_STMT)
    Message("illegal variant for SgInputOutputStmt", 0);
  setSlot(thebif, specSlot(thebif), specList.thellnd);
  setSlot(thebif, 2, itemList.thellnd);
}

SgExpression *SgInputOutputStmt::specList() { return slotHandle(thebif, specSlot(thebif)); }
void SgInputOutputStmt::setSpecList(SgExpression &e) { setSlot(thebif, specSlot(thebif), e.thellnd); }
SgExpression *SgInputOutputStmt::itemList() { return slotHandle(thebif, 2); }
void SgInputOutputStmt::setItemList(SgExpression &e) { setSlot(thebif, 2, e.thellnd); }

SgIOControlStmt::SgIOControlStmt(int variant, SgExpression &controlSpecifierList) : SgExecutableStatement(variant) {
  // The test relies on the numeric order of the codes: whatever lies from BACKSPACE_STMT to
  // CLOSE_STMT passes, so a code placed between them is accepted too. FORMAT_STMT is tested by
  // itself. A failing variant is reported, yet the statement is still built.
  if (variant != FORMAT_STMT && (variant < BACKSPACE_STMT || variant > CLOSE_STMT))
    Message("illegal variant for SgIOControlStmt", 0);
  setSlot(thebif, 1, controlSpecifierList.thellnd);
}

SgExpression *SgIOControlStmt::controlSpecList() { return slotHandle(thebif, 1); }
void SgIOControlStmt::setControlSpecList(SgExpression &e) { setSlot(thebif, 1, e.thellnd); }
