// List, call and constructor expressions, and the C declarator builder.
#include "sg.h"
#include "expr_util.h"
#include "tb_alloc.h"
#include "tb_exprlist.h"
#include "tb_records.h"

namespace {
using sgx::op1;
using sgx::op2;
using sgx::mkExpr;

SgExpression *itemOf(llnd *list, int i) { return LlndMapping(getPositionInExprList(list, i)); }

// A new keyword value of text, left without a registered handle.
llnd *keywordValue(const char *text) {
  // k is a local handle that ends with the function, so only its record may be passed on, never
  // the address of k.
  SgKeywordValExp k(text);
  return k.thellnd;
}

// The parameter symbol of a prototype argument: a variable of f's scope,
// appended to f's formal parameters.
SgSymbol *newParameter(SgSymbol &f, const char *name, SgType &t) {
  SgSymbol *p = new SgVariableSymb(name, &t, f.scope());
  // Parameters are appended in call order, so the order of the AddArg calls fixes the order of the
  // formal parameters.
  appendSymbToArgList(f.thesymb, p->thesymb);
  return p;
}
}  // namespace

// ------------------------------------------------------------------- lists

SgExprListExp::SgExprListExp() : SgExpression(EXPR_LIST) {}
// Makes a list of one cell with ptr as its item. To treat an existing chain as a list, use its own
// handle and not this constructor.
SgExprListExp::SgExprListExp(SgExpression &ptr) : SgExpression(EXPR_LIST) { thellnd->entry.Template.ll_ptr1 = ptr.thellnd; }

// Counts from this cell onwards. In a list of three, length() gives 3 on the head and 2 on next(),
// and elem(0) is likewise the item of the current cell.
int SgExprListExp::length() { return exprListLength(thellnd); }
SgExpression *SgExprListExp::elem(int i) { return itemOf(thellnd, i); }
// The cast is not checked. It relies on operand 2 of a list cell being another list cell.
SgExprListExp *SgExprListExp::next() { return static_cast<SgExprListExp *>(LlndMapping(op2(thellnd))); }
SgExpression *SgExprListExp::value() { return LlndMapping(op1(thellnd)); }
void SgExprListExp::setValue(SgExpression &ptr) { thellnd->entry.Template.ll_ptr1 = ptr.thellnd; }
void SgExprListExp::append(SgExpression &arg) { thellnd = addToList(thellnd, arg.thellnd); }

// Hangs arg on as the tail without making a cell for it, so arg must itself be a list: two cells
// linked to a list of three make five. Linking a list to its own end would close a cycle that no
// walk leaves.
void SgExprListExp::linkToEnd(SgExpression &arg) {
  if (llnd *last = Follow_Llnd(thellnd, 2)) last->entry.Template.ll_ptr2 = arg.thellnd;
}

void SgExprListExp::insertExpAfter(SgExpression &exp) {
  if (!thellnd || !exp.thellnd) return;
  // The old tail must be taken over before this cell is redirected; in the reverse order exp would
  // point to itself. Operand 2 of exp is overwritten, so exp should be a single cell: further
  // cells behind it would drop out of the list.
  exp.thellnd->entry.Template.ll_ptr2 = op2(thellnd);
  thellnd->entry.Template.ll_ptr2 = exp.thellnd;
}

// ------------------------------------------------------------------- calls

SgFunctionCallExp::SgFunctionCallExp(SgSymbol &fun) : SgExpression(FUNC_CALL_EXPR) {
  thellnd->entry.Template.symbol = fun.thesymb;
}

SgFunctionCallExp::SgFunctionCallExp(SgSymbol &fun, SgExpression &paramList) : SgFunctionCallExp(fun) {
  // paramList becomes the list head itself, so it must be a chain of list cells for arg(i) to find
  // the arguments.
  thellnd->entry.Template.ll_ptr1 = paramList.thellnd;
}

SgSymbol *SgFunctionCallExp::funName() { return SymbMapping(thellnd->entry.Template.symbol); }
SgExpression *SgFunctionCallExp::args() { return LlndMapping(op1(thellnd)); }
int SgFunctionCallExp::numberOfArgs() { return exprListLength(op1(thellnd)); }
SgExpression *SgFunctionCallExp::arg(int i) { return itemOf(op1(thellnd), i); }
void SgFunctionCallExp::addArg(SgExpression &arg) {
  thellnd->entry.Template.ll_ptr1 = addToExprList(op1(thellnd), arg.thellnd);
}

