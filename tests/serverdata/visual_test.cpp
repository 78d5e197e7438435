// Visualisation call text and the copy dispatch, in one process.
#include "fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "nodecodes.h"
#include "server_copy.h"
#include "server_state.h"
#include "server_visual.h"
#include "vis_record.h"

namespace {

// Drives the visualisation calls and the gather and scatter copies on small tables of registered
// variables. Each VisualTest case passes CALL text to executeFunctionCall, then checks the call
// record and sometimes the files written under HPF_VIS_DIR. A distributed argument is replaced by
// its LOCAL_ copy, which is filled before the routine sees it. The last test uses the plain table
// fixture and calls the copy functions directly, by the index of the distributed array.
std::string slurp(const std::string &path) {
  std::ifstream f(path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class VisualTest : public TableTest {
protected:
  // mkdtemp replaces the X's in place, so this must be a writable array, and each test gets a
  // directory of its own.
  char dir[64] = "/tmp/visXXXXXX";
  double a[3] = {1, 2, 3}, b[3] = {4, 5, 6}, c[3] = {7, 8, 9}, d[2][3] = {{1, 2, 3}, {4, 5, 6}};
  double local_d[2][3] = {};

  void SetUp() override {
    TableTest::SetUp();
    vis_clear_calls();
    ASSERT_NE(mkdtemp(dir), nullptr);
    setenv("HPF_VIS_DIR", dir, 1);
    reg(TYPE_DOUBLE, a, "a", "Main", {1}, {3});
    reg(TYPE_DOUBLE, b, "b", "Main", {1}, {3});
    reg(TYPE_DOUBLE, c, "c", "Main", {1}, {3});
    // Extents are given fastest-varying first, so the C array d[2][3] is registered as 3 by 2.
    reg(TYPE_DOUBLE, d, "d", "Main", {1, 1}, {3, 2}, 1, 0x20002);
    reg(TYPE_DOUBLE, local_d, "LOCAL_d", "Main", {1, 1}, {3, 2});
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  int call(const char *text) {
    // The parser takes a mutable buffer, so the literal is copied, with one extra byte for its
    // terminating zero.
    std::vector<char> t(text, text + strlen(text) + 1);
    return executeFunctionCall(t.data(), "main");
  }
};

TEST_F(VisualTest, CallsRoutineWithWindowAndArraysInOrder) {
  ASSERT_EQ(call("CALL JAVA_SER_(\"w1\", a, 3, b, d,\n c)"), 0);
  ASSERT_EQ(vis_calls().size(), 1u);
  const vis_call &v = vis_calls()[0];
  EXPECT_EQ(v.routine, "java_ser_");
  EXPECT_EQ(v.window, "w1");
  // The literal 3 takes no array slot, and d appears as LOCAL_d; a, b and c are not distributed
  // and keep their own names.
  EXPECT_EQ(v.arrays, (std::vector<std::string>{"a", "b", "LOCAL_d", "c"}));
  EXPECT_EQ(memcmp(local_d, d, sizeof d), 0) << "gathered before the call";

  std::string log = slurp(std::string(dir) + "/vis_calls.log");
  EXPECT_EQ(log, "1 java_ser_ window=w1 arrays=a,b,LOCAL_d,c\n");
  // The name carries call 1 and array position 3. Each row is i, j and value with i running
  // fastest, so d[1][0] = 4 appears as "1 2 4".
  std::string grid = slurp(std::string(dir) + "/vis_1_3_LOCAL_d.dat");
  EXPECT_EQ(grid, "# java_ser_ window w1 array LOCAL_d type 553 shape 1:3 1:2\n"
                  "1 1 1\n2 1 2\n3 1 3\n\n1 2 4\n2 2 5\n3 2 6\n\n");
}

TEST_F(VisualTest, RefusedCallsCallNothing) {
  int x[3];
  // Distributed, but with no LOCAL_nocopy beside it, so there is nothing to gather into.
  reg(TYPE_INT, x, "nocopy", "Main", {1}, {3}, 1);
  std::string longwin = "call java_ser_(\"" + std::string(300, 'w') + "\", a, b, c, d)";
  struct {
    const char *what, *text;
  } cases[] = {
      {"unknown variable", "call java_ser_(\"w\", a, b, zz, c)"},
      {"too few variables", "call java_ser_(\"w\", a, b, c)"},
      {"window not first", "call java_ser_(a, \"w\", b, c, d)"},
      {"no window", "call java_ser_(a, b, c, d, a)"},
      {"serial copy never registered", "call java_ser_(\"w\", a, b, c, nocopy)"},
      {"unknown routine", "call java_nothing_(\"w\", a, b, c, d)"},
      {"no routine name", "call"},
      {"window too long", longwin.c_str()},
  };
  for (auto &c : cases) EXPECT_EQ(call(c.text), -1) << c.what;
  EXPECT_TRUE(vis_calls().empty());

  std::string many = "call java_ser_(\"w\"";
  for (int k = 0; k < VIS_SLOTS; k++) many += ", a";
  EXPECT_EQ(call((many + ")").c_str()), -1) << "more slots than the table holds";
  EXPECT_TRUE(vis_calls().empty());
}

TEST_F(VisualTest, SevenArrayRoutine) {
  ASSERT_EQ(call("call java_vmser_(\"v\",a,b,c,d,a,b,c)"), 0);
  ASSERT_EQ(vis_calls().size(), 1u);
  EXPECT_EQ(vis_calls()[0].arrays.size(), 7u);
  EXPECT_EQ(vis_calls()[0].arrays[6], "c");
}

TEST_F(TableTest, CopyDispatchByTypeAndRank) {
  double par[4] = {1, 2, 3, 4}, ser[4] = {};
  int ip = reg(TYPE_DOUBLE, par, "p", "S", {1, 1}, {2, 2}, 1);
  reg(TYPE_DOUBLE, ser, "LOCAL_p", "S", {1, 1}, {2, 2});
  ASSERT_EQ(copy_from_parallel_to_serial(ip), 0);
  EXPECT_EQ(ser[3], 4);
  // Only the serial side changes here, so 10 in par[0] must have come through the copy back.
  ser[0] = 10;
  ASSERT_EQ(copy_from_serial_to_parallel(ip), 0);
  EXPECT_EQ(par[0], 10);

  // Only the 1-D double gather is traced.
  double v[2] = {5, 6}, lv[2] = {};
  int iv = reg(TYPE_DOUBLE, v, "v", "S", {1}, {2}, 1);
  reg(TYPE_DOUBLE, lv, "LOCAL_v", "S", {1}, {2});
  char *text = nullptr;
  size_t len = 0;
  FILE *saved = fpout;
  fpout = open_memstream(&text, &len);
  copy_from_parallel_to_serial(iv);
  copy_from_serial_to_parallel(iv);
  copy_from_parallel_to_serial(ip);
  // fclose flushes the stream and completes text, so it has to come before the comparison; text is
  // then ours to free.
  fclose(fpout);
  fpout = saved;
  EXPECT_STREQ(text, "before copy1ddouble_ \nafter copy1ddouble_ \n");
  free(text);
  EXPECT_EQ(lv[1], 6);

  char ch[2] = {'a', 'b'}, lch[2] = {};
  int ic = reg(TYPE_CHAR, ch, "ch", "S", {1}, {2}, 1);
  reg(TYPE_CHAR, lch, "LOCAL_ch", "S", {1}, {2});
  int q[1] = {1}, lq[1] = {};
  // Four dimensions of 1:1 make one element, so q[1] is storage enough for a rank that has no copy
  // routine.
  std::vector<int> one4(4, 1);
  int i4 = reg(TYPE_INT, q, "q", "S", one4, one4, 1);
  reg(TYPE_INT, lq, "LOCAL_q", "S", one4, one4);
  int nolocal = reg(TYPE_INT, q, "n", "S", {1}, {1}, 1);
  // Character type, rank 4 and a missing LOCAL_n are each refused in both directions, and the
  // serial sides stay zero.
  for (int i : {ic, i4, nolocal}) {
    EXPECT_EQ(copy_from_parallel_to_serial(i), -1);
    EXPECT_EQ(copy_from_serial_to_parallel(i), -1);
  }
  EXPECT_EQ(lch[0], 0);
  EXPECT_EQ(lq[0], 0);
}

} // namespace
