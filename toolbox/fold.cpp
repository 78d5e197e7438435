// Integer constant folding, linear forms and expression matching.
#include "tb_fold.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "nodecodes.h"
#include "tb_alloc.h"
#include "tb_records.h"

// ------------------------------------------------------------ preset values

static symb **ValuesSymb = nullptr;
// Parallel to ValuesSymb: entry i of both arrays describes one preset. NbElement entries are in
// use out of NbValues allocated.
static int *ValuesInt = nullptr;
static int NbValues = 0;
static int NbElement = 0;

// Grows both arrays by 100 slots, copying into new ones. When either allocation fails, the old
// arrays and NbValues stay as they were, and addElementEvaluate reads an unchanged NbValues as
// failure.
void allocateValueEvaluate() {
  int cap = NbValues + 100;
  symb **s = static_cast<symb **>(calloc(static_cast<size_t>(cap), sizeof(symb *)));
  int *v = static_cast<int *>(calloc(static_cast<size_t>(cap), sizeof(int)));
  if (!s || !v) {
    free(s);
    free(v);
    Message("out of memory for preset values", 0);
    return;
  }
  for (int i = 0; i < NbElement; i++) {
    s[i] = ValuesSymb[i];
    v[i] = ValuesInt[i];
  }
  free(ValuesSymb);
  free(ValuesInt);
  ValuesSymb = s;
  ValuesInt = v;
  NbValues = cap;
}

void addElementEvaluate(symb *s, int val) {
  if (!s) return;
  // The first call grows from 0 to 100 slots. After that the arrays grow once 99 are used, so one
  // slot stays spare.
  while (NbElement + 1 >= NbValues) {
    int before = NbValues;
    allocateValueEvaluate();
    if (NbValues == before) return;
  }
  // No duplicate check is made: a symbol added twice has two entries, and getElementEvaluate,
  // scanning from the front, finds the earlier one.
  ValuesSymb[NbElement] = s;
  ValuesInt[NbElement] = val;
  NbElement++;
}

// Returns an index into ValuesInt, not the preset value; -1 means there is no preset.
int getElementEvaluate(symb *s) {
  if (!s) return -1;
  for (int i = 0; i < NbElement; i++)
    if (ValuesSymb[i] == s) return i;
  return -1;
}

void resetPresetEvaluate() {
  free(ValuesSymb);
  free(ValuesInt);
  ValuesSymb = nullptr;
  ValuesInt = nullptr;
  NbValues = 0;
  NbElement = 0;
}

// ------------------------------------------------------------------ folding

