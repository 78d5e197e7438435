// Builds the module text of a generated routine: module variables with their
// registrations, then the routine after CONTAINS.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "placement.h"
#include "tb_alloc.h"
#include "varrow.h"

int isDecl(SgStatement *chld) {
  switch (chld ? chld->variant() : 0) {
  case VAR_DECL_STMT:
  case DIMENSION_STMT:
  case HPF_ATTR_DECL_STMT:
  case HPF_DISTRIBUTE_STMT:
  case HPF_ALIGN_STMT:
  case PARAMETER_STMT:
  case HPF_PROCESSORS_STMT:
  case HPF_TEMPLATE_STMT:
  case HPF_INHERIT_STMT:
    return 1;
  default:
    return 0;
  }
}

std::string joinFoldedLines(const std::string &text) {
  static const std::string fold = "\n     +";
  std::string out;
  size_t pos = 0;
  for (size_t hit; (hit = text.find(fold, pos)) != std::string::npos; pos = hit + fold.size())
    out += text.substr(pos, hit - pos);
  return out + text.substr(pos);
}

namespace {

std::string unparsed(SgStatement *s) {
  char *t = s->unparseToBuf();
  return t ? std::string(t) : std::string();
}

bool same(SgStatement *a, SgStatement *b) { return sgRec(a) == sgRec(b); }

bool isRegistration(SgStatement *t) {
  SgCallStmt *c = isSgCallStmt(t);
  return c && c->name() && strcmp(c->name()->identifier(), call_name(CALL_REGISTER_VAR)) == 0;
}

// A registration passes an array's bounds as the run time takes them: the
// two vectors lbound(B) and ubound(B), whatever its rank. The body pass
// gives one lbound(B, i), ubound(B, i) pair per dimension.
SgStatement *withBoundVectors(SgStatement *t) {
  SgCallStmt *c = isSgCallStmt(t);
  const int fixed = 8;
  if (!c || c->numberOfArgs() <= fixed) return t;
  SgFunctionCallExp *first = isSgFunctionCallExp(c->arg(fixed));
  SgExpression *B = first ? first->arg(0) : nullptr;
  if (!B) return t;
  SgCallStmt *call = new SgCallStmt(*c->name());
  for (int i = 0; i < fixed; i++) call->addArg(c->arg(i)->copy());
  for (const char *fn : {intrinsic_name(INTR_lbound), intrinsic_name(INTR_ubound)}) {
    SgFunctionCallExp *v = new SgFunctionCallExp(*new SgVariableSymb(fn));
    v->addArg(B->copy());
    call->addArg(*v);
  }
  return call;
}

// A registration call whose "text\0" literals end in a NUL whatever the
// compiler makes of a backslash: "text"//hpf_char(0).
std::string registrationText(SgStatement *t) {
  static const std::string from = "\\0\"", to = std::string("\"//") + intrinsic_name(INTR_char) + "(0)";
  std::string text = joinFoldedLines(unparsed(withBoundVectors(t))), out;
  size_t pos = 0;
  for (size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size())
    out += text.substr(pos, hit - pos) + to;
  return out + text.substr(pos);
}

std::string lower(std::string t) {
  for (char &c : t) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return t;
}

std::vector<std::string> declaredNames(SgStatement *t) {
  std::vector<std::string> out;
  if (SgVarDeclStmt *d = isSgVarDeclStmt(t))
    for (int i = 0; i < d->numberOfSymbols(); i++)
      if (d->symbol(i)) out.push_back(lower(d->symbol(i)->identifier()));
  return out;
}

// The symbol a registration call registers (its third argument).
SgSymbol *registeredSymbol(SgStatement *t) {
  SgCallStmt *c = isSgCallStmt(t);
  SgExpression *v = c && c->numberOfArgs() > 2 ? c->arg(2) : nullptr;
  return v ? v->symbol() : nullptr;
}

// Named constants declared from first up to B: PARAMETER statements and
// type declarations with the PARAMETER attribute.
std::set<std::string> constantsBefore(SgStatement *first, SgStatement *B) {
  std::set<std::string> out;
  for (SgStatement *t = first; t && !same(t, B); t = t->nextInChildList()) {
    if (SgParameterStmt *p = isSgParameterStmt(t)) {
      for (int i = 0; i < p->numberOfConstants(); i++)
        if (p->constant(i)) out.insert(lower(p->constant(i)->identifier()));
    } else if (t->variant() == VAR_DECL_STMT) {
      std::string text = lower(unparsed(t));
      size_t colons = text.find("::");
      if (colons != std::string::npos && text.substr(0, colons).find("parameter") != std::string::npos)
        for (const std::string &n : declaredNames(t)) out.insert(n);
    }
  }
  return out;
}

// Statements that declare only named constants live at module level, where
// the module variables' bounds can use them too.
bool declaresConstants(SgStatement *t, const std::set<std::string> &constants) {
  if (t->variant() == PARAMETER_STMT) return true;
  std::vector<std::string> names = declaredNames(t);
  if (names.empty()) return false;
  for (const std::string &n : names)
    if (!constants.count(n)) return false;
  return true;
}

// The index variables of the registration calls in U's body that nothing
// declares, as one declaration line (empty when there are none).
std::string indexDeclarations(SgStatement *U) {
  std::set<std::string> declared;
  std::vector<std::string> names;
  for (SgStatement *t = U->childList1(0); t; t = t->nextInChildList()) {
    for (const std::string &n : declaredNames(t)) declared.insert(n);
    SgCallStmt *c = isSgCallStmt(t);
    if (!isRegistration(t) || c->numberOfArgs() < 2) continue;
    SgExpression *ix = c->arg(1);
    if (!ix || !ix->symbol()) continue;
    std::string n = ix->symbol()->identifier();
    if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  }
  std::string line;
  for (const std::string &n : names)
    if (!declared.count(lower(n))) line += (line.empty() ? "      integer :: " : ", ") + n;
  return line.empty() ? line : line + "\n";
}

} // namespace

