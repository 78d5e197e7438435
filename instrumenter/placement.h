// Where inserted calls may stand, and what a unit sees of the modules it
// uses. Both call sets (the batch instrumenter and the later passes) place
// their registrations, hooks and start-up calls through these.
#ifndef HPF_PLACEMENT_H
#define HPF_PLACEMENT_H

#include <map>
#include <set>
#include <unordered_set>
#include <string>
#include <vector>

#include "element_types.h"
#include "sg.h"

namespace place {

bool isUnitHeader(SgStatement *s);
// s in lower case (Fortran names are compared so).
std::string lowerName(const char *s);
// The statements of s's first, then second child list, as they stand now.
std::vector<SgStatement *> childArray(SgStatement *s);
// The procedures a unit or module contains.
std::vector<SgStatement *> containedUnits(SgStatement *unit);
// The procedures a unit or module contains (after its CONTAINS).
std::vector<SgStatement *> containedUnits(SgStatement *unit);
// Whether s is an action statement or construct: the kind of statement that
// ends a declaration part (not a declaration, USE, IMPLICIT, NAMELIST,
// DATA, FORMAT, ENTRY, statement function, directive, CASE, ELSE IF, END ...).
bool beginsExecution(SgStatement *s);
// Whether the unit of header s may hold calls at all (not a module, block
// data or interface body).
bool unitTakesCalls(SgStatement *header);
// Whether the unit is declared RECURSIVE: only then can more than one of
// its frames be live at once.
bool isRecursive(SgStatement *header);
// The unit's first action statement or construct: its entry calls go right
// before it. Null when there is none, or the unit takes no calls.
SgStatement *firstExecution(SgStatement *header);
// Where entry calls go in a unit without action statements: its CONTAINS,
// else its END. Null when the unit takes no calls.
SgStatement *unitEnd(SgStatement *header);
// Puts lines (USE statements) first in the body of every unit that the
// call sets insert code into: each that takes calls, or only those with an
// executable statement when executing is set.
void useInUnits(SgStatement *first, const std::string &lines, bool executing);
// Whether a call may be inserted right before s, in s's control parent.
bool takesCallBefore(SgStatement *s);

// What stands above a statement (itself included), found by climbing its
// control parents; while a ClimbCache lives, each statement's answer is
// kept, so a pass over a nest of depth d climbs d steps in all, not d * d.
struct Above {
  bfnd *unit = nullptr;  // the nearest unit header
  bfnd *loop = nullptr;  // the nearest DO or DO WHILE
  bfnd *root = nullptr;  // the file's root (GLOBAL_STMT), when attached
  bool once = false;     // a once block below the unit
  bool noCalls = false;  // WHERE, FORALL, DO CONCURRENT, an interface, module or block data below the unit
  bool hpfLocal = false; // an EXTRINSIC(HPF_LOCAL) unit
};
Above above(SgStatement *s);
// Keeps the answers of above() while it lives: statements must not move
// to other parents meanwhile (insertions are fine).
class ClimbCache {
 public:
  ClimbCache();
  ~ClimbCache();
  ClimbCache(const ClimbCache &) = delete;
  ClimbCache &operator=(const ClimbCache &) = delete;
};
// Whether s gets a stop hook of its own, with either call set: a call may
// stand before it and it is not on its construct's line (the statement of
// a logical IF), and its block does not give up its hook for the size a
// parse-tree file holds (planLongBlocks).
bool getsHook(SgStatement *s);
// Whether s is the header of an EXTRINSIC(HPF_LOCAL) routine (whose
// statements get no hook).
bool hpfLocalUnit(SgStatement *s);
// Whether a and b were read from the same file (an INCLUDE gives its
// statements the included file's name).
bool sameFile(SgStatement *a, SgStatement *b);
// The statement before which the newer call set puts a unit's final hook
// (its CONTAINS or END); null when the unit takes no calls, has no action
// statement or ends in RETURN.
SgStatement *finalHookBefore(SgStatement *header);
// Whether variable s has storage of known shape at the unit's entry: not an
// assumed-size array, nor a POINTER or ALLOCATABLE array (a serial copy
// LOCAL_x is allocated before its registration).
bool hasStorageAtEntry(SgSymbol *s);
// Whether variable s is a mapped ALLOCATABLE or POINTER array of unit
// header's own: at each entry it hands its descriptor to the run time
// (hpf_follow), which registers it and reads its storage at each stop. A
// POINTER is one whose association no call keeps: it is nullified first.
bool followsDescriptor(SgStatement *header, SgSymbol *s);
// The line that nullifies s at entry, before its call of hpf_follow,
// when s is a POINTER; else empty.
std::string nullifyLine(SgSymbol *s);
// Gives `to` (inserted right before `from`) the label of `from`, so that a
// jump to the label passes it; the label of a DO loop's terminal statement
// and of a FORMAT stays.
void moveJumpLabel(SgStatement *from, SgStatement *to);

// A variable or named constant declared in a module's declaration part.
struct ModuleEntity {
  std::string name;    // lower case
  std::string module;  // the module that declares it, lower case
  int code = -1;     // registration type code of the call set; -1: none
  int ndims = 0;
  int attr = 0;      // the symbol's attribute word
  bool constant = false;
  int why = 0;       // why a variable is left unregistered (unregisteredReason)
  bool hasValue = false;  // an integer named constant known at build time
  long long value = 0;
  bool isPrivate = false;
};

// An entity a unit sees through USE (or as a procedure of the module).
struct Visible {
  std::string local;  // the name in the unit
  const ModuleEntity *e;
};

// The modules of a project: their entities with the call set's type codes
// (computed while the module's file is the current one).
class ModuleTable {
 public:
  using CodeOf = int (*)(SgSymbol *);
  // Records the modules of the file whose first statement is `first`.
  void addFile(SgStatement *first, CodeOf code);
  // Entities of used (and host) modules that unit `header` sees and does
  // not declare itself, in declaration order; a name two modules give one
  // scope has an entity without type code or value.
  std::vector<Visible> visible(SgStatement *header) const;
  // Whether the unit or a host uses a module whose names the table may not
  // all hold: one not in the table, or one that holds an INCLUDE the
  // translator could not read or uses such a module itself.
  bool usesUnknownModule(SgStatement *header) const;
  // How many entities have a type code or a value: a kind may name a
  // constant of a module recorded later, so callers record every file
  // again while this grows.
  int known() const;

