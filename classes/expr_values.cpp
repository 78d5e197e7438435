// Constant and reference expressions.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

// The "%e" text of a real value in a buffer of its own.
char *realText(double v) {
  char buf[64];
  // "%e" keeps six digits after the point, so 0.5 becomes "5.000000e-01"; sign, digits and a
  // three-digit exponent fit well within the 64 bytes.
  snprintf(buf, sizeof buf, "%e", v);
  char *t = static_cast<char *>(xmalloc(static_cast<int>(strlen(buf)) + 1));
  // When the allocation yields null the copy is skipped and the caller stores a null text.
  if (t) strcpy(t, buf);
  return t;
}

// The text of a double-precision value: the fewest digits that read back as
// the same value, always with a point or an exponent ("e"; the Fortran
// printer writes the kind letter "d").
char *doubleText(double v) {
  char buf[64];
  // For IEEE doubles 17 digits always read back exactly, so the loop ends with a faithful text at
  // the latest there. 0.1 is settled at 15 digits as "0.1", while 1.0/3 needs 16. A NaN never
  // compares equal, so it runs through all three rounds and keeps its last text.
  for (int digits = 15; digits <= 17; digits++) {
    snprintf(buf, sizeof buf, "%.*g", digits, v);
    if (strtod(buf, nullptr) == v) break;
  }
  std::string t = buf;
  // A whole number loses its point under "%g": 2.0 prints as "2" and becomes "2.0" here. The
  // letters n and N are in the set so that "inf" and "nan" get no suffix.
  if (t.find_first_of(".eEnN") == std::string::npos) t += ".0";
  else if (t.find('.') == std::string::npos && t.find_first_of("eE") != std::string::npos)
    t.insert(t.find_first_of("eE"), ".0");
  char *out = static_cast<char *>(xmalloc(static_cast<int>(t.size()) + 1));
  if (out) strcpy(out, t.c_str());
  return out;
}

// True when the constant's code is one of the two given; else the setter is
// refused with a warning.
bool settable(llnd *e, int code, int other = -1) {
  // The default of -1 for other means that a setter accepts one code only; the float and double
  // setter is the one that passes two.
  if (e->variant == code || e->variant == other) return true;
  Message("message setValue not understood", 0);
  return false;
}

// The subscript list in slot ll_ptr1 or ll_ptr2 of e.
tbw::Ptr<llnd> &listSlot(llnd *e, int slot) {
  // Returned by reference because appendItem() assigns to the slot. Any slot number other than 1
  // selects ll_ptr2.
  return slot == 1 ? e->entry.Template.ll_ptr1 : e->entry.Template.ll_ptr2;
}
void appendItem(llnd *e, int slot, SgExpression &item) {
  // The result has to be stored back, since with an empty slot the list's head does not exist
  // until addToExprList() returns it.
  listSlot(e, slot) = addToExprList(listSlot(e, slot), item.thellnd);
}
// The index goes to getPositionInExprList() unchanged, so every subscript getter built on this
// counts in the way that function does.
SgExpression *itemAt(llnd *e, int slot, int i) { return LlndMapping(getPositionInExprList(listSlot(e, slot), i)); }
int listLength(llnd *e, int slot) { return exprListLength(listSlot(e, slot)); }

void arrayCheck(SgSymbol &s) {
  // This only warns: the constructors that call it go on and build the reference with the symbol
  // they were given.
  if (!arraySymbol(s.thesymb)) Message("Attempt to create an array ref with a symbol not of type array", 0);
}
}  // namespace

// ------------------------------------------------------------------ values

SgValueExp::SgValueExp(int value) : SgExpression(INT_VAL_EXPR) {
  thellnd->type = GetAtomicType(TYPE_INT);
  thellnd->entry.ival = value;
}

SgValueExp::SgValueExp(char char_val) : SgExpression(CHAR_VAL_EXPR) {
  thellnd->type = GetAtomicType(TYPE_CHAR);
  thellnd->entry.cval = char_val;
}

SgValueExp::SgValueExp(float float_val) : SgExpression(FLOAT_VAL_EXPR) {
  // The record holds text, not a binary number, so a float keeps just the digits that realText()
  // prints.
  thellnd->entry.string_val = realText(static_cast<double>(float_val));
  thellnd->type = GetAtomicType(TYPE_FLOAT);
}

