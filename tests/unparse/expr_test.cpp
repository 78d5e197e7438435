// The expression, type and symbol interpreters: precedence, values,
// type words and specifiers, and codes outside the tables.
#include <gtest/gtest.h>

#include "unp_fixture.h"

namespace {

class Expr : public UnpTest {
 protected:
  llnd *a, *b, *c;
  void SetUp() override {
    use(LANG_FORTRAN);
    a = var("a");
    b = var("b");
    c = var("c");
  }
  // Without r the node has one operand, which is how the table below gets unary minus and plus.
  llnd *op(int code, llnd *l, llnd *r = nullptr) { return expr(code, l, r); }
};

// Parentheses go round an operand that binds less tightly, and round a right operand of equal
// rank: a-(b-c) keeps them, a-b-c needs none. A unary minus brings its own pair, except inside a
// complex constant, which prints (-(a+b), 1).
TEST_F(Expr, FortranParenthesesFollowPrecedence) {
  struct {
    llnd *e;
    const char *out;
  } cases[] = {
      {op(MULT_OP_EXPR, op(ADD_OP_EXPR, a, b), c), "(a+b)*c"},
      {op(MULT_OP_EXPR, a, op(ADD_OP_EXPR, b, c)), "a*(b+c)"},
      {op(ADD_OP_EXPR, a, op(MULT_OP_EXPR, b, c)), "a+b*c"},
      {op(SUBTRACT_OP_EXPR, a, op(SUBTRACT_OP_EXPR, b, c)), "a-(b-c)"},
      {op(SUBTRACT_OP_EXPR, op(SUBTRACT_OP_EXPR, a, b), c), "a-b-c"},
      {op(POWER_OP_EXPR, a, op(POWER_OP_EXPR, b, c)), "a**(b**c)"},
      {op(AND_OP_EXPR, op(OR_OP_EXPR, a, b), c), "(a .or. b) .and. c"},
      {op(GT_OP_EXPR, op(ADD_OP_EXPR, a, b), c), "a+b .gt. c"},
      // A two-operand unary minus is a subtraction.
      {op(UMINUS_OP_EXPR, a, op(UMINUS_OP_EXPR, b, c)), "a-(b-c)"},
      {op(UMINUS_OP_EXPR, a), "(-a)"},
      {op(UMINUS_OP_EXPR, op(ADD_OP_EXPR, a, b)), "(-(a+b))"},
      {op(COMPLEX_VAL_EXPR, op(UMINUS_OP_EXPR, op(ADD_OP_EXPR, a, b)), num(1)), "(-(a+b), 1)"},
      {op(ADD_OP_EXPR, a), "+a"},
      {num(-3), "(-3)"},
  };
  for (auto &k : cases) EXPECT_EQ(text(k.e), k.out);
}

TEST_F(Expr, ConstantsPrintAsFortranLiterals) {
  llnd *ch = expr(CHAR_VAL_EXPR);
  ch->entry.cval = 'x';
  llnd *t = expr(BOOL_VAL_EXPR);
  t->entry.bval = 1;
  EXPECT_EQ(text(ch), "'x'");
  EXPECT_EQ(text(t), ".TRUE.");
  EXPECT_EQ(text(str(STRING_VAL_EXPR, "abc")), "'abc'");
  // An inner quote is doubled, but a text that already carries its own quotes, of either kind,
  // prints unchanged.
  EXPECT_EQ(text(str(STRING_VAL_EXPR, "it's")), "'it''s'");
  EXPECT_EQ(text(str(STRING_VAL_EXPR, "'kept'")), "'kept'");
  EXPECT_EQ(text(str(STRING_VAL_EXPR, "\"kept\"")), "\"kept\"");
  EXPECT_EQ(text(str(STRING_VAL_EXPR, "")), "''");
  EXPECT_EQ(text(str(FLOAT_VAL_EXPR, "2.5e0")), "2.5e0");
}

TEST_F(Expr, CodesOutsideTheTablesPrintErrorMarks) {
  testing::internal::CaptureStderr();
  bfnd *s = stmt(5000);
  EXPECT_EQ(text(s), " *** UNPARSING ERROR OCCURRED HERE ***\n");
  llnd *e = expr(ADD_OP_EXPR, a, b);
  // Built with a valid code and changed afterwards, so that the printing is what meets 5000.
  e->variant = 5000;
  EXPECT_EQ(text(e), "5000------ERROR--------");
  data_type *t = make_type(F, TYPE_INT);
  t->variant = 5000;
  EXPECT_EQ(text(t), "5000-----TYPE ERROR--------");
  // TYPE_KIND is a named code, 586, yet it prints the error mark with its number in front;
  // %SYMBTYPE reaches the same type through the symbol k.
  t->variant = TYPE_KIND;
  EXPECT_EQ(with_template("%TABNAME", t), "586-----TYPE ERROR--------");
  bfnd *d = stmt(CONTINUE_STMT, sym("k", t));
  EXPECT_EQ(with_template("%SYMBTYPE", d), "586-----TYPE ERROR--------");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Error in Unparse, not a llnd node"), std::string::npos);
  EXPECT_NE(err.find("Error in Unparse, not a type node"), std::string::npos);
}

TEST_F(Expr, FortranTypeWords) {
  data_type *d = make_type(F, TYPE_DOUBLE);
  EXPECT_EQ(text(d), "double precision ");
  d->entry.Template.ranges = expr(KIND_OP_EXPR, num(8));
  // The kind follows the type word directly; the closing blank comes after both.
  EXPECT_EQ(text(d), "double precision8 ");
  data_type *arr = make_type(F, TYPE_ARRAY);
  arr->entry.Template.base_type = make_type(F, TYPE_BOOL);
  arr->entry.Template.ranges = num(3);
  EXPECT_EQ(text(arr), "logical 3");
}

TEST_F(Expr, SymbolNames) {
  // This special name prints as nothing, so the operator form below has empty brackets.
  symb *s = sym("~~NULL_HEAD");
  EXPECT_EQ(text(expr(VAR_REF_EXPR, nullptr, nullptr, s)), "");
  s->attr = 0x8000000;
  // With attr bit 0x8000000 set, this flag decides between "operator (+)" and a plain "+". It is a
  // global, so it must go back to 0 before later tests run.
  In_Operator_Flag = 1;
  EXPECT_EQ(text(expr(VAR_REF_EXPR, nullptr, nullptr, s)), "operator ()");
  symb *plus = sym("+");
  plus->attr = 0x8000000;
  EXPECT_EQ(text(expr(VAR_REF_EXPR, nullptr, nullptr, plus)), "operator (+)");
  In_Operator_Flag = 0;
  EXPECT_EQ(text(expr(VAR_REF_EXPR, nullptr, nullptr, plus)), "+");
}

TEST_F(Expr, ABaseTypeChainThatLoopsEndsTheProgram) {
  data_type *t = make_type(F, TYPE_ARRAY);
  // The type is its own base, so following the chain would never end; Find_BaseType gives up with
  // exit status 1.
  t->entry.Template.base_type = t;
  EXPECT_EXIT(Find_BaseType(t), testing::ExitedWithCode(1), "Looping in getting the Basetype; sorry");
}

class CExpr : public UnpTest {
 protected:
  void SetUp() override { use(LANG_C); }
};

TEST_F(CExpr, PointerQualifiersAndSpecifiers) {
  data_type *ti = make_type(F, TYPE_INT);
  data_type *p = make_type(F, TYPE_POINTER);
  p->entry.Template.base_type = ti;
  // Both bits are set, and each qualifier brings its own blanks, hence the double blank between
  // them.
  p->entry.descriptive.access_flag = 0x800 | 0x400;
  EXPECT_EQ(text(p), "int * const  volatile ");
  data_type *d = make_type(F, TYPE_DESCRIPT);
  d->entry.Template.base_type = ti;
  d->entry.descriptive.long_short_flag = 0x2000;
  EXPECT_EQ(text(d), "extern  int");
  d->entry.descriptive.long_short_flag = 0x200 | 0x40 | 0x10;
  EXPECT_EQ(text(d), " unsigned long int");  // the virtual bit leaves its blank
  // With this flag on, the same bits print the word virtual; the flag is global and is cleared
  // again for later tests.
  In_Class_Flag = 1;
  EXPECT_EQ(text(d), "virtual unsigned long int");
  In_Class_Flag = 0;
  llnd *ch = expr(CHAR_VAL_EXPR);
  // A newline has to come out as its two-character escape, since a raw one would break the C
  // literal.
  ch->entry.cval = '\n';
  EXPECT_EQ(text(ch), "'\\n'");
  EXPECT_EQ(text(str(STRING_VAL_EXPR, "hi")), "\"hi\"");
}

}  // namespace
