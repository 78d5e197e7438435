// The indent program over parse-tree files: every file is instrumented and
// saved as debug.dep, which prints as Fortran that gfortran accepts.
#include <fcntl.h>
#include <sys/stat.h>

#include "ifixture.h"

namespace {

// Runs argv in directory dir, its standard output into dir/out.txt; the
// exit status, or -1.
int runIn(const std::string &dir, std::vector<std::string> argv, const std::string &out = "out.txt") {
  // The fork keeps the directory change and the output redirection in the child, so the test
  // process itself stays where it was and keeps its own standard output.
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    // The child ends with 126 when its setup fails and 127 when the program cannot be started.
    // Neither equals the 1 that the failure tests expect, so a program that never ran cannot pass
    // for one that reported an error.
    if (chdir(dir.c_str()) != 0) _exit(126);
    // Opened after the chdir, so a relative name such as debug.f lands in dir.
    int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || dup2(fd, 1) < 0) _exit(126);
    std::vector<char *> args;
    for (std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    // execv does not search PATH: args[0] has to name the binary by path, and a relative one would
    // be resolved against dir. It returns only on failure, which leads to the 127 below.
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  // A child killed by a signal gives -1, so a crash is never read as an exit status.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file with "program name" on line 1 (integer k; k = 1; print *, k).
void writeProgram(const std::string &path, const char *src, const char *name) {
  SrcFile f(src);
  SgStatement *h = f.unit(PROG_HEDR_STMT, name, 1, 5);
  SgSymbol *k = f.var(h, "k");
  f.decl(h, {k}, 2);
  f.add(h, SrcFile::set(varRef(k), intConst(1)), 3);
  // The loop variable is made in the file's scope rather than through var(), and no declaration
  // names it. The expected text accordingly registers k alone.
  SgSymbol *i = new SgSymbol(VARIABLE_SYMB, "i", f.g);
  SgStatement *body = SrcFile::set(varRef(k), new SgExpression(ADD_OP_EXPR, varRef(k), varRef(i), nullptr));
  f.add(h, new SgForStmt(*i, *intConst(1), *intConst(3), *body), 4);
  body->setlineNumber(4);
  // LibsaveDepFile takes only a path, so the file to be written must be the selected one.
  SelectFile(f.fi);
  LibsaveDepFile(path.c_str());
}

TEST(IndentProgram, InstrumentsEveryFileAndSavesTheFirstNamedLast) {
  TempDir dir;
  std::string one = dir.file("one.dep"), two = dir.file("two.dep");
  writeProgram(one, "one.f", "first");
  writeProgram(two, "two.f", "second");
  dir.file("out.txt");
  dir.file("debug.dep");
  ASSERT_EQ(runIn(dir.path, {INDENT_BIN, one, two}), 0) << read_file(dir.path + "/out.txt");
  std::string out = read_file(dir.path + "/out.txt");
  // The project numbers the files from the last named.
  size_t second = out.find("symbol:second"), first = out.find("symbol:first");
  // Both positions must be real before they are compared: npos is the largest size_t, so a missing
  // "symbol:first" would otherwise satisfy the order check.
  ASSERT_NE(second, std::string::npos) << out;
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_LT(second, first);
  for (const char *mark : {"AFTER INSERT_DECLS ...\n", "AFTER TRANSFORM_REGISTRATION..\n",
                           "after build_filter_functions \n", "AFTER TRANSFORM_INDEPENDENT_FORALL...\n"})
    EXPECT_NE(out.find(mark), std::string::npos) << mark;

  // The saved tree is checked by printing it with the separate unparse program, whose standard
  // output runIn sends to debug.f.
  std::string text_path = dir.file("debug.f");
  ASSERT_EQ(runIn(dir.path, {UNPARSE_BIN, "debug.dep"}, "debug.f"), 0);
  std::string text = read_file(text_path);
  // The call set's module comes first: it declares what the calls leave
  // unresolved.
  EXPECT_NE(text.find("      program first\n"), std::string::npos) << text;
  EXPECT_NE(text.find("      use hpf_batch_calls\n"
                      "      use hpf_intrinsics\n"
                      "      integer :: k\n"
                      "      call hpf_register_var (1,hpf_ivar_id,k,'k',0,hpf_shape (k),1)\n"
                      "      call hpf_configure (hpf_ivar_id,HPF_PORT)\n"
                      "      call hpf_server (3,1,0)\n"
                      "      k = 1\n"
                      "      call hpf_server (4,1,1)\n"
                      "      do  i=1,3\n"
                      "         k = k+i\n"
                      "      enddo\n"),
            std::string::npos)
      << text;
  // The skip comes last, so the text checks above still count on a machine without gfortran.
  int rc = gfortranAccepts(text);
  if (rc == 127) GTEST_SKIP() << "gfortran not available";
  EXPECT_EQ(rc, 0) << text;
}

// A file with "subroutine name(k)" on line 1: integer k, real a(10)
// distributed, k = 1, a(1) = 0.
void writeFilter(const std::string &path, const char *src, const char *name) {
  SrcFile f(src);
  SgStatement *h = f.unit(PROC_HEDR_STMT, name, 1, 6);
  SgSymbol *k = f.var(h, "k");
  SgSymbol *a = f.var(h, "a", TYPE_FLOAT, {10});
  f.param(h, k);
  f.decl(h, {k}, 2);
  f.decl(h, {a}, 3);
  f.directive(h, HPF_DISTRIBUTE_STMT, {a}, 4);
  f.add(h, SrcFile::set(varRef(k), intConst(1)), 5);
  // Only this assignment needs a shadow copy: a was named in the directive and k was not.
  f.add(h, SrcFile::set(SrcFile::at(a, {intConst(1)}), intConst(0)), 5);
  SelectFile(f.fi);
  LibsaveDepFile(path.c_str());
}

size_t count(const std::string &text, const std::string &what) {
  size_t n = 0;
  // The search resumes one character after each hit, so overlapping occurrences count separately.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
  return n;
}

// Each file's filter units are twinned, and its arrays shadowed, in that
// file only.
TEST(IndentProgram, EachFileHasOnlyItsOwnFilterTwins) {
  TempDir dir;
  dir.file("out.txt");
  dir.file("debug.dep");
  std::string text_path = dir.file("debug.f");
  std::string one = dir.file("one.dep"), two = dir.file("two.dep");
  writeFilter(one, "one.f", "filter_one");
  writeFilter(two, "two.f", "filter_two");
  ASSERT_EQ(runIn(dir.path, {INDENT_BIN, one, two}), 0) << read_file(dir.path + "/out.txt");
  ASSERT_EQ(runIn(dir.path, {UNPARSE_BIN, "debug.dep"}, "debug.f"), 0);
  std::string text = read_file(text_path);
  EXPECT_EQ(count(text, "subroutine __FILTER_filter_one__(k)"), 1u) << text;
  // Together with the check above, this shows that the one header found is the only place a twin's
  // name appears.
  EXPECT_EQ(count(text, "__FILTER_"), 1u) << text;
  // debug.dep holds the file named first, so any trace of filter_two would have come over from the
  // other file's tables.
  EXPECT_EQ(count(text, "filter_two"), 0u) << text;
  EXPECT_EQ(count(text, "__DISTR_a__(1) = a(1)"), 2u) << text;  // in the unit and its twin
}

TEST(IndentProgram, FailsWithoutAReadableParseTreeFile) {
  TempDir dir;
  dir.file("out.txt");
  std::string bad = dir.file("bad.dep");
  FILE *f = fopen(bad.c_str(), "w");
  fputs("not a parse tree\n", f);
  fclose(f);
  // No argument at all and an unreadable file both end with status 1, and neither run may leave a
  // debug.dep behind.
  EXPECT_EQ(runIn(dir.path, {INDENT_BIN}), 1);
  EXPECT_EQ(runIn(dir.path, {INDENT_BIN, bad}), 1);
  EXPECT_NE(access((dir.path + "/debug.dep").c_str(), F_OK), 0);
}

TEST(IndentProgram, AFileThatCannotBeSavedIsAFailure) {
  TempDir dir;
  dir.file("out.txt");
  std::string one = dir.file("one.dep");
  writeProgram(one, "one.f", "first");
  std::string blocked = dir.path + "/debug.dep";
  // A directory that already bears the output's name makes opening it for writing fail, whatever
  // permissions the user running the tests has.
  ASSERT_EQ(mkdir(blocked.c_str(), 0700), 0);
  EXPECT_EQ(runIn(dir.path, {INDENT_BIN, one}), 1);
  rmdir(blocked.c_str());
}

}  // namespace
