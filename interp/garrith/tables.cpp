// The steering run time's table builder: fills the server's program tables
// from a project's parse-tree files.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "garrith_tables.h"
#include "server_state.h"
#include "server_tables.h"
#include "sg.h"
#include "../table_file.h"
#include "table_names.h"

namespace garrith {

namespace {

// How the statements of the project being built are split among the file
// records; null outside a build: the file index is then the record's.
const TableSplit *split = nullptr;

int recordOf(int find, SgStatement *s) { return split ? split->recordOf(find, s) : find; }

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

// Records every statement of unit, header through END, of project file
// find, each in the record of its own file.
void recordLines(int find, SgStatement *unit) {
  SgStatement *last = unit->lastNodeOfStmt();
  for (SgStatement *s = unit; s; s = s->lexNext()) {
    if (sourceinfo *r = lineRecord(recordOf(find, s), s->lineNumber())) {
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
  for (SgStatement *c : s->childrenList1()) {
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

// One file record per project file, in project order, then one per file
// that INCLUDE lines brought statements from; a unit's routine record
// goes to the file of its header.
int create_functionTable_file(SgProject *project, int *nfiles) {
  TableSplit parts(project);
  split = &parts;
  int total = parts.count();
  files = static_cast<intermediateFiles *>(std::calloc(total > 0 ? total : 1, sizeof(intermediateFiles)));
  *nfiles = total;
  for (int r = 0; r < total; r++) startFileRecord(parts, r, files[r]);
  std::vector<std::vector<functable>> units(total);
  for (int i = 0; i < parts.projectFiles(); i++) {
    SgFile *file = project->file(i);
    int u = file->numberOfFunctions();
    for (int j = 0; j < u; j++) {
      SgStatement *unit = file->functions(j);
      if (!unit) continue;
      int r = recordOf(i, unit);
      functable ft{};
      ft.lineNum = unit->lineNumber();
      ft.fExecStmt = lineOf(find_first_exec_stmt(unit));
      SgSymbol *sym = unit->symbol();
      tableCopyName(ft.funcName, sizeof ft.funcName, sym ? sym->identifier() : "");
      tableCopyName(ft.fileName, sizeof ft.fileName, parts.name(r));
      if (unit->variant() == PROG_HEDR_STMT) {
        files[r].isIncludeMain = 1;
        files[r].mainFuncIndex = static_cast<int>(units[r].size());
      }
      units[r].push_back(ft);
      recordLines(i, unit);
    }
    transform_registration(file->firstStatement(), i);
  }
  finishUnits(files, units);
  split = nullptr;
  return 0;
}

void readParseTree(char *projectFileName, int *count) {
  SgProject *project = new SgProject(projectFileName);
  create_functionTable_file(project, count);
}

void transform_registration(SgStatement *s, int find) {
  std::vector<SgStatement *> children = s->childrenList1(), list2 = s->childrenList2();
  children.insert(children.end(), list2.begin(), list2.end());
  for (SgStatement *b : children) {
    action(b, find);
    int v = b->variant();
    if (v != FORALL_CONSTRUCT_STMT && v != DO_CONCURRENT_STMT && v != INTERFACE_STMT && v != FORALL_STMT)
      transform_registration(b, find);
  }
}

void action(SgStatement *s, int find) {
  sourceinfo *r = lineRecord(recordOf(find, s), s->lineNumber());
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
  // A statement an INCLUDE brought in is on a line of another file.
  const char *fc = cp ? cp->fileName() : nullptr, *fs = s->fileName();
  if (!cp || cp->lineNumber() != s->lineNumber() || (fc && fs && std::strcmp(fc, fs) != 0)) r->isExecutable = 1;
}

}  // namespace garrith
