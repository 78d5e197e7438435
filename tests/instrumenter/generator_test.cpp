// A subroutine built around typed lines from the names they use.
#include "ifixture.h"

namespace {

// Checks the subroutine text that insert_register_and_config_params prints for a unit named
// filter_func1, and the two helpers insertList and findUsedVars. The first test builds a small
// unit by hand, captures standard output and also confirms that the unit list has not grown.
TEST(Generator, FilterFunc1PrintsTheBuiltInSubroutine) {
  SrcFile f;
  SgStatement *h = f.unit(PROC_HEDR_STMT, "filter_func1", 1, 6);
  SgSymbol *a = f.var(h, "A", TYPE_FLOAT, {100});
  SgSymbol *n = f.var(h, "n");
  f.decl(h, {n}, 2);
  f.decl(h, {a}, 3);
  f.directive(h, HPF_ALIGN_STMT, {a}, 4);
  f.add(h, SrcFile::set(varRef(n), intConst(1)), 5);
  int before = f.g->numberOfChildrenList1();
  std::string out = stdoutOf([&] { insert_register_and_config_params(h); });
  size_t at = out.find("Here is the function : ");
  ASSERT_NE(at, std::string::npos) << out;
  std::string fn = out.substr(at);
  EXPECT_NE(fn.find("subroutine NewGen_filter_func1(i, n, A)\n"), std::string::npos) << fn;
  EXPECT_NE(fn.find("integer :: n\n"), std::string::npos) << fn;
  EXPECT_NE(fn.find("real :: A(100)\n"), std::string::npos) << fn;
  EXPECT_NE(fn.find("align A"), std::string::npos) << fn;
  EXPECT_NE(fn.find("forall(i=2:n)\nA(i) = A(i-1)*4\nendforall\n      end subroutine"), std::string::npos) << fn;
  EXPECT_NE(out.find("I found 3 used Varibales \n"), std::string::npos) << out;
  EXPECT_NE(out.find("text = A line = 2 token = 509\n"), std::string::npos) << out;
  // The registrations go on as for any filter unit; the subroutine stands nowhere.
  EXPECT_EQ(f.g->numberOfChildrenList1(), before);
  EXPECT_EQ(childTexts(h)[3], "call hpf_register_var (2,hpf_ivar_id,A,'A',1,hpf_shape (A),1)");
}

// Five insertions leave three names: the second x and y are dropped, while X counts as a new name.
// The list is then filled to MAX_USED_VARS to test the limit.
TEST(Generator, NamesAreKeptOnceInFirstOrderCaseSensitively) {
  char *list[MAX_USED_VARS];
  int n = 0;
  for (const char *k : {"x", "y", "x", "X", "y"}) insertList(list, &n, k);
  ASSERT_EQ(n, 3);
  EXPECT_STREQ(list[0], "x");
  EXPECT_STREQ(list[1], "y");
  EXPECT_STREQ(list[2], "X");
  // A full list takes no more names.
  for (int i = 3; i < MAX_USED_VARS; i++) insertList(list, &n, ("v" + std::to_string(i)).c_str());
  ASSERT_EQ(n, MAX_USED_VARS);
  std::string err = stderrOf([&] { insertList(list, &n, "z"); });
  // The refused name must leave the count alone, since a larger count would point past the end of
  // the array; the message has to mention the name.
  EXPECT_EQ(n, MAX_USED_VARS);
  EXPECT_NE(err.find("z"), std::string::npos);
}

TEST(Generator, MissingInputEndsTheProgramAsAFailure) {
  char *list[4];
  int n = 0;
  // The call runs in a child process, so its exit with status 1 does not end the test runner.
  EXPECT_EXIT(findUsedVars("/nonexistent/userStmts", list, &n), ::testing::ExitedWithCode(1), "");
}

}  // namespace
