/*
 * Edits a small Fortran unit through statement handles, then checks the tree, the saved and
 * reloaded file and the printed text. The Unit fixture writes one subroutine to disk, opens it and
 * keeps the handle of its header in unit. The subroutine starts with two assignments and an end
 * statement, and the tests count child positions from there. A save makes statement handles stale,
 * so a test that goes on with the same file fetches the header again.
 */
#include "fixture.h"

namespace {
struct Unit : ::testing::Test {
  TempDir dir;
  std::string path = dir.file("u.dep");
  SgProject *proj = nullptr;
  SgFile *file = nullptr;
  SgStatement *unit = nullptr;
  void SetUp() override {
    writeUnitFile(path, "u.f", "sub", 2, PROC_HEDR_STMT);
    proj = openProject({path});
    file = proj->file(0);
    unit = file->functions(0);
  }
  SgSymbol *var(const char *name) { return unit->GetSymbolInScope(unit, name); }
};
}  // namespace

// Edits through handles survive a save and a reload, keep the tree sound and
// print as the Fortran they stand for.
TEST_F(Unit, EditSaveReloadAndPrint) {
  SgSymbol *x = var("x");
  SgStatement *first = unit->childList1(0);
  SgStatement *loop = new SgStatement(FOR_STMT, nullptr, x, nullptr, nullptr, nullptr);
  loop->expr(0);
  SgExpression &range = SgDDotOp(*intConst(1), *intConst(10));
  loop->setExpression(0, range);
  // The loop comes with its own end statement, so it has one child before it has a body. Inserting
  // after the loop with the loop as parent puts a statement between the header and that end.
  ASSERT_EQ(loop->numberOfChildrenList1(), 1);
  EXPECT_EQ(loop->childList1(0)->variant(), CONTROL_END_STMT);
  first->insertStmtAfter(*loop, *unit);
  loop->insertStmtAfter(*assign(x, 7), *loop);
  SgStatement *before = assign(x, 5);
  first->insertStmtBefore(*before, *unit);
  // The unit's children are now x = 5, v = 1, the loop, v = 2 and the end, so index 3 is v = 2.
  // The loop's own body does not count here.
  SgStatement *gone = unit->childList1(3);
  ASSERT_EQ(gone->variant(), ASSIGN_STMT);
  gone->extractStmt();
  before->addComment("! set x\n");
  EXPECT_EQ(treeInvariantErrors(file->filept), "");

  std::string saved = dir.file("u2.dep");
  file->saveDepFile(saved.c_str());
  SgProject *again = openProject({saved});
  SgFile *f = again->file(0);
  EXPECT_EQ(treeInvariantErrors(f->filept), "");
  SgStatement *u = f->functions(0);
  std::vector<int> codes;
  for (int i = 0; i < u->numberOfChildrenList1(); i++) codes.push_back(u->childList1(i)->variant());
  EXPECT_EQ(codes, (std::vector<int>{ASSIGN_STMT, ASSIGN_STMT, FOR_STMT, CONTROL_END_STMT}));
  EXPECT_STREQ(u->childList1(0)->comments(), "! set x\n");
  std::string text = u->unparseToBuf();
  // Each search starts where the previous line was found, which makes the order of the lines part
  // of the check. A missing line leaves the position alone, so the remaining lines are still
  // looked for.
  size_t at = 0;
  for (const char *line : {"      subroutine sub()\n", "! set x\n", "      x = 5\n", "      v = 1\n",
                           "      do  x=1,10\n", "         x = 7\n", "      enddo\n", "      end subroutine\n"}) {
    size_t found = text.find(line, at);
    EXPECT_NE(found, std::string::npos) << line << "in\n" << text;
    if (found != std::string::npos) at = found;
  }
  EXPECT_EQ(text.find("v = 2"), std::string::npos) << text;
}

