// Subscripts, FORALL indices, implied DOs, C operators, declaration parts and
// the object side of DATA statements.
#include "sg.h"
#include "expr_util.h"
#include "tb_alloc.h"
#include "tb_exprlist.h"
#include "tb_records.h"
#include "tb_types.h"

namespace {
using sgx::op1;
using sgx::op2;
using sgx::mkExpr;

// Overwrites both operands, so a null argument clears what was there.
void setOps(llnd *e, llnd *l1, llnd *l2) {
  e->entry.Template.ll_ptr1 = l1;
  e->entry.Template.ll_ptr2 = l2;
}

bool integerTyped(SgExpression &e) { return e.thellnd && isIntegerType(e.thellnd->type); }

// The registered handle of rec, else a new one (one without a record for an
// absent rec): the readers that answer by reference always have an object.
SgExpression &handleFor(llnd *rec) {
  if (rec) return *LlndMapping(rec);
  return *new SgExpression(static_cast<llnd *>(nullptr));
}
}  // namespace

// -------------------------------------------------------------- subscripts

SgSubscriptExp::SgSubscriptExp(SgExpression &exp) : SgExpression(exp.thellnd) {}

SgSubscriptExp::SgSubscriptExp(SgExpression &lbound, SgExpression &ubound, SgExpression &step)
    : SgExpression(DDOT_EXPR) {
  if (!integerTyped(lbound) && !integerTyped(ubound) && !integerTyped(step))
    Message("Non integer type for SgSubscriptExp", 0);
  // The bounds go into a range of their own and the stride beside it: 2:10:3 becomes a DDOT_EXPR
  // with the range (2, 10) in operand 1 and 3 in operand 2.
  setOps(thellnd, mkExpr(RANGE_EXPR, nullptr, nullptr, lbound.thellnd, ubound.thellnd), step.thellnd);
}

SgSubscriptExp::SgSubscriptExp(SgExpression &lbound, SgExpression &ubound) : SgExpression(DDOT_EXPR) {
  if (!integerTyped(lbound) && !integerTyped(ubound)) Message("Non integer type for SgSubscriptExp", 0);
  setOps(thellnd, mkExpr(RANGE_EXPR, nullptr, nullptr, lbound.thellnd, ubound.thellnd), nullptr);
}

SgExpression *SgSubscriptExp::lbound() {
  llnd *e = op1(thellnd);
  // If operand 1 is not a range it is taken as the bound itself, and ubound() does the same, so a
  // single expression answers for both ends.
  if (e && e->variant == RANGE_EXPR) e = op1(e);
  // A missing lower bound counts as 1. The constant is made for this call and not linked into the
  // subscript, so changing it does not change the subscript. step() follows the same rule, while
  // ubound() has no default.
  return LlndMapping(e ? e : makeInt(1));
}

SgExpression *SgSubscriptExp::ubound() {
  llnd *e = op1(thellnd);
  if (e && e->variant == RANGE_EXPR) e = op2(e);
  return LlndMapping(e);
}

SgExpression *SgSubscriptExp::step() {
  llnd *e = op2(thellnd);
  return LlndMapping(e ? e : makeInt(1));
}

// The items go where the readers look for them: items 0 and 1 in a range in
// operand 1, item 2 in operand 2. A stride without bounds keeps an empty
// range, so that it prints "::step", not ":step".
SgTripletExp::SgTripletExp(SgExpression *item0, SgExpression *item1, SgExpression *item2) : SgExpression(DDOT_EXPR) {
  // With no item at all the range is left out, which is how numberOfItems() can tell an empty
  // triplet.
  if (item0 || item1 || item2) thellnd->entry.Template.ll_ptr1 = mkExpr(RANGE_EXPR, nullptr, nullptr, sgRec(item0), sgRec(item1));
  thellnd->entry.Template.ll_ptr2 = sgRec(item2);
}

int SgTripletExp::numberOfItems() {
  if (!op1(thellnd) && !op2(thellnd)) return 0;
  // Counts positions and not filled items. Bounds alone give 2, even if one of them is absent, and
  // a stride alone gives 3, so item(i) can be null for a counted position.
  return op2(thellnd) ? 3 : 2;
}

SgExpression *SgTripletExp::item(int i) {
  SgExpression *range;
  switch (i) {
    case 0:
    case 1:
      range = operand(1);
      // Items 0 and 1 are operands 1 and 2 of the range, hence the shift by one.
      return range ? range->operand(i + 1) : nullptr;
    case 2:
      return operand(2);
    default:
      // An index outside 0 to 2 gives the triplet itself and not null, so a loop must be bounded
      // by numberOfItems() and not by waiting for null.
      return this;
  }
}

