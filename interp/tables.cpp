// Statement and routine tables of a project, built from its parse-tree files.
#include "interp_tables.h"

#include <cstdlib>
#include <map>
#include <vector>

#include "longblocks.h"
#include "placement.h"
#include "varrow.h"
#include "server_tables.h"
#include "sg.h"
#include "table_file.h"
#include "table_names.h"
#include "unit_files.h"

namespace varrow {

FILES *files = nullptr;
FTAB *functab = nullptr;

namespace {

// How the statements of the project being built are split among the file
// records; null outside a build: the file index is then the record's.
const TableSplit *split = nullptr;

int recordOf(int find, SgStatement *s) { return split ? split->recordOf(find, s) : find; }

sourceinfo *lineRecord(int find, int line) {
  FILES &f = files[find];
  if (line < 0 || line >= f.fileSize) return nullptr;
  return &f.lineInfo[line];
}

// The line record of statement s of project file find, in the record of
// the file s was read from.
sourceinfo *lineOfStatement(int find, SgStatement *s) { return lineRecord(recordOf(find, s), s->lineNumber()); }

int lineOf(SgStatement *s) { return s ? s->lineNumber() : 0; }

// Line of a neighbour in source order, in file record r; -1 when there is
// none there.
int neighbourLine(int find, int r, SgStatement *s) {
  if (!s || s->variant() == GLOBAL_STMT || recordOf(find, s) != r) return -1;
  return s->lineNumber();
}

// Records every statement of unit (header through END) of project file
// find, except interface blocks, each in the record of its own file; unit
// is record home of units[r0]. A file that holds statements of a unit
// whose header lies elsewhere (an INCLUDE inside the unit) gets a routine
// record of the unit too (which keeps the name of the unit's own file),
// which its lines name.
void recordLines(int find, SgStatement *unit, int r0, int home, std::vector<std::vector<functable>> &units) {
  std::map<int, int> index{{r0, home}};  // the unit's routine record in each file record
  SgStatement *last = unit->lastNodeOfStmt();
  place::forUnitStatements(unit, [&](SgStatement *s) {
    int r = recordOf(find, s);
    auto at = index.find(r);
    if (at == index.end()) {
      units[r].push_back(units[r0][home]);
      at = index.emplace(r, static_cast<int>(units[r].size()) - 1).first;
    }
    if (sourceinfo *l = lineRecord(r, s->lineNumber())) {
      l->next = neighbourLine(find, r, s->lexNext());
      l->prev = neighbourLine(find, r, s->lexPrev());
      l->onbreak = 0;
      l->numOfAttachedFcalls = 0;
      l->lineNum = s->lineNumber();
      l->stmtID = s->variant();
      l->parent = lineOf(s->controlParent());
      l->isExecutable = 0;
      l->nexecution = 0;
      l->elapsed_time = 0.0;
      l->funcIndex = at->second;
      l->isInLoop = isInLoop(s);
      l->isReturnPoint = s->variant() == RETURN_STMT || s->variant() == STOP_STMT || s->thebif == last->thebif;
    }
  });
}

}  // namespace

// Line records of a file: its last statement's line plus one. The walk
// takes every statement, those of contained routines included, which
// follow the END of the unit that contains them.
int fileLength(SgFile *f, int) { return sourceLineCount(f); }

// One file record per project file, in project order, then one per file
// that INCLUDE lines brought statements from, and per unit when an INCLUDE
// inside the unit read them.
int create_functionTable_file(SgProject *project, int *nfiles) {
  TableSplit parts(project, [](SgStatement *unit, auto &&f) { place::forUnitStatements(unit, f); });
  split = &parts;
  int total = parts.count();
  files = static_cast<FILES *>(std::calloc(total > 0 ? total : 1, sizeof(FILES)));
  *nfiles = total;
  for (int r = 0; r < total; r++) startFileRecord(parts, r, files[r]);
  std::vector<std::vector<functable>> units(total);
  for (int i = 0; i < parts.projectFiles(); i++) {
    SgFile *file = project->file(i);
    int u = file->numberOfFunctions();
    for (int j = 0; j < u; j++) {
      SgStatement *unit = file->functions(j);
      if (!unit) continue;
      // Units of interface blocks have no routine record.
      SgStatement *cp = unit->controlParent();
      if (cp && cp->variant() == INTERFACE_STMT) continue;
      int r = recordOf(i, unit);
      functable ft{};
      ft.fExecStmt = lineOf(find_first_exec_stmt(unit));
      ft.isVisited = isHpfLocal(unit) ? kHpfLocalUnit : 0;
      ft.lineNum = unit->lineNumber();
      ft.ParseTreeStmt = nullptr;
      SgSymbol *sym = unit->symbol();
      tableCopyName(ft.funcName, sizeof ft.funcName, sym ? sym->identifier() : "");
      tableCopyName(ft.fileName, sizeof ft.fileName, parts.name(r));
      int d = static_cast<int>(units[r].size());
      units[r].push_back(ft);
      if (unit->variant() == PROG_HEDR_STMT) {
        files[r].isIncludeMain = 1;
        files[r].mainFuncIndex = d;
      }
      recordLines(i, unit, r, d, units);
    }
    // Each module gets a routine record after the units, so that a module
    // procedure is known by its module too (procedures of two modules may
    // share a name); its lines have none.
    for (SgStatement *s = file->firstStatement(); s; s = s->lexNext()) {
      if (s->variant() != MODULE_STMT || !s->symbol()) continue;
      int r = recordOf(i, s);
      functable ft{};
      ft.lineNum = s->lineNumber();
      tableCopyName(ft.funcName, sizeof ft.funcName, s->symbol()->identifier());
      tableCopyName(ft.fileName, sizeof ft.fileName, parts.name(r));
      units[r].push_back(ft);
    }
    place::planLongBlocks(file->firstStatement());
    transform_registration(file->firstStatement(), i);
  }
  finishUnits(files, units);
  split = nullptr;
  return 0;
}

void readParseTree(char *projectFileName, int *nfiles, FILES *in_files, FTAB *in_functab) {
  SgProject *project = new SgProject(projectFileName);
  files = in_files;
  functab = in_functab;
  create_functionTable_file(project, nfiles);
}

// Marks the lines that the call sets hook, by the rule that places the hooks:
// the walk of the hook passes (nothing inside FORALL, DO CONCURRENT,
// interface blocks or the loop an INDEPENDENT directive governs), and the
// final hook of the newer call set, marked kFinalHookOnly where the line has
// no other.
void transform_registration(SgStatement *s, int find) {
  if (isHpfLocal(s)) return;
  if (SgStatement *end = place::isUnitHeader(s) ? place::finalHookBefore(s) : nullptr)
    if (sourceinfo *r = lineOfStatement(find, end))
      if (!r->isExecutable) r->isExecutable = kFinalHookOnly;
  std::vector<SgStatement *> children = place::childArray(s);
  for (std::size_t k = 0; k < children.size(); k++) {
    SgStatement *b = children[k];
    switch (b->variant()) {
      case FORALL_CONSTRUCT_STMT:
      case DO_CONCURRENT_STMT:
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
  if (sourceinfo *r = lineOfStatement(find, s)) r->isExecutable = 1;
}

}  // namespace varrow
