// Kind values known at build time: the integer named constants and kind
// inquiries a type's kind may be written with, evaluated as gfortran does
// on x86-64.
#include <climits>
#include <cstring>

#include "placement.h"

namespace place {

namespace {

// Deep enough for any chain of constants defined by constants; a cycle
// (which no compiler accepts) ends here.
constexpr int kMaxDepth = 32;

bool evaluate(SgExpression *e, const ModuleTable *modules, long long &out, int depth);
int kindAt(SgType *t, const ModuleTable *modules, int depth);

// The real kinds gfortran has, smallest first, with their decimal precision
// and exponent range.
struct RealKind {
  int kind, precision, range;
};
constexpr RealKind kRealKinds[] = {{4, 6, 37}, {8, 15, 307}, {10, 18, 4931}, {16, 33, 4931}};

long long selectedRealKind(long long p, long long r) {
  for (const RealKind &k : kRealKinds)
    if (p <= k.precision && r <= k.range) return k.kind;
  return -1;  // gfortran tells -1, -2 or -3 apart: no kind either way
}

long long selectedIntKind(long long r) {
  if (r <= 2) return 1;
  if (r <= 4) return 2;
  if (r <= 9) return 4;
  if (r <= 18) return 8;
  if (r <= 38) return 16;
  return -1;
}

// The kind of a constant operand of kind(): a literal, or a named
// constant of a type whose kind is known.
bool kindOfOperand(SgExpression *x, const ModuleTable *modules, long long &out, int depth) {
  switch (x->variant()) {
    case INT_VAL_EXPR: case FLOAT_VAL_EXPR: case BOOL_VAL_EXPR: out = 4; return true;
    case DOUBLE_VAL_EXPR: out = 8; return true;
    case STRING_VAL_EXPR: case CHAR_VAL_EXPR: out = 1; return true;
    case KIND_VAL_EXPR:  // 1.0_dp, 1_8: the kind after the value
      return x->lhs() && x->rhs() && x->lhs()->variant() != STRING_VAL_EXPR &&
             evaluate(x->rhs(), modules, out, depth + 1);
    default: break;
  }
  SgSymbol *s = x->symbol();
  if ((x->variant() != VAR_REF_EXPR && x->variant() != CONST_REF_EXPR) || !isSgConstantSymb(s)) return false;
  SgType *t = s->type();
  switch (t ? t->variant() : 0) {
    case TYPE_INT: case TYPE_FLOAT: case TYPE_BOOL: out = 4; return true;
    case TYPE_DOUBLE: out = 8; return true;
    case TYPE_CHAR: case TYPE_STRING: out = 1; return true;
    case TYPE_KIND: out = kindAt(t, modules, depth + 1); return out >= 0;
    default: return false;
  }
}

// The value of named constant s where its scope sees it.
bool constantNamed(SgSymbol *s, const ModuleTable *modules, long long &out, int depth) {
  if (SgConstantSymb *c = isSgConstantSymb(s)) {
    SgExpression *v = c->constantValue();
    return v && evaluate(v, modules, out, depth + 1);
  }
  // A name a USE gives the unit (or its host): the module's constant.
  SgStatement *scope = s->scope();
  if (!modules || !scope || !s->identifier()) return false;
  std::string name = lowerName(s->identifier());
  for (const Visible &v : modules->visible(scope))
    if (v.local == name) {
      out = v.e->value;
      return v.e->hasValue;
    }
  return false;
}

// The arguments of an intrinsic's call, by position or keyword.
bool intrinsicArgs(SgExpression *list, const char *const *keywords, int n, const ModuleTable *modules,
                   long long *vals, bool *given, int depth) {
  int pos = 0;
  for (SgExpression *l = list; l; l = l->rhs()) {
    SgExpression *a = l->variant() == EXPR_LIST ? l->lhs() : l;
    if (!a) return false;
    int slot = pos++;
    if (a->variant() == KEYWORD_ARG_EXPR) {
      SgKeywordValExp *k = isSgKeywordValExp(a->rhs());
      const char *kw = k ? k->value() : nullptr;
      slot = -1;
      for (int i = 0; kw && i < n; i++)
        if (lowerName(kw) == keywords[i]) slot = i;
      a = a->lhs();
    }
    if (slot < 0 || slot >= n || given[slot] || !a || !evaluate(a, modules, vals[slot], depth + 1)) return false;
    given[slot] = true;
    if (l->variant() != EXPR_LIST) break;
  }
  return true;
}

bool evaluate(SgExpression *e, const ModuleTable *modules, long long &out, int depth) {
  if (!e || depth > kMaxDepth) return false;
  switch (e->variant()) {
    case INT_VAL_EXPR: out = e->valueInteger(); return true;
    case VAR_REF_EXPR: case CONST_REF_EXPR: return e->symbol() && constantNamed(e->symbol(), modules, out, depth);
    case FUNC_CALL_EXPR: break;
    default: return false;
  }
  SgSymbol *f = e->symbol();
  std::string name = lowerName(f ? f->identifier() : nullptr);
  SgExpression *args = e->lhs();
  if (name == "kind") {
    SgExpression *x = args && args->variant() == EXPR_LIST ? args->lhs() : args;
    return x && (!args || args->variant() != EXPR_LIST || !args->rhs()) && kindOfOperand(x, modules, out, depth);
  }
  long long v[2] = {0, 0};
  bool given[2] = {false, false};
  if (name == "selected_real_kind") {
    static const char *const kw[] = {"p", "r"};
    if (!intrinsicArgs(args, kw, 2, modules, v, given, depth) || (!given[0] && !given[1])) return false;
    out = selectedRealKind(v[0], v[1]);
    return true;
  }
  if (name == "selected_int_kind") {
    static const char *const kw[] = {"r"};
    if (!intrinsicArgs(args, kw, 1, modules, v, given, depth) || !given[0]) return false;
    out = selectedIntKind(v[0]);
    return true;
  }
  return false;
}

int kindAt(SgType *t, const ModuleTable *modules, int depth) {
  if (!t || t->variant() != TYPE_KIND || !t->thetype->entry.kind_decl.kindexp) return -1;
  SgExpression *e = LlndMapping(t->thetype->entry.kind_decl.kindexp);
  // (KIND=x) is held as a kind operator over a kind value (or a list) over x.
  while (e && (e->variant() == KIND_OP_EXPR || e->variant() == KIND_VAL_EXPR || e->variant() == EXPR_LIST))
    e = e->lhs();
  long long v;
  if (!e || !evaluate(e, modules, v, depth) || v < 0 || v > INT_MAX) return -1;
  return int(v);
}

}  // namespace

bool constantInteger(SgExpression *e, const ModuleTable *modules, long long &out) {
  return evaluate(e, modules, out, 0);
}

int kindValue(SgType *t, const ModuleTable *modules) { return kindAt(t, modules, 0); }

const element_type *elementOf(SgType *t, const ModuleTable *modules) {
  if (!t) return nullptr;
  switch (t->variant()) {
    case TYPE_ARRAY: return elementOf(t->baseType(), modules);
    case TYPE_KIND: {
      data_type *b = t->thetype->entry.kind_decl.base_type;
      SgType *base = b ? TypeMapping(b) : nullptr;
      int kind = kindValue(t, modules);
      return base && kind >= 0 ? element_of_kind(base->variant(), kind) : nullptr;
    }
    default: return element_of_type(t->variant());
  }
}

}  // namespace place
