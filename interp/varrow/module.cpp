// Builds the module text of a generated routine: module variables with their
// registrations, then the routine after CONTAINS.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

namespace {

std::string unparsed(SgStatement *s) {
  char *t = s->unparseToBuf();
  return t ? std::string(t) : std::string();
}

bool same(SgStatement *a, SgStatement *b) { return sgRec(a) == sgRec(b); }

// The unparser's fixed-form continuation as free-form continuation.
std::string to_free_form(const std::string &text) {
  static const std::string from = "\n     +", to = "&\n     &";
  std::string out;
  size_t pos = 0;
  for (size_t hit; (hit = text.find(from, pos)) != std::string::npos; pos = hit + from.size())
    out += text.substr(pos, hit - pos) + to;
  return out + text.substr(pos);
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
  if (first->comments()) text += first->comments();
  first->setComments("");
  if (k > 0) {
    snprintf(line, sizeof line, "      USE newmodule_%d\n", k - 1);
    first->addComment(line);
  }

  if (nextModule == 1) {
    for (SgStatement *t = first; t && !same(t, B); t = t->nextInChildList())
      if (t->variant() == PARAMETER_STMT) text += unparsed(t);
  } else if (first->variant() == PARAMETER_STMT && first->comments()) {
    text += first->comments();
  }

  for (SgStatement *t = B; t && !same(t, X); t = t->nextInChildList()) text += unparsed(t);

  text += "      CONTAINS\n";

  std::string whole = unparsed(U);
  std::string body_start = unparsed(first);
  size_t cut = body_start.empty() ? std::string::npos : whole.find(body_start);
  text += whole.substr(0, cut == std::string::npos ? whole.find('\n') + 1 : cut);

  for (SgStatement *t = first; t && !same(t, B); t = t->nextInChildList())
    if (t->variant() != PARAMETER_STMT) text += unparsed(t);

  for (SgStatement *t = X; t; t = t->nextInChildList()) text += unparsed(t);
  text += "      END\n";

  std::string result = to_free_form(text);
  char *out = static_cast<char *>(malloc(result.size() + 1));
  memcpy(out, result.c_str(), result.size() + 1);
  printf("Generated module ; %s\n", out);
  return out;
}
