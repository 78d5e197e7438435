// Statement and routine tables of a project, as the interpreter-module
// library builds them: one file record per parse-tree file, a routine record
// per program unit and a line record per source line, indexed by line.
#ifndef HPF_INTERP_TABLES_H
#define HPF_INTERP_TABLES_H

#include <cstddef>

#include "server_tables.h"

class SgProject;
class SgFile;
class SgStatement;

namespace varrow {

enum {
  FCALL_NAME_SIZE = 256,
  FCALL_PARAMS = 32,
  FCALL_PARAM_SIZE = 128,
  FCALL_INDICES = 64,
  FCALL_TEXT_SIZE = 1024,
  ATTACHED_FCALLS = 32
};

// One call attached to a line.
struct attachedfunccalls {
  char fname[FCALL_NAME_SIZE];
  char params[FCALL_PARAMS][FCALL_PARAM_SIZE];
  int parIndices[FCALL_INDICES];
  int numOfParams;
  char fcallString[FCALL_TEXT_SIZE];
};

// The server's records (server_tables.h) with a statement handle per
// routine and the attached calls embedded in each line.
struct functable {
  FUNCTABLE_FIELDS
  SgStatement *ParseTreeStmt;
};
typedef functable FTAB;

struct sourceinfo {
  SOURCEINFO_HEAD
  attachedfunccalls attachedFcalls[ATTACHED_FCALLS];
  SOURCEINFO_TAIL
};
typedef sourceinfo SINFO;

struct intermediateFiles {
  INTERMEDIATE_FILES_FIELDS
};
typedef intermediateFiles FILES;

static_assert(sizeof(attachedfunccalls) == 5636, "call record layout");
static_assert(offsetof(sourceinfo, attachedFcalls) == 84, "line record layout");
static_assert(offsetof(sourceinfo, numOfAttachedFcalls) == 180436, "line record layout");
static_assert(offsetof(sourceinfo, elapsed_time) == 180440, "line record layout");
static_assert(offsetof(sourceinfo, funcIndex) == 180452, "line record layout");
static_assert(sizeof(sourceinfo) == 180456, "line record layout");

extern FILES *files;
extern FTAB *functab;

// Opens the project (a project that cannot be opened or names no file ends
// the program in the class layer) and builds its tables into files.
void readParseTree(char *projectFileName, int *nfiles, FILES *in_files, FTAB *in_functab);
// Builds the tables of every file of project; the count goes to *nfiles.
int create_functionTable_file(SgProject *project, int *nfiles);
// Line records of f: the last line of its last top-level unit plus one.
int fileLength(SgFile *f, int num_of_routines);
// Mark the executable lines under s in file find.
void transform_registration(SgStatement *s, int find);
void action(SgStatement *s, int find);

}  // namespace varrow

#endif
