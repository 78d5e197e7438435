// Expression handle root, unary expressions and the operator builders.
#include <cstdlib>

#include "basicop/depfile_format.h"
#include "sg.h"
#include "tb_alloc.h"
#include "tb_codes.h"
#include "tb_exprlist.h"
#include "tb_fold.h"
#include "tb_lookup.h"
#include "tb_records.h"
#include "unparse.h"

namespace {
int checkedCode(int variant) {
  // A code that is no expression code is reported and replaced by EXPR_LIST, so a constructor
  // still gets a record to fill.
  if (isALoNode(variant)) return variant;
  Message("Attempt to create a low level node with a variant that is not", 0);
  return EXPR_LIST;
}

// Used by the constructors, which take a variant from outside; makeExpr() calls newNode() directly
// and skips this check.
llnd *newRecord(int variant) { return newNode(checkedCode(variant)); }

// A new record of code with both operands given as they are.
llnd *makeExpr(int code, data_type *type, llnd *l1, llnd *l2) {
  llnd *e = newNode(code);
  e->type = type;
  e->entry.Template.ll_ptr1 = l1;
  e->entry.Template.ll_ptr2 = l2;
  return e;
}

// As the node's record lays it out: constants keep a value in the first
// word, label references and lists a label, the numbered node a number.
bool firstWordIsSymbol(int code) {
  // The layout table tells what each payload word holds for a code. Constants are ruled out
  // separately, and a layout with no fields has no first word to ask about.
  const depfmt::Layout &l = depfmt::payloadLayout(depfmt::K_LLND, code);
  return !isNodeAConst(code) && l.n > 0 && l.f[0].kind == depfmt::K_SYMB;
}
}  // namespace

// Registering the handle is what lets a later lookup of the record find this object again, so each
// constructor that creates or wraps a record does it.
SgExpression::SgExpression(int variant) : thellnd(newRecord(variant)) { SetMappingInTableForLlnd(thellnd, this); }

// Wraps an existing record without changing it; the table entry for that record now points to this
// handle.
SgExpression::SgExpression(llnd *ll) : thellnd(ll) { SetMappingInTableForLlnd(thellnd, this); }

SgExpression::SgExpression(int variant, const char *str) : thellnd(newRecord(variant)) {
  // The caller's pointer is kept without a copy, so the text must outlive the record, and the
  // variant should be one whose payload is a string.
  thellnd->entry.string_val = const_cast<char *>(str);
  SetMappingInTableForLlnd(thellnd, this);
}

SgExpression::SgExpression(int variant, SgExpression &lhs, SgExpression &rhs, SgSymbol &s, SgType &type)
    : SgExpression(variant, &lhs, &rhs, &s, &type) {}

SgExpression::SgExpression(int variant, SgExpression *lhs, SgExpression *rhs, SgSymbol *s, SgType *type)
    : SgExpression(variant, lhs, rhs, s) {
  // The delegated constructor has already created and registered the record; only the type is left
  // to set.
  thellnd->type = sgRec(type);
}

SgExpression::SgExpression(int variant, SgExpression *lhs, SgExpression *rhs, SgSymbol *s)
    : thellnd(newRecord(variant)) {
  thellnd->entry.Template.ll_ptr1 = sgRec(lhs);
  thellnd->entry.Template.ll_ptr2 = sgRec(rhs);
  thellnd->entry.Template.symbol = sgRec(s);
  SetMappingInTableForLlnd(thellnd, this);
}

// The new handle shares e's record and is not entered in the table. To duplicate the record
// itself, use copy() or copyPtr().
SgExpression::SgExpression(const SgExpression &e) : thellnd(e.thellnd) {
  Message("SgExpression: copy constructor not allowed", 0);
}

// Only the table entry goes; the record stays linked wherever it is an operand. Code that builds
// nodes through local handles, such as SgValueExp::setValue(), depends on this.
SgExpression::~SgExpression() { RemoveFromTableLlnd(this); }

int SgExpression::variant() { return thellnd->variant; }
int SgExpression::id() { return thellnd->id; }
// An array operator keeps its dimension number where other nodes keep the
// left operand.
SgExpression *SgExpression::lhs() {
  if (thellnd->variant == ARRAY_OP_326_EXPR || thellnd->variant == ARRAY_OP_327_EXPR) return nullptr;
  return LlndMapping(thellnd->entry.Template.ll_ptr1);
}
SgExpression *SgExpression::rhs() { return LlndMapping(thellnd->entry.Template.ll_ptr2); }

