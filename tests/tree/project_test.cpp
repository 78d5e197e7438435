// Opening projects and files, the unit and symbol tables, use chains and
// adding, removing and replacing files.
#include <unistd.h>

#include "fixture.h"

namespace {

// The unit of that name in the project's unit table.
bfnd *unitInTable(proj_obj *p, const char *name) {
  // Units with different names can share a bucket, so the name is compared along the chain.
  for (blob *b = p->hash_tbl[hash(name)]; b; b = b->next) {
    symb *s = b->ref->entry.Template.symbol;
    if (s && s->ident && std::string(s->ident) == name) return b->ref;
  }
  return nullptr;
}

// Runs the test body from inside a directory holding a.dep, b.dep and c.dep
// (sources a.f, b.f, c.f) and a2.dep, a second a.f.
struct Store : ::testing::Test {
  TempDir dir;
  char old[4096] = {};
  void SetUp() override {
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    // The project texts name their files without a directory, so they are found only from inside
    // this one.
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
    // Each file has three statements more than its assignments: a.dep 4, b.dep 5, c.dep 6 and
    // a2.dep 7. Later tests tell by these counts which file was read.
    writeUnitFile(dir.file("a.dep"), "a.f", 1, PROG_HEDR_STMT, "a");
    writeUnitFile(dir.file("b.dep"), "b.f", 2, PROG_HEDR_STMT, "b");
    writeUnitFile(dir.file("c.dep"), "c.f", 3, PROG_HEDR_STMT, "c");
    writeUnitFile(dir.file("a2.dep"), "a.f", 4, PROG_HEDR_STMT, "a");
    dir.file("test.prj");
    dir.file("junk.dep");
    forgetStore();
  }
  void TearDown() override { ASSERT_EQ(chdir(old), 0); }
  int openText(const std::string &text) {
    writeText("test.prj", text);
    // The first argument is the name the project is kept under, the second the file to read.
    return original_open_proj_toolbox("test.prj", "test.prj");
  }
};

struct ProjectText {
  const char *text;
  int rc;
  std::vector<std::string> chain;  // file_chain order; the first is current
};

// Each file opened goes to the front of the chain, so the chain is the reverse of the text and the
// last name is current. The result is -3 when no name is found and -2 when a named file cannot be
// opened.
TEST_F(Store, ProjectFilesOpenTheNamedFiles) {
  const ProjectText cases[] = {
      {"a.dep\n\nb .dep\n", 0, {"b.f", "a.f"}},
      {"c.dep\na.dep\nb.dep\n", 0, {"b.f", "a.f", "c.f"}},
      {"a.dep\nb.dep", 0, {"a.f"}},  // a name needs its newline
      {"c\n", 0, {"c.f"}},           // ".dep" tried second
      {" a . d e p \n", 0, {"a.f"}},
      {"   \n \n\n", -3, {}},
      {"", -3, {}},
      {"a.dep\nmissing.dep\n", -2, {}},
      {"\ta.dep\n", -2, {}},  // only blanks are dropped
  };
  for (const ProjectText &c : cases) {
    SCOPED_TRACE(c.text);
    forgetStore();
    std::string err;
    int rc = 0;
    err = stderr_of([&] { rc = openText(c.text); });
    EXPECT_EQ(rc, c.rc);
    if (c.rc == 0) {
      EXPECT_EQ(err, "");
      EXPECT_EQ(chainNames(cur_proj), c.chain);
      ASSERT_NE(cur_file, nullptr);
      EXPECT_EQ(cur_file, blob_file(cur_proj->file_chain));
      EXPECT_EQ(pointer_on_file_proj, cur_file);
      for (blob *b = cur_proj->file_chain; b; b = b->next) EXPECT_TREE_OK(blob_file(b));
    } else {
      // Nothing is kept of a failed open, even when an earlier name in the text, such as a.dep
      // before missing.dep, could be read.
      EXPECT_EQ(cur_proj, nullptr);
      EXPECT_EQ(err, c.rc == -3 ? "-3 No files in the project\n" : "-2 Cannot open project\n");
    }
  }
  // The message still stands from the last row of the table, and its tab shows that the tab was
  // taken as part of the name.
  EXPECT_STREQ(db_err_msg, "OpenProj -- No such file \"\ta.dep\"\n");
  EXPECT_EQ(original_open_proj_toolbox("nothere.prj", "nothere.prj"), -1);
}

TEST_F(Store, ProjectFilesHaveNoFixedLimits) {
  std::string longName(2500, 'x');
  EXPECT_EQ(stderr_of([&] { EXPECT_EQ(openText(longName + "\n"), -2); }), "-2 Cannot open project\n");
  // The message is cut to its buffer, with one place kept for the terminator. The expected text
  // has no closing quote, so the cut must fall inside the long name.
  EXPECT_EQ(std::string(db_err_msg), ("OpenProj -- No such file \"" + longName).substr(0, DB_ERR_MSG_SIZE - 1));

  std::string many;
  // Even turns name b.dep, and the last turn is 1000, so b.f ends up current. Repeated names are
  // not merged: each gets its own cell in the chain.
  for (int i = 0; i < 1001; i++) many += i % 2 ? "a.dep\n" : "b.dep\n";
  ASSERT_EQ(openText(many), 0);
  EXPECT_EQ(blobListLength(cur_proj->file_chain), 1001);
  EXPECT_STREQ(cur_file->filename, "b.f");
}

TEST_F(Store, CommandLineProjects) {
  std::string p = "prog", a = "a", c = "c.dep";
  // As in a project text, ".dep" is added when the plain name "a" fails, and the file named last
  // comes first in the chain.
  char *argv[] = {&p[0], &a[0], &c[0]};
  EXPECT_EQ(stderr_of([&] { EXPECT_EQ(open_proj_toolbox("test.prj", 1, argv), -3); }),
            "-3 No files in the project\n");
  EXPECT_EQ(open_proj_toolbox("test.prj", 3, argv), 0);
  EXPECT_EQ(chainNames(cur_proj), (std::vector<std::string>{"c.f", "a.f"}));
  EXPECT_STREQ(cur_proj->proj_name, "test.prj");
}

TEST_F(Store, SelectProjAmongOpenProjects) {
  ASSERT_EQ(openText("a.dep\n"), 0);
  proj_obj *first = cur_proj;
  // The same file opened under another name makes a second project, so the name is what SelectProj
  // goes by.
  ASSERT_EQ(original_open_proj_toolbox("other", "test.prj"), 0);
  proj_obj *second = cur_proj;
  EXPECT_NE(first, second);
  EXPECT_EQ(SelectProj("test.prj"), first);
  EXPECT_EQ(cur_proj, first);
  EXPECT_EQ(SelectProj("none"), nullptr);
  // A failed selection leaves the current project in place.
  EXPECT_EQ(cur_proj, first);
  EXPECT_STREQ(db_err_msg, "SelectProj -- no such project \"none\"");
}

// Counts the entries of the whole unit table, which shows whether replacing or removing a file
// leaves entries of its old units behind.
int unitCells(proj_obj *p) {
  int n = 0;
  for (int i = 0; i < HASH_TABLE_SIZE; i++) n += blobListLength(p->hash_tbl[i]);
  return n;
}

TEST_F(Store, AddToProjReadsFirstThenSwaps) {
  // AddToProj is given a source name and reads the .dep file of the same stem. This long stem
  // shows that the derived name is not cut short.
  std::string longSource(60, 'q');
  writeUnitFile(dir.file(longSource + ".dep"), (longSource + ".f").c_str(), 0);
  forgetStore();
  ASSERT_EQ(openText("b.dep\na.dep\n"), 0);
  file_obj *oldA = cur_file;
  ASSERT_STREQ(oldA->filename, "a.f");
  EXPECT_EQ(unitCells(cur_proj), 2);

  // An unreadable replacement keeps the file in memory.
  writeText("a.dep", "this is not a parse-tree file\n");
  EXPECT_EQ(AddToProj("a.f"), 0);
  EXPECT_EQ(blob_file(cur_proj->file_chain), oldA);
  EXPECT_EQ(cur_file, oldA);
  EXPECT_TREE_OK(oldA);
  EXPECT_EQ(unitCells(cur_proj), 2);

  // The second a.f takes the place of the unreadable file; its 4 assignments give the 7 statements
  // expected below.
  ASSERT_EQ(rename("a2.dep", "a.dep"), 0);
  EXPECT_EQ(AddToProj("a.f"), 1);
  file_obj *newA = blob_file(cur_proj->file_chain);
  // The new file is read while the old one still exists, so the two cannot share an address.
  EXPECT_NE(newA, oldA);
  EXPECT_EQ(newA->num_bfnds, 7);
  EXPECT_EQ(cur_file, newA);
  EXPECT_EQ(unitCells(cur_proj), 2);
  // The entry for "a" has to lead into the new tree, because the old one is no longer part of the
  // project.
  EXPECT_EQ(unitInTable(cur_proj, "a"), childfInBlobList(newA->global_bfnd->entry.Template.bl_ptr1, 0));

  EXPECT_EQ(AddToProj("c.f"), 1);
  // A file added later goes to the end of the chain, unlike those named when the project is
  // opened, which go to the front.
  EXPECT_EQ(chainNames(cur_proj), (std::vector<std::string>{"a.f", "b.f", "c.f"}));
  EXPECT_EQ(AddToProj("zz.f"), 0);
  EXPECT_EQ(AddToProj((longSource + ".f").c_str()), 1);
  EXPECT_EQ(chainNames(cur_proj).back(), longSource + ".f");
}

TEST_F(Store, DelFromProjUnlinksAndReleases) {
  ASSERT_EQ(openText("a.dep\nb.dep\n"), 0);
  EXPECT_EQ(DelFromProj("zz.f"), 0);
  EXPECT_EQ(DelFromProj("b.f"), 1);  // the first of the chain
  EXPECT_EQ(chainNames(cur_proj), (std::vector<std::string>{"a.f"}));
  // b.f was named last and so was current; removing it has to move cur_file to a file that is
  // still in the project.
  EXPECT_EQ(cur_file, blob_file(cur_proj->file_chain));
  EXPECT_EQ(unitCells(cur_proj), 1);
}

TEST_F(Store, NewEmptyFileSavesAndReadsBack) {
  ASSERT_EQ(openText("a.dep\n"), 0);
  file_obj *a = cur_file;
  ASSERT_EQ(new_empty_file(LANG_FORTRAN, "n.f"), 1);
  EXPECT_EQ(chainNames(cur_proj), (std::vector<std::string>{"a.f", "n.f"}));
  // Making a file does not make it current, so SetCurrentFileTo must come before nodes are created
  // for it.
  EXPECT_EQ(cur_file, a);
  file_obj *n = blob_file(cur_proj->file_chain->next);
  // A new file is not quite empty: it starts with 10 types, the first of them integer, one or more
  // symbols and a global statement.
  EXPECT_EQ(n->num_types, 10);
  EXPECT_EQ(n->head_type->variant, TYPE_INT);
  EXPECT_EQ(n->head_symb->id, 1);
  EXPECT_EQ(n->global_bfnd->id, 1);
  EXPECT_EQ(n->global_bfnd->control_parent, nullptr);

  Init_Tool_Box();
  SetCurrentFileTo(n);
  bfnd *unit = newNode(PROC_HEDR_STMT);
  // The global statement opens a list as a loop header does, so the unit becomes its child.
  insertBfndListIn(unit, n->global_bfnd, nullptr);
  addControlEndToStmt(unit);
  EXPECT_TREE_OK(n);
  std::string path = dir.file("n.dep");
  LibsaveDepFile(path.c_str());
  file_obj *back = open_file(path.c_str());
  ASSERT_NE(back, nullptr) << db_err_msg;
  EXPECT_STREQ(back->filename, "n.f");
  EXPECT_EQ(back->num_types, 10);
  EXPECT_EQ(threadCodes(back), (std::vector<int>{GLOBAL_STMT, PROC_HEDR_STMT, CONTROL_END_STMT}));
  EXPECT_TREE_OK(back);
}

TEST_F(Store, ReplaceDepReadsTheFileAgainInPlace) {
  ASSERT_EQ(openText("b.dep\n"), 0);
  file_obj *b = cur_file;
  Init_Tool_Box();
  bfnd *unit = childfInBlobList(b->global_bfnd->entry.Template.bl_ptr1, 0);
  // Leaves 4 of the 5 statements, so that the edited tree in memory can be told from the one on
  // disk.
  LibdeleteStmt(childfInBlobList(unit->entry.Template.bl_ptr1, 0));
  EXPECT_EQ(replace_dep("zz.f"), 0);
  writeText("b.dep", "garbage");
  EXPECT_EQ(replace_dep("b.f"), 0);
  EXPECT_EQ(threadCodes(b).size(), 4u);  // still the edited tree
  // The lookup still goes by "b.f" and b.dep, but the content now comes from c.f, so a successful
  // call changes both the file's name and its tree.
  ASSERT_EQ(rename("c.dep", "b.dep"), 0);
  EXPECT_EQ(replace_dep("b.f"), 1);
  // The file object stays the same and its content is replaced, so the unit is fetched again from
  // it below and the old pointer is not used.
  EXPECT_EQ(blob_file(cur_proj->file_chain), b);
  EXPECT_STREQ(b->filename, "c.f");
  EXPECT_EQ(threadCodes(b).size(), 6u);
  EXPECT_TREE_OK(b);
  EXPECT_EQ(unitInTable(cur_proj, "c"), childfInBlobList(b->global_bfnd->entry.Template.bl_ptr1, 0));
}

TEST_F(Store, CUnitsEnterTheUnitTableOnlyAsFunctions) {
  forgetStore();
  file_obj *f = freshFile("m.c", LANG_C);
  bfnd *fn = stmt(FUNC_HEDR_STMT, f->global_bfnd);
  // The unit table is keyed by the name of the header's symbol, which stmt does not set.
  fn->entry.Template.symbol = newSymbol(FUNCTION_SYMB, "main", nullptr);
  bfnd *pr = stmt(PROC_HEDR_STMT, f->global_bfnd);
  pr->entry.Template.symbol = newSymbol(PROCEDURE_SYMB, "p", nullptr);
  Redo_Bif_Next_Chain(f->global_bfnd);
  LibsaveDepFile(dir.file("m.dep").c_str());
  forgetStore();
  ASSERT_EQ(openText("m.dep\n"), 0);
  // Of the two units in this C file, the function header is entered and the procedure header is
  // not.
  EXPECT_EQ(unitCells(cur_proj), 1);
  EXPECT_EQ(cur_proj->hash_tbl[hash("main")]->ref->variant, FUNC_HEDR_STMT);
  Init_Tool_Box();
  EXPECT_EQ(getMainProgram()->variant, FUNC_HEDR_STMT);
}

TEST(SymbolTable, HashStaysInRange) {
  EXPECT_EQ(hash(""), 0);
  EXPECT_EQ(hash("a"), 97);
  // The hash adds up the character codes, here 97 + 98, and takes the remainder by the table size
  // once the sum is too large: 3660 gives 639.
  EXPECT_EQ(hash("ab"), 195);
  std::string longName(30, 'z');  // 30 * 122 = 3660
  EXPECT_EQ(hash(longName.c_str()), 3660 % 1007);
  // Bytes above 127 are negative where char is signed. A sum of them must not give a negative
  // index into hash_tbl.
  for (const char *high : {"\xff", "\x80\x80\x80", "a\xe9t\xe9", "\xc3\xa9t\xc3\xa9"}) {
    int h = hash(high);
    EXPECT_GE(h, 0) << high;
    EXPECT_LT(h, HASH_TABLE_SIZE) << high;
  }
}

TEST(SymbolTable, UseChainsRecordEachSymbolOncePerStatement) {
  file_obj *f = freshFile("u.f");
  symb *x = newSymbol(VARIABLE_SYMB, "x", nullptr);
  symb *i = newSymbol(VARIABLE_SYMB, "i", nullptr);
  // Each call makes a new expression node, so the uses of one symbol are separate references to
  // it.
  auto ref = [](symb *s) { return newExpr(VAR_REF_EXPR, nullptr, s); };
  bfnd *prog = stmt(PROG_HEDR_STMT, f->global_bfnd);
  bfnd *as = stmt(ASSIGN_STMT, prog);
  as->entry.Template.ll_ptr1 = ref(x);
  // With the left side, x is named three times in this statement, yet the chain is expected to
  // hold the statement once.
  as->entry.Template.ll_ptr2 = newExpr(ADD_OP_EXPR, nullptr, ref(x), ref(x));
  bfnd *loop = stmt(FOR_STMT, prog);
  loop->entry.Template.symbol = i;
  loop->entry.Template.ll_ptr1 = newExpr(DDOT_EXPR, nullptr, ref(i), ref(x));
  bfnd *body = stmt(ASSIGN_STMT, loop);
  body->entry.Template.ll_ptr1 = ref(x);
  // One statement naming 250 symbols, each twice.
  std::vector<symb *> many;
  llnd *list = nullptr;
  for (int k = 0; k < 250; k++) {
    many.push_back(newSymbol(VARIABLE_SYMB, ("v" + std::to_string(k)).c_str(), nullptr));
    // Both references are put at the front of the list, giving 500 items for 250 symbols. A repeat
    // must be recognised however many symbols the statement names.
    for (int twice = 0; twice < 2; twice++)
      list = newExpr(EXPR_LIST, nullptr, ref(many.back()), list);
  }
  bfnd *call = stmt(CALL_STMT, prog);
  call->entry.Template.ll_ptr1 = list;
  Redo_Bif_Next_Chain(f->global_bfnd);
  body->g_line = 7;
  as->g_line = 3;
  loop->g_line = 5;

  gen_udchain(f);
  auto chain = [](symb *s) {
    std::vector<bfnd *> v;
    for (blob *b = s->ud_chain; b; b = b->next) v.push_back(b->ref);
    return v;
  };
  EXPECT_EQ(chain(x), (std::vector<bfnd *>{as, loop, body}));
  // The loop stands here twice: once for the symbol held in the statement itself and once for the
  // reference in its range.
  EXPECT_EQ(chain(i), (std::vector<bfnd *>{loop, loop}));
  for (symb *s : many) EXPECT_EQ(chain(s), std::vector<bfnd *>{call});
  for (symb *s : many) s->ud_chain = nullptr;  // keep the dump below short
  debug = 0;
  // The dump prints one line number for each chain entry, hence "5, 5" for i. The symbols whose
  // chains were cleared do not appear at all.
  EXPECT_EQ(stderr_of([&] { dump_udchain(f); }),
            "Variable \"x\" referenced at line(s) -- 3, 5, 7\n"
            "Variable \"i\" referenced at line(s) -- 5, 5\n");
}

}  // namespace
