// Branches: logical, block and arithmetic IF, WHERE, SELECT CASE and CASE.
#include "sg.h"
#include "stmt_body.h"
#include "tb_alloc.h"
#include "tb_exprlist.h"
#include "tb_records.h"
#include "tb_transform.h"
#include "tb_tree.h"

using sgbody::getSlot;
using sgbody::setSlot;
using sgbody::slotHandle;

// ----------------------------------------------------- logical IF, WHERE

SgLogIfStmt::SgLogIfStmt(int variant) : SgStatement(variant) {}

// The statement record is created first with empty child lists, then filled: cond goes to slot 1,
// s and the statements chained after it become list 1, and the closing call comes last. insert
// puts statements at the front of the list, so a body added later would still land ahead of the
// control end. When s already stands in a tree, insert reports it and the IF is closed without a
// body.
SgLogIfStmt::SgLogIfStmt(SgExpression &cond, SgStatement &s) : SgStatement(LOG_IF_STMT) {
  setSlot(thebif, 1, cond.thellnd);
  sgbody::insert(thebif, s);
  addControlEndToStmt(thebif);
}

// Goes through the variant constructor of SgLogIfStmt because the one taking a condition would fix
// the code to LOG_IF_STMT. The mask uses slot 1 and the body list 1, so conditional(), body() and
// setBody() work on a WHERE unchanged.
SgWhereStmt::SgWhereStmt(SgExpression &mask, SgStatement &s) : SgLogIfStmt(WHERE_STMT) {
  setSlot(thebif, 1, mask.thellnd);
  sgbody::insert(thebif, s);
  addControlEndToStmt(thebif);
}

SgStatement *SgLogIfStmt::body() { return sgbody::first(thebif, 1); }
SgExpression *SgLogIfStmt::conditional() { return slotHandle(thebif, 1); }
// The check on s comes before the old body is taken out, so a refused s leaves the old body in
// place. Closing statements at the end of list 1 stay: [a, b, end] with a new s becomes [s, end].
// An IF that was open remains open.
void SgLogIfStmt::setBody(SgStatement &s) { sgbody::replace(thebif, s, 1, false); }

void SgLogIfStmt::addFalseClause(SgStatement &s) {
  // The control end of list 2 is tied to the append: when s is refused, the call adds nothing, and
  // no end appears for a clause that was not added.
  if (sgbody::appendFalse(thebif, s)) addControlEndToList2(thebif);
}

// A logical IF that its constructor already closed keeps its one control
// end; only an open one gets a new one.
SgIfStmt *SgLogIfStmt::convertLogicIf() {
  // A statement of another code, such as WHERE_STMT, skips the conversion and goes straight to the
  // test in the return.
  if (thebif->variant == LOG_IF_STMT) {
    bfnd *last = lastBifInBlobList1(thebif);
    if (last && last->variant == CONTROL_END_STMT)
      thebif->variant = IF_THEN_ELSE_STMT;
    else
      LibconvertLogicIf(thebif);
  }
  // The code in the record has changed but the handle is the same object, so the caller gets this
  // very statement under its new type, or null when the test does not accept its code.
  return isSgIfStmt(this);
}

// -------------------------------------------------------- block IF, WHERE

SgIfStmt::SgIfStmt(int variant) : SgStatement(variant) {}

// The shorter constructor builds the whole construct; the construct name is then stored in the
// statement's own symbol, where construct_name() reads it.
SgIfStmt::SgIfStmt(SgExpression &cond, SgStatement &t, SgStatement &f, SgSymbol &name)
    : SgIfStmt(cond, t, f) {
  thebif->entry.Template.symbol = name.thesymb;
}

// The true branch goes to list 1 and the false branch to list 2. Neither result is checked, so a
// branch that is already in a tree is reported and left out while the rest of the construct is
// still built.
SgIfStmt::SgIfStmt(SgExpression &cond, SgStatement &t, SgStatement &f) : SgStatement(IF_THEN_ELSE_STMT) {
  setSlot(thebif, 1, cond.thellnd);
  sgbody::insert(thebif, t);
  sgbody::appendFalse(thebif, f);
  addControlEndToStmt(thebif);
}

SgIfStmt::SgIfStmt(SgExpression &cond, SgStatement &t) : SgStatement(IF_THEN_ELSE_STMT) {
  setSlot(thebif, 1, cond.thellnd);
  sgbody::insert(thebif, t);
  addControlEndToStmt(thebif);
}

// The mask and both branches sit where a block IF keeps its own, so the inherited accessors apply.
// The control end goes to list 2, and is added just when f was accepted.
SgWhereBlockStmt::SgWhereBlockStmt(SgExpression &mask, SgStatement &t, SgStatement &f) : SgIfStmt(WHERE_BLOCK_STMT) {
  setSlot(thebif, 1, mask.thellnd);
  sgbody::insert(thebif, t);
  if (sgbody::appendFalse(thebif, f)) addControlEndToList2(thebif);
}

SgStatement *SgIfStmt::trueBody() { return sgbody::first(thebif, 1); }

// Counting starts at the first statement of list 1 and is done by getStatementNumber on the
// record. The null test is needed because an empty list has no record to count from.
SgStatement *SgIfStmt::trueBody(int i) {
  SgStatement *f = sgbody::first(thebif, 1);
  return f ? BfndMapping(getStatementNumber(f->thebif, i)) : nullptr;
}

SgStatement *SgIfStmt::falseBody() { return sgbody::first(thebif, 2); }

