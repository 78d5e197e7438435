/*
 * Tests constant folding of integer expressions, the reading of linear forms and the comparison of
 * expression trees. Trees are built with i and op; fold runs evaluateExpression and reduces its
 * result to a pair of status and value, where status -1 means not constant. Preset symbol values
 * outlive the fixture object, so TearDown empties them before the next test.
 */
#include <climits>
#include <cstdlib>

#include "qfixture.h"
#include "tb_fold.h"

namespace {

class Fold : public QueryFile {
 protected:
  llnd *i(int v) { return makeInt(v); }
  llnd *op(int code, llnd *a, llnd *b) { return newExpr(code, tint, a, b); }
  // Status and value of the folded expression; value 0 when not constant.
  std::pair<int, int> fold(llnd *e) {
    // The result is the caller's to free. value is read only when status is 0, so a failed fold
    // shows up as {-1, 0} in the comparisons.
    fold_result *r = evaluateExpression(e);
    std::pair<int, int> out{r->status, r->status == 0 ? r->value : 0};
    free(r);
    return out;
  }
  void TearDown() override {
    resetPresetEvaluate();
    QueryFile::TearDown();
  }
};

TEST_F(Fold, ArithmeticAndGuards) {
  // Overflow wraps at 32 bits: 65536*65536 is 2^32 and gives 0, 2**31 gives INT_MIN. Division
  // truncates toward zero and the remainder takes the dividend's sign, so 7/-2 is -3 and 7 mod -2
  // is 1. INT_MIN/-1 is refused, as 2^31 does not fit and the C division would be undefined. Of
  // the negative powers, 2**-1 truncates to 0, while 0**-2 has no value.
  struct Case {
    int code, a, b, status, value;
  } cases[] = {
      {POWER_OP_EXPR, 2, 10, 0, 1024},
      {DIV_OP_EXPR, 7, -2, 0, -3},
      {MOD_OP_EXPR, 7, -2, 0, 1},
      {MOD_OP_EXPR, -7, 2, 0, -1},
      {ADD_OP_EXPR, INT_MAX, 1, 0, INT_MIN},
      {SUBTRACT_OP_EXPR, INT_MIN, 1, 0, INT_MAX},
      {MULT_OP_EXPR, 65536, 65536, 0, 0},
      {POWER_OP_EXPR, 2, 31, 0, INT_MIN},
      {POWER_OP_EXPR, 2, -1, 0, 0},
      {POWER_OP_EXPR, -1, -3, 0, -1},
      {DIV_OP_EXPR, 5, 0, -1, 0},
      {MOD_OP_EXPR, 5, 0, -1, 0},
      {DIV_OP_EXPR, INT_MIN, -1, -1, 0},
      {MOD_OP_EXPR, INT_MIN, -1, -1, 0},
      {POWER_OP_EXPR, 0, -2, -1, 0},
      {POWER_OP_EXPR, 0, 0, 0, 1},
  };
  for (const Case &c : cases) {
    auto r = fold(op(c.code, i(c.a), i(c.b)));
    EXPECT_EQ(r.first, c.status) << c.code << " " << c.a << " " << c.b;
    EXPECT_EQ(r.second, c.value) << c.code << " " << c.a << " " << c.b;
  }
  EXPECT_EQ(fold(newExpr(UMINUS_OP_EXPR, tint, i(INT_MIN), nullptr)), std::make_pair(0, INT_MIN));
  // With a second operand the node folds as a subtraction, 9 - 4.
  EXPECT_EQ(fold(newExpr(UMINUS_OP_EXPR, tint, i(9), i(4))), std::make_pair(0, 5));
  EXPECT_EQ(fold(nullptr).first, -1);
  EXPECT_EQ(fold(op(ADD_OP_EXPR, i(1), newExpr(FLOAT_VAL_EXPR, tint))).first, -1);
}

TEST_F(Fold, NamedConstantsAndPresets) {
  symb *n = newSymbol(CONSTANT_SYMB, "n", tint);
  n->entry.Template.const_value = op(MULT_OP_EXPR, i(4), i(2));
  // Folding follows the symbol to its value: 4*2 is 8, plus 1 is 9. The same constant under a
  // CONST_REF_EXPR node is not followed and counts as not constant.
  EXPECT_EQ(fold(op(ADD_OP_EXPR, ref(n), i(1))), std::make_pair(0, 9));
  EXPECT_EQ(fold(op(ADD_OP_EXPR, newExpr(CONST_REF_EXPR, tint, n), i(1))).first, -1);

  symb *v = var("v");
  EXPECT_EQ(fold(ref(v)).first, -1);
  addElementEvaluate(v, 5);
  addElementEvaluate(v, 7);
  // The first preset wins, so the later 7 has no effect.
  EXPECT_EQ(fold(ref(v)), std::make_pair(0, 5));
  EXPECT_EQ(getElementEvaluate(v), 0);
  // the table grows past its first block
  for (int k = 0; k < 250; k++) addElementEvaluate(var("w"), k);
  EXPECT_EQ(fold(ref(v)), std::make_pair(0, 5));
  resetPresetEvaluate();
  EXPECT_EQ(fold(ref(v)).first, -1);
  EXPECT_EQ(getElementEvaluate(nullptr), -1);
}

// A constant whose value refers back to itself has no value; folding stops.
TEST_F(Fold, SelfReferencingConstants) {
  symb *n = newSymbol(CONSTANT_SYMB, "n", tint);
  n->entry.Template.const_value = op(ADD_OP_EXPR, ref(n), i(1));
  EXPECT_EQ(fold(ref(n)).first, -1);
  symb *p = newSymbol(CONSTANT_SYMB, "p", tint), *q = newSymbol(CONSTANT_SYMB, "q", tint);
  p->entry.Template.const_value = ref(q);
  q->entry.Template.const_value = op(MULT_OP_EXPR, ref(p), i(2));
  EXPECT_EQ(fold(ref(p)).first, -1);
  EXPECT_EQ(patternMatchExpression(ref(p), ref(q)), 0);
  // a constant used twice in one expression is no cycle
  symb *k = newSymbol(CONSTANT_SYMB, "k", tint);
  k->entry.Template.const_value = i(3);
  // The cycle check may only refuse a constant that is still being expanded, not one met earlier:
  // 3*3 has to give 9.
  EXPECT_EQ(fold(op(MULT_OP_EXPR, ref(k), ref(k))), std::make_pair(0, 9));
}

// The debug printer shows an array operator's dimension as a number.
TEST_F(Fold, TreePrinterOnArrayOperator) {
  llnd *e = newNode(ARRAY_OP_326_EXPR);
  e->entry.array_op.dim = 0x1234;
  e->entry.array_op.ll_ptr2 = i(5);
  testing::internal::CaptureStdout();
  ll_tree_exp(e, 4);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("variant: 326"), std::string::npos) << out;
  EXPECT_NE(out.find("dim: 4660"), std::string::npos) << out;
  EXPECT_NE(out.find("variant: 300"), std::string::npos) << out;
}

