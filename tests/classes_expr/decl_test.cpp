// Unit headers and declaration statements; a unit built with them is saved,
// read back, printed and compiled.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "fixture.h"
#include "tb_curfile.h"
#include "tb_exprlist.h"
#include "tb_types.h"

namespace {
// Returns the handle of the current file's atomic type, so types can be compared by address. It
// needs a current file.
SgType *atomic(int code) { return TypeMapping(GetAtomicType(code)); }

// subroutine sub(a, n) with an IMPLICIT rule, a named constant and an
// initialised scalar, in the current (Fortran) file.
SgProcHedrStmt *buildSubroutine() {
  SgStatement *g = BfndMapping(cur_file->global_bfnd);
  SgProcHedrStmt *sub = new SgProcHedrStmt("sub");
  g->insertStmtAfter(*sub, *g);

  // The list has two cells, 10 and a star, and prints as a(10,*). The 2 passed to the array type
  // is this number of cells, and append takes a list cell, hence the wrapping of the star.
  SgExprListExp *dims = new SgExprListExp(*new SgValueExp(10));
  dims->append(*new SgExprListExp(*new SgExpression(STAR_EXPR)));
  sub->AddArg("a", *new SgArrayType(*atomic(TYPE_FLOAT), 2, *dims));
  sub->AddArg("n", *atomic(TYPE_INT));

  SgVariableSymb *k = new SgVariableSymb("k", *atomic(TYPE_INT), *sub);
  SgVarDeclStmt *kd = new SgVarDeclStmt(*new SgVarRefExp(*k), *atomic(TYPE_INT));
  kd->setInitialValue(0, *new SgValueExp(5));
  // Every insertion goes directly below the header, so the statements appear in reverse order of
  // this code: implicit, parameter, k, and then the declarations that AddArg made, n before a.
  // Moving a call changes the printed text, and IMPLICIT has to be inserted last to come first, as
  // Fortran requires.
  sub->insertStmtAfter(*kd, *sub);

  SgVariableSymb *m = new SgVariableSymb("m", *atomic(TYPE_INT), *sub);
  sub->insertStmtAfter(*new SgParameterStmt(*new SgVarRefExp(*m), *new SgValueExp(3)), *sub);

  // The letters are stored as character values in a range and print as (a-h).
  SgExpression *ah = new SgExpression(DDOT_EXPR, new SgValueExp('a'), new SgValueExp('h'), nullptr);
  SgImplicitTypeExp *rule = new SgImplicitTypeExp(*atomic(TYPE_FLOAT), *new SgExprListExp(*ah));
  sub->insertStmtAfter(*new SgImplicitStmt(*new SgExprListExp(*rule)), *sub);
  return sub;
}

// A file that cannot be opened gives an empty string, so the comparison of the text fails instead
// of the read.
std::string slurp(const std::string &path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Exit status of gfortran checking path, or -1 when it cannot run.
int gfortranStatus(const std::string &path) {
  std::string gf = SGEXPR_GFORTRAN;
  // With an empty or non-executable path no process is started, and the caller skips its compile
  // check.
  if (gf.empty() || access(gf.c_str(), X_OK) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    execl(gf.c_str(), gf.c_str(), "-fsyntax-only", "-ffixed-form", "-ffixed-line-length-none", path.c_str(),
          static_cast<char *>(nullptr));
    // Reached only when execl fails. _exit ends the child at once, without running exit handlers
    // or flushing buffers copied from the test process. The status 127 then counts as a failed
    // compile, not as a skip.
    _exit(127);
  }
  int st = 0;
  waitpid(pid, &st, 0);
  // A child ended by a signal has no exit status and gives -1 too.
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

TEST(UnitRoundTrip, SubroutineSavedReloadedPrintedAndCompiled) {
  TempDir dir;
  std::string dep = dir.file("sub.dep"), src = dir.file("sub.f");
  memoryFile("sub.f");
  SgProcHedrStmt *sub = buildSubroutine();
  EXPECT_EQ(sub->numberOfParameters(), 2);
  EXPECT_STREQ(sub->parameter(1)->identifier(), "n");
  EXPECT_EQ(treeInvariantErrors(cur_file), "");
  // The file in memory is reached by its name, the same one that was passed to memoryFile.
  SgFile f("sub.f");
  f.saveDepFile(dep.c_str());

  SgProject *p = openProject({dep});
  SgFile *back = p->file(0);
  ASSERT_NE(back, nullptr);
  FILE *out = fopen(src.c_str(), "w");
  ASSERT_NE(out, nullptr);
  back->unparse(out);
  // The file is closed before it is read back, since the last part of the text may still sit in
  // the stream's buffer.
  fclose(out);
  std::string text = slurp(src);
  EXPECT_EQ(text,
            "      subroutine sub(a, n)\n"
            "      implicit real  (a-h)\n"
            "      parameter (m = 3)\n"
            "      integer :: k=5\n"
            "      integer :: n\n"
            "      real :: a(10,*)\n"
            "      end subroutine\n\n");
  int st = gfortranStatus(src);
  // The skip comes after the text has been compared, so the round trip is checked even without a
  // compiler.
  if (st < 0) GTEST_SKIP() << "gfortran not available";
  EXPECT_EQ(st, 0) << text;
}
}  // namespace

namespace {
// Gives each test a new Fortran file with one subroutine attached below the global statement, so
// that declarations have a scope and a place and the whole tree can be checked.
class Decls : public ::testing::Test {
 protected:
  void SetUp() override {
    memoryFile("d.f");
    g = BfndMapping(cur_file->global_bfnd);
    sub = new SgProcHedrStmt("s");
    g->insertStmtAfter(*sub, *g);
  }
  SgStatement *g = nullptr;
  SgProcHedrStmt *sub = nullptr;
};

TEST_F(Decls, HeaderTestsNamesAndSlots) {
  SgFunctionSymb fs(FUNCTION_SYMB, "f", *atomic(TYPE_INT), *g);
  SgFuncHedrStmt fh(fs);
  SgProgHedrStmt ph(PROG_HEDR_STMT);
  SgStatement proc(279), block(BASIC_BLOCK_STMT);
  // The header tests nest: a function header passes all three, a subroutine header the first two,
  // and a program header only the first.
  EXPECT_TRUE(isSgProgHedrStmt(sub) && isSgProgHedrStmt(&fh) && isSgProgHedrStmt(&ph));
  EXPECT_TRUE(isSgProcHedrStmt(&fh) && !isSgProcHedrStmt(&ph));
  EXPECT_TRUE(isSgFuncHedrStmt(&fh) && !isSgFuncHedrStmt(sub));
  EXPECT_FALSE(isSgProgHedrStmt(&proc) || isSgProgHedrStmt(&block));
  // the function header leaves the symbol's header slot alone
  EXPECT_EQ(fs.thesymb->entry.Template.func_hedr.get(), nullptr);
  EXPECT_EQ(fh.returnedType(), atomic(TYPE_INT));
  SgVariableSymb r("r");
  // Setting the result name returns 1 on success, and the same symbol handle is read back
  // afterwards.
  EXPECT_EQ(fh.setResultName(r), 1);
  EXPECT_EQ(fh.resultName(), &r);
  // a subroutine header names its symbol and is the symbol's header
  SgSymbol *name = sub->name();
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name->identifier(), "s");
  EXPECT_EQ(name->thesymb->entry.Template.func_hedr.get(), sub->thebif);
  EXPECT_EQ(sub->lastNodeOfStmt()->variant(), CONTROL_END_STMT);
  // A header made from a code alone has no symbol. Asking for its name reports that and gives
  // null, so callers have to check the result.
  SgProgHedrStmt noname(PROC_HEDR_STMT);
  EXPECT_NE(stderrOf([&] { EXPECT_EQ(noname.name(), nullptr); }).find("The bif has no symbol"), std::string::npos);
}

TEST_F(Decls, ScopeAndInternalUnits) {
  SgVariableSymb x("x", *atomic(TYPE_INT), *sub);
  EXPECT_EQ(sub->firstSymbolInScope(), &x);
  // Names in a scope are compared without regard to case, so "X" finds x.
  EXPECT_EQ(sub->isSymbolNameInScope("X"), 1);
  EXPECT_EQ(sub->isSymbolNameInScope("y"), 0);
  // Two functions and one subroutine go directly into s, and a second subroutine goes inside the
  // first. The counts take direct children only, which gives 2, 1 and 3 rather than 2, 2 and 4.
  for (int code : {FUNC_HEDR_STMT, FUNC_HEDR_STMT, PROC_HEDR_STMT}) {
    SgStatement *u = new SgStatement(code);
    sub->insertStmtAfter(*u, *sub);
    if (code == PROC_HEDR_STMT) u->insertStmtAfter(*new SgStatement(PROC_HEDR_STMT), *u);  // one level deeper
  }
  EXPECT_EQ(sub->numberOfInternalFunctionsDefined(), 2);
  EXPECT_EQ(sub->numberOfInternalSubroutinesDefined(), 1);
  EXPECT_EQ(sub->numberOfInternalSubProgramsDefined(), 3);
  // Positions start at 0, so 2 lies past the second function and gives null.
  EXPECT_EQ(sub->internalFunction(2), nullptr);
  // a unit whose name is the file's last symbol has no first symbol
  SgProcHedrStmt last("late");
  EXPECT_EQ(last.firstSymbolInScope(), nullptr);
  EXPECT_EQ(last.isSymbolNameInScope("x"), 0);
}

TEST_F(Decls, FortranArgumentsAndTheFormsThatStop) {
  SgExpression *e = sub->AddArg("n", *atomic(TYPE_INT));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->variant(), VAR_REF_EXPR);
  EXPECT_EQ(sub->numberOfParameters(), 1);
  // The header's first expression is the argument list, and the node returned by AddArg is the one
  // in its first cell. AddArg also inserts a declaration right after the header.
  EXPECT_EQ(sub->expr(0)->lhs(), e);
  SgVarDeclStmt *d = isSgVarDeclStmt(sub->lexNext());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->symbol(0), sub->parameter(0));