 private:
  // One USE statement: the module, and (local, module) name pairs of its
  // ONLY list or renames.
  struct Use {
    std::string module;
    bool only = false;
    std::vector<std::pair<std::string, std::string>> names;
  };
  struct Module {
    std::vector<ModuleEntity> entities;
    std::vector<Use> uses;
    bool unreadInclude = false;  // an INCLUDE line the translator kept
  };
  std::map<std::string, Module> modules_;
  // The USE statement c.
  static Use useOf(SgStatement *c);
  // One USE per module, in the order of their first: the ONLY lists and
  // renames of all, taken together (ONLY only when every one has it).
  static std::vector<Use> merged(const std::vector<Use> &uses);
  // What a USE of `module` gives (public entities, also those it uses
  // itself), by module name; `all` takes private ones too (the module's own
  // procedures see them).
  void exported(const std::string &module, bool all, std::vector<Visible> &out, std::set<std::string> &seen) const;
  void throughUse(const Use &u, std::vector<Visible> &out, std::set<std::string> &seen) const;
  // Entities of a name that one scope sees from two modules: the name is
  // ambiguous there (legal while the unit does not reference it), and no
  // call set registers it.
  static const ModuleEntity ambiguous_;
  static void markAmbiguous(std::vector<Visible> &level);
  // Whether every name a USE of module gives is in the table.
  bool wholeKnown(const std::string &module, std::set<std::string> &seen) const;
};

// The value of an integer constant expression that a kind may be written
// with: a literal, a named constant (the scope's own, its host's, or one a
// USE gives it, found in `modules` when there is one), or kind(),
// selected_real_kind() or selected_int_kind() of such constants, as
// gfortran evaluates them here. False when e is none of these.
bool constantInteger(SgExpression *e, const ModuleTable *modules, long long &out);
// The kind a TYPE_KIND type's kind expression stands for (by
// constantInteger); -1 for any other type or a kind not known at build time.
int kindValue(SgType *t, const ModuleTable *modules);
// The element table's entry for type t (an array's: its element's), kinds
// evaluated as kindValue does; null for a type or kind the table lacks.
const element_type *elementOf(SgType *t, const ModuleTable *modules);

// The names a unit declares itself (type declarations, PARAMETER, dummies),
// in lower case.
std::set<std::string> locallyDeclared(SgStatement *header);
// The name (lower case) of a function's result that the function does not
// declare itself: a variable of the function's type. Empty for any other unit.
std::string undeclaredResult(SgStatement *header);
// Names the unit uses as no variable, in lower case: called subroutines,
// referenced functions, EXTERNAL and INTRINSIC names, NAMELIST groups,
// procedures of its interface blocks, ENTRY names and the procedures it
// contains (of a single statement s: the names it holds).
std::set<std::string> procedureNames(SgStatement *unit);
// Names of the unit that are no variables of it, for both call sets: the
// procedureNames, names declared with the EXTERNAL or INTRINSIC attribute,
// statement functions, names referenced with arguments that are neither
// arrays nor substrings (typed functions and intrinsics, procedure dummies),
// the dummies that may be absent, and the names that only HPF directives
// use (the compiler reads them as comments); in lower case.
// withEntryDummies: but for the dummies of an ENTRY that are not the header's
// (registered at that ENTRY only).
std::set<std::string> notVariables(SgStatement *header, bool withEntryDummies = false);
// The dummies of the unit's statement functions: symbols of the unit that
// are no variables of it, though a variable may have the same name.
std::set<symb *> statementFunctionDummies(SgStatement *header);
// The unit's dummies that may be absent when it starts, in lower case: the
// OPTIONAL ones and those of an ENTRY that are not the header's. They are not
// registered.
std::set<std::string> mayBeAbsentDummies(SgStatement *header);
// The unit's OPTIONAL dummies, in lower case.
std::set<std::string> optionalDummies(SgStatement *header);
// Why a name the unit declares is left unregistered, as the run time tells
// it (an unregistered_reason: a named constant, a POINTER, an ALLOCATABLE,
// a derived type, COMPLEX), or UNREG_NONE. Asked of a name a call set skips.
int unregisteredReason(SgSymbol *s);
// The variables of implied DOs in the unit's declarations (PARAMETER values,
// DATA), in lower case: statement-scope names, no variables of the unit.
std::set<std::string> specImpliedDoNames(SgStatement *header);
// Whether the unit or a host holds an INCLUDE the translator kept as a line
// (a file in no folder searched, such as MPI's mpif.h): its names, their
// types and named constants among them, are unknown to the tools.
bool holdsUnreadInclude(SgStatement *header);
// Which names are a unit's own variables, one rule for both call sets: the
// names it declares (an undeclared function result too, of the function's
// type) and, in a unit of no host, under no IMPLICIT NONE, that holds no
// INCLUDE the translator could not read and uses no module missing from
// `modules` (null: uses none), the names it uses undeclared (implicitly
// typed). Elsewhere an undeclared name may be the host's, a module's or the
// unread file's, of another type or a named constant. Never the
// notVariables, a module's names, or an implied DO's variable in the
// declarations. Names in lower case.
// Whether a name (lower case) is one the instrumenters insert: a call of
// either call set or the once flag. Never a variable of the program.
bool insertedName(const std::string &name);
// Whether gfortran knows a name (lower case) as an intrinsic procedure: an
// implicitly typed variable of that name is declared where it is registered,
// where it may appear first.
bool intrinsicName(const std::string &name);
class OwnNames {
 public:
  OwnNames(SgStatement *header, const ModuleTable *modules, bool withEntryDummies);
  bool has(const std::string &name) const;
  // The function result the unit does not declare itself, or "".
  const std::string &result() const { return result_; }