SgFunctionRefExp::SgFunctionRefExp(SgSymbol &fun) : SgExpression(FUNC_CALL_EXPR) {
  thellnd->entry.Template.symbol = fun.thesymb;
}

SgSymbol *SgFunctionRefExp::funName() { return SymbMapping(thellnd->entry.Template.symbol); }
SgExpression *SgFunctionRefExp::args() { return LlndMapping(op1(thellnd)); }
int SgFunctionRefExp::numberOfArgs() { return exprListLength(op1(thellnd)); }
SgExpression *SgFunctionRefExp::arg(int i) { return itemOf(op1(thellnd), i); }

// Also an argument without a record gets a cell, with no item.
void SgFunctionRefExp::addArg(SgExpression &arg) {
  llnd *cell = mkExpr(EXPR_LIST, nullptr, nullptr, arg.thellnd, nullptr);
  // Looks for the last cell by following operand 2. When the list is empty there is none, and the
  // new cell becomes the head.
  if (llnd *last = Follow_Llnd(op1(thellnd), 2))
    last->entry.Template.ll_ptr2 = cell;
  else
    thellnd->entry.Template.ll_ptr1 = cell;
}

// Declares one prototype parameter: makes its symbol, appends it to the function's formal
// parameters and adds a declarator for it to the argument list. A null result does not always mean
// that nothing changed: without a function symbol nothing is done, but in Fortran, or when no
// declarator can be built, the parameter has already been appended.
SgExpression *SgFunctionRefExp::AddArg(const char *name, SgType &t) {
  SgSymbol *f = funName();
  if (!f) {
    Message("SgFunctionRefExp::AddArg: no symbol for function_ref", 0);
    return nullptr;
  }
  SgSymbol *p = newParameter(*f, name, t);
  if (LibFortranlanguage()) {
    Message("Fortran function protos do not have arg lists", 0);
    return nullptr;
  }
  SgExpression *d = SgMakeDeclExp(p, &t);
  if (d) thellnd->entry.Template.ll_ptr1 = addToExprList(op1(thellnd), d->thellnd);
  return d;
}

SgFuncPntrExp::SgFuncPntrExp(SgExpression &ptr) : SgExpression(FUNC_PNTR_EXPR) {
  // The called expression takes operand 1, so the arguments sit in operand 2. In SgFunctionCallExp
  // and SgFunctionRefExp they sit in operand 1, where the symbol names the function.
  thellnd->entry.Template.ll_ptr1 = ptr.thellnd;
}

SgExpression *SgFuncPntrExp::funExp() { return LlndMapping(op1(thellnd)); }
void SgFuncPntrExp::setFunExp(SgExpression &s) { thellnd->entry.Template.ll_ptr1 = s.thellnd; }
int SgFuncPntrExp::numberOfArgs() { return exprListLength(op2(thellnd)); }
SgExpression *SgFuncPntrExp::arg(int i) { return itemOf(op2(thellnd), i); }
void SgFuncPntrExp::addArg(SgExpression &arg) {
  thellnd->entry.Template.ll_ptr2 = addToExprList(op2(thellnd), arg.thellnd);
}

// Works like SgFunctionRefExp::AddArg, but the caller must supply the function symbol, because the
// called expression is not asked for one. The declarator goes to operand 2.
SgExpression *SgFuncPntrExp::AddArg(SgSymbol *f, const char *name, SgType &t) {
  if (!f) {
    Message("SgFuncPntrExp::AddArg: must have non-null funct. symb", 0);
    return nullptr;
  }
  SgSymbol *p = newParameter(*f, name, t);
  if (LibFortranlanguage()) {
    Message("Fortran function args do not have arg lists", 0);
    return nullptr;
  }
  SgExpression *d = SgMakeDeclExp(p, &t);
  if (d) thellnd->entry.Template.ll_ptr2 = addToExprList(op2(thellnd), d->thellnd);
  return d;
}

// ------------------------------------------------------------ constructors

SgConstExp::SgConstExp(SgExpression &values) : SgExpression(CONST_EXPR) {
  thellnd->entry.Template.ll_ptr1 = values.thellnd;
}
int SgConstExp::numberOfArgs() { return exprListLength(op1(thellnd)); }
SgExpression *SgConstExp::arg(int i) { return itemOf(op1(thellnd), i); }

