// Serial shadows of mapped arrays: their declarations, the copies after
// assignments and constructs, and the filter twins that take them.
#include <cstdio>
#include <cstring>
#include <string>

#include "instrument.h"
#include "tb_alloc.h"

stable_table<Dist_ser_pair> pairs;
int nextp = 0;

namespace {

constexpr int kDistributed = 0x20000;
constexpr int kAligned = 0x40000;

bool isMapped(SgSymbol *s) { return s && (s->attributes() & (kDistributed | kAligned)); }

const char *nameOf(SgSymbol *s) { return s && s->identifier() ? s->identifier() : ""; }

std::string named(const char *format, const char *name) {
  char buf[512];
  snprintf(buf, sizeof buf, format, name);
  return buf;
}

int lineOf(SgStatement *s) { return s ? s->lineNumber() : 0; }

}  // namespace

void reset_tables() {
  nextf = 0;
  nextp = 0;
}

Dist_ser_pair *find_pair(SgSymbol *s) {
  const char *n = nameOf(s);
  int scope = lineOf(s->scope());
  for (int i = 0; i < nextp; i++)
    if (!strcmp(nameOf(pairs[i].val), n) && pairs[i].scope == scope) return &pairs[i];
  return nullptr;
}

void reset_emit() {
  for (int i = 0; i < nextp; i++) pairs[i].emit = 0;
}

SgStatement *insert_decls(SgStatement *first) {
  for (SgStatement *s = first; s; s = s->lexNext()) {
    int v = s->variant();
    if (v != HPF_ATTR_DECL_STMT && v != HPF_ALIGN_STMT && v != HPF_DISTRIBUTE_STMT) continue;
    SgVarDeclStmt *d = static_cast<SgVarDeclStmt *>(s);
    int n = d->numberOfSymbols();
    for (int i = 0; i < n; i++) {
      SgSymbol *x = d->symbol(i);
      // (a name that several directives map, DYNAMIC among them, has one)
      if (!x || find_pair(x)) continue;
      SgSymbol *shadow = DeclareTemporaryLike(x, 2);
      // A name without a shadow takes no pair: a later match would have
      // nothing to copy into.
      if (!shadow) continue;
      pairs[nextp++] = {shadow, x, lineOf(s->controlParent()), 0};
    }
  }
  return first;
}

// Whether a list of bounds has a ':' without an upper bound.
static bool deferredShape(SgExpression *dims) {
  for (SgExprListExp *c = isSgExprListExp(dims); c; c = c->next())
    if (c->value() && c->value()->variant() == DDOT_EXPR && !c->value()->rhs()) return true;
  return false;
}

