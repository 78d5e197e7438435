/*
 * Checks attributes attached to statements, expressions, symbols and types: their order, their
 * lookup by position and type, and their way through a text file and back. The AttributeList tests
 * work on handles in a memory file, while the OneFile tests open a small project from a temporary
 * directory, where the statement ids are known in advance. Saving writes a count and then a header
 * for each attribute, followed by its data if there is any. Reading finds the statement by its id
 * and adds to the attributes already there, so the tests clear the list between a save and a read.
 */
#include <fstream>
#include <sstream>

#include "fixture.h"
#include "tb_exprlist.h"
#include "tb_lookup.h"

namespace {
// Returns an empty string when the file cannot be opened, so a missing file shows up as a failed
// text comparison.
std::string slurp(const std::string &path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream is destroyed at the end of the statement, which closes the file before a
// test goes on to read it. Earlier contents are replaced.
void spit(const std::string &path, const std::string &text) { std::ofstream(path) << text; }

// One file of a unit with four assignments: statements 1 (global) to 7.
struct OneFile : ::testing::Test {
  // dir must stay ahead of dep and attrs, because members are initialised in the order of
  // declaration and both paths are made from it.
  TempDir dir;
  std::string dep = dir.file("a.dep"), attrs = dir.file("a.attr");
  SgProject *proj = nullptr;
  SgFile *file = nullptr;
  void SetUp() override {
    // The unit has to be on disk before openProject reads it.
    writeUnitFile(dep, "a.f", "amain", 4);
    proj = openProject({dep});
    file = proj->file(0);
  }
};

// Only the addresses of these elements matter: they serve as distinct data pointers that the
// lookups can be checked against.
int marks[3];
}  // namespace

TEST(AttributeList, TypedLookupAndRemoval) {
  memoryFile("l.f");
  SgStatement *s = new SgStatement(CONTINUE_STMT);
  // The types go in as 7, 3, 7, so a position within one type differs from the position overall:
  // number 1 of type 7 is number 2 of the whole list.
  s->addAttribute(7, &marks[0], 4);
  s->addAttribute(3, &marks[1], 4);
  s->addAttribute(7, &marks[2], 4);
  EXPECT_EQ(s->numberOfAttributes(), 3);
  EXPECT_EQ(s->numberOfAttributes(7), 2);
  EXPECT_EQ(s->getAttribute(1, 7), s->getAttribute(2));
  EXPECT_EQ(s->attributeValue(1, 7), &marks[2]);
  EXPECT_EQ(s->attributeType(1), 3);
  // A position past the end gives type 0, which is no different from what an attribute of type 0
  // would give.
  EXPECT_EQ(s->attributeType(5), 0);
  EXPECT_EQ(s->getAttribute(-1), nullptr);
  // Deleting returns the data pointer and closes the gap. The list 7, 3, 7 becomes 7, 3 and then
  // just 3, which moves to position 0.
  EXPECT_EQ(s->deleteAttribute(1, 7), &marks[2]);
  EXPECT_EQ(s->numberOfAttributes(7), 1);
  EXPECT_EQ(s->deleteAttribute(0), &marks[0]);
  EXPECT_EQ(s->attributeType(0), 3);
  EXPECT_EQ(s->deleteAttribute(4), nullptr);
  s->addAttribute(9);
  s->addAttribute(9);
  s->deleteAllAttribute(9);
  EXPECT_EQ(s->numberOfAttributes(), 1);
  s->deleteAllAttribute();
  EXPECT_EQ(s->numberOfAttributes(), 0);
  // Removing the last attribute also removes the table entry, so the lookup gives nullptr and not
  // an empty list.
  EXPECT_EQ(GetMappingInTableForBfndAttribute(s->thebif), nullptr);
}

TEST(AttributeList, OwnerAndKindPerClass) {
  memoryFile("k.f");
  SgExpression *e = new SgExpression(EXPR_LIST);
  SgSymbol *sy = new SgSymbol(VARIABLE_SYMB, "v");
  SgType *t = new SgType(TYPE_INT);
  e->addAttribute(1, nullptr, 0);
  sy->addAttribute(2, nullptr, 0);
  t->addAttribute(3, nullptr, 0);
  // The kind of owner follows from the class that addAttribute was called on. Accessors for
  // another kind of owner give nullptr.
  EXPECT_EQ(e->getAttribute(0)->getTypeNode(), LLNODE);
  EXPECT_EQ(e->getAttribute(0)->getExpression(), e);
  EXPECT_EQ(e->getAttribute(0)->getStatement(), nullptr);
  EXPECT_EQ(sy->getAttribute(0)->getSgSymbol(), sy);
  EXPECT_EQ(t->getAttribute(0)->getType(), t);
  EXPECT_EQ(t->getAttribute(0)->getTypeNode(), TYPENODE);
  SgAttribute *a = sy->getAttribute(0);
  EXPECT_EQ(a->listLenght(), 1);
  EXPECT_EQ(a->getInlist(1), nullptr);
  EXPECT_EQ(a->copy(), nullptr);
}

// The owner's handle may be deleted by its user: the attribute still finds
// its statement, and saving it writes that statement's id.
TEST(AttributeList, OwnerHandleDeletedByItsUser) {
  memoryFile("d.f");
  SgStatement *s = new SgStatement(CONTINUE_STMT);
  // The record pointer is saved first because s cannot be used after the delete. The statement
  // record outlives its handle, and getStatement() finds a handle for that record again.
  bfnd *rec = s->thebif;
  s->addAttribute(4, nullptr, 0);
  SgAttribute *a = s->getAttribute(0);
  delete s;
  SgStatement *again = a->getStatement();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->thebif, rec);
  EXPECT_EQ(a->getPtToViri(), again);
  std::string text = stdoutOf([&] { a->save(stdout); });
  // The file number is 0 for a statement in a memory file, while the project file in the OneFile
  // tests is written as 1.
  EXPECT_EQ(text, "ID " + std::to_string(rec->id) + " typeNode 0 FileNum 0 TYPE 4 DATASIZE 0\n");
}