SgExpression *SgExpression::operand(int i) {
  if (i == 2) return rhs();
  // Any number other than 1 or 2 is reported and then treated as 1.
  if (i != 1) Message("A ll node can only have 2 child (1,2)", 0);
  return lhs();
}

SgType *SgExpression::type() { return TypeMapping(thellnd->type); }

SgSymbol *SgExpression::symbol() {
  // Without this test the value of a constant, or a label, would be taken for a symbol pointer.
  // Such nodes give null instead.
  if (!firstWordIsSymbol(thellnd->variant)) return nullptr;
  return SymbMapping(thellnd->entry.Template.symbol);
}

// Follows the chain that threads the expression records together, not the operand tree, so the
// next one need not be related to this expression.
SgExpression *SgExpression::nextInExprTable() { return LlndMapping(thellnd->thread); }
// The setters link the given record itself and adjust nothing else: the type, for instance, is not
// worked out again from new operands.
void SgExpression::setLhs(SgExpression &e) { thellnd->entry.Template.ll_ptr1 = e.thellnd; }
void SgExpression::setLhs(SgExpression *e) { thellnd->entry.Template.ll_ptr1 = sgRec(e); }
void SgExpression::setRhs(SgExpression &e) { thellnd->entry.Template.ll_ptr2 = e.thellnd; }
void SgExpression::setRhs(SgExpression *e) { thellnd->entry.Template.ll_ptr2 = sgRec(e); }
void SgExpression::setSymbol(SgSymbol &s) { thellnd->entry.Template.symbol = s.thesymb; }
void SgExpression::setSymbol(SgSymbol *s) { thellnd->entry.Template.symbol = sgRec(s); }
void SgExpression::setType(SgType &t) { thellnd->type = t.thetype; }
void SgExpression::setType(SgType *t) { thellnd->type = sgRec(t); }

void SgExpression::setVariant(int v) {
  Message("Variant of a low level node node should not be change", 0);
  // The code is changed in spite of the warning, while the payload stays, so its words must
  // already make sense in the new code's layout.
  thellnd->variant = v;
}

SgExpression *SgExpression::copyPtr() { return LlndMapping(copyLlNode(thellnd)); }
SgExpression &SgExpression::copy() { return *copyPtr(); }

SgExpression *SgExpression::IsSymbolInExpression(SgSymbol &s) {
  return LlndMapping(LibIsSymbolInExpression(thellnd, s.thesymb));
}

void SgExpression::replaceSymbolByExpression(SgSymbol &s, SgExpression &e) {
  LibreplaceSymbByExp(thellnd, s.thesymb, e.thellnd);
}

SgExpression *SgExpression::arrayRefs() { return LlndMapping(LibarrayRefs(thellnd, nullptr)); }
SgExpression *SgExpression::symbRefs() { return LlndMapping(LibsymbRefs(thellnd, nullptr)); }
void SgExpression::unparsestdout() { UnparseLLND(thellnd); }

SgSymbol *SgExpression::getVariableRefName() {
  llnd *e = thellnd;
  // The index layer is taken off before the record test, so an indexed record reference passes
  // through both steps. Each layer is removed at most once.
  if (e && e->variant == INDEXED_REF_EXPR) e = e->entry.Template.ll_ptr1;
  if (e && e->variant == RECORD_REF_EXPR) {
    e = e->entry.Template.ll_ptr1;
    e = e ? e->entry.Template.ll_ptr1.get() : nullptr;
  }
  // Whatever remains must be a plain variable or array reference; every other expression has no
  // name to return and gives null.
  if (e && (e->variant == VAR_REF_EXPR || e->variant == ARRAY_REF_EXPR)) return SymbMapping(e->entry.Template.symbol);
  return nullptr;
}

