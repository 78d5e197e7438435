// Constant and reference expressions.
#include <cstdlib>
#include <cstring>

#include "fixture.h"
#include "tb_exprlist.h"
#include "tb_types.h"

namespace {
// array() makes a one-dimensional integer array type with extent 10. The list and the type are
// created with new because the returned symbol refers to them after the method has ended.
class Values : public ::testing::Test {
 protected:
  void SetUp() override { memoryFile("v.f"); }
  SgType *intType() { return TypeMapping(GetAtomicType(TYPE_INT)); }
  SgSymbol *array(const char *name) {
    SgExprListExp *dims = new SgExprListExp(*new SgValueExp(10));
    return new SgVariableSymb(name, *new SgArrayType(*intType(), 1, *dims));
  }
};

TEST_F(Values, ConstantsCarryValueAndTheFilesAtomicType) {
  // The C++ type of the argument selects the kind of constant. Two doubles select a complex one.
  SgValueExp i(5), c('x'), f(2.5f), d(-0.125), z(1.0, 2.0);
  const char *text = "hello";
  SgValueExp s(text);
  struct Row {
    SgValueExp *e;
    int code, type;
  } rows[] = {{&i, INT_VAL_EXPR, TYPE_INT},       {&c, CHAR_VAL_EXPR, TYPE_CHAR},
              {&f, FLOAT_VAL_EXPR, TYPE_FLOAT},   {&d, DOUBLE_VAL_EXPR, TYPE_DOUBLE},
              {&s, STRING_VAL_EXPR, TYPE_STRING}, {&z, COMPLEX_VAL_EXPR, TYPE_COMPLEX}};
  for (const Row &r : rows) {
    EXPECT_EQ(r.e->variant(), r.code);
    EXPECT_EQ(r.e->thellnd->type, GetAtomicType(r.type)) << r.code;
    EXPECT_EQ(isSgValueExp(r.e), r.e);
    EXPECT_EQ(r.e->symbol(), nullptr);
  }
  EXPECT_EQ(i.intValue(), 5);
  // The integer does not go into const_val, which stays 0. It has to be read through intValue().
  EXPECT_EQ(i.thellnd->const_val, 0);
  EXPECT_EQ(c.charValue(), 'x');
  // Real constants are held as text. A float is written with six decimals and an exponent, so 2.5
  // becomes 2.500000e+00.
  EXPECT_STREQ(f.floatValue(), "2.500000e+00");
  EXPECT_STREQ(d.doubleValue(), "-0.125");  // every digit, read back exactly
  // Because the text is not copied, it must live at least as long as the constant.
  EXPECT_EQ(s.stringValue(), text);  // the very pointer
  // complex parts are double constants without a registered handle
  llnd *re = z.thellnd->entry.Template.ll_ptr1;
  ASSERT_NE(re, nullptr);
  EXPECT_EQ(re->variant, DOUBLE_VAL_EXPR);
  // The table has to be asked before realValue() is called, since that call hands out a handle for
  // this same record.
  EXPECT_EQ(GetMappingInTableForLlnd(re), nullptr);
  SgExpression *rv = z.realValue();
  EXPECT_STREQ(rv->thellnd->entry.string_val, "1.0");
  EXPECT_STREQ(static_cast<SgValueExp *>(z.imaginaryValue())->doubleValue(), "2.0");
}

TEST_F(Values, AccessorOfAnotherKindWarnsAndGivesNothing) {
  SgValueExp i(5), s("t");
  SgKeywordValExp k("unit");
  // An accessor of the wrong kind returns nullptr or 0 after its message. For intValue() the 0
  // could also be a genuine value, so code should check the variant before it asks. The message
  // for that accessor spells the name initValue, and the test looks for that spelling.
  EXPECT_NE(stderrOf([&] { EXPECT_EQ(i.floatValue(), nullptr); }).find("message floatValue not understood"),
            std::string::npos);
  EXPECT_NE(stderrOf([&] { EXPECT_EQ(s.intValue(), 0); }).find("message initValue not understood"),
            std::string::npos);
  EXPECT_NE(stderrOf([&] { EXPECT_EQ(i.realValue(), nullptr); }).find("message realValue not understood"),
            std::string::npos);
  // a keyword value passes the value test but is no string constant
  SgValueExp *kv = isSgValueExp(&k);
  ASSERT_EQ(static_cast<SgExpression *>(kv), &k);
  EXPECT_NE(stderrOf([&] { EXPECT_EQ(kv->stringValue(), nullptr); }).find("stringValue"), std::string::npos);
  EXPECT_STREQ(k.value(), "unit");
  EXPECT_EQ(k.type(), nullptr);
}

TEST_F(Values, SettersKeepToTheirKindAndOwnTheirText) {
  // A writable array is used so that a setter that wrote into the caller's buffer would be noticed
  // by the comparison below.
  char caller[] = "a caller's text of some length";
  SgValueExp s(caller);
  // a setter of another kind is refused: neither the pointer nor the
  // caller's characters change
  std::string err = stderrOf([&] {
    s.setValue(7);
    s.setValue(3.5);
    s.setValue('q');
  });
  EXPECT_EQ(s.thellnd->entry.string_val.get(), caller);
  EXPECT_STREQ(caller, "a caller's text of some length");
  EXPECT_NE(err.find("message setValue not understood"), std::string::npos);

  SgValueExp f(2.5f);
  char *old = f.floatValue();
  // The new text needs 13 characters where the old one had 12. The earlier pointer still reads
  // 2.500000e+00 at the end, so the setter neither overwrites nor releases the text it replaces. A
  // double argument does not turn the float constant into a double one.
  f.setValue(-1234567.0);  // longer text: a new buffer
  EXPECT_STREQ(f.floatValue(), "-1.234567e+06");
  f.setValue(1.0f);  // shorter text: still a buffer of the record's own
  EXPECT_STREQ(f.floatValue(), "1.000000e+00");
  EXPECT_STREQ(old, "2.500000e+00");
  EXPECT_EQ(f.variant(), FLOAT_VAL_EXPR);

  SgValueExp i(1);
  i.setValue(9);
  EXPECT_EQ(i.intValue(), 9);
  const char *other = "other";
  s.setValue(other);
  EXPECT_EQ(s.stringValue(), other);
  SgValueExp z(1.0, 2.0), r(3.0), im(4.0);
  // The two operands become the parts themselves, without a copy, so later changes to r or im show
  // in z.
  z.setValue(r, im);
  EXPECT_EQ(z.realValue(), &r);
  EXPECT_EQ(z.imaginaryValue(), &im);
  EXPECT_EQ(i.thellnd->entry.Template.ll_ptr1.get(), nullptr);
  // The setter for two parts is refused on an integer constant, which keeps its 9.
  stderrOf([&] { i.setValue(r, im); });
  EXPECT_EQ(i.intValue(), 9);
}

TEST_F(Values, VariableAndPlainReferences) {
  SgVariableSymb v("v", *intType());
  SgVarRefExp r(v);
  EXPECT_EQ(r.variant(), VAR_REF_EXPR);
  EXPECT_EQ(r.symbol(), &v);
  EXPECT_EQ(r.type(), intType());
  // A null symbol is accepted and yields a reference with neither symbol nor type, so code that
  // reads them must allow for null.
  SgVarRefExp none(static_cast<SgSymbol *>(nullptr));
  EXPECT_EQ(none.thellnd->entry.Template.symbol.get(), nullptr);
  EXPECT_EQ(none.thellnd->type, nullptr);
  SgRefExp c(CONST_REF_EXPR, v);
  EXPECT_EQ(isSgRefExp(&c), &c);
  EXPECT_EQ(c.symbol(), &v);
  SgTypeRefExp t(*intType());
  EXPECT_EQ(t.variant(), TYPE_REF_EXPR);
  EXPECT_EQ(t.getType(), intType());
  SgThisExp th(*intType());
  EXPECT_EQ(th.variant(), THIS_EXPR);
}

TEST_F(Values, ArrayReferenceSubscripts) {
  SgSymbol *a = array("a");
  SgSymbol *i = new SgVariableSymb("i"), *j = new SgVariableSymb("j");
  SgArrayRefExp ref(*a);
  EXPECT_EQ(ref.type(), intType());  // innermost base type
  EXPECT_EQ(ref.numberOfSubscripts(), 0);
  EXPECT_EQ(ref.subscripts(), nullptr);
  SgVarRefExp ri(*i), rj(*j);
  ref.addSubscript(ri);
  ref.addSubscript(rj);
  EXPECT_EQ(ref.numberOfSubscripts(), 2);
  EXPECT_EQ(ref.subscript(0), &ri);
  // Subscript positions follow the same rule as call arguments: below 0 gives the first one, past
  // the end gives nullptr.
  EXPECT_EQ(ref.subscript(-3), &ri);
  EXPECT_EQ(ref.subscript(1), &rj);
  EXPECT_EQ(ref.subscript(5), nullptr);

  // a list argument is shared, anything else wrapped in one new cell
  SgExprListExp list(ri);
  SgArrayRefExp shared(*a, list);
  EXPECT_EQ(shared.subscripts(), &list);
  SgArrayRefExp wrapped(*a, rj);
  ASSERT_NE(wrapped.subscripts(), nullptr);
  EXPECT_EQ(wrapped.subscripts()->variant(), EXPR_LIST);
  EXPECT_EQ(wrapped.subscript(0), &rj);
  // Passed alone, the list became the subscripts themselves. Passed as one of several it counts as
  // a single subscript, so the total is 4.
  SgArrayRefExp four(*a, ri, rj, ri, list);
  EXPECT_EQ(four.numberOfSubscripts(), 4);
  EXPECT_EQ(four.subscript(3), &list);  // appended in a cell of its own

  // The wrong symbol type is only reported on stderr, and construction still completes.
  std::string err = stderrOf([&] { SgArrayRefExp scalar(*i, ri); });
  EXPECT_NE(err.find("Attempt to create an array ref with a symbol not of type array"), std::string::npos);

  SgValueExp one(1), n(9);
  SgSubscriptExp triplet(one, n);
  SgArrayRefExp sect(*a, triplet, ri);
  // The reference is a(1:9, i): dimension 0 holds a range and is not scalar, dimension 1 holds a
  // plain variable and is.
  EXPECT_EQ(sect.isScalarOnDim(0), 0);
  EXPECT_EQ(sect.isScalarOnDim(1), 1);
}

TEST_F(Values, ProcessorsPointerAndRecordReferences) {
  SgValueExp two(2), three(3);
  SgProcessorsRefExp p1, p2(two, three);
  // Each processors reference makes a symbol of its own, but all carry the same identifier. A
  // search by name cannot tell them apart.
  EXPECT_NE(p1.symbol(), p2.symbol());
  EXPECT_STREQ(p1.symbol()->identifier(), "_PROCESSORS");
  EXPECT_STREQ(p2.symbol()->identifier(), "_PROCESSORS");
  EXPECT_EQ(p2.numberOfSubscripts(), 2);
  EXPECT_EQ(p2.subscript(1), &three);

  SgVariableSymb ptr("p", *new SgPointerType(*intType()));
  SgVarRefExp pr(ptr);
  SgPntrArrRefExp pa(pr, 0, two, three);
  // The dimension is the number of subscripts that follow, here 2, and not the 0 passed before
  // them.
  EXPECT_EQ(pa.dimension(), 2);
  EXPECT_EQ(pa.subscript(0), &two);
  EXPECT_EQ(pa.lhs(), &pr);
  SgPointerDerefExp deref(pr);
  EXPECT_EQ(deref.pointerExp(), &pr);
  // Dereferencing gives the type the pointer points to. An operand that is no pointer draws a
  // warning.
  EXPECT_EQ(deref.type(), intType());
  EXPECT_NE(stderrOf([&] { SgPointerDerefExp bad(two); }).find("non pointer type"), std::string::npos);

  SgLabel lab(10);
  SgLabelRefExp lr(lab);
  EXPECT_EQ(lr.label(), &lab);

  // a record reference from an expression that is no variable reference
  SgRecordRefExp rr(two, "f");
  EXPECT_EQ(rr.record(), &two);
  // record() returns whatever operand was given, but a name can only be had when that operand is a
  // variable reference.
  EXPECT_EQ(rr.recordName(), nullptr);
}
// A double-precision constant keeps every digit of its value.
TEST_F(Values, DoubleConstantsKeepEveryDigit) {
  // The values cover a fraction without an exact binary form (0.1), very small and very large
  // exponents, a negative whole number and an integer above 2^53.
  for (double v : {3.141592653589793, 0.1, 1e-300, 6.02214076e23, -2.0, 1e22, 123456789012345680.0}) {
    SgValueExp d(v);
    const char *t = d.doubleValue();
    // The comparison is exact on purpose, as a tolerance would hide a lost digit.
    EXPECT_EQ(strtod(t, nullptr), v) << t;
    // Whole values such as -2.0 must keep a point or an exponent, otherwise the text would read as
    // an integer constant.
    EXPECT_NE(strpbrk(t, ".e"), nullptr) << t;
  }
}

}  // namespace