SgIndexOpExp::SgIndexOpExp(SgVarRefExp &var, SgSubscriptExp &bound) : SgExpression(INDEX_OP_EXPR) {
  setOps(thellnd, var.thellnd, bound.thellnd);
}

SgImpliedDoExp::SgImpliedDoExp() : SgExpression(IMPLIED_DO_EXPR) {}
SgSymbol *SgImpliedDoExp::index() { return symbol(); }
SgExpression *SgImpliedDoExp::list() { return LlndMapping(op1(thellnd)); }

int SgImpliedDoExp::numberOfTriplet() {
  SgExpression *t = rhs();
  // The cast is not checked: rhs() has to be a node with the layout SgTripletExp builds.
  return t ? static_cast<SgTripletExp *>(t)->numberOfItems() : 0;
}

SgExpression *SgImpliedDoExp::triplet(int i) {
  SgExpression *t = rhs();
  return t ? static_cast<SgTripletExp *>(t)->item(i) : nullptr;
}

namespace {
llnd *ioRange(llnd *lb, llnd *ub, llnd *step) {
  // Unlike in a subscript, the bounds are direct operands of the DDOT_EXPR, with no range between,
  // and the stride is the second part of the sequence. For 1, n, 2 this gives the pair (1, n)
  // followed by 2.
  return mkExpr(SEQ_EXPR, nullptr, nullptr, mkExpr(DDOT_EXPR, nullptr, nullptr, lb, ub), step);
}
}  // namespace

SgIOAccessExp::SgIOAccessExp(SgSymbol &s, const SgExpression &lbound, const SgExpression &ubound,
                             const SgExpression &step)
    : SgExpression(IOACCESS) {
  thellnd->entry.Template.symbol = s.thesymb;
  thellnd->entry.Template.ll_ptr2 = ioRange(lbound.thellnd, ubound.thellnd, step.thellnd);
}

SgIOAccessExp::SgIOAccessExp(SgSymbol &s, const SgExpression &lbound, const SgExpression &ubound)
    : SgExpression(IOACCESS) {
  thellnd->entry.Template.symbol = s.thesymb;
  // The sequence node is kept with an empty second part, so the bounds are found at the same depth
  // with or without a stride.
  thellnd->entry.Template.ll_ptr2 = ioRange(lbound.thellnd, ubound.thellnd, nullptr);
}

// ------------------------------------------------------------- C operators

SgCastExp::SgCastExp(SgType &t, SgExpression &e) : SgExpression(CAST_EXPR) {
  thellnd->type = t.thetype;
  thellnd->entry.Template.ll_ptr1 = e.thellnd;
  // Operand 2 holds the target type as a declarator without a name. For a pointer to int that is a
  // dereference around a reference with no symbol.
  thellnd->entry.Template.ll_ptr2 = sgRec(SgMakeDeclExp(nullptr, &t));
}

SgCastExp::SgCastExp(SgType &t) : SgExpression(CAST_EXPR) { thellnd->type = t.thetype; }

SgDeleteExp::SgDeleteExp(SgExpression &size, SgExpression &expr) : SgExpression(DELETE_EXPR) {
  // The operands are stored in the opposite order to the parameters: the deleted expression comes
  // first, the size second.
  setOps(thellnd, expr.thellnd, size.thellnd);
}

SgDeleteExp::SgDeleteExp(SgExpression &expr) : SgExpression(DELETE_EXPR) { setOps(thellnd, expr.thellnd, nullptr); }

SgNewExp::SgNewExp(SgType &t) : SgExpression(NEW_EXPR) {
  // The allocated type is carried by a cast that has a type but no operand. The second constructor
  // adds its expression in operand 2.
  thellnd->entry.Template.ll_ptr1 = (new SgCastExp(t))->thellnd;
}

SgNewExp::SgNewExp(SgType &t, SgExpression &e) : SgNewExp(t) { thellnd->entry.Template.ll_ptr2 = e.thellnd; }