// 32-bit two's complement arithmetic without undefined behaviour.
static int wrap(uint32_t u) { return static_cast<int>(static_cast<int64_t>(u) - ((u & 0x80000000u) ? (int64_t(1) << 32) : 0)); }
// Unsigned arithmetic wraps modulo 2^32 and wrap maps the result back to signed: 2147483647 + 1
// gives 0x80000000, from which 2^32 is subtracted, giving -2147483648.
static int add32(int a, int b) { return wrap(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
static int sub32(int a, int b) { return wrap(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
static int mul32(int a, int b) { return wrap(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }

// a ** b for integers; false when it has no integer value (0 to a negative power).
static bool pow32(int a, int b, int *out) {
  // A negative exponent means 1 / a**|b| truncated to an integer: 2 ** -1 gives 0, while 1 and -1
  // keep magnitude 1, the parity of b setting the sign for -1.
  if (b < 0) {
    if (a == 0) return false;
    if (a == 1) *out = 1;
    else if (a == -1) *out = (b % 2) ? -1 : 1;
    else *out = 0;
    return true;
  }
  int r = 1, base = a;
  // Squares base for each bit of b and multiplies it into r where the bit is set. For 3 ** 5
  // (binary 101), r becomes 3, base goes through 9 to 81, and r ends as 3 * 81 = 243.
  while (b) {
    if (b & 1) r = mul32(r, base);
    base = mul32(base, base);
    b >>= 1;
  }
  *out = r;
  return true;
}

struct Folded {
  bool ok;
  int value;
};

static Folded fold(llnd *e);

static Folded fold_binary(llnd *e) {
  Folded a = fold(e->entry.Template.ll_ptr1);
  Folded b = fold(e->entry.Template.ll_ptr2);
  if (!a.ok || !b.ok) return {false, 0};
  int x = a.value, y = b.value;
  switch (e->variant) {
    case ADD_OP_EXPR: return {true, add32(x, y)};
    case SUBTRACT_OP_EXPR: return {true, sub32(x, y)};
    case MULT_OP_EXPR: return {true, mul32(x, y)};
    case DIV_OP_EXPR:
      // Division by zero has no value, and INT32_MIN / -1 does not fit in 32 bits, so both stay
      // unfolded. Other quotients truncate toward zero: -7 / 2 is -3 and -7 % 2 is -1.
      if (y == 0 || (x == INT32_MIN && y == -1)) return {false, 0};
      return {true, x / y};
    case MOD_OP_EXPR:
      if (y == 0 || (x == INT32_MIN && y == -1)) return {false, 0};
      return {true, x % y};
    case POWER_OP_EXPR: {
      int r;
      if (!pow32(x, y, &r)) return {false, 0};
      return {true, r};
    }
    default: return {false, 0};
  }
}

static Folded fold(llnd *e) {
  if (!e) return {false, 0};
  switch (e->variant) {
    case INT_VAL_EXPR: return {true, static_cast<int>(e->entry.ival)};
    case VAR_REF_EXPR: {
      symb *s = e->entry.Template.symbol;
      if (!s) return {false, 0};
      if (s->variant == CONSTANT_SYMB) {
        // A constant whose value reaches itself again has no value.
        static std::vector<symb *> open;
        if (std::find(open.begin(), open.end(), s) != open.end()) return {false, 0};
        // The list holds just the constants being expanded at this moment, since each is popped
        // once its value is folded. N + N therefore folds, while an N defined through itself does
        // not.
        open.push_back(s);
        Folded f = fold(s->entry.Template.const_value);
        open.pop_back();
        return f;
      }
      int i = getElementEvaluate(s);
      if (i < 0) return {false, 0};
      return {true, ValuesInt[i]};
    }
    case ADD_OP_EXPR:
    case SUBTRACT_OP_EXPR:
    case MULT_OP_EXPR:
    case DIV_OP_EXPR:
    case MOD_OP_EXPR:
    case POWER_OP_EXPR:
      return fold_binary(e);
    case UMINUS_OP_EXPR: {
      Folded a = fold(e->entry.Template.ll_ptr1);
      // A missing second operand means negation; with two operands the node is folded as a
      // difference.
      if (!e->entry.Template.ll_ptr2) {
        if (!a.ok) return {false, 0};
        return {true, sub32(0, a.value)};
      }
      Folded b = fold(e->entry.Template.ll_ptr2);
      if (!a.ok || !b.ok) return {false, 0};
      return {true, sub32(a.value, b.value)};
    }
    default: return {false, 0};
  }
}

// Each call allocates a new result. Test status (0 on success, -1 otherwise) before using value,
// because a failure also stores 0 there.
fold_result *evaluateExpression(llnd *expr) {
  fold_result *r = static_cast<fold_result *>(xmalloc(sizeof(fold_result)));
  Folded f = fold(expr);
  r->status = f.ok ? 0 : -1;
  r->value = f.ok ? f.value : 0;
  return r;
}

// ------------------------------------------------------------- linear forms

static int symb_index(symb **symbs, int size, symb *s) {
  for (int i = 0; i < size; i++)
    if (symbs[i] == s) return i;
  return -1;
}

// One decomposition for both entry points; strict selects the failing form.
static int linear(llnd *exp, int *coef, symb **symbs, int size, int *last, int sign, int factor, bool strict) {
  // Terms are added to coef and *last, which are not cleared here, so callers must initialise
  // both. On failure they may already hold some of the terms. An absent expression adds nothing
  // and succeeds.
  if (!exp) return 1;
  llnd *a = exp->entry.Template.ll_ptr1;
  llnd *b = exp->entry.Template.ll_ptr2;
  switch (exp->variant) {
    case INT_VAL_EXPR:
      *last = add32(*last, mul32(mul32(factor, sign), exp->entry.ival));
      return 1;
    case VAR_REF_EXPR: {
      int i = symb_index(symbs, size, exp->entry.Template.symbol);
      // The strict form fails on a symbol outside symbs; the lenient one leaves the term out and
      // still reports success.
      if (i < 0) return strict ? 0 : 1;
      coef[i] = add32(coef[i], mul32(sign, factor));
      return 1;
    }
    case ADD_OP_EXPR:
    case SUBTRACT_OP_EXPR: {
      int bsign = exp->variant == ADD_OP_EXPR ? sign : -sign;
      if (!strict) {
        linear(a, coef, symbs, size, last, sign, factor, false);
        linear(b, coef, symbs, size, last, bsign, factor, false);
        return 1;
      }
      if (!linear(a, coef, symbs, size, last, sign, factor, true)) return 0;
      return linear(b, coef, symbs, size, last, bsign, factor, true);
    }
    case MULT_OP_EXPR: {
      // A product is linear only if at least one side folds. That constant is multiplied into
      // factor for the other side: 3 * (i + 2) recurses into i + 2 with factor 3, adding 3 to the
      // coefficient of i and 6 to *last.
      Folded fa = fold(a), fb = fold(b);
      if (fa.ok && fb.ok) {
        *last = add32(*last, mul32(mul32(factor, sign), mul32(fa.value, fb.value)));
        return 1;
      }
      if (!fa.ok && !fb.ok) return 0;
      int c = fa.ok ? fa.value : fb.value;
      llnd *other = fa.ok ? b : a;
      if (other && other->variant == VAR_REF_EXPR) {
        int i = symb_index(symbs, size, other->entry.Template.symbol);
        if (i < 0) return strict ? 0 : 1;
        coef[i] = add32(coef[i], mul32(mul32(factor, sign), c));
        return 1;
      }
      return linear(other, coef, symbs, size, last, sign, mul32(c, factor), strict);
    }
    default:
      return 0;
  }
}

int makeLinearExpr_Sign(llnd *exp, int *coef, symb **symbs, int size, int *last, int sign, int factor) {
  return linear(exp, coef, symbs, size, last, sign, factor, false);
}

int makeLinearExpr(llnd *exp, int *coef, symb **symbs, int size, int *last) {
  return makeLinearExpr_Sign(exp, coef, symbs, size, last, 1, 1);
}

int buildLinearRepSign(llnd *exp, int *coef, symb **symbs, int size, int *last, int sign, int factor) {
  return linear(exp, coef, symbs, size, last, sign, factor, true);
}

int buildLinearRep(llnd *exp, int *coef, symb **symbs, int size, int *last) {
  return buildLinearRepSign(exp, coef, symbs, size, last, 1, 1);
}

// --------------------------------------------------------------- matching

int patternMatchExpression(llnd *ll1, llnd *ll2) {
  if (ll1 == ll2) return 1;
  if (!ll1 || !ll2 || ll1->variant != ll2->variant) return 0;
  Folded f1 = fold(ll1), f2 = fold(ll2);
  // Nodes of the same variant with equal values match whatever their operands: 2 + 3 matches 1 +
  // 4. A plain 5 does not match 2 + 3, because the variants differ.
  if (f1.ok && f2.ok && f1.value == f2.value) return 1;
  if (f1.ok != f2.ok) return 0;
  if (ll1->variant == VAR_REF_EXPR) return ll1->entry.Template.symbol == ll2->entry.Template.symbol;
  bool same_first = ll1->entry.w[0].w == ll2->entry.w[0].w;
  llnd *a1 = ll1->entry.Template.ll_ptr1, *b1 = ll1->entry.Template.ll_ptr2;
  llnd *a2 = ll2->entry.Template.ll_ptr1, *b2 = ll2->entry.Template.ll_ptr2;
  if (ll1->variant == ARRAY_OP_326_EXPR || ll1->variant == ARRAY_OP_327_EXPR) {
    // the first operand word holds a dimension number, not an expression
    if (ll1->entry.w[1].w != ll2->entry.w[1].w) return 0;
    // Nulling both keeps the dimension from being followed as a pointer; the two nulls then match
    // each other.
    a1 = a2 = nullptr;
  }
  // Only EQ_OP_EXPR is also tried with its operands swapped, so a == b matches b == a, while a + b
  // does not match b + a unless both fold to the same value.
  if (ll1->variant == EQ_OP_EXPR && same_first && patternMatchExpression(a1, b2) &&
      patternMatchExpression(b1, a2))
    return 1;
  return same_first && patternMatchExpression(a1, a2) && patternMatchExpression(b1, b2);
}

// ---------------------------------------------------------- debug printers

llnd *ll_find_exp(int id) {
  printf("Finding exp %3d ...", id);
  llnd *found = nullptr;
  if (pointer_on_file_proj)
    for (llnd *e = pointer_on_file_proj->head_llnd; e; e = e->thread)
      if (e->id == id) {
        found = e;
        break;
      }
  printf("%p\n", static_cast<void *>(found));
  return found;
}

void puttab(int number) {
  for (int i = 0; i < number; i++) printf("  ");
}

// Raised on entry to ll_tree_exp and lowered on exit, so each nested call prints one step deeper
// and the count is back at its old value afterwards.
static int tree_indent = 0;

// Prints level - 1 layers of nodes: level 1 prints nothing and level 2 just expr with its missing
// operands. Starting from 0 or below, the count never reaches 0 again, so the whole tree is
// printed.
void ll_tree_exp(llnd *expr, int level) {
  level--;
  tree_indent++;
  if (level != 0) {
    puttab(tree_indent);
    if (!expr) {
      printf("nil nil nil nil nil \n");
    } else {
      printf("id: %3d, variant: %3d\n", expr->id, expr->variant);
      bool array_op = expr->variant == ARRAY_OP_326_EXPR || expr->variant == ARRAY_OP_327_EXPR;
      if (array_op) {
        // The first operand word of an array operator holds its dimension.
        puttab(tree_indent + 1);
        printf("dim: %d\n", static_cast<int>(expr->entry.array_op.dim));
      }
      llnd *ops[2] = {array_op ? nullptr : expr->entry.Template.ll_ptr1.get(), expr->entry.Template.ll_ptr2};
      for (int k = array_op ? 1 : 0; k < 2; k++) {
        if (ops[k]) {
          ll_tree_exp(ops[k], level);
        } else {
          puttab(tree_indent + 1);
          printf("nil nil nil nil nil \n");
        }
      }
    }
  }
  tree_indent--;
}

void ll_tree_id(int id, int level) { ll_tree_exp(ll_find_exp(id), level); }
