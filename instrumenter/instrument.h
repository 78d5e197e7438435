// The batch instrumenter's passes and tables.
#ifndef HPF_INSTRUMENT_H
#define HPF_INSTRUMENT_H

#include <vector>

#include "element_types.h"
#include "sg.h"
#include "stable_table.h"

// An instrumented program unit.
struct festmts {
  char *fname;     // the unit's name (owned by the tree)
  int feline;      // line of its first executable statement
  SgStatement *s;  // its header
};

// A mapped array and its serial shadow.
struct Dist_ser_pair {
  SgSymbol *symb;  // the shadow variable
  SgSymbol *val;   // the mapped array
  int scope;       // line of the naming directive's unit header
  int emit;        // 1 once copied after the current construct
};

constexpr int MAX_USED_VARS = 256;

// Entries 0 .. nextf-1 and 0 .. nextp-1; both grow as entries are written.
extern stable_table<festmts> funcs;
extern int nextf;
extern stable_table<Dist_ser_pair> pairs;
extern int nextp;

// Empties both tables (the program does so before each file).
void reset_tables();

// Registration and stop hooks. plan_included_files notes, before the
// passes change the file, which files each unit's statements come from:
// the hooks name them.
void plan_included_files(SgStatement *first);
SgStatement *transform_registration(SgStatement *s);
SgStatement *action(SgStatement *s);
void InsertFCallNode(int myline, SgStatement *s, int wfunction, int how);
SgStatement *insert_register_and_config_params(SgStatement *s);
int give_type_symbol(SgType *vtype);
int symb_ndims(SgSymbol *symb);
SgStatement *find_first_exec_stmt(SgStatement *s);
int find_outermost_scope(SgStatement *s);
int isInLoop(SgStatement *s);
void find_exec_next_stmt(SgStatement *s, int *lexnext, int *callnext);
bool isUnitHeader(SgStatement *s);
// The statements of s's first, then second child list, as they stand now.
std::vector<SgStatement *> childArray(SgStatement *s);

// The module that declares what the calls leave unresolved (hpf_ivar_id,
// HPF_PORT) and binds the call set to its run time, all under names that
// begin with hpf_, which no program may declare.
constexpr const char *kCallSetModule = "hpf_batch_calls";
// The variable the registrations pass the index in.
constexpr const char *kIdVariable = "hpf_ivar_id";
// Puts a USE of that module in every unit that has an executable statement
// (so every unit the passes may have given calls), ahead of its
// declarations.
SgStatement *use_call_set(SgStatement *first);

// Shadows of mapped arrays and filter twins.
SgStatement *insert_decls(SgStatement *first);
SgSymbol *DeclareTemporaryLike(SgSymbol *x, int sd);
SgStatement *build_filter_subroutines(SgStatement *first);
SgStatement *transform_independent_forall(SgStatement *s);
SgStatement *put_after_independent_forall(SgStatement *s, SgStatement *after);
SgStatement *insert_assign_stmt(SgAssignStmt *cass, SgStatement *after, SgStatement *cp, int flag);
void reset_emit();
Dist_ser_pair *find_pair(SgSymbol *s);

// Statement-to-subroutine generator.
void generateNewFunction(char **hpfStmtList, SgStatement *curStmt, int nLines);
int findUsedVars(const char *inputFile, char **usedVars, int *nVars);
int insertList(char **list, int *len, const char *key);
SgStatement *find_scope(SgStatement *s);

#endif