SgStatement *SgIfStmt::falseBody(int i) {
  SgStatement *f = sgbody::first(thebif, 2);
  return f ? BfndMapping(getStatementNumber(f->thebif, i)) : nullptr;
}

SgExpression *SgIfStmt::conditional() { return slotHandle(thebif, 1); }
SgSymbol *SgIfStmt::construct_name() { return SymbMapping(thebif->entry.Template.symbol); }
void SgIfStmt::replaceTrueBody(SgStatement &s) { sgbody::replace(thebif, s, 1, false); }
// Unlike replaceTrueBody, this asks for a missing control end to be added. An IF built without a
// false branch has an empty list 2, so its first false body would otherwise be left unclosed; a
// list that already ends in a control end keeps that one.
void SgIfStmt::replaceFalseBody(SgStatement &s) { sgbody::replace(thebif, s, 2, true); }

// ----------------------------------------------------------- arithmetic IF

SgArithIfStmt::SgArithIfStmt(int variant) : SgStatement(variant) {}

// The label order carries the meaning: in Fortran a negative value of e jumps to l1, zero to l2
// and a positive value to l3. The loop therefore adds them in argument order, handing the list
// returned by one call to the next, and starts from null. The finished list goes to slot 2, where
// label(i) looks entries up by position.
SgArithIfStmt::SgArithIfStmt(SgExpression &e, SgLabel &l1, SgLabel &l2, SgLabel &l3) : SgStatement(ARITH_IF_STMT) {
  setSlot(thebif, 1, e.thellnd);
  llnd *labels = nullptr;
  for (SgLabel *l : {&l1, &l2, &l3}) labels = addLabelRefToExprList(labels, l->thelabel);
  setSlot(thebif, 2, labels);
}

SgExpression *SgArithIfStmt::conditional() { return slotHandle(thebif, 1); }
void SgArithIfStmt::set_conditional(SgExpression &e) { setSlot(thebif, 1, e.thellnd); }
SgExpression *SgArithIfStmt::label(int i) { return LlndMapping(getPositionInExprList(getSlot(thebif, 2), i)); }

// ------------------------------------------------------------- SELECT CASE

SgSwitchStmt::SgSwitchStmt(SgExpression &selector, SgStatement &caseOptions, SgSymbol &name)
    : SgSwitchStmt(selector, caseOptions) {
  // The name is needed twice, on the SELECT CASE and on the statement that ends it. The shorter
  // constructor has already closed the construct, so the last statement of list 1 is the one to
  // mark; with an empty list there is nothing to mark.
  thebif->entry.Template.symbol = name.thesymb;
  if (bfnd *end = lastBifInBlobList1(thebif)) end->entry.Template.symbol = name.thesymb;
}

SgSwitchStmt::SgSwitchStmt(SgExpression &selector, SgStatement &caseOptions) : SgStatement(SWITCH_STMT) {
  setSlot(thebif, 1, selector.thellnd);
  sgbody::insert(thebif, caseOptions);
  addControlEndToStmt(thebif);
}

SgExpression *SgSwitchStmt::selector() { return slotHandle(thebif, 1); }
void SgSwitchStmt::setSelector(SgExpression &e) { setSlot(thebif, 1, e.thellnd); }
// Counting by code keeps the control end, which shares list 1 with the options, out of the result.
// caseOption(i) passes the same code, so its positions agree with this count.
int SgSwitchStmt::numberOfCaseOptions() { return countInStmtNode1(thebif, CASE_OPTION_STMT); }

SgStatement *SgSwitchStmt::caseOption(int i) {
  return BfndMapping(GetcountInStmtNode1(thebif, CASE_OPTION_STMT, i));
}

// A new option goes to the front of list 1, ahead of the earlier options and the control end.
// Adding A and then B gives B, A, so positions used with caseOption(i) shift after a call. A
// refused s is reported by insert, but the caller gets no result to test.
void SgSwitchStmt::addCaseOption(SgStatement &s) { sgbody::insert(thebif, s); }

SgCaseOptionStmt::SgCaseOptionStmt(SgExpression &values, SgStatement &body, SgSymbol &name)
    : SgCaseOptionStmt(values, body) {
  thebif->entry.Template.symbol = name.thesymb;
}

// The value list is stored as given in slot 1, and caseRange(i) picks from it by position, so
// values should be an expression list even for a single value.
SgCaseOptionStmt::SgCaseOptionStmt(SgExpression &values, SgStatement &body) : SgStatement(CASE_OPTION_STMT) {
  setSlot(thebif, 1, values.thellnd);
  sgbody::insert(thebif, body);
  addControlEndToStmt(thebif);
}

SgExpression *SgCaseOptionStmt::caseRangeList() { return slotHandle(thebif, 1); }
void SgCaseOptionStmt::setCaseRangeList(SgExpression &e) { setSlot(thebif, 1, e.thellnd); }
SgExpression *SgCaseOptionStmt::caseRange(int i) { return LlndMapping(getPositionInExprList(getSlot(thebif, 1), i)); }

void SgCaseOptionStmt::setCaseRange(int, SgExpression &e) {
  setSlot(thebif, 1, addToExprList(getSlot(thebif, 1), e.thellnd));
}

SgStatement *SgCaseOptionStmt::body() { return sgbody::first(thebif, 1); }
// Works as for the logical IF: the control end in list 1 survives the exchange, and no new one is
// added.
void SgCaseOptionStmt::setBody(SgStatement &s) { sgbody::replace(thebif, s, 1, false); }
