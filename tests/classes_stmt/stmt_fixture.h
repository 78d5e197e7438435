// Statements and constructs built through the statement classes for their
// tests.
#ifndef SG_STMT_TEST_FIXTURE_H
#define SG_STMT_TEST_FIXTURE_H

#include <string>
#include <vector>

#include "fixture.h"
#include "tb_depfile.h"
#include "tb_exprlist.h"

// Codes of child list which of s.
inline std::vector<int> listCodes(SgStatement *s, int which = 1) {
  std::vector<int> v;
  int n = which == 1 ? s->numberOfChildrenList1() : s->numberOfChildrenList2();
  for (int i = 0; i < n; i++) v.push_back((which == 1 ? s->childList1(i) : s->childList2(i))->variant());
  return v;
}

// The tree invariants of a construct that stands in no file.
inline std::string detachedErrors(SgStatement *c) {
  file_obj f{};
  f.global_bfnd = f.head_bfnd = c->thebif;
  return treeInvariantErrors(&f);
}

inline SgSymbol *var(const char *name) { return new SgSymbol(VARIABLE_SYMB, name); }

// A one-cell expression list holding e.
inline SgExpression *list1(SgExpression *e) { return LlndMapping(newExpr(EXPR_LIST, nullptr, e->thellnd, nullptr)); }

inline SgExpression *gt(SgExpression *a, SgExpression *b) { return new SgExpression(GT_OP_EXPR, a, b, nullptr); }

// Last statement of s's construct along the thread.
inline bfnd *threadEnd(bfnd *s) {
  while (s->thread) s = s->thread;
  return s;
}

// A detached two-statement chain: "if (x > 0) then; x = 1; endif" and
// "x = 2".
inline SgStatement *twoBody(SgSymbol *x) {
  SgStatement *inner = assign(x, 1);
  SgIfStmt *nested = new SgIfStmt(*gt(varRef(x), intConst(0)), *inner);
  threadEnd(nested->thebif)->thread = assign(x, 2)->thebif;
  return nested;
}

// A Fortran (or C) file holding "program main; x = 0; end".
struct UnitFile {
  file_obj *fi;
  SgStatement *unit, *first;
  SgSymbol *x;
  explicit UnitFile(int lang = LANG_FORTRAN) {
    fi = memoryFile("unit.f", lang);
    SgStatement *g = BfndMapping(fi->global_bfnd);
    unit = new SgStatement(PROG_HEDR_STMT, nullptr, new SgSymbol(PROGRAM_SYMB, "main", g), nullptr, nullptr,
                           nullptr);
    g->insertStmtAfter(*unit);
    x = var("x");
    first = assign(x, 0);
    unit->insertStmtAfter(*first, *unit);
  }
};

#endif
