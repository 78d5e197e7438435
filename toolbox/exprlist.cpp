// Expression lists, call arguments and formal parameter lists.
#include "tb_exprlist.h"

#include <cstdarg>
#include <cstring>

#include "nodecodes.h"
#include "tb_alloc.h"
#include "tb_codes.h"
#include "tb_records.h"

// Builds, searches and edits the singly linked lists of the tree, and reads or creates the calls
// that use them. An expression list is a chain of cells with the item in the first operand and the
// next cell in the second; formal parameters are instead chained through the symbols themselves.
// Editing functions for expression lists return the head, which callers must store because adding
// to an empty list or deleting the first cell changes it. Items are linked in, not copied, and
// removed cells are unlinked without being freed.
static llnd *item_of(llnd *cell) { return cell->entry.Template.ll_ptr1; }
static llnd *next_of(llnd *cell) { return cell->entry.Template.ll_ptr2; }

int exprListLength(llnd *first) {
  int n = 0;
  for (llnd *c = first; c; c = next_of(c)) n++;
  return n;
}

// Positions count from 0, so pos 2 gives the third cell. A position past the end gives null, and a
// negative one gives the first cell.
llnd *getPositionInList(llnd *first, int pos) {
  llnd *c = first;
  for (int i = 0; c && i < pos; i++) c = next_of(c);
  return c;
}

llnd *getPositionInExprList(llnd *first, int pos) {
  llnd *c = getPositionInList(first, pos);
  return c ? item_of(c) : nullptr;
}

// With c equal to 2 the result is the last cell itself, which the append functions need for
// linking; with another value it is that cell's item.
llnd *Follow_Llnd(llnd *ll, int c) {
  if (!ll) return nullptr;
  while (next_of(ll)) ll = next_of(ll);
  return c == 2 ? ll : item_of(ll);
}

llnd *Follow_Llnd0(llnd *ll) {
  if (!ll) return nullptr;
  while (item_of(ll)) ll = item_of(ll);
  return ll;
}

static llnd *new_cell(llnd *item) { return newExpr(EXPR_LIST, nullptr, item, nullptr); }

// A null item adds nothing. Each append walks to the end of the list, so building a long list this
// way takes quadratic time.
llnd *addToExprList(llnd *expl, llnd *ll) {
  if (!ll) return expl;
  llnd *cell = new_cell(ll);
  if (!expl) return cell;
  Follow_Llnd(expl, 2)->entry.Template.ll_ptr2 = cell;
  return expl;
}

llnd *addLabelRefToExprList(llnd *expl, Label *label) {
  if (!label) return expl;
  llnd *ref = newNode(LABEL_REF_EXPR);
  ref->entry.label_ref.lab_ptr = label;
  return addToExprList(expl, ref);
}

llnd *addSymbRefToExprList(llnd *expl, symb *s) {
  if (!s) return expl;
  return addToExprList(expl, newExpr(VAR_REF_EXPR, s->type, s));
}

// Joins two chains by linking the last cell of first to pt. The cells of pt are then shared, so
// later changes through either head show in both.
llnd *addToList(llnd *first, llnd *pt) {
  if (!first) return pt;
  if (!pt) return first;
  Follow_Llnd(first, 2)->entry.Template.ll_ptr2 = pt;
  return first;
}

llnd *deleteNodeInExprList(llnd *first, int pos) {
  if (!first) return nullptr;
  if (pos == 0) return next_of(first);
  if (pos < 0) return first;
  llnd *prev = getPositionInList(first, pos - 1);
  // For cells A, B, C and pos 1, prev is A and its link is moved to C. A position past the end
  // changes nothing.
  if (prev && next_of(prev)) prev->entry.Template.ll_ptr2 = next_of(next_of(prev));
  return first;
}

// Compares items by address, not by content, and removes the first match alone.
llnd *deleteNodeWithItemInExprList(llnd *first, llnd *ll) {
  if (!first) return nullptr;
  if (item_of(first) == ll) return next_of(first);
  for (llnd *prev = first; next_of(prev); prev = next_of(prev)) {
    if (item_of(next_of(prev)) == ll) {
      prev->entry.Template.ll_ptr2 = next_of(next_of(prev));
      break;
    }
  }
  return first;
}

// Operands of a node whose code keeps expressions in the generic words.
static llnd *op1(llnd *e) {
  if (e->variant == ARRAY_OP_326_EXPR || e->variant == ARRAY_OP_327_EXPR) return nullptr;
  return e->entry.Template.ll_ptr1;
}
static llnd *op2(llnd *e) { return e->entry.Template.ll_ptr2; }

// Collects the nodes themselves in the order node, first operand, second operand. The walk
// continues below an array reference, so references nested in its operands are listed too, after
// the outer one.
llnd *LibarrayRefs(llnd *expr, llnd *listin) {
  if (!expr) return listin;
  if (expr->variant == ARRAY_REF_EXPR) listin = addToExprList(listin, expr);
  listin = LibarrayRefs(op1(expr), listin);
  return LibarrayRefs(op2(expr), listin);
}

llnd *LibsymbRefs(llnd *expr, llnd *listin) {
  if (!expr) return listin;
  // Stops at a node that carries a symbol, unlike LibarrayRefs: references within its operands are
  // not collected.
  if (hasNodeASymb(expr->variant)) return addToExprList(listin, expr);
  listin = LibsymbRefs(op1(expr), listin);
  return LibsymbRefs(op2(expr), listin);
}

