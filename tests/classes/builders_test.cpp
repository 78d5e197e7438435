/*
 * Runs the expression builders over two small operands, a reference to i and the constant 1, and
 * checks the low-level node each one makes: its code, its child slots and its type. Tables pair a
 * builder with the code it must give, and the tests walk them, so a new operator needs a row and
 * no new test. The later tests cover sums started from null, symbols, slot errors, constant
 * folding, replacement in place and linear forms. SetUp builds a new in-memory file before each
 * test, which also resets the global project and handle tables.
 */
#include "fixture.h"

namespace {
using Binary = SgExpression &(*)(SgExpression &, SgExpression &);
using Unary = SgUnaryExp &(*)(SgExpression &);

struct Operands : ::testing::Test {
  SgExpression *a = nullptr, *b = nullptr;
  void SetUp() override {
    memoryFile("ops.f");
    SgSymbol *i = new SgSymbol(VARIABLE_SYMB, "i");
    a = varRef(i);
    // The builder tests compare the type of each result with this one, so it is set here
    // explicitly.
    a->setType(SgTypeInt());
    b = intConst(1);
  }
  // Checks the new node e built over a and b.
  void expectBinary(SgExpression &e, int code, const char *what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(e.variant(), code);
    EXPECT_EQ(e.thellnd->entry.Template.ll_ptr1.get(), a->thellnd);
    EXPECT_EQ(e.thellnd->entry.Template.ll_ptr2.get(), b->thellnd);
    EXPECT_EQ(e.thellnd->type, a->thellnd->type);
    // The node must map back to the very handle the builder returned, so that a later lookup makes
    // no second handle for it.
    EXPECT_EQ(LlndMapping(e.thellnd), &e);
  }
};

// Expands to two initializers, the operator's text and a lambda without captures, which converts
// to the Binary pointer. {OP(+), ADD_OP_EXPR} thus fills name, build and code.
#define OP(op) #op, [](SgExpression &l, SgExpression &r) -> SgExpression & { return l op r; }
#define FN(f) #f, f
const struct {
  const char *name;
  Binary build;
  int code;
} binaries[] = {
    {OP(+), ADD_OP_EXPR}, {OP(-), UMINUS_OP_EXPR}, {OP(*), MULT_OP_EXPR}, {OP(/), DIV_OP_EXPR},
    {OP(%), MOD_OP_EXPR}, {OP(<<), LEFT_SHIFT_OP_EXPR}, {OP(>>), RIGHT_SHIFT_OP_EXPR}, {OP(<), LT_OP_EXPR},
    {OP(>), GT_OP_EXPR}, {OP(&), BITAND_OP_EXPR}, {OP(|), BITOR_OP_EXPR}, {OP(&&), AND_OP_EXPR},
    {OP(||), OR_OP_EXPR}, {OP(+=), ADD_ASSIGN_OP_EXPR}, {OP(&=), BITAND_ASSIGN_OP_EXPR},
    {OP(*=), MULT_ASSIGN_OP_EXPR}, {OP(/=), DIV_ASSIGN_OP_EXPR}, {OP(%=), MOD_ASSIGN_OP_EXPR},
    {OP(^=), BITXOR_ASSIGN_OP_EXPR}, {OP(<<=), LEFT_SHIFT_ASSIGN_OP_EXPR}, {OP(>>=), RIGHT_SHIFT_ASSIGN_OP_EXPR},
    {FN(SgAssignOp), ASSIGN_OP_EXPR}, {FN(SgEqOp), EQ_OP_EXPR}, {FN(SgExprListOp), EXPR_LIST},
    {FN(SgRecRefOp), RECORD_REF_EXPR}, {FN(SgPointStOp), POINTST_OP_EXPR}, {FN(SgScopeOp), SCOPE_OP_EXPR},
    {FN(SgDDotOp), DDOT_EXPR}, {FN(SgBitNumbOp), BIT_NUMB_OP_EXPR},
};

// slot is the child, 1 or 2, that holds the operand. Postfix ++ and -- share their codes with the
// prefix forms, so only slot 2 tells them apart.
const struct {
  const char *name;
  Unary build;
  int code, slot;
} unaries[] = {
    {FN(SgDerefOp), DEREF_OP_EXPR, 1},        {FN(SgAddrOp), ADDR_OP_EXPR, 1},
    {FN(SgUMinusOp), UMINUS_OP_EXPR, 1},      {FN(SgUPlusOp), UPLUS_OP_EXPR, 1},
    {FN(SgPrePlusPlusOp), PLUSPLUS_OP_EXPR, 1}, {FN(SgPreMinusMinusOp), MINUSMINUS_OP_EXPR, 1},
    {FN(SgPostPlusPlusOp), PLUSPLUS_OP_EXPR, 2}, {FN(SgPostMinusMinusOp), MINUSMINUS_OP_EXPR, 2},
    {FN(SgBitCompfOp), BIT_COMPF_OP_EXPR, 1}, {FN(SgNotOp), NOT_OP_EXPR, 1},
    {FN(SgSizeOfOp), SIZEOF_OP_EXPR, 1},
};

// Codes that follow the project's language: (Fortran, C).
const struct {
  const char *name;
  Binary build;
  int fortran, c;
} byLanguage[] = {
    {OP(<=), LE_OP_EXPR, C_LE_OP_EXPR},
    {OP(>=), GE_OP_EXPR, C_GE_OP_EXPR},
    {FN(SgNeqOp), NE_OP_EXPR, C_NE_OP_EXPR},
};
}  // namespace

