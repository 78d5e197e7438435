// On-demand function generator.
#include "jessop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "lexer.h"
#include "server_vars.h"
#include "varrow.h"

extern char **environ;

Internalfunctable curFuncTable[FUNC_TABLE_MAX];
SgFile *curSgFile = nullptr;
const char *generatorDir = nullptr;
std::string generatorMessage;

extern "C" {
char *input_file = nullptr;
FILE *inf_ptr = nullptr;
}

namespace {

int numOfFuncs = 0;
char tmpFileName[256];
FILE *tmpStream = nullptr;

char *copyOf(const char *s) {
  size_t n = strlen(s) + 1;
  char *c = static_cast<char *>(malloc(n));
  memcpy(c, s, n);
  return c;
}

std::string inDir(const char *name) {
  if (!generatorDir || !*generatorDir) return name;
  return std::string(generatorDir) + "/" + name;
}

} // namespace

void openNewProject(char *depFileName) {
  static char name[256];
  snprintf(name, sizeof name, "%s", depFileName);
  char *argv[] = {nullptr, name, nullptr};
  SgProject *project = new SgProject("", 2, argv);
  curSgFile = project->file(0);
  numOfFuncs = 0;
  int n = curSgFile ? curSgFile->numberOfFunctions() : 0;
  for (int j = 0; j < n && numOfFuncs < FUNC_TABLE_MAX; j++) {
    SgStatement *u = curSgFile->functions(j);
    SgStatement *cp = u ? u->controlParent() : nullptr;
    if (!u || (cp && cp->variant() == INTERFACE_STMT)) continue;
    curFuncTable[numOfFuncs].startAddr = u;
    curFuncTable[numOfFuncs].fname = u->symbol() ? u->symbol()->identifier() : nullptr;
    numOfFuncs++;
  }
}

int findex(char *name) {
  for (int i = 0; i < numOfFuncs; i++)
    if (curFuncTable[i].fname && strcmp(curFuncTable[i].fname, name) == 0) return i;
  printf("I could not find file : %s\n", name);
  return -1;
}

int inUsedList(char **list, int len, SgSymbol *key) {
  for (int i = 0; i < len; i++)
    if (strcmp(list[i], key->identifier()) == 0) return 1;
  return 0;
}

int isParamOrModuleVar(int index) { return (symbAttributes(index) & ATTR_NAMED_CONSTANT) ? 1 : 0; }

void insertList(char **list, int *len, char *key) {
  for (int i = 0; i < *len; i++)
    if (strcmp(list[i], key) == 0) return;
  list[*len] = copyOf(key);
  (*len)++;
}

// Room of the caller's used-variable array.
static constexpr int USED_VARS_MAX = 160;

int findUsedVars(char *inputFile, char *hpfFile, char **usedVars, int *nVars) {
  input_file = copyOf(inputFile);
  inf_ptr = fopen(inputFile, "r");
  if (!inf_ptr) {
    printf("I can not open input file : %s\n", inputFile);
    return -1;
  }
  int count = 0;
  for (int t; (t = yylex()) != 0;) {
    if (t != T_NAME) continue;
    int i = find_var(hpfFile, yytext);
    if (i >= 0 && !isParamOrModuleVar(i) && count < USED_VARS_MAX) insertList(usedVars, &count, yytext);
  }
  fclose(inf_ptr);
  inf_ptr = nullptr;
  *nVars = count;
  return 0;
}