// ------------------------------------------------------------ calls, strings

static bool is_call(llnd *pt) { return pt && pt->variant == FUNC_CALL_EXPR; }

char *Get_Function_Name_For_Call(llnd *pt) {
  if (!is_call(pt)) return nullptr;
  symb *s = pt->entry.Template.symbol;
  return s ? s->ident : nullptr;
}

llnd *Get_Th_Parameter_For_Call(llnd *ptin, int n) {
  if (!is_call(ptin) || !ptin->entry.Template.ll_ptr1) return nullptr;
  return getPositionInExprList(ptin->entry.Template.ll_ptr1, n);
}

llnd *Get_First_Parameter_For_Call(llnd *pt) { return Get_Th_Parameter_For_Call(pt, 0); }
llnd *Get_Second_Parameter_For_Call(llnd *pt) { return Get_Th_Parameter_For_Call(pt, 1); }

// taille must equal the number of trailing arguments, and each must have type llnd *, since va_arg
// cannot check either. A null argument still takes up a cell, so positions are preserved.
llnd *Make_Function_Call(symb *s, data_type *type, int taille, ...) {
  llnd *call = newExpr(FUNC_CALL_EXPR, type, s, nullptr, nullptr);
  va_list ap;
  va_start(ap, taille);
  llnd *last = nullptr;
  for (int i = 0; i < taille; i++) {
    llnd *cell = new_cell(va_arg(ap, llnd *));
    if (last)
      last->entry.Template.ll_ptr2 = cell;
    else
      call->entry.Template.ll_ptr1 = cell;
    last = cell;
  }
  va_end(ap);
  return call;
}

int Is_String_Val_With_Val(llnd *expr, const char *str) {
  if (!expr || !str || expr->variant != STRING_VAL_EXPR) return 0;
  const char *text = expr->entry.string_val;
  return text && strcmp(text, str) == 0;
}

// Matches are replaced through the parent's operand word, so exprold itself is not tested. The
// same exprnew node is linked at each match, not copied, and is not searched after being put in.
void Replace_String_In_Expression(llnd *exprold, const char *str, llnd *exprnew) {
  if (!exprold || !exprnew) return;
  llnd *a = op1(exprold);
  if (a) {
    if (Is_String_Val_With_Val(a, str))
      exprold->entry.Template.ll_ptr1 = exprnew;
    else
      Replace_String_In_Expression(a, str, exprnew);
  }
  llnd *b = op2(exprold);
  if (b) {
    if (Is_String_Val_With_Val(b, str))
      exprold->entry.Template.ll_ptr2 = exprnew;
    else
      Replace_String_In_Expression(b, str, exprnew);
  }
}

// Works in place, so str must be writable. It turns newline characters into spaces and keeps the
// length.
char *Remove_Carriage_Return(char *str) {
  if (!str) return nullptr;
  for (char *p = str; *p; p++)
    if (*p == '\n') *p = ' ';
  return str;
}

// ------------------------------------------------------- formal parameters

static symb *first_param(symb *s) { return s->entry.Template.in_list; }
static symb *next_param(symb *p) { return p->entry.var_decl.next_in; }

int lenghtOfParamList(symb *s) {
  if (!s) return 0;
  int n = 0;
  for (symb *p = first_param(s); p; p = next_param(p)) n++;
  return n;
}

symb *GetThParam(symb *s, int pos) {
  if (!s || pos < 0) return nullptr;
  symb *p = first_param(s);
  for (int i = 0; p && i < pos; i++) p = next_param(p);
  return p;
}

void insertSymbInArgList(symb *function_symb, int arglist_loc, symb *new_symb) {
  if (!function_symb || arglist_loc < 0 || !new_symb) return;
  if (arglist_loc == 0) {
    new_symb->entry.var_decl.next_in = first_param(function_symb);
    function_symb->entry.Template.in_list = new_symb;
    return;
  }
  symb *p = first_param(function_symb);
  // Starts at 1 to stop on the predecessor. With parameters a, b, c and location 2, p is b and the
  // new symbol goes between b and c; a location equal to the length appends.
  for (int i = 1; p && i < arglist_loc; i++) p = next_param(p);
  if (!p) {
    Message("Warning: Request to insert parameter way past existing last param.", 0);
    return;
  }
  new_symb->entry.var_decl.next_in = next_param(p);
  p->entry.var_decl.next_in = new_symb;
}

// The link inside ne is left as it is, so a whole chain can be appended. A single symbol must
// arrive with a null next link.
void appendSymbToArgList(symb *s, symb *ne) {
  if (!s) return;
  symb *p = first_param(s);
  if (!p) {
    s->entry.Template.in_list = ne;
    return;
  }
  while (next_param(p)) p = next_param(p);
  p->entry.var_decl.next_in = ne;
}

symb *lookForNameInParamList(symb *functor, const char *name) {
  if (!functor || !name) return nullptr;
  // Parameters without an identifier are skipped. The comparison is case-sensitive and the first
  // match wins.
  for (symb *p = first_param(functor); p; p = next_param(p))
    if (p->ident && strcmp(p->ident, name) == 0) return p;
  return nullptr;
}
