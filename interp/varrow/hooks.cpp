// Hook and registration pass of the newer call set: setjmp and hpf_server
// before hooked statements, register_var at unit entry, a final hook before
// END, and the line-table marks of every hooked line.
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "placement.h"
#include "progress.h"
#include "server_vars.h"
#include "varrow.h"

stable_table<festmts> funcs;
int nextf = 0;

intermediateFiles *parsefiles = nullptr;
int fileIndex = 0;
char *parcurFileName = nullptr;

SgSymbol *register_var_symb = nullptr;
SgSymbol *hpf_server_symb = nullptr;
SgSymbol *jmp_symb = nullptr;
place::ModuleTable *laterModules = nullptr;

int laterModuleCode(SgSymbol *s) {
  SgType *t = s ? s->type() : nullptr;
  if (!registrable(t)) return -1;
  int code = give_type_symbol(t ? t->internalBaseType() : nullptr);
  return code > 0 ? code : -1;
}

namespace {

// An assumed-shape array: its bounds are ":" or "lo:".
bool assumedShape(SgSymbol *S) {
  SgArrayType *a = isSgArrayType(S->type());
  SgExpression *d = a ? a->getDimList() : nullptr;
  SgExpression *first = d && d->variant() == EXPR_LIST ? d->lhs() : d;
  if (!first) return false;
  int v = first->variant();
  return (v == DDOT_EXPR && !first->lhs() && !first->rhs()) || (v == RANGE_EXPR && !first->rhs());
}

bool is_call_of(SgStatement *s, const char *name) {
  SgCallStmt *c = isSgCallStmt(s);
  SgSymbol *callee = c ? c->name() : nullptr;
  return callee && callee->identifier() && strcmp(callee->identifier(), name) == 0;
}

// The file an INCLUDE read s from, or null when s is the file's own: the
// name its statements carry differs from the file's.
const char *includedFile(SgStatement *s) {
  const char *name = s->fileName();
  bfnd *root = place::above(s).root;
  SgStatement *top = root ? BfndMapping(root) : s;
  if (!root)
    while (top->controlParent() && top->variant() != GLOBAL_STMT) top = top->controlParent();
  const char *own = top->fileName();
  return name && own && std::strcmp(name, own) != 0 ? name : nullptr;
}

void mark_line(int line, int in_loop) {
  if (!parsefiles) return;
  intermediateFiles &f = parsefiles[fileIndex];
  if (!f.lineInfo || line < 0 || line >= f.fileSize) return;
  f.lineInfo[line].isExecutable = 1;
  f.lineInfo[line].isInLoop = in_loop;
}

// Whether s is in an EXTRINSIC(HPF_LOCAL) unit (or one it contains): such
// units are neither registered nor in the program tables, so no hooks.
bool inHpfLocal(SgStatement *s) { return place::above(s).hpfLocal; }

} // namespace

SgStatement *action(SgStatement *s) {
  place::atLine(s->lineNumber());
  if (is_call_of(s, call_name(CALL_REGISTER_VAR)) || is_call_of(s, call_name(CALL_SETJMP)) ||
      is_call_of(s, call_name(CALL_HPF_SERVER)) || place::inOnceBlock(s))
    return s;
  if (place::getsHook(s) && !inHpfLocal(s)) InsertFCallNode(s, 5, 0);
  return s;
}

void InsertFCallNode(SgStatement *s, int wfunction, int how) {
  if (how != 0 && how != 1) return;
  int line = s->lineNumber();
  SgSymbol *callee = nullptr;
  const call_entry *entry = hook_entry(wfunction, true);
  if (entry == &kCallEntries[CALL_HPF_SERVER])
    callee = hpf_server_symb;
  else if (entry)
    callee = new SgVariableSymb(entry->name);
  // Hooks before any unit was registered have no callee.
  if (!callee || !jmp_symb) return;

  // A statement read from an included file is named by that file and its
  // own line, as the program tables name it; the current file's line table
  // has no record of it.
  const char *file = includedFile(s);
  if (!file) mark_line(line, isInLoop(s));

  SgStatement *unit = find_outermost_scope(s);
  SgCallStmt *call = new SgCallStmt(*callee);
  call->addArg(*new SgValueExp(line));
  call->addArg(*makeNulLiteral(unit && unit->symbol() ? unit->symbol()->identifier() : "", unit));
  call->addArg(*makeNulLiteral(file ? file : parcurFileName ? parcurFileName : "", unit));
  SgStatement *cp = s->controlParent();
  if (how == 0)
    s->insertStmtBefore(*call, *cp);
  else
    s->insertStmtAfter(*call, *cp);

  SgCallStmt *jmp = new SgCallStmt(*jmp_symb);
  jmp->addArg(*new SgValueExp(line));
  call->insertStmtBefore(*jmp, *cp);
  if (how == 0) place::moveJumpLabel(s, jmp);
}

