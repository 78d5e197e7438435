// On-demand function generator.
#include "jessop.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "lexer.h"
#include "server_vars.h"
#include "varrow.h"

Internalfunctable curFuncTable[FUNC_TABLE_MAX];
SgFile *curSgFile = nullptr;
const char *generatorDir = nullptr;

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

char *generateNewFunction(char *hpfStmtList, char *calledFunc, char *funcName, char **usedVars, int *numOfusedVars,
                          int nextFIndex, int *interface, int ME) {
  size_t len = strlen(hpfStmtList);
  printf("in generateNewFunction : 1..=%zu\n", len);
  char *text = static_cast<char *>(malloc(len + 5));
  memcpy(text, hpfStmtList, len + 1);
  printf("in generateNewFunction : 1-1..\n");
  printf("in generateNewFunction : 2..\n");

  char base[64];
  snprintf(base, sizeof base, "tmpFile_%d", ME);
  snprintf(tmpFileName, sizeof tmpFileName, "%s", inDir(base).c_str());
  tmpStream = fopen(tmpFileName, "w");
  if (!tmpStream) {
    printf("I can not open input file : %s\n", tmpFileName);
    return nullptr;
  }
  bool written = fwrite(text, 1, len, tmpStream) == len;
  written = fclose(tmpStream) == 0 && written;
  tmpStream = nullptr;
  if (!written) {
    printf("I can not open input file : %s\n", tmpFileName);
    return nullptr;
  }
  printf("in generateNewFunction : 3..\n");

  int fi = findex(calledFunc);
  if (fi < 0) return nullptr;
  SgStatement *stopped = curFuncTable[fi].startAddr;
  SgProgHedrStmt *hedr = isSgProgHedrStmt(stopped);
  const char *scope = hedr && hedr->name() ? hedr->name()->identifier() : curFuncTable[fi].fname;
  char scopeName[256];
  snprintf(scopeName, sizeof scopeName, "%s", scope);

  int count = 0;
  if (findUsedVars(tmpFileName, scopeName, usedVars, &count) != 0) return nullptr;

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

  int position = 0;
  for (int i = 0; i < count; i++) {
    int found = find_var(scopeName, usedVars[i]);
    printf("usedvars[%d] = %s\n", i, usedVars[i]);
    if (found < 0) continue;
    printf("%s is appended as parameter \n", usedVars[i]);
    SgVariableSymb *p = new SgVariableSymb(usedVars[i]);
    sym->insertParameter(position++, *p);
  }

  int ndecls = 0;
  SgStatement *prev = header;
  int nkids = stopped->numberOfChildrenList1();
  for (int j = 0; j < nkids - 1; j++) {
    SgStatement *s = stopped->childList1(j);
    if (!isDecl(s)) continue;
    SgStatement *c = &s->copy();
    prev->insertStmtAfter(*c, *header);
    prev = c;
    ndecls++;
  }

  // The comment text prints right before END: a text without a final
  // newline would run into it.
  std::string typed = text;
  if (typed.empty() || typed.back() != '\n') typed += '\n';
  SgStatement *end = header->childList1(header->numberOfChildrenList1() - 1);
  if (end) end->addComment(typed.c_str());

  char *source = header->unparseToBuf();
  printf("UNPARSE of FIRST FUNCTION = \n %s\n", source ? source : "");
  *interface = ndecls;
  return copyOf(source ? source : "");
}

int runProgram(const char *dir, const char *const *argv, const char *outPath) {
  fflush(stdout);
  fflush(stderr);
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (dir && *dir && chdir(dir) != 0) _exit(126);
    if (outPath) {
      int fd = open(outPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (fd < 0) _exit(126);
      dup2(fd, 1);
      dup2(fd, 2);
      close(fd);
    }
    execvp(argv[0], const_cast<char *const *>(argv));
    fprintf(stderr, "cannot run %s: %s\n", argv[0], strerror(errno));
    _exit(127);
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

  const char *glenpar[] = {"glenpar", file.c_str(), nullptr};
  int st = runProgram(dir.c_str(), glenpar, nullptr);
  if (st != 0) {
    printf("glenpar %s: status %d\n", file.c_str(), st);
    return st;
  }

  std::vector<const char *> argv{"nettlen", dep.c_str()};
  for (int i = 0; i <= nextModule; i++) argv.push_back(moduleNames[i]);
  std::string count = std::to_string(interface);
  argv.push_back(count.c_str());
  argv.push_back(nullptr);
  st = runProgram(dir.c_str(), argv.data(), nullptr);
  if (st < 0) printf("system error : %d\n", st);
  return st;
}