SgExprIfExp::SgExprIfExp(SgExpression &exp1, SgExpression &exp2, SgExpression &exp3) : SgExpression(EXPR_IF) {
  data_type *t = exp2.thellnd ? exp2.thellnd->type : nullptr;
  // Three parts have to fit into two operands, so both results share a branch node: a ? b : c is
  // stored as a in operand 1 and the pair (b, c) in operand 2. The branch node takes the type of
  // the true part.
  setOps(thellnd, exp1.thellnd, mkExpr(COND_BRANCHES_EXPR, t, nullptr, exp2.thellnd, exp3.thellnd));
}

SgExpression &SgExprIfExp::conditional() { return handleFor(op1(thellnd)); }

SgExpression &SgExprIfExp::trueExp() {
  llnd *br = op2(thellnd);
  // The message does not stop the call. An absent part comes back as a handle without a record, so
  // callers should test its thellnd before using it.
  if (!br) Message("pb in SgExprIfExp", 0);
  return handleFor(op1(br));
}

SgExpression &SgExprIfExp::falseExp() {
  llnd *br = op2(thellnd);
  if (!br) Message("pb in SgExprIfExp", 0);
  return handleFor(op2(br));
}

void SgExprIfExp::setConditional(SgExpression &c) { thellnd->entry.Template.ll_ptr1 = c.thellnd; }

// Creates the branch node if there is none yet, with the other side empty. setFalseExp does the
// same, so the two can be called in either order and the second fills the node made by the first.
// A node made this way has no type.
void SgExprIfExp::setTrueExp(SgExpression &t) {
  if (llnd *br = op2(thellnd))
    br->entry.Template.ll_ptr1 = t.thellnd;
  else
    thellnd->entry.Template.ll_ptr2 = mkExpr(COND_BRANCHES_EXPR, nullptr, nullptr, t.thellnd, nullptr);
}

void SgExprIfExp::setFalseExp(SgExpression &f) {
  if (llnd *br = op2(thellnd))
    br->entry.Template.ll_ptr2 = f.thellnd;
  else
    thellnd->entry.Template.ll_ptr2 = mkExpr(COND_BRANCHES_EXPR, nullptr, nullptr, nullptr, f.thellnd);
}

// ------------------------------------------------------- declaration parts

SgAttributeExp::SgAttributeExp(int variant) : SgExpression(variant) {}

SgUseOnlyExp::SgUseOnlyExp(SgExpression &onlyList) : SgExpression(USE_ONLY_EXPR) {
  thellnd->entry.Template.ll_ptr1 = onlyList.thellnd;
}
SgExpression *SgUseOnlyExp::onlyList() { return LlndMapping(op1(thellnd)); }

// The printer takes the type of an IMPLICIT entry from operand 2, so the
// entry carries it there too, as a type expression.
SgImplicitTypeExp::SgImplicitTypeExp(SgType &type, SgExpression &rangeList) : SgExpression(IMPLICIT_TYPE_EXPR) {
  thellnd->type = type.thetype;
  setOps(thellnd, rangeList.thellnd, mkExpr(TYPE_EXPR, type.thetype, nullptr, nullptr, nullptr));
}
SgExpression *SgImplicitTypeExp::rangeList() { return LlndMapping(op1(thellnd)); }

SgTypeExp::SgTypeExp(SgType &type) : SgExpression(TYPE_EXPR) { thellnd->type = type.thetype; }

SgStringLengthExp::SgStringLengthExp(SgExpression &length) : SgExpression(STRING_LENGTH_EXPR) {
  thellnd->entry.Template.ll_ptr1 = length.thellnd;
}
SgExpression *SgStringLengthExp::length() { return LlndMapping(op1(thellnd)); }

SgDefaultExp::SgDefaultExp() : SgExpression(TYPE_DEFAULT) {}

// -------------------------------------------------------------------- DATA

SgDataImpliedDoExp::SgDataImpliedDoExp(SgExprListExp &dlist, SgSymbol &iname, SgExprListExp &ilist)
    : SgExpression(DATA_IMPLIED_DO_EXPR) {
  thellnd->entry.Template.symbol = iname.thesymb;
  // The position in ilist gives the meaning: 0 is the start, 1 the limit and 2 the increment, as
  // init(), limit() and increment() read them. Calls of addIconexpr must therefore follow that
  // order.
  setOps(thellnd, dlist.thellnd, ilist.thellnd);
}

void SgDataImpliedDoExp::addDataelt(SgExpression &data) {
  thellnd->entry.Template.ll_ptr1 = addToList(op1(thellnd), data.thellnd);
}

void SgDataImpliedDoExp::addIconexpr(SgExpression &icon) {
  thellnd->entry.Template.ll_ptr2 = addToList(op2(thellnd), icon.thellnd);
}

