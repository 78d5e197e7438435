/*
 * Tests the helpers that build, read and cut expression lists, then those that work on
 * expressions, calls and a function's parameters. An expression list is a chain of cells with the
 * item in ll_ptr1 and the next cell in ll_ptr2. ints builds one and items turns it into text such
 * as "10,20,30,", so that whole lists can be compared as strings.
 */
#include "qfixture.h"
#include "tb_exprlist.h"

namespace {

class ExprList : public QueryFile {
 protected:
  // A list of the integers given.
  llnd *ints(std::initializer_list<int> vals) {
    llnd *l = nullptr;
    for (int v : vals) l = addToExprList(l, makeInt(v));
    return l;
  }
  static std::string items(llnd *l) {
    std::string s;
    for (; l; l = l->entry.Template.ll_ptr2) s += std::to_string(int(l->entry.Template.ll_ptr1->entry.ival)) + ",";
    return s;
  }
};

TEST_F(ExprList, PositionsAndEnds) {
  llnd *l = ints({10, 20, 30});
  EXPECT_EQ(exprListLength(nullptr), 0);
  EXPECT_EQ(exprListLength(l), 3);
  // Positions count from 0. One past the end gives null, but a negative position gives the first
  // item: -3 yields 10. deleteNodeInExprList differs here, as -1 leaves its list unchanged.
  struct Case {
    int pos, want;  // want -1: null
  } cases[] = {{0, 10}, {2, 30}, {3, -1}, {-3, 10}, {1, 20}};
  for (const Case &c : cases) {
    llnd *it = getPositionInExprList(l, c.pos);
    if (c.want < 0)
      EXPECT_EQ(it, nullptr) << c.pos;
    else
      EXPECT_EQ(int(it->entry.ival), c.want) << c.pos;
  }
  EXPECT_EQ(getPositionInList(l, 1), l->entry.Template.ll_ptr2.get());
  EXPECT_EQ(getPositionInExprList(nullptr, 0), nullptr);
  // Argument 1 asks for the last item, 2 for the last cell.
  EXPECT_EQ(int(Follow_Llnd(l, 1)->entry.ival), 30);
  EXPECT_EQ(Follow_Llnd(l, 2), getPositionInList(l, 2));
  EXPECT_EQ(Follow_Llnd0(l), l->entry.Template.ll_ptr1.get());
  EXPECT_EQ(addToExprList(nullptr, nullptr), nullptr);
  EXPECT_EQ(addToExprList(l, nullptr), l);
  EXPECT_EQ(items(addToList(ints({1}), ints({2, 3}))), "1,2,3,");
  EXPECT_EQ(items(addToList(nullptr, ints({2}))), "2,");
}

TEST_F(ExprList, Deletes) {
  struct Case {
    int pos;
    const char *after;
  } cases[] = {{0, "20,30,"}, {1, "10,30,"}, {2, "10,20,"}, {3, "10,20,30,"}, {-1, "10,20,30,"}};
  for (const Case &c : cases) EXPECT_EQ(items(deleteNodeInExprList(ints({10, 20, 30}), c.pos)), c.after) << c.pos;
  EXPECT_EQ(deleteNodeInExprList(ints({10}), 0), nullptr);
  EXPECT_EQ(deleteNodeInExprList(nullptr, 0), nullptr);

  llnd *l = ints({10, 20, 30});
  llnd *second = getPositionInExprList(l, 1);
  EXPECT_EQ(items(deleteNodeWithItemInExprList(l, second)), "10,30,");
  llnd *m = ints({10, 20});
  EXPECT_EQ(items(deleteNodeWithItemInExprList(m, m->entry.Template.ll_ptr1)), "20,");
  // Removing the head above changed only the returned list: m still points to the old first cell,
  // which still leads to 20, so m reads 10,20. The new node is not in it, so nothing is cut.
  EXPECT_EQ(items(deleteNodeWithItemInExprList(m, makeInt(5))), "10,20,");
}

TEST_F(ExprList, RefsCallsAndStrings) {
  symb *a = var("a"), *k = var("k");
  // a(k(1)) + b : every array reference, but only the outermost symbol nodes
  llnd *inner = newExpr(ARRAY_REF_EXPR, tint, k, addToExprList(nullptr, makeInt(1)));
  llnd *outer = newExpr(ARRAY_REF_EXPR, tint, a, addToExprList(nullptr, inner));
  llnd *sum = newExpr(ADD_OP_EXPR, tint, outer, ref(var("b")));
  EXPECT_EQ(exprListLength(LibarrayRefs(sum, nullptr)), 2);
  llnd *syms = LibsymbRefs(sum, nullptr);
  ASSERT_EQ(exprListLength(syms), 2);
  EXPECT_EQ(getPositionInExprList(syms, 0), outer);

  symb *f = newSymbol(FUNCTION_SYMB, "f", tint);
  llnd *x = makeInt(1), *y = makeInt(2);
  llnd *call = Make_Function_Call(f, tint, 2, x, y);
  EXPECT_STREQ(Get_Function_Name_For_Call(call), "f");
  EXPECT_EQ(Get_First_Parameter_For_Call(call), x);
  EXPECT_EQ(Get_Second_Parameter_For_Call(call), y);
  // Parameters count from 0 here, so 2 asks for the third argument of a two-argument call.
  EXPECT_EQ(Get_Th_Parameter_For_Call(call, 2), nullptr);
  EXPECT_EQ(Get_First_Parameter_For_Call(Make_Function_Call(f, tint, 0)), nullptr);
  EXPECT_EQ(Get_First_Parameter_For_Call(sum), nullptr);

  llnd *s = newNode(STRING_VAL_EXPR);
  s->entry.string_val = copys("old");
  // s hangs in the tree twice, as left operand of the top node and as right operand of the nested
  // one. A single replacement call has to reach both places, and both then point to the one repl
  // node.
  llnd *e = newExpr(CONCAT_OP_EXPR, tint, s, newExpr(CONCAT_OP_EXPR, tint, makeInt(0), s));
  EXPECT_EQ(Is_String_Val_With_Val(s, "old"), 1);
  EXPECT_EQ(Is_String_Val_With_Val(s, "new"), 0);
  llnd *repl = makeInt(7);
  Replace_String_In_Expression(e, "old", repl);
  EXPECT_EQ(e->entry.Template.ll_ptr1.get(), repl);
  EXPECT_EQ(e->entry.Template.ll_ptr2->entry.Template.ll_ptr2.get(), repl);

  char text[] = "a\nb\n";
  // Newlines turn into blanks instead of vanishing, so the length of the text stays the same.
  EXPECT_STREQ(Remove_Carriage_Return(text), "a b ");
  EXPECT_EQ(Remove_Carriage_Return(nullptr), nullptr);
  (void)k;
}

TEST_F(ExprList, ParameterListsAndInsertion) {
  symb *f = newSymbol(FUNCTION_SYMB, "f", tint);
  symb *p = var("p"), *q = var("q");
  EXPECT_EQ(GetThParam(f, 0), nullptr);
  appendSymbToArgList(f, p);
  appendSymbToArgList(f, q);
  EXPECT_EQ(lenghtOfParamList(f), 2);
  EXPECT_EQ(GetThParam(f, 0), p);
  EXPECT_EQ(GetThParam(f, 2), nullptr);
  EXPECT_EQ(GetThParam(f, -1), nullptr);
  EXPECT_EQ(lookForNameInParamList(f, "q"), q);
  EXPECT_EQ(lookForNameInParamList(f, "z"), nullptr);

  symb *r = var("r");
  // With two parameters, position 2 would append, while 3 would leave a gap and is refused with a
  // warning. A negative position is refused silently. The list keeps its two entries both times.
  std::string warn = stderr_of([&] { insertSymbInArgList(f, 3, r); });
  EXPECT_EQ(warn, "Warning : Warning: Request to insert parameter way past existing last param.\n");
  EXPECT_EQ(lenghtOfParamList(f), 2);
  EXPECT_EQ(stderr_of([&] { insertSymbInArgList(f, -1, r); }), "");
  EXPECT_EQ(lenghtOfParamList(f), 2);

  insertSymbInArgList(f, 2, r);  // appends
  EXPECT_EQ(GetThParam(f, 2), r);
  symb *z = var("z");
  insertSymbInArgList(f, 0, z);
  EXPECT_EQ(GetThParam(f, 0), z);
  EXPECT_EQ(GetThParam(f, 1), p);
  symb *m = var("m");
  insertSymbInArgList(f, 1, m);
  EXPECT_EQ(GetThParam(f, 1), m);
  EXPECT_EQ(GetThParam(f, 2), p);
  // After the inserts at 2, 0 and 1 the order is z, m, p, q, r.
  EXPECT_EQ(lenghtOfParamList(f), 5);
  // There is no function to insert into; the call just has to return.
  insertSymbInArgList(nullptr, 0, m);
}

}  // namespace