  // an initial value does not suit a Fortran argument: nothing is added
  int symbols = cur_file->num_symbs;
  std::string err = stderrOf([&] { EXPECT_EQ(sub->AddArg("m", *atomic(TYPE_INT), *new SgValueExp(1)), nullptr); });
  EXPECT_NE(err.find("no initializer allowed for fortran parameters"), std::string::npos);
  EXPECT_EQ(cur_file->num_symbs, symbols);
  EXPECT_EQ(sub->numberOfParameters(), 1);

  SgVariableSymb q("q", *atomic(TYPE_INT));
  // This form makes no symbol of its own. It takes the one in the expression and moves it into the
  // unit's scope.
  sub->AddArg(*new SgVarRefExp(q));
  EXPECT_EQ(sub->numberOfParameters(), 2);
  EXPECT_EQ(q.scope(), sub);
  // A constant carries no symbol to become a parameter, so it is reported and the count stays at
  // 2.
  err = stderrOf([&] { sub->AddArg(*new SgValueExp(3)); });
  EXPECT_NE(err.find("bad symbol in SgProcHedrStmt::AddArg"), std::string::npos);
  EXPECT_EQ(sub->numberOfParameters(), 2);
  EXPECT_EQ(treeInvariantErrors(cur_file), "");
}

TEST(CHeaders, DeclaratorHoldsTheArguments) {
  memoryFile("c.c", LANG_C);
  SgFuncHedrStmt f("f");
  // In the C layout the first list cell holds a function declarator, and the arguments hang in a
  // list below it, so the first argument is decl->lhs()->lhs(). The guard lets the assertion
  // report a missing cell instead of reading through null.
  SgExpression *decl = f.expr(0) ? f.expr(0)->lhs() : nullptr;
  ASSERT_NE(decl, nullptr);
  EXPECT_EQ(decl->variant(), FUNC_DECLARATOR_EXPR);
  EXPECT_EQ(decl->symbol(), f.symbol());
  SgExpression *x = f.AddArg("x", *atomic(TYPE_INT));
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(decl->lhs()->lhs(), x);
  // A default value wraps the reference in an assignment, and the returned node is that
  // assignment, not the reference. It still counts as one parameter.
  SgExpression *y = f.AddArg("y", *atomic(TYPE_INT), *new SgValueExp(0));
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(y->variant(), ASSIGN_OP_EXPR);
  EXPECT_EQ(f.numberOfParameters(), 2);

  // a C header without a declarator refuses the C forms
  SgProcHedrStmt *p = nullptr;
  // This message goes to standard output, unlike the others checked here. The header is made all
  // the same, but has no declarator to hold arguments, so both AddArg forms return null and make
  // no symbol.
  std::string out = stdoutOf([&] { p = new SgProcHedrStmt("p"); });
  EXPECT_EQ(out, "SgProcHedrStmt: not a valid C construct. use FuncHedr\n");
  int symbols = cur_file->num_symbs;
  stderrOf([&] {
    EXPECT_EQ(p->AddArg("z", *atomic(TYPE_INT)), nullptr);
    EXPECT_EQ(p->AddArg("z", *atomic(TYPE_INT), *new SgValueExp(0)), nullptr);
  });
  EXPECT_EQ(cur_file->num_symbs, symbols);
  EXPECT_EQ(p->numberOfParameters(), 0);
}

