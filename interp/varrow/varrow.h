// Later instrumentation passes: hooks and registrations of the newer call
// set, serial-copy declarations, module registration and the module builder.
#ifndef HPF_VARROW_H
#define HPF_VARROW_H

#include <string>
#include <vector>

#include "call_entries.h"
#include "inserted_intrinsics.h"
#include "sg.h"
#include "stable_table.h"
#include "server_tables.h"

// ------------------------------------------------------ shared pieces

// Attribute bits of a symbol's attribute word.
constexpr int ATTR_ARRAY_BIT = 0x2;
constexpr int ATTR_DISTRIBUTED_BIT = 0x20000;
constexpr int ATTR_ALIGNED_BIT = 0x40000;
// Passed, never declared: the registered array is a section with strides.
constexpr int ATTR_SECTION_BIT = 0x40000000;
// Passed, never declared: the unit is not RECURSIVE, so at most one of its
// frames is live (the run time keeps no registrations of earlier frames).
constexpr int ATTR_ONE_FRAME_BIT = 0x20000000;

// One instrumented unit: name, line of its first executable statement, header.
struct festmts {
  char *fname;
  int feline;
  SgStatement *s;
};
// Entries 0 .. nextf-1; the table grows as they are written.
extern stable_table<festmts> funcs;
extern int nextf;

bool isUnitHeader(SgStatement *s);
// The string argument form: "text\0" carried by a variable symbol of scope.
SgExpression *makeLiteral(const char *text, SgStatement *scope);
// The same text as "text"//char(0): it ends in a NUL whatever the compiler
// makes of a backslash (pghpf reads "\0" as two characters). The hook pass
// and its program use it, so the run time gets NUL-terminated names.
SgExpression *makeNulLiteral(const char *text, SgStatement *scope);

SgStatement *find_outermost_scope(SgStatement *s);
int isInLoop(SgStatement *s);
SgStatement *find_first_exec_stmt(SgStatement *s);
SgStatement *part_find_first_exec_stmt(SgStatement *interface, SgStatement *last);
int give_type_symbol(SgType *vtype);
// Whether a variable of type t gets a registration: not a complex, nor a
// kind that the run time has no code for.
bool registrable(SgType *t);
int symb_ndims(SgSymbol *symb);
int isHpfLocal(SgStatement *s);
// The symbols a VAR_DECL_STMT or PARAMETER_STMT declares, in order; none
// for any other statement (INTERFACE blocks and the rest).
std::vector<SgSymbol *> declaredSymbols(SgStatement *s);

// ------------------------------------------------ hook and registration pass

// Line-table globals, set by the caller before a walk.
extern intermediateFiles *parsefiles;
extern int fileIndex;
extern char *parcurFileName;

extern SgSymbol *register_var_symb;
extern SgSymbol *hpf_server_symb;
extern SgSymbol *jmp_symb;
namespace place { class ModuleTable; }
// The project's modules, when the caller has them (steerpass): units register
// the module variables and named constants they see.
extern place::ModuleTable *laterModules;
// Registration type code of a module entity, -1 when it gets none.
int laterModuleCode(SgSymbol *s);

SgStatement *transform_registrationA(SgStatement *s);
SgStatement *transform_registration(SgStatement *s);
SgStatement *action(SgStatement *s);
void InsertFCallNode(SgStatement *s, int wfunction, int how);
SgStatement *insert_register_and_config_params(SgStatement *s);
void find_exec_next_stmt(SgStatement *s, int *lexnext, int *callnext);

// ---------------------------------------- serial copies, module registration

struct parsymbs {
  char name[256];
  SgSymbol *parsymb;
};
// Entries 0 .. nextsymb-1; the table grows as they are written.
extern stable_table<parsymbs> symbtable;
extern int nextsymb;

SgStatement *insert_decls(SgStatement *moduleDecls);
int isTemplate(SgSymbol *symb);
SgSymbol *DeclareTemporaryLike(SgSymbol *x, int sd);
int findNdimsForLocal(SgSymbol *localsymb);
SgStatement *insert_register_defined_vars(SgStatement *procHedr);
SgSymbol *insertAllocateStmt(SgSymbol *symb, SgStatement *curs);
// The ALLOCATE line of serial copy symb (six blanks, the statement).
// ndims < 0: the rank of the copy's array as the unit maps it.
std::string allocateLine(SgSymbol *symb, SgStatement *scope, int ndims = -1);
// The declaration line of a unit's serial copy `copy` of mapped module
// array `array`, of registration type code and rank ndims, of the array's
// kind; empty when the type has no declaration of its own (a character, a
// derived type).
std::string moduleCopyDeclaration(const std::string &copy, const std::string &array, int code, int ndims);
SgStatement *whereDeclared(SgSymbol *x, SgStatement *start);

// ------------------------------------------------------ module builder

int isDecl(SgStatement *chld);
// Text compiled free form (no line limit): the lines the unparser folded at
// column 72 ("\n     +") joined back, so no name or literal is split.
std::string joinFoldedLines(const std::string &text);
// Module text for the first unit of file; the caller frees it with free().
char *InstrumentModule(SgFile *file, int nextModule, int interface_num, char **moduleNames);
// The module text; with source (the generated routine's lines) its typed
// statements are copied as written, and lineMap gets, for each line of the
// text, the source line it comes from (0: none). Empty when file holds no
// unit.
// Names (lower case) a declaration statement declares: typed ones, named
// constants and those of DIMENSION statements.
std::vector<std::string> namesDeclaredBy(SgStatement *s);
// Why the typed declarations of generated unit U (its first interface_num
// statements are the stopped routine's) cannot stand: one declares a name
// the routine already has (a dummy or a copied declaration). Empty when
// none does.
std::string typedDeclarationClash(SgStatement *U, int interface_num);
std::string buildModuleText(SgFile *file, int nextModule, int interface_num, const std::vector<std::string> *source,
                            std::vector<int> *lineMap);

#endif