// Handles of statements are made anew after a save; the lookups by scope
// still find what exists.
TEST_F(Unit, ScopeSymbolsFoundAfterASave) {
  // The lookup ignores case: "V" gives the symbol named v.
  SgSymbol *v = var("V");
  EXPECT_STREQ(v->identifier(), "v");
  SgSymbol *xy = unit->GetSymbolInScope(unit, "x", "y", nullptr);
  EXPECT_STREQ(xy->identifier(), "x_y");
  // The parts are joined with underscores and the number is added without one, so x, y, z and 3
  // give x_y_z3. Asking again must return the same symbol.
  SgSymbol *xyz3 = unit->GetSymbolInScope(unit, "x", "y", "z", 3);
  EXPECT_STREQ(xyz3->identifier(), "x_y_z3");
  EXPECT_EQ(unit->GetSymbolInScope(unit, "x", "y", "z", 3), xyz3);
  EXPECT_EQ(v->nextInScope(), xy);
  // The count is taken before the save, so that a lookup which makes a duplicate instead of
  // finding the symbol shows up as a larger number.
  int symbols = file->filept->num_symbs;

  file->saveDepFile(dir.file("s.dep").c_str());
  SgStatement *u = file->functions(0);
  // Only the statement handles are replaced by the save; the symbol handles taken earlier are
  // still the ones that lookups return.
  ASSERT_NE(u, unit);
  EXPECT_EQ(u->GetSymbolInScope(u, "x", "y", "z", 3), xyz3);
  EXPECT_EQ(u->getSymbolInCurrentScope("x", "y", nullptr), xy);
  EXPECT_EQ(file->filept->num_symbs, symbols);

  SgStatement *decl = new SgStatement(VAR_DECL_STMT, nullptr, nullptr, &SgExprListOp(*varRef(xy), *varRef(v)),
                                      nullptr, nullptr);
  u->insertStmtAfter(*decl, *u);
  file->saveDepFile(dir.file("t.dep").c_str());
  // This save makes the handle decl stale as well, so the expected statement is fetched again as
  // the first child of the new header.
  SgStatement *u2 = file->functions(0);
  EXPECT_EQ(xy->declareInStmt(u2), u2->childList1(0));
}

TEST_F(Unit, MisuseIsReported) {
  SgStatement *s = unit->childList1(0);
  s->setlineNumber(42);
  // An index outside 0 to 2 is reported and answered with expression 0. The report carries the
  // statement's line number, which is why it was set to 42.
  std::string err = stderrOf([&] { EXPECT_EQ(s->expr(3), s->expr(0)); });
  EXPECT_NE(err.find("A bif node can only have 3 expressions (0,1,2)"), std::string::npos);
  EXPECT_NE(err.find("line 42"), std::string::npos);
  SgStatement *bad = nullptr;
  // An expression code cannot make a statement: the constructor reports it and falls back to
  // BASIC_BLOCK_STMT, so the caller still gets a usable handle.
  err = stderrOf([&] { bad = new SgStatement(VAR_REF_EXPR); });
  EXPECT_NE(err.find("Attempt to create a bif node with a variant that is not"), std::string::npos);
  EXPECT_EQ(bad->variant(), BASIC_BLOCK_STMT);
  err = stderrOf([&] { s->setId(99); });
  EXPECT_NE(err.find("Id cannot be changed"), std::string::npos);
  EXPECT_NE(s->id(), 99);
  EXPECT_EQ(file->firstStatement()->controlParent(), nullptr);
  // An assignment is no unit header, and asking it for the place of declarations ends the process
  // with status 1, so the call runs in the child of a death test.
  EXPECT_EXIT(
      {
        s->firstStmtForDeclaration();
        std::fflush(stdout);
      },
      ::testing::ExitedWithCode(1), "");
}

