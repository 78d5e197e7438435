// Jumps and ends: GOTO forms, control end, EXIT, CONTINUE, BREAK, CYCLE,
// RETURN, STOP and PAUSE.
#include "sg.h"
#include "stmt_body.h"
#include "tb_alloc.h"
#include "tb_exprlist.h"
#include "tb_records.h"

using sgbody::getSlot;
using sgbody::setSlot;
using sgbody::slotHandle;

// ------------------------------------------------------------------- GOTO

SgGotoStmt::SgGotoStmt(SgLabel &l) : SgExecutableStatement(GOTO_STMT) {
  // A label is not an expression, so it is wrapped in a reference node before it can go into a
  // slot. The target uses slot 3, unlike the label lists of the other GOTO forms, which use slot
  // 1.
  llnd *ref = newNode(LABEL_REF_EXPR);
  ref->entry.label_ref.lab_ptr = l.thelabel;
  setSlot(thebif, 3, ref);
}

SgLabel *SgGotoStmt::branchLabel() {
  // The node's code is not tested, so slot 3 of a GOTO must hold nothing but a label reference. An
  // empty slot gives null.
  llnd *ref = getSlot(thebif, 3);
  return ref ? LabelMapping(ref->entry.label_ref.lab_ptr) : nullptr;
}

SgLabelListStmt::SgLabelListStmt(int variant) : SgExecutableStatement(variant) {}
// Counts the entries of slot 1, the place where both the assigned and the computed GOTO keep their
// labels.
int SgLabelListStmt::numberOfTargets() { return exprListLength(getSlot(thebif, 1)); }
SgExpression *SgLabelListStmt::labelList() { return slotHandle(thebif, 1); }
void SgLabelListStmt::setLabelList(SgExpression &e) { setSlot(thebif, 1, e.thellnd); }

// The variable that holds the label at run time is the statement's own symbol, and slot 2 stays
// unused. The labels come as a ready list and are stored without a copy.
SgAssignedGotoStmt::SgAssignedGotoStmt(SgSymbol &var, SgExpression &labels) : SgLabelListStmt(ASSIGNED_GOTO_STMT) {
  thebif->entry.Template.symbol = var.thesymb;
  setSlot(thebif, 1, labels.thellnd);
}

SgSymbol *SgAssignedGotoStmt::symbol() { return SymbMapping(thebif->entry.Template.symbol); }
void SgAssignedGotoStmt::setSymbol(SgSymbol &s) { thebif->entry.Template.symbol = s.thesymb; }

// Starts a list with l as its one entry; further targets come through addLabel. Their order
// matters, since in Fortran the value of e picks the target by position: with label 10 here and 20
// added next, a value of 2 jumps to 20.
SgComputedGotoStmt::SgComputedGotoStmt(SgExpression &e, SgLabel &l) : SgLabelListStmt(COMPUTED_GOTO_STMT) {
  setSlot(thebif, 1, addLabelRefToExprList(nullptr, l.thelabel));
  setSlot(thebif, 2, e.thellnd);
}

// The result is stored back because the list may have been empty, in which case its first cell is
// created by this call.
void SgComputedGotoStmt::addLabel(SgLabel &l) { setSlot(thebif, 1, addLabelRefToExprList(getSlot(thebif, 1), l.thelabel)); }
SgExpression *SgComputedGotoStmt::exp() { return slotHandle(thebif, 2); }
void SgComputedGotoStmt::setExp(SgExpression &e) { setSlot(thebif, 2, e.thellnd); }

// ------------------------------------------------------------ ends, exits

SgControlEndStmt::SgControlEndStmt() : SgExecutableStatement(CONTROL_END_STMT) {}
// Lets a subclass use a code of its own. Such a statement is not a closing statement for the body
// functions, which go by the code in the record and not by the handle's class.
SgControlEndStmt::SgControlEndStmt(int variant) : SgExecutableStatement(variant) {}

// The construct to leave is named by the statement's symbol, and no expression slot is used. CYCLE
// keeps its name in the same place although its class derives from SgExecutableStatement directly.
SgExitStmt::SgExitStmt(SgSymbol &name) : SgControlEndStmt(EXIT_STMT) { thebif->entry.Template.symbol = name.thesymb; }
SgSymbol *SgExitStmt::constructName() { return SymbMapping(thebif->entry.Template.symbol); }
void SgExitStmt::setConstructName(SgSymbol &s) { thebif->entry.Template.symbol = s.thesymb; }

SgContinueStmt::SgContinueStmt() : SgExecutableStatement(CONTINUE_STMT) {}
SgBreakStmt::SgBreakStmt() : SgExecutableStatement(BREAK_STMT) {}

SgCycleStmt::SgCycleStmt(SgSymbol &name) : SgExecutableStatement(CYCLE_STMT) {
  thebif->entry.Template.symbol = name.thesymb;
}
SgSymbol *SgCycleStmt::constructName() { return SymbMapping(thebif->entry.Template.symbol); }
// Changes the link in this statement alone; the loop that bears the name is not looked up or
// checked.
void SgCycleStmt::setConstructName(SgSymbol &s) { thebif->entry.Template.symbol = s.thesymb; }

// -------------------------------------------------------- RETURN, STOP

SgReturnStmt::SgReturnStmt() : SgExecutableStatement(C_RETURN_STMT) {
  // The two languages have separate return codes. The language is asked for once, at construction,
  // so the right one must be current at that moment; a later switch does not change existing
  // statements.
  if (LibFortranlanguage()) thebif->variant = RETURN_STMT;
}

SgReturnStmt::SgReturnStmt(SgExpression &e) : SgExecutableStatement(C_RETURN_STMT) {
  // The expression is stored before the language is tested. In Fortran the message is therefore a
  // notice: the statement becomes a RETURN_STMT and still carries e in slot 1, where returnValue()
  // finds it.
  setSlot(thebif, 1, e.thellnd);
  if (LibFortranlanguage()) {
    Message("Fortran return does not have expression", 0);
    thebif->variant = RETURN_STMT;
  }
}

SgExpression *SgReturnStmt::returnValue() { return slotHandle(thebif, 1); }
void SgReturnStmt::setReturnValue(SgExpression &e) { setSlot(thebif, 1, e.thellnd); }

SgStopOrPauseStmt::SgStopOrPauseStmt(int variant, SgExpression *code) : SgExecutableStatement(variant) {
  // The code is optional, and a plain STOP or PAUSE passes null. The test is needed because the
  // node is read through the pointer.
  if (code) setSlot(thebif, 1, code->thellnd);
}

SgExpression *SgStopOrPauseStmt::exp() { return slotHandle(thebif, 1); }
void SgStopOrPauseStmt::setExp(SgExpression &e) { setSlot(thebif, 1, e.thellnd); }
