// Variable lookups of a call and the lower-cased entry name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dunmere.h"
#include "nodecodes.h"
#include "server_vars.h"

namespace {

int reg(const char *name, const char *scope) {
  static int data[8];
  int index = -1;
  return register_variable(TYPE_INT, &index, data, name, strlen(name), 0, scope, strlen(scope), 0, 0, nullptr,
                           nullptr);
}

TEST(Calls, IndicesKeepOrderAndSkipUnknownNames) {
  reset_var_table();
  int x = reg("x", "solve");
  int y = reg("y", "newmodule_0_newfunction_0_");
  int z = reg("z", "solve");
  char n0[] = "z", n1[] = "nosuch", n2[] = "x", n3[] = "y";
  char *names[] = {n0, n1, n2, n3};
  int indices[CALL_LIST_MAX] = {};
  char scope[] = "solve", entry[] = "newmodule_0_newfunction_0_";
  testing::internal::CaptureStdout();
  int n = calcIndices(scope, names, 4, indices, entry);
  std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(n, 3);
  EXPECT_EQ(indices[0], z);
  EXPECT_EQ(indices[1], x);
  EXPECT_EQ(indices[2], y);
  EXPECT_NE(out.find("I couldn't find the var : nosuch in function :solve\n"), std::string::npos);
  EXPECT_NE(out.find("PARAM : y\n"), std::string::npos);
}

TEST(Calls, EntryNameIsLowerCased) {
  char name[] = "NewModule_1_NEWFUNCTION_1_";
  EXPECT_STREQ(toLowerCase(name), "newmodule_1_newfunction_1_");
}

} // namespace