int SgExpression::linearRepresentation(int *coeff, SgSymbol **symb, int *cst, int size) {
  constexpr int MAX_SYMBOLS = 100;
  // A return of 0 means that an output array was not supplied, and -1 that there are too many
  // symbols; beyond that the result is whatever buildLinearRep() reports.
  if (!symb || !coeff || !cst) return 0;
  // The check must come before the copy loop, because recs has a fixed size: 100 symbols just fit
  // and 101 are refused.
  if (size > MAX_SYMBOLS) {
    Message(" Too many symbols in linearRepresentation ", 0);
    return -1;
  }
  ::symb *recs[MAX_SYMBOLS] = {};
  // buildLinearRep() works on records, so the handles are translated first, in the same order as
  // the caller's symb array.
  for (int i = 0; i < size; i++) recs[i] = sgRec(symb[i]);
  return buildLinearRep(thellnd, coeff, recs, size, cst);
}

namespace {
// Folds e; the status is -1 when e is not an integer constant.
fold_result foldOf(llnd *e) {
  fold_result *r = evaluateExpression(e);
  // The values are copied out before the result is freed, and a null result is turned into the
  // same -1 status as a failed fold, so callers have one case to test.
  fold_result out = r ? *r : fold_result{-1, 0};
  std::free(r);
  return out;
}
}  // namespace

int SgExpression::isInteger() { return foldOf(thellnd).status != -1; }

int SgExpression::valueInteger() {
  fold_result r = foldOf(thellnd);
  // Gives 0 both for a constant zero and for an expression that does not fold; isInteger() or the
  // overload with a reference tells them apart.
  return r.status != -1 ? r.value : 0;
}

int SgExpression::valueInteger(int &result) {
  fold_result r = foldOf(thellnd);
  // On failure result keeps its earlier value. The return value is the folding status, not the
  // number.
  if (r.status != -1) result = r.value;
  return r.status;
}

void SgExpression::replace(SgExpression &e) {
  // The source record is held in a local first, so an expression can be replaced by its own
  // operand, for example x + 0 by x, even though ll_ptr1 is overwritten next.
  llnd *from = e.thellnd;
  thellnd->entry.Template.ll_ptr1 = from->entry.Template.ll_ptr1;
  thellnd->entry.Template.ll_ptr2 = from->entry.Template.ll_ptr2;
  thellnd->variant = from->variant;
  // The first word is copied raw, so it carries over a symbol or a constant's value alike.
  // Operands are shared with e, not duplicated, while this record's id, type and chain link stay,
  // and parents pointing to it now see the new contents.
  thellnd->entry.w[0] = from->entry.w[0];
  thellnd->attr = from->attr;
  thellnd->const_val = from->const_val;
}

// ------------------------------------------------------------------- unary

SgUnaryExp::SgUnaryExp(int variant, SgExpression &e) : SgExpression(variant) {
  // No type is set here, whereas makeAnUnaryExpression() takes the operand's type.
  thellnd->entry.Template.ll_ptr1 = e.thellnd;
}

SgUnaryExp::SgUnaryExp(int variant, int post, SgExpression &e) : SgExpression(variant) {
  // The slot is the only note of the position: ll_ptr2 means postfix and ll_ptr1 prefix, and
  // post() reads it back from there.
  if (post)
    thellnd->entry.Template.ll_ptr2 = e.thellnd;
  else
    thellnd->entry.Template.ll_ptr1 = e.thellnd;
}

int SgUnaryExp::post() { return thellnd->entry.Template.ll_ptr2 ? 1 : 0; }

SgExpression &SgUnaryExp::operand() {
  llnd *o = thellnd->entry.Template.ll_ptr1;
  if (!o) o = thellnd->entry.Template.ll_ptr2;
  // A handle that is already registered is reused, so repeated calls return the same object; a new
  // one registers itself in its constructor.
  if (void *h = GetMappingInTableForLlnd(o)) return *static_cast<SgExpression *>(h);
  return *new SgExpression(o);
}

// ---------------------------------------------------------------- builders

SgUnaryExp &makeAnUnaryExpression(int code, llnd *ll1) {
  // The node simply takes the operand's type, also for dereference and address-of; setType() can
  // replace it afterwards.
  return *new SgUnaryExp(makeExpr(code, ll1 ? ll1->type : nullptr, ll1, nullptr));
}

SgExpression &makeAnBinaryExpression(int code, llnd *ll1, llnd *ll2) {
  // The left operand alone decides the type: an int on the left and a double on the right give an
  // int node, and comparisons follow the same rule.
  return *LlndMapping(makeExpr(code, ll1 ? ll1->type : nullptr, ll1, ll2));
}