 private:
  bool implicitLocals_ = false;
  std::set<std::string> declared_, notVars_, impliedDo_;
  std::string result_;
};
// The unit's own variables with storage at its entry, one symbol per name,
// by OwnNames; not an undeclared function result (registered with the
// function's type) nor statement-function dummies.
std::vector<SgSymbol *> localVariables(SgStatement *header, const ModuleTable *modules, bool withEntryDummies = false);
// The unit's ENTRY statements from its first executable statement `first`
// on: a call through one starts after it, past the registrations before
// `first`, which are made again there.
std::vector<SgStatement *> laterEntries(SgStatement *header, SgStatement *first);
// The unit's ENTRY statements before its first executable statement
// `first` (among its declarations): a call through one starts at `first`,
// as a call through the header does.
std::vector<SgStatement *> earlyEntries(SgStatement *header, SgStatement *first);
// For the sites of early entries: a GO TO `first` (to its hook, which takes
// the label), right before `first`, that ends the registrations made so
// far; then ENTRY statement `entry` moved right after it, so that a call
// through it starts past the jump. The jump gets no hook.
void jumpOverEntry(SgStatement *header, SgStatement *first, SgStatement *entry);
// The ENTRY statements jumpOverEntry moved (the only statements of the
// source the passes move).
std::unordered_set<bfnd *> &movedEntries();
// The unit's dummies (of its header and of each ENTRY) that a call entering
// at `at` (the header or one of its ENTRY statements) does not pass, in
// lower case: registered there as absent.
std::set<std::string> absentDummies(SgStatement *header, SgStatement *at);
// Storage that never moves is registered once per unit: the registrations
// of its named constants, COMMON members, SAVE variables and module
// variables (not mapped ones, whose serial copies move, nor POINTER or
// ALLOCATABLE ones) stand in IF (flag .eq. 0) THEN ... flag = 1 END IF, the
// flag a unit variable initialised by DATA.
constexpr const char *kOnceFlag = "hpf_regonce";
// Whether s, a variable of unit header, is a named constant, a COMMON
// member or a SAVE variable (by SAVE statement or attribute) and not mapped.
bool staticStorage(SgStatement *header, SgSymbol *s);
// Whether a module's entity has storage that never moves: a named constant,
// or a variable neither POINTER, ALLOCATABLE nor mapped.
bool fixedModuleStorage(const ModuleEntity &e);
// The name text a registration of v passes: its local name, and for an
// ALLOCATABLE or POINTER, after a blank, its module and its name there
// (the run time follows the variable's current storage through them).
std::string registeredName(const Visible &v);
// A new once block, right before `before` in its control parent; `lines`
// (declarations of the flag, its DATA) print before it.
SgStatement *newOnceBlock(SgStatement *header, SgStatement *before, const std::string &lines);
// Whether s is a once block or a statement inside one: no hook goes there.
bool inOnceBlock(SgStatement *s);
// Whether the unit's declaration part holds IMPLICIT NONE.
bool implicitNone(SgStatement *header);

}  // namespace place

#endif