TEST_F(Fold, LinearForms) {
  symb *vi = var("i"), *vj = var("j");
  // 2*i + 3*j - 4
  llnd *e = op(SUBTRACT_OP_EXPR, op(ADD_OP_EXPR, op(MULT_OP_EXPR, i(2), ref(vi)), op(MULT_OP_EXPR, i(3), ref(vj))), i(4));
  // With nsymb 1, j is not in the list. The loose form drops 3*j and still reports success; the
  // strict one returns 0, yet has already stored 2 in coef[0]. The outputs are therefore complete
  // only when the strict call returns 1.
  struct Case {
    int nsymb;
    bool strict;
    int result, c0, c1, last;
  } cases[] = {
      {2, false, 1, 2, 3, -4},
      {2, true, 1, 2, 3, -4},
      {1, false, 1, 2, 0, -4},
      {1, true, 0, 2, 0, 0},
  };
  for (const Case &c : cases) {
    symb *list[2] = {vi, vj};
    int coef[2] = {0, 0}, last = 0;
    int r = c.strict ? buildLinearRep(e, coef, list, c.nsymb, &last) : makeLinearExpr(e, coef, list, c.nsymb, &last);
    EXPECT_EQ(r, c.result) << c.nsymb << c.strict;
    EXPECT_EQ(coef[0], c.c0);
    EXPECT_EQ(coef[1], c.c1);
    EXPECT_EQ(last, c.last) << c.nsymb << c.strict;
  }
  symb *list[2] = {vi, vj};
  int coef[2] = {0, 0}, last = 0;
  EXPECT_EQ(makeLinearExpr(op(MULT_OP_EXPR, ref(vi), ref(vj)), coef, list, 2, &last), 0);
  EXPECT_EQ(buildLinearRep(op(MULT_OP_EXPR, ref(vi), ref(vj)), coef, list, 2, &last), 0);
  // a constant times a sum scales the sum: 3*(i+2)
  int c2[2] = {0, 0}, l2 = 0;
  EXPECT_EQ(buildLinearRep(op(MULT_OP_EXPR, i(3), op(ADD_OP_EXPR, ref(vi), i(2))), c2, list, 2, &l2), 1);
  EXPECT_EQ(c2[0], 3);
  EXPECT_EQ(l2, 6);
}

TEST_F(Fold, PatternMatch) {
  symb *a = var("a"), *b = var("b");
  EXPECT_EQ(patternMatchExpression(op(EQ_OP_EXPR, ref(a), ref(b)), op(EQ_OP_EXPR, ref(b), ref(a))), 1);
  // Trees are compared by shape, not by value, so 1+2 does not match 3. Operands may be swapped
  // for + and ==, but not for subtraction.
  EXPECT_EQ(patternMatchExpression(op(ADD_OP_EXPR, i(1), i(2)), i(3)), 0);
  EXPECT_EQ(patternMatchExpression(op(ADD_OP_EXPR, i(2), i(1)), op(ADD_OP_EXPR, i(1), i(2))), 1);
  EXPECT_EQ(patternMatchExpression(op(ADD_OP_EXPR, ref(a), i(1)), op(ADD_OP_EXPR, ref(a), i(1))), 1);
  EXPECT_EQ(patternMatchExpression(op(ADD_OP_EXPR, ref(a), i(1)), op(ADD_OP_EXPR, ref(b), i(1))), 0);
  EXPECT_EQ(patternMatchExpression(op(SUBTRACT_OP_EXPR, ref(a), ref(b)), op(SUBTRACT_OP_EXPR, ref(b), ref(a))), 0);
  EXPECT_EQ(patternMatchExpression(nullptr, ref(a)), 0);
}

}  // namespace