SgValueExp::SgValueExp(double double_val) : SgExpression(DOUBLE_VAL_EXPR) {
  // The text is chosen to read back as the same value, unlike the fixed six decimals of the float
  // constructor: 0.1 is stored as "0.1" here and 0.1f as "1.000000e-01" there.
  thellnd->entry.string_val = doubleText(double_val);
  thellnd->type = GetAtomicType(TYPE_DOUBLE);
}

SgValueExp::SgValueExp(const char *string_val) : SgExpression(STRING_VAL_EXPR) {
  thellnd->type = GetAtomicType(TYPE_STRING);
  // The pointer itself is stored, not a copy, so the caller's text must live, unchanged, for as
  // long as the record is used.
  thellnd->entry.string_val = const_cast<char *>(string_val);
}

SgValueExp::SgValueExp(double real, double imaginary) : SgExpression(COMPLEX_VAL_EXPR) {
  thellnd->type = GetAtomicType(TYPE_COMPLEX);
  // The base constructor has already set COMPLEX_VAL_EXPR, which is the code setValue() requires
  // before it fills the two operand slots.
  setValue(real, imaginary);
}

SgValueExp::SgValueExp(SgValueExp &real, SgValueExp &imaginary) : SgExpression(COMPLEX_VAL_EXPR) {
  thellnd->type = GetAtomicType(TYPE_COMPLEX);
  setValue(real, imaginary);
}

void SgValueExp::setValue(int int_val) {
  // The variant decides how the payload is read, so a value is written only when the code matches;
  // otherwise the record stays as it was.
  if (settable(thellnd, INT_VAL_EXPR)) thellnd->entry.ival = int_val;
}

void SgValueExp::setValue(char char_val) {
  if (settable(thellnd, CHAR_VAL_EXPR)) thellnd->entry.cval = char_val;
}

// A new text every time: the old one may not belong to this record.
void SgValueExp::setValue(float float_val) { setValue(static_cast<double>(float_val)); }

void SgValueExp::setValue(double double_val) {
  // The node's own code picks the format, not the argument's type. A value of 0.5 becomes
  // "5.000000e-01" in a FLOAT_VAL_EXPR and "0.5" in a DOUBLE_VAL_EXPR. The float setter also ends
  // here, so 0.1f put into a double node is widened first and gives "0.10000000149011612".
  if (settable(thellnd, FLOAT_VAL_EXPR, DOUBLE_VAL_EXPR))
    thellnd->entry.string_val = thellnd->variant == DOUBLE_VAL_EXPR ? doubleText(double_val) : realText(double_val);
}

void SgValueExp::setValue(const char *string_val) {
  if (settable(thellnd, STRING_VAL_EXPR)) thellnd->entry.string_val = const_cast<char *>(string_val);
}

void SgValueExp::setValue(double real, double im) {
  if (!settable(thellnd, COMPLEX_VAL_EXPR)) return;
  // The two handles are locals, but their records are not: the SgExpression destructor only takes
  // the handle out of the table. The parts therefore stay valid as operands, and realValue() and
  // imaginaryValue() obtain handles for them again through LlndMapping().
  SgValueExp r(real), i(im);
  thellnd->entry.Template.ll_ptr1 = r.thellnd;
  thellnd->entry.Template.ll_ptr2 = i.thellnd;
}

void SgValueExp::setValue(SgValueExp &real, SgValueExp &im) {
  if (!settable(thellnd, COMPLEX_VAL_EXPR)) return;
  // The parts are linked, not copied, so a later setValue() on real or im also changes this
  // constant. Their own codes are not checked.
  thellnd->entry.Template.ll_ptr1 = real.thellnd;
  thellnd->entry.Template.ll_ptr2 = im.thellnd;
}

int SgValueExp::intValue() {
  if (thellnd->variant == INT_VAL_EXPR) return thellnd->entry.ival;
  // The 0 returned after the warning looks like a genuine zero, so callers that need to tell them
  // apart must test variant() first.
  Message("message initValue not understood", 0);
  return 0;
}

char SgValueExp::charValue() {
  if (thellnd->variant == CHAR_VAL_EXPR) return thellnd->entry.cval;
  Message("message charValue not understood", 0);
  return 0;
}

