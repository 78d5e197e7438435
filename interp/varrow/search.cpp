// Literals, type codes and statement search shared by the later passes.
#include <cstdio>
#include <string>
#include <vector>

#include "element_types.h"
#include "placement.h"
#include "varrow.h"

// Answers the questions later passes ask of the parse tree: where a unit's execution part begins,
// which loop or unit encloses a statement, and what type code, rank or declared symbols there are.
// Position questions go to the place helpers. The serial-copy registration pass combines several
// answers: it walks declarations up to the first executable statement and passes over types that
// registrable refuses.
bool isUnitHeader(SgStatement *s) { return place::isUnitHeader(s); }

// The symbol only carries the text; it is never declared. A reference prints
// its name verbatim, whether the file or one statement is unparsed.
namespace {
SgExpression *literalRef(const std::string &lit, SgStatement *scope) {
  SgVariableSymb *s = scope ? new SgVariableSymb(lit.c_str(), scope) : new SgVariableSymb(lit.c_str());
  return new SgVarRefExp(*s);
}
}  // namespace

SgExpression *makeLiteral(const char *text, SgStatement *scope) {
  // For abc the symbol's name is "abc\0" with its quotes; the backslash and the zero are two
  // characters of the Fortran text.
  return literalRef(std::string("\"") + text + "\\0\"", scope);
}

SgExpression *makeNulLiteral(const char *text, SgStatement *scope) {
  return literalRef(std::string("\"") + text + "\"//" + intrinsic_name(INTR_char) + "(0)", scope);
}

SgStatement *find_outermost_scope(SgStatement *s) {
  bfnd *u = place::above(s).unit;
  return u ? BfndMapping(u) : nullptr;
}

int isInLoop(SgStatement *s) {
  bfnd *l = place::above(s).loop;
  return l ? l->g_line : 0;
}

// A unit that takes no calls (a module) ends its declaration part at END.
SgStatement *find_first_exec_stmt(SgStatement *s) {
  if (SgStatement *e = place::firstExecution(s)) return e;
  if (place::unitTakesCalls(s)) return place::unitEnd(s);
  int n = s->numberOfChildrenList1();
  return n > 0 ? s->childList1(n - 1) : nullptr;
}

// Reaching last ends the search even if nothing executable was met, and last is also the answer
// when the siblings run out, so the result is null only if last is.
SgStatement *part_find_first_exec_stmt(SgStatement *interface, SgStatement *last) {
  for (SgStatement *t = interface; t; t = t->nextInChildList()) {
    if (sgRec(t) == sgRec(last)) return last;
    if (place::beginsExecution(t)) return t;
  }
  return last;
}

int give_type_symbol(SgType *vtype) {
  if (vtype && vtype->variant() == TYPE_COMPLEX) return TYPE_COMPLEX;
  const element_type *e = place::elementOf(vtype, laterModules);
  return e ? e->code : 0;
}

bool registrable(SgType *t) {
  SgType *b = t ? t->internalBaseType() : nullptr;
  int code = give_type_symbol(b);
  // Code 0 alone does not refuse a type: it does so only when the base is a TYPE_KIND, and other
  // bases without a code pass.
  return code != TYPE_COMPLEX && !(code == 0 && b && b->variant() == TYPE_KIND);
}

int symb_ndims(SgSymbol *symb) {
  SgType *t = symb ? symb->type() : nullptr;
  SgArrayType *a = isSgArrayType(t);
  return a ? a->dimension() : 0;
}

int isHpfLocal(SgStatement *s) { return place::hpfLocalUnit(s) ? 1 : 0; }

std::vector<SgSymbol *> declaredSymbols(SgStatement *s) {
  std::vector<SgSymbol *> syms;
  if (s->variant() == VAR_DECL_STMT) {
    SgVarDeclStmt *d = isSgVarDeclStmt(s);
    for (int i = 0; i < d->numberOfSymbols(); i++) syms.push_back(d->symbol(i));
  } else if (s->variant() == PARAMETER_STMT) {
    SgParameterStmt *p = isSgParameterStmt(s);
    for (int i = 0; i < p->numberOfConstants(); i++) syms.push_back(p->constant(i));
  }
  return syms;
}
