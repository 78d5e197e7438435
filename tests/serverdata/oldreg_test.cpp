// The older registration form without attribute word (7 and 9 arguments),
// called from Fortran.
#include <gtest/gtest.h>

#include <cstring>

#include "nodecodes.h"
#include "server_vars.h"

// Registers an integer and two CHARACTER variables through a Fortran routine and checks that each
// table entry has its own name, scope and address and a zero attribute word.
extern "C" void regold_(int *n, char *c1, char *c2, int *idx, size_t c1len, size_t c2len);

TEST(OldRegistration, EveryTypeKeepsItsNameAndScope) {
  reset_var_table();
  int n = 7, idx = -1;
  char c1 = 'q', c2[15];
  memset(c2, 'z', sizeof c2);
  // The trailing 1 and 5 are the hidden CHARACTER lengths, so the 15 bytes of c2 make 3 elements.
  regold_(&n, &c1, c2, &idx, 1, 5);
  ASSERT_EQ(max_push_id, 3);
  const char *names[] = {"n", "c1", "c2"};
  void *bufs[] = {&n, &c1, c2};
  for (int i = 0; i < 3; i++) {
    EXPECT_STREQ(stack[i].name, names[i]);
    EXPECT_STREQ(stack[i].funcName, "old");
    EXPECT_EQ(stack[i].buf, bufs[i]);
    EXPECT_EQ(stack[i].attributes, 0);
  }
  EXPECT_EQ(stack[1].type, TYPE_CHAR);
  EXPECT_EQ(stack[2].ndims, 1);
  EXPECT_EQ(stack[2].nelems, 3);
  EXPECT_EQ(idx, 2);
}
