// Small Fortran files built through the handle classes, the way the
// translator lays them out, for the instrumenter's tests.
#ifndef INDENT_TEST_FIXTURE_H
#define INDENT_TEST_FIXTURE_H

#include <string>
#include <vector>

#include "fixture.h"
#include "instrument.h"
#include "tb_exprlist.h"
#include "tb_types.h"
#include "unp_fixture.h"
#include "unparse.h"

constexpr int kDistributedBit = 0x20000;

struct SrcFile {
  file_obj *fi;
  SgStatement *g;
  SgStatement *lastUnit = nullptr;

  explicit SrcFile(const char *name = "prog.f") {
    fi = memoryFile(name);
    g = BfndMapping(fi->global_bfnd);
    reset_tables();
  }

  // A unit header (101, 102 or 130) on line, after the units made before.
  SgStatement *unit(int code, const char *name, int line, int endLine) {
    int sc = code == PROG_HEDR_STMT ? PROGRAM_SYMB : code == FUNC_HEDR_STMT ? FUNCTION_SYMB : PROCEDURE_SYMB;
    SgSymbol *s = new SgSymbol(sc, name, g);
    SgStatement *h = code == PROG_HEDR_STMT   ? new SgProgHedrStmt(*s)
                     : code == FUNC_HEDR_STMT ? static_cast<SgStatement *>(new SgFuncHedrStmt(*s))
                                              : static_cast<SgStatement *>(new SgProcHedrStmt(*s));
    if (code == FUNC_HEDR_STMT) h->setVariant(FUNC_HEDR_STMT);
    h->setlineNumber(line);
    if (lastUnit)
      lastUnit->insertStmtAfter(*h, *g);
    else
      g->insertStmtAfter(*h, *g);
    lastUnit = h;
    SgStatement *end = h->childList1(h->numberOfChildrenList1() - 1);
    if (end) end->setlineNumber(endLine);
    return h;
  }

  // A variable of unit h; dims bounds make it a real array, else its type
  // is t.
  SgSymbol *var(SgStatement *h, const char *name, int t = TYPE_INT, std::vector<int> dims = {}) {
    SgSymbol *s = new SgSymbol(VARIABLE_SYMB, name, h);
    s->setNextInScope(h);
    data_type *base = GetAtomicType(t);
    if (dims.empty()) {
      s->thesymb->type = base;
    } else {
      data_type *arr = newNode(TYPE_ARRAY);
      arr->entry.ar_decl.base_type = base;
      arr->entry.ar_decl.num_dimensions = static_cast<int>(dims.size());
      llnd *l = nullptr;
      for (int d : dims) l = addToExprList(l, intConst(d)->thellnd);
      arr->entry.ar_decl.ranges = l;
      s->thesymb->type = arr;
      s->thesymb->attr |= 0x2;
    }
    return s;
  }

  void param(SgStatement *h, SgSymbol *p) {
    SgFunctionSymb *f = static_cast<SgFunctionSymb *>(h->symbol());
    f->insertParameter(f->numberOfParameters(), *p);
  }

  // The declaration item of s: its name, with its bounds for an array.
  static SgExpression *item(SgSymbol *s) {
    data_type *t = s->thesymb->type;
    if (!t || t->variant != TYPE_ARRAY) return varRef(s);
    return new SgExpression(ARRAY_REF_EXPR, LlndMapping(t->entry.ar_decl.ranges)->copyPtr(), nullptr, s);
  }
  static SgExpression *list(std::vector<SgExpression *> items) {
    llnd *l = nullptr;
    for (SgExpression *i : items) l = addToExprList(l, i->thellnd);
    return LlndMapping(l);
  }

  // Appends s to the first child list of c, before its END when it has one.
  static SgStatement *add(SgStatement *c, SgStatement *s, int line) {
    setLines(s, line);
    int n = c->numberOfChildrenList1();
    SgStatement *last = n ? c->childList1(n - 1) : nullptr;
    if (last && last->variant() == CONTROL_END_STMT)
      last->insertStmtBefore(*s, *c);
    else if (last)
      last->insertStmtAfter(*s, *c);
    else
      c->insertStmtAfter(*s, *c);
    return s;
  }
  // Line of s and of every statement of its construct that has none yet.
  static void setLines(SgStatement *s, int line) {
    SgStatement *stop = s->lastNodeOfStmt();
    for (SgStatement *x = s; x; x = x->lexNext()) {
      if (x == s || x->lineNumber() == 0) x->setlineNumber(line);
      if (x == stop) break;
    }
  }

  SgStatement *decl(SgStatement *h, std::vector<SgSymbol *> syms, int line) {
    std::vector<SgExpression *> items;
    for (SgSymbol *s : syms) items.push_back(item(s));
    data_type *t = syms[0]->thesymb->type;
    if (t->variant == TYPE_ARRAY) t = t->entry.ar_decl.base_type;
    SgExpression *type = LlndMapping(newExpr(TYPE_EXPR, t));
    return add(h, new SgStatement(VAR_DECL_STMT, nullptr, nullptr, list(items), type, nullptr), line);
  }
  // An HPF directive (801, 802, 805) naming syms; sets their distributed bit.
  SgStatement *directive(SgStatement *h, int code, std::vector<SgSymbol *> syms, int line) {
    std::vector<SgExpression *> items;
    for (SgSymbol *s : syms) {
      items.push_back(varRef(s));
      s->thesymb->attr |= kDistributedBit;
    }
    return add(h, new SgStatement(code, nullptr, nullptr, list(items), nullptr, nullptr), line);
  }

  static SgStatement *set(SgExpression *lhs, SgExpression *rhs) { return new SgAssignStmt(*lhs, *rhs); }
  static SgExpression *at(SgSymbol *a, std::vector<SgExpression *> subs) {
    return new SgExpression(ARRAY_REF_EXPR, list(subs), nullptr, a);
  }
  static SgExpression *whole(SgSymbol *a) { return new SgExpression(ARRAY_REF_EXPR, nullptr, nullptr, a); }

  std::string printed() {
    TempDir dir;
    std::string out = dir.file("out.f");
    FILE *f = fopen(out.c_str(), "w");
    SelectFile(fi);
    UnparseProgram(f);
    fclose(f);
    return read_file(out);
  }
};

// The callee names of the calls in c's first child list, with their
// arguments as the unparser prints the statement.
inline std::vector<std::string> childTexts(SgStatement *c) {
  std::vector<std::string> v;
  for (int i = 0; i < c->numberOfChildrenList1(); i++) {
    SgStatement *s = c->childList1(i);
    if (s->variant() == CONTROL_END_STMT) {
      v.push_back("end");
      continue;
    }
    Reset_Unparser();
    std::string t = s->unparseToBuf();
    size_t b = t.find_first_not_of(' ');
    t = b == std::string::npos ? "" : t.substr(b);
    size_t nl = t.find('\n');
    v.push_back(t.substr(0, nl));
  }
  return v;
}

// gfortran's verdict on fixed-form text: 0 when it accepts it, 127 without gfortran.
inline int gfortranAccepts(const std::string &text) {
  TempDir dir;
  std::string src = dir.file("t.f");
  FILE *f = fopen(src.c_str(), "w");
  fputs(text.c_str(), f);
  fclose(f);
  return run_program({"gfortran", "-fsyntax-only", "-ffixed-form", "-ffixed-line-length-none",
                      "-fallow-argument-mismatch", "-J", dir.path, "-I", CALL_SET_MODULE_DIR, src});
}

#endif
