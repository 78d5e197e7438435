// Variable lookups of a call and the lower-cased entry name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dunmere.h"
#include "hpfrt.h"
#include "nodecodes.h"
#include "server_vars.h"

namespace {

// Registers an integer scalar and returns its table index. All names share the same storage, which
// is enough for tests that look at indexes and never at values.
int reg(const char *name, const char *scope) {
  static int data[8];
  int index = -1;
  return register_variable(TYPE_INT, &index, data, name, strlen(name), 0, scope, strlen(scope), 0, 0, nullptr,
                           nullptr);
}

TEST(Calls, IndicesKeepOrderAndSkipUnknownNames) {
  // The table is global, so entries of an earlier test could otherwise be found here.
  reset_var_table();
  int x = reg("x", "solve");
  int y = reg("y", "newmodule_0_newfunction_0_");
  int z = reg("z", "solve");
  // The order z, nosuch, x, y differs from the order of registration, so the result must follow
  // the call. y is known only under the entry's scope, the others under solve.
  char n0[] = "z", n1[] = "nosuch", n2[] = "x", n3[] = "y";
  char *names[] = {n0, n1, n2, n3};
  int indices[CALL_LIST_MAX] = {};
  char scope[] = "solve", entry[] = "newmodule_0_newfunction_0_";
  testing::internal::CaptureStdout();
  int n = calcIndices(scope, names, 4, indices, entry);
  std::string out = testing::internal::GetCapturedStdout();
  // The unknown name takes no slot: three indexes fill places 0 to 2 without a gap.
  ASSERT_EQ(n, 3);
  EXPECT_EQ(indices[0], z);
  EXPECT_EQ(indices[1], x);
  EXPECT_EQ(indices[2], y);
  EXPECT_NE(out.find("I couldn't find the var : nosuch in function :solve\n"), std::string::npos);
  EXPECT_NE(out.find("PARAM : y\n"), std::string::npos);
}

TEST(Calls, TableStateComesBackAfterTypedStatements) {
  reset_var_table();
  static int frame[4], nested[4], typed[2];
  int lo[] = {1}, up4[] = {4}, up3[] = {3};
  int index = -1;
  int k = register_variable(TYPE_INT, &index, frame, "k", 1, 1, "work", 4, 0, 0, lo, up4);
  var_table_state kept;
  // Taken while k has the frame's storage and bounds 1:4, and before t exists.
  var_table_keep(kept);
  // A nested call of work registers k at its own storage and shape; typed
  // text declares a variable of its own.
  register_variable(TYPE_INT, &index, nested, "k", 1, 1, "work", 4, 2, 0, lo, up3);
  int t = register_variable(TYPE_INT, &index, typed, "t", 1, 0, "newfunction_0", 13, 0, 0, nullptr, nullptr);
  // Makes sure that k was really overwritten; otherwise the checks after the restore would prove
  // nothing.
  ASSERT_EQ(stack[k].buf, static_cast<void *>(nested));
  var_table_restore(kept);
  EXPECT_EQ(stack[k].buf, static_cast<void *>(frame));
  EXPECT_EQ(stack[k].ubounds[0], 4);
  EXPECT_EQ(stack[k].nelems, 4);
  EXPECT_EQ(stack[k].attributes, 0);
  // The descriptor must return to extent 4 along with the bounds, not keep the 3 of the nested
  // call.
  EXPECT_EQ(static_cast<const hpf_desc *>(stack[k].desc)->extent[0], 4);
  // Restoring resets the kept entries but does not remove later ones: t keeps its index and its
  // storage.
  EXPECT_EQ(find_var("newfunction_0", "t"), t);
  EXPECT_EQ(stack[t].buf, static_cast<void *>(typed));
  // The frame's next registration, at its own storage, is a repeat again;
  // a move is taken.
  EXPECT_EQ(register_variable(TYPE_INT, &index, frame, "k", 1, 1, "work", 4, 0, 0, lo, up4), k);
  register_variable(TYPE_INT, &index, nested, "k", 1, 1, "work", 4, 0, 0, lo, up4);
  EXPECT_EQ(stack[k].buf, static_cast<void *>(nested));
}

TEST(Calls, EntryNameIsLowerCased) {
  // A writable array, since toLowerCase is handed a plain char pointer. Digits and underscores
  // stay as they are.
  char name[] = "NewModule_1_NEWFUNCTION_1_";
  EXPECT_STREQ(toLowerCase(name), "newmodule_1_newfunction_1_");
}

} // namespace