SgStatement *insert_register_and_config_params(SgStatement *s) {
  if (!isUnitHeader(s) || isHpfLocal(s)) return s;
  // A procedure that takes no calls (PURE) gets no registrations either.
  if (s->variant() != MODULE_STMT && !place::unitTakesCalls(s)) return s;
  SgStatement *header = s;
  SgStatement *E = find_first_exec_stmt(header);
  if (!E) return s;
  char *uname = header->symbol() ? header->symbol()->identifier() : nullptr;
  funcs[nextf++] = {uname, E->lineNumber(), header};

  register_var_symb = new SgVariableSymb(call_name(CALL_REGISTER_VAR), *header);
  hpf_server_symb = new SgVariableSymb(call_name(CALL_HPF_SERVER), *header);
  jmp_symb = new SgVariableSymb(call_name(CALL_SETJMP), *header);

  SgExpression *U = makeNulLiteral(uname ? uname : "", header);
  int k = 0;
  // The site being registered: the calls go before `at`, in the order
  // made; firstCall is the site's first.
  SgStatement *at = E, *cpE = E->controlParent();
  SgStatement *firstCall = nullptr, *declAt = nullptr;
  bool flagDeclared = false;
  SgExprListExp *ids = nullptr;  // the id variables, declared for IMPLICIT NONE
  // COMMON, SAVE and module storage is registered at the unit's first entry
  // only, in a once block before the other calls.
  SgStatement *once = nullptr, *onceEnd = nullptr;
  auto onceBlock = [&]() {
    if (once) return onceEnd;
    std::string lines = std::string("      data ") + place::kOnceFlag + " /0/\n";
    once = place::newOnceBlock(header, firstCall ? firstCall : at, flagDeclared ? std::string() : lines);
    onceEnd = static_cast<SgIfStmt *>(once)->trueBody();
    firstCall = once;
    if (flagDeclared) return onceEnd;
    flagDeclared = true;
    SgExprListExp *cell = new SgExprListExp(*new SgVarRefExp(*new SgVariableSymb(place::kOnceFlag, *header)));
    if (ids)
      ids->append(*cell);
    else
      ids = cell;
    return onceEnd;
  };
  // One register_var call before E (or in the once block).
  int frames = place::isRecursive(header) ? 0 : ATTR_ONE_FRAME_BIT;
  // Serial copies of module arrays: declared once, with the ids.
  std::set<std::string> copies;
  std::string copyDecls;
  // text: the name text passed, when it is more than name (registeredName)
  auto reg = [&](int T, SgSymbol *S, const char *name, int ndims, int declared, bool fixed = false,
                 const std::string &allocation = std::string(), const std::string &text = std::string()) {
    bool local = strstr(name, "LOCAL_") != nullptr;
    int attr = declared | frames;
    SgCallStmt *call = new SgCallStmt(*register_var_symb);
    call->addArg(*new SgValueExp(T));
    char idname[32];
    snprintf(idname, sizeof idname, kIdFormat, k++);
    SgVariableSymb *id = new SgVariableSymb(idname, *header);
    call->addArg(*new SgVarRefExp(*id));
    SgExprListExp *cell = new SgExprListExp(*new SgVarRefExp(*id));
    if (ids)
      ids->append(*cell);
    else
      ids = cell;
    SgExpression *data = S ? static_cast<SgExpression *>(new SgVarRefExp(*S)) : new SgValueExp(0);
    call->addArg(*data);
    call->addArg(*makeNulLiteral(text.empty() ? name : text.c_str(), header));
    call->addArg(*new SgValueExp(ndims));
    call->addArg(*U);
    // An assumed-shape dummy bound to a section with strides reaches the
    // call as a copy: the run time is told so, and refuses it.
    if (S && !local && assumedShape(S)) {
      SgFunctionCallExp *contiguous = new SgFunctionCallExp(*new SgVariableSymb(intrinsic_name(INTR_is_contiguous), *header));
      contiguous->addArg(*new SgVarRefExp(*S));
      SgFunctionCallExp *pick = new SgFunctionCallExp(*new SgVariableSymb(intrinsic_name(INTR_merge), *header));
      pick->addArg(*new SgValueExp(attr));
      pick->addArg(*new SgValueExp(attr | ATTR_SECTION_BIT));
      pick->addArg(*contiguous);
      call->addArg(*pick);
    } else {
      call->addArg(*new SgValueExp(attr));
    }
    call->addArg(*new SgValueExp((attr & (ATTR_ALIGNED_BIT | ATTR_DISTRIBUTED_BIT)) ? 1 : 0));
    // The run time reads bounds whenever the rank is positive.
    if (S && ((attr & ATTR_ARRAY_BIT) || local || ndims > 0)) {
      const char *b = local && strlen(name) > 6 ? name + 6 : name;
      SgVariableSymb *B = new SgVariableSymb(b, *header);
      SgFunctionCallExp *lb = new SgFunctionCallExp(*new SgVariableSymb(intrinsic_name(INTR_lbound), *header));
      lb->addArg(*new SgVarRefExp(*B));
      SgFunctionCallExp *ub = new SgFunctionCallExp(*new SgVariableSymb(intrinsic_name(INTR_ubound), *header));
      ub->addArg(*new SgVarRefExp(*B));
      call->addArg(*lb);
      call->addArg(*ub);
    }
    // A serial copy is allocated like its array before it is registered.
    if (!allocation.empty())
      call->addComment(allocation.c_str());
    else if (S && local && ndims > 0)
      call->addComment(allocateLine(S, header).c_str());
    if (fixed && header->variant() != PROG_HEDR_STMT) {
      SgStatement *at = onceBlock();
      at->insertStmtBefore(*call, *once);
      return;
    }
    at->insertStmtBefore(*call, *cpE);
    if (!firstCall) firstCall = call;
  };
  // Arrays without storage at entry (allocatable, pointer): neither they nor
  // their serial copies, whose allocation and bounds take the array's.
  std::set<std::string> noStorage, notVariables = place::notVariables(header, true), absent;
  for (SgStatement *t = header->lexNext(); t && sgRec(t) != sgRec(E); t = t->nextInChildList())
    for (SgSymbol *S : declaredSymbols(t))
      if (S && S->variant() == VARIABLE_SYMB && !place::hasStorageAtEntry(S)) noStorage.insert(S->identifier());
  // Each name once (a named constant may have a type statement and a
  // PARAMETER), with the type the symbol has; none without a wire code
  // (a derived type, a kind the table lacks).
  std::set<std::string> done;
  // Names in type statements; implicitly typed variables named as intrinsics,
  // declared with their type (else a registration that is a name's first
  // appearance makes it the intrinsic).
  std::set<std::string> typed, typedHere;
  std::vector<SgSymbol *> intrinsicNamed;
  for (SgStatement *t = header->lexNext(); t && sgRec(t) != sgRec(E); t = t->nextInChildList())
    if (t->variant() == VAR_DECL_STMT)
      for (SgSymbol *S : declaredSymbols(t))
        if (S && S->identifier()) typed.insert(place::lowerName(S->identifier()));
  // A name the unit declares that is left unregistered has a stand-in
  // registration that tells why, at the unit's first entry.
  std::set<std::string> optional = place::optionalDummies(header);
  auto standIn = [&](SgSymbol *S, int why) {
    if (why == UNREG_NONE || !done.insert(place::lowerName(S->identifier())).second) return;
    reg(TYPE_INT, nullptr, S->identifier(), 0, ATTR_UNREGISTERED | (why << ATTR_UNREGISTERED_SHIFT), true);
  };
  auto regSymbol = [&](SgSymbol *S) {
    if (strncmp(S->identifier(), "LOCAL_", 6) == 0 && noStorage.count(S->identifier() + 6)) return;
    SgType *st = S->type();
    int T = give_type_symbol(st ? st->internalBaseType() : nullptr);
    if (optional.count(place::lowerName(S->identifier()))) return standIn(S, UNREG_OPTIONAL);
    bool follow = place::followsDescriptor(header, S);
    if (T == 0 || !registrable(st) || !(follow || place::hasStorageAtEntry(S)))
      return standIn(S, place::unregisteredReason(S));
    if (notVariables.count(place::lowerName(S->identifier()))) return;
    if (!done.insert(place::lowerName(S->identifier())).second) return;
    const char *name = S->identifier();
    bool local = strstr(name, "LOCAL_") != nullptr;
    // A dummy that the call's entry does not pass (and its serial copy,
    // whose bounds are the dummy's): an integer constant stands in for it.
    if (absent.count(place::lowerName(local ? name + 6 : name))) {
      reg(TYPE_INT, nullptr, name, 0, ATTR_ABSENT);
      return;
    }
    // An array followed through its descriptor: the run time registers it
    // (its serial copy is the server's, as large as the array is at each stop).
    if (follow) {
      SgCallStmt *f = new SgCallStmt(*new SgVariableSymb(call_name(CALL_FOLLOW), *header));
      f->addArg(*new SgVarRefExp(*S));
      f->addArg(*makeNulLiteral(name, header));
      f->addArg(*U);
      std::string nullify = place::nullifyLine(S);
      if (!nullify.empty()) f->addComment(nullify.c_str());
      at->insertStmtBefore(*f, *cpE);
      if (!firstCall) firstCall = f;
      return;
    }
    reg(T, S, name, local ? findNdimsForLocal(S) : symb_ndims(S), S->attributes(),
        place::staticStorage(header, S));
  };
  // The registrations of a call entering at `entered` (the header or an
  // ENTRY), before `before`: all but the dummies that call does not pass.
  auto registerSite = [&](SgStatement *before, SgStatement *entered) {
    at = before;
    cpE = before->controlParent();
    firstCall = nullptr;
    once = onceEnd = nullptr;
    done.clear();
    absent = place::absentDummies(header, entered);
    for (SgStatement *t = header->lexNext(); t && sgRec(t) != sgRec(E); t = t->nextInChildList()) {
      for (SgSymbol *S : declaredSymbols(t)) {
        if (S && (S->variant() == VARIABLE_SYMB || S->variant() == CONSTANT_SYMB)) regSymbol(S);
      }
    }
    // Variables no type statement names: dummies, DIMENSION and COMMON
    // names, implicitly typed ones.
    for (SgSymbol *S : place::localVariables(header, laterModules, true)) {
      regSymbol(S);
      std::string n = place::lowerName(S->identifier());
      if (done.count(n) && !typed.count(n) && place::intrinsicName(n) && typedHere.insert(n).second)
        intrinsicNamed.push_back(S);
    }
    // A function's result without a declaration of its own, with the
    // function's type.
    std::string result = place::undeclaredResult(header);
    if (!result.empty() && !notVariables.count(result)) {
      SgType *rt = header->symbol()->type();
      int T = give_type_symbol(rt->internalBaseType());
      if (T != 0 && registrable(rt)) reg(T, new SgVariableSymb(result.c_str(), *header), result.c_str(), 0, 0);
    }
    // Variables and named constants of the modules the unit sees.
    if (laterModules)
      for (const place::Visible &v : laterModules->visible(header))
        if (v.e->code <= 0) {
          if (v.e->why != UNREG_NONE) standIn(new SgVariableSymb(v.local.c_str(), *header), v.e->why);
        } else {
          reg(v.e->code, new SgVariableSymb(v.local.c_str(), *header), v.local.c_str(), v.e->ndims, v.e->attr,
              place::fixedModuleStorage(*v.e), std::string(), place::registeredName(v));
          // A mapped module array with storage gets a serial copy of the
          // unit's own, allocated and registered after it as a local
          // array's is.
          bool mapped = v.e->attr & (ATTR_ALIGNED_BIT | ATTR_DISTRIBUTED_BIT);
          std::string copy = "LOCAL_" + v.local;
          std::string decl = moduleCopyDeclaration(copy, v.local, v.e->code, v.e->ndims);
          if (!mapped || v.e->constant || (v.e->attr & (0x1 | 0x400)) || decl.empty() ||
              notVariables.count(place::lowerName(copy.c_str())))
            continue;
          if (copies.insert(copy).second) copyDecls += decl;
          SgSymbol *C = new SgVariableSymb(copy.c_str(), *header);
          std::string guard = "      if (.not. " + std::string(intrinsic_name(INTR_allocated)) + "(" + copy + "))" + allocateLine(C, header, v.e->ndims).substr(5);
          reg(v.e->code, C, copy.c_str(), v.e->ndims, 0, false, guard);
        }
    if (entered == header) declAt = firstCall;
  };
  // A call through an ENTRY starts after it: the registrations again there.
  // One through an ENTRY before E starts at E, as one through the header:
  // the ENTRY moves to E, past the header's registrations and a jump to E.
  std::vector<SgStatement *> early = place::earlyEntries(header, E), entries = place::laterEntries(header, E);
  registerSite(E, header);
  for (SgStatement *en : early) {
    place::jumpOverEntry(header, E, en);
    if (!declAt) declAt = E->lexPrev()->lexPrev();  // the jump: declarations go before it
    if (en->symbol() && en->symbol()->identifier())
      funcs[nextf++] = {en->symbol()->identifier(), E->lineNumber(), header};
    registerSite(E, en);
  }
  for (SgStatement *en : entries)
    if (SgStatement *next = en->lexNext()) {
      if (en->symbol() && en->symbol()->identifier())
        funcs[nextf++] = {en->symbol()->identifier(), next->lineNumber(), header};
      registerSite(next, en);
    }
  if (ids) {
    SgVarDeclStmt *decl = new SgVarDeclStmt(*ids, *new SgType(TYPE_INT));
    if (!copyDecls.empty()) decl->addComment(copyDecls.c_str());
    (declAt ? declAt : E)->insertStmtBefore(*decl, *E->controlParent());
  }
  for (SgSymbol *S : intrinsicNamed) {
    SgType *t = S->type() ? S->type()->internalBaseType() : nullptr;
    if (!t) continue;
    SgVarDeclStmt *decl = new SgVarDeclStmt(*new SgExprListExp(*new SgVarRefExp(*S)), *t);
    (declAt ? declAt : E)->insertStmtBefore(*decl, *E->controlParent());
  }

  // A final hook before the END (or CONTAINS), unless the unit ends in RETURN.
  if (SgStatement *end = place::finalHookBefore(header)) InsertFCallNode(end, 5, 0);
  return s;
}
SgStatement *transform_registrationA(SgStatement *s) {
  for (SgStatement *t = s; t; t = t->lexNext()) {
    switch (t->variant()) {
    case FORALL_CONSTRUCT_STMT:
    case DO_CONCURRENT_STMT:
    case INTERFACE_STMT:
    case FORALL_STMT:
    case HPF_INDEPENDENT_STMT:
      action(t);
      break;
    default:
      action(t);
      insert_register_and_config_params(t);
    }
  }
  return s;
}