namespace {
// Shared by the three text getters. The result is the record's own pointer, not a copy, and null
// when the code does not match.
char *textOf(llnd *e, int code, const char *msg) {
  if (e->variant == code) return e->entry.string_val;
  Message(msg, 0);
  return nullptr;
}
}  // namespace

char *SgValueExp::floatValue() { return textOf(thellnd, FLOAT_VAL_EXPR, "message floatValue not understood"); }
char *SgValueExp::doubleValue() { return textOf(thellnd, DOUBLE_VAL_EXPR, "message doubleValue not understood"); }
char *SgValueExp::stringValue() { return textOf(thellnd, STRING_VAL_EXPR, "message stringValue not understood"); }

SgExpression *SgValueExp::realValue() {
  if (thellnd->variant == COMPLEX_VAL_EXPR) return LlndMapping(op1(thellnd));
  Message("message realValue not understood", 0);
  return nullptr;
}

SgExpression *SgValueExp::imaginaryValue() {
  if (thellnd->variant == COMPLEX_VAL_EXPR) return LlndMapping(op2(thellnd));
  Message("message imaginaryValue not understood", 0);
  return nullptr;
}

SgKeywordValExp::SgKeywordValExp(const char *name) : SgExpression(KEYWORD_VAL_EXPR) {
  // As with string constants, only the pointer is kept; no type is set for a keyword.
  thellnd->entry.string_val = const_cast<char *>(name);
}

char *SgKeywordValExp::value() { return thellnd->entry.string_val; }

// -------------------------------------------------------------- references

SgRefExp::SgRefExp(int variant, SgSymbol &s) : SgExpression(variant) {
  thellnd->entry.Template.symbol = s.thesymb;
  // The node takes the symbol's declared type as it is; a handle without a record leaves the type
  // null.
  thellnd->type = s.thesymb ? s.thesymb->type : nullptr;
}

SgTypeRefExp::SgTypeRefExp(SgType &t) : SgExpression(TYPE_REF_EXPR) { thellnd->type = t.thetype; }
SgType *SgTypeRefExp::getType() { return TypeMapping(thellnd->type); }

SgVarRefExp::SgVarRefExp(SgSymbol &s) : SgVarRefExp(&s) {}

SgVarRefExp::SgVarRefExp(SgSymbol *s) : SgExpression(VAR_REF_EXPR) {
  // A missing symbol is accepted silently and leaves a VAR_REF_EXPR node with neither type nor
  // symbol filled in here.
  if (!s || !s->thesymb) return;
  thellnd->type = s->thesymb->type;
  thellnd->entry.Template.symbol = s->thesymb;
}

SgThisExp::SgThisExp(SgType &t) : SgExpression(THIS_EXPR) { thellnd->type = t.thetype; }

SgArrayRefExp::SgArrayRefExp(SgSymbol &s) : SgExpression(ARRAY_REF_EXPR) {
  thellnd->entry.Template.symbol = s.thesymb;
  // The reference gets the type that lookForInternalBasetype() finds inside the symbol's type, not
  // the array type itself, which is where it differs from SgVarRefExp. This form does not check
  // that the symbol is an array.
  thellnd->type = lookForInternalBasetype(s.thesymb ? s.thesymb->type : nullptr);
}

SgArrayRefExp::SgArrayRefExp(SgSymbol &s, SgExpression &subscripts) : SgExpression(ARRAY_REF_EXPR) {
  arrayCheck(s);
  thellnd->entry.Template.symbol = s.thesymb;
  // An EXPR_LIST is adopted as the whole subscript list and is then shared with the caller;
  // anything else becomes the first item of a new list. Without this test a ready-made list would
  // be added as one single subscript.
  if (subscripts.thellnd && subscripts.thellnd->variant == EXPR_LIST)
    thellnd->entry.Template.ll_ptr1 = subscripts.thellnd;
  else
    appendItem(thellnd, 1, subscripts);
  thellnd->type = lookForInternalBasetype(s.thesymb ? s.thesymb->type : nullptr);
}

SgArrayRefExp::SgArrayRefExp(SgSymbol &s, SgExpression &sub1, SgExpression &sub2) : SgExpression(ARRAY_REF_EXPR) {
  arrayCheck(s);
  thellnd->entry.Template.symbol = s.thesymb;
  for (SgExpression *e : {&sub1, &sub2}) appendItem(thellnd, 1, *e);
  thellnd->type = lookForInternalBasetype(s.thesymb ? s.thesymb->type : nullptr);
}

