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
  for (int l : std::vector<int>{INTERFACE_LINE, EXT, EXT + 1, EXT_END, END_INTERFACE}) {
    EXPECT_EQ(at(l).lineNum, 0) << "line " << l;
    EXPECT_EQ(at(l).isExecutable, 0) << "line " << l;
  }
  // An EXTRINSIC(HPF_LOCAL) unit's lines name its record, which says what
  // it is; none is hooked.
  for (int l : std::vector<int>{LOC, LOC_ASSIGN, LOC_END}) {
    EXPECT_EQ(at(l).lineNum, l) << "line " << l;
    EXPECT_EQ(at(l).isExecutable, 0) << "line " << l;
    EXPECT_EQ(at(l).funcIndex, 2) << "line " << l;
  }
  EXPECT_EQ(files[0].functab[2].isVisited, kHpfLocalUnit);
  EXPECT_EQ(files[0].functab[0].isVisited, 0);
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

// Statements an INCLUDE brought in go to a file record of their own, after
// the project's files, with their own lines: a line number that two files
// share keeps each file's statement.
TEST(IncludedFiles, RecordsOfTheirOwn) {
  std::string prj = makeProject({"inc_main.f90"}, {"inc_body.inc", "inc_sub.f90"});
  int n = 0;
  readParseTree(const_cast<char *>(prj.c_str()), &n, nullptr, nullptr);
  ASSERT_EQ(n, 3);
  const char *names[] = {"inc_main.f90", "inc_body.inc", "inc_sub.f90"};
  const int sizes[] = {10, 3, 9};
  const int mains[] = {1, 0, 0};
  for (int f = 0; f < 3; f++) {
    EXPECT_STREQ(files[f].fileName, names[f]);
    EXPECT_EQ(files[f].fileSize, sizes[f]) << names[f];
    EXPECT_EQ(files[f].isIncludeMain, mains[f]) << names[f];
  }
  // main's routine record in its file, and again in the file included
  // inside it, whose lines name it; sub's in its own file.
  ASSERT_EQ(files[0].nfuncs, 1);
  ASSERT_EQ(files[1].nfuncs, 1);
  ASSERT_EQ(files[2].nfuncs, 1);
  EXPECT_STREQ(files[0].functab[0].funcName, "main");
  EXPECT_STREQ(files[1].functab[0].funcName, "main");
  EXPECT_EQ(files[1].functab[0].lineNum, 1);
  EXPECT_STREQ(files[1].functab[0].fileName, "inc_main.f90");
  EXPECT_STREQ(files[2].functab[0].funcName, "sub");
  EXPECT_STREQ(files[2].functab[0].fileName, "inc_sub.f90");
  struct Case {
    int file, line, stmt, exec, func, prev, next;
  };
  const Case cases[] = {
      {0, 5, ASSIGN_STMT, 1, 0, 4, -1},  // the next statement is the included file's
      {0, 6, 0, 0, 0, 0, 0},             // the INCLUDE line: no statement of its own
      {0, 7, CALL_STMT, 1, 0, -1, 8},    // line 7 of both main and sub
      {1, 1, ASSIGN_STMT, 1, 0, -1, 2},
      {1, 2, ASSIGN_STMT, 1, 0, 1, -1},
      {2, 1, PROC_HEDR_STMT, 0, 0, -1, 2},
      {2, 7, PRINT_STMT, 1, 0, 6, 8},
      {2, 8, CONTROL_END_STMT, kFinalHookOnly, 0, 7, -1},
  };
  for (const Case &c : cases) {
    const sourceinfo &l = files[c.file].lineInfo[c.line];
    std::string at = std::string(names[c.file]) + ":" + std::to_string(c.line);
    EXPECT_EQ(l.stmtID, c.stmt) << at;
    EXPECT_EQ(l.isExecutable, c.exec) << at;
    EXPECT_EQ(l.funcIndex, c.func) << at;
    if (c.stmt) {
      EXPECT_EQ(l.lineNum, c.line) << at;
      EXPECT_EQ(l.prev, c.prev) << at;
      EXPECT_EQ(l.next, c.next) << at;
    }
  }
}

// A file that several units include (a main program, its contained routine
// and an external routine) gets a record for each, whose lines name that
// unit: each unit's copy of the lines is its own.
TEST(IncludedFiles, RecordOfEachUnit) {
  std::string prj = makeProject({"inc_twice.f90"}, {"inc_body.inc"});
  int n = 0;
  readParseTree(const_cast<char *>(prj.c_str()), &n, nullptr, nullptr);
  ASSERT_EQ(n, 4);
  EXPECT_STREQ(files[0].fileName, "inc_twice.f90");
  const char *units[] = {"main", "twice", "other"};
  for (int f = 1; f < 4; f++) {
    const char *unit = units[f - 1];
    EXPECT_STREQ(files[f].fileName, "inc_body.inc") << unit;
    ASSERT_EQ(files[f].fileSize, 3) << unit;
    for (int line : {1, 2}) {
      const sourceinfo &l = files[f].lineInfo[line];
      EXPECT_EQ(l.isExecutable, 1) << unit << " line " << line;
      ASSERT_GE(l.funcIndex, 0);
      ASSERT_LT(l.funcIndex, files[f].nfuncs);
      EXPECT_STREQ(files[f].functab[l.funcIndex].funcName, unit) << "line " << line;
      EXPECT_STREQ(files[f].functab[l.funcIndex].fileName, "inc_twice.f90");
    }
  }
}

// A module gets a routine record after the file's units, at the line that
// its procedures' headers name as their control parent: procedures of two
// modules that share a name are told apart by it.
TEST(ModuleRecords, ProceduresKnownByTheirModule) {
  std::string prj = makeProject({"twomods.f90"});
  int n = 0;
  readParseTree(const_cast<char *>(prj.c_str()), &n, nullptr, nullptr);
  ASSERT_EQ(n, 1);
  ASSERT_EQ(files[0].nfuncs, 4);
  const char *names[] = {"step", "step", "alpha", "beta"};
  const int lines[] = {4, 12, 1, 9};
  for (int k = 0; k < 4; k++) {
    EXPECT_STREQ(files[0].functab[k].funcName, names[k]);
    EXPECT_EQ(files[0].functab[k].lineNum, lines[k]);
  }
  EXPECT_EQ(files[0].lineInfo[4].parent, 1);
  EXPECT_EQ(files[0].lineInfo[12].parent, 9);
  EXPECT_EQ(files[0].lineInfo[6].funcIndex, 0);
  EXPECT_EQ(files[0].lineInfo[14].funcIndex, 1);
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