TEST_F(Unit, WalkingAndDeleting) {
  SgStatement *a1 = unit->childList1(0), *a2 = unit->childList1(1);
  EXPECT_EQ(a1->nextInChildList(), a2);
  EXPECT_EQ(a2->nextInChildList()->variant(), CONTROL_END_STMT);
  EXPECT_EQ(unit->childList1(2)->nextInChildList(), nullptr);
  EXPECT_EQ(unit->firstStmtForDeclaration(), unit);
  EXPECT_EQ(unit->lastNodeOfStmt(), unit->childList1(2));

  SgStatement *loop = new SgStatement(FOR_STMT, nullptr, var("i"), nullptr, nullptr, nullptr);
  a2->insertStmtAfter(*loop, *unit);
  // Each assignment goes directly below the loop header, so the body reads i = 2, i = 1, i = 0 and
  // then the end: four children, with i = 1 at index 1.
  for (int i = 0; i < 3; i++) loop->insertStmtAfter(*assign(var("i"), i), *loop);
  SgStatement *inner = loop->childList1(1);
  // The copy keeps the parent of its source but is not linked into the file, so it has no
  // successor and the loop still has four children.
  SgStatement &one = inner->copyOne();
  EXPECT_EQ(one.controlParent(), loop);
  EXPECT_EQ(one.lexNext(), nullptr);
  // The records of the body are gathered before the deletion, because the loop cannot be walked
  // afterwards. They serve below only as addresses that must not turn up in the file's thread.
  std::vector<bfnd *> body;
  for (int i = 0; i < loop->numberOfChildrenList1(); i++) body.push_back(loop->childList1(i)->thebif);
  ASSERT_EQ(body.size(), 4u);
  loop->deleteStmt();
  EXPECT_EQ(treeInvariantErrors(file->filept), "");
  for (bfnd *t = file->filept->head_bfnd; t; t = t->thread) {
    EXPECT_NE(t, loop->thebif);
    for (bfnd *b : body) EXPECT_NE(t, b);
  }
  EXPECT_EQ(unit->numberOfChildrenList1(), 3);
}

TEST_F(Unit, DeclarationsGoAfterLeadingUseAndImplicit) {
  SgStatement *use1 = new SgStatement(USE_STMT), *use2 = new SgStatement(USE_STMT);
  SgStatement *imp = new SgStatement(IMPLICIT_STMT);
  // Each insertion goes right below the header, so the reverse order of the calls gives use1,
  // use2, imp. The answer is the last of these leading statements, and the header itself when
  // there are none.
  unit->insertStmtAfter(*imp, *unit);
  unit->insertStmtAfter(*use2, *unit);
  unit->insertStmtAfter(*use1, *unit);
  EXPECT_EQ(unit->firstStmtForDeclaration(), imp);
  SgStatement *empty = new SgStatement(PROG_HEDR_STMT, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(empty->firstStmtForDeclaration(), empty);
}

TEST_F(Unit, DeclSpecsAndLabels) {
  SgStatement *s = unit->childList1(0);
  s->addDeclSpec(0x20);
  // The query returns the masked bit, 0x20, and not 1, so callers should test it against zero.
  EXPECT_EQ(s->isInline(), 0x20);
  EXPECT_EQ(s->isStatic(), 0);
  s->clearDeclSpec();
  EXPECT_EQ(s->isInline(), 0);
  SgLabel *l = new SgLabel(10);
  s->setLabel(*l);
  EXPECT_EQ(s->label(), l);
  EXPECT_EQ(s->hasLabel(), 1);
  // Only l and l3 get the unit as their scope. The search runs forward through the labels and
  // passes over l2, yet it can also start from l2.
  l->thelabel->scope = unit->thebif;
  SgLabel *l2 = new SgLabel(20);
  SgLabel *l3 = new SgLabel(30);
  l3->thelabel->scope = unit->thebif;
  EXPECT_EQ(l->nextInScope(unit), l3);
  EXPECT_EQ(l2->nextInScope(unit), l3);
  EXPECT_EQ(l3->nextInScope(unit), nullptr);
  EXPECT_EQ(SgLabel::getLastLabelVal(), 30);
}