SgStatement *transform_registration(SgStatement *s) {
  std::vector<SgStatement *> kids = s->childrenList1(), kids2 = s->childrenList2();
  kids.insert(kids.end(), kids2.begin(), kids2.end());
  for (size_t j = 0; j < kids.size(); j++) {
    SgStatement *b = kids[j];
    if (place::inOnceBlock(b)) continue;
    switch (b->variant()) {
    case FORALL_CONSTRUCT_STMT:
    case DO_CONCURRENT_STMT:
    case INTERFACE_STMT:
    case FORALL_STMT:
      action(b);
      break;
    case HPF_INDEPENDENT_STMT:
      action(b);
      j++;
      break;
    default:
      action(b);
      insert_register_and_config_params(b);
      transform_registration(b);
    }
  }
  return s;
}

namespace {

// Climbs while the next statement of the child list is a control end; the
// line of the next one reached, or none_value.
int climb_next_line(SgStatement *s, int none_value) {
  SgStatement *cur = s;
  while (cur) {
    SgStatement *n = cur->nextInChildList();
    if (n && n->variant() == CONTROL_END_STMT) {
      cur = cur->controlParent();
      continue;
    }
    return n ? n->lineNumber() : none_value;
  }
  return none_value;
}

} // namespace

void find_exec_next_stmt(SgStatement *s, int *lexnext, int *callnext) {
  SgStatement *next = s->lexNext();
  if (next && next->variant() == CONTROL_END_STMT)
    *lexnext = climb_next_line(s, -2);
  else if (next && next->lineNumber() == s->lineNumber())
    *lexnext = climb_next_line(s, -3);
  else
    *lexnext = next ? next->lineNumber() : -2;
  SgCallStmt *c = isSgCallStmt(s);
  if (!c) {
    *callnext = -2;
    return;
  }
  *callnext = -1;
  const char *callee = c->name() ? c->name()->identifier() : nullptr;
  for (int i = 0; callee && i < nextf; i++)
    if (funcs[i].fname && strcmp(funcs[i].fname, callee) == 0) {
      *callnext = funcs[i].feline;
      return;
    }
}