TEST_F(OneFile, SavedInTextFormAndReadBack) {
  SgStatement *s5 = file->SgStatementWithId(5);
  ASSERT_NE(s5, nullptr);
  unsigned char bytes[2] = {0x12, 0xAB};
  s5->addAttribute(7, bytes, 2);
  file->firstType()->addAttribute(8, bytes, 2);  // types are not saved
  file->saveAttributes(attrs.c_str());
  // Each byte becomes two letters from a to p, the low half first: 0x12 gives c (2) and b (1),
  // 0xAB gives l (11) and k (10). The count is 1 although two attributes exist, since the one on
  // the type is left out.
  EXPECT_EQ(slurp(attrs), "1\nID 5 typeNode 0 FileNum 1 TYPE 7 DATASIZE 2\ncblk\n");

  s5->deleteAllAttribute();
  file->readAttributes(attrs.c_str());
  ASSERT_EQ(s5->numberOfAttributes(), 1);
  SgAttribute *a = s5->getAttribute(0);
  EXPECT_EQ(a->getAttributeType(), 7);
  ASSERT_EQ(a->getAttributeSize(), 2);
  auto *d = static_cast<unsigned char *>(a->getAttributeData());
  EXPECT_EQ(d[0], 0x12);
  EXPECT_EQ(d[1], 0xAB);
  // The data read from a file is allocated by the reader and the attribute does not free it, so
  // that falls to the user.
  free(d);
}

