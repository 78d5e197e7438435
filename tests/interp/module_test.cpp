// Serial copies, module registration and the module text of a generated
// routine; nettlen on a saved parse-tree file.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "interp_fixture.h"

namespace {

// subroutine newfunction_<k>(a, n) as the generator makes it: the copied
// declarations of the stopped routine (n, a, a's DISTRIBUTE, PARAMETER np),
// then the typed text: "real b(10)", "!hpf$ distribute b", "b = n".
struct Generated {
  SgProcHedrStmt *sub;
  SgSymbol *a, *n, *np, *b;
  SgStatement *declA, *declB;
  static constexpr int copied = 4;

  Generated(const char *name = "newfunction_0") {
    memoryFile("foos.f");
    sub = subroutine(name, 1);
    n = new SgVariableSymb("n", *atomic(TYPE_INT), *sub);
    a = new SgVariableSymb("a", *arrayOf(atomic(TYPE_FLOAT), {100, 100}), *sub);
    setAttr(a, ATTR_ARRAY_BIT | ATTR_DISTRIBUTED_BIT);
    b = new SgVariableSymb("b", *arrayOf(atomic(TYPE_FLOAT), {10}), *sub);
    setAttr(b, ATTR_ARRAY_BIT | ATTR_DISTRIBUTED_BIT);
    np = new SgVariableSymb("np", *atomic(TYPE_INT), *sub);
    declare(sub, {n}, atomic(TYPE_INT), 2);
    declA = declare(sub, {a}, atomic(TYPE_FLOAT), 3);
    directive(sub, HPF_DISTRIBUTE_STMT, {a}, 4);
    append(sub, at(new SgParameterStmt(*new SgVarRefExp(*np), *new SgValueExp(4)), 5));
    declB = declare(sub, {b}, atomic(TYPE_FLOAT), 6);
    directive(sub, HPF_DISTRIBUTE_STMT, {b}, 7);
    append(sub, at(new SgAssignStmt(*new SgArrayRefExp(*b), *new SgVarRefExp(*n)), 8));
  }
};

TEST(SerialCopies, DeclaredAfterTheArrayAndRecorded) {
  Generated g;
  int before = nextsymb;
  insert_decls(g.sub->childList1(0));
  ASSERT_EQ(nextsymb, before + 2);
  EXPECT_STREQ(symbtable[before].name, "a");
  EXPECT_STREQ(symbtable[before + 1].name, "b");
  SgStatement *copyA = g.declA->nextInChildList();
  ASSERT_EQ(copyA->variant(), VAR_DECL_STMT);
  EXPECT_EQ(flat(stmtText(copyA)), "\nallocatable::LOCAL_a\nreal::LOCAL_a(:,:)\n");
  EXPECT_EQ(flat(stmtText(g.declB->nextInChildList())), "\nallocatable::LOCAL_b\nreal::LOCAL_b(:)\n");

  // Each unit's copy takes the rank of its own array: a later unit maps an
  // array of the same name with one dimension.
  SgProcHedrStmt *other = subroutine("other", 100);
  SgSymbol *a1 = new SgVariableSymb("a", *arrayOf(atomic(TYPE_INT), {4}), *other);
  setAttr(a1, ATTR_ARRAY_BIT | ATTR_DISTRIBUTED_BIT);
  SgStatement *declA1 = declare(other, {a1}, atomic(TYPE_INT), 101);
  directive(other, HPF_DISTRIBUTE_STMT, {a1}, 102);
  insert_decls(other);
  SgStatement *copyA1 = declA1->nextInChildList();
  ASSERT_EQ(copyA1->variant(), VAR_DECL_STMT);
  EXPECT_EQ(findNdimsForLocal(declaredSymbols(copyA1).at(0)), 1);
  EXPECT_EQ(findNdimsForLocal(declaredSymbols(copyA).at(0)), 2);
  SgVariableSymb odd("XLOCAL_Y");
  testing::internal::CaptureStdout();
  EXPECT_EQ(findNdimsForLocal(&odd), -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Instrumentation:I cound not found parallel version of XLOCAL_Y\n");
}

TEST(SerialCopies, TemplateGetsNoCopy) {
  Generated g;
  SgSymbol *t = new SgVariableSymb("t", *atomic(TYPE_INT), *g.sub);
  SgStatement *tmpl = directive(g.sub, HPF_TEMPLATE_STMT, {t}, 9);
  EXPECT_EQ(isTemplate(t), 1);
  EXPECT_EQ(isTemplate(g.a), 0);
  (void)tmpl;
}

TEST(ModuleRegistration, MappedArrayAndSerialCopy) {
  Generated g;
  SgStatement *B = g.sub->childList1(Generated::copied);
  insert_decls(B);
  insert_register_defined_vars(B);
  std::string text = flat(fileText());
  EXPECT_NE(text.find("!hpf$DYNAMIC::b\n"), std::string::npos) << text;
  EXPECT_NE(text.find("callhpf_register_var(552,hpf_ind_0,b,\"b\\0\",1,\"newfunction_0\\0\",131074,1,hpf_lbound(b,1),hpf_ubound(b,1))"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("callhpf_register_var(552,hpf_ind_1,LOCAL_b,\"LOCAL_b\\0\",1,\"newfunction_0\\0\",0,0,hpf_lbound(b,1),hpf_ubound(b,1))"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("ALLOCATE(LOCAL_b(hpf_size(b,1)))"), std::string::npos) << text;
  // The copied declarations before B are not registered here.
  EXPECT_EQ(text.find("hpf_ind_2"), std::string::npos);
}

TEST(ModuleText, FirstModule) {
  Generated g;
  SgFile f("foos.f");
  testing::internal::CaptureStdout();
  char *text = InstrumentModule(&f, 1, Generated::copied, nullptr);
  std::string log = testing::internal::GetCapturedStdout();
  if (getenv("SHOW_MODULE")) fputs(log.c_str(), stderr);
  ASSERT_NE(text, nullptr);
  std::string t = text;
  free(text);
  EXPECT_EQ(t.rfind("      MODULE  newmodule_0\n", 0), 0u) << t;
  EXPECT_EQ(t.find("USE newmodule"), std::string::npos);
  size_t dyn = t.find("!hpf$ DYNAMIC :: b\n");
  size_t param = t.find("parameter");
  size_t modvar = t.find("LOCAL_b(:)");
  size_t contains = t.find("      CONTAINS\n");
  size_t head = t.find("subroutine newfunction_0");
  size_t reg = t.find("register_var");
  size_t assign = t.find("b = n");
  for (size_t p : {dyn, param, modvar, contains, head, reg, assign}) ASSERT_NE(p, std::string::npos) << t;
  EXPECT_LT(dyn, param);
  EXPECT_LT(param, modvar);
  EXPECT_LT(modvar, contains);
  EXPECT_LT(contains, head);
  EXPECT_LT(head, reg);
  EXPECT_LT(reg, assign);
  EXPECT_EQ(countOf(t, "parameter"), 1);
  // Free form: the registration call the unparser folded is one line again;
  // its names end in a NUL whatever the compiler makes of a backslash.
  EXPECT_EQ(t.find("\n     +"), std::string::npos);
  EXPECT_NE(t.find("call hpf_register_var (552,hpf_ind_1,LOCAL_b,\"LOCAL_b\"//hpf_char(0),1,\"newfunction_0\"//hpf_char(0),0,0,hpf_lbound (b),hpf_ubound (b))\n"),
            std::string::npos)
      << t;
  EXPECT_EQ(t.substr(t.size() - 10), "      END\n");
}

// Every module: IMPLICIT NONE, the named constants at module level (the
// module variables' bounds may use them), the registration indices declared,
// and no USE of the module before: its variables reach the routine as
// arguments and would clash with them.
TEST(ModuleText, EveryModuleStandsAlone) {
  Generated g("newfunction_2");
  SgFile f("foos.f");
  testing::internal::CaptureStdout();
  char *text = InstrumentModule(&f, 3, Generated::copied, nullptr);
  testing::internal::GetCapturedStdout();
  std::string t = text;
  free(text);
  EXPECT_EQ(t.rfind("      MODULE  newmodule_2\n      use hpf_intrinsics\n      use hpf_newer_calls\n      implicit none\n", 0), 0u) << t;
  EXPECT_EQ(t.find("USE"), std::string::npos) << t;
  size_t param = t.find("parameter (np = 4)");
  size_t index = t.find("      integer :: hpf_ind_0, hpf_ind_1\n");
  size_t contains = t.find("CONTAINS");
  ASSERT_NE(param, std::string::npos) << t;
  ASSERT_NE(index, std::string::npos) << t;
  EXPECT_LT(param, contains);
  EXPECT_LT(index, contains);
  EXPECT_EQ(countOf(t, "parameter"), 1);
}

std::string slurp(const std::string &path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int run(const std::vector<std::string> &args, const std::string &dir) {
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    if (!freopen("/dev/null", "w", stdout)) _exit(126);
    std::vector<char *> v;
    for (const std::string &a : args) v.push_back(const_cast<char *>(a.c_str()));
    v.push_back(nullptr);
    execv(v[0], v.data());
    _exit(127);
  }
  int st = 0;
  waitpid(pid, &st, 0);
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

TEST(Nettlen, WritesTheModuleBesideTheParseTreeFile) {
  TempDir dir;
  std::string dep = dir.file("foos.dep");
  std::string src = dir.file("foos.f");
  {
    Generated g("newfunction_1");
    SgFile f("foos.f");
    f.saveDepFile(dep.c_str());
  }
  EXPECT_EQ(run({NETTLEN_PATH, "foos.dep", "newmodule_0", "newmodule_1", "4"}, dir.path), 0);
  std::string t = slurp(src);
  EXPECT_EQ(t.rfind("      MODULE  newmodule_1\n", 0), 0u) << t;
  EXPECT_EQ(t.find("USE newmodule"), std::string::npos);

  EXPECT_NE(run({NETTLEN_PATH, "foos.dep", "newmodule_0", "x4"}, dir.path), 0);
  EXPECT_NE(run({NETTLEN_PATH, "foos.dep"}, dir.path), 0);
}

} // namespace