SgSymbol *DeclareTemporaryLike(SgSymbol *x, int sd) {
  printf("BEG I am declaraing temp = %s\n", nameOf(x));
  SgStatement *d = x->declaredInStmt();
  // Only a type declaration gives the shadow a type and bounds.
  SgVarDeclStmt *decl = isSgVarDeclStmt(d);
  if (!decl || !d->controlParent()) return nullptr;
  SgExpression *item = nullptr;
  for (SgExprListExp *c = isSgExprListExp(d->expr(0)); c && !item; c = c->next())
    if (c->value() && c->value()->IsSymbolInExpression(*x)) item = c->value();
  SgType *t = decl->type();
  if (!item || !t) return nullptr;
  SgExpression *entity = &item->copy();
  // An array shaped by a DIMENSION statement: its shadow takes the shape
  // there, where the type declaration gives none.
  SgArrayType *shaped = isSgArrayType(x->type());
  bool dimensionAttr = false;
  for (SgExprListExp *c = isSgExprListExp(d->expr(2)); c; c = c->next())
    dimensionAttr = dimensionAttr || (c->value() && c->value()->variant() == DIMENSION_ATTR_EXPR);
  if (item->variant() != ARRAY_REF_EXPR && !dimensionAttr && shaped && shaped->getDimList()) {
    SgArrayRefExp *r = new SgArrayRefExp(*x);
    for (SgExprListExp *c = isSgExprListExp(shaped->getDimList()); c; c = c->next())
      if (c->value()) r->addSubscript(c->value()->copy());
    entity = r;
  }
  SgVarDeclStmt *nd = new SgVarDeclStmt(*entity, *t);
  // The shadow keeps its array's kind (the selector printed after the type
  // word) and the attributes that give it shape or storage.
  llnd *te = d->thebif->entry.Template.ll_ptr2;
  if (te && te->entry.Template.ll_ptr1)
    nd->thebif->entry.Template.ll_ptr2->entry.Template.ll_ptr1 = copyLlNode(te->entry.Template.ll_ptr1);
  SgExprListExp *kept = nullptr;
  auto keep = [&kept](SgExpression *a) {
    SgExprListExp *cell = new SgExprListExp(*a);
    if (kept)
      kept->append(*cell);
    else
      kept = cell;
  };
  bool storage = false, deferred = deferredShape(item->lhs());
  for (SgExprListExp *c = isSgExprListExp(d->expr(2)); c; c = c->next()) {
    SgExpression *a = c->value();
    int v = a ? a->variant() : 0;
    if (v == DIMENSION_ATTR_EXPR) deferred = deferred || deferredShape(a->lhs());
    if (v != ALLOCATABLE_ATTR_EXPR && v != POINTER_ATTR_EXPR && v != DIMENSION_ATTR_EXPR) continue;
    storage = storage || v != DIMENSION_ATTR_EXPR;
    // A POINTER's shadow is storage of its own, allocated as it is filled.
    keep(v == POINTER_ATTR_EXPR ? new SgExpression(ALLOCATABLE_ATTR_EXPR) : &a->copy());
  }
  // The shadow of an assumed-shape dummy is a local: it takes its storage
  // from the assignment that fills it.
  if (deferred && !storage) keep(new SgExpression(ALLOCATABLE_ATTR_EXPR));
  if (kept) nd->setExpression(2, *kept);
  std::string name = named(sd == 1 ? "__LOCAL_%s__" : "__DISTR_%s__", nameOf(x));
  SgType *xt = x->type() ? &x->type()->copy() : nullptr;
  SgVariableSymb *ns = new SgVariableSymb(name.c_str(), xt, x->scope());
  nd->replaceSymbBySymb(*x, *ns);
  d->insertStmtBefore(*nd, *d->controlParent());
  return ns;
}

namespace {

// The first distributed dummy of h that has no shadow, or -1.
int firstDummyWithoutShadow(SgProgHedrStmt *h) {
  int np = h->numberOfParameters();
  for (int j = 0; j < np; j++) {
    SgSymbol *p = h->parameter(j);
    if (isMapped(p) && !find_pair(p)) return j;
  }
  return -1;
}

}  // namespace