std::vector<std::string> namesDeclaredBy(SgStatement *s) {
  std::vector<std::string> out;
  if (!s) return out;
  for (SgSymbol *y : declaredSymbols(s))
    if (y && y->identifier()) out.push_back(lower(y->identifier()));
  if (s->variant() == DIMENSION_STMT || s->variant() == HPF_ATTR_DECL_STMT)
    for (SgExpression *l = s->expr(0); l; l = l->variant() == EXPR_LIST ? l->rhs() : nullptr) {
      SgExpression *item = l->variant() == EXPR_LIST ? l->lhs() : l;
      if (item && item->symbol() && item->symbol()->identifier()) out.push_back(lower(item->symbol()->identifier()));
    }
  return out;
}

std::string typedDeclarationClash(SgStatement *U, int interface_num) {
  std::set<std::string> seen;
  if (SgFunctionSymb *f = isSgFunctionSymb(U->symbol()))
    for (int i = 0; i < f->numberOfParameters(); i++)
      if (f->parameter(i) && f->parameter(i)->identifier()) seen.insert(lower(f->parameter(i)->identifier()));
  int n = U->numberOfChildrenList1();
  for (int j = 0; j < n - 1; j++) {
    SgStatement *t = U->childList1(j);
    if (!t || !isDecl(t)) continue;
    for (const std::string &name : namesDeclaredBy(t)) {
      if (j < interface_num) {
        seen.insert(name);
      } else if (seen.count(name)) {
        return "line " + std::to_string(t->lineNumber()) + ": " + name +
               " is a variable where the program stopped (or of an earlier typed statement): a typed "
               "declaration declares a new name";
      }
    }
  }
  return "";
}

namespace {

// Module text with, for each of its lines, the line of the generated
// routine it comes from (0: none).
struct ModuleText {
  std::string text;
  std::vector<int> lines;
  void add(const std::string &chunk, int line) {
    text += chunk;
    lines.insert(lines.end(), std::count(chunk.begin(), chunk.end(), '\n'), line);
  }
  void add(SgStatement *t) { add(joinFoldedLines(unparsed(t)), t->lineNumber()); }
};

// The first statement of the typed body from X on (the registrations come
// before it), when the source lines from it to E hold the body and nothing
// else; null otherwise.
SgStatement *verbatimStart(SgStatement *U, SgStatement *X, SgStatement *E, size_t nlines) {
  SgStatement *T = X;
  while (T && !same(T, E) && isRegistration(T) && T->lineNumber() == 0) T = T->nextInChildList();
  if (!T || same(T, E) || T->lineNumber() <= 0 || E->lineNumber() <= T->lineNumber() ||
      static_cast<size_t>(E->lineNumber()) > nlines)
    return nullptr;
  for (SgStatement *t = U->lexNext(); t && !same(t, T); t = t->lexNext())
    if (t->lineNumber() >= T->lineNumber()) return nullptr;
  return T;
}

} // namespace