// A size without data is saved as size 0, so the record after it still
// reads in step.
TEST_F(OneFile, SizeWithoutDataKeepsTheFileInStep) {
  SgStatement *s3 = file->SgStatementWithId(3), *s4 = file->SgStatementWithId(4);
  unsigned char b = 0x5f;
  s3->addAttribute(1, nullptr, 6);
  s4->addAttribute(2, &b, 1);
  file->saveAttributes(attrs.c_str());
  EXPECT_EQ(slurp(attrs),
            "2\nID 3 typeNode 0 FileNum 1 TYPE 1 DATASIZE 0\nID 4 typeNode 0 FileNum 1 TYPE 2 DATASIZE 1\npf\n");
  s3->deleteAllAttribute();
  s4->deleteAllAttribute();
  std::string err = stderrOf([&] { file->readAttributes(attrs.c_str()); });
  // If the first record had been saved with size 6, the reader would have taken the next header
  // for data. The empty stderr shows that it did not.
  EXPECT_EQ(err, "");
  ASSERT_EQ(s3->numberOfAttributes(), 1);
  EXPECT_EQ(s3->attributeValue(0), nullptr);
  ASSERT_EQ(s4->numberOfAttributes(), 1);
  EXPECT_EQ(*static_cast<unsigned char *>(s4->attributeValue(0)), 0x5f);
  free(s4->attributeValue(0));
}

// Records of other kinds and of statements without a handle are dropped.
TEST_F(OneFile, OnlyRegisteredStatementsReceiveRecords) {
  SgStatement *s6 = file->SgStatementWithId(6);
  // The first record names another kind of node and is dropped, but its data line must still be
  // consumed for the next header to be found. The last one is accepted with file number 9, so that
  // number does not decide where a record goes, and its negative type is kept.
  spit(attrs,
       "3\nID 6 typeNode 1 FileNum 1 TYPE 1 DATASIZE 1\naa\n"
       "ID 7 typeNode 0 FileNum 1 TYPE 2 DATASIZE 0\n"
       "ID 6 typeNode 0 FileNum 9 TYPE -3 DATASIZE 0\n");
  // This empties the handle table, so the handle for statement 6 has to be fetched again.
  // Statement 7 is deliberately not fetched and stays without one.
  ResetbfndTableClass();
  s6 = file->SgStatementWithId(6);
  file->readAttributes(attrs.c_str());
  EXPECT_EQ(s6->numberOfAttributes(), 1);
  EXPECT_EQ(s6->attributeType(0), -3);
  // The check goes through the raw record, because asking for statement 7 by id could itself
  // create the handle whose absence is being tested.
  EXPECT_EQ(GetMappingInTableForBfndAttribute(Get_bif_with_id(7)), nullptr);
}

// Malformed files are refused with a warning, without a crash; records read
// before the bad one stay attached.
TEST_F(OneFile, MalformedFilesAreRefused) {
  const std::string good = "ID 5 typeNode 0 FileNum 1 TYPE 7 DATASIZE 1\nbb\n";
  const std::string longWord(500, 'I');
  struct Case {
    const char *what;
    std::string text;
    // The number of attributes left after the refusal: 1 where a good record precedes the bad one,
    // otherwise 0.
    int attached;
  } cases[] = {
      {"no count", "x\n", 0},
      {"negative count", "-4\n", 0},
      {"count past the records", "3\n" + good, 1},
      {"wrong word", "2\n" + good + "ID 5 typeNod 0 FileNum 1 TYPE 7 DATASIZE 0\n", 1},
      {"overlong word", "1\n" + longWord + " 5 typeNode 0 FileNum 1 TYPE 7 DATASIZE 0\n", 0},
      {"number out of range", "1\nID 99999999999999 typeNode 0 FileNum 1 TYPE 7 DATASIZE 0\n", 0},
      {"not a number", "1\nID 5x typeNode 0 FileNum 1 TYPE 7 DATASIZE 0\n", 0},
      {"negative size", "1\nID 5 typeNode 0 FileNum 1 TYPE 7 DATASIZE -2\n", 0},
      {"huge size, short data", "1\nID 5 typeNode 0 FileNum 1 TYPE 7 DATASIZE 2000000000\nabab\n", 0},
      {"letters outside a..p", "1\nID 5 typeNode 0 FileNum 1 TYPE 7 DATASIZE 1\nqz\n", 0},
      {"data on the header line", "1\nID 5 typeNode 0 FileNum 1 TYPE 7 DATASIZE 1 bb\n", 0},
  };
  SgStatement *s5 = file->SgStatementWithId(5);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty list, so attributes left by the previous one cannot add to
    // the count.
    s5->deleteAllAttribute();
    spit(attrs, c.text);
    std::string err = stderrOf([&] { file->readAttributes(attrs.c_str()); });
    EXPECT_NE(err.find("Warning : Bad attribute file"), std::string::npos) << err;
    EXPECT_EQ(s5->numberOfAttributes(), c.attached);
    for (int i = 0; i < s5->numberOfAttributes(); i++) free(s5->attributeValue(i));
  }
}

