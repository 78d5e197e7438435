// Serial copies (LOCAL_x) of mapped arrays and the registrations of a
// module body, with their DYNAMIC and ALLOCATE lines.
#include <strings.h>

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

#include "element_types.h"
#include "tb_alloc.h"
#include "varrow.h"

stable_table<parsymbs> symbtable;
int nextsymb = 0;

namespace {

bool is_mapping_directive(int v) {
  return v == HPF_ALIGN_STMT || v == HPF_DISTRIBUTE_STMT || v == HPF_ATTR_DECL_STMT || v == HPF_TEMPLATE_STMT;
}

bool is_serial_copy_name(const char *name) { return name && strstr(name, "LOCAL_") != nullptr; }

// Name of the mapped array of a serial copy: the name without its first six
// characters.
const char *mapped_name(const char *name) { return strlen(name) > 6 ? name + 6 : ""; }

// Symbols named by the items of a statement's first expression list.
std::vector<SgSymbol *> listed_symbols(SgStatement *t) {
  std::vector<SgSymbol *> out;
  for (SgExpression *l = t->expr(0); l; l = l->rhs()) {
    SgExpression *item = l->variant() == EXPR_LIST ? l->lhs() : l;
    if (item && item->symbol()) out.push_back(item->symbol());
    if (l->variant() != EXPR_LIST) break;
  }
  return out;
}

// The first item of D's first expression list that mentions x.
SgExpression *item_mentioning(SgStatement *D, SgSymbol *x) {
  for (SgExpression *l = D ? D->expr(0) : nullptr; l; l = l->rhs()) {
    SgExpression *item = l->variant() == EXPR_LIST ? l->lhs() : l;
    if (item && item->IsSymbolInExpression(*x)) return item;
    if (l->variant() != EXPR_LIST) break;
  }
  return nullptr;
}

// Whether x was given its serial copy already (a name that several
// directives map, DYNAMIC among them, has one).
bool hasSerialCopy(SgSymbol *x) {
  for (int i = 0; i < nextsymb; i++)
    if (symbtable[i].parsymb && symbtable[i].parsymb->thesymb == x->thesymb) return true;
  return false;
}

} // namespace

int isTemplate(SgSymbol *symb) {
  SgStatement *d = symb ? symb->declaredInStmt() : nullptr;
  return d && is_mapping_directive(d->variant()) ? 1 : 0;
}

SgStatement *insert_decls(SgStatement *moduleDecls) {
  SgStatement *end = nullptr;
  int n = moduleDecls->numberOfChildrenList1();
  if (n > 0) end = moduleDecls->childList1(n - 1);
  for (SgStatement *t = moduleDecls; t && sgRec(t) != sgRec(end); t = t->lexNext()) {
    // A contained procedure declares its own copies.
    if (t != moduleDecls && isUnitHeader(t)) {
      t = t->lastNodeOfStmt();
      continue;
    }
    if (!is_mapping_directive(t->variant())) continue;
    for (SgSymbol *s : listed_symbols(t))
      if (!isTemplate(s) && !hasSerialCopy(s)) DeclareTemporaryLike(s, 1);
  }
  return moduleDecls;
}

SgSymbol *DeclareTemporaryLike(SgSymbol *x, int sd) {
  SgStatement *D = x->declaredInStmt();
  if (!item_mentioning(D, x)) return nullptr;
  SgType *base = x->type() ? x->type()->internalBaseType() : nullptr;
  // A kind type is kept as it is: its code alone would lose the kind.
  bool kinded = base && base->variant() == TYPE_KIND;
  SgType *T = kinded ? base : new SgType(give_type_symbol(base));
  std::string name = std::string(sd == 1 ? "LOCAL_" : "DISTR_") + x->identifier();
  SgStatement *scope = x->scope();
  SgVariableSymb *copy = new SgVariableSymb(name.c_str(), *T, *scope);
  int nd = symb_ndims(x);
  SgExpression *item;
  if (nd > 0) {
    // Deferred shape: an array type with one ':' per dimension.
    SgArrayType *at = new SgArrayType(*T);
    for (int i = 0; i < nd; i++) at->addRange(*new SgExpression(COLON_EXPR));
    copy->setType(*at);
    SgArrayRefExp *ref = new SgArrayRefExp(*copy);
    for (int i = 0; i < nd; i++) ref->addSubscript(*new SgExpression(COLON_EXPR));
    item = ref;
  } else {
    item = new SgVarRefExp(*copy);
  }
  SgVarDeclStmt *decl = new SgVarDeclStmt(*new SgExprListExp(*item), *T);
  if (kinded && T->thetype->entry.kind_decl.kindexp)  // printed as "(kind=8)"
    decl->thebif->entry.Template.ll_ptr2->entry.Template.ll_ptr1 = copyLlNode(T->thetype->entry.kind_decl.kindexp);
  // Deferred shape needs an attribute that gives the copy its storage.
  if (nd > 0) decl->addComment((std::string("      allocatable :: ") + name + "\n").c_str());
  D->insertStmtAfter(*decl, *D->controlParent());
  parsymbs &entry = symbtable[nextsymb++];
  snprintf(entry.name, sizeof entry.name, "%s", x->identifier());
  entry.parsymb = x;
  return copy;
}