SgStatement *build_filter_subroutines(SgStatement *first) {
  for (int f = 0; f < nextf; f++) {
    if (!strstr(funcs[f].fname, "filter_")) continue;
    SgStatement *h = funcs[f].s;
    int hv = h->variant();
    // Main programs and process units have no twin form.
    if (hv != FUNC_HEDR_STMT && hv != PROC_HEDR_STMT) continue;
    SgProgHedrStmt *ph = static_cast<SgProgHedrStmt *>(h);
    int func_symb = h->symbol() ? h->symbol()->variant() : 0;
    // A dummy without shadow ends the pass; nothing of the twin is made, so
    // no new symbol is left naming a header outside the file.
    int missing = firstDummyWithoutShadow(ph);
    if (missing >= 0) {
      printf("func_symb = %d\n", func_symb);
      for (int j = 0; j <= missing; j++) {
        printf("param = %d\n", j);
        if (isMapped(ph->parameter(j))) printf("THIS is distributed \n");
      }
      printf("I COULD'NT find the name = %s\n", nameOf(ph->parameter(missing)));
      return first;
    }
    SgStatement *cp = h->controlParent();
    std::string name = named("__FILTER_%s__", funcs[f].fname);
    SgFunctionSymb *fs = static_cast<SgFunctionSymb *>(
        new SgSymbol(hv == FUNC_HEDR_STMT ? FUNCTION_SYMB : PROCEDURE_SYMB, name.c_str(), nullptr, cp));
    SgStatement *nh = hv == FUNC_HEDR_STMT ? static_cast<SgStatement *>(new SgFuncHedrStmt(*fs))
                                           : static_cast<SgStatement *>(new SgProcHedrStmt(*fs));
    SgStatement *prev = nh;
    int n = h->numberOfChildrenList1();
    for (int i = 0; i + 1 < n; i++) {
      SgStatement &c = h->childList1(i)->copy();
      prev->insertStmtAfter(c, *nh);
      prev = &c;
    }
    for (int i = 0; i < 2; i++)
      if (h->expr(i)) nh->setExpression(i, *h->expr(i));
    // Without a RESULT clause the copied body assigns the original's name:
    // in the twin that name is the result.
    if (hv == FUNC_HEDR_STMT && !h->expr(0) && h->symbol()) nh->setExpression(0, *new SgVarRefExp(*h->symbol()));
    printf("func_symb = %d\n", func_symb);
    SgStatement *e2 = find_first_exec_stmt(nh);
    int np = ph->numberOfParameters();
    for (int j = 0; j < np; j++) {
      printf("param = %d\n", j);
      SgSymbol *p = ph->parameter(j);
      SgSymbol *dummy;
      if (isMapped(p)) {
        printf("THIS is distributed \n");
        dummy = new SgVariableSymb(nameOf(find_pair(p)->symb));
        if (e2) e2->insertStmtBefore(*new SgAssignStmt(*new SgVarRefExp(*p), *new SgVarRefExp(*dummy)), *nh);
      } else {
        dummy = &p->copy();
      }
      fs->insertParameter(j, *dummy);
    }
    h->insertStmtAfter(*nh, *cp);
  }
  return first;
}

SgStatement *transform_independent_forall(SgStatement *s) {
  std::vector<SgStatement *> a = childArray(s);
  for (size_t j = 0; j < a.size(); j++) {
    SgStatement *e = a[j];
    reset_emit();
    if (!e) continue;
    int v = e->variant();
    if (v == FORALL_CONSTRUCT_STMT || v == DO_CONCURRENT_STMT || v == FORALL_STMT || v == WHERE_BLOCK_STMT) {
      put_after_independent_forall(e, e);
    } else if (v == HPF_INDEPENDENT_STMT) {
      if (j + 1 < a.size() && a[j + 1]) put_after_independent_forall(a[j + 1], a[j + 1]);
      j++;
    } else {
      if (SgAssignStmt *as = isSgAssignStmt(e)) insert_assign_stmt(as, e, e->controlParent(), 0);
      transform_independent_forall(e);
    }
  }
  return s;
}

SgStatement *put_after_independent_forall(SgStatement *s, SgStatement *after) {
  for (SgStatement *e : childArray(s)) {
    if (!e) continue;
    if (SgAssignStmt *as = isSgAssignStmt(e)) insert_assign_stmt(as, after, after->controlParent(), 1);
    put_after_independent_forall(e, after);
  }
  return s;
}

