// The steering run time's own table builder: fills the server's program
// tables (server_tables.h, server_state.h: files, nfiles) from a project's
// parse-tree files. Line records carry lineNum, stmtID, parent,
// isExecutable, isInLoop and isReturnPoint; routine records lineNum,
// fExecStmt, funcName and fileName. Other fields stay zero.
#ifndef HPF_GARRITH_TABLES_H
#define HPF_GARRITH_TABLES_H

class SgProject;
class SgFile;
class SgStatement;

namespace garrith {

void readParseTree(char *projectFileName, int *nfiles);
int create_functionTable_file(SgProject *project, int *nfiles);
// The last line of unit num_of_routines - 1 of f plus one (1 for no unit).
int fileLength(SgFile *f, int num_of_routines);
void transform_registration(SgStatement *s, int find);
void action(SgStatement *s, int find);
// First executable statement of s's first child list, or null.
SgStatement *find_first_exec_stmt(SgStatement *s);

}  // namespace garrith

#endif
