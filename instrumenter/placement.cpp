// Where inserted calls may stand, and the module entities a unit sees.
#include "placement.h"
#include "call_entries.h"
#include "server_vars.h"

#include "longblocks.h"
#include "tb_tree.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace place {

namespace {

// A null pointer gives an empty string. Only A to Z change, whatever the locale. Fortran names
// ignore case, so the name sets in this file hold this form and expect it in lookups.
std::string lower(const char *s) {
  std::string out = s ? s : "";
  for (char &c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

// Statements that never begin the execution part, though the node-code table
// does not count them as declarations.
bool neverExecution(int v) {
  switch (v) {
    case CONTROL_END_STMT: case USE_STMT: case INCLUDE_STMT: case IMPLICIT_STMT: case NAMELIST_STMT:
    case DATA_STMT: case FORMAT_STMT: case ENTRY_STMT: case STMT_FUNCTION_STMT: case MODULE_STMT:
    case CONTAINS_STMT: case INTERFACE_STMT: case MODULE_PROC_STMT: case CASE_OPTION_STMT:
    case CASE_DEFAULT_STMT: case ELSE_IF_STMT: case BLOCK_DATA_STMT: case COMMON_STMT: case EQUIVALENCE_STMT:
    case SAVE_STMT: case PARAMETER_STMT: case DIMENSION_STMT: case EXTERNAL_STMT: case INTRINSIC_STMT:
    case INTENT_STMT: case POINTER_STMT: case ATTRIBUTE_STMT: case SEQUENCE_STMT: case VAR_DECL_STMT:
    case STRUCT_STMT: case HPF_ATTR_DECL_STMT: case HPF_DISTRIBUTE_STMT: case HPF_INHERIT_STMT:
    case HPF_ALIGN_STMT: case HPF_PROCESSORS_STMT: case HPF_TEMPLATE_STMT: case HPF_REALIGN_STMT:
    case HPF_REDISTRIBUTE_STMT: case HPF_REALIGN_DECL_STMT:
      return true;
    default:
      // A range test: a code that lies between these two is taken as non-executable as well.
      return v >= ATTR_251_STMT && v <= ATTR_256_STMT;
  }
}

// The nearest enclosing statement that is a unit header or module.
SgStatement *enclosingUnit(SgStatement *s) {
  // The climb starts at the parent, so a header asks for its host and never gets itself. The
  // answer can also be an interface block or BLOCK DATA, so a caller has to test what kind it got.
  for (SgStatement *t = s ? s->controlParent() : nullptr; t; t = t->controlParent())
    if (isUnitHeader(t) || t->variant() == MODULE_STMT || t->variant() == BLOCK_DATA_STMT ||
        t->variant() == INTERFACE_STMT)
      return t;
  return nullptr;
}

// The symbols a list names, one per item (an initialised item or a rename by
// its left side).
std::vector<SgSymbol *> listSymbols(SgExpression *list) {
  std::vector<SgSymbol *> out;
  // A list is a chain of EXPR_LIST nodes with the item on the left and the rest on the right, but
  // a single item may stand there bare. The right side of a bare item is an operand and not the
  // next item, so the walk stops after it.
  for (SgExpression *l = list; l; l = l->rhs()) {
    SgExpression *item = l->variant() == EXPR_LIST ? l->lhs() : l;
    if (item && (item->variant() == ASSIGN_OP_EXPR || item->variant() == USE_RENAME_EXPR) && item->lhs()) item = item->lhs();  // initialised
    if (item && item->symbol()) out.push_back(item->symbol());
    if (l->variant() != EXPR_LIST) break;
  }
  return out;
}

// The symbols a declaration, PARAMETER or attribute statement names.
std::vector<SgSymbol *> named(SgStatement *s) {
  std::vector<SgSymbol *> out;
  if (s->variant() == PARAMETER_STMT) {
    SgParameterStmt *p = isSgParameterStmt(s);
    for (int i = 0; p && i < p->numberOfConstants(); i++) out.push_back(p->constant(i));
    return out;
  }
  return listSymbols(s->expr(0));
}

// The dummy arguments of a unit's header, in lower case.
std::set<std::string> headerDummies(SgStatement *header) {
  std::set<std::string> names;
  // A main program has no dummies, and the cast below is for the header kinds that remain.
  if (!isUnitHeader(header) || header->variant() == PROG_HEDR_STMT) return names;
  SgProgHedrStmt *h = static_cast<SgProgHedrStmt *>(header);
  for (int i = 0; i < h->numberOfParameters(); i++)
    if (h->parameter(i) && h->parameter(i)->identifier()) names.insert(lower(h->parameter(i)->identifier()));
  return names;
}

bool hasAttr(SgExpression *attrs, int code) {
  for (SgExpression *l = attrs; l; l = l->rhs()) {
    SgExpression *a = l->variant() == EXPR_LIST ? l->lhs() : l;
    if (a && a->variant() == code) return true;
    if (l->variant() != EXPR_LIST) break;
  }
  return false;
}

// Names of a USE's ONLY list or rename list: (local, module) pairs.
void useNames(SgExpression *list, std::vector<std::pair<std::string, std::string>> &out) {
  for (SgExpression *l = list; l; l = l->rhs()) {
    SgExpression *item = l->variant() == EXPR_LIST ? l->lhs() : l;
    // A rename x => a gives the pair (x, a) and a plain name a gives (a, a). throughUse tells the
    // two apart by comparing the halves, so both must be in lower case.
    if (item && item->variant() == USE_RENAME_EXPR && item->lhs() && item->rhs() && item->lhs()->symbol() &&
        item->rhs()->symbol())
      out.push_back({lower(item->lhs()->symbol()->identifier()), lower(item->rhs()->symbol()->identifier())});
    else if (item && item->symbol())
      out.push_back({lower(item->symbol()->identifier()), lower(item->symbol()->identifier())});
    if (l->variant() != EXPR_LIST) break;
  }
}

// The declaration part of a unit or module: its first list up to the first
// action statement, CONTAINS or END.
template <class F> void eachSpec(SgStatement *unit, F f) {
  // ENTRY, DATA and FORMAT do not begin the execution part, so they do not end the walk and f sees
  // them. The statement that ends the walk is not passed to f.
  for (SgStatement *c : unit->childrenList1()) {
    int v = c->variant();
    if (v == CONTAINS_STMT || v == CONTROL_END_STMT || beginsExecution(c) || isUnitHeader(c)) break;
    f(c);
  }
}

}  // namespace

std::string lowerName(const char *s) { return lower(s); }

std::vector<SgStatement *> childArray(SgStatement *s) {
  // The first list comes before the second, and only direct children are taken, not what is nested
  // in them.
  std::vector<SgStatement *> v = s->childrenList1(), v2 = s->childrenList2();
  v.insert(v.end(), v2.begin(), v2.end());
  return v;
}

// Contained units can hang directly in either child list or below the CONTAINS statement, so all
// three places are searched. It goes one level deep: units inside a contained unit are not
// reported. A null unit gives an empty list.
std::vector<SgStatement *> containedUnits(SgStatement *unit) {
  std::vector<SgStatement *> out;
  auto take = [&](SgStatement *c) {
    if (isUnitHeader(c)) out.push_back(c);
  };
  if (!unit) return out;
  for (SgStatement *c : unit->childrenList1()) {
    take(c);
    if (c->variant() == CONTAINS_STMT)
      for (SgStatement *d : childArray(c)) take(d);
  }
  for (SgStatement *c : unit->childrenList2()) take(c);
  return out;
}

// Modules, BLOCK DATA and interface blocks are not unit headers here; callers that want them test
// for them separately. Null gives false.
bool isUnitHeader(SgStatement *s) {
  if (!s) return false;
  int v = s->variant();
  return v == PROG_HEDR_STMT || v == PROC_HEDR_STMT || v == FUNC_HEDR_STMT || v == PROS_HEDR_STMT;
}

// Being executable to the library is not enough, since it also lets some specification statements
// through; neverExecution takes those out. An ENTRY or FORMAT ahead of the first assignment is
// therefore not the start of execution.
bool beginsExecution(SgStatement *s) {
  return s && isSgExecutableStatement(s) && !neverExecution(s->variant()) && !isUnitHeader(s);
}

// A PURE procedure may call only PURE procedures: no hook or registration.
static bool isPure(SgStatement *header) {
  // The prefixes stand in the header's second expression, either as a list or as one bare prefix;
  // a bare one settles the answer.
  for (SgExpression *l = header->expr(1); l; l = l->rhs()) {
    if (l->variant() != EXPR_LIST) return l->variant() == PURE_PREFIX_EXPR;
    if (l->lhs() && l->lhs()->variant() == PURE_PREFIX_EXPR) return true;
  }
  return false;
}

bool isRecursive(SgStatement *header) {
  for (SgExpression *l = header ? header->expr(1) : nullptr; l; l = l->rhs()) {
    if (l->variant() != EXPR_LIST) return l->variant() == RECURSIVE_PREFIX_EXPR;
    if (l->lhs() && l->lhs()->variant() == RECURSIVE_PREFIX_EXPR) return true;
  }
  return false;
}

bool unitTakesCalls(SgStatement *header) {
  // A header inside an interface block only describes a procedure and has no body to instrument;
  // its host is the INTERFACE statement, which fails the test below. External units have no host
  // here and pass.
  if (!isUnitHeader(header) || isPure(header)) return false;
  SgStatement *host = enclosingUnit(header);
  return !host || isUnitHeader(host) || host->variant() == MODULE_STMT;
}

SgStatement *firstExecution(SgStatement *header) {
  // Null means that the unit takes no calls or has no action statement before CONTAINS or END.
  // Other methods here use that null as the test for an empty unit.
  if (!unitTakesCalls(header)) return nullptr;
  for (SgStatement *c : header->childrenList1()) {
    if (c->variant() == CONTAINS_STMT || isUnitHeader(c)) return nullptr;
    if (beginsExecution(c)) return c;
  }
  return nullptr;
}

void useInUnits(SgStatement *first, const std::string &lines, bool executing) {
  // The lines are not parsed into statements: they go into the comment text of the first statement
  // in the unit's body and so get printed ahead of it. With executing set, units without an action
  // statement are left out.
  for (SgStatement *s = first; s; s = s->lexNext()) {
    if (!unitTakesCalls(s) || (executing && !firstExecution(s)) || s->numberOfChildrenList1() == 0) continue;
    // The first statement of the unit's own body: a twin inserted after the
    // header is no statement of this unit.
    SgStatement *after = s->childList1(0);
    const char *old = after->comments();
    // Makes a second call with the same lines harmless: text that is already there, anywhere in
    // the comment, is not added again.
    if (old && strstr(old, lines.c_str())) continue;
    after->setComments((lines + (old ? old : "")).c_str());
  }
}

// The place before which something can be inserted so that it comes last in the unit's own body.
// With contained procedures that is CONTAINS or the first contained header, and without them the
// last child. Null when the unit takes no calls or has no children.
SgStatement *unitEnd(SgStatement *header) {
  if (!unitTakesCalls(header)) return nullptr;
  std::vector<SgStatement *> kids = header->childrenList1();
  for (SgStatement *c : kids)
    if (c->variant() == CONTAINS_STMT || isUnitHeader(c)) return c;
  return kids.empty() ? nullptr : kids.back();
}

namespace {

// Null unless a ClimbCache is alive, and then above() climbs to the top on each call. The answers
// are keyed by tree node and are right only while the statements above a kept node stay the same,
// so nothing may be moved to another parent during that time.
std::unordered_map<bfnd *, Above> *climbCache = nullptr;

// Recognises the block that newOnceBlock builds by its condition, an equality whose left side is
// the flag. The two must change together, and the name is compared with its case.
bool onceFlagIf(bfnd *b) {
  if (b->variant != IF_THEN_ELSE_STMT) return false;
  SgExpression *c = BfndMapping(b)->expr(0);
  SgSymbol *f = c && c->variant() == EQ_OP_EXPR && c->lhs() ? c->lhs()->symbol() : nullptr;
  return f && f->identifier() && !strcmp(f->identifier(), kOnceFlag);
}

// The facts of b from those of its parent (`up`, empty for the root).
Above step(const Above &up, bfnd *b) {
  // Called from the top of the tree downwards. A module sets noCalls, the header of a procedure in
  // it clears the mark again, and a WHERE in that procedure sets it once more. hpfLocal is not
  // cleared, so a procedure contained in an HPF_LOCAL one inherits it.
  Above a = up;
  int v = b->variant;
  SgStatement *s = BfndMapping(b);
  if (isUnitHeader(s)) {
    a.unit = b;
    a.once = a.noCalls = false;
    a.hpfLocal = a.hpfLocal || hpfLocalUnit(s);
  } else {
    a.once = a.once || onceFlagIf(b);
    a.noCalls = a.noCalls || v == WHERE_BLOCK_STMT || v == WHERE_STMT || v == FORALL_STMT ||
                v == FORALL_CONSTRUCT_STMT || v == DO_CONCURRENT_STMT || v == INTERFACE_STMT || v == MODULE_STMT ||
                v == BLOCK_DATA_STMT || v == GLOBAL_STMT;
  }
  // An inner loop overwrites an outer one on the way down, so the result names the nearest loop.
  if (v == FOR_STMT || v == DO_WHILE_STMT) a.loop = b;
  if (v == GLOBAL_STMT) a.root = b;
  return a;
}

}  // namespace

ClimbCache::ClimbCache() {
  // One cache at a time: a new object drops the answers of an earlier one, and the end of either
  // object turns caching off.
  delete climbCache;
  climbCache = new std::unordered_map<bfnd *, Above>();
}

ClimbCache::~ClimbCache() {
  delete climbCache;
  climbCache = nullptr;
}

Above above(SgStatement *s) {
  // The path up to the first statement whose answer is kept, or the top.
  std::vector<bfnd *> path;
  // The facts cover s itself as well as what encloses it; a caller who wants only the surroundings
  // passes the parent. The first loop collects nodes from s upwards and the second applies step
  // from the top down, because each answer builds on that of the parent.
  Above a;
  for (bfnd *b = s ? s->thebif : nullptr; b; b = parentStmt(b)) {
    if (climbCache) {
      auto f = climbCache->find(b);
      if (f != climbCache->end()) {
        a = f->second;
        break;
      }
    }
    path.push_back(b);
  }
  // A kept answer has its root set, since only attached statements are kept. Without a kept
  // answer, the path itself must end at the global statement.
  bool attached = a.root || (!path.empty() && path.back()->variant == GLOBAL_STMT);
  for (size_t i = path.size(); i-- > 0;) {
    // Each node on the path gets its answer kept, so a later sibling of s costs a single step.
    a = step(a, path[i]);
    // Only a statement in the file's tree: a detached one may move.
    if (climbCache && attached) climbCache->emplace(path[i], a);
  }
  return a;
}

bool takesCallBefore(SgStatement *s) {
  // The facts are asked of the parent and not of s: a call may stand before a WHERE block or a
  // FORALL, but not inside it.
  if (!beginsExecution(s)) return false;
  SgStatement *cp = s->controlParent();
  if (!cp || cp->variant() == SWITCH_STMT) return false;  // before the first CASE
  Above a = above(cp);
  return !a.noCalls && a.unit && unitTakesCalls(BfndMapping(a.unit));
}

// Inserted statements carry no file name and count as the same file.
bool sameFile(SgStatement *a, SgStatement *b) {
  const char *fa = a->fileName(), *fb = b->fileName();
  return !fa || !fb || std::strcmp(fa, fb) == 0;
}

// The jumps over early ENTRY statements (jumpOverEntry): no hook.
std::unordered_set<bfnd *> &entryJumps() {
  // Made on the first call and shared by the files of one run. jumpOverEntry fills it and getsHook
  // reads it.
  static std::unordered_set<bfnd *> jumps;
  return jumps;
}

bool hpfLocalUnit(SgStatement *s) {
  if (!s || (s->variant() != PROC_HEDR_STMT && s->variant() != FUNC_HEDR_STMT)) return false;
  // Only the header's own attribute list; the translator writes the
  // prefix as either code.
  std::vector<SgExpression *> todo{s->expr(1)};
  // The attribute may sit at any depth, so both sides of each node are searched; the order does
  // not matter.
  while (!todo.empty()) {
    SgExpression *e = todo.back();
    todo.pop_back();
    if (!e) continue;
    if (e->variant() == HPF_LOCAL_ATTR_EXPR || e->variant() == EXTRINSIC_HPF_LOCAL_EXPR) return true;
    todo.push_back(e->lhs());
    todo.push_back(e->rhs());
  }
  return false;
}

bool getsHook(SgStatement *s) {
  if (!takesCallBefore(s) || hookDropped(s) || entryJumps().count(s->thebif)) return false;
  // An EXTRINSIC(HPF_LOCAL) routine runs on each processor alone: no stops.
  SgStatement *cp = s->controlParent();
  bfnd *u = cp ? above(cp).unit : nullptr;
  if (u && hpfLocalUnit(BfndMapping(u))) return false;
  // In a one-line IF (a > b) x = 1, the assignment has the line number of its IF, so only the IF
  // gets a hook and the line stops once. The file is compared too, because a statement from an
  // include file can have the same number by chance.
  return !cp || cp->lineNumber() != s->lineNumber() || !sameFile(cp, s);
}

SgStatement *finalHookBefore(SgStatement *header) {
  if (!firstExecution(header)) return nullptr;
  SgStatement *end = unitEnd(header);
  SgStatement *p = end ? end->lexPrev() : nullptr;
  // A RETURN directly in the unit just before its end already closes it, so control does not fall
  // through to the end. A RETURN inside an IF does not count: the other branch still gets there,
  // and the parent test keeps the hook for it.
  if (p && p->variant() == RETURN_STMT && p->controlParent() && p->controlParent()->thebif == header->thebif)
    return nullptr;
  return end;
}

// Tells whether the address and size of s can be taken when the unit is entered. The test for
// LOCAL_ comes first, so such a name passes even when it is ALLOCATABLE. Null gives false, and a
// scalar that is neither POINTER nor ALLOCATABLE gives true.
bool hasStorageAtEntry(SgSymbol *s) {
  if (!s) return false;
  const char *n = s->identifier();
  if (n && strstr(n, "LOCAL_")) return true;  // allocated right before
  // POINTER, ALLOCATABLE: no target at entry, scalars too
  if (s->attributes() & (0x1 | 0x400)) return false;
  SgArrayType *a = isSgArrayType(s->type());
  if (!a) return true;
  SgExpression *d = a->getDimList();
  SgExpression *last = nullptr;
  for (SgExpression *l = d; l; l = l->rhs()) {
    last = l->variant() == EXPR_LIST ? l->lhs() : l;
    if (l->variant() != EXPR_LIST) break;
  }
  // Only the last dimension can be open in an assumed-size array. For a range its upper bound
  // decides: A(10,*) and A(10,0:*) both give false, A(10,0:5) gives true.
  if (last && last->variant() == DDOT_EXPR) last = last->rhs();
  return !(last && last->variant() == STAR_EXPR);
}

// Holds for POINTER or ALLOCATABLE arrays that also carry attribute 0x20000 or 0x40000. An
// ALLOCATABLE one is accepted at once; a POINTER has to pass the checks below, since nullifying it
// at entry would lose an association that must outlive the call.
bool followsDescriptor(SgStatement *header, SgSymbol *s) {
  if (!s || s->variant() != VARIABLE_SYMB || !(s->attributes() & (0x1 | 0x400)) ||
      !(s->attributes() & (0x20000 | 0x40000)) || !isSgArrayType(s->type()) || !s->identifier())
    return false;
  if (!(s->attributes() & 0x1)) return true;
  // A POINTER is nullified at each entry: one of the unit's own whose
  // association no call keeps (no dummy, no SAVE, no initial target).
  std::string name = lower(s->identifier());
  if ((s->attributes() & 0x2000) || mayBeAbsentDummies(header).count(name) || headerDummies(header).count(name))
    return false;
  bool kept = false;
  eachSpec(header, [&](SgStatement *c) {
    // A SAVE without a list applies to the whole unit, so s itself stands in as its only member. A
    // SAVE with a list from which no symbol can be read is passed over.
    if (c->variant() == SAVE_STMT && (!c->expr(0) || !listSymbols(c->expr(0)).empty()))
      for (SgSymbol *m : c->expr(0) ? listSymbols(c->expr(0)) : std::vector<SgSymbol *>{s})
        kept = kept || (m && m->identifier() && lower(m->identifier()) == name);
    if (c->variant() != VAR_DECL_STMT) return;
    for (SgExpression *l = c->expr(0); l; l = l->rhs()) {
      SgExpression *item = l->variant() == EXPR_LIST ? l->lhs() : l;
      // A declared item without an initial value is a plain reference. Any other node has the
      // declared name on its left, as in p => null(), and such an initialised pointer keeps its
      // association.
      bool plain = item && (item->variant() == VAR_REF_EXPR || item->variant() == ARRAY_REF_EXPR);
      SgSymbol *m = item && !plain && item->lhs() ? item->lhs()->symbol() : nullptr;
      kept = kept || (m && m->identifier() && lower(m->identifier()) == name);
      if (l->variant() != EXPR_LIST) break;
    }
  });
  return !kept;
}

// The text is one fixed-form source line. The 15 are six blanks, the eight characters of nullify(
// and the closing bracket: a name of 57 characters just reaches column 72, and one of 58 goes to a
// second line with its mark in column 6. Without the POINTER attribute the result is empty.
std::string nullifyLine(SgSymbol *s) {
  if (!s || !s->identifier() || !(s->attributes() & 0x1)) return "";
  std::string n = s->identifier();
  // (fixed form: a long name goes on a continuation line)
  return n.size() + 15 <= 72 ? "      nullify(" + n + ")\n" : "      nullify(\n     +" + n + ")\n";
}

// Moves the label so that jumps to from arrive at to and run what was inserted there. A FORMAT
// keeps its label, because I/O statements refer to it. A label that to already has is replaced.
void moveJumpLabel(SgStatement *from, SgStatement *to) {
  Label *l = from->thebif->label;
  if (!l || from->variant() == FORMAT_STMT) return;
  for (SgStatement *t = from->controlParent(); t; t = t->controlParent()) {
    int v = t->variant();
    // In DO 10 ... 10 X = Y the label marks the last statement of the loop, and moving it would
    // end the loop too early. The whole chain of parents is checked because nested loops may share
    // one final label.
    if ((v == FOR_STMT || v == DO_WHILE_STMT) && t->thebif->entry.Template.lbl_ptr == l) return;
  }
  to->thebif->label = l;
  from->thebif->label = nullptr;
}

std::set<std::string> locallyDeclared(SgStatement *header) {
  std::set<std::string> names = headerDummies(header);
  eachSpec(header, [&](SgStatement *c) {
    int v = c->variant();
    if (v == USE_STMT || v == IMPLICIT_STMT || v == FORMAT_STMT || v == DATA_STMT || v == INTERFACE_STMT ||
        v == NAMELIST_STMT || v == ENTRY_STMT)
      return;
    if (v == STMT_FUNCTION_STMT) return;
    // Mapping directives declare nothing; an ALIGN names its dummies there.
    if (v == HPF_ALIGN_STMT || v == HPF_REALIGN_STMT || v == HPF_REALIGN_DECL_STMT || v == HPF_DISTRIBUTE_STMT ||
        v == HPF_REDISTRIBUTE_STMT || v == HPF_REDISTRIBUTE_DECL_STMT || v == HPF_INHERIT_STMT)
      return;
    // What is left counts as declaring the names it lists, whether it gives a type or only an
    // attribute. A name in several statements enters the set once.
    for (SgSymbol *s : named(c))
      if (s) names.insert(lower(s->identifier()));
  });
  return names;
}

// For a function F(X) that does not declare F, the answer is f. With RESULT(R) and a declaration
// of R it is empty, as it is for anything but a function.
std::string undeclaredResult(SgStatement *header) {
  if (!header || header->variant() != FUNC_HEDR_STMT || !header->symbol() || !header->symbol()->type()) return "";
  std::string name = lowerName(header->symbol()->identifier());
  // With RESULT(r) the function's name is no variable; r is.
  // The translator holds the RESULT name as the header's first expression.
  SgExpression *re = header->expr(0);
  SgSymbol *r = re && re->variant() == VAR_REF_EXPR ? re->symbol() : nullptr;
  if (r && r->identifier()) name = lowerName(r->identifier());
  return locallyDeclared(header).count(name) ? "" : name;
}

namespace {

// f on every node of an expression tree.
template <class F> void eachExpr(SgExpression *e, F &f, int depth = 0) {
  // Follows the right side in the loop and recurses only to the left, so a long list does not
  // deepen the call stack. The depth counts steps both ways, and nodes beyond 10000 steps are not
  // visited. f is taken by reference, so a caller needs a named lambda.
  for (; e && depth < 10000; e = e->rhs(), depth++) {
    f(e);
    eachExpr(e->lhs(), f, depth + 1);
  }
}

void functionsCalled(SgExpression *e, std::set<std::string> &names) {
  auto f = [&](SgExpression *x) {
    // Catches only calls the tree marks as such; a call held as an array reference is found by the
    // last loop of notVariables.
    if (x->variant() == FUNC_CALL_EXPR && x->symbol() && x->symbol()->identifier())
      names.insert(lower(x->symbol()->identifier()));
  };
  eachExpr(e, f);
}

}  // namespace

// Works in two ways. For a unit header it reads the statements up to the unit's last one, those of
// contained units included. For anything else it looks at that one statement, which is how
// ModuleTable::addFile gets the names in a NAMELIST.
std::set<std::string> procedureNames(SgStatement *unit) {
  std::set<std::string> names;
  for (SgStatement *c : containedUnits(unit))
    if (c->symbol() && c->symbol()->identifier()) names.insert(lower(c->symbol()->identifier()));
  SgStatement *end = unit->lastNodeOfStmt();
  bool one = !isUnitHeader(unit);  // a single statement
  for (SgStatement *t = one ? unit : unit->lexNext(); t; t = t->lexNext()) {
    if (!one && t->thebif == end->thebif) break;
    int v = t->variant();
    SgCallStmt *c = isSgCallStmt(t);
    if (c && c->name() && c->name()->identifier()) names.insert(lower(c->name()->identifier()));
    // A header in an interface block gives its name to the scope around it, as an external
    // procedure.
    if (isUnitHeader(t) && t->symbol()) {
      SgStatement *cp = t->controlParent();
      if (cp && cp->variant() == INTERFACE_STMT) names.insert(lower(t->symbol()->identifier()));
    }
    if (v == EXTERNAL_STMT || v == INTRINSIC_STMT || v == NAMELIST_STMT) {
      for (SgExpression *e = t->expr(0); e; e = e->rhs()) {
        SgExpression *item = e->variant() == EXPR_LIST ? e->lhs() : e;
        if (item && item->symbol() && item->symbol()->identifier()) names.insert(lower(item->symbol()->identifier()));
        // A NAMELIST item may have no symbol of its own and hold the name on its left side.
        if (item && v == NAMELIST_STMT && !item->symbol() && item->lhs() && item->lhs()->symbol())
          names.insert(lower(item->lhs()->symbol()->identifier()));
        if (e->variant() != EXPR_LIST) break;
      }
    }
    if (v == ENTRY_STMT && t->symbol() && t->symbol()->identifier()) names.insert(lower(t->symbol()->identifier()));
    for (int i = 0; i < 3; i++) functionsCalled(t->expr(i), names);
    if (one) break;
  }
  return names;
}

namespace {

bool isArraySymbol(SgSymbol *s) { return s && (isSgArrayType(s->type()) || (s->attributes() & 0x2)); }

// Whether a reference's argument list holds a range (a substring's).
bool holdsRange(SgExpression *args) {
  for (SgExpression *l = args; l; l = l->rhs()) {
    SgExpression *a = l->variant() == EXPR_LIST ? l->lhs() : l;
    if (a && a->variant() == DDOT_EXPR) return true;
    if (l->variant() != EXPR_LIST) break;
  }
  return false;
}

bool isDirective(int v) {
  switch (v) {
    case HPF_ATTR_DECL_STMT: case HPF_DISTRIBUTE_STMT: case HPF_INHERIT_STMT: case HPF_ALIGN_STMT:
    case HPF_INDEPENDENT_STMT: case HPF_PROCESSORS_STMT: case HPF_TEMPLATE_STMT: case HPF_REALIGN_STMT:
    case HPF_REDISTRIBUTE_STMT: case HPF_REALIGN_DECL_STMT: case HPF_REDISTRIBUTE_DECL_STMT:
      return true;
    default:
      return false;
  }
}

// Names that only the unit's HPF directives use (an ALIGN's dummies, an
// arrangement, an undeclared ONTO or NEW name): the compiler reads the
// directives as comments, so they are no variables. Its contained units'
// statements do not count: a name they use undeclared is theirs.
std::set<std::string> directiveOnlyNames(SgStatement *header) {
  std::set<std::string> inDirectives, elsewhere = headerDummies(header);
  std::set<std::string> *into = nullptr;
  auto f = [&](SgExpression *x) {
    if (x->symbol() && x->symbol()->identifier()) into->insert(lower(x->symbol()->identifier()));
  };
  SgStatement *end = header->lastNodeOfStmt();
  for (SgStatement *t = header; t && t->thebif != end->thebif; t = t->lexNext()) {
    if (t != header && isUnitHeader(t)) {
      // Jumps to the last statement of the contained unit; the loop's own step then moves past it.
      t = t->lastNodeOfStmt();
      continue;
    }
    into = isDirective(t->variant()) ? &inDirectives : &elsewhere;
    if (t->symbol() && t->symbol()->identifier()) into->insert(lower(t->symbol()->identifier()));
    for (int i = 0; i < 3; i++) eachExpr(t->expr(i), f);
  }
  for (const std::string &n : elsewhere) inDirectives.erase(n);
  return inDirectives;
}

}  // namespace

// Collects the names that must not be taken for variables with storage, from several sources
// because each sees only part. A name missed here could be registered as a variable.
std::set<std::string> notVariables(SgStatement *header, bool withEntryDummies) {
  std::set<std::string> names = procedureNames(header), absent = mayBeAbsentDummies(header),
                        directiveOnly = directiveOnlyNames(header);
  // Keeps the dummies that only an ENTRY has. With SUBROUTINE S(A,B), B optional, and ENTRY
  // E(A,C), absent starts as b and c; absentDummies gives c, so only b stays excluded.
  if (withEntryDummies)
    for (const std::string &d : absentDummies(header, header)) absent.erase(d);
  names.insert(absent.begin(), absent.end());
  names.insert(directiveOnly.begin(), directiveOnly.end());
  eachSpec(header, [&](SgStatement *c) {
    SgSymbol *sf = c->variant() == STMT_FUNCTION_STMT && c->expr(0) ? c->expr(0)->symbol() : nullptr;
    if (sf && sf->identifier()) names.insert(lower(sf->identifier()));
    // procedureNames reads the EXTERNAL and INTRINSIC statements; this adds the same attributes
    // written in a type declaration.
    if (c->variant() == VAR_DECL_STMT && (hasAttr(c->expr(2), EXTERNAL_ATTR_EXPR) || hasAttr(c->expr(2), INTRINSIC_ATTR_EXPR)))
      for (SgSymbol *s : named(c))
        if (s && s->identifier()) names.insert(lower(s->identifier()));
  });
  // name(args) of a name that is no array, with no range: a function.
  auto f = [&](SgExpression *x) {
    // An undeclared G(X) can come out of the parser as an array reference. A range in the
    // brackets, as in C(2:3), means a substring, so C stays a variable.
    SgSymbol *s = x->variant() == ARRAY_REF_EXPR ? x->symbol() : nullptr;
    if (s && s->identifier() && x->lhs() && !isArraySymbol(s) && !holdsRange(x->lhs()))
      names.insert(lower(s->identifier()));
  };
  SgStatement *end = header->lastNodeOfStmt();
  for (SgStatement *t = header->lexNext(); t && t->thebif != end->thebif; t = t->lexNext()) {
    if (isUnitHeader(t)) {  // a contained unit's statements are its own
      t = t->lastNodeOfStmt();
      continue;
    }
    if (t->variant() == STMT_FUNCTION_STMT) continue;  // its dummies are no references
    for (int i = 0; i < 3; i++) eachExpr(t->expr(i), f);
  }
  return names;
}

// Returns symbols and not names: in F(X) = X*2 the dummy X may share its name with a real variable
// of the unit, which has to stay in the list that localVariables makes.
std::set<symb *> statementFunctionDummies(SgStatement *header) {
  std::set<symb *> out;
  eachSpec(header, [&](SgStatement *c) {
    SgFunctionSymb *f = c->variant() == STMT_FUNCTION_STMT && c->expr(0) ? isSgFunctionSymb(c->expr(0)->symbol()) : nullptr;
    for (int i = 0; f && i < f->numberOfParameters(); i++)
      if (SgSymbol *d = f->parameter(i)) out.insert(d->thesymb);
  });
  return out;
}

std::set<std::string> specImpliedDoNames(SgStatement *header) {
  std::set<std::string> names;
  auto f = [&](SgExpression *x) {
    if (x->variant() == IMPLIED_DO_EXPR && x->symbol() && x->symbol()->identifier())
      names.insert(lower(x->symbol()->identifier()));
  };
  eachSpec(header, [&](SgStatement *c) {
    for (int i = 0; i < 3; i++) eachExpr(c->expr(i), f);
  });
  return names;
}

std::set<std::string> optionalDummies(SgStatement *header) {
  std::set<std::string> names;
  eachSpec(header, [&](SgStatement *c) {
    // OPTIONAL comes in two forms, as an attribute in a type declaration and as a statement of its
    // own.
    bool optional = (c->variant() == VAR_DECL_STMT && hasAttr(c->expr(2), OPTIONAL_ATTR_EXPR)) ||
                    (c->variant() == ATTRIBUTE_STMT && c->expr(1) && c->expr(1)->variant() == OPTIONAL_ATTR_EXPR);
    if (optional)
      for (SgSymbol *s : named(c))
        if (s && s->identifier()) names.insert(lower(s->identifier()));
  });
  return names;
}

// The first reason that fits wins, so a POINTER of derived type is reported as a pointer. Null
// gives UNREG_NONE, the same answer as for a symbol that can be registered.
int unregisteredReason(SgSymbol *s) {
  if (!s) return UNREG_NONE;
  if (s->attributes() & 0x1) return UNREG_POINTER;
  if (s->attributes() & 0x400) return UNREG_ALLOCATABLE;
  SgType *t = s->type();
  SgType *b = t ? t->internalBaseType() : nullptr;
  if (b && b->variant() == TYPE_DERIVED) return UNREG_DERIVED;
  if (b && b->variant() == TYPE_COMPLEX) return UNREG_COMPLEX;
  // A type with a KIND hides its base type one level down; without this look a complex variable
  // with a kind would pass as a simple one.
  if (b && b->variant() == TYPE_KIND) {
    data_type *k = b->thetype->entry.kind_decl.base_type;
    SgType *kb = k ? TypeMapping(k) : nullptr;
    if (kb && kb->variant() == TYPE_COMPLEX) return UNREG_COMPLEX;
  }
  if (s->variant() == CONSTANT_SYMB || (s->attributes() & 0x200)) return UNREG_CONSTANT;
  // Size and element type matter only for variables; named constants have left above with their
  // own reason.
  if (s->variant() == VARIABLE_SYMB) {
    if (!hasStorageAtEntry(s)) return UNREG_ASSUMED_SIZE;
    if (!elementOf(t, nullptr)) return UNREG_KIND;
  }
  return UNREG_NONE;
}

std::set<std::string> mayBeAbsentDummies(SgStatement *header) {
  // Two groups of names: the optional dummies, and those that only an ENTRY lists, which have no
  // actual argument when the unit is called by its header.
  std::set<std::string> names = optionalDummies(header);
  if (!isUnitHeader(header) || header->variant() == PROG_HEDR_STMT) return names;
  SgProgHedrStmt *h = static_cast<SgProgHedrStmt *>(header);
  std::set<std::string> own = headerDummies(header);
  // An ENTRY's dummy list is its second expression.
  for (int i = 0; i < h->numberOfEntryPoints(); i++)
    if (SgStatement *en = h->entryPoint(i))
      for (SgSymbol *d : listSymbols(en->expr(1)))
        if (d->identifier() && !own.count(lower(d->identifier()))) names.insert(lower(d->identifier()));
  return names;
}

std::vector<SgStatement *> laterEntries(SgStatement *header, SgStatement *first) {
  std::vector<SgStatement *> out;
  if (!first) return out;
  SgStatement *end = header->lastNodeOfStmt();
  for (SgStatement *t = first; t && t->thebif != end->thebif; t = t->lexNext()) {
    if (isUnitHeader(t)) {  // a contained unit's statements are its own
      t = t->lastNodeOfStmt();
      continue;
    }
    // Takes only an ENTRY that stands directly in this unit, not one below another statement.
    if (t->variant() == ENTRY_STMT && t->controlParent() && t->controlParent()->thebif == header->thebif)
      out.push_back(t);
  }
  return out;
}

// The counterpart of laterEntries: the ENTRY statements ahead of the first action statement, in
// source order. These are the ones that still stand among the declarations.
std::vector<SgStatement *> earlyEntries(SgStatement *header, SgStatement *first) {
  std::vector<SgStatement *> out;
  if (!first) return out;
  for (SgStatement *c : header->childrenList1()) {
    if (c->thebif == first->thebif) break;
    if (c->variant() == ENTRY_STMT) out.push_back(c);
  }
  return out;
}

// Leaves GOTO L, then the ENTRY, then first with label L. A call by the header jumps over the
// ENTRY and over anything put between it and first. A second call with the same first reuses L and
// gives GOTO, E1, GOTO, E2, first, so entering at E1 also passes over E2.
void jumpOverEntry(SgStatement *header, SgStatement *first, SgStatement *entry) {
  SgStatement *cp = first->controlParent();
  Label *target = first->thebif->label;
  if (!target) {
    // A label the unit does not use.
    std::set<int> used;
    SgStatement *end = header->lastNodeOfStmt();
    // The unit's last statement is read before the loop ends, so a label on it counts as used as
    // well.
    for (SgStatement *t = header; t; t = t->lexNext()) {
      if (t->thebif->label) used.insert(t->thebif->label->stateno);
      if (t->thebif == end->thebif) break;
    }
    // Counts down from the largest five-digit label: if 99999 is taken and 99998 is not, the
    // answer is 99998.
    int value = 99999;
    while (used.count(value)) value--;
    SgLabel *l = new SgLabel(value);
    target = l->thelabel;
    target->scope = header->thebif;
    target->labdefined = 1;
    // The link has to run both ways: the label names its statement here, and the statement gets
    // the label in the next line.
    target->statbody = first->thebif;
    first->thebif->label = target;
  }
  target->labused = 1;
  SgGotoStmt *jump = new SgGotoStmt(*LabelMapping(target));
  jump->setlineNumber(first->lineNumber());
  first->insertStmtBefore(*jump, *cp);
  // The GOTO is an executable statement and would otherwise pass getsHook as a line of the
  // program.
  entryJumps().insert(jump->thebif);
  // The GOTO has to be in place by now: both go directly before first, so the one inserted later
  // stands nearer to it.
  SgStatement *moved = entry->extractStmt();
  first->insertStmtBefore(*moved, *cp);
  movedEntries().insert(moved->thebif);
}

std::unordered_set<bfnd *> &movedEntries() {
  static std::unordered_set<bfnd *> moved;
  return moved;
}

// The dummies of the header and its ENTRY statements together, less those of the entry point at,
// which is the header or one of the ENTRY statements. For S(A,B) with ENTRY E(A,C), entering at
// the header lacks c and entering at E lacks b.
std::set<std::string> absentDummies(SgStatement *header, SgStatement *at) {
  std::set<std::string> all = headerDummies(header), present;
  if (!isUnitHeader(header) || header->variant() == PROG_HEDR_STMT) return all;
  SgProgHedrStmt *h = static_cast<SgProgHedrStmt *>(header);
  for (int i = 0; i < h->numberOfEntryPoints(); i++)
    if (SgStatement *en = h->entryPoint(i))
      for (SgSymbol *d : listSymbols(en->expr(1)))
        if (d->identifier()) all.insert(lower(d->identifier()));
  if (at->thebif == header->thebif) {
    present = headerDummies(header);
  } else {
    for (SgSymbol *d : listSymbols(at->expr(1)))
      if (d->identifier()) present.insert(lower(d->identifier()));
  }
  for (const std::string &d : present) all.erase(d);
  return all;
}

bool holdsUnreadInclude(SgStatement *header) {
  bool unread = false;
  // The hosts are searched too, since an INCLUDE still standing in a host's declarations may
  // declare names that this unit sees.
  for (SgStatement *u = header; u && !unread && (isUnitHeader(u) || u->variant() == MODULE_STMT);
       u = enclosingUnit(u))
    eachSpec(u, [&](SgStatement *c) { unread = unread || c->variant() == INCLUDE_STMT; });
  return unread;
}

OwnNames::OwnNames(SgStatement *header, const ModuleTable *modules, bool withEntryDummies) {
  if (!isUnitHeader(header)) return;
  SgStatement *host = header->controlParent();
  bool usesModule = false;
  eachSpec(header, [&](SgStatement *c) { usesModule = usesModule || c->variant() == USE_STMT; });
  // An undeclared name may pass as an implicit local only if nothing else can explain it: no host
  // unit or module, no IMPLICIT NONE, no INCLUDE left in the tree and no module of unknown
  // content. Without a module table, a single USE is enough to rule it out.
  implicitLocals_ = (!host || host->variant() == GLOBAL_STMT) && !implicitNone(header) &&
                    !holdsUnreadInclude(header) && (modules ? !modules->usesUnknownModule(header) : !usesModule);
  declared_ = locallyDeclared(header);
  notVars_ = notVariables(header, withEntryDummies);
  impliedDo_ = specImpliedDoNames(header);
  if (modules)
    for (const Visible &v : modules->visible(header)) notVars_.insert(v.local);
  result_ = undeclaredResult(header);
  // The function's result has a type from the header although no declaration names it, so it
  // counts as declared.
  if (!result_.empty()) declared_.insert(result_);
}

bool insertedName(const std::string &name) {
  if (name == kOnceFlag) return true;
  // Hooks other than hpf_server's (code 5) are never inserted: a variable
  // may take their names (init_hpf_server's too).
  for (const call_entry &c : kCallEntries)
    if ((c.hook < 0 || c.hook == 5) && lower(c.name) == name) return true;
  return false;
}

bool intrinsicName(const std::string &name) {
  // Fortran 95's intrinsic functions and the GNU ones a program meets most.
  static const std::set<std::string> names = {
      "abs", "achar", "acos", "adjustl", "adjustr", "aimag", "aint", "all", "allocated", "alog", "alog10", "amax0",
      "amax1", "amin0", "amin1", "amod", "anint", "any", "asin", "associated", "atan", "atan2", "bit_size", "btest",
      "cabs", "ccos", "ceiling", "cexp", "char", "clog", "cmplx", "conjg", "cos", "cosh", "count", "csin", "csqrt",
      "cshift", "dabs", "dacos", "dasin", "datan", "datan2", "dble", "dcos", "dcosh", "ddim", "dexp", "digits", "dim",
      "dint", "dlog", "dlog10", "dmax1", "dmin1", "dmod", "dnint", "dot_product", "dprod", "dsign", "dsin", "dsinh",
      "dsqrt", "dtan", "dtanh", "eoshift", "epsilon", "exp", "exponent", "float", "floor", "fraction", "huge",
      "iabs", "iachar", "iand", "ibclr", "ibits", "ibset", "ichar", "idim", "idint", "idnint", "ieor", "ifix",
      "index", "int", "ior", "ishft", "ishftc", "isign", "kind", "lbound", "len", "len_trim", "lge", "lgt", "lle",
      "llt", "log", "log10", "logical", "matmul", "max", "max0", "max1", "maxexponent", "maxloc", "maxval", "merge",
      "min", "min0", "min1", "minexponent", "minloc", "minval", "mod", "modulo", "nearest", "nint", "not", "null",
      "pack", "precision", "present", "product", "radix", "range", "real", "repeat", "reshape", "rrspacing", "scale",
      "scan", "selected_int_kind", "selected_real_kind", "set_exponent", "shape", "sign", "sin", "sinh", "size",
      "sngl", "spacing", "spread", "sqrt", "sum", "tan", "tanh", "tiny", "transfer", "transpose", "trim", "ubound",
      "unpack", "verify", "and", "or", "xor", "rand", "irand", "time", "etime", "dtime", "second", "secnds",
      "iargc", "getpid", "hostnm", "fdate", "ctime", "lshift", "rshift", "loc", "sizeof", "dfloat", "dreal",
      "imag", "zabs", "zexp", "zlog", "zsqrt", "erf", "erfc", "gamma", "lgamma", "bessel_j0", "besj0", "besj1",
      "hypot", "popcnt", "poppar", "leadz", "trailz", "storage_size", "new_line", "system", "access", "chdir",
      "getcwd", "ierrno", "isatty", "signal", "stat", "fstat", "lstat", "umask", "unlink", "link", "rename",
      "kill", "sleep", "alarm", "ran", "srand", "abort", "exit", "flush", "fnum", "ftell", "fseek", "getc",
      "putc", "fget", "fput", "ttynam", "mclock", "mclock8", "time8", "ltime", "gmtime", "idate", "itime",
      "date_and_time", "cpu_time", "random_number", "system_clock", "num_images", "this_image"};
  // The lookup is exact, so the name must come in lower case. The set is built once, on the first
  // call.
  return names.count(name) > 0;
}

bool OwnNames::has(const std::string &name) const {
  // The exclusions come first and beat even a declaration. A declared name is then accepted at
  // once; an undeclared one needs a unit where implicit locals are possible, and it must not be
  // the index of an implied DO.
  return !notVars_.count(name) && !insertedName(name) && (declared_.count(name) || (implicitLocals_ && !impliedDo_.count(name)));
}

// Gives the variables of the unit's own scope that have storage at entry, one symbol for each
// name. Names from hosts and modules are not among them.
std::vector<SgSymbol *> localVariables(SgStatement *header, const ModuleTable *modules, bool withEntryDummies) {
  std::vector<SgSymbol *> out;
  if (!isUnitHeader(header)) return out;
  OwnNames own(header, modules, withEntryDummies);
  std::set<std::string> seen;
  std::set<symb *> stmtDummies = statementFunctionDummies(header);
  SgProgHedrStmt *h = static_cast<SgProgHedrStmt *>(header);
  for (SgSymbol *sy = h->firstSymbolInScope(); sy; sy = sy->nextInScope()) {
    if (sy->variant() != VARIABLE_SYMB || !sy->identifier() || stmtDummies.count(sy->thesymb)) continue;
    if (!sy->scope() || sy->scope()->thebif != header->thebif) continue;
    std::string n = lower(sy->identifier());
    // Leaves out only an undeclared function result: result() is empty for a declared one, which
    // therefore stays in the list.
    if (n == own.result() || !own.has(n)) continue;
    // The name is marked as seen only when the symbol has storage, so a symbol without storage
    // does not block a later one of the same name.
    if (hasStorageAtEntry(sy) && seen.insert(n).second) out.push_back(sy);
  }
  return out;
}

bool staticStorage(SgStatement *header, SgSymbol *s) {
  // Attributes 0x20000 and 0x40000 rule out static storage before anything else is asked, so a
  // COMMON member that carries one of them gives false too.
  if (!s || !s->identifier() || (s->attributes() & (0x20000 | 0x40000))) return false;
  if (s->attributes() & 0x2000) return true;
  if (s->variant() == CONSTANT_SYMB || (s->attributes() & 0x200)) return true;  // a named constant
  std::string name = lower(s->identifier());
  bool common = false;
  eachSpec(header, [&](SgStatement *c) {
    if (c->variant() != COMMON_STMT) return;
    for (SgExpression *g = c->expr(0); g && !common; g = g->rhs()) {
      // Each item of a COMMON statement is a block with its members in a list on the left, hence
      // the inner loop. Only the declarations of this unit are searched.
      SgExpression *block = g->variant() == EXPR_LIST ? g->lhs() : g;
      for (SgSymbol *m : listSymbols(block ? block->lhs() : nullptr))
        if (m && m->identifier() && lower(m->identifier()) == name) common = true;
      if (g->variant() != EXPR_LIST) break;
    }
  });
  return common;
}

bool fixedModuleStorage(const ModuleEntity &e) {
  return e.constant || !(e.attr & (0x1 | 0x400 | 0x20000 | 0x40000));
}

std::string registeredName(const Visible &v) {
  // A variable q of module m used as p registers as "p" when it is plain, and as "p m q" when it
  // is a POINTER or ALLOCATABLE.
  if (v.e->constant || !(v.e->attr & (0x1 | 0x400)) || v.e->module.empty()) return v.local;
  return v.local + " " + v.e->module + " " + v.e->name;
}

// Puts IF (flag .EQ. 0) THEN, flag = 1, END IF before the given statement and returns the IF, so
// that a caller can add to it. The block runs once only if the flag starts at 0 and keeps its
// value between calls. onceFlagIf relies on this form of the condition.
SgStatement *newOnceBlock(SgStatement *header, SgStatement *before, const std::string &lines) {
  SgSymbol *flag = new SgVariableSymb(kOnceFlag, *header);
  SgExpression *cond = new SgExpression(EQ_OP_EXPR, new SgVarRefExp(*flag), new SgValueExp(0), nullptr);
  SgStatement *done = new SgAssignStmt(*new SgVarRefExp(*flag), *new SgValueExp(1));
  SgIfStmt *once = new SgIfStmt(*cond, *done);
  before->insertStmtBefore(*once, *before->controlParent());
  // The same line number on both makes getsHook refuse the assignment, which then looks like part
  // of its IF's line.
  done->setlineNumber(before->lineNumber());
  once->setlineNumber(before->lineNumber());
  once->setComments(lines.c_str());
  return once;
}

// True for the IF of the block itself as well, since above() includes the statement it is given.
bool inOnceBlock(SgStatement *s) { return above(s).once; }

bool implicitNone(SgStatement *header) {
  bool none = false;
  eachSpec(header, [&](SgStatement *c) {
    // An IMPLICIT statement without any type rule is IMPLICIT NONE. Only this unit's own
    // declarations count, not those of a host.
    if (c->variant() == IMPLICIT_STMT && !c->expr(0)) none = true;
  });
  return none;
}

void ModuleTable::addFile(SgStatement *first, CodeOf code) {
  for (SgStatement *m = first; m; m = m->lexNext()) {
    if (m->variant() != MODULE_STMT || !m->symbol()) continue;
    Module &mod = modules_[lower(m->symbol()->identifier())];
    // Starts the module afresh, so a file can be read again in a later round without doubling its
    // entities. Pointers that visible() gave out for this module are no longer good after this.
    mod = Module{};
    bool defaultPrivate = false;
    std::set<std::string> priv, pub;
    eachSpec(m, [&](SgStatement *c) {
      int v = c->variant();
      if (v == USE_STMT && c->symbol()) {
        mod.uses.push_back(useOf(c));
      } else if (v == ATTRIBUTE_STMT && c->expr(1) &&
                 (c->expr(1)->variant() == PRIVATE_ATTR_EXPR || c->expr(1)->variant() == PUBLIC_ATTR_EXPR)) {
        bool p = c->expr(1)->variant() == PRIVATE_ATTR_EXPR;
        std::vector<SgSymbol *> ns = named(c);
        // PRIVATE or PUBLIC without names sets the default for the module; with names it only
        // sorts those names.
        if (ns.empty()) defaultPrivate = p;
        for (SgSymbol *s : ns) (p ? priv : pub).insert(lower(s->identifier()));
      } else if (v == NAMELIST_STMT || v == INTERFACE_STMT) {
        // Names a user sees that are no variables.
        std::set<std::string> names;
        if (v == INTERFACE_STMT && c->symbol()) names.insert(lower(c->symbol()->identifier()));
        if (v == INTERFACE_STMT)
          for (SgStatement *b : childArray(c))
            if (isUnitHeader(b) && b->symbol()) names.insert(lower(b->symbol()->identifier()));
        if (v == NAMELIST_STMT) names = procedureNames(c);
        // These entities carry little more than a name. They are kept so that a unit using the
        // module does not take the name for a local variable of its own.
        for (const std::string &n : names) {
          ModuleEntity e;
          e.name = n;
          mod.entities.push_back(e);
        }
      } else if (v == VAR_DECL_STMT || v == PARAMETER_STMT) {
        bool p = v == VAR_DECL_STMT && hasAttr(c->expr(2), PRIVATE_ATTR_EXPR);
        bool q = v == VAR_DECL_STMT && hasAttr(c->expr(2), PUBLIC_ATTR_EXPR);
        for (SgSymbol *s : named(c)) {
          if (!s || (s->variant() != VARIABLE_SYMB && s->variant() != CONSTANT_SYMB)) continue;
          ModuleEntity e;
          e.name = lower(s->identifier());
          e.module = lower(m->symbol()->identifier());
          e.code = code(s);
          e.ndims = 0;
          if (SgArrayType *a = isSgArrayType(s->type())) e.ndims = a->dimension();
          e.attr = s->attributes();
          e.constant = s->variant() == CONSTANT_SYMB || (e.attr & 0x200);
          e.why = unregisteredReason(s);
          // The value may rest on constants in other modules, which the table may not hold yet. It
          // then stays unset until this file is read again.
          if (SgConstantSymb *k = isSgConstantSymb(s))
            e.hasValue = k->constantValue() && constantInteger(k->constantValue(), this, e.value);
          if (p) priv.insert(e.name);
          if (q) pub.insert(e.name);
          // A name declared twice (type, then PARAMETER) is one entity.
          bool again = false;
          // For INTEGER N followed by PARAMETER (N = 4), the first record stays, with its type
          // code and dimensions, and takes over the constant mark and the value 4 from the second.
          for (ModuleEntity &o : mod.entities)
            if (o.name == e.name) {
              o.constant = o.constant || e.constant;
              if (!o.why) o.why = e.why;
              if (e.hasValue) {
                o.hasValue = true;
                o.value = e.value;
              }
              again = true;
            }
          if (!again) mod.entities.push_back(e);
        }
      }
    });
    mod.uses = merged(mod.uses);
    eachSpec(m, [&](SgStatement *c) { mod.unreadInclude = mod.unreadInclude || c->variant() == INCLUDE_STMT; });
    // The module's procedures: names a user sees that are no variables.
    for (SgStatement *c : containedUnits(m)) {
      if (!c->symbol()) continue;
      ModuleEntity e;
      e.name = lower(c->symbol()->identifier());
      mod.entities.push_back(e);
    }
    // Has to wait until the whole module is read, because a PRIVATE or PUBLIC statement may follow
    // the declarations it applies to. With a bare PRIVATE and PUBLIC A, a stays visible and b does
    // not.
    for (ModuleEntity &e : mod.entities)
      e.isPrivate = priv.count(e.name) || (defaultPrivate && !pub.count(e.name));
  }
}

void ModuleTable::exported(const std::string &module, bool all, std::vector<Visible> &out,
                           std::set<std::string> &seen) const {
  auto it = modules_.find(module);
  // A module not in the table adds nothing. One already in seen is skipped, which also ends the
  // walk when modules use each other in a circle.
  if (it == modules_.end() || !seen.insert(module).second) return;
  // With all set, private entities are given too: that is the view of a procedure inside the
  // module. The results point into the table and do not own anything.
  for (const ModuleEntity &e : it->second.entities)
    if (all || !e.isPrivate) out.push_back({e.name, &e});
  for (const Use &u : it->second.uses) throughUse(u, out, seen);
}

void ModuleTable::throughUse(const Use &u, std::vector<Visible> &out, std::set<std::string> &seen) const {
  std::vector<Visible> all;
  // Works on a copy, so the modules visited here stay open to another USE that reaches them with a
  // different list. The copy still holds the modules above, which is enough to stop a circle.
  std::set<std::string> s2 = seen;
  exported(u.module, false, all, s2);
  // A listed name the table does not hold (a generic name, say) is still
  // no local variable.
  static const ModuleEntity unknown;
  if (u.only) {
    for (const auto &n : u.names) {
      bool found = false;
      for (const Visible &v : all)
        if (v.local == n.second) {
          out.push_back({n.first, v.e});
          found = true;
        }
      // The name is taken in the using unit even though nothing is known of it, so it goes out
      // with the shared empty entity.
      if (!found) out.push_back({n.first, &unknown});
    }
    return;
  }
  // Every entity under each name a rename gives it, and under its own name
  // unless a rename takes it and no ONLY list names it.
  for (const Visible &v : all) {
    // USE M, X => A makes a visible as x only. If a merged USE M, ONLY: A names it as well, it is
    // visible under both names.
    bool renamed = false, listed = false;
    for (const auto &n : u.names) {
      if (n.second != v.local) continue;
      if (n.first == n.second) {
        listed = true;
      } else {
        out.push_back({n.first, v.e});
        renamed = true;
      }
    }
    if (!renamed || listed) out.push_back({v.local, v.e});
  }
}

ModuleTable::Use ModuleTable::useOf(SgStatement *c) {
  Use u;
  u.module = lower(c->symbol()->identifier());
  // The ONLY list hangs on the left of the first expression, so an ONLY with nothing after it
  // still sets the mark, and the USE then gives no names at all. Plain renames are in the second
  // expression.
  u.only = c->expr(0) != nullptr;
  useNames(c->expr(0) ? c->expr(0)->lhs() : nullptr, u.names);
  useNames(c->expr(1), u.names);
  return u;
}

std::vector<ModuleTable::Use> ModuleTable::merged(const std::vector<Use> &uses) {
  std::vector<Use> out;
  for (const Use &u : uses) {
    Use *m = nullptr;
    for (Use &o : out)
      if (o.module == u.module) m = &o;
    if (!m) {
      out.push_back(u);
      continue;
    }
    // Several USEs of one module act as one, and ONLY limits them only if each has it. USE M,
    // ONLY: A with USE M, X => B gives all of m, with b under the name x.
    m->only = m->only && u.only;
    m->names.insert(m->names.end(), u.names.begin(), u.names.end());
  }
  return out;
}

// One shared entity that stands for any name with two meanings in one scope; it says nothing about
// type or value.
const ModuleEntity ModuleTable::ambiguous_{};

void ModuleTable::markAmbiguous(std::vector<Visible> &level) {
  std::map<std::string, const ModuleEntity *> first;
  std::set<std::string> clash;
  for (const Visible &v : level) {
    auto f = first.emplace(v.local, v.e);
    // The same entity reached by two ways is no clash, so the pointers are compared and not the
    // names. The second pass is needed because the first holder of a name has gone by before the
    // clash shows.
    if (!f.second && f.first->second != v.e) clash.insert(v.local);
  }
  for (Visible &v : level)
    if (clash.count(v.local)) v.e = &ambiguous_;
}

std::vector<Visible> ModuleTable::visible(SgStatement *header) const {
  std::vector<Visible> all;
  std::set<std::string> seen;
  // The unit's own USEs, then those of its hosts, then a host module. Two
  // entities of one name in one scope make the name ambiguous there.
  for (SgStatement *u = header; u; u = enclosingUnit(u)) {
    std::vector<Visible> level;
    // A procedure in a module sees the module's private names too, hence true. A module has no
    // host, so the climb ends here.
    if (u->variant() == MODULE_STMT) {
      if (u->symbol()) exported(lower(u->symbol()->identifier()), true, level, seen);
      markAmbiguous(level);
      all.insert(all.end(), level.begin(), level.end());
      break;
    }
    if (!isUnitHeader(u)) break;
    std::vector<Use> uses;
    eachSpec(u, [&](SgStatement *c) {
      if (c->variant() == USE_STMT && c->symbol()) uses.push_back(useOf(c));
    });
    for (const Use &use : merged(uses)) {
      // A fresh set for each USE, so that one does not hide from the next a module both of them
      // reach.
      std::set<std::string> s2;
      throughUse(use, level, s2);
    }
    markAmbiguous(level);
    all.insert(all.end(), level.begin(), level.end());
  }
  // The unit's own name and the procedures it and its hosts contain shadow
  // a module's names.
  std::set<std::string> mine = locallyDeclared(header), taken;
  for (SgStatement *u = header; u && isUnitHeader(u); u = enclosingUnit(u)) {
    if (u->symbol() && u->symbol()->identifier()) mine.insert(lower(u->symbol()->identifier()));
    for (SgStatement *c : containedUnits(u))
      if (c->symbol() && c->symbol()->identifier()) mine.insert(lower(c->symbol()->identifier()));
  }
  std::vector<Visible> out;
  for (const Visible &v : all)
    if (!mine.count(v.local) && taken.insert(v.local).second) out.push_back(v);
  return out;
}

int ModuleTable::known() const {
  int n = 0;
  for (const auto &m : modules_)
    for (const ModuleEntity &e : m.second.entities) n += (e.code >= 0) + e.hasValue;
  return n;
}

bool ModuleTable::wholeKnown(const std::string &module, std::set<std::string> &seen) const {
  auto it = modules_.find(module);
  if (it == modules_.end() || it->second.unreadInclude) return false;
  // A module met before counts as known, which ends circles. That is sound because the set is
  // shared within one question: if the earlier visit failed, the caller has already noted it. A
  // module missing from the table fails above, however often it is met.
  if (!seen.insert(module).second) return true;
  for (const Use &u : it->second.uses)
    if (!wholeKnown(u.module, seen)) return false;
  return true;
}

bool ModuleTable::usesUnknownModule(SgStatement *header) const {
  bool unknown = false;
  std::set<std::string> seen;
  for (SgStatement *u = header; u && isUnitHeader(u); u = enclosingUnit(u))
    eachSpec(u, [&](SgStatement *c) {
      if (c->variant() == USE_STMT && c->symbol() && !wholeKnown(lower(c->symbol()->identifier()), seen))
        unknown = true;
    });
  return unknown;
}

}  // namespace place
