// Units built in memory for the instrumentation passes.
#ifndef INTERP_FIXTURE_H
#define INTERP_FIXTURE_H

#include <string>
#include <vector>

#include "fixture.h"
#include "tb_types.h"
#include "unparse.h"
#include "varrow.h"

inline SgType *atomic(int code) { return TypeMapping(GetAtomicType(code)); }

// Returns the statement so that a call can be nested in an append, but as a plain SgStatement;
// callers needing the derived type keep their own pointer.
inline SgStatement *at(SgStatement *s, int line) {
  s->setlineNumber(line);
  return s;
}

// An array type of the given extents.
inline SgArrayType *arrayOf(SgType *base, std::vector<int> extents) {
  // One list cell per extent, so {100, 100} gives rank 2. At least one extent is needed, since the
  // list is dereferenced at the end.
  SgExprListExp *dims = nullptr;
  for (int e : extents) {
    SgExprListExp *cell = new SgExprListExp(*new SgValueExp(e));
    if (dims)
      dims->append(*cell);
    else
      dims = cell;
  }
  return new SgArrayType(*base, static_cast<int>(extents.size()), *dims);
}

// A list of references to the given symbols.
inline SgExpression *refList(std::vector<SgSymbol *> syms) {
  SgExprListExp *l = nullptr;
  for (SgSymbol *s : syms) {
    // An array symbol needs an array reference node, any other a plain variable reference. An
    // empty symbol list returns null, so declare needs at least one symbol.
    SgExpression *r = isSgArrayType(s->type()) ? static_cast<SgExpression *>(new SgArrayRefExp(*s))
                                               : new SgVarRefExp(*s);
    SgExprListExp *cell = new SgExprListExp(*r);
    if (l)
      l->append(*cell);
    else
      l = cell;
  }
  return l;
}

// Appends s as the last statement before the unit's END.
inline SgStatement *append(SgStatement *unit, SgStatement *s) {
  // Relies on END being the last child. Inserting before it each time keeps statements in the
  // order of the calls.
  int n = unit->numberOfChildrenList1();
  unit->childList1(n - 1)->insertStmtBefore(*s, *unit);
  return s;
}

inline SgVarDeclStmt *declare(SgStatement *unit, std::vector<SgSymbol *> syms, SgType *t, int line) {
  SgVarDeclStmt *d = new SgVarDeclStmt(*refList(syms), *t);
  append(unit, at(d, line));
  return d;
}

inline SgStatement *directive(SgStatement *unit, int code, std::vector<SgSymbol *> syms, int line) {
  SgStatement *d = new SgStatement(code, nullptr, nullptr, refList(syms), nullptr, nullptr);
  append(unit, at(d, line));
  return d;
}

inline SgStatement *assignStmt(SgSymbol *x, int v, int line) {
  return at(new SgAssignStmt(*new SgVarRefExp(*x), *new SgValueExp(v)), line);
}

inline SgProcHedrStmt *subroutine(const char *name, int line) {
  // The unit is added to cur_file, so a file must have been set up first, as the tests do with
  // memoryFile.
  SgStatement *g = BfndMapping(cur_file->global_bfnd);
  SgProcHedrStmt *sub = new SgProcHedrStmt(name);
  // After the last unit, so units keep their order.
  SgStatement *last = g;
  for (SgStatement *t = g->lexNext(); t; t = t->lexNext()) last = t;
  last->insertStmtAfter(*sub, *g);
  at(sub, line);
  int n = sub->numberOfChildrenList1();
  at(sub->childList1(n - 1), line + 50);
  return sub;
}

// Bits are added to those already set; none are cleared.
inline void setAttr(SgSymbol *s, int bits) { s->thesymb->attr |= bits; }

// Whole current file as Fortran text.
inline std::string fileText() {
  char *t = UnparseBifToBuf(cur_file->global_bfnd);
  return t ? t : "";
}

inline std::string stmtText(SgStatement *s) {
  char *t = s->unparseToBuf();
  return t ? t : "";
}

// Text without continuation marks and blanks.
inline std::string flat(std::string t) {
  // The mark is 7 characters: newline, five blanks and the plus. It must go before the blanks do,
  // or the pattern would no longer match. Other newlines stay.
  for (size_t p; (p = t.find("\n     +")) != std::string::npos;) t.erase(p, 7);
  std::string out;
  for (char c : t)
    if (c != ' ') out += c;
  return out;
}

inline int countOf(const std::string &hay, const std::string &needle) {
  int n = 0;
  for (size_t p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + 1)) n++;
  return n;
}

#endif
