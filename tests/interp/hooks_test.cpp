// Hooks, registrations and line marks of the later hook pass.
#include "interp_fixture.h"
#include "server_vars.h"

namespace {

struct HookUnit {
  std::vector<sourceinfo> lines = std::vector<sourceinfo>(100);
  intermediateFiles file{};
  SgProcHedrStmt *sub;
  SgSymbol *n, *a, *z, *m, *x, *i;
  SgStatement *first, *loop, *inner;

  explicit HookUnit(bool endsInReturn = false) {
    memoryFile("laplace.f");
    file.fileSize = 100;
    file.lineInfo = lines.data();
    parsefiles = &file;
    fileIndex = 0;
    parcurFileName = const_cast<char *>("laplace.f");

    sub = subroutine("solve", 3);
    n = new SgVariableSymb("n", *atomic(TYPE_INT), *sub);
    a = new SgVariableSymb("a", *arrayOf(atomic(TYPE_FLOAT), {100, 100}), *sub);
    setAttr(a, ATTR_ARRAY_BIT | ATTR_DISTRIBUTED_BIT);
    z = new SgVariableSymb("z", *new SgType(TYPE_COMPLEX), *sub);
    m = new SgVariableSymb("m", *atomic(TYPE_INT), *sub);
    x = new SgVariableSymb("x", *atomic(TYPE_INT), *sub);
    i = new SgVariableSymb("i", *atomic(TYPE_INT), *sub);
    // The order of these calls decides the ids that the tests look for: n gets hpf_ind_0, a
    // hpf_ind_1, z hpf_ind_2 and m hpf_ind_3.
    declare(sub, {n}, atomic(TYPE_INT), 4);
    declare(sub, {a}, atomic(TYPE_FLOAT), 5);
    declare(sub, {z}, new SgType(TYPE_COMPLEX), 6);
    declare(sub, {m, x, i}, atomic(TYPE_INT), 7);
    first = append(sub, assignStmt(x, 1, 12));
    // Only the DO is appended to the unit; this assignment enters the tree as its body.
    inner = assignStmt(m, 2, 21);
    loop = at(new SgForStmt(*i, *new SgValueExp(1), *new SgVarRefExp(*n), *inner), 20);
    append(sub, loop);
    if (endsInReturn) append(sub, at(new SgReturnStmt(), 30));
  }
};

// Texts of the statements of the unit's first list, one per entry.
std::vector<std::string> unitLines(SgStatement *unit) {
  std::vector<std::string> out;
  for (int k = 0; k < unit->numberOfChildrenList1(); k++) out.push_back(stmtText(unit->childList1(k)));
  return out;
}

TEST(HookPass, UnitReadsRegistrationsThenHookedStatements) {
  HookUnit u;
  transform_registrationA(u.sub);
  // Flattened text has no blanks or continuation marks, so the long calls below match wherever the
  // unparser folded them.
  std::string text = flat(fileText());

  // Registrations in declaration order; complex z a stand-in that says
  // why, at the unit's first entry; the distributed array has flag 1 and
  // its bounds. The unit is not RECURSIVE: each attribute word carries the
  // bit that says so.
  const std::string one = std::to_string(ATTR_ONE_FRAME_BIT);
  size_t rn = text.find("callhpf_register_var(551,hpf_ind_0,n,\"n\"//hpf_char(0),0,\"solve\"//hpf_char(0)," + one + ",0)");
  size_t ra = text.find("callhpf_register_var(552,hpf_ind_1,a,\"a\"//hpf_char(0),2,\"solve\"//hpf_char(0)," +
                        std::to_string(131074 | ATTR_ONE_FRAME_BIT) + ",1,hpf_lbound(a),hpf_ubound(a))");
  size_t rm = text.find("callhpf_register_var(551,hpf_ind_3,m,\"m\"//hpf_char(0),0,\"solve\"//hpf_char(0)," + one + ",0)");
  // The word for z combines the unregistered mark, the reason UNREG_COMPLEX shifted into its
  // field, and the bit for a unit that is not RECURSIVE.
  const std::string complexWord =
      std::to_string(ATTR_UNREGISTERED | (UNREG_COMPLEX << ATTR_UNREGISTERED_SHIFT) | ATTR_ONE_FRAME_BIT);
  // A literal 0 stands where the variable would be passed. The entry still uses up hpf_ind_2,
  // which is why m is found under hpf_ind_3.
  EXPECT_NE(text.find("callhpf_register_var(551,hpf_ind_2,0,\"z\"//hpf_char(0),0,\"solve\"//hpf_char(0)," + complexWord + ",0)"),
            std::string::npos)
      << text;
  ASSERT_NE(rn, std::string::npos) << text;
  ASSERT_NE(ra, std::string::npos) << text;
  ASSERT_NE(rm, std::string::npos) << text;
  EXPECT_LT(rn, ra);
  EXPECT_LT(ra, rm);

  // setjmp, hpf_server, then the statement.
  size_t j12 = text.find("callhpf_setjmp(12)");
  size_t h12 = text.find("callhpf_server(12,\"solve\"//hpf_char(0),\"laplace.f\"//hpf_char(0))");
  size_t s12 = text.find("x=1");
  ASSERT_NE(j12, std::string::npos) << text;
  ASSERT_NE(h12, std::string::npos) << text;
  // m is the last of the three registrations compared, and even it comes before the first hook.
  EXPECT_LT(rm, j12);
  EXPECT_LT(j12, h12);
  EXPECT_LT(h12, s12);

  // Statement inside the loop, the loop itself and the final hook on END.
  EXPECT_NE(text.find("callhpf_server(21,"), std::string::npos);
  EXPECT_NE(text.find("callhpf_server(20,"), std::string::npos);
  EXPECT_NE(text.find("callhpf_server(53,"), std::string::npos);
  EXPECT_EQ(countOf(text, "callhpf_setjmp("), countOf(text, "callhpf_server("));
  EXPECT_EQ(countOf(text, "callhpf_server("), 4);

  EXPECT_EQ(u.lines[12].isExecutable, 1);
  EXPECT_EQ(u.lines[12].isInLoop, 0);
  EXPECT_EQ(u.lines[20].isInLoop, 20);
  EXPECT_EQ(u.lines[21].isInLoop, 20);
  EXPECT_EQ(u.lines[5].isExecutable, 0);

  // nextf is one past the last funcs entry, so solve is looked up at nextf - 1 instead of at a
  // fixed index. The assertion keeps that index from going below zero.
  ASSERT_GE(nextf, 1);
  EXPECT_STREQ(funcs[nextf - 1].fname, "solve");
  // feline is the line of the first executable statement, 12, not the header's 3.
  EXPECT_EQ(funcs[nextf - 1].feline, 12);
  EXPECT_EQ(treeInvariantErrors(cur_file), "");
}

TEST(HookPass, RecursiveWalkGivesTheSameUnit) {
  HookUnit lexical;
  transform_registrationA(lexical.sub);
  // The texts are copied into strings before the second HookUnit is built, because its constructor
  // calls memoryFile again and takes over the globals.
  std::vector<std::string> a = unitLines(lexical.sub);
  HookUnit recursive;
  // This entry point starts at the file's global scope, whereas transform_registrationA is given
  // the unit itself.
  transform_registration(BfndMapping(cur_file->global_bfnd));
  EXPECT_EQ(unitLines(recursive.sub), a);
}

TEST(HookPass, UnitEndingInReturnHasNoFinalHook) {
  HookUnit u(true);
  transform_registrationA(u.sub);
  std::string text = flat(fileText());
  // The RETURN gets its own hook, so control is still caught on the way out although the END has
  // none.
  EXPECT_NE(text.find("callhpf_server(30,"), std::string::npos);
  EXPECT_EQ(text.find("callhpf_server(53,"), std::string::npos);
}

TEST(HookPass, HpfLocalUnitIsNotRegistered) {
  HookUnit u;
  SgExpression *attrs = new SgExprListExp(*new SgExpression(EXTRINSIC_HPF_LOCAL_EXPR));
  // The EXTRINSIC attribute goes into expression slot 1 of the header, where isHpfLocal finds it.
  u.sub->setExpression(1, *attrs);
  EXPECT_EQ(isHpfLocal(u.sub), 1);
  int before = nextf;
  insert_register_and_config_params(u.sub);
  // An unchanged nextf shows that the unit got no funcs entry either, not just no registration
  // call.
  EXPECT_EQ(nextf, before);
  EXPECT_EQ(fileText().find("register_var"), std::string::npos);
}

TEST(HookPass, SecondUnitStartsItsIdsAgain) {
  HookUnit u;
  SgProcHedrStmt *other = subroutine("other", 60);
  SgSymbol *k = new SgVariableSymb("k", *atomic(TYPE_INT), *other);
  declare(other, {k}, atomic(TYPE_INT), 61);
  append(other, assignStmt(k, 3, 62));
  // Only the first unit is passed in, yet the pass goes on to the unit after it: both expectations
  // below concern other. Its k is hpf_ind_0 again although solve has already used that id.
  transform_registrationA(u.sub);
  std::string text = flat(fileText());
  EXPECT_NE(text.find("callhpf_register_var(551,hpf_ind_0,k,\"k\"//hpf_char(0),0,\"other\"//hpf_char(0)," +
                      std::to_string(ATTR_ONE_FRAME_BIT) + ",0)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("callhpf_server(62,\"other\"//hpf_char(0),"), std::string::npos);
}

// What the compiled program needs of the registrations: the id variables
// declared (IMPLICIT NONE), bounds for every array, and the serial copy of a
// mapped array allocated before it is registered.
TEST(HookPass, RegistrationsCompileAsTheyStand) {
  HookUnit u;
  SgSymbol *b = new SgVariableSymb("b", *arrayOf(atomic(TYPE_FLOAT), {5}), *u.sub);
  // Declared before the first executable statement, without the array bit
  // in its attribute word; a is distributed by a directive.
  u.first->insertStmtBefore(*at(new SgVarDeclStmt(*refList({b}), *atomic(TYPE_FLOAT)), 8), *u.sub);
  u.first->insertStmtBefore(*at(new SgStatement(HPF_DISTRIBUTE_STMT, nullptr, nullptr, refList({u.a}), nullptr, nullptr), 9),
                            *u.sub);
  // Has to run before the registration pass: it declares LOCAL_a, which that pass then allocates
  // and registers.
  insert_decls(u.sub);
  transform_registration(BfndMapping(cur_file->global_bfnd));
  std::string text = flat(fileText());

  size_t decl = text.find("integer::hpf_ind_0,hpf_ind_1,hpf_ind_2,hpf_ind_3,hpf_regonce,hpf_ind_4,hpf_ind_5\n");
  size_t first = text.find("callhpf_register_var(");
  ASSERT_NE(decl, std::string::npos) << text;
  EXPECT_LT(decl, first);
  const std::string one = std::to_string(ATTR_ONE_FRAME_BIT);
  // b has no attribute bits of its own, so its word is only the one-frame bit and its flag 0. The
  // rank 1 and the bounds are still there. The id is left out of the pattern.
  EXPECT_NE(text.find(",b,\"b\"//hpf_char(0),1,\"solve\"//hpf_char(0)," + one + ",0,hpf_lbound(b),hpf_ubound(b))"), std::string::npos)
      << text;
  EXPECT_NE(text.find("allocatable::LOCAL_a\nreal::LOCAL_a(:,:)"), std::string::npos) << text;
  size_t alloc = text.find("ALLOCATE(LOCAL_a(hpf_size(a,1),hpf_size(a,2)))");
  // The copy is registered under its own name with flag 0, but its bounds are asked of a, the
  // array it was sized from.
  size_t local = text.find(",LOCAL_a,\"LOCAL_a\"//hpf_char(0),2,\"solve\"//hpf_char(0)," + one + ",0,hpf_lbound(a),hpf_ubound(a))");
  ASSERT_NE(alloc, std::string::npos) << text;
  ASSERT_NE(local, std::string::npos) << text;
  EXPECT_LT(alloc, local);
  EXPECT_EQ(treeInvariantErrors(cur_file), "");
}

TEST(StatementSearch, TypeCodes) {
  memoryFile("types.f");
  // Builds a type with an explicit kind, such as INTEGER of kind 8, by filling the low-level entry
  // directly. That entry links low-level nodes, hence thellnd instead of the wrapper object.
  auto kinded = [](int base, int kind) {
    SgType *t = new SgType(TYPE_KIND);
    t->thetype->entry.kind_decl.base_type = GetAtomicType(base);
    SgExpression *k = new SgExpression(KIND_OP_EXPR, new SgValueExp(kind), nullptr, nullptr);
    t->thetype->entry.kind_decl.kindexp = k->thellnd;
    return t;
  };
  // Base type and kind together choose the code: integer kinds 1, 2 and 8 give byte, short and
  // long, and real kind 8 gives double. An array yields the code of its elements. Pairs without a
  // code, such as logical kind 1 or real kind 16, give 0.
  struct Case {
    SgType *t;
    int code;
  } cases[] = {
      {atomic(TYPE_INT), TYPE_INT},         {atomic(TYPE_DOUBLE), TYPE_DOUBLE},
      {new SgType(TYPE_COMPLEX), TYPE_COMPLEX}, {arrayOf(atomic(TYPE_BOOL), {3}), TYPE_BOOL},
      {kinded(TYPE_INT, 1), TYPE_BYTE},     {kinded(TYPE_INT, 2), TYPE_SHORT},
      {kinded(TYPE_INT, 8), TYPE_LONG},     {kinded(TYPE_FLOAT, 8), TYPE_DOUBLE},
      {kinded(TYPE_FLOAT, 4), TYPE_FLOAT},    {kinded(TYPE_BOOL, 4), TYPE_BOOL},
      {kinded(TYPE_BOOL, 1), 0},            {kinded(TYPE_FLOAT, 16), 0},
  };
  for (const Case &c : cases) EXPECT_EQ(give_type_symbol(c.t), c.code) << c.t->variant();
  // A kind without a code is not registered; complex neither.
  for (const Case &c : cases) EXPECT_EQ(registrable(c.t), c.code != 0 && c.code != TYPE_COMPLEX) << c.code;
}

TEST(StatementSearch, FirstExecutableSkipsUseAndFallsBackToEnd) {
  memoryFile("s.f");
  SgProcHedrStmt *sub = subroutine("s", 1);
  // A new subroutine holds nothing but its END, so child 0 is the END here; after the USE is
  // appended below, child 0 is the USE.
  SgStatement *end = sub->childList1(0);
  EXPECT_EQ(sgRec(find_first_exec_stmt(sub)), sgRec(end));
  append(sub, at(new SgStatement(USE_STMT), 2));
  SgSymbol *x = new SgVariableSymb("x", *atomic(TYPE_INT), *sub);
  SgStatement *s = append(sub, assignStmt(x, 1, 3));
  EXPECT_EQ(sgRec(find_first_exec_stmt(sub)), sgRec(s));
  EXPECT_EQ(sgRec(part_find_first_exec_stmt(sub->childList1(0), end)), sgRec(s));
  // When the range starts at its own end there is nothing to search, and the end statement itself
  // comes back.
  EXPECT_EQ(sgRec(part_find_first_exec_stmt(end, end)), sgRec(end));
  EXPECT_EQ(sgRec(find_outermost_scope(s)), sgRec(sub));
}

} // namespace

namespace {

TEST(HookPass, StatementsThatGetNoHook) {
  HookUnit u;
  insert_register_and_config_params(u.sub);  // the callee symbols
  struct Case {
    int code;
    bool hooked;
  } cases[] = {{USE_STMT, false}, {INCLUDE_STMT, false}, {MODULE_STMT, false}, {CONTINUE_STMT, true}};
  for (const Case &c : cases) {
    SgStatement *s = append(u.sub, at(new SgStatement(c.code), 40));
    // Counted after the append, so the difference is only what action adds: 2 for the setjmp and
    // server calls, 0 for no hook.
    int before = u.sub->numberOfChildrenList1();
    action(s);
    EXPECT_EQ(u.sub->numberOfChildrenList1() - before, c.hooked ? 2 : 0) << c.code;
  }
  // The statement of a logical IF shares the IF's line: no hook of its own.
  SgStatement *inner = assignStmt(u.m, 3, 45);
  SgStatement *logif = at(new SgLogIfStmt(*new SgVarRefExp(*u.x), *inner), 45);
  append(u.sub, logif);
  // The count is taken on the logical IF because that is the parent of inner, where a hook placed
  // before it would appear.
  int before = logif->numberOfChildrenList1();
  action(inner);
  EXPECT_EQ(logif->numberOfChildrenList1(), before);
}

} // namespace
