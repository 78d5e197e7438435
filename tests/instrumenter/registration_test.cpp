// Registration calls at unit entry and stop hooks before statements.
#include <cstring>

#include "ifixture.h"

namespace {

// subroutine sub(n, a) on line 3: integer n, real a(10,10), a DO loop on
// line 12, a logical IF on line 15, a call on line 16.
struct SubFile : SrcFile {
  SgStatement *h;
  SgSymbol *n, *a, *i;
  explicit SubFile(const char *name = "sub") {
    // The unit comes first because var(), param() and decl() all need its header.
    h = unit(PROC_HEDR_STMT, name, 3, 17);
    n = var(h, "n");
    a = var(h, "a", TYPE_FLOAT, {10, 10});
    // The order of the param() calls is the order of the dummies: n first, then a, as in the
    // printed header.
    param(h, n);
    param(h, a);
    decl(h, {n}, 4);
    decl(h, {a}, 5);
    i = new SgSymbol(VARIABLE_SYMB, "i", g);
    SgStatement *body = set(at(a, {varRef(i), intConst(1)}), intConst(0));
    add(h, new SgForStmt(*i, *intConst(1), *varRef(n), *body), 12);
    SrcFile::setLines(body, 13);
    add(h,
        new SgLogIfStmt(*new SgExpression(GT_OP_EXPR, varRef(n), intConst(1), nullptr), *set(varRef(n), intConst(2))),
        15);
    add(h, new SgCallStmt(*new SgSymbol(PROCEDURE_SYMB, "other", g)), 16);
  }
};

const char kSubInstrumented[] =
    "      subroutine sub(n, a)\n"
    "      integer :: n\n"
    "      real :: a(10,10)\n"
    "      call hpf_register_var (1,hpf_ivar_id,n,'n',0,hpf_shape (n),3)\n"
    "      call hpf_configure (hpf_ivar_id,HPF_PORT)\n"
    "      call hpf_register_var (2,hpf_ivar_id,a,'a',2,hpf_shape (a),3)\n"
    "      call hpf_configure (hpf_ivar_id,HPF_PORT)\n"
    "      call hpf_server (12,3,1)\n"
    "      do  i=1,n\n"
    "         call hpf_server (13,3,1)\n"
    "         a(i,1) = 0\n"
    "      enddo\n"
    "      call hpf_server (15,3,0)\n";

TEST(Registration, UnitGetsItsRegistrationsThenHooksAndCompiles) {
  SubFile f;
  // The pass prints a trace while it edits the tree, so the trace is captured here and the edited
  // tree is printed afterwards.
  std::string out = stdoutOf([&] { transform_registration(f.g); });
  std::string text = f.printed();
  EXPECT_NE(text.find(kSubInstrumented), std::string::npos) << text;
  // One hook for the logical IF, none for its statement on the same line.
  EXPECT_NE(text.find("call hpf_server (15,3,0)\n      if (n .gt. 1) then \n          n = 2\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("call hpf_server (16,3,0)\n      call other ()\n      end subroutine"), std::string::npos) << text;
  EXPECT_NE(out.find("symbol:sub which is a subroutine.\nI am registring : n variant = 503\n"
                     "I am registring : a variant = 503\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("id:   2   variant: 102 linenum:   3\n"), std::string::npos) << out;
  // The pass also records each instrumented unit in funcs. The entry holds the unit's name, the
  // line of its first executable statement (12, the DO, not the header's 3) and its header. The
  // headers are compared by their underlying node, not by wrapper object.
  ASSERT_EQ(nextf, 1);
  EXPECT_STREQ(funcs[0].fname, "sub");
  EXPECT_EQ(funcs[0].feline, 12);
  EXPECT_EQ(funcs[0].s->thebif, f.h->thebif);
  int rc = gfortranAccepts(text);
  if (rc == 127) GTEST_SKIP() << "gfortran not available";
  EXPECT_EQ(rc, 0) << text;
}

TEST(Registration, FilterUnitsAlsoSendTheirHeaderLine) {
  // The name alone makes the difference: this is the same unit as in the test above, but its name
  // starts with filter_.
  SubFile f("filter_sub");
  stdoutOf([&] { transform_registration(f.g); });
  std::vector<std::string> t = childTexts(f.h);
  ASSERT_GE(t.size(), 9u);
  EXPECT_EQ(t[5], "call hpf_configure (hpf_ivar_id,HPF_PORT)");
  EXPECT_EQ(t[6], "call hpf_send_filter_reg_info (3)");
  EXPECT_EQ(t[7], "call hpf_server (12,3,1)");
}

TEST(Registration, UnitWithoutExecutableStatementIsLeftAlone) {
  SrcFile f;
  SgStatement *h = f.unit(PROC_HEDR_STMT, "empty", 1, 3);
  SgSymbol *n = f.var(h, "n");
  f.decl(h, {n}, 2);
  std::string out = stdoutOf([&] { transform_registration(f.g); });
  // Registrations go before the first executable statement. This unit has none, so nothing is
  // inserted and it gets no entry in funcs, although the trace still names it.
  EXPECT_EQ(nextf, 0);
  EXPECT_EQ(childTexts(h), (std::vector<std::string>{"integer :: n", "end"}));
  EXPECT_NE(out.find("symbol:empty which is a subroutine.\n"), std::string::npos);
  EXPECT_EQ(out.find("I am registring"), std::string::npos) << out;
}

// Another unit's variable of the same name is not registered here.
TEST(Registration, OnlyTheUnitsOwnVariablesAreRegistered) {
  SrcFile f;
  SgStatement *p = f.unit(PROG_HEDR_STMT, "main", 1, 4);
  SgSymbol *k = f.var(p, "k");
  f.decl(p, {k}, 2);
  f.add(p, SrcFile::set(varRef(k), intConst(1)), 3);
  SgStatement *q = f.unit(PROC_HEDR_STMT, "other", 5, 8);
  // The second k differs in type and unit, so mixing the two up would show as an extra or wrongly
  // numbered registration.
  SgSymbol *k2 = f.var(q, "k", TYPE_DOUBLE);
  f.decl(q, {k2}, 6);
  f.add(q, SrcFile::set(varRef(k2), intConst(2)), 7);
  stdoutOf([&] { transform_registration(f.g); });
  EXPECT_EQ(childTexts(p), (std::vector<std::string>{"integer :: k", "call hpf_register_var (1,hpf_ivar_id,k,'k',0,hpf_shape (k),1)",
                                                     "call hpf_configure (hpf_ivar_id,HPF_PORT)", "call hpf_server (3,1,0)",
                                                     "k = 1", "end"}));
  // The id does not start again for each unit: this k has 4 where the first had 1, so variables of
  // the same name stay distinguishable. The final 5 is the header line of other.
  EXPECT_EQ(childTexts(q)[1], "call hpf_register_var (4,hpf_ivar_id,k,'k',0,hpf_shape (k),5)");
  EXPECT_EQ(childTexts(q)[3], "call hpf_server (7,5,0)");
}

// Every hpf_server call below s, in lexical order, as "line,scope,loop".
std::vector<std::string> hooks(SgStatement *s) {
  std::vector<std::string> v;
  // The walk follows lexNext to the end of the file instead of stopping at the end of s, so
  // passing the global statement covers every unit.
  for (SgStatement *x = s; x; x = x->lexNext()) {
    SgCallStmt *c = isSgCallStmt(x);
    // strcmp is nonzero for a different name, so the register and configure calls are passed over.
    if (!c || strcmp(c->name()->identifier(), "hpf_server")) continue;
    Reset_Unparser();
    std::string t = x->unparseToBuf();
    // Takes what lies between the parentheses: "call hpf_server (12,3,1)" gives "12,3,1". The
    // first closing parenthesis is the right one because the arguments are plain integers.
    v.push_back(t.substr(t.find('(') + 1, t.find(')') - t.find('(') - 1));
  }
  return v;
}

// A program whose statements each sit on their own line: DO WHILE, WHILE,
// IF/ELSE, INDEPENDENT + DO, FORALL, INTERFACE, USE, CONTINUE.
TEST(Registration, HooksFollowTheConstructs) {
  SrcFile f;
  SgStatement *h = f.unit(PROG_HEDR_STMT, "main", 1, 40);
  SgSymbol *x = f.var(h, "x");
  SgSymbol *a = f.var(h, "a", TYPE_FLOAT, {10});
  f.add(h, new SgStatement(USE_STMT, nullptr, new SgSymbol(MODULE_SYMB, "m", f.g), nullptr, nullptr, nullptr), 2);
  f.decl(h, {x}, 3);
  f.decl(h, {a}, 4);
  // Builds a new condition on each call, so no two statements share an expression node.
  auto gt0 = [&] { return new SgExpression(GT_OP_EXPR, varRef(x), intConst(0), nullptr); };
  SgStatement *dw = new SgDoWhileStmt(*gt0(), *SrcFile::set(varRef(x), intConst(1)));
  f.add(h, dw, 5);
  // The first child of the loop is its body. It is renumbered after add(), which numbers the
  // construct as a whole.
  SrcFile::setLines(dw->childList1(0), 6);
  SgStatement *wh = new SgWhileStmt(*gt0(), *SrcFile::set(varRef(x), intConst(2)));
  f.add(h, wh, 8);
  SrcFile::setLines(wh->childList1(0), 9);
  SgStatement *t1 = SrcFile::set(varRef(x), intConst(3));
  SgStatement *e1 = SrcFile::set(varRef(x), intConst(4));
  SgStatement *ifs = new SgIfStmt(*gt0(), *t1, *e1);
  f.add(h, ifs, 11);
  t1->setlineNumber(12);
  e1->setlineNumber(14);
  f.add(h, new SgStatement(HPF_INDEPENDENT_STMT), 16);
  SgSymbol *i = new SgSymbol(VARIABLE_SYMB, "i", f.g);
  SgStatement *inner = SrcFile::set(SrcFile::at(a, {varRef(i)}), intConst(0));
  f.add(h, new SgForStmt(*i, *intConst(1), *intConst(10), *inner), 17);
  inner->setlineNumber(18);
  SgStatement *fa = f.add(h, new SgStatement(FORALL_CONSTRUCT_STMT), 20);
  f.add(fa, SrcFile::set(SrcFile::at(a, {varRef(i)}), intConst(1)), 21);
  SgStatement *itf = f.add(h, new SgStatement(INTERFACE_STMT), 23);
  SgStatement *body = new SgProcHedrStmt(*new SgSymbol(PROCEDURE_SYMB, "ext", f.g));
  f.add(itf, body, 24);
  // The interface body contains a CONTINUE, so it would qualify for registration if it were taken
  // for a unit. The nextf check at the end rules that out.
  f.add(body, new SgStatement(CONTINUE_STMT), 25);
  // Shows that hooks resume after the INTERFACE block.
  f.add(h, new SgStatement(CONTINUE_STMT), 27);

  std::string out = stdoutOf([&] { transform_registration(f.g); });
  EXPECT_EQ(hooks(f.g), (std::vector<std::string>{
                            "5,1,1",    // DO WHILE itself: USE and declarations take none
                            "6,1,1",    // inside it
                            "8,1,0",    // WHILE
                            "9,1,0",    // inside WHILE: no loop flag
                            "11,1,0",   // IF
                            "12,1,0",   // THEN part
                            "14,1,0",   // ELSE part's hook, first in the ELSE part
                            "16,1,0",   // INDEPENDENT; its loop gets none
                            "20,1,0",   // FORALL construct, nothing inside
                            "27,1,0"}))  // CONTINUE; the INTERFACE block gets none
      << out;
  // The registrations stand after the USE statement and the declarations,
  // before the first action statement and its hook.
  std::vector<std::string> t = childTexts(h);
  // Entries 1 and 2 are the declarations, 3 and 4 the pair for x, 5 and 6 the pair for a, which
  // leaves 7 for the first hook.
  EXPECT_EQ(t[0], "use m");
  EXPECT_EQ(t[3], "call hpf_register_var (1,hpf_ivar_id,x,'x',0,hpf_shape (x),1)");
  EXPECT_EQ(t[5], "call hpf_register_var (2,hpf_ivar_id,a,'a',1,hpf_shape (a),1)");
  EXPECT_EQ(t[7], "call hpf_server (5,1,1)");
  // The ELSE hook runs on the ELSE path: first in the ELSE part.
  EXPECT_NE(childTexts(ifs).back(), "call hpf_server (14,1,0)");
  Reset_Unparser();
  std::string first_else = ifs->childList2(0)->unparseToBuf();
  EXPECT_NE(first_else.find("call hpf_server (14,1,0)"), std::string::npos) << first_else;
  EXPECT_EQ(ifs->childList2(1)->lineNumber(), 14);
  EXPECT_EQ(nextf, 1);  // the interface body is not registered
}

TEST(Registration, TypeCodes) {
  // Makes an intrinsic type with an explicit kind, for example kind(TYPE_INT, 8) for an eight-byte
  // integer.
  auto kind = [](int base, int k) {
    data_type *t = newNode(TYPE_KIND);
    t->entry.kind_decl.base_type = GetAtomicType(base);
    SgExpression *c = new SgExpression(EXPR_LIST, intConst(k), nullptr, nullptr);
    t->entry.kind_decl.kindexp = (new SgExpression(KIND_OP_EXPR, c, nullptr, nullptr))->thellnd;
    return TypeMapping(t);
  };
  // Only the base type is filled in, because the code depends on the element type: even an array
  // of arrays of DOUBLE gives REG_TYPE_DOUBLE.
  auto arr = [](data_type *base) {
    data_type *t = newNode(TYPE_ARRAY);
    t->entry.ar_decl.base_type = base;
    return t;
  };
  // Not used by name, but its constructor sets up a file and resets the tables before the type
  // nodes are made.
  SrcFile f;
  struct {
    SgType *t;
    int code;
  } rows[] = {
      {TypeMapping(GetAtomicType(TYPE_INT)), REG_TYPE_INT},
      {TypeMapping(GetAtomicType(TYPE_FLOAT)), REG_TYPE_FLOAT},
      {TypeMapping(GetAtomicType(TYPE_DOUBLE)), REG_TYPE_DOUBLE},
      {TypeMapping(GetAtomicType(TYPE_CHAR)), REG_TYPE_CHAR},
      {TypeMapping(GetAtomicType(TYPE_BOOL)), REG_TYPE_BOOL},
      {TypeMapping(arr(arr(GetAtomicType(TYPE_DOUBLE)))), REG_TYPE_DOUBLE},
      {kind(TYPE_INT, 1), REG_TYPE_BYTE},
      {kind(TYPE_INT, 4), REG_TYPE_INT},
      {kind(TYPE_INT, 2), REG_TYPE_SHORT},
      {kind(TYPE_INT, 8), REG_TYPE_LONG},
      {kind(TYPE_FLOAT, 4), REG_TYPE_FLOAT},
      {kind(TYPE_FLOAT, 8), REG_TYPE_DOUBLE},
      {kind(TYPE_FLOAT, 16), REG_TYPE_NONE},
      {kind(TYPE_BOOL, 4), REG_TYPE_BOOL},
      {kind(TYPE_BOOL, 1), REG_TYPE_NONE},
      {TypeMapping(arr(kind(TYPE_INT, 8)->thetype)), REG_TYPE_LONG},
      {TypeMapping(GetAtomicType(TYPE_COMPLEX)), REG_TYPE_NONE},
      {nullptr, REG_TYPE_NONE},
  };
  // The null type is a valid input with the answer REG_TYPE_NONE, so the failure message must not
  // dereference it.
  for (auto &r : rows) EXPECT_EQ(give_type_symbol(r.t), r.code) << (r.t ? r.t->variant() : 0);
}

TEST(Registration, CallNodesOnlyForKnownRoutinesAndPlaces) {
  SubFile f;
  // The last child is the END statement, so the one before it is the call of other.
  SgStatement *call = f.h->childList1(f.h->numberOfChildrenList1() - 2);
  // The third argument picks the routine and the fourth the place. Routines 6 and -1 and place 2
  // are outside the known ranges, and each such request must leave the tree unchanged.
  InsertFCallNode(7, call, 6, 0);
  InsertFCallNode(7, call, -1, 0);
  InsertFCallNode(7, call, 5, 2);
  EXPECT_TRUE(hooks(f.g).empty());
  InsertFCallNode(7, call, 2, 1);
  EXPECT_EQ(childTexts(f.h)[f.h->numberOfChildrenList1() - 2], "call timer_stop (7,3,0)");
}

TEST(Registration, NextLineAfterAStatement) {
  SubFile f;
  stdoutOf([&] { transform_registration(f.g); });
  SgStatement *loop = nullptr, *inLoop = nullptr, *call = nullptr;
  for (SgStatement *x = f.g; x; x = x->lexNext()) {
    if (x->variant() == FOR_STMT) loop = x;
    // The line number tells the original statements from inserted ones. This matters most for
    // calls, since the hooks are CALL_STMT nodes as well.
    if (x->variant() == ASSIGN_STMT && x->lineNumber() == 13) inLoop = x;
    if (x->variant() == CALL_STMT && x->lineNumber() == 16) call = x;
  }
  ASSERT_TRUE(loop && inLoop && call);
  // A call of an instrumented unit gives that unit's first line.
  funcs[nextf++] = {const_cast<char *>("other"), 42, f.h};
  int lex = 0, cn = 0;
  find_exec_next_stmt(inLoop, &lex, &cn);
  EXPECT_EQ(lex, 0);  // past the loop's end: the hook made for line 15 has no line
  EXPECT_EQ(cn, -2);
  // The value -2 means there is no such line. The assignment above is no call, so its cn is -2;
  // this call is the unit's last statement, so its lex is -2, while cn is the 42 entered for
  // other.
  find_exec_next_stmt(call, &lex, &cn);
  EXPECT_EQ(lex, -2);
  EXPECT_EQ(cn, 42);
}

}  // namespace