TEST(Classes, StatementsAndSuperClasses) {
  memoryFile("k.c", LANG_C);
  SgClassSymb cs(CLASS_SYMB, "c", *BfndMapping(cur_file->global_bfnd));
  SgStructStmt st(cs);
  EXPECT_EQ(st.variant(), STRUCT_STMT);
  EXPECT_EQ(st.name(), &cs);
  SgClassStmt un(UNION_STMT);
  EXPECT_EQ(un.numberOfChildrenList1(), 0);
  // A union passes as a class statement but not as a declaration, while a struct passes as both.
  EXPECT_EQ(isSgDeclarationStatement(&un), nullptr);
  EXPECT_EQ(isSgDeclarationStatement(&st), static_cast<SgStatement *>(&st));
  SgVariableSymb b("b");
  // Setting superclass 0 on a class that has none creates the first entry.
  st.setSuperClass(0, b);
  EXPECT_EQ(st.numberOfSuperClasses(), 1);
  EXPECT_EQ(st.superClass(0), &b);
}

// A declaration of one entity, and one of a two-cell list, per layout.
TEST(VarDecls, EntityCountsInBothLayouts) {
  for (int lang : {LANG_FORTRAN, LANG_C}) {
    memoryFile(lang == LANG_C ? "v.c" : "v.f", lang);
    SgType *it = atomic(TYPE_INT);
    SgVariableSymb a("a", *it), b("b", *it);
    if (lang == LANG_FORTRAN) {  // C takes the argument itself as the entity list
      SgVarDeclStmt one(*new SgVarRefExp(a), *it);
      EXPECT_EQ(one.numberOfSymbols(), 1);
      EXPECT_EQ(one.symbol(0), &a);
      EXPECT_EQ(one.type(), it);
    }
    SgExprListExp *two = new SgExprListExp(*new SgVarRefExp(a));
    two->append(*new SgExprListExp(*new SgVarRefExp(b)));
    SgVarDeclStmt pair(*two, *it);
    // The C layout takes the two cells as the entity list and counts 2. In Fortran the whole
    // argument becomes one entity, so the count is 1, although symbol(0) still finds a inside it.
    EXPECT_EQ(pair.numberOfSymbols(), lang == LANG_C ? 2 : 1) << lang;
    EXPECT_EQ(pair.symbol(0), &a) << lang;
    EXPECT_EQ(pair.type(), it) << lang;
    EXPECT_EQ(pair.symbol(5), nullptr);
  }
}

