#include <cstring>

#include "fixture.h"
#include "interp_tables.h"
#include "server_tables.h"
#include "sg.h"

using namespace varrow;

namespace {

using varrow::functable;  // not the run time's records of server_tables.h
using varrow::sourceinfo;

struct Tables : ::testing::Test {
  int n = 0;
  void SetUp() override {
    std::string prj = makeProject({"units.f"});
    readParseTree(const_cast<char *>(prj.c_str()), &n, nullptr, nullptr);
  }
  sourceinfo &at(int l) { return files[0].lineInfo[l]; }
};

TEST_F(Tables, FileRecord) {
  ASSERT_EQ(n, 1);
  EXPECT_STREQ(files[0].depFileName, "units.dep");
  EXPECT_EQ(files[0].isIncludeMain, 1);
  // The main program's routine record (the interface body has none).
  EXPECT_EQ(files[0].mainFuncIndex, 1);
  EXPECT_STREQ(files[0].functab[files[0].mainFuncIndex].funcName, "main");
  EXPECT_EQ(files[0].fileSize, LOC_END + 1);
}

TEST_F(Tables, RoutineRecordsSkipInterfaceBodies) {
  ASSERT_EQ(files[0].nfuncs, 3);
  const char *names[] = {"sub1", "main", "loc"};
  const int lines[] = {SUB1, MAIN, LOC};
  for (int d = 0; d < 3; d++) {
    functable &f = files[0].functab[d];
    EXPECT_STREQ(f.funcName, names[d]);
    EXPECT_EQ(f.lineNum, lines[d]);
    EXPECT_STREQ(f.fileName, files[0].fileName);
    EXPECT_EQ(f.ParseTreeStmt, nullptr);
  }
  EXPECT_EQ(files[0].functab[0].fExecStmt, SUB1_ASSIGN);
  EXPECT_EQ(files[0].functab[1].fExecStmt, MAIN_FIRST_EXEC);
}

TEST_F(Tables, LineRecords) {
  sourceinfo &first = at(MAIN_FIRST_EXEC);
  EXPECT_EQ(first.lineNum, MAIN_FIRST_EXEC);
  EXPECT_EQ(first.stmtID, ASSIGN_STMT);
  EXPECT_EQ(first.parent, MAIN);
  EXPECT_EQ(first.prev, MAIN_FIRST_EXEC - 1);
  EXPECT_EQ(first.next, LOGICAL_IF);
  EXPECT_EQ(first.funcIndex, 1);
  EXPECT_EQ(at(SUB1_ASSIGN).funcIndex, 0);
  EXPECT_EQ(at(SUB1_ASSIGN).prev, END_INTERFACE);  // the interface block lies between
  EXPECT_EQ(at(DO_BODY).isInLoop, DO_LOOP);
  EXPECT_EQ(at(DO_LOOP).isInLoop, DO_LOOP);
  EXPECT_EQ(at(WHILE_BODY).isInLoop, DO_WHILE);
  EXPECT_EQ(at(CALL_LINE).isInLoop, 0);
  EXPECT_EQ(at(MAIN).prev, SUB1_END);
  EXPECT_EQ(at(SUB1).prev, -1);
}

TEST_F(Tables, InterfaceAndLocalUnitsLeaveNoLines) {
  for (int l : std::vector<int>{INTERFACE_LINE, EXT, EXT + 1, EXT_END, END_INTERFACE, LOC, LOC_ASSIGN, LOC_END}) {
    EXPECT_EQ(at(l).lineNum, 0) << "line " << l;
    EXPECT_EQ(at(l).isExecutable, 0) << "line " << l;
  }
}

TEST_F(Tables, ReturnPoints) {
  EXPECT_EQ(at(STOP_LINE).isReturnPoint, 1);
  EXPECT_EQ(at(RETURN_LINE).isReturnPoint, 1);
  EXPECT_EQ(at(MAIN_END).isReturnPoint, 1);
  EXPECT_EQ(at(SUB1_END).isReturnPoint, 1);
  EXPECT_EQ(at(CALL_LINE).isReturnPoint, 0);
}

TEST_F(Tables, ExecutableMarks) {
  struct Case {
    int line, marked;
  } cases[] = {
      // Hooked lines (the DO WHILE's END DO is a CONTINUE); the END of a
      // unit not ending in RETURN has the newer call set's final hook only;
      // sub1 ends in RETURN.
      {MAIN_FIRST_EXEC, 1}, {LOGICAL_IF, 1}, {DO_LOOP, 0},   // governed by INDEPENDENT
      {DO_BODY, 0},         {END_DO, 0},     {DO_WHILE, 1},   {WHILE_BODY, 1}, {WHILE_BODY + 1, 1}, {CALL_LINE, 1},
      {STOP_LINE, 1},       {MAIN_END, kFinalHookOnly},   {SUB1_END, 0},   {SUB1_ASSIGN, 1}, {MAIN, 0}, {MAIN + 1, 0},
  };
  for (const Case &c : cases) EXPECT_EQ(at(c.line).isExecutable, c.marked) << "line " << c.line;
}

TEST(TablesLayout, FileLengthOfUnitWithoutStatements) {
  std::string prj = makeProject({"units.f", "empty.f"});
  int n = 0;
  readParseTree(const_cast<char *>(prj.c_str()), &n, nullptr, nullptr);
  ASSERT_EQ(n, 2);
  // Records follow the class layer's file numbering.
  int e = std::strcmp(files[0].depFileName, "empty.dep") == 0 ? 0 : 1;
  EXPECT_STREQ(files[e].depFileName, "empty.dep");
  EXPECT_STREQ(files[1 - e].depFileName, "units.dep");
  EXPECT_EQ(files[e].isIncludeMain, 0);
  EXPECT_EQ(files[e].nfuncs, 1);
  EXPECT_EQ(files[e].fileSize, 4);  // END on line 3
  EXPECT_EQ(files[e].lineInfo[3].isExecutable, 0);  // no hook, no final hook
  EXPECT_EQ(files[e].functab[0].fExecStmt, 3);  // no executable statement: the END
  EXPECT_EQ(files[1 - e].nfuncs, 3);
}

// Lines are marked by the rule that places the hooks: none before a CASE,
// inside WHERE, at CONTAINS of a unit without action statements before it
// (the final hook stands before CONTAINS), or in a PURE procedure.
TEST(TablesLayout, MarksOnlyHookedLines) {
  std::string prj = makeProject({"hooks.f"});
  int n = 0;
  readParseTree(const_cast<char *>(prj.c_str()), &n, nullptr, nullptr);
  ASSERT_EQ(n, 1);
  const int hooked[] = {4, 6, 8, 10};
  std::vector<int> marks;
  for (int l = 0; l < files[0].fileSize; l++)
    if (files[0].lineInfo[l].isExecutable == 1) marks.push_back(l);
  EXPECT_EQ(marks, std::vector<int>(std::begin(hooked), std::end(hooked)));
  EXPECT_EQ(files[0].lineInfo[13].isExecutable, kFinalHookOnly);  // CONTAINS of sel
  for (int l : {5, 7, 9, 11, 12, 14, 15, 16, 17, 20, 21}) EXPECT_EQ(files[0].lineInfo[l].isExecutable, 0) << "line " << l;
}

TEST(TablesLayout, UnopenableProjectEndsTheProgram) {
  EXPECT_EXIT(
      {
        int n = 0;
        readParseTree(const_cast<char *>("/nonexistent/none.prj"), &n, nullptr, nullptr);
      },
      ::testing::ExitedWithCode(1), "Cannot open project");
}

}  // namespace