SgArrayRefExp::SgArrayRefExp(SgSymbol &s, SgExpression &sub1, SgExpression &sub2, SgExpression &sub3)
    : SgArrayRefExp(s, sub1, sub2) {
  appendItem(thellnd, 1, sub3);
}

SgArrayRefExp::SgArrayRefExp(SgSymbol &s, SgExpression &sub1, SgExpression &sub2, SgExpression &sub3,
                             SgExpression &sub4)
    : SgArrayRefExp(s, sub1, sub2, sub3) {
  appendItem(thellnd, 1, sub4);
}

int SgArrayRefExp::numberOfSubscripts() { return listLength(thellnd, 1); }
SgExpression *SgArrayRefExp::subscripts() { return LlndMapping(op1(thellnd)); }
SgExpression *SgArrayRefExp::subscript(int i) { return itemAt(thellnd, 1, i); }
void SgArrayRefExp::addSubscript(SgExpression &e) { appendItem(thellnd, 1, e); }

int SgArrayRefExp::isScalarOnDim(int i) {
  llnd *item = getPositionInExprList(op1(thellnd), i);
  // Only a DDOT_EXPR subscript, as SgDDotOp() builds for a range, gives 0. A position with no item
  // counts as scalar and gives 1.
  return item && item->variant == DDOT_EXPR ? 0 : 1;
}

// Each node gets a symbol of its own.
SgProcessorsRefExp::SgProcessorsRefExp() : SgExpression(PROCESSORS_REF_EXPR) {
  SgSymbol *p = new SgSymbol(VARIABLE_SYMB, "_PROCESSORS");
  thellnd->entry.Template.symbol = p->thesymb;
  thellnd->type = lookForInternalBasetype(p->thesymb ? p->thesymb->type : nullptr);
}

SgProcessorsRefExp::SgProcessorsRefExp(SgExpression &subscripts) : SgProcessorsRefExp() {
  // Unlike SgArrayRefExp, this does not adopt an EXPR_LIST as the subscript list; the argument is
  // always handed to addToExprList().
  appendItem(thellnd, 1, subscripts);
}

SgProcessorsRefExp::SgProcessorsRefExp(SgExpression &sub1, SgExpression &sub2) : SgProcessorsRefExp(sub1) {
  appendItem(thellnd, 1, sub2);
}

SgProcessorsRefExp::SgProcessorsRefExp(SgExpression &sub1, SgExpression &sub2, SgExpression &sub3)
    : SgProcessorsRefExp(sub1, sub2) {
  appendItem(thellnd, 1, sub3);
}

SgProcessorsRefExp::SgProcessorsRefExp(SgExpression &sub1, SgExpression &sub2, SgExpression &sub3,
                                       SgExpression &sub4)
    : SgProcessorsRefExp(sub1, sub2, sub3) {
  appendItem(thellnd, 1, sub4);
}

int SgProcessorsRefExp::numberOfSubscripts() { return listLength(thellnd, 1); }
SgExpression *SgProcessorsRefExp::subscripts() { return LlndMapping(op1(thellnd)); }
SgExpression *SgProcessorsRefExp::subscript(int i) { return itemAt(thellnd, 1, i); }
void SgProcessorsRefExp::addSubscript(SgExpression &e) { appendItem(thellnd, 1, e); }

SgPntrArrRefExp::SgPntrArrRefExp(SgExpression &p) : SgExpression(PNTR_ARR_REF_EXPR) {
  // The pointer expression occupies ll_ptr1, so the subscripts of this class live in ll_ptr2 and
  // every list call below uses slot 2.
  thellnd->entry.Template.ll_ptr1 = p.thellnd;
}

SgPntrArrRefExp::SgPntrArrRefExp(SgExpression &p, SgExpression &subscripts) : SgPntrArrRefExp(p) {
  appendItem(thellnd, 2, subscripts);
}

SgPntrArrRefExp::SgPntrArrRefExp(SgExpression &p, int, SgExpression &sub1, SgExpression &sub2)
    : SgPntrArrRefExp(p, sub1) {
  appendItem(thellnd, 2, sub2);
}

SgPntrArrRefExp::SgPntrArrRefExp(SgExpression &p, int n, SgExpression &sub1, SgExpression &sub2,
                                 SgExpression &sub3)
    : SgPntrArrRefExp(p, n, sub1, sub2) {
  appendItem(thellnd, 2, sub3);
}