TEST_F(Operands, BinaryBuilders) {
  for (auto &t : binaries) expectBinary(t.build(*a, *b), t.code, t.name);
}

// a - b and -a have the same code, and isSgUnaryExp accepts the two-operand form as well. The
// second child tells them apart: b in the first, null in the second.
TEST_F(Operands, BinaryMinusIsATwoOperandUnaryNode) {
  SgExpression &d = *a - *b;
  EXPECT_NE(isSgUnaryExp(&d), nullptr);
  SgUnaryExp &neg = SgUMinusOp(*a);
  EXPECT_EQ(neg.variant(), UMINUS_OP_EXPR);
  EXPECT_EQ(neg.post(), 0);
  EXPECT_EQ(neg.rhs(), nullptr);
}

TEST_F(Operands, ComparisonsFollowTheLanguageAtEveryCall) {
  for (auto &t : byLanguage) expectBinary(t.build(*a, *b), t.fortran, t.name);
  proj_obj *open = cur_proj;
  cur_proj = nullptr;  // no project: the C layout
  for (auto &t : byLanguage) expectBinary(t.build(*a, *b), t.c, t.name);
  cur_proj = open;
  // The third pass shows that the language is looked up at each call and not kept from an earlier
  // one.
  for (auto &t : byLanguage) expectBinary(t.build(*a, *b), t.fortran, t.name);
}

TEST_F(Operands, UnaryBuilders) {
  for (auto &t : unaries) {
    SCOPED_TRACE(t.name);
    SgUnaryExp &u = t.build(*a);
    EXPECT_EQ(u.variant(), t.code);
    EXPECT_EQ(u.post(), t.slot == 2 ? 1 : 0);
    EXPECT_EQ(t.slot == 1 ? u.lhs() : u.rhs(), a);
    EXPECT_EQ(t.slot == 1 ? u.rhs() : u.lhs(), nullptr);
    // operand() finds the child in either slot, so callers need not ask post() first.
    EXPECT_EQ(&u.operand(), a);
    EXPECT_EQ(u.thellnd->type, a->thellnd->type);
  }
}

// Adding to a null pointer gives back the right operand itself, with no new node, so a loop can
// start from null. Here null + a is a, and a + b is then an ADD_OP_EXPR with a on its left.
TEST_F(Operands, AccumulatingFormsStartFromNull) {
  SgExpression *sum = nullptr;
  sum = sum + *a;
  EXPECT_EQ(sum, a);
  sum = sum + *b;
  EXPECT_EQ(sum->variant(), ADD_OP_EXPR);
  EXPECT_EQ(sum->lhs(), a);
  SgExpression *prod = nullptr;
  prod = prod * *b;
  EXPECT_EQ(prod, b);
  EXPECT_EQ((prod * *a)->variant(), MULT_OP_EXPR);
}