namespace {

std::string lower(std::string t) {
  for (char &c : t) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return t;
}

// "!hpf$" at i, ignoring case.
bool directiveAt(const std::string &t, size_t i) { return lower(t.substr(i, 5)) == "!hpf$"; }

// Names declared by one declaration statement: typed (with a type),
// untyped (DIMENSION and PARAMETER statements) and named constants.
struct Declared {
  std::set<std::string> typed, untyped, constants;
  void add(SgStatement *s) {
    if (SgVarDeclStmt *d = isSgVarDeclStmt(s)) {
      char *t = s->unparseToBuf();
      std::string text = t ? lower(t) : "";
      size_t colons = text.find("::");
      bool constant = colons != std::string::npos && text.substr(0, colons).find("parameter") != std::string::npos;
      for (int i = 0; i < d->numberOfSymbols(); i++)
        if (SgSymbol *y = d->symbol(i)) {
          typed.insert(lower(y->identifier()));
          if (constant) constants.insert(lower(y->identifier()));
        }
    } else if (SgParameterStmt *p = isSgParameterStmt(s)) {
      for (int i = 0; i < p->numberOfConstants(); i++)
        if (SgSymbol *y = p->constant(i)) {
          untyped.insert(lower(y->identifier()));
          constants.insert(lower(y->identifier()));
        }
    } else if (s->variant() == DIMENSION_STMT) {
      for (SgExpression *l = s->expr(0); l; l = l->rhs()) {
        SgExpression *item = l->variant() == EXPR_LIST ? l->lhs() : l;
        if (item && item->symbol()) untyped.insert(lower(item->symbol()->identifier()));
        if (l->variant() != EXPR_LIST) break;
      }
    }
  }
};

// Fortran type of a registered type code; empty when there is none.
std::string typeText(int code) {
  switch (code) {
  case TYPE_INT: return "integer";
  case TYPE_FLOAT: return "real";
  case TYPE_DOUBLE: return "double precision";
  case TYPE_CHAR: return "character";
  case TYPE_BOOL: return "logical";
  case TYPE_LONG: return "integer(kind=8)";
  case TYPE_SHORT: return "integer(kind=2)";
  case TYPE_BYTE: return "integer(kind=1)";
  default: return "";
  }
}

// A declaration line for name from its registration (with its bounds when
// withShape), or by the default implicit rule when it is not registered.
std::string declarationOf(const std::string &name, int index, bool withShape) {
  std::string type;
  if (index >= 0) type = typeText(stack[index].type);
  if (type.empty()) {
    char c = static_cast<char>(tolower(static_cast<unsigned char>(name[0])));
    type = c >= 'i' && c <= 'n' ? "integer" : "real";
  }
  std::string line = "      " + type + " :: " + name;
  if (withShape && index >= 0 && stack[index].ndims > 0) {
    line += "(";
    for (int d = 0; d < stack[index].ndims && d < MAX_VAR_DIMS; d++)
      line += (d ? "," : "") + std::to_string(stack[index].lbounds[d]) + ":" + std::to_string(stack[index].ubounds[d]);
    line += ")";
  }
  return line + "\n";
}

} // namespace

std::string withoutComments(const std::string &text) {
  std::string out;
  char quote = 0;
  bool lineStart = true;
  for (size_t i = 0; i < text.size(); i++) {
    char c = text[i];
    if (quote) {
      out += c;
      if (c == quote) {
        if (i + 1 < text.size() && text[i + 1] == quote) out += text[++i];
        else quote = 0;
      }
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '!') {
      size_t eol = text.find('\n', i);
      if (eol == std::string::npos) eol = text.size();
      if (lineStart && directiveAt(text, i)) out.append(text, i, eol - i);
      i = eol - 1;
      continue;
    }
    out += c;
    if (c == '\n') lineStart = true;
    else if (c != ' ' && c != '\t') lineStart = false;
  }
  return out;
}

std::string scannerText(const std::string &text) {
  std::string s = withoutComments(text), joined;
  // Strings emptied, continuation lines joined.
  char quote = 0;
  for (size_t i = 0; i < s.size(); i++) {
    char c = s[i];
    if (quote) {
      if (c == quote) {
        if (i + 1 < s.size() && s[i + 1] == quote) i++;
        else {
          quote = 0;
          joined += c;
        }
      } else if (c == '&') {
        size_t j = s.find_first_not_of(" \t\n", i + 1);
        if (j != std::string::npos && s[j] == '&') i = j;
      }
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
      joined += c;
    } else if (c == '&') {
      size_t eol = s.find_first_not_of(" \t", i + 1);
      if (eol != std::string::npos && s[eol] != '\n') {
        joined += ' ';
        continue;
      }
      size_t j = eol == std::string::npos ? s.size() : s.find_first_not_of(" \t\n", eol);
      if (j != std::string::npos && s[j] == '&') {
        i = j;
      } else {
        joined += ' ';
        i = (j == std::string::npos ? s.size() : j) - 1;
      }
    } else {
      joined += c;
    }
  }
  // Statements cut where no name, number or string can be split.
  const size_t limit = HPF_JOIN_MAX / 2;
  std::string out;
  size_t lineLen = 0, lastCut = std::string::npos;
  for (char c : joined) {
    out += c;
    if (c == '\n') {
      lineLen = 0;
      lastCut = std::string::npos;
      continue;
    }
    lineLen++;
    if (strchr(" ,()=*/", c)) lastCut = out.size();
    if (lineLen >= limit) {
      size_t at = lastCut == std::string::npos ? out.size() : lastCut;
      out.insert(at, "\n");
      lineLen = out.size() - at - 1;
      lastCut = std::string::npos;
    }
  }
  return out;
}