TEST_F(Decls, InitialValuesAndDeletion) {
  SgType *it = atomic(TYPE_INT);
  SgVariableSymb a("a", *it, *sub), b("b", *it, *sub);
  SgExprListExp *list = new SgExprListExp(*new SgVarRefExp(a));
  list->append(*new SgExprListExp(*new SgVarRefExp(b)));
  SgExprListExp attrs;
  // The form with attributes takes the list as it stands in Fortran too, so the two cells count as
  // two entities.
  SgVarDeclStmt *d = new SgVarDeclStmt(*list, attrs, *it);
  sub->insertStmtAfter(*d, *sub);
  EXPECT_EQ(d->numberOfSymbols(), 2);
  // An empty attribute list is still one cell, and the count goes by cells.
  EXPECT_EQ(d->numberOfAttributes(), 1);
  SgValueExp v1(1), v2(2);
  // The first call wraps the reference in an assignment; the second must only replace its right
  // side.
  d->setInitialValue(0, v1);
  d->setInitialValue(0, v2);
  EXPECT_EQ(d->initialValue(0), &v2);
  ASSERT_NE(d->completeInitialValue(0), nullptr);
  EXPECT_EQ(d->completeInitialValue(0)->variant(), ASSIGN_OP_EXPR);
  EXPECT_EQ(d->completeInitialValue(0)->lhs()->lhs(), nullptr);  // one assignment, not nested
  EXPECT_EQ(d->var(0)->symbol(), &a);
  EXPECT_EQ(d->symbol(0), &a);
  d->setInitialValue(9, v1);  // past the end: nothing
  // Clearing removes the assignment as well as the value, so the entity is a bare reference again.
  d->clearInitialValue(0);
  EXPECT_EQ(d->initialValue(0), nullptr);
  EXPECT_EQ(d->var(0)->variant(), VAR_REF_EXPR);

  d->deleteTheSymbol(b);
  EXPECT_EQ(d->numberOfSymbols(), 1);
  // A position past the end changes nothing, so the one entity left stays.
  d->deleteSymbol(4);
  EXPECT_EQ(d->numberOfSymbols(), 1);
  EXPECT_EQ(sub->lexNext(), d);
  d->deleteSymbol(0);  // the last entity takes the statement with it
  // Only the address of d is compared, since its statement went with the last entity. The header
  // is followed directly by its end again.
  EXPECT_NE(sub->lexNext(), d);
  EXPECT_EQ(sub->lexNext()->variant(), CONTROL_END_STMT);
  EXPECT_EQ(treeInvariantErrors(cur_file), "");
}