SgInitListExp::SgInitListExp(SgExpression &expr_list) : SgExpression(INIT_LIST_EXPR) {
  thellnd->entry.Template.ll_ptr1 = expr_list.thellnd;
  // The type comes from the head cell of the list and not from its first item, so it has to be set
  // on that cell beforehand.
  thellnd->type = expr_list.thellnd ? expr_list.thellnd->type : nullptr;
}

SgStructConstExp::SgStructConstExp(SgSymbol &structName, SgExpression &values) : SgExpression(STRUCT_CONST_EXPR) {
  data_type *t = structName.thesymb ? structName.thesymb->type : nullptr;
  // Wraps the structure's symbol in a type reference, so that both constructors leave the same
  // shape: type reference in operand 1, values in operand 2, and the structure's type on the node.
  thellnd->entry.Template.ll_ptr1 = mkExpr(TYPE_REF_EXPR, t, structName.thesymb, nullptr, nullptr);
  thellnd->entry.Template.ll_ptr2 = values.thellnd;
  thellnd->type = t;
}

SgStructConstExp::SgStructConstExp(SgExpression &typeRef, SgExpression &values) : SgExpression(STRUCT_CONST_EXPR) {
  thellnd->entry.Template.ll_ptr1 = typeRef.thellnd;
  thellnd->entry.Template.ll_ptr2 = values.thellnd;
  thellnd->type = typeRef.thellnd ? typeRef.thellnd->type : nullptr;
}

int SgStructConstExp::numberOfArgs() { return exprListLength(op2(thellnd)); }
SgExpression *SgStructConstExp::arg(int i) { return itemOf(op2(thellnd), i); }

SgObjectListExp::SgObjectListExp(int variant, SgSymbol &object, SgExpression &list) : SgExpression(variant) {
  symb *s = object.thesymb;
  // The object's symbol is put on a reference in operand 1 and not on this node, which is why
  // object() reads it from there.
  thellnd->entry.Template.ll_ptr1 = mkExpr(VAR_REF_EXPR, s ? s->type : nullptr, s, nullptr, nullptr);
  thellnd->entry.Template.ll_ptr2 = list.thellnd;
}

SgObjectListExp::SgObjectListExp(int variant, SgExpression &objectRef, SgExpression &list) : SgExpression(variant) {
  thellnd->entry.Template.ll_ptr1 = objectRef.thellnd;
  thellnd->entry.Template.ll_ptr2 = list.thellnd;
}

SgSymbol *SgObjectListExp::object() {
  llnd *o = op1(thellnd);
  return o ? SymbMapping(o->entry.Template.symbol) : nullptr;
}

SgExpression *SgObjectListExp::objectRef() { return LlndMapping(op1(thellnd)); }
int SgObjectListExp::listLength() { return exprListLength(op2(thellnd)); }

SgSymbol *SgObjectListExp::symbol(int i) {
  // Goes one level deeper than the item: a list item is a node whose operand 1 is the object
  // reference, and the symbol is on that reference. objectRef(i) stops at the reference.
  llnd *o = op1(getPositionInExprList(op2(thellnd), i));
  return o ? SymbMapping(o->entry.Template.symbol) : nullptr;
}

SgExpression *SgObjectListExp::objectRef(int i) { return LlndMapping(op1(getPositionInExprList(op2(thellnd), i))); }

SgKeywordArgExp::SgKeywordArgExp(const char *argName, SgExpression &exp) : SgExpression(KEYWORD_ARG_EXPR) {
  thellnd->entry.Template.ll_ptr1 = exp.thellnd;
  // The keyword's text is stored as a value node in operand 2, and the argument itself in operand
  // 1. The whole node takes the argument's type.
  thellnd->entry.Template.ll_ptr2 = keywordValue(argName);
  thellnd->type = exp.thellnd ? exp.thellnd->type : nullptr;
}

SgSymbol *SgKeywordArgExp::arg() { return SymbMapping(thellnd->entry.Template.symbol); }
SgExpression *SgKeywordArgExp::value() { return LlndMapping(op1(thellnd)); }

SgSpecPairExp::SgSpecPairExp(SgExpression &arg, SgExpression &value) : SgExpression(SPEC_PAIR) {
  thellnd->entry.Template.ll_ptr1 = arg.thellnd;
  thellnd->entry.Template.ll_ptr2 = value.thellnd;
}