SgExpression &makeAnBinaryExpression(int code, SgExpression *ll1, SgExpression *ll2) {
  // Here an operand may be absent, so the type falls back to the right one when there is no left.
  data_type *t = ll1 ? ll1->thellnd->type : ll2 ? ll2->thellnd->type : nullptr;
  return *LlndMapping(makeExpr(code, t, sgRec(ll1), sgRec(ll2)));
}

namespace {
SgUnaryExp &postfix(int code, SgExpression &e) {
  SgUnaryExp &u = makeAnUnaryExpression(code, e.thellnd);
  // The node is built as prefix and its operand then moved to ll_ptr2, the slot that post() tests.
  // ll_ptr1 must be cleared afterwards, because otherwise the same operand would sit in both
  // slots.
  u.thellnd->entry.Template.ll_ptr2 = u.thellnd->entry.Template.ll_ptr1;
  u.thellnd->entry.Template.ll_ptr1 = nullptr;
  return u;
}
SgExpression &binary(int code, SgExpression &lhs, SgExpression &rhs) {
  // The operands' own records are linked, so an expression used in two operators is shared by both
  // trees; pass a copy() where they must change separately.
  return makeAnBinaryExpression(code, lhs.thellnd, rhs.thellnd);
}
}  // namespace

SgUnaryExp &SgDerefOp(SgExpression &e) { return makeAnUnaryExpression(DEREF_OP_EXPR, e.thellnd); }
SgUnaryExp &SgAddrOp(SgExpression &e) { return makeAnUnaryExpression(ADDR_OP_EXPR, e.thellnd); }
SgUnaryExp &SgUMinusOp(SgExpression &e) { return makeAnUnaryExpression(UMINUS_OP_EXPR, e.thellnd); }
SgUnaryExp &SgUPlusOp(SgExpression &e) { return makeAnUnaryExpression(UPLUS_OP_EXPR, e.thellnd); }
SgUnaryExp &SgPrePlusPlusOp(SgExpression &e) { return makeAnUnaryExpression(PLUSPLUS_OP_EXPR, e.thellnd); }
SgUnaryExp &SgPreMinusMinusOp(SgExpression &e) { return makeAnUnaryExpression(MINUSMINUS_OP_EXPR, e.thellnd); }
SgUnaryExp &SgPostPlusPlusOp(SgExpression &e) { return postfix(PLUSPLUS_OP_EXPR, e); }
SgUnaryExp &SgPostMinusMinusOp(SgExpression &e) { return postfix(MINUSMINUS_OP_EXPR, e); }
SgUnaryExp &SgBitCompfOp(SgExpression &e) { return makeAnUnaryExpression(BIT_COMPF_OP_EXPR, e.thellnd); }
SgUnaryExp &SgNotOp(SgExpression &e) { return makeAnUnaryExpression(NOT_OP_EXPR, e.thellnd); }
SgUnaryExp &SgSizeOfOp(SgExpression &e) { return makeAnUnaryExpression(SIZEOF_OP_EXPR, e.thellnd); }