TEST_F(OneFile, UnopenableFiles) {
  std::string err = stderrOf([&] { file->readAttributes((dir.path + "/none/x").c_str()); });
  EXPECT_EQ(err, "Warning : Cannot open input file\n");
  file->SgStatementWithId(3)->addAttribute(1);
  std::string out;
  // The inner capture takes stdout and the outer one stderr, which separates the warning from the
  // attribute text that is diverted to stdout when the file cannot be opened.
  err = stderrOf([&] { out = stdoutOf([&] { file->saveAttributes((dir.path + "/none/x").c_str()); }); });
  EXPECT_EQ(err, "Warning : Cannot open output file; unparsing stdout\n");
  EXPECT_EQ(out, "1\nID 3 typeNode 0 FileNum 1 TYPE 1 DATASIZE 0\n");
}

TEST_F(OneFile, WriterAndReaderFunctions) {
  static int value = 41;
  file->SgStatementWithId(4)->addAttribute(2, &value, 4);
  // The given function replaces the letter form of the data, while the header line still states
  // the size 4.
  file->saveAttributes(attrs.c_str(), [](void *d, FILE *out) { fprintf(out, "<%d>\n", *static_cast<int *>(d)); });
  EXPECT_EQ(slurp(attrs), "1\nID 4 typeNode 0 FileNum 1 TYPE 2 DATASIZE 4\n<41>\n");
  file->SgStatementWithId(4)->deleteAllAttribute();
  // The reader must consume exactly what the writer produced, including the line end. Its result
  // becomes the data pointer of the attribute, so the variable is static to stay valid after the
  // lambda returns.
  file->readAttributes(attrs.c_str(), [](FILE *in) -> void * {
    static int got;
    return fscanf(in, "<%d>", &got) == 1 ? &got : nullptr;
  });
  SgStatement *s4 = file->SgStatementWithId(4);
  ASSERT_EQ(s4->numberOfAttributes(), 1);
  EXPECT_EQ(*static_cast<int *>(s4->attributeValue(0)), 41);
}

// Saving renumbers the statements; each attribute stays on its statement.
TEST_F(OneFile, AttributesStayOnTheirStatementsAcrossASave) {
  SgStatement *s3 = file->SgStatementWithId(3), *s5 = file->SgStatementWithId(5);
  // The records are kept because ids stop identifying these statements once the save has
  // renumbered them.
  bfnd *r3 = s3->thebif, *r5 = s5->thebif;
  s3->addAttribute(33);
  s5->addAttribute(55);
  // two new statements ahead of them shift their ids by two
  SgStatement *hdr = file->SgStatementWithId(2);
  hdr->insertStmtAfter(*new SgStatement(CONTINUE_STMT), *hdr);
  hdr->insertStmtAfter(*new SgStatement(CONTINUE_STMT), *hdr);
  file->saveDepFile(dir.file("b.dep").c_str());
  // Two statements now stand ahead, so 3 becomes 5 and 5 becomes 7. Id 3 now belongs to one of the
  // inserted statements, which must not inherit the attribute of the former holder.
  EXPECT_EQ(r3->id, 5);
  EXPECT_EQ(r5->id, 7);
  EXPECT_EQ(BfndMapping(r3)->numberOfAttributes(), 1);
  EXPECT_EQ(BfndMapping(r3)->attributeType(0), 33);
  EXPECT_EQ(BfndMapping(r5)->attributeType(0), 55);
  EXPECT_EQ(file->SgStatementWithId(3)->numberOfAttributes(), 0);
  EXPECT_EQ(file->numberOfAttributes(), 2);
}
