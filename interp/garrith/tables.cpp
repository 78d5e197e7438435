// The steering run time's table builder: fills the server's program tables
// from a project's parse-tree files.
#include <cstdlib>
#include <vector>

#include "garrith_tables.h"
#include "server_state.h"
#include "server_tables.h"
#include "sg.h"
#include "../table_file.h"
#include "table_names.h"

namespace garrith {

namespace {

sourceinfo *lineRecord(int find, int line) {
  intermediateFiles &f = files[find];
  if (line < 0 || line >= f.fileSize) return nullptr;
  return &f.lineInfo[line];
}

int lineOf(SgStatement *s) { return s ? s->lineNumber() : 0; }

// Line of the nearest enclosing DO or DO WHILE, s itself included; 0 when none.
int loopLine(SgStatement *s) {
  for (; s; s = s->controlParent()) {
    int v = s->variant();
    if (v == FOR_STMT || v == DO_WHILE_STMT) return s->lineNumber();
    if (v == GLOBAL_STMT) break;
  }
  return 0;
}

// Records every statement of unit, header through END, in file find.
void recordLines(int find, SgStatement *unit) {
  SgStatement *last = unit->lastNodeOfStmt();
  for (SgStatement *s = unit; s; s = s->lexNext()) {
    if (sourceinfo *r = lineRecord(find, s->lineNumber())) {
      r->lineNum = s->lineNumber();
      r->stmtID = s->variant();
      r->parent = lineOf(s->controlParent());
      r->isExecutable = 0;
      r->isInLoop = loopLine(s);
      r->isReturnPoint = s->variant() == RETURN_STMT || s->thebif == last->thebif;
    }
    if (s->thebif == last->thebif) break;
  }
}

}  // namespace

SgStatement *find_first_exec_stmt(SgStatement *s) {
  int n = s->numberOfChildrenList1();
  for (int i = 0; i < n; i++) {
    SgStatement *c = s->childList1(i);
    if (!isSgExecutableStatement(c)) continue;
    switch (c->variant()) {
      case CONTROL_END_STMT:
      case USE_STMT:
      case INCLUDE_STMT:
      case HPF_PROCESSORS_STMT:
      case HPF_TEMPLATE_STMT:
        continue;
      default:
        return c;
    }
  }
  return nullptr;
}

int fileLength(SgFile *f, int) { return sourceLineCount(f); }

int create_functionTable_file(SgProject *project, int *nfiles) {
  int n = project->numberOfFiles();
  files = static_cast<intermediateFiles *>(std::calloc(n > 0 ? n : 1, sizeof(intermediateFiles)));
  *nfiles = n;
  for (int i = 0; i < n; i++) {
    SgFile *file = project->file(i);
    intermediateFiles &rec = files[i];
    int u = file->numberOfFunctions();
    const char *name = startFileRecord(project, i, file, rec, u, fileLength(file, u));
    for (int j = 0; j < u; j++) {
      SgStatement *unit = file->functions(j);
      if (!unit) continue;
      functable &ft = rec.functab[j];
      ft.lineNum = unit->lineNumber();
      ft.fExecStmt = lineOf(find_first_exec_stmt(unit));
      SgSymbol *sym = unit->symbol();
      tableCopyName(ft.funcName, sizeof ft.funcName, sym ? sym->identifier() : "");
      tableCopyName(ft.fileName, sizeof ft.fileName, name);
      if (unit->variant() == PROG_HEDR_STMT) rec.mainFuncIndex = j;
      recordLines(i, unit);
    }
    rec.nfuncs = u;
    transform_registration(file->firstStatement(), i);
  }
  return 0;
}

void readParseTree(char *projectFileName, int *count) {
  SgProject *project = new SgProject(projectFileName);
  create_functionTable_file(project, count);
}

void transform_registration(SgStatement *s, int find) {
  std::vector<SgStatement *> children;
  int n1 = s->numberOfChildrenList1(), n2 = s->numberOfChildrenList2();
  for (int i = 0; i < n1; i++) children.push_back(s->childList1(i));
  for (int i = 0; i < n2; i++) children.push_back(s->childList2(i));
  for (SgStatement *b : children) {
    action(b, find);
    int v = b->variant();
    if (v != FORALL_CONSTRUCT_STMT && v != INTERFACE_STMT && v != FORALL_STMT) transform_registration(b, find);
  }
}

void action(SgStatement *s, int find) {
  sourceinfo *r = lineRecord(find, s->lineNumber());
  if (!r || !isSgExecutableStatement(s)) return;
  switch (s->variant()) {
    case CONTROL_END_STMT:
    case MODULE_STMT:
    case USE_STMT:
    case INCLUDE_STMT:
      return;
    default:
      break;
  }
  SgStatement *cp = s->controlParent();
  if (!cp || cp->lineNumber() != s->lineNumber()) r->isExecutable = 1;
}

}  // namespace garrith