// Binary minus is the two-operand UMINUS_OP_EXPR.
SgExpression &operator+(SgExpression &l, SgExpression &r) { return binary(ADD_OP_EXPR, l, r); }
// SgUMinusOp() uses the same code but leaves ll_ptr2 empty, so the second operand is what tells
// subtraction from negation.
SgExpression &operator-(SgExpression &l, SgExpression &r) { return binary(UMINUS_OP_EXPR, l, r); }
SgExpression &operator*(SgExpression &l, SgExpression &r) { return binary(MULT_OP_EXPR, l, r); }
SgExpression &operator/(SgExpression &l, SgExpression &r) { return binary(DIV_OP_EXPR, l, r); }
SgExpression &operator%(SgExpression &l, SgExpression &r) { return binary(MOD_OP_EXPR, l, r); }
SgExpression &operator<<(SgExpression &l, SgExpression &r) { return binary(LEFT_SHIFT_OP_EXPR, l, r); }
SgExpression &operator>>(SgExpression &l, SgExpression &r) { return binary(RIGHT_SHIFT_OP_EXPR, l, r); }
SgExpression &operator<(SgExpression &l, SgExpression &r) { return binary(LT_OP_EXPR, l, r); }
SgExpression &operator>(SgExpression &l, SgExpression &r) { return binary(GT_OP_EXPR, l, r); }
SgExpression &operator<=(SgExpression &l, SgExpression &r) {
  // This comparison has separate codes for Fortran and C, chosen from the project's language when
  // the node is built. Operators such as < and > use one code for both.
  return binary(SgProject::Fortranlanguage() ? LE_OP_EXPR : C_LE_OP_EXPR, l, r);
}
SgExpression &operator>=(SgExpression &l, SgExpression &r) {
  return binary(SgProject::Fortranlanguage() ? GE_OP_EXPR : C_GE_OP_EXPR, l, r);
}
SgExpression &operator&(SgExpression &l, SgExpression &r) { return binary(BITAND_OP_EXPR, l, r); }
SgExpression &operator|(SgExpression &l, SgExpression &r) { return binary(BITOR_OP_EXPR, l, r); }
// This builds a node, so unlike the built-in && it has no short circuit: both operands are always
// evaluated and linked.
SgExpression &operator&&(SgExpression &l, SgExpression &r) { return binary(AND_OP_EXPR, l, r); }
SgExpression &operator||(SgExpression &l, SgExpression &r) { return binary(OR_OP_EXPR, l, r); }
// The compound assignments change neither operand: a += b returns a new node that stands for the
// assignment, which is lost if the result is ignored.
SgExpression &operator+=(SgExpression &l, SgExpression &r) { return binary(ADD_ASSIGN_OP_EXPR, l, r); }
SgExpression &operator&=(SgExpression &l, SgExpression &r) { return binary(BITAND_ASSIGN_OP_EXPR, l, r); }
SgExpression &operator*=(SgExpression &l, SgExpression &r) { return binary(MULT_ASSIGN_OP_EXPR, l, r); }
SgExpression &operator/=(SgExpression &l, SgExpression &r) { return binary(DIV_ASSIGN_OP_EXPR, l, r); }
SgExpression &operator%=(SgExpression &l, SgExpression &r) { return binary(MOD_ASSIGN_OP_EXPR, l, r); }
SgExpression &operator^=(SgExpression &l, SgExpression &r) { return binary(BITXOR_ASSIGN_OP_EXPR, l, r); }
SgExpression &operator<<=(SgExpression &l, SgExpression &r) { return binary(LEFT_SHIFT_ASSIGN_OP_EXPR, l, r); }
SgExpression &operator>>=(SgExpression &l, SgExpression &r) { return binary(RIGHT_SHIFT_ASSIGN_OP_EXPR, l, r); }
SgExpression &SgAssignOp(SgExpression &l, SgExpression &r) { return binary(ASSIGN_OP_EXPR, l, r); }
SgExpression &SgEqOp(SgExpression &l, SgExpression &r) { return binary(EQ_OP_EXPR, l, r); }
SgExpression &SgNeqOp(SgExpression &l, SgExpression &r) {
  return binary(SgProject::Fortranlanguage() ? NE_OP_EXPR : C_NE_OP_EXPR, l, r);
}
SgExpression &SgExprListOp(SgExpression &l, SgExpression &r) { return binary(EXPR_LIST, l, r); }
// No field is looked up here and the type is the left operand's, whereas SgRecordRefExp finds the
// field by name and takes its type.
SgExpression &SgRecRefOp(SgExpression &l, SgExpression &r) { return binary(RECORD_REF_EXPR, l, r); }
SgExpression &SgPointStOp(SgExpression &l, SgExpression &r) { return binary(POINTST_OP_EXPR, l, r); }
SgExpression &SgScopeOp(SgExpression &l, SgExpression &r) { return binary(SCOPE_OP_EXPR, l, r); }
// As a subscript, this node is what makes SgArrayRefExp::isScalarOnDim() return 0.
SgExpression &SgDDotOp(SgExpression &l, SgExpression &r) { return binary(DDOT_EXPR, l, r); }
SgExpression &SgBitNumbOp(SgExpression &l, SgExpression &r) { return binary(BIT_NUMB_OP_EXPR, l, r); }

// A null left side acts as an empty sum, so a loop can start from null: adding a gives a itself,
// and adding b then gives a + b.
SgExpression *operator+(SgExpression *l, SgExpression &r) { return l ? &(*l + r) : &r; }
// Null likewise starts an empty product. The first result is the address of r, not a new node, so
// that handle must stay alive.
SgExpression *operator*(SgExpression *l, SgExpression &r) { return l ? &(*l * r) : &r; }
