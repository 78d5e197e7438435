// Declarations made for a symbol, in the layout of the project's language.
#include "sg.h"
#include "tb_exprlist.h"
#include "tb_records.h"
#include "tb_transform.h"

// Turns an existing symbol into a declaration: a bare declarator expression, a detached statement,
// or a declaration made at a given statement. Fortran and the parameter-list forms pass raw
// records to low-level routines and map a returned record back to its wrapper. Other languages
// build the declarator from the symbol and its type, and an SgVarDeclStmt holds it as a
// one-element list.
void SgSymbol::declareTheSymbol(SgStatement &where) {
  if (LibFortranlanguage()) {
    declareAVar(thesymb, where.thebif);
    return;
  }
  SgType *t = type();
  SgExpression *e = SgMakeDeclExp(this, t);
  thesymb->scope = where.thebif;
  // The search begins at where itself and ends at the nearest class or function header, so an
  // outer owner does not get the symbol as well.
  for (SgStatement *s = &where; s && s->variant() != GLOBAL_STMT; s = s->controlParent()) {
    if (!isSgClassStmt(s) && !isSgFuncHedrStmt(s)) continue;
    // The class's member list, or the function's parameter list.
    if (symb *owner = s->thebif->entry.Template.symbol) appendSymbToArgList(owner, thesymb);
    break;
  }
  SgExprListExp *list = new SgExprListExp(*e);
  where.insertStmtAfter(*new SgVarDeclStmt(*list, *t));
}

void SgSymbol::declareTheSymbolWithParamList(SgStatement &where, SgExpression &params) {
  declareAVarWPar(thesymb, params.thellnd, where.thebif);
}

SgExpression *SgSymbol::makeDeclExpr() {
  if (LibFortranlanguage()) return LlndMapping(makeDeclExp(thesymb));
  return SgMakeDeclExp(this, type());
}

SgExpression *SgSymbol::makeDeclExprWithParamList(SgExpression &params) {
  return LlndMapping(makeDeclExpWPar(thesymb, params.thellnd));
}

SgVarDeclStmt *SgSymbol::makeVarDeclStmt() {
  if (LibFortranlanguage()) return isSgVarDeclStmt(BfndMapping(makeDeclStmt(thesymb)));
  SgExprListExp *list = new SgExprListExp(*SgMakeDeclExp(this, type()));
  return new SgVarDeclStmt(*list, *type());
}

SgVarDeclStmt *SgSymbol::makeVarDeclStmtWithParamList(SgExpression &params) {
  return isSgVarDeclStmt(BfndMapping(makeDeclStmtWPar(thesymb, params.thellnd)));
}
