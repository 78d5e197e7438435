/*
 * Checks projects and files through their handles: choosing a file by index, walking its units,
 * missing names, replacing a file, failures that end the process, the language query and the
 * unparser's size limit. The fixture saves two parse-tree files to disk, forgets all global state
 * and opens them as a project, so its tests see handles made from the saved files. Selecting a
 * file also switches the global current file, so the order of the file() calls matters in these
 * tests.
 */
#include "unparse.h"
#include "fixture.h"

namespace {
struct TwoFiles : ::testing::Test {
  // dir must stay above a and b: members are initialized in the order of declaration, and both
  // paths are made from it.
  TempDir dir;
  std::string a = dir.file("a.dep"), b = dir.file("b.dep");
  SgProject *proj = nullptr;
  void SetUp() override {
    writeUnitFile(a, "a.f", "amain", 2);
    writeUnitFile(b, "b.f", "bsub", 1, PROC_HEDR_STMT);
    // Must come last, since each writeUnitFile resets the globals and builds its own project in
    // memory.
    proj = openProject({a, b});
  }
};
}  // namespace

// The chain lists the files from the one named last.
TEST_F(TwoFiles, FilesFromTheLastNamedAndSelectedByIndex) {
  EXPECT_EQ(CurrentProject, proj);
  ASSERT_EQ(proj->numberOfFiles(), 2);
  EXPECT_STREQ(proj->fileName(0), "b.f");
  EXPECT_STREQ(proj->fileName(1), "a.f");
  SgFile *f0 = proj->file(0);
  ASSERT_NE(f0, nullptr);
  EXPECT_EQ(proj->file(0), f0);
  // The number is the index plus one here; forgetAll leaves it at 0 before a file is selected.
  EXPECT_EQ(CurrentFileNumber, 1);
  SgFile *f1 = proj->file(1);
  EXPECT_NE(f1, f0);
  EXPECT_EQ(CurrentFileNumber, 2);
  EXPECT_EQ(pointer_on_file_proj, f1->filept);
  // Selecting a file again gives the handle made the first time, even after the other file was
  // current.
  EXPECT_EQ(proj->file(1), f1);
  EXPECT_EQ(proj->file(0), f0);
}

TEST_F(TwoFiles, MissingFileWarnsAndGivesNull) {
  // Starts from a pointer that is not null and is never dereferenced, so the null seen below must
  // come from the call.
  SgFile *f = reinterpret_cast<SgFile *>(1);
  std::string err = stderrOf([&] { f = proj->file(2); });
  EXPECT_EQ(f, nullptr);
  EXPECT_NE(err.find("SgProject::file; File not found"), std::string::npos);
  const char *name = reinterpret_cast<const char *>(1);
  // fileName() gives null for a bad index without a message, unlike file().
  err = stderrOf([&] { name = proj->fileName(7); });
  EXPECT_EQ(name, nullptr);
  EXPECT_EQ(err, "");
}

TEST_F(TwoFiles, UnitsOfAFile) {
  SgFile *fb = proj->file(0);
  ASSERT_EQ(fb->numberOfFunctions(), 1);
  SgStatement *u = fb->functions(0);
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->variant(), PROC_HEDR_STMT);
  EXPECT_STREQ(u->symbol()->identifier(), "bsub");
  std::string err = stderrOf([&] { EXPECT_EQ(fb->functions(1), nullptr); });
  EXPECT_NE(err.find("SgFile::functions; Function not found"), std::string::npos);
  SgFile *fa = proj->file(1);
  EXPECT_EQ(fa->mainProgram()->variant(), PROG_HEDR_STMT);
  EXPECT_EQ(fa->firstStatement()->variant(), GLOBAL_STMT);
  // A main program counts among the functions: functions(0) is its header, which directly follows
  // the global statement.
  EXPECT_EQ(fa->firstStatement()->lexNext(), fa->functions(0));
}

TEST_F(TwoFiles, NameNotInProjectLeavesHandleWithoutFile) {
  SgFile *f = nullptr;
  std::string err = stderrOf([&] { f = new SgFile("nowhere.f"); });
  // Construction still yields an object, so a caller has to test filept before using it.
  EXPECT_EQ(f->filept, nullptr);
  EXPECT_NE(err.find("File not found in SgFile; added"), std::string::npos);
  EXPECT_NE(err.find("Sorry, not implemented yet"), std::string::npos);
}