int findNdimsForLocal(SgSymbol *localsymb) {
  const char *key = mapped_name(localsymb->identifier());
  // The array of the copy's own unit: other units may map arrays of the same
  // name with other ranks. A copy without a unit takes the first of its name.
  bfnd *unit = sgRec(localsymb->scope());
  for (int i = 0; i < nextsymb; i++)
    if (strcasecmp(symbtable[i].name, key) == 0 && (!unit || sgRec(symbtable[i].parsymb->scope()) == unit))
      return symb_ndims(symbtable[i].parsymb);
  printf("Instrumentation:I cound not found parallel version of %s\n", localsymb->identifier());
  return -1;
}

SgStatement *insert_register_defined_vars(SgStatement *procHedr) {
  SgStatement *H = procHedr->controlParent();
  if (!H || isHpfLocal(H)) return procHedr;
  SgStatement *E = find_first_exec_stmt(H);
  if (!E) return procHedr;
  SgVariableSymb *callee = new SgVariableSymb(call_name(CALL_REGISTER_VAR), *H);
  const char *uname = H->symbol() ? H->symbol()->identifier() : "";
  SgExpression *U = makeLiteral(uname, H);
  int k = 0;
  SgStatement *cpE = E->controlParent();
  for (SgStatement *t = procHedr; t && sgRec(t) != sgRec(E); t = t->nextInChildList()) {
    for (SgSymbol *S : declaredSymbols(t)) {
      if (!S || (S->variant() != VARIABLE_SYMB && S->variant() != CONSTANT_SYMB)) continue;
      SgType *st = S->type();
      int T = give_type_symbol(st ? st->internalBaseType() : nullptr);
      if (!registrable(st)) continue;
      const char *name = S->identifier();
      bool local = is_serial_copy_name(name);
      int n = local ? findNdimsForLocal(S) : symb_ndims(S);
      int attr = S->attributes();
      bool mapped = (attr & (ATTR_ALIGNED_BIT | ATTR_DISTRIBUTED_BIT)) != 0;
      SgCallStmt *call = new SgCallStmt(*callee);
      call->addArg(*new SgValueExp(T));
      char idname[32];
      snprintf(idname, sizeof idname, kIdFormat, k++);
      call->addArg(*new SgVarRefExp(*new SgVariableSymb(idname, *H)));
      call->addArg(*new SgVarRefExp(*S));
      call->addArg(*makeLiteral(name, H));
      call->addArg(*new SgValueExp(n));
      call->addArg(*U);
      call->addArg(*new SgValueExp(attr));
      call->addArg(*new SgValueExp(mapped ? 1 : 0));
      if (mapped) {
        std::string line = std::string("      !hpf$ DYNAMIC :: ") + name + "\n";
        H->lexNext()->addComment(line.c_str());
      }
      if (n > 0) {  // the server reads bounds whenever the rank is not 0
        SgSymbol *B = local ? new SgVariableSymb(mapped_name(name), *H) : S;
        for (int i = 1; i <= n; i++) {
          for (const char *fn : {intrinsic_name(INTR_lbound), intrinsic_name(INTR_ubound)}) {
            SgFunctionCallExp *c = new SgFunctionCallExp(*new SgVariableSymb(fn, *H));
            c->addArg(*new SgVarRefExp(*B));
            c->addArg(*new SgValueExp(i));
            call->addArg(*c);
          }
        }
      }
      if (local) insertAllocateStmt(S, H);
      E->insertStmtBefore(*call, *cpE);
    }
  }
  return procHedr;
}

std::string allocateLine(SgSymbol *symb, SgStatement *scope, int ndims) {
  if (ndims < 0) ndims = findNdimsForLocal(symb);
  SgFunctionSymb *alloc = new SgFunctionSymb(FUNCTION_SYMB, "ALLOCATE", *new SgType(TYPE_VOID), *scope);
  SgCallStmt *call = new SgCallStmt(*alloc);
  SgVariableSymb *B = new SgVariableSymb(mapped_name(symb->identifier()), *scope);
  SgArrayRefExp *X = new SgArrayRefExp(*symb);
  for (int i = 1; i <= ndims; i++) {
    SgFunctionCallExp *size = new SgFunctionCallExp(*new SgVariableSymb(intrinsic_name(INTR_size), *scope));
    size->addArg(*new SgVarRefExp(*B));
    size->addArg(*new SgValueExp(i));
    X->addSubscript(*size);
  }
  call->addArg(*X);
  char *text = call->unparseToBuf();
  const char *p = text ? strstr(text, "call ") : nullptr;
  std::string line = std::string("      ") + (p ? p + 5 : "");
  if (line.size() > 2047) line.resize(2047);
  return line;
}

std::string moduleCopyDeclaration(const std::string &copy, const std::string &array, int code, int ndims) {
  const element_type *t = element_by_code(code);
  const element_type *base = t ? element_by_code(t->base) : nullptr;
  if (!t || !base || t->kind < 0 || code == TYPE_CHAR || ndims < 1) return "";
  std::string shape;
  for (int i = 0; i < ndims; i++) shape += i ? ",:" : ":";
  // (the array's kind as compiled: a flag may change it)
  return std::string("      ") + base->decl + "(kind=" + intrinsic_name(INTR_kind) + "(" + array +
         ")), allocatable :: " + copy +
         "(" + shape + ")\n";
}

SgSymbol *insertAllocateStmt(SgSymbol *symb, SgStatement *curs) {
  SgStatement *E = find_first_exec_stmt(curs);
  if (!E) return symb;
  E->addComment(allocateLine(symb, E->controlParent()).c_str());
  return symb;
}

SgStatement *whereDeclared(SgSymbol *x, SgStatement *start) {
  for (SgStatement *t = start; t; t = t->lexNext())
    if (t->variant() != SAVE_STMT && item_mentioning(t, x)) return t;
  return nullptr;
}