char *generateNewFunction(char *hpfStmtList, char *calledFunc, char *funcName, char **usedVars, int *numOfusedVars,
                          int nextFIndex, int *interface, int ME) {
  generatorMessage.clear();
  size_t len = strlen(hpfStmtList);
  printf("in generateNewFunction : 1..=%zu\n", len);
  char *text = static_cast<char *>(malloc(len + 5));
  memcpy(text, hpfStmtList, len + 1);
  printf("in generateNewFunction : 1-1..\n");
  printf("in generateNewFunction : 2..\n");

  // The scanner sees the statements as the compiler does: comments do not
  // continue lines and no statement is too long to scan.
  std::string scanned = scannerText(text);
  char base[64];
  snprintf(base, sizeof base, "tmpFile_%d", ME);
  snprintf(tmpFileName, sizeof tmpFileName, "%s", inDir(base).c_str());
  tmpStream = fopen(tmpFileName, "w");
  if (!tmpStream) {
    printf("I can not open input file : %s\n", tmpFileName);
    generatorMessage = std::string("cannot write ") + tmpFileName + ": " + strerror(errno);
    return nullptr;
  }
  bool written = fwrite(scanned.data(), 1, scanned.size(), tmpStream) == scanned.size();
  written = fclose(tmpStream) == 0 && written;
  tmpStream = nullptr;
  if (!written) {
    printf("I can not open input file : %s\n", tmpFileName);
    generatorMessage = std::string("cannot write ") + tmpFileName;
    return nullptr;
  }
  printf("in generateNewFunction : 3..\n");

  int fi = findex(calledFunc);
  if (fi < 0) {
    generatorMessage = std::string("the routine ") + calledFunc + " is not in the program's parse tree";
    return nullptr;
  }
  SgStatement *stopped = curFuncTable[fi].startAddr;
  SgProgHedrStmt *hedr = isSgProgHedrStmt(stopped);
  const char *scope = hedr && hedr->name() ? hedr->name()->identifier() : curFuncTable[fi].fname;
  char scopeName[256];
  snprintf(scopeName, sizeof scopeName, "%s", scope);

  // The stopped routine's declarations, all copied below.
  std::vector<SgStatement *> decls;
  Declared declared;
  int nkids = stopped->numberOfChildrenList1();
  for (int j = 0; j < nkids - 1; j++) {
    SgStatement *s = stopped->childList1(j);
    if (!isDecl(s)) continue;
    decls.push_back(s);
    declared.add(s);
  }

  int found = 0;
  if (findUsedVars(tmpFileName, scopeName, usedVars, &found) != 0) {
    generatorMessage = std::string("cannot read ") + tmpFileName;
    return nullptr;
  }
  // Named constants of the stopped routine come with its declarations.
  int count = 0;
  for (int i = 0; i < found; i++) {
    if (declared.constants.count(lower(usedVars[i]))) free(usedVars[i]);
    else usedVars[count++] = usedVars[i];
  }

  SgFunctionSymb *stoppedSym = isSgFunctionSymb(stopped->symbol());
  int nformals = stoppedSym ? stoppedSym->numberOfParameters() : 0;
  for (int i = 0; i < nformals && count < USED_VARS_MAX; i++) {
    SgSymbol *p = stoppedSym->parameter(i);
    if (p && !inUsedList(usedVars, count, p)) insertList(usedVars, &count, p->identifier());
  }
  *numOfusedVars = count;

  char newName[512];
  snprintf(newName, sizeof newName, "newfunction_%d", nextFIndex);
  snprintf(funcName, 128, "newfunction_%d", nextFIndex);

  SgType *voidType = new SgType(TYPE_VOID);
  SgStatement *outer = stopped->controlParent() ? stopped->controlParent() : stopped;
  SgFunctionSymb *sym = new SgFunctionSymb(PROCEDURE_SYMB, newName, *voidType, *outer);
  SgProcHedrStmt *header = new SgProcHedrStmt(*sym);

  // Generated routines declare every name, so a misspelt one is an error:
  // IMPLICIT NONE, then a type for what the copied declarations leave
  // untyped and for parameters they do not declare (variables of earlier
  // modules).
  std::string prologue = "      implicit none\n";
  int nprologue = 1;
  std::set<std::string> typedHere;
  for (const std::string &n : declared.untyped)
    if (!declared.typed.count(n)) {
      prologue += declarationOf(n, find_var(scopeName, n.c_str()), false);
      typedHere.insert(n);
      nprologue++;
    }

  int position = 0;
  for (int i = 0; i < count; i++) {
    int index = find_var(scopeName, usedVars[i]);
    printf("usedvars[%d] = %s\n", i, usedVars[i]);
    if (index < 0) continue;
    printf("%s is appended as parameter \n", usedVars[i]);
    SgVariableSymb *p = new SgVariableSymb(usedVars[i]);
    sym->insertParameter(position++, *p);
    std::string n = lower(usedVars[i]);
    if (!declared.typed.count(n) && !declared.untyped.count(n) && !typedHere.count(n)) {
      prologue += declarationOf(usedVars[i], index, true);
      typedHere.insert(n);
      nprologue++;
    }
  }

  int ndecls = 0;
  SgStatement *prev = header;
  for (SgStatement *s : decls) {
    SgStatement *c = &s->copy();
    prev->insertStmtAfter(*c, *header);
    prev = c;
    ndecls++;
  }

  // The typed text, without its comments, prints right before END; a text
  // without a final newline would run into it.
  std::string typed = withoutComments(text);
  if (typed.empty() || typed.back() != '\n') typed += '\n';
  SgStatement *end = header->childList1(header->numberOfChildrenList1() - 1);
  SgStatement *first = header->childList1(0);
  if (first && end && sgRec(first) != sgRec(end)) {
    first->addComment(prologue.c_str());
    end->addComment(typed.c_str());
  } else if (end) {
    end->addComment((prologue + typed).c_str());
  }

  char *source = header->unparseToBuf();
  std::string whole = source ? source : "";
  // The unparser folds long lines in fixed form; the file is compiled free
  // form, whose lines have no limit. The typed text keeps its own form.
  size_t at = whole.rfind(typed);
  if (at == std::string::npos) whole = joinFoldedLines(whole);
  else
    whole = joinFoldedLines(whole.substr(0, at)) + typed + joinFoldedLines(whole.substr(at + typed.size()));
  printf("UNPARSE of FIRST FUNCTION = \n %s\n", whole.c_str());
  *interface = ndecls + nprologue;
  return copyOf(whole.c_str());
}