// The replaced file's records are released: none of its old handles may be
// handed out for the new file's records.
TEST_F(TwoFiles, ReplacingAFileForgetsItsHandles) {
  SgFile *fa = proj->file(1);
  SgStatement *oldGlobal = fa->firstStatement();
  SgSymbol *oldSym = fa->firstSymbol();
  ASSERT_NE(oldSym, nullptr);
  proj->file(0);  // the replaced file's tables are saved ones now
  // The name is already in the project, so the new empty file takes the place of the old one, and
  // file(1) gives this handle afterwards.
  SgFile *again = new SgFile(LANG_FORTRAN, "a.f");
  ASSERT_NE(again->filept, nullptr);
  SgStatement *g = again->firstStatement();
  // The old handles are only compared by address from here on, as their records are released.
  EXPECT_NE(g, oldGlobal);
  EXPECT_EQ(g->thebif, again->filept->global_bfnd);
  EXPECT_EQ(g->numberOfChildrenList1(), 0);
  SgSymbol *s = again->firstSymbol();
  EXPECT_NE(s, oldSym);
  EXPECT_EQ(s->thesymb, again->filept->head_symb);
  EXPECT_EQ(proj->file(1), again);
}

TEST(Project, UnopenableProjectEndsWithStatus1) {
  forgetAll();
  // EXPECT_EXIT runs the constructor in a child process, so its exit does not end the test run,
  // and matches the pattern against the child's error output.
  EXPECT_EXIT(SgProject("/nonexistent/list.prj"), ::testing::ExitedWithCode(1),
              "/nonexistent/list.prj   .*Cannot open project");
  EXPECT_EXIT(SgProject(nullptr), ::testing::ExitedWithCode(1), "Cannot open project: no file specified");
  char *argv[] = {const_cast<char *>("tool"), const_cast<char *>("/nonexistent/x.dep")};
  EXPECT_EXIT(SgProject("p", 2, argv), ::testing::ExitedWithCode(1), "Cannot open project");
}

TEST(Project, LanguageFollowsTheOpenProject) {
  forgetAll();
  // With no project open the answer is C, the same choice the comparison builders make.
  EXPECT_FALSE(SgProject::Fortranlanguage());
  EXPECT_TRUE(SgProject::Clanguage());
  memoryFile("m.f");
  EXPECT_TRUE(SgProject::Fortranlanguage());
  memoryFile("m.c", LANG_C);
  EXPECT_FALSE(SgProject::Fortranlanguage());
}

// A file whose text does not fit the unparser's buffer (held here at the
// fixed buffer's size; it grows up to Unp_Buffer_Limit) is refused, and the
// caller is told; the same file made smaller prints.
TEST(FileUnparse, RefusedTextIsReported) {
  // The destructor restores the global limit even when an ASSERT leaves the test early.
  struct Limit {
    long saved = Unp_Buffer_Limit;
    Limit() { Unp_Buffer_Limit = UNP_BUF_SIZE; }
    ~Limit() { Unp_Buffer_Limit = saved; }
  } limit;
  file_obj *fi = memoryFile("big.f");
  SgStatement *g = BfndMapping(fi->global_bfnd);
  // Each comment is 100002 characters long, so the eight together need 800016, more than the
  // buffer may hold.
  std::string comment = "!" + std::string(100000, 'c') + "\n";
  std::vector<SgStatement *> made;
  for (int k = 0; k < 8; k++) {
    SgStatement *s = new SgStatement(CONTINUE_STMT);
    s->addComment(comment.c_str());
    g->insertStmtAfter(*s);
    made.push_back(s);
  }
  SgFile *file = new SgFile("big.f");
  FILE *out = tmpfile();
  ASSERT_NE(out, nullptr);
  std::string err = stderrOf([&] { EXPECT_EQ(file->unparse(out), -1); });
  EXPECT_EQ(ftell(out), 0L);
  size_t first = err.find("Unparse Buffer Full");
  EXPECT_NE(first, std::string::npos);
  EXPECT_EQ(err.find("Unparse Buffer Full", first + 1), std::string::npos);  // once
  fclose(out);

  // Two statements stay, with 2 * 100002 = 200004 characters of comment, just over the 200000
  // checked below. The same handle then prints, so a refusal does not block later calls.
  for (int k = 0; k < 6; k++) made[size_t(k)]->extractStmt();
  out = tmpfile();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(file->unparse(out), 0);
  EXPECT_GT(ftell(out), 200000L);
  fclose(out);
}
