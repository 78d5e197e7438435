#include "server_io.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// On the standard output each line is marked, after the run time's own line
// break when the program may have written since its last line; what stdio
// held comes first. Any other stream gets the plain text.
TEST(RuntimeLines, MarkedOnTheStandardOutput) {
  std::string longer(3000, 'x');
  testing::internal::CaptureStdout();
  rt_program_ran();
  printf("step 1:");
  rt_printf(stdout, "before server \n");
  rt_printf(stdout, "UNPARSE = \n %s\n\nlast", longer.c_str());
  rt_program_ran();
  rt_printf(stdout, "return val = %d\n", 2);
  std::string got = testing::internal::GetCapturedStdout();
  EXPECT_EQ(got, "step 1:\x1d\n\x1e" "before server \n\x1eUNPARSE = \n\x1e " + longer +
                     "\n\x1e\n\x1elast\n\x1d\n\x1ereturn val = 2\n");
}

TEST(RuntimeLines, PlainOnAnotherStream) {
  char *text = nullptr;
  size_t len = 0;
  FILE *f = open_memstream(&text, &len);
  rt_program_ran();
  rt_printf(f, "nfiles = %d fsize = %d\n", 2, 10);
  fclose(f);
  EXPECT_STREQ(text, "nfiles = 2 fsize = 10\n");
  free(text);
}
