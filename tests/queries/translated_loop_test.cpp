// The loop functions on what the translator writes for "do ... end do",
// then printed and compiled.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "nodecodes.h"
#include "tb_alloc.h"
#include "tb_curfile.h"
#include "tb_project.h"
#include "tb_records.h"
#include "tb_transform.h"
#include "tb_tree.h"
#include "temp_dir.h"
#include "tree_check.h"
#include "unparse.h"

namespace {

// Exit status of the program, 127 when it cannot run; no shell.
int run(std::vector<std::string> argv) {
  pid_t pid = fork();
  if (pid < 0) return 127;
  if (pid == 0) {
    std::vector<char *> a;
    for (std::string &s : argv) a.push_back(&s[0]);
    a.push_back(nullptr);
    execvp(a[0], a.data());
    _exit(127);
  }
  int st = 0;
  if (waitpid(pid, &st, 0) < 0 || !WIFEXITED(st)) return -1;
  return WEXITSTATUS(st);
}

const char kSource[] =
    "program t\n"
    "  integer :: i, j, n\n"
    "  real :: a(10)\n"
    "  n = 10\n"
    "  do i = 1, n\n"
    "    do j = 1, 2\n"
    "      a(i) = i + j\n"
    "    end do\n"
    "  end do\n"
    "  print *, a(1)\n"
    "end program t\n";

TEST(TranslatedLoops, EnddoLoopsOfTheTranslator) {
  TempDir dir;
  std::string src = dir.file("t.f90"), dep = dir.file("t.dep"), out = dir.file("out.f");
  std::ofstream(src) << kSource;
  ASSERT_EQ(run({GLENPAR, src}), 0);

  char *names[] = {const_cast<char *>("t"), &dep[0]};
  ASSERT_EQ(open_proj_toolbox("t", 2, names), 0);
  Init_Tool_Box();
  bfnd *outer = nullptr;
  for (bfnd *b = cur_file->head_bfnd; b && !outer; b = b->thread)
    if (b->variant == FOR_STMT) outer = b;
  ASSERT_NE(outer, nullptr);
  bfnd *inner = LibgetNextNestedLoop(outer);
  ASSERT_NE(inner, nullptr);

  EXPECT_EQ(LibisEnddoLoop(outer), 1);
  EXPECT_EQ(convertToEnddoLoop(outer), 1);
  EXPECT_EQ(LibperfectlyNested(outer), 2);
  EXPECT_EQ(LibgetInnermostLoop(outer), inner);

  // A statement inserted after the loop's last statement follows the loop.
  bfnd *after = newNode(CONTINUE_STMT);
  insertBfndListIn(after, getLastNodeOfStmt(outer), nullptr);
  EXPECT_EQ(after->control_parent, outer->control_parent);
  EXPECT_EQ(getNodeAfterInTree(outer), after);

  // The inner body comes out without the loop's end, and goes after the loop.
  bfnd *body = LibextractStmtBody(inner);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->variant, ASSIGN_STMT);
  bfnd *left = lastBifInBlobList1(inner);
  ASSERT_NE(left, nullptr);
  EXPECT_NE(left->variant, ASSIGN_STMT);
  insertBfndListIn(body, after, nullptr);
  EXPECT_EQ(treeInvariantErrors(cur_file), "");

  FILE *f = fopen(out.c_str(), "w");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(UnparseProgram(f), 0);
  fclose(f);
  std::stringstream text;
  text << std::ifstream(out).rdbuf();
  std::string t = text.str();
  size_t second_enddo = t.find("enddo", t.find("enddo") + 1);
  ASSERT_NE(second_enddo, std::string::npos) << t;
  EXPECT_NE(t.find("continue", second_enddo), std::string::npos) << t;
  EXPECT_NE(t.find("a(i) = ", t.find("continue")), std::string::npos) << t;
  int rc = run({"gfortran", "-fsyntax-only", "-ffixed-form", out});
  // The other tests build their own files: leave no project open.
  cur_proj = nullptr;
  cur_file = pointer_on_file_proj = nullptr;
  ToolBOX_INIT = 0;
  if (rc == 127) GTEST_SKIP() << "gfortran not available";
  EXPECT_EQ(rc, 0) << t;
}

}  // namespace