// The first word of a constant or a label reference is no symbol.
TEST_F(Operands, SymbolOnlyWhereTheCodeHoldsOne) {
  EXPECT_EQ(b->symbol(), nullptr);
  EXPECT_EQ(a->symbol()->identifier(), std::string("i"));
  SgExpression *t = new SgExpression(BOOL_VAL_EXPR);
  // The value is nonzero so that a symbol() which read this word without looking at the code would
  // fail the check below.
  t->thellnd->entry.bval = 1;
  EXPECT_EQ(t->symbol(), nullptr);
  SgExpression *lab = new SgExpression(LABEL_REF_EXPR);
  lab->thellnd->entry.label_ref.lab_ptr = (new SgLabel(10))->thelabel;
  EXPECT_EQ(lab->symbol(), nullptr);
  SgExpression *s = new SgExpression(STRING_VAL_EXPR, "text");
  EXPECT_EQ(s->symbol(), nullptr);
  EXPECT_STREQ(s->thellnd->entry.string_val, "text");
}

TEST_F(Operands, SlotsAndChecks) {
  SgExpression *bad = nullptr;
  // GLOBAL_STMT is a statement code. The constructor reports it and still leaves a node, with the
  // code EXPR_LIST.
  std::string err = stderrOf([&] { bad = new SgExpression(GLOBAL_STMT); });
  EXPECT_NE(err.find("Attempt to create a low level node with a variant that is not"), std::string::npos);
  EXPECT_EQ(bad->variant(), EXPR_LIST);
  SgExpression &sum = *a + *b;
  // Children count from 1. Index 0 prints the message and still gives the first child.
  err = stderrOf([&] { EXPECT_EQ(sum.operand(0), a); });
  EXPECT_NE(err.find("A ll node can only have 2 child (1,2)"), std::string::npos);
  EXPECT_EQ(sum.operand(2), b);
  // The message is only a warning: the code changes all the same.
  err = stderrOf([&] { sum.setVariant(MULT_OP_EXPR); });
  EXPECT_NE(err.find("should not be change"), std::string::npos);
  EXPECT_EQ(sum.variant(), MULT_OP_EXPR);
}

TEST_F(Operands, FoldingAndReplace) {
  SgExpression &five = *intConst(2) + *intConst(3);
  EXPECT_EQ(five.isInteger(), 1);
  EXPECT_EQ(five.valueInteger(), 5);
  SgExpression &diff = *intConst(7) - *intConst(3);
  EXPECT_EQ(diff.valueInteger(), 4);
  SgExpression &open = *a + *b;
  EXPECT_EQ(open.isInteger(), 0);
  // a + b holds a variable, so this form returns -1 and leaves its argument at 42.
  int kept = 42;
  EXPECT_EQ(open.valueInteger(kept), -1);
  EXPECT_EQ(kept, 42);

  SgExpression &x = *a * *b;
  int id = x.id();
  data_type *type = x.thellnd->type;
  SgExpression &y = *b - *a;
  // replace() copies the code and children of y into x, while x keeps its own id and type. a * b
  // becomes b - a in the same node, so pointers to x stay good.
  x.replace(y);
  EXPECT_EQ(x.id(), id);
  EXPECT_EQ(x.thellnd->type, type);
  EXPECT_EQ(x.variant(), UMINUS_OP_EXPR);
  EXPECT_EQ(x.lhs(), b);
}

TEST_F(Operands, LinearForm) {
  // With 101 entries, the oversized request below still lies within both arrays.
  SgSymbol *syms[101] = {a->symbol()};
  int coeff[101] = {};
  int cst = 0;
  // 3 * i + 2 splits into coeff[0] = 3, for syms[0] = i, and the constant 2.
  SgExpression &e = (*intConst(3) * *a) + *intConst(2);
  EXPECT_EQ(e.linearRepresentation(coeff, syms, &cst, 1), 1);
  EXPECT_EQ(coeff[0], 3);
  EXPECT_EQ(cst, 2);
  std::string err = stderrOf([&] { EXPECT_EQ(e.linearRepresentation(coeff, syms, &cst, 101), -1); });
  EXPECT_NE(err.find(" Too many symbols in linearRepresentation "), std::string::npos);
  // A null coefficient array gives 0, where too many symbols gave -1, so success is a result of 1
  // and not merely a result other than -1.
  EXPECT_EQ(e.linearRepresentation(nullptr, syms, &cst, 1), 0);
}