TEST_F(Decls, ParameterImplicitAndListStatements) {
  SgVariableSymb m("m", *atomic(TYPE_INT), *sub);
  SgVarRefExp ref(m);
  SgValueExp three(3);
  // Building the statement changes its arguments: m becomes a constant symbol and ref a constant
  // reference, so neither can be used as a variable afterwards.
  SgParameterStmt ps(ref, three);
  EXPECT_EQ(m.variant(), CONSTANT_SYMB);
  EXPECT_EQ(ref.variant(), CONST_REF_EXPR);
  EXPECT_EQ(ps.numberOfConstants(), 1);
  EXPECT_EQ(ps.constant(0), &m);
  EXPECT_EQ(ps.value(0), &three);
  EXPECT_EQ(isSgDeclarationStatement(&ps), nullptr);

  SgExpression *ah = new SgExpression(DDOT_EXPR, new SgValueExp('a'), new SgValueExp('h'), nullptr);
  SgExprListExp ranges(*ah);
  SgImplicitTypeExp rule(*atomic(TYPE_FLOAT), ranges);
  // The lists nest: the statement holds a list of rules, and each rule holds a type and its own
  // list of letter ranges. With one rule, index 1 is past the end and gives null.
  SgImplicitStmt is(*new SgExprListExp(rule));
  EXPECT_EQ(is.implicitType(0), atomic(TYPE_FLOAT));
  EXPECT_EQ(is.implicitRangeList(0), &ranges);
  EXPECT_EQ(is.implicitType(1), nullptr);

  // Both codes print the message about missing support, but only the second is also reported as
  // illegal. The statement keeps the code it was given in both cases.
  struct {
    int code;
    bool illegal;
  } rows[] = {{SAVE_STMT, false}, {VAR_DECL_STMT, true}};
  for (auto &r : rows) {
    SgVarListDeclStmt *vl = nullptr;
    SgExprListExp list;
    std::string err = stderrOf([&] { vl = new SgVarListDeclStmt(r.code, list); });
    EXPECT_NE(err.find("Sorry, not implemented yet"), std::string::npos);
    EXPECT_EQ(err.find("Illegal variant for SgVarListDeclStmt") != std::string::npos, r.illegal);
    EXPECT_EQ(vl->variant(), r.code);
    EXPECT_EQ(vl->numberOfSymbols(), 0);
    vl->appendSymbol(m);
    EXPECT_EQ(vl->symbol(0), &m);
  }
  SgExprListExp lists;
  SgNestedVarListDeclStmt *nv = nullptr;
  std::string err = stderrOf([&] { nv = new SgNestedVarListDeclStmt(999, lists); });
  EXPECT_NE(err.find("Illegal variant in SgNestedVarListDeclStmt"), std::string::npos);
  // The illegal code is reported and kept, where SgSymbol and SgType would replace it, so the
  // message is the only sign of the mistake.
  EXPECT_EQ(nv->variant(), 999);
  EXPECT_EQ(nv->lists(), &lists);
}
}  // namespace

