/*
 * Checks the tables that lead from a record to the handle registered for it: one handle per record
 * until a save, separate tables per file, growth by doubling, and the removal of entries. The
 * Saved fixture writes two small units to disk and opens both in one project, so its tests can
 * save a file or switch between files. The Registry tests set the tables up themselves or work in
 * a file held in memory.
 */
#include "fixture.h"

namespace {
struct Saved : ::testing::Test {
  TempDir dir;
  std::string a = dir.file("a.dep"), b = dir.file("b.dep");
  SgProject *proj = nullptr;
  void SetUp() override {
    writeUnitFile(a, "a.f", "amain", 2);
    writeUnitFile(b, "b.f", "bmain", 3);
    proj = openProject({a, b});
  }
};
}  // namespace

TEST_F(Saved, OneHandlePerRecordUntilASave) {
  SgFile *f = proj->file(0);
  SgStatement *u = f->functions(0);
  EXPECT_EQ(f->functions(0), u);
  EXPECT_EQ(BfndMapping(u->thebif), u);
  EXPECT_EQ(f->firstSymbol(), f->firstSymbol());
  // The save ends the registration of the statement handles, so the next lookup builds a second
  // handle on the same record. The old handle still reads its record but no longer equals what
  // lookups return.
  f->saveDepFile(dir.file("again.dep").c_str());
  SgStatement *after = f->functions(0);
  EXPECT_NE(after, u);
  EXPECT_EQ(after->thebif, u->thebif);
  EXPECT_EQ(u->variant(), PROG_HEDR_STMT);
  EXPECT_EQ(after->lexNext(), f->functions(0)->lexNext());
}

TEST_F(Saved, SwitchingFilesAndBackGivesTheSameHandles) {
  SgFile *f0 = proj->file(0);
  SgStatement *u0 = f0->functions(0);
  SgSymbol *s0 = f0->firstSymbol();
  SgFile *f1 = proj->file(1);
  SgStatement *u1 = f1->functions(0);
  // Ids repeat from file to file; the tables do not mix.
  EXPECT_EQ(u1->id(), u0->id());
  EXPECT_NE(u1, u0);
  EXPECT_EQ(proj->file(0)->functions(0), u0);
  EXPECT_EQ(f0->firstSymbol(), s0);
  EXPECT_EQ(f1->functions(0), u1);
}

// Doubling: a table filled entry by entry copies each entry a bounded number
// of times.
TEST(Registry, TablesGrowByDoubling) {
  InitializeTable();
  bfnd rec{};
  rec.id = 2500;
  SgStatement h(&rec);
  EXPECT_EQ(allocatedForbfndTableClass, 4000);
  EXPECT_EQ(GetMappingInTableForBfnd(&rec), &h);
  // Ids 2499 and 3000 both lie inside the 4000 entries but have no handle, so the entries on
  // either side of 2500 must read as null.
  bfnd other{};
  other.id = 2499;
  EXPECT_EQ(GetMappingInTableForBfnd(&other), nullptr);
  other.id = 3000;
  EXPECT_EQ(GetMappingInTableForBfnd(&other), nullptr);
  EXPECT_EQ(BfndMapping(nullptr), nullptr);
  EXPECT_EQ(LlndMapping(nullptr), nullptr);
  EXPECT_EQ(SymbMapping(nullptr), nullptr);
  EXPECT_EQ(TypeMapping(nullptr), nullptr);
  EXPECT_EQ(LabelMapping(nullptr), nullptr);
  // Id 20000 needs 4000 doubled three times: 8000, 16000, 32000. The entry for 2500 must survive
  // the move.
  bfnd far{};
  far.id = 20000;
  SgStatement g(&far);
  EXPECT_EQ(allocatedForbfndTableClass, 32000);
  EXPECT_EQ(GetMappingInTableForBfnd(&rec), &h);
}

TEST(Registry, FileNumbersUpTo999) {
  InitializeTable();
  SwitchToFile(999);
  EXPECT_EQ(CurrentFileNumber, 999);
  SwitchToFile(0);
  EXPECT_EXIT(SwitchToFile(1000), ::testing::ExitedWithCode(1), "Too many files");
}

// An expression copy ends its node's registration when it goes; a statement
// copy does not.
TEST(Registry, CopiesOfHandles) {
  memoryFile("c.f");
  SgExpression *e = intConst(4);
  std::string err = stderrOf([&] {
    SgExpression copy(*e);
    EXPECT_EQ(copy.thellnd, e->thellnd);
  });
  EXPECT_NE(err.find("SgExpression: copy constructor not allowed"), std::string::npos);
  // The copy's destructor removed the entry of the node it shared with e, so this lookup makes a
  // new handle, while e still works through its own pointer.
  SgExpression *again = LlndMapping(e->thellnd);
  EXPECT_NE(again, e);
  EXPECT_EQ(e->variant(), INT_VAL_EXPR);

  SgStatement *s = new SgStatement(ASSIGN_STMT);
  err = stderrOf([&] { SgStatement copy(*s); });
  EXPECT_NE(err.find("SgStatement: copy constructor not allowed"), std::string::npos);
  EXPECT_EQ(BfndMapping(s->thebif), s);
  // The record's address is saved first because s cannot be read after the delete.
  bfnd *rec = s->thebif;
  delete s;
  EXPECT_EQ(GetMappingInTableForBfnd(rec), nullptr);
}

// One meaning for the number: the label's value, found or made once.
TEST(Registry, GetLabelByValueWithoutDuplicates) {
  file_obj *f = memoryFile("l.f");
  SgLabel *made = new SgLabel(100);
  SgLabel *other = new SgLabel(7);
  // Ids follow the order of creation, not the label values.
  EXPECT_EQ(other->id(), made->id() + 1);
  EXPECT_EQ(getLabel(100), made);
  EXPECT_EQ(getLabel(7), other);
  SgLabel *fresh = getLabel(2);
  EXPECT_EQ(fresh->labelValue(), 2);
  EXPECT_EQ(getLabel(2), fresh);
  // Three labels in all: 100 and 7 made directly, 2 made by the first getLabel(2). The other
  // lookups must add none.
  int n = 0;
  for (Label *l = f->head_lab; l; l = l->next) n++;
  EXPECT_EQ(n, 3);
}