int runProgram(const char *dir, const char *const *argv, const char *outPath) {
  fflush(stdout);
  fflush(stderr);
  // posix_spawn: no copy of this (large) process for every tool it runs.
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  if (dir && *dir) posix_spawn_file_actions_addchdir_np(&fa, dir);
  if (outPath) {
    posix_spawn_file_actions_addopen(&fa, 1, outPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
  }
  pid_t pid;
  int e = posix_spawnp(&pid, argv[0], &fa, nullptr, const_cast<char *const *>(argv), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (e != 0) {
    std::string msg = std::string("cannot run ") + argv[0] + ": " + strerror(e) + "\n";
    fputs(msg.c_str(), stdout);
    if (outPath) {
      std::string path = outPath[0] == '/' || !dir || !*dir ? outPath : std::string(dir) + "/" + outPath;
      if (FILE *f = fopen(path.c_str(), "w")) {
        fputs(msg.c_str(), f);
        fclose(f);
      }
    }
    return 127;
  }
  int st = 0;
  while (waitpid(pid, &st, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

int createInterpretFunc(int nextModule, char **moduleNames, int interface, char *filename) {
  std::string path = filename;
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "" : path.substr(0, slash);
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string dep = file.substr(0, file.find('.')) + ".dep";
  // The tools' messages go where the compiler's go.
  std::string errout = dir.empty() ? "errout" : dir + "/errout";

  const char *glenpar[] = {"glenpar", file.c_str(), nullptr};
  int st = runProgram(dir.c_str(), glenpar, errout.c_str());
  if (st != 0) {
    printf("glenpar %s: status %d\n", file.c_str(), st);
    return st;
  }

  std::vector<const char *> argv{"nettlen", dep.c_str()};
  for (int i = 0; i <= nextModule; i++) argv.push_back(moduleNames[i]);
  std::string count = std::to_string(interface);
  argv.push_back(count.c_str());
  argv.push_back(nullptr);
  st = runProgram(dir.c_str(), argv.data(), errout.c_str());
  if (st < 0) printf("system error : %d\n", st);
  return st;
}
