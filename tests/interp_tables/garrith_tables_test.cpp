/*
 * Checks the tables that garrith::readParseTree fills from parse-tree files. Each test has
 * makeProject run glenpar on sample sources in a new working directory, then reads the project by
 * its relative name, so the two calls must come in that order. The reader reports the number of
 * file records in n and leaves the records in the global files, where line records are indexed by
 * line number and routine records by position.
 */
#include "fixture.h"
#include "garrith_tables.h"
#include "server_state.h"
#include "server_tables.h"
#include "sg.h"

namespace {

struct Tables : ::testing::Test {
  int n = 0;
  void SetUp() override {
    std::string prj = makeProject({"units.f"});
    garrith::readParseTree(const_cast<char *>(prj.c_str()), &n);
  }
  // Looks only in the first file record, which is enough for a project with one source.
  sourceinfo &at(int l) { return files[0].lineInfo[l]; }
};

TEST_F(Tables, FillsTheServerTables) {
  ASSERT_EQ(n, 1);
  EXPECT_STREQ(files[0].depFileName, "units.dep");
  EXPECT_EQ(files[0].isIncludeMain, 1);
  // The interface body ext takes index 1, which moves main to 2.
  EXPECT_EQ(files[0].mainFuncIndex, 2);
  // One more than the last line, 31, so that a line number can be used directly as index.
  EXPECT_EQ(files[0].fileSize, LOC_END + 1);
  // Every unit gets a record, the interface body included.
  ASSERT_EQ(files[0].nfuncs, 4);
  const char *names[] = {"sub1", "ext", "main", "loc"};
  for (int j = 0; j < 4; j++) EXPECT_STREQ(files[0].functab[j].funcName, names[j]);
  EXPECT_EQ(files[0].functab[2].lineNum, MAIN);
  EXPECT_EQ(files[0].functab[2].fExecStmt, MAIN_FIRST_EXEC);
}

TEST_F(Tables, EveryUnitsLinesAreRecorded) {
  for (int l : std::vector<int>{EXT, EXT_END, INTERFACE_LINE, LOC, LOC_ASSIGN, LOC_END}) EXPECT_EQ(at(l).lineNum, l);
  EXPECT_EQ(at(DO_BODY).isInLoop, DO_LOOP);
  EXPECT_EQ(at(MAIN_FIRST_EXEC).parent, MAIN);
  EXPECT_EQ(at(MAIN_FIRST_EXEC).next, 0);  // not kept in this form
}

TEST_F(Tables, StopIsNoReturnPoint) {
  // STOP does not count here, while RETURN and the END of main do.
  EXPECT_EQ(at(STOP_LINE).isReturnPoint, 0);
  EXPECT_EQ(at(RETURN_LINE).isReturnPoint, 1);
  EXPECT_EQ(at(MAIN_END).isReturnPoint, 1);
}

TEST_F(Tables, ExecutableMarks) {
  struct Case {
    int line, marked;
  } cases[] = {
      {MAIN_FIRST_EXEC, 1}, {DO_BODY, 1},  // the INDEPENDENT loop is walked into
      {LOC_ASSIGN, 1},      {MAIN_END, 0}, {SUB1_END, 0}, {EXT + 1, 0}, {MAIN, 0},
  };
  for (const Case &c : cases) EXPECT_EQ(at(c.line).isExecutable, c.marked) << "line " << c.line;
}

TEST(GarrithFirstExec, NullWithoutExecutableStatement) {
  std::string prj = makeProject({"empty.f"});
  int n = 0;
  garrith::readParseTree(const_cast<char *>(prj.c_str()), &n);
  ASSERT_EQ(n, 1);
  // 0 means that the routine has no executable statement.
  EXPECT_EQ(files[0].functab[0].fExecStmt, 0);
}

// The run time's form splits included files alike.
TEST(GarrithIncluded, RecordsOfTheirOwn) {
  std::string prj = makeProject({"inc_main.f90"}, {"inc_body.inc", "inc_sub.f90"});
  int n = 0;
  garrith::readParseTree(const_cast<char *>(prj.c_str()), &n);
  // One source and its two included files make three records, the project's file first.
  ASSERT_EQ(n, 3);
  EXPECT_STREQ(files[1].fileName, "inc_body.inc");
  EXPECT_STREQ(files[2].fileName, "inc_sub.f90");
  EXPECT_EQ(files[0].nfuncs, 1);
  EXPECT_EQ(files[1].nfuncs, 0);  // main's header is not in it
  ASSERT_EQ(files[2].nfuncs, 1);
  EXPECT_STREQ(files[2].functab[0].funcName, "sub");
  EXPECT_EQ(files[0].isIncludeMain, 1);
  EXPECT_EQ(files[2].isIncludeMain, 0);
  struct Case {
    int file, line, stmt, exec;
  };
  // Line 1 of the included file is not the line of its unit's header.
  const Case cases[] = {{0, 7, CALL_STMT, 1}, {0, 6, 0, 0},       {1, 1, ASSIGN_STMT, 1}, {1, 2, ASSIGN_STMT, 1},
                        {2, 7, PRINT_STMT, 1}, {2, 1, PROC_HEDR_STMT, 0}};
  for (const Case &c : cases) {
    EXPECT_EQ(files[c.file].lineInfo[c.line].stmtID, c.stmt) << c.file << ":" << c.line;
    EXPECT_EQ(files[c.file].lineInfo[c.line].isExecutable, c.exec) << c.file << ":" << c.line;
  }
}

}  // namespace
