// Statement and routine tables of a project, built from its parse-tree files.
#include "interp_tables.h"

#include <cstdlib>
#include <vector>

#include "longblocks.h"
#include "placement.h"
#include "varrow.h"
#include "server_tables.h"
#include "sg.h"
#include "table_file.h"
#include "table_names.h"

namespace varrow {

FILES *files = nullptr;
FTAB *functab = nullptr;

namespace {

sourceinfo *lineRecord(int find, int line) {
  FILES &f = files[find];
  if (line < 0 || line >= f.fileSize) return nullptr;
  return &f.lineInfo[line];
}

int lineOf(SgStatement *s) { return s ? s->lineNumber() : 0; }

// Line of a neighbour in source order; -1 when there is none.
int neighbourLine(SgStatement *s) {
  if (!s || s->variant() == GLOBAL_STMT) return -1;
  return s->lineNumber();
}

// Records every statement of unit (header through END) in file find, except
// interface blocks; unit is routine record d.
void recordLines(int find, SgStatement *unit, int d) {
  SgStatement *last = unit->lastNodeOfStmt();
  for (SgStatement *s = unit; s;) {
    if (s->variant() == INTERFACE_STMT && s != unit) {
      SgStatement *end = s->lastNodeOfStmt();
      if (end == last || end->thebif == last->thebif) break;
      s = end->lexNext();
      continue;
    }
    if (sourceinfo *r = lineRecord(find, s->lineNumber())) {
      r->next = neighbourLine(s->lexNext());
      r->prev = neighbourLine(s->lexPrev());
      r->onbreak = 0;
      r->numOfAttachedFcalls = 0;
      r->lineNum = s->lineNumber();
      r->stmtID = s->variant();
      r->parent = lineOf(s->controlParent());
      r->isExecutable = 0;
      r->nexecution = 0;
      r->elapsed_time = 0.0;
      r->funcIndex = d;
      r->isInLoop = isInLoop(s);
      r->isReturnPoint = s->variant() == RETURN_STMT || s->variant() == STOP_STMT || s->thebif == last->thebif;
    }
    if (s->thebif == last->thebif) break;
    s = s->lexNext();
  }
}

}  // namespace

// Line records of a file: its last statement's line plus one. The walk
// takes every statement, those of contained routines included, which
// follow the END of the unit that contains them.
int fileLength(SgFile *f, int) { return sourceLineCount(f); }

int create_functionTable_file(SgProject *project, int *nfiles) {
  int n = project->numberOfFiles();
  files = static_cast<FILES *>(std::calloc(n > 0 ? n : 1, sizeof(FILES)));
  *nfiles = n;
  for (int i = 0; i < n; i++) {
    SgFile *file = project->file(i);
    FILES &rec = files[i];
    int u = file->numberOfFunctions();
    const char *name = startFileRecord(project, i, file, rec, u, fileLength(file, u));

    int d = 0;
    for (int j = 0; j < u; j++) {
      SgStatement *unit = file->functions(j);
      if (!unit) continue;
      functable &ft = rec.functab[d < u ? d : u - 1];
      ft.fExecStmt = lineOf(find_first_exec_stmt(unit));
      ft.isVisited = 0;
      // The main program's routine record: units of interface blocks have none.
      if (unit->variant() == PROG_HEDR_STMT) rec.mainFuncIndex = d;
      SgStatement *cp = unit->controlParent();
      bool inInterface = cp && cp->variant() == INTERFACE_STMT;
      if (!inInterface) {
        ft.lineNum = unit->lineNumber();
        ft.ParseTreeStmt = nullptr;
        SgSymbol *sym = unit->symbol();
        tableCopyName(ft.funcName, sizeof ft.funcName, sym ? sym->identifier() : "");
        tableCopyName(ft.fileName, sizeof ft.fileName, name);
        d++;
      }
      if (isHpfLocal(unit) || inInterface) continue;
      recordLines(i, unit, d - 1);
    }
    rec.nfuncs = d;
    place::planLongBlocks(file->firstStatement());
    transform_registration(file->firstStatement(), i);
  }
  return 0;
}

void readParseTree(char *projectFileName, int *nfiles, FILES *in_files, FTAB *in_functab) {
  SgProject *project = new SgProject(projectFileName);
  files = in_files;
  functab = in_functab;
  create_functionTable_file(project, nfiles);
}

// Marks the lines that the call sets hook, by the rule that places the hooks:
// the walk of the hook passes (nothing inside FORALL, interface blocks or the
// loop an INDEPENDENT directive governs), and the final hook of the newer
// call set, marked kFinalHookOnly where the line has no other.
void transform_registration(SgStatement *s, int find) {
  if (isHpfLocal(s)) return;
  if (SgStatement *end = place::isUnitHeader(s) ? place::finalHookBefore(s) : nullptr)
    if (sourceinfo *r = lineRecord(find, end->lineNumber()))
      if (!r->isExecutable) r->isExecutable = kFinalHookOnly;
  std::vector<SgStatement *> children = place::childArray(s);
  for (std::size_t k = 0; k < children.size(); k++) {
    SgStatement *b = children[k];
    switch (b->variant()) {
      case FORALL_CONSTRUCT_STMT:
      case INTERFACE_STMT:
      case FORALL_STMT:
        action(b, find);
        break;
      case HPF_INDEPENDENT_STMT:
        action(b, find);
        k++;  // the loop the directive governs
        break;
      default:
        action(b, find);
        transform_registration(b, find);
    }
  }
}

void action(SgStatement *s, int find) {
  if (!place::getsHook(s)) return;
  if (sourceinfo *r = lineRecord(find, s->lineNumber())) r->isExecutable = 1;
}

}  // namespace varrow