SgSymbol *SgDataImpliedDoExp::iname() { return SymbMapping(thellnd->entry.Template.symbol); }
int SgDataImpliedDoExp::numberOfDataelt() { return exprListLength(op1(thellnd)); }
SgExprListExp *SgDataImpliedDoExp::dataelts() { return static_cast<SgExprListExp *>(LlndMapping(op1(thellnd))); }
// getPositionInList gives the chain node itself and not its operand 1, unlike the
// getPositionInExprList used by most readers. The same holds for init(), limit() and increment().
SgExpression *SgDataImpliedDoExp::dataelt(int i) { return LlndMapping(getPositionInList(op1(thellnd), i)); }
SgExprListExp *SgDataImpliedDoExp::iconexprs() { return static_cast<SgExprListExp *>(LlndMapping(op2(thellnd))); }
SgExpression *SgDataImpliedDoExp::init() { return LlndMapping(getPositionInList(op2(thellnd), 0)); }
SgExpression *SgDataImpliedDoExp::limit() { return LlndMapping(getPositionInList(op2(thellnd), 1)); }
SgExpression *SgDataImpliedDoExp::increment() { return LlndMapping(getPositionInList(op2(thellnd), 2)); }

// Leaves the symbol unset. The readers below use that to tell an implied DO from a named element.
SgDataEltExp::SgDataEltExp(SgExpression &dataimplieddo) : SgExpression(DATA_ELT_EXPR) {
  thellnd->entry.Template.ll_ptr1 = dataimplieddo.thellnd;
}

SgDataEltExp::SgDataEltExp(SgSymbol &name, SgExpression &datasubs, SgExpression &datarange)
    : SgExpression(DATA_ELT_EXPR) {
  thellnd->entry.Template.symbol = name.thesymb;
  // The range is hung on operand 2 of the subscript node, which changes the record passed in.
  // Using one datasubs for two elements would leave both with the range given last.
  if (datasubs.thellnd) datasubs.thellnd->entry.Template.ll_ptr2 = datarange.thellnd;
  thellnd->entry.Template.ll_ptr1 = datasubs.thellnd;
}

SgSymbol *SgDataEltExp::name() { return SymbMapping(thellnd->entry.Template.symbol); }

SgExpression *SgDataEltExp::dataimplieddo() {
  return thellnd->entry.Template.symbol ? nullptr : LlndMapping(op1(thellnd));
}

SgExpression *SgDataEltExp::datasubs() {
  llnd *e = op1(thellnd);
  // With a name, operand 1 may be a range and not subscripts, so the variant has to be checked as
  // well.
  return thellnd->entry.Template.symbol && e && e->variant == DATA_SUBS_EXPR ? LlndMapping(e) : nullptr;
}

SgExpression *SgDataEltExp::datarange() {
  llnd *e = op1(thellnd);
  if (!thellnd->entry.Template.symbol || !e) return nullptr;
  // For a name with both parts, operand 1 is the subscript node and the range is its operand 2.
  // For a name with a range alone, operand 1 is the range itself.
  return LlndMapping(e->variant == DATA_RANGE_EXPR ? e : op2(e));
}

SgDataSubsExp::SgDataSubsExp(SgExprListExp &iconexprlist) : SgExpression(DATA_SUBS_EXPR) {
  // Fills operand 1 only; operand 2 is where SgDataEltExp links the range.
  thellnd->entry.Template.ll_ptr1 = iconexprlist.thellnd;
}
SgExprListExp *SgDataSubsExp::iconexprlist() { return static_cast<SgExprListExp *>(LlndMapping(op1(thellnd))); }

SgDataRangeExp::SgDataRangeExp(SgExpression &iconexpr1, SgExpression &iconexpr2) : SgExpression(DATA_RANGE_EXPR) {
  setOps(thellnd, iconexpr1.thellnd, iconexpr2.thellnd);
}
SgExpression *SgDataRangeExp::iconexpr1() { return LlndMapping(op1(thellnd)); }
SgExpression *SgDataRangeExp::iconexpr2() { return LlndMapping(op2(thellnd)); }

SgIconExprExp::SgIconExprExp(SgExpression &exp) : SgExpression(ICON_EXPR) {
  thellnd->entry.Template.ll_ptr1 = exp.thellnd;
}
SgExpression *SgIconExprExp::expr() { return LlndMapping(op1(thellnd)); }