SgPntrArrRefExp::SgPntrArrRefExp(SgExpression &p, int n, SgExpression &sub1, SgExpression &sub2,
                                 SgExpression &sub3, SgExpression &sub4)
    : SgPntrArrRefExp(p, n, sub1, sub2, sub3) {
  appendItem(thellnd, 2, sub4);
}

int SgPntrArrRefExp::dimension() { return listLength(thellnd, 2); }
SgExpression *SgPntrArrRefExp::subscript(int i) { return itemAt(thellnd, 2, i); }
void SgPntrArrRefExp::addSubscript(SgExpression &e) { appendItem(thellnd, 2, e); }
// Only the pointer operand changes; the subscripts and the node's type stay as they were.
void SgPntrArrRefExp::setPointer(SgExpression &p) { thellnd->entry.Template.ll_ptr1 = p.thellnd; }

SgPointerDerefExp::SgPointerDerefExp(SgExpression &pointerExp) : SgExpression(DEREF_OP_EXPR) {
  data_type *pt = pointerExp.thellnd ? pointerExp.thellnd->type : nullptr;
  // A non-pointer operand is reported, yet the node is still built with it.
  if (!pointerType(pt)) Message("Attempt to create SgPointerDerefExp with non pointer type", 0);
  thellnd->entry.Template.ll_ptr1 = pointerExp.thellnd;
  thellnd->type = lookForInternalBasetype(pt);
}

SgExpression *SgPointerDerefExp::pointerExp() { return LlndMapping(op1(thellnd)); }

namespace {
// Operand 2 and the type of a record reference to the field named in the
// structure that type names. Without such a field, both stay empty.
void setField(llnd *e, data_type *recType, const char *fieldName) {
  symb *f = getFieldOfStructWithName(fieldName, recType);
  if (!f) {
    Message("No such field", 0);
    return;
  }
  // The field's symbol is wrapped in a reference node of its own, which is where fieldName() later
  // reads it. Giving the outer node the field's type lets references nest: for a.b.c, the handle
  // for a.b already has the type in which c is looked up.
  e->entry.Template.ll_ptr2 = mkExpr(VAR_REF_EXPR, f->type, f, nullptr, nullptr);
  e->type = f->type;
}
}  // namespace

SgRecordRefExp::SgRecordRefExp(SgSymbol &recordName, const char *fieldName) : SgExpression(RECORD_REF_EXPR) {
  symb *r = recordName.thesymb;
  data_type *rt = r ? r->type : nullptr;
  // The symbol is wrapped in a VAR_REF_EXPR because recordName() recognises the record by that
  // code.
  thellnd->entry.Template.ll_ptr1 = mkExpr(VAR_REF_EXPR, rt, r, nullptr, nullptr);
  setField(thellnd, rt, fieldName);
}

SgRecordRefExp::SgRecordRefExp(SgExpression &recordExp, const char *fieldName) : SgExpression(RECORD_REF_EXPR) {
  thellnd->entry.Template.ll_ptr1 = recordExp.thellnd;
  setField(thellnd, recordExp.thellnd ? recordExp.thellnd->type : nullptr, fieldName);
}

SgSymbol *SgRecordRefExp::fieldName() {
  llnd *f = op2(thellnd);
  // Null when the constructor found no such field and left operand 2 empty.
  return f ? SymbMapping(f->entry.Template.symbol) : nullptr;
}

SgSymbol *SgRecordRefExp::recordName() {
  llnd *r = op1(thellnd);
  // A record given as another kind of expression, such as the a.b in a.b.c, has no single name and
  // gives null; record() still returns it.
  return r && r->variant == VAR_REF_EXPR ? SymbMapping(r->entry.Template.symbol) : nullptr;
}

SgExpression *SgRecordRefExp::record() { return LlndMapping(op1(thellnd)); }

SgLabelRefExp::SgLabelRefExp(SgLabel &label) : SgExpression(LABEL_REF_EXPR) {
  // The label sits in the payload's label_ref layout, not in a symbol or operand slot, so it is
  // read back with label().
  thellnd->entry.label_ref.lab_ptr = label.thelabel;
}

SgLabel *SgLabelRefExp::label() { return LabelMapping(thellnd->entry.label_ref.lab_ptr); }
