// Builds a subroutine around a few typed lines in the context of a unit,
// taking every name the lines use as a dummy argument, and prints it.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "instrument.h"
#include "lexer.h"

// The scanner reads from these.
extern "C" {
FILE *inf_ptr;
char *input_file;
}

namespace {

constexpr int kNameToken = 509;

// A private directory for the scratch file, made once per run.
std::string scratchPath() {
  // Stays empty when mkdtemp fails, so the next call tries again; the empty path returned then
  // makes generateNewFunction give up.
  static std::string dir;
  if (dir.empty()) {
    const char *tmp = getenv("TMPDIR");
    std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/indentXXXXXX";
    // mkdtemp overwrites the XXXXXX in place, so it needs a writable copy ending in a null byte.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return "";
    dir = buf.data();
  }
  return dir + "/userStmts";
}

}  // namespace

// The typed lines are only scanned for names, never parsed: they reach the new subroutine as
// comment text on its last statement. The result is printed to standard output.
void generateNewFunction(char **hpfStmtList, SgStatement *curStmt, int nLines) {
  std::string path = scratchPath();
  FILE *f = path.empty() ? nullptr : fopen(path.c_str(), "w");
  if (!f) {
    fprintf(stderr, "indent: cannot create the scratch file for the typed lines\n");
    return;
  }
  for (int i = 0; i < nLines; i++) fprintf(f, "%s", hpfStmtList[i]);
  fclose(f);
  char *usedVars[MAX_USED_VARS];
  int nVars = 0;
  // The scanner opens the file by name, so it must be closed before this call and removed only
  // after it.
  findUsedVars(path.c_str(), usedVars, &nVars);
  unlink(path.c_str());

  SgStatement *h = find_scope(curStmt);
  if (!h) return;
  const char *u = h->symbol() && h->symbol()->identifier() ? h->symbol()->identifier() : "";
  std::string name = std::string("NewGen_") + u;
  SgFunctionSymb *fs =
      static_cast<SgFunctionSymb *>(new SgSymbol(PROCEDURE_SYMB, name.c_str(), nullptr, curStmt->controlParent()));
  SgProcHedrStmt *nh = new SgProcHedrStmt(*fs);
  SgStatement *prev = nh;
  std::vector<SgStatement *> kids = h->childrenList1();
  // The last child is left out. Writing the bound as i + 1 also keeps an empty list from wrapping
  // below zero.
  for (size_t i = 0; i + 1 < kids.size(); i++) {
    SgStatement *c = kids[i];
    int v = c->variant();
    if (v != VAR_DECL_STMT && v != HPF_ATTR_DECL_STMT && v != HPF_ALIGN_STMT) continue;
    SgStatement &cc = c->copy();
    prev->insertStmtAfter(cc, *nh);
    // Moving prev along keeps the copied declarations in source order.
    prev = &cc;
  }
  for (int k = 0; k < nVars; k++) fs->insertParameter(k, *new SgVariableSymb(usedVars[k]));
  SgStatement *end = nh->childList1(nh->numberOfChildrenList1() - 1);
  if (end)
    for (int i = 0; i < nLines; i++) end->addComment(hpfStmtList[i]);
  char *text = nh->unparseToBuf();
  printf("Here is the function : %s\n", text ? text : "");
}

int findUsedVars(const char *inputFile, char **usedVars, int *nVars) {
  input_file = copys(inputFile);
  inf_ptr = fopen(inputFile, "r");
  if (!inf_ptr) {
    printf("I can not open input file : %s\n", inputFile);
    exit(1);
  }
  int n = 0;
  int t;
  while ((t = yylex()) != 0) {
    if (t == kNameToken) insertList(usedVars, &n, yytext);
    printf("text = %s line = %d token = %d\n", yytext, yylineno, t);
    // Cleared after the free, so a later token that sets no string can't free the same one again.
    if (yylval.str) {
      free(yylval.str);
      yylval.str = nullptr;
    }
  }
  fclose(inf_ptr);
  inf_ptr = nullptr;
  *nVars = n;
  printf("I found %d used Varibales \n", n);
  return 0;
}

// Keeps names in order of first appearance, compared with case: A, B, A leaves two entries. The
// result is 0 even when a name is dropped.
int insertList(char **list, int *len, const char *key) {
  for (int i = 0; i < *len; i++)
    if (!strcmp(list[i], key)) return 0;
  if (*len >= MAX_USED_VARS) {
    fprintf(stderr, "indent: more than %d names; %s is left out\n", MAX_USED_VARS, key);
    return 0;
  }
  // Copied because yytext changes with the next token.
  list[(*len)++] = copys(key);
  return 0;
}

// A header is its own scope; null when no enclosing statement is one.
SgStatement *find_scope(SgStatement *s) {
  for (; s; s = s->controlParent())
    if (isUnitHeader(s)) return s;
  return nullptr;
}