SgSpecPairExp::SgSpecPairExp(SgExpression &arg) : SgExpression(SPEC_PAIR) { thellnd->entry.Template.ll_ptr1 = arg.thellnd; }

SgSpecPairExp::SgSpecPairExp(const char *arg, const char *value) : SgExpression(SPEC_PAIR) {
  // Both texts become keyword value nodes, so arg() and value() return expressions just as with
  // the other constructors.
  thellnd->entry.Template.ll_ptr1 = keywordValue(arg);
  thellnd->entry.Template.ll_ptr2 = keywordValue(value);
}

SgExpression *SgSpecPairExp::arg() { return LlndMapping(op1(thellnd)); }
SgExpression *SgSpecPairExp::value() { return LlndMapping(op2(thellnd)); }

SgSeqExp::SgSeqExp(SgExpression &exp1, SgExpression &exp2) : SgExpression(SEQ_EXPR) {
  thellnd->entry.Template.ll_ptr1 = exp1.thellnd;
  thellnd->entry.Template.ll_ptr2 = exp2.thellnd;
}

SgExpression *SgSeqExp::front() { return LlndMapping(op1(thellnd)); }
SgExpression *SgSeqExp::rear() { return LlndMapping(op2(thellnd)); }

// -------------------------------------------------------------- declarator

namespace {
// Needs a type record; callers test for null first. The loop below uses it to step from each type
// to the one it is built on.
data_type *baseOf(data_type *t) { return t->entry.base_type.base_type; }

// The innermost reference of a declarator: sym (or none) typed with whole.
SgExpression *coreRef(SgSymbol *sym, data_type *whole) {
  SgExpression *r = new SgVarRefExp(sym);
  r->thellnd->type = whole;
  return r;
}
}  // namespace

// Turns a type into the declarator that declares sym with it. The type is walked from the outside
// in while the expression grows outwards from the name. A pointer to an array of 10 int gives p,
// then *p, then (*p)[10]; an array of 10 pointers gives a[10], then *a[10]. Without sym the result
// is an abstract declarator. A null type gives null.
SgExpression *SgMakeDeclExp(SgSymbol *sym, SgType *t) {
  if (sym && t) sym->setType(*t);
  data_type *whole = sgRec(t);
  SgExpression *r = nullptr;
  for (data_type *cur = whole; cur;) {
    switch (cur->variant) {
      case TYPE_ARRAY: {
        SgExpression *dims = LlndMapping(cur->entry.ar_decl.ranges);
        if (r && dims)
          r = new SgPntrArrRefExp(*r, *dims);
        else if (r)
          r = new SgPntrArrRefExp(*r);
        else if (sym && dims)
          r = new SgArrayRefExp(*sym, *dims);
        else if (sym)
          r = new SgArrayRefExp(*sym);
        else  // an abstract array declarator: no symbol at its core
          r = new SgExpression(ARRAY_REF_EXPR, dims, nullptr, nullptr);
        // Array nodes are typed with the whole declared type, while pointer and reference nodes
        // below get the type of the current step.
        r->thellnd->type = whole;
        cur = baseOf(cur);
        break;
      }
      // A descriptor adds nothing to the declarator; only the type beneath it counts.
      case TYPE_DESCRIPT:
        cur = baseOf(cur);
        break;
      case TYPE_FUNCTION:
        // A function type needs something to apply the call to, such as the *p made by a pointer
        // step before it. As the outermost type it has nothing, and the whole build fails with
        // null.
        if (!r) {
          Message("error in AddArg", 0);
          return nullptr;
        }
        r = new SgFuncPntrExp(*r);
        // The step to the base comes before the typing, so the node gets the function's result
        // type. For a pointer to a function returning int, the outer node is typed int.
        cur = baseOf(cur);
        r->thellnd->type = cur;
        break;
      case TYPE_POINTER:
      case TYPE_REFERENCE:
        // As the outermost step, a pointer first needs the name itself. If an array or another
        // pointer came before, r already holds the inner declarator and is wrapped as it is.
        if (!r) r = coreRef(sym, whole);
        r = cur->variant == TYPE_POINTER ? &SgDerefOp(*r) : &SgAddrOp(*r);
        r->thellnd->type = cur;
        cur = baseOf(cur);
        break;
      default:
        // A base type ends the walk. If no step has built anything, as for a plain int, the
        // declarator is just the reference to the name.
        if (!r) r = coreRef(sym, whole);
        cur = nullptr;
        break;
    }
  }
  return r;
}