namespace {

// Whether the shadow sh was declared ALLOCATABLE (the shadow of an
// ALLOCATABLE, POINTER or assumed-shape array).
bool deferredShadow(SgSymbol *sh) {
  SgStatement *d = sh->declaredInStmt();
  for (SgExprListExp *c = isSgExprListExp(d ? d->expr(2) : nullptr); c; c = c->next())
    if (c->value() && c->value()->variant() == ALLOCATABLE_ATTR_EXPR) return true;
  return false;
}

SgExpression *call1(inserted_intrinsic intrinsic, SgSymbol *a) {
  SgFunctionCallExp *f = new SgFunctionCallExp(*new SgVariableSymb(intrinsic_name(intrinsic)));
  f->addArg(*new SgVarRefExp(*a));
  return f;
}

// Before copy, an element of the shadow sh of x: the
// shadow takes x's bounds, as x has them now (x may have been allocated,
// or allocated anew with other bounds, since the last copy).
//   if (allocated(sh)) then
//     if (any(lbound(sh) /= lbound(x)) .or. any(ubound(sh) /= ubound(x))) deallocate(sh)
//   end if
//   if (.not. allocated(sh)) sh = x
void fitShadow(SgSymbol *sh, SgSymbol *x, SgStatement *copy, SgStatement *cp) {
  auto differ = [&](inserted_intrinsic bound) {
    SgFunctionCallExp *any = new SgFunctionCallExp(*new SgVariableSymb(intrinsic_name(INTR_any)));
    any->addArg(*new SgExpression(NE_OP_EXPR, call1(bound, sh), call1(bound, x), nullptr));
    return any;
  };
  SgStatement *drop = new SgStatement(DEALLOCATE_STMT);
  drop->setExpression(0, *new SgExprListExp(*new SgArrayRefExp(*sh)));
  SgExpression *moved = new SgExpression(OR_OP_EXPR, differ(INTR_lbound), differ(INTR_ubound), nullptr);
  SgIfStmt *refit = new SgIfStmt(*call1(INTR_allocated, sh), *new SgIfStmt(*moved, *drop));
  SgExpression *none = new SgExpression(NOT_OP_EXPR, call1(INTR_allocated, sh), nullptr, nullptr);
  SgIfStmt *fill = new SgIfStmt(*none, *new SgAssignStmt(*new SgArrayRefExp(*sh), *new SgArrayRefExp(*x)));
  copy->insertStmtBefore(*refit, *cp);
  copy->insertStmtBefore(*fill, *cp);
}

}  // namespace

SgStatement *insert_assign_stmt(SgAssignStmt *cass, SgStatement *after, SgStatement *cp, int flag) {
  SgExpression *x = cass->lhs();
  SgSymbol *s = x ? x->symbol() : nullptr;
  if (!isMapped(s) || !cp) return cass;
  printf("I  GOT %s as parallel stmtm line = %d after %d\n", nameOf(s), cass->lineNumber(), after->lineNumber());
  Dist_ser_pair *pr = find_pair(s);
  if (!pr) {
    printf("I COULD'NT find the name = %s\n", nameOf(s));
    return cass;
  }
  if (pr->emit) {
    printf("%s was emitted before \n", nameOf(s));
    return cass;
  }
  SgExpression *lhs, *rhs;
  SgExpression *subs =
      flag != 1 && x->variant() == ARRAY_REF_EXPR ? static_cast<SgArrayRefExp *>(x)->subscripts() : nullptr;
  if (flag == 1) {
    lhs = new SgArrayRefExp(*pr->symb);
    rhs = new SgArrayRefExp(*s);
  } else {
    // (a node the copy does not know, in a damaged file, copies to nothing)
    SgExpression *subs_copy = subs ? subs->copyPtr() : nullptr;
    rhs = x->copyPtr();
    if (!rhs || (subs && !subs_copy)) return cass;
    lhs = subs ? new SgArrayRefExp(*pr->symb, *subs_copy) : new SgArrayRefExp(*pr->symb);
  }
  pr->emit = 1;
  SgStatement *copy = new SgAssignStmt(*lhs, *rhs);
  after->insertStmtAfter(*copy, *cp);
  if (subs && deferredShadow(pr->symb)) fitShadow(pr->symb, s, copy, cp);
  return cass;
}
