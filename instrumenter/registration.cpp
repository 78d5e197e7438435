// Registration calls at unit entry and stop hooks before statements.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <unordered_set>

#include "call_entries.h"
#include "inserted_intrinsics.h"
#include "server_vars.h"
#include "instrument.h"
#include "placement.h"
#include "progress.h"
#include "tb_records.h"
#include "unit_files.h"

stable_table<festmts> funcs;
int nextf = 0;
place::ModuleTable indentModules;

int moduleCode(SgSymbol *s) { return give_type_symbol(s ? s->type() : nullptr); }

namespace {

// A new copy of s that lives as long as the tree.
char *keep(const char *s) {
  char *c = new char[strlen(s) + 1];
  strcpy(c, s);
  return c;
}

// A name printed as it stands, left for the compiler to resolve. (The
// printer quotes every string constant, so a reference is used.)
SgExpression *raw(const char *text) { return new SgVarRefExp(*new SgVariableSymb(text)); }
SgExpression *num(int v) { return new SgValueExp(v); }
SgCallStmt *newCall(const char *name) { return new SgCallStmt(*new SgVariableSymb(name)); }

bool isRegistrationCall(SgStatement *s) {
  SgCallStmt *c = isSgCallStmt(s);
  if (!c || !c->name()) return false;
  const char *n = c->name()->identifier();
  return n && (!strcmp(n, call_name(CALL_REGISTER_VAR)) || !strcmp(n, call_name(CALL_CONFIGURE)) ||
               !strcmp(n, call_name(CALL_SEND_FILTER_REG_INFO)));
}

bool assignsShadow(SgStatement *s) {
  SgAssignStmt *a = isSgAssignStmt(s);
  if (!a || !a->lhs() || !a->lhs()->symbol()) return false;
  const char *n = a->lhs()->symbol()->identifier();
  return n && strstr(n, "__DISTR");
}

const char *unitName(SgStatement *h) {
  SgSymbol *n = h->symbol();
  return n && n->identifier() ? n->identifier() : "";
}

// The end of the symbol chain that s is on. New symbols go to the end of the
// current file's chain, so the walk starts from its last symbol; should that
// be on another chain, the end found is never met and the caller's walk
// simply runs to the end of its own chain, as from s.
symb *chainTail(symb *s) {
  if (!s) return nullptr;
  file_obj *f = pointer_on_file_proj;
  symb *last = f && f->cur_symb ? f->cur_symb : s;
  while (last->thread) last = last->thread;
  return last;
}

// s in lower case, into out (kept by the caller, so that a walk over many
// names allocates nothing).
const std::string &lowerCase(const char *s, std::string &out) {
  out.assign(s);
  for (char &c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

// The names of the unit's own symbols, in lower case: a name is in the unit's
// scope when it is in this set.
std::unordered_set<std::string> namesInScope(SgProgHedrStmt *h) {
  std::unordered_set<std::string> names;
  std::string l;
  for (SgSymbol *sy = h->firstSymbolInScope(); sy; sy = sy->nextInScope())
    if (sy->identifier()) names.insert(lowerCase(sy->identifier(), l));
  return names;
}

// hpf_register_var and hpf_configure for one variable, before e. For a dummy that
// the call's entry does not pass (sy null) an integer constant stands in,
// and the negative rank tells the run time that it is absent.
// Without sy, a stand-in: an absent dummy's (reason 0) or, with a reason,
// a name left unregistered; its rank is -1 - reason.
// With follow, the array then hands over its descriptor (hpf_follow).
void insertRegistration(SgStatement *e, int code, SgSymbol *sy, const char *id, int ndims, SgStatement *scope,
                        int reason = 0, bool follow = false) {
  SgStatement *ecp = e->controlParent();
  std::string quoted = std::string("'") + id + "'";
  auto data = [&]() -> SgExpression * { return sy ? new SgVarRefExp(*sy) : num(0); };
  // An array followed through its descriptor: the run time registers it.
  if (follow && sy) {
    SgCallStmt *f = newCall(call_name(CALL_FOLLOW));
    SgFunctionCallExp *header = new SgFunctionCallExp(*new SgVariableSymb(intrinsic_name(INTR_int)));
    header->addArg(*num(scope ? scope->lineNumber() : 0));
    header->addArg(*num(4));
    f->addArg(*data());
    f->addArg(*new SgValueExp(keep(quoted.c_str())));
    f->addArg(*header);
    std::string nullify = place::nullifyLine(sy);
    if (!nullify.empty()) f->addComment(nullify.c_str());
    e->insertStmtBefore(*f, *ecp);
    return;
  }
  SgCallStmt *reg = newCall(call_name(CALL_REGISTER_VAR));
  SgFunctionCallExp *shape = new SgFunctionCallExp(*new SgVariableSymb(intrinsic_name(INTR_shape)));
  if (!sy) {
    code = REG_TYPE_INT;
    ndims = -1 - reason;
  }
  shape->addArg(*data());
  reg->addArg(*num(code));
  reg->addArg(*new SgVarRefExp(*new SgVariableSymb(kIdVariable)));
  reg->addArg(*data());
  reg->addArg(*new SgValueExp(keep(quoted.c_str())));
  reg->addArg(*num(ndims));
  reg->addArg(*shape);
  reg->addArg(*num(scope ? scope->lineNumber() : 0));
  e->insertStmtBefore(*reg, *ecp);
  SgCallStmt *conf = newCall(call_name(CALL_CONFIGURE));
  conf->addArg(*new SgVarRefExp(*new SgVariableSymb(kIdVariable)));
  conf->addArg(*raw("HPF_PORT"));
  e->insertStmtBefore(*conf, *ecp);
}

// Per unit header, its included files in name order, as the file read
// them (before the passes insert statements, which carry the file's own
// name).
std::map<bfnd *, std::vector<std::string>> includedByUnit;

// The header argument of a hook before s: its unit's header line, and the
// number of the file an INCLUDE read s from.
int hookHeader(SgStatement *s) {
  bfnd *u = place::above(s).unit;
  if (!u) return 0;
  SgStatement *h = BfndMapping(u);
  int header = h->lineNumber();
  if (place::sameFile(s, h)) return header;
  auto unit = includedByUnit.find(h->thebif);
  if (unit == includedByUnit.end()) return header;
  const std::vector<std::string> &names = unit->second;
  auto at = std::find(names.begin(), names.end(), s->fileName());
  if (at == names.end()) return header;
  int arg = batch_hook_header(header, static_cast<int>(at - names.begin()) + 1);
  if (arg == header) {
    static bool told = false;
    if (!told)
      fprintf(stderr, "indent: %s: line %d: the hooks of the unit on line %d cannot tell its included files apart "
                      "(line or file count too large): they name the unit's own file\n",
              s->fileName(), s->lineNumber(), header);
    told = true;
  }
  return arg;
}

}  // namespace

void plan_included_files(SgStatement *first) {
  includedByUnit.clear();
  for (SgStatement *s = first; s; s = s->lexNext())
    if (isUnitHeader(s)) includedByUnit[s->thebif] = place::includedFiles(s);
}

bool isUnitHeader(SgStatement *s) { return place::isUnitHeader(s); }

std::vector<SgStatement *> childArray(SgStatement *s) { return place::childArray(s); }

SgStatement *transform_registration(SgStatement *s) {
  std::vector<SgStatement *> a = childArray(s);
  for (size_t j = 0; j < a.size(); j++) {
    SgStatement *e = a[j];
    if (!e || place::inOnceBlock(e)) continue;
    int v = e->variant();
    if (v == FORALL_CONSTRUCT_STMT || v == DO_CONCURRENT_STMT || v == INTERFACE_STMT || v == FORALL_STMT) {
      action(e);
    } else if (v == HPF_INDEPENDENT_STMT) {
      action(e);
      j++;  // the governed loop stays as it is
    } else {
      action(e);
      insert_register_and_config_params(e);
      transform_registration(e);
    }
  }
  return s;
}

SgStatement *action(SgStatement *s) {
  place::atLine(s->lineNumber());
  printf("id:%4d   variant:%4d linenum:%4d\n", s->id(), s->variant(), s->lineNumber());
  if (isRegistrationCall(s) || assignsShadow(s) || place::inOnceBlock(s)) return s;
  if (place::getsHook(s)) InsertFCallNode(s->lineNumber(), s, 5, 0);
  return s;
}

void InsertFCallNode(int myline, SgStatement *s, int wfunction, int how) {
  const call_entry *callee = hook_entry(wfunction, false);
  if (!callee || (how != 0 && how != 1)) return;
  SgStatement *cp = s->controlParent();
  if (!cp) return;
  SgCallStmt *call = newCall(callee->name);
  call->addArg(*num(myline));
  call->addArg(*num(hookHeader(s)));
  call->addArg(*num(isInLoop(s)));
  if (how == 0) {
    s->insertStmtBefore(*call, *cp);
    place::moveJumpLabel(s, call);
  } else {
    s->insertStmtAfter(*call, *cp);
  }
}

SgStatement *insert_register_and_config_params(SgStatement *s) {
  if (!isUnitHeader(s)) return s;
  SgProgHedrStmt *h = static_cast<SgProgHedrStmt *>(s);
  const char *name = unitName(s);
  // Symbols made from here on are never candidates.
  SgSymbol *firstHandle = h->firstSymbolInScope();
  symb *first = firstHandle ? firstHandle->thesymb : nullptr;
  symb *last = chainTail(first);
  printf("symbol:%s", name);
  printf(" which is a subroutine.\n");
  SgStatement *e = find_first_exec_stmt(s);
  if (!e) return s;
  if (!strcmp(name, "filter_func1")) {
    char l1[] = "forall(i=2:n)\n", l2[] = "A(i) = A(i-1)*4\n", l3[] = "endforall\n";
    char *lines[] = {l1, l2, l3};
    generateNewFunction(lines, s, 3);
  }
  funcs[nextf++] = {const_cast<char *>(name), e->lineNumber(), s};
  SgStatement *ecp = e->controlParent();
  // The walk follows the records, and makes a handle only for a symbol
  // that is registered: it passes every later symbol of the file.
  std::unordered_set<std::string> inScope = namesInScope(h);
  std::vector<place::Visible> used = indentModules.visible(s);
  // Names the unit sees through USE or from its host are registered with the
  // type their module declares; which of the others are its own variables,
  // place::OwnNames decides (for both call sets).
  place::OwnNames own(s, &indentModules, true);
  std::set<std::string> optional = place::optionalDummies(s);
  std::set<symb *> stmtDummies = place::statementFunctionDummies(s);
  const std::string &result = own.result();
  std::string key;
  // The registrations of a call entering at `entered` (the header or an
  // ENTRY), before `at`: all but the dummies that call does not pass.
  // COMMON, SAVE and module storage is registered at the unit's first entry
  // only (the flag declared with the header's block).
  bool flagDeclared = false;
  auto registerSite = [&](SgStatement *at, SgStatement *entered) {
    std::set<std::string> absent = place::absentDummies(s, entered);
    SgStatement *once = nullptr, *onceEnd = nullptr, *firstReg = nullptr;
    auto registerAt = [&](int code, SgSymbol *sy, const char *id, int ndims, SgStatement *scope, bool fixed,
                          int reason = 0, bool follow = false) {
      if (fixed && s->variant() != PROG_HEDR_STMT) {
        if (!once) {
          std::string lines = flagDeclared ? std::string()
                                           : std::string("      integer ") + place::kOnceFlag + "\n      data " +
                                                 place::kOnceFlag + " /0/\n";
          flagDeclared = true;
          once = place::newOnceBlock(s, firstReg ? firstReg : at, lines);
          onceEnd = static_cast<SgIfStmt *>(once)->trueBody();
          firstReg = once;
        }
        insertRegistration(onceEnd, code, sy, id, ndims, scope, reason);
        return;
      }
      insertRegistration(at, code, sy, id, ndims, scope, reason, follow);
      // (a registration is two calls, a follow one)
      if (!firstReg) firstReg = follow && sy ? at->lexPrev() : at->lexPrev() ? at->lexPrev()->lexPrev() : nullptr;
    };
    // A name the unit declares that is left unregistered has a stand-in
    // registration that tells why, at the unit's first entry.
    std::set<std::string> told;
    auto standIn = [&](const char *id, const std::string &lname, int why) {
      if (why != UNREG_NONE && told.insert(lname).second) registerAt(REG_TYPE_INT, nullptr, id, 0, s, true, why);
    };
    for (symb *p = first; p; p = p->thread) {
      // Only the unit's own symbols: another unit's symbol of the same name
      // belongs to that unit, and the pass's own have none.
      bfnd *sc = p->scope;
      const char *id = p->ident ? p->ident : "";
      const std::string &lname = lowerCase(id, key);
      bool mine = sc == s->thebif && inScope.count(lname) > 0 && !stmtDummies.count(p) && own.has(lname);
      if (sc == s->thebif && optional.count(lname)) standIn(id, lname, UNREG_OPTIONAL);
      if (mine) {
        SgSymbol *sy = SymbMapping(p);
        printf("I am registring : %s variant = %d\n", id, sy->variant());
        // A function's result without a declaration of its own has the
        // function's type.
        SgType *type = sy->type();
        if (!result.empty() && lname == result) type = s->symbol()->type();
        bool follow = place::followsDescriptor(s, sy);
        int code = sy->variant() == VARIABLE_SYMB && (follow || place::hasStorageAtEntry(sy)) ? give_type_symbol(type)
                                                                                              : REG_TYPE_NONE;
        bool passed = !absent.count(lname);
        if (code != REG_TYPE_NONE)
          registerAt(code, passed ? sy : nullptr, id, symb_ndims(sy), sy->scope(),
                     passed && !follow && place::staticStorage(s, sy), 0, follow);
        else
          standIn(id, lname, place::unregisteredReason(sy));
      }
      if (p == last) break;
    }
    // Module variables (named constants are not registered by this call set),
    // and a stand-in for each that is left unregistered.
    for (const place::Visible &v : used)
      if (!v.e->constant && v.e->code != REG_TYPE_NONE)
        registerAt(v.e->code, new SgVariableSymb(v.local.c_str()), place::registeredName(v).c_str(), v.e->ndims, s,
                   place::fixedModuleStorage(*v.e));
      else
        standIn(v.local.c_str(), lowerCase(v.local.c_str(), key), v.e->constant ? UNREG_CONSTANT : v.e->why);
  };
  // A call through an ENTRY starts after it: the registrations again there.
  // One through an ENTRY before e starts at e, as one through the header:
  // the ENTRY moves to e, past the header's registrations and a jump to e.
  std::vector<SgStatement *> early = place::earlyEntries(s, e), entries = place::laterEntries(s, e);
  registerSite(e, s);
  for (SgStatement *en : early) {
    place::jumpOverEntry(s, e, en);
    if (en->symbol() && en->symbol()->identifier())
      funcs[nextf++] = {const_cast<char *>(en->symbol()->identifier()), e->lineNumber(), s};
    registerSite(e, en);
  }
  for (SgStatement *en : entries) {
    SgStatement *at = en->lexNext();
    if (!at) continue;
    if (en->symbol() && en->symbol()->identifier())
      funcs[nextf++] = {const_cast<char *>(en->symbol()->identifier()), at->lineNumber(), s};
    registerSite(at, en);
  }
  if (strstr(name, "filter_")) {
    SgCallStmt *info = newCall(call_name(CALL_SEND_FILTER_REG_INFO));
    info->addArg(*num(s->lineNumber()));
    e->insertStmtBefore(*info, *ecp);
  }
  return s;
}

int give_type_symbol(SgType *t) {
  const element_type *e = place::elementOf(t, &indentModules);
  return e ? e->reg : REG_TYPE_NONE;
}

int symb_ndims(SgSymbol *symb) {
  SgType *t = symb ? symb->type() : nullptr;
  SgArrayType *a = isSgArrayType(t);
  return a ? a->dimension() : 0;
}

SgStatement *find_first_exec_stmt(SgStatement *s) { return place::firstExecution(s); }

int find_outermost_scope(SgStatement *s) {
  bfnd *u = place::above(s).unit;
  return u ? u->g_line : 0;
}

int isInLoop(SgStatement *s) { return place::above(s).loop ? 1 : 0; }

namespace {

// Climbs from s while the statement after the current one in its child list
// is an END; the statement after the one reached, or null.
SgStatement *nextAfterEnds(SgStatement *s) {
  SgStatement *cur = s;
  while (cur) {
    SgStatement *nx = cur->nextInChildList();
    if (!nx || nx->variant() != CONTROL_END_STMT) return nx;
    cur = cur->controlParent();
  }
  return nullptr;
}

}  // namespace

void find_exec_next_stmt(SgStatement *s, int *lexnext, int *callnext) {
  SgStatement *lx = s->lexNext();
  if (lx && lx->variant() == CONTROL_END_STMT) {
    SgStatement *n = nextAfterEnds(s);
    *lexnext = n ? n->lineNumber() : -2;
  } else if (lx && lx->lineNumber() == s->lineNumber()) {
    SgStatement *n = nextAfterEnds(s);
    *lexnext = n ? n->lineNumber() : -3;
  } else {
    *lexnext = lx ? lx->lineNumber() : -2;
  }
  SgCallStmt *c = isSgCallStmt(s);
  if (!c) {
    *callnext = -2;
    return;
  }
  *callnext = -1;
  const char *callee = c->name() ? c->name()->identifier() : nullptr;
  for (int i = 0; callee && i < nextf; i++)
    if (funcs[i].fname && !strcmp(funcs[i].fname, callee)) {
      *callnext = funcs[i].feline;
      return;
    }
}

SgStatement *use_call_set(SgStatement *first) {
  place::useInUnits(first, std::string("      use ") + kCallSetModule + "\n" + kIntrinsicsUse, true);
  return first;
}
