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
  return c && c->name() && strcmp(c->name()->identifier(), "register_var") == 0;
}

// A registration call whose "text\0" literals end in a NUL whatever the
// compiler makes of a backslash: "text"//char(0).
std::string registrationText(SgStatement *t) {
  static const std::string from = "\\0\"", to = "\"//char(0)";
  std::string text = joinFoldedLines(unparsed(t)), out;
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

char *InstrumentModule(SgFile *file, int nextModule, int interface_num, char **moduleNames) {
  (void)moduleNames;
  int k = nextModule - 1;
  SgStatement *U = file->functions(0);
  if (!U) return nullptr;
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
  std::string text;
  snprintf(line, sizeof line, "      MODULE  newmodule_%d\n", k);
  text += line;
  text += "      implicit none\n";
  if (first->comments()) text += first->comments();
  first->setComments("");

  // Every variable reaches the routine as an argument, so the module does
  // not use the one before it: its module variables would clash with them.
  std::set<std::string> constants = constantsBefore(first, B);
  for (SgStatement *t = first; t && !same(t, B); t = t->nextInChildList())
    if (declaresConstants(t, constants)) text += unparsed(t);

  text += indexDeclarations(U);
  for (SgStatement *t = B; t && !same(t, X); t = t->nextInChildList()) text += unparsed(t);

  text += "      CONTAINS\n";

  std::string whole = unparsed(U);
  std::string body_start = unparsed(first);
  size_t cut = body_start.empty() ? std::string::npos : whole.find(body_start);
  text += whole.substr(0, cut == std::string::npos ? whole.find('\n') + 1 : cut);

  for (SgStatement *t = first; t && !same(t, B); t = t->nextInChildList())
    if (!declaresConstants(t, constants)) text += unparsed(t);

  for (SgStatement *t = X; t; t = t->nextInChildList()) text += isRegistration(t) ? registrationText(t) : unparsed(t);
  text += "      END\n";

  std::string result = joinFoldedLines(text);
  char *out = static_cast<char *>(malloc(result.size() + 1));
  memcpy(out, result.c_str(), result.size() + 1);
  printf("Generated module ; %s\n", out);
  return out;
}