namespace {
TEST(Templates, ArgumentsAndTheDeclaredFunction) {
  memoryFile("t.c", LANG_C);
  SgStatement *g = BfndMapping(cur_file->global_bfnd);
  // The cast selects the constructor that takes an expression. The template starts without
  // arguments, and AddArg has to build the list.
  SgTemplateStmt *tp = new SgTemplateStmt(static_cast<SgExpression *>(nullptr));
  g->insertStmtAfter(*tp, *g);
  SgExpression *plain = tp->AddArg("t1", *atomic(TYPE_INT));
  // A null name still makes a symbol, so the left side of the assignment can be asked for one. The
  // default value wraps the argument just as in a C function header.
  SgExpression *dflt = tp->AddArg(nullptr, *atomic(TYPE_INT), *new SgValueExp(4));
  ASSERT_TRUE(plain && dflt);
  EXPECT_EQ(tp->numberOfArgs(), 2);
  EXPECT_EQ(tp->arg(0), plain);
  EXPECT_EQ(dflt->variant(), ASSIGN_OP_EXPR);
  EXPECT_STREQ(dflt->lhs()->symbol()->identifier(), "");
  EXPECT_EQ(tp->isFunction(), nullptr);
  SgFuncHedrStmt *f = new SgFuncHedrStmt("f");
  // Before this call the template declares nothing and isFunction gives null. Afterwards it
  // returns the very header that was added, and isClass stays null.
  tp->addFunction(*f);
  EXPECT_EQ(tp->isFunction(), f);
  EXPECT_EQ(tp->isClass(), nullptr);
  EXPECT_EQ(treeInvariantErrors(cur_file), "");
}
}  // namespace
