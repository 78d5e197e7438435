// Serial shadows of mapped arrays: declarations, copies after assignments
// and constructs, filter twins.
#include "ifixture.h"

namespace {

int count_if_func(const std::string &out) {
  int n = 0;
  // Counts the trace lines that start a unit's parameter list in the filter pass.
  for (size_t at = out.find("func_symb = "); at != std::string::npos; at = out.find("func_symb = ", at + 1)) n++;
  return n;
}


TEST(Shadows, DeclaredBeforeTheDeclarationAndCopiedAfterEachAssignment) {
  SrcFile f;
  SgStatement *h = f.unit(PROG_HEDR_STMT, "main", 1, 7);
  SgSymbol *a = f.var(h, "a", TYPE_FLOAT, {100});
  SgSymbol *b = f.var(h, "b", TYPE_FLOAT, {100});
  SgSymbol *i = new SgSymbol(VARIABLE_SYMB, "i", f.g);
  // i and x are file-scope symbols that no declaration names, so they only serve as operands.
  SgSymbol *x = new SgSymbol(VARIABLE_SYMB, "x", f.g);
  f.decl(h, {a, b}, 2);
  f.directive(h, HPF_DISTRIBUTE_STMT, {a}, 3);
  f.add(h, SrcFile::set(SrcFile::at(a, {varRef(i)}), varRef(x)), 4);
  f.add(h, SrcFile::set(SrcFile::at(b, {varRef(i)}), varRef(x)), 5);
  // b shares its declaration with a but must count as an ordinary array, so its bit is cleared
  // explicitly.
  b->thesymb->attr &= ~kDistributedBit;
  std::string out = stdoutOf([&] {
    // The declarations come first: this pass fills pairs, where the second pass finds the shadow
    // belonging to an assigned array.
    insert_decls(f.g);
    transform_independent_forall(f.g);
  });
  // The shadow is declared ahead of the shared declaration with the same bounds, and the copy
  // repeats the subscript of the assignment, so only the element just written is mirrored. The
  // assignment to b gets no copy.
  EXPECT_EQ(childTexts(h), std::vector<std::string>({"real :: __DISTR_a__(100)", "real :: a(100),b(100)", "!HPF$      distribute a ",
                                       "a(i) = x", "__DISTR_a__(i) = a(i)", "b(i) = x", "end"}));
  // An entry links the shadow (symb) to the array it mirrors (val). The shadow is a symbol of the
  // unit itself, not of the file.
  ASSERT_EQ(nextp, 1);
  EXPECT_STREQ(pairs[0].symb->identifier(), "__DISTR_a__");
  EXPECT_EQ(pairs[0].val->thesymb, a->thesymb);
  EXPECT_EQ(pairs[0].scope, 1);
  EXPECT_EQ(pairs[0].symb->scope()->thebif, h->thebif);
  EXPECT_EQ(out,
            "BEG I am declaraing temp = a\n"
            "I  GOT a as parallel stmtm line = 4 after 4\n");
}

// FORALL construct assigning a, b, a; two FORALL statements assigning a;
// INDEPENDENT over a DO loop assigning a and b.
TEST(Shadows, ConstructsGetOneWholeCopyPerArray) {
  SrcFile f;
  SgStatement *h = f.unit(PROG_HEDR_STMT, "main", 1, 20);
  SgSymbol *a = f.var(h, "a", TYPE_FLOAT, {10});
  SgSymbol *b = f.var(h, "b", TYPE_FLOAT, {10});
  SgSymbol *i = new SgSymbol(VARIABLE_SYMB, "i", f.g);
  f.decl(h, {a, b}, 2);
  f.directive(h, HPF_DISTRIBUTE_STMT, {a, b}, 3);
  auto setAt = [&](SgSymbol *s, int v) { return SrcFile::set(SrcFile::at(s, {varRef(i)}), intConst(v)); };
  SgStatement *fc = f.add(h, new SgStatement(FORALL_CONSTRUCT_STMT), 4);
  f.add(fc, setAt(a, 1), 5);
  f.add(fc, setAt(b, 2), 6);
  f.add(fc, setAt(a, 3), 7);
  // The inner add() puts an empty FORALL into the unit and returns it; the outer one puts the
  // assignment inside. Both take the same line.
  f.add(f.add(h, new SgStatement(FORALL_STMT), 9), setAt(a, 4), 9);
  f.add(f.add(h, new SgStatement(FORALL_STMT), 10), setAt(a, 5), 10);
  f.add(h, new SgStatement(HPF_INDEPENDENT_STMT), 11);
  SgStatement *body = setAt(a, 6);
  f.add(h, new SgForStmt(*i, *intConst(1), *intConst(10), *body), 12);
  body->setlineNumber(13);
  std::string out = stdoutOf([&] {
    insert_decls(f.g);
    transform_independent_forall(f.g);
  });
  std::vector<std::string> t = childTexts(h);
  // Leaves out the two shadow declarations, the original declaration and the directive.
  std::vector<std::string> rest(t.begin() + 4, t.end());
  EXPECT_EQ(rest, std::vector<std::string>({"forall  ()", "__DISTR_b__ = b", "__DISTR_a__ = a", "forall ()      a(i) = 4",
                              "__DISTR_a__ = a", "forall ()      a(i) = 5", "__DISTR_a__ = a", "!HPF$      independent ",
                              "do  i=1,10", "__DISTR_a__ = a", "end"}));
  EXPECT_NE(out.find("I  GOT a as parallel stmtm line = 7 after 4\na was emitted before \n"), std::string::npos)
      << out;
  // Nothing is mirrored inside the constructs.
  EXPECT_EQ(fc->numberOfChildrenList1(), 3);
}

TEST(Shadows, NamesWithoutATypeDeclarationGetNoShadow) {
  SrcFile f;
  SgStatement *h = f.unit(PROG_HEDR_STMT, "main", 1, 5);
  SgSymbol *a = f.var(h, "a", TYPE_FLOAT, {10});
  SgSymbol *i = new SgSymbol(VARIABLE_SYMB, "i", f.g);
  // a has an array type and the distributed bit, but no declaration statement for the pass to
  // place a shadow declaration next to.
  f.directive(h, HPF_ALIGN_STMT, {a}, 2);
  f.add(h, SrcFile::set(SrcFile::at(a, {varRef(i)}), intConst(0)), 3);
  std::string out = stdoutOf([&] {
    insert_decls(f.g);
    transform_independent_forall(f.g);
  });
  EXPECT_EQ(nextp, 0);
  // Still the directive, the assignment and END: without a shadow the assignment is not mirrored
  // either.
  EXPECT_EQ(childTexts(h).size(), 3u);
  // With a type declaration the other name form is made too.
  SgSymbol *b = f.var(h, "b", TYPE_FLOAT, {5});
  f.decl(h, {b}, 2);
  SgSymbol *local = nullptr;
  // The second argument selects the name form: 1 gives __LOCAL_b__, where the pass over mapped
  // arrays makes __DISTR_ names.
  stdoutOf([&] { local = DeclareTemporaryLike(b, 1); });
  ASSERT_NE(local, nullptr);
  EXPECT_STREQ(local->identifier(), "__LOCAL_b__");
  EXPECT_NE(out.find("I COULD'NT find the name = a\n"), std::string::npos) << out;
}

// subroutine filter_smooth(u, n), u distributed, through all four passes.
struct SmoothFile : SrcFile {
  SgStatement *h;
  SmoothFile() {
    h = unit(PROC_HEDR_STMT, "filter_smooth", 1, 6);
    SgSymbol *u = var(h, "u", TYPE_FLOAT, {100});
    SgSymbol *n = var(h, "n");
    param(h, u);
    param(h, n);
    // The declarations come in the opposite order to the dummies, so parameter order and
    // declaration order cannot be confused in the results.
    decl(h, {n}, 2);
    decl(h, {u}, 3);
    directive(h, HPF_DISTRIBUTE_STMT, {u}, 4);
    add(h, set(at(u, {intConst(1)}), intConst(0)), 5);
  }
  std::string run() {
    return stdoutOf([&] {
      // The order matters. Shadows must exist before a twin can take them as dummies, and
      // registration comes before twinning so that the twin's body already contains the calls.
      // Mirroring runs last and so reaches the assignments of both units.
      insert_decls(g);
      transform_registration(g);
      build_filter_subroutines(g);
      transform_independent_forall(g);
    });
  }
};

TEST(Shadows, FilterUnitGetsATwinTakingTheShadows) {
  SmoothFile f;
  std::string out = f.run();
  SgStatement *twin = f.h->nextInChildList();
  ASSERT_NE(twin, nullptr);
  ASSERT_EQ(twin->variant(), PROC_HEDR_STMT);
  // The cast gives access to the name and the parameter list; the variant has been checked just
  // before.
  SgProgHedrStmt *t = static_cast<SgProgHedrStmt *>(twin);
  EXPECT_STREQ(t->name()->identifier(), "__FILTER_filter_smooth__");
  ASSERT_EQ(t->numberOfParameters(), 2);
  // The distributed dummy is replaced by its shadow in the same position, while n is passed on as
  // it is.
  EXPECT_STREQ(t->parameter(0)->identifier(), "__DISTR_u__");
  EXPECT_STREQ(t->parameter(1)->identifier(), "n");
  std::vector<std::string> texts = childTexts(twin);
  std::vector<std::string> expect{"integer :: n",
                                  "real :: __DISTR_u__(100)",
                                  "real :: u(100)",
                                  "!HPF$      distribute u ",
                                  "u = __DISTR_u__",
                                  "__DISTR_u__ = u",  // mirrored like any assignment to u
                                  "call hpf_register_var (2,hpf_ivar_id,u,'u',1,hpf_shape (u),1)",
                                  "call hpf_configure (hpf_ivar_id,HPF_PORT)",
                                  "call hpf_register_var (1,hpf_ivar_id,n,'n',0,hpf_shape (n),1)",
                                  "call hpf_configure (hpf_ivar_id,HPF_PORT)",
                                  "call hpf_send_filter_reg_info (1)",
                                  "call hpf_server (5,1,0)",
                                  "u(1) = 0",
                                  "__DISTR_u__(1) = u(1)",
                                  "end"};
  EXPECT_EQ(texts, expect);
  EXPECT_NE(out.find("func_symb = 506\nparam = 0\nTHIS is distributed \nparam = 1\n"), std::string::npos) << out;
  // The twin is the last unit: the original keeps its own form.
  EXPECT_EQ(twin->nextInChildList(), nullptr);
  // In the original the registration follows directly after the three declarations and the
  // directive, so no copy from the shadow was added there.
  EXPECT_EQ(childTexts(f.h)[4], "call hpf_register_var (2,hpf_ivar_id,u,'u',1,hpf_shape (u),1)");
}

TEST(Shadows, FilterFunctionsGetAFunctionTwinAndMainProgramsNone) {
  SrcFile f;
  // The main program has the filter_ prefix and an executable statement, so only its kind of unit
  // keeps it from being twinned.
  SgStatement *p = f.unit(PROG_HEDR_STMT, "filter_main", 1, 3);
  f.add(p, new SgStatement(CONTINUE_STMT), 2);
  SgStatement *h = f.unit(FUNC_HEDR_STMT, "filter_f", 4, 7);
  SgSymbol *x = f.var(h, "x", TYPE_FLOAT);
  f.param(h, x);
  f.decl(h, {x}, 5);
  f.add(h, SrcFile::set(varRef(x), intConst(1)), 6);
  std::string out = stdoutOf([&] {
    transform_registration(f.g);
    build_filter_subroutines(f.g);
  });
  // The main program, the function and one twin, which is appended last.
  ASSERT_EQ(f.g->numberOfChildrenList1(), 3);
  SgStatement *twin = f.g->childList1(2);
  EXPECT_EQ(twin->variant(), FUNC_HEDR_STMT);
  EXPECT_STREQ(twin->symbol()->identifier(), "__FILTER_filter_f__");
  EXPECT_EQ(twin->symbol()->variant(), FUNCTION_SYMB);
  EXPECT_STREQ(static_cast<SgProgHedrStmt *>(twin)->parameter(0)->identifier(), "x");
  EXPECT_EQ(count_if_func(out), 1);
}

// The twin's body assigns the original's name: without a RESULT clause of
// its own that name becomes the twin's result; a RESULT clause stays.
TEST(Shadows, FilterFunctionTwinsReturnTheOriginalsResult) {
  for (bool clause : {false, true}) {
    SrcFile f;
    SgStatement *h = f.unit(FUNC_HEDR_STMT, "filter_f", 1, 4);
    SgSymbol *x = f.var(h, "x", TYPE_FLOAT);
    // Without a clause the result variable is the function's own symbol, so the body assigns
    // filter_f.
    SgSymbol *r = clause ? f.var(h, "r", TYPE_FLOAT) : h->symbol();
    f.param(h, x);
    // The header's first expression holds the RESULT clause. It is set before the passes run so
    // that the twin is made from a header that has it.
    if (clause) h->setExpression(0, *varRef(r));
    f.decl(h, {x}, 2);
    f.add(h, SrcFile::set(varRef(r), varRef(x)), 3);
    stdoutOf([&] {
      transform_registration(f.g);
      build_filter_subroutines(f.g);
    });
    std::string text = f.printed();
    std::string head = clause ? "result(r)" : "result(filter_f)";
    EXPECT_NE(text.find("function __FILTER_filter_f__ (x) " + head + "\n"), std::string::npos) << text;
    // The original header must stay as it was: the clause added to the twin may not appear on it.
    EXPECT_NE(text.find("function filter_f (x)" + std::string(clause ? " result(r)" : "") + "\n"),
              std::string::npos)
        << text;
  }
}

TEST(Shadows, FilterPassStopsAtADistributedDummyWithoutShadow) {
  SmoothFile f;
  f.run();
  int units = f.g->numberOfChildrenList1();
  // The distributed bit of u is still set, so the pass looks for a shadow, but with an empty table
  // it finds none.
  nextp = 0;  // the shadow is forgotten
  std::string out = stdoutOf([&] { build_filter_subroutines(f.g); });
  EXPECT_NE(out.find("func_symb = 506\nparam = 0\nTHIS is distributed \nI COULD'NT find the name = u\n"),
            std::string::npos)
      << out;
  // The twin made by run() is already in this count, and the abandoned attempt must not add
  // another unit.
  EXPECT_EQ(f.g->numberOfChildrenList1(), units);
  // Nothing of the dropped twin keeps the file from being saved.
  TempDir dir;
  std::string dep = dir.file("smooth.dep");
  SelectFile(f.fi);
  LibsaveDepFile(dep.c_str());
  EXPECT_EQ(access(dep.c_str(), F_OK), 0);
}

}  // namespace
