// The current file, the first initialisation, project walks and saving.
#include <set>

#include "fixture.h"

namespace {

// A project of two files read from disk, with the first initialisation not yet run: a test that
// needs it calls Init_Tool_Box itself.
struct TwoFiles : ::testing::Test {
  TempDir dir;
  std::string a, b;
  file_obj *fa = nullptr, *fb = nullptr;
  void SetUp() override {
    a = dir.file("a.dep");
    b = dir.file("b.dep");
    writeUnitFile(a, "a.f", 0);  // 3 statements
    writeUnitFile(b, "b.f", 5);  // 8 statements
    // writeUnitFile leaves its own project and current file set, so they are dropped to let the
    // open below start from nothing.
    forgetStore();
    std::string prog = "prog";
    // The entry at index 0 is the program name and is not opened. Each file goes to the front of
    // the chain, so naming b before a gives the chain a, b.
    char *argv[] = {&prog[0], &b[0], &a[0]};
    ASSERT_EQ(open_proj_toolbox("test.prj", 3, argv), 0);
    fa = blob_file(cur_proj->file_chain);
    fb = blob_file(cur_proj->file_chain->next);
  }
};

// The ids in thread order, which shows both the numbering and the linking. The walk ends only if
// the thread does.
std::vector<int> threadIds(file_obj *fi) {
  std::vector<int> v;
  for (bfnd *t = fi->head_bfnd; t; t = t->thread) v.push_back(t->id);
  return v;
}

TEST_F(TwoFiles, FirstInitialisationNumbersEachFileAndKeepsIdsUnique) {
  ASSERT_EQ(chainNames(cur_proj), (std::vector<std::string>{"a.f", "b.f"}));
  EXPECT_EQ(cur_file, fa);  // the file named last
  EXPECT_EQ(Init_Tool_Box(), 1);
  EXPECT_EQ(Init_Tool_Box(), 0);
  EXPECT_EQ(pointer_on_file_proj, fa);
  EXPECT_STREQ(Current_File_name, "a.f");
  // Numbering restarts at 1 in each file, so an id identifies a statement within its file and not
  // across the project.
  EXPECT_EQ(threadIds(fa), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(threadIds(fb), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(fa->num_bfnds, 3);
  EXPECT_EQ(fb->num_bfnds, 8);
  EXPECT_TREE_OK(fa);
  EXPECT_TREE_OK(fb);

  // New statements in either file take ids no statement of it has.
  for (file_obj *f : {fa, fb}) {
    // withSides allocates in cur_file, so the file must be current before statements are made for
    // it.
    SetCurrentFileTo(f);
    ASSERT_EQ(pointer_on_file_proj, f);
    bfnd *unit = childfInBlobList(f->global_bfnd->entry.Template.bl_ptr1, 0);
    // Inserting after a unit header puts the statement at the front of the unit's body.
    for (int i = 0; i < 3; i++) insertBfndListIn(withSides(newNode(ASSIGN_STMT)), unit, nullptr);
    std::vector<int> ids = threadIds(f);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_TREE_OK(f);
  }

  std::string saved = dir.file("b2.dep");
  LibsaveDepFile(saved.c_str());
  // The 8 statements read plus 3 inserted make 11. The new ones stand right after the unit header,
  // yet the ids run in thread order, so the save has renumbered the file.
  EXPECT_EQ(threadIds(fb), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  file_obj *back = open_file(saved.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(threadIds(back), threadIds(fb));
  EXPECT_TREE_OK(back);
}

// A label made by newNode (as statement copies make theirs) between two
// made by make_label stays in the file: the save keeps all three.
TEST_F(TwoFiles, LabelsOfEveryMakerAreSaved) {
  Init_Tool_Box();
  SetCurrentFileTo(fb);
  bfnd *unit = childfInBlobList(fb->global_bfnd->entry.Template.bl_ptr1, 0);
  bfnd *first = childfInBlobList(unit->entry.Template.bl_ptr1, 0);
  Label *l10 = make_label(fb, 10);
  Label *copied = newNode(LABEL_PSEUDO_CODE);
  copied->stateno = 30;
  Label *l20 = make_label(fb, 20);
  // Label and statement point at each other, so both links are set by hand for a label that
  // newNode made.
  first->label = copied;
  copied->statbody = first;
  ASSERT_TRUE(l10 && l20);
  std::string saved = dir.file("labels.dep");
  EXPECT_EQ(stderr_of([&] { LibsaveDepFile(saved.c_str()); }).find("failed"), std::string::npos);
  file_obj *back = open_file(saved.c_str());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->num_label, 3);
  // With the count of 3 above, a set of three numbers proves that each label came back exactly
  // once, whatever their order in the list.
  std::set<int> numbers;
  for (Label *l = back->head_lab; l; l = l->next) numbers.insert(l->stateno);
  EXPECT_EQ(numbers, (std::set<int>{10, 20, 30}));
}

TEST_F(TwoFiles, FirstInitialisationEndsEachThreadAtItsLastStatement) {
  // A file whose records were not stored in tree order: the statement last
  // in the tree still links on to another one.
  getLastNodeList(fb->head_bfnd)->thread = fb->head_bfnd->thread;
  // The last statement now links back to the second one, the unit header, so the thread is a
  // cycle. The initialisation has to end it, or a walk along the thread would not stop.
  Init_Tool_Box();
  EXPECT_TREE_OK(fb);
}

TEST_F(TwoFiles, WalkersFollowTheChainAndMakeFilesCurrent) {
  Init_Tool_Box();
  EXPECT_EQ(LibnumberOfFiles(), 2);
  // GetFileWithNum counts from 0, while GetFileNum and GetFileNumWithPt count from 1 and keep 0
  // for a file that is not found.
  EXPECT_EQ(GetFileWithNum(0), fa);
  EXPECT_EQ(GetFileNum("a.f"), 1);
  EXPECT_EQ(GetFileWithNum(2), nullptr);
  EXPECT_EQ(GetFileNumWithPt(fb), 2);
  EXPECT_EQ(GetPointerOnFile("b.f"), fb);
  EXPECT_EQ(pointer_on_file_proj, fb);
  // Starting from fa makes the side effect of the failed search visible: it walks the whole chain
  // and leaves fb current.
  SetCurrentFileTo(fa);
  EXPECT_EQ(GetFileNum("zz.f"), 0);
  EXPECT_EQ(pointer_on_file_proj, fb);  // the last file looked at
  EXPECT_EQ(cur_file, pointer_on_file_proj);
  EXPECT_EQ(GetPointerOnFile(nullptr), nullptr);

  EXPECT_EQ(FindNearBifNode("a.f", 20), fa->head_bfnd->thread);
  EXPECT_EQ(pointer_on_file_proj, fa);
  std::string err = stderr_of([] { EXPECT_EQ(FindNearBifNode("zz.f", 20), nullptr); });
  EXPECT_EQ(err, "zz.fWarning : No such file in this project\n");
}

TEST_F(TwoFiles, ResetBifNextRenumbersEveryFile) {
  Init_Tool_Box();
  SetCurrentFileTo(fb);
  bfnd *unit = childfInBlobList(fb->global_bfnd->entry.Template.bl_ptr1, 0);
  LibdeleteStmt(childfInBlobList(unit->entry.Template.bl_ptr1, 0));
  Reset_Bif_Next();
  EXPECT_EQ(threadIds(fb), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(fb->num_bfnds, 7);
  EXPECT_EQ(pointer_on_file_proj, fb);  // the last of the chain
}

TEST(CurrentFile, LinesUnitsAndMainProgram) {
  Prog p = buildProg();
  struct {
    int line;
    bfnd *want;
  } cases[] = {{20, p.prog}, {25, p.prog}, {5, nullptr}, {180, p.cep}, {999, nullptr}};
  for (auto &c : cases) EXPECT_EQ(rec_num_near_search(c.line), c.want) << c.line;

  EXPECT_EQ(getFirstStmt(), p.g);
  EXPECT_EQ(Get_Last_Node_Of_Project(), p.cep);
  // A second unit under the global statement; Redo_Bif_Next_Chain then brings it into the thread.
  // Units are numbered from 0, so this one is number 1 and number 2 is past the end.
  stmt(PROC_HEDR_STMT, p.g);
  Redo_Bif_Next_Chain(p.g);
  EXPECT_EQ(getNumberOfFunction(), 2);
  EXPECT_EQ(getFunctionNumHeader(1)->variant, PROC_HEDR_STMT);
  EXPECT_EQ(getFunctionNumHeader(2), nullptr);
  EXPECT_EQ(getMainProgram(), p.prog);
  // The tree is unchanged, but a program header does not count as the main program of a C file.
  p.fi->lang = LANG_C;
  EXPECT_EQ(getMainProgram(), nullptr);
  EXPECT_EQ(getNumberOfStruct(), 0);
}

TEST(CurrentFile, SavingWarnsOnMissingNameAndWriteFailure) {
  buildProg();
  EXPECT_EQ(stderr_of([] { LibsaveDepFile(nullptr); }), "Warning : No name specified in saveDepFile\n");
  std::string err = stderr_of([] { LibsaveDepFile("/nonexistent-dir/x.dep"); });
  EXPECT_NE(err.find("Warning : Error, writeNodes() failed (001)"), std::string::npos);

  TempDir dir;
  char old[4096];
  ASSERT_NE(getcwd(old, sizeof old), nullptr);
  // The call below takes no path and writes debug.dep in the working directory, so the test moves
  // into a temporary one.
  ASSERT_EQ(chdir(dir.path.c_str()), 0);
  dir.file("debug.dep");
  EXPECT_EQ(stderr_of([] { writeDepFileInDebugdep(); }), "");
  file_obj *back = open_file("debug.dep");
  // The old directory is restored before the result is checked, because a fatal assertion leaves
  // the test at once.
  ASSERT_EQ(chdir(old), 0);
  ASSERT_NE(back, nullptr);
  EXPECT_TREE_OK(back);
}

}  // namespace
