// Whole units: the sample Fortran unit byte for byte, accepted by gfortran,
// through a .dep file and the unparse program; a small C tree.
#include <gtest/gtest.h>

#include <string>

#include "sample_unit.h"
#include "unp_fixture.h"

namespace {

std::string print_current_file() {
  FILE *out = tmpfile();
  EXPECT_NE(out, nullptr);
  EXPECT_EQ(UnparseProgram(out), 0);
  std::string text(static_cast<size_t>(ftell(out)), '\0');
  rewind(out);
  EXPECT_EQ(fread(&text[0], 1, text.size(), out), text.size());
  fclose(out);
  return text;
}

TEST(Golden, SampleUnitPrintsAsExpectedAndCompiles) {
  file_obj *fi = build_sample_unit("solve.f");
  std::string text = print_current_file();
  EXPECT_EQ(text, sample_unit_text);

  // The unit alone, through the buffer entry point, gives the same text.
  char *unit = UnparseBifToBuf(fi->head_bfnd->entry.Template.bl_ptr1->ref);
  ASSERT_NE(unit, nullptr);
  EXPECT_STREQ(unit, sample_unit_text);

  std::string dir = temp_dir();
  ASSERT_FALSE(dir.empty());
  std::string src = dir + "/solve.f";
  FILE *f = fopen(src.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fputs(text.c_str(), f);
  fclose(f);
  int rc = run_program({"gfortran", "-fsyntax-only", "-ffixed-form", src});
  unlink(src.c_str());
  rmdir(dir.c_str());
  if (rc == 127) GTEST_SKIP() << "gfortran not available";
  EXPECT_EQ(rc, 0) << "gfortran rejects:\n" << text;
}

// What the templates alone print for a DO built with a control end and no
// end label would not compile; the printed loop closes with "enddo".
TEST(Golden, UnlabelledDoClosesWithEnddoAndLabelledDoDoesNot) {
  const std::string t = sample_unit_text;
  EXPECT_NE(t.find("      do 10 i=1,n\n         a(i) = 0.0\n10         continue\n      do  j"), std::string::npos);
  EXPECT_NE(t.find("         endif\n      enddo\n20"), std::string::npos);
}

TEST(Golden, DepFileRoundTripThroughTheUnparseProgram) {
  std::string bin = HPF_BIN_DIR;
  std::string dir = temp_dir();
  ASSERT_FALSE(dir.empty());
  std::string dep = dir + "/solve.dep", out = dir + "/solve.hpf";
  ASSERT_EQ(run_program({bin + "/unparsedemo", dep}, out), 0);
  ASSERT_EQ(run_program({bin + "/unparse", dep}, out), 0);
  EXPECT_EQ(read_file(out), sample_unit_text);
  // A file that is missing or not a parse-tree file fails.
  EXPECT_NE(run_program({bin + "/unparse", dir + "/none.dep"}, out), 0);
  EXPECT_NE(run_program({bin + "/unparse", out}, dir + "/again.hpf"), 0);
  EXPECT_NE(run_program({bin + "/unparse"}, dir + "/again.hpf"), 0);
  for (const char *f : {"/solve.dep", "/solve.hpf", "/again.hpf"}) unlink((dir + f).c_str());
  rmdir(dir.c_str());
}

class GoldenC : public UnpTest {};

TEST_F(GoldenC, ForLoopPrintsAsTheCTemplatesSay) {
  use(LANG_C);
  TabNumber = 0;
  llnd *i = var("i");
  llnd *n = var("n");
  bfnd *global = stmt(GLOBAL_STMT);
  F->head_bfnd = global;
  bfnd *loop = stmt(FOR_STMT, nullptr, expr(ASSIGN_OP_EXPR, i, num(0)), expr(LT_OP_EXPR, i, n),
                    expr(PLUSPLUS_OP_EXPR, i));
  llnd *args = expr(EXPR_LIST, i, expr(EXPR_LIST, n));
  bfnd *call = stmt(C_EXP_STMT, nullptr, expr(FUNC_CALL_EXPR, args, nullptr, sym("f")));
  bfnd *brk = stmt(BREAK_STMT);
  child(global, loop);
  child(loop, call);
  child(loop, brk);
  EXPECT_EQ(print_current_file(), "for (i = 0 ; i < n ; ++(i))\n{\n      f(i, n);\n      break;\n}\n");
  // Fortran statements hold the error template in the C set.
  EXPECT_STREQ(UnparseBifToBuf(stmt(PROG_HEDR_STMT)), " *** UNPARSING ERROR OCCURRED HERE ***\n");
}

}  // namespace