std::string buildModuleText(SgFile *file, int nextModule, int interface_num, const std::vector<std::string> *source,
                            std::vector<int> *lineMap) {
  int k = nextModule - 1;
  SgStatement *U = file->functions(0);
  if (!U) return "";
  SgStatement *first = U->lexNext();
  int n = U->numberOfChildrenList1();
  SgStatement *B = U->childList1(interface_num);
  SgStatement *E = U->childList1(n - 1);
  if (!B) B = E;
  first->setComments("");

  insert_decls(B);
  insert_register_defined_vars(B);
  SgStatement *X = part_find_first_exec_stmt(B, E);
  printf("I instrumented interpreter module  \n");

  char line[64];
  ModuleText m;
  snprintf(line, sizeof line, "      MODULE  newmodule_%d\n", k);
  m.add(line, 0);
  // The routine's USE statements serve the module variables' declarations
  // too.
  for (SgStatement *t = first; t && !same(t, B); t = t->nextInChildList())
    if (t->variant() == USE_STMT) m.add(t);
  m.add(kIntrinsicsUse, 0);
  m.add(kNewerCallsUse, 0);
  m.add("      implicit none\n", 0);
  if (first->comments()) m.add(first->comments(), 0);
  first->setComments("");

  // Every variable reaches the routine as an argument, so the module does
  // not use the one before it: its module variables would clash with them.
  std::set<std::string> constants = constantsBefore(first, B);
  for (SgStatement *t = first; t && !same(t, B); t = t->nextInChildList())
    if (declaresConstants(t, constants)) m.add(t);

  m.add(indexDeclarations(U), 0);
  for (SgStatement *t = B; t && !same(t, X); t = t->nextInChildList()) m.add(t);

  m.add("      CONTAINS\n", 0);

  std::string whole = unparsed(U);
  std::string body_start = unparsed(first);
  size_t cut = body_start.empty() ? std::string::npos : whole.find(body_start);
  m.add(joinFoldedLines(whole.substr(0, cut == std::string::npos ? whole.find('\n') + 1 : cut)), U->lineNumber());

  for (SgStatement *t = first; t && !same(t, B); t = t->nextInChildList())
    if (!declaresConstants(t, constants)) m.add(t);

  // A typed array is registered only with storage: an ALLOCATABLE or
  // POINTER array (and its serial copy) is not; a serial copy is allocated
  // like its array before its registration, not after the registrations.
  std::set<std::string> noStorage;
  std::vector<std::string> allocations;
  for (SgStatement *t = X; t && !same(t, E); t = t->nextInChildList()) {
    SgSymbol *y = isRegistration(t) ? registeredSymbol(t) : nullptr;
    if (y && !place::hasStorageAtEntry(y)) noStorage.insert(lower(y->identifier()));
  }
  auto registered = [&](SgSymbol *y) {
    std::string n = y && y->identifier() ? lower(y->identifier()) : "";
    bool local = n.compare(0, 6, "local_") == 0;
    return !noStorage.count(n) && !(local && noStorage.count(n.substr(6)));
  };
  for (SgStatement *t = X; t && !same(t, E); t = t->nextInChildList()) {
    SgSymbol *y = isRegistration(t) ? registeredSymbol(t) : nullptr;
    if (y && lower(y->identifier()).compare(0, 6, "local_") == 0 && findNdimsForLocal(y) > 0)
      allocations.push_back(allocateLine(y, U));
  }
  // insert_register_defined_vars left the ALLOCATE lines on the first
  // statement after the registrations.
  auto withoutAllocations = [&](SgStatement *t) {
    if (allocations.empty() || !t->comments()) return;
    std::string c = t->comments();
    for (const std::string &a : allocations) {
      size_t at = c.find(a + "\n");
      if (at != std::string::npos) c.erase(at, a.size() + 1);
    }
    t->setComments(c.c_str());
  };

  // The typed statements go to the compiler as they were written, line for
  // line, so that its messages name their lines.
  SgStatement *T = source ? verbatimStart(U, X, E, source->size()) : nullptr;
  for (SgStatement *t = X; t; t = t->nextInChildList()) {
    withoutAllocations(t);
    if (T && same(t, T)) {
      if (t->comments()) m.add(t->comments(), t->lineNumber());
      for (int l = T->lineNumber(); l < E->lineNumber(); l++) m.add((*source)[l - 1] + "\n", l);
      t = E;
    }
    if (isRegistration(t)) {
      SgSymbol *y = registeredSymbol(t);
      if (!registered(y)) continue;
      if (y && lower(y->identifier()).compare(0, 6, "local_") == 0 && findNdimsForLocal(y) > 0)
        m.add(allocateLine(y, U) + "\n", 0);
      m.add(registrationText(t), 0);
    } else {
      m.add(t);
    }
  }
  m.add("      END\n", 0);

  printf("Generated module ; %s\n", m.text.c_str());
  if (lineMap) *lineMap = m.lines;
  return m.text;
}

char *InstrumentModule(SgFile *file, int nextModule, int interface_num, char **moduleNames) {
  (void)moduleNames;
  std::string result = buildModuleText(file, nextModule, interface_num, nullptr, nullptr);
  if (result.empty()) return nullptr;
  char *out = static_cast<char *>(malloc(result.size() + 1));
  memcpy(out, result.c_str(), result.size() + 1);
  return out;
}
