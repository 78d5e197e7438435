// Child lists, control parents and thread searches.
#include "fixture.h"

namespace {

// prog has seven children, numbered 0 to 6, and 16 statements below it with nested ones included;
// the Thread tests rest on the same figures.
TEST(ChildLists, PositionsCountsAndSearches) {
  Prog p = buildProg();
  blob *body = p.prog->entry.Template.bl_ptr1;
  EXPECT_EQ(blobListLength(body), 7);
  EXPECT_EQ(childfInBlobList(body, 0), p.a1);
  EXPECT_EQ(childfInBlobList(body, 6), p.cep);
  EXPECT_EQ(childfInBlobList(body, 7), nullptr);
  EXPECT_EQ(childfInBlobList(nullptr, 0), nullptr);
  // one DO with its body and end, alone in a list
  EXPECT_EQ(numberOfBifsInBlobList(lookForBifInBlobList(body, p.do1)) -
                numberOfBifsInBlobList(lookForBifInBlobList(body, p.do2)),
            3);
  EXPECT_EQ(numberOfBifsInBlobList(body), 16);
  // f1 is in the second list of iff: selectors 0 and 2 reach it, 1 and 3 do not.
  EXPECT_EQ(findBif(p.iff, p.f1, 0), 1);
  EXPECT_EQ(findBif(p.iff, p.f1, 1), 0);
  EXPECT_EQ(findBif(p.iff, p.f1, 2), 1);
  EXPECT_EQ(findBif(p.iff, p.f1, 3), 0);
  EXPECT_EQ(countInStmtNode1(p.prog, FOR_STMT), 3);
  EXPECT_EQ(countInStmtNode2(p.iff, ASSIGN_STMT, CONTROL_END_STMT), 4);
  // Occurrences count from 0: 1 is the second control end, 2 is past the last.
  EXPECT_EQ(GetcountInStmtNode1(p.iff, CONTROL_END_STMT, 1), p.cef);
  EXPECT_EQ(GetcountInStmtNode1(p.iff, CONTROL_END_STMT, 2), nullptr);
  // index picks the list: 1 gives the end of the second, 0 the end of the first.
  p.iff->index = 1;
  EXPECT_EQ(lastBifInBlobList(p.iff), p.cef);
  p.iff->index = 0;
  EXPECT_EQ(lastBifInBlobList(p.iff), p.cet);
}

TEST(ChildLists, CellEditsTouchOnlyTheList) {
  Prog p = buildProg();
  bfnd *s = newNode(ASSIGN_STMT);
  bfnd *empty = newNode(FOR_STMT);
  EXPECT_EQ(insertBfndInList1(s, p.a1, empty), 1);  // empty list: after is ignored
  EXPECT_EQ(children(empty), std::vector<bfnd *>{s});
  EXPECT_EQ(s->control_parent, empty);
  // control_parent is set but thread is not: s is in the tree, not yet in the statement order.
  EXPECT_EQ(s->thread, nullptr);
  bfnd *u = newNode(ASSIGN_STMT);
  EXPECT_EQ(stderr_of([&] { EXPECT_EQ(insertBfndInList1(u, p.a1, p.do1), 0); }),
            "Warning : insertBfndInList1 failed\n");
  EXPECT_EQ(deleteBfndFrom(p.iff, p.f1)->ref, p.f1);
  EXPECT_EQ(children(p.iff, 2), std::vector<bfnd *>{p.cef});
  EXPECT_EQ(deleteBfndFrom(p.iff, p.f1), nullptr);
}

TEST(ChildLists, LabelUseChain) {
  Prog p = buildProg();
  Label l{};
  l.ud_chain = appendBlob(appendBlob(nullptr, alloc_blob()), alloc_blob());
  l.ud_chain->ref = p.a1;
  l.ud_chain->next->ref = p.a2;
  EXPECT_EQ(deleteBfndFromBlobAndLabel(p.b1, &l), nullptr);
  // The result is the statement at the chain's head, not the one removed; deleting the last cell
  // still returns a1 and leaves a null chain.
  EXPECT_EQ(deleteBfndFromBlobAndLabel(p.a2, &l), p.a1);
  EXPECT_EQ(deleteBfndFromBlobAndLabel(p.a1, &l), p.a1);
  EXPECT_EQ(l.ud_chain, nullptr);
}

TEST(Thread, NeighboursInThreadAndTree) {
  Prog p = buildProg();
  // The thread is the flat statement order, so it leads from f1 back to cet in the other list; the
  // InTree searches stay within one child list and give null at its ends.
  EXPECT_EQ(getNodeBefore(p.b1), p.do1);
  EXPECT_EQ(getNodeBefore(p.f1), p.cet);
  EXPECT_EQ(getNodeBefore(p.do2), p.ce1);
  EXPECT_EQ(getNodeBeforeInTree(p.b1), nullptr);
  EXPECT_EQ(getNodeBeforeInTree(p.do2), p.do1);
  EXPECT_EQ(getNodeBeforeInTree(p.g), nullptr);
  EXPECT_EQ(getNodeAfterInTree(p.cet), nullptr);
  EXPECT_EQ(getNodeAfterInTree(p.a1), p.do1);
  // Numbers count from 1 along the thread: g, prog, a1 and so on up to 18, so 19 gives null.
  EXPECT_EQ(getStatementNumber(p.g, 1), p.g);
  EXPECT_EQ(getStatementNumber(p.g, 3), p.a1);
  EXPECT_EQ(getStatementNumber(p.g, 19), nullptr);
  EXPECT_EQ(getLastNodeList(p.a1), p.cep);
  EXPECT_TRUE(isItInSection(p.do1, p.ce1, p.b1));
  EXPECT_FALSE(isItInSection(p.do1, p.ce1, p.do2));
  EXPECT_FALSE(isItInSection(p.do1, p.ce1, nullptr));
}

TEST(Thread, LastNodeOfStmtFollowsProjectLanguage) {
  Prog p = buildProg();
  bfnd *inner = stmt(IF_THEN_ELSE_STMT, p.do1);  // last child, with a child of its own
  bfnd *deep = stmt(ASSIGN_STMT, inner);
  EXPECT_EQ(getLastNodeOfStmt(p.do1), inner);
  EXPECT_EQ(getLastNodeOfStmt(p.a1), p.a1);
  EXPECT_EQ(getLastNodeOfStmt(p.iff), p.cef);
  // Until here the search stops at the last child, inner; with LANG_C it goes on into that child's
  // own children and ends at deep.
  p.fi->lang = LANG_C;
  EXPECT_EQ(getLastNodeOfStmt(p.do1), deep);
  EXPECT_EQ(getLastNodeOfStmtNoControlEnd(p.a1), p.a1);
}

int isAssign(bfnd *s) { return s->variant == ASSIGN_STMT; }
int visits = 0;
int countVisit(bfnd *) { return ++visits, 0; }

TEST(Thread, ApplyToBifVisitsEverySubtreeStatementOnce) {
  Prog p = buildProg();
  visits = 0;
  EXPECT_EQ(Apply_To_Bif(p.do1, isAssign), 1);
  EXPECT_EQ(Apply_To_Bif(p.doe, isAssign), 0);
  EXPECT_EQ(Apply_To_Bif(p.g, countVisit), 0);
  // g, prog and the 16 statements below prog.
  EXPECT_EQ(visits, 18);
}

TEST(Thread, RebuildFromInnerStatementEndsFileThere) {
  Prog p = buildProg();
  Redo_Bif_Next_Chain(p.do1);
  EXPECT_EQ(getLastNodeList(p.fi->head_bfnd), p.ce1);
  // g, prog, a1, do1, b1 and ce1: the count stops at the end of do1.
  EXPECT_EQ(p.fi->num_bfnds, 6);
}

TEST(Comments, AddAppendsAndSetReplaces) {
  Prog p = buildProg();
  LibAddComment(p.a1, "x");
  LibAddComment(p.a1, "y");
  ASSERT_NE(p.a1->entry.Template.cmnt_ptr.get(), nullptr);
  EXPECT_STREQ(p.a1->entry.Template.cmnt_ptr->string, "xy");
  // The second add extended the first record, so one is counted; replacing the text below adds a
  // record and the count goes to 2.
  EXPECT_EQ(p.fi->num_cmnt, 1);
  LibSetAllComments(p.a1, "z");
  EXPECT_STREQ(p.a1->entry.Template.cmnt_ptr->string, "z");
  EXPECT_EQ(p.fi->num_cmnt, 2);
  LibAddComment(nullptr, "x");
  LibAddComment(p.a2, nullptr);
  EXPECT_EQ(p.a2->entry.Template.cmnt_ptr.get(), nullptr);
}

TEST(Sections, ControlParentOfInsertionPoint) {
  Prog p = buildProg();
  // A block header becomes the parent of what is inserted after it; after its control end, ce1,
  // the parent is the enclosing prog.
  EXPECT_EQ(computeControlParent(p.do1), p.do1);
  EXPECT_EQ(computeControlParent(p.b1), p.do1);
  EXPECT_EQ(computeControlParent(p.ce1), p.prog);
  EXPECT_EQ(computeControlParent(p.cont), p.prog);
  EXPECT_EQ(computeControlParent(p.g), p.g);
  EXPECT_EQ(getWhereToInsertInBfnd(p.b1, p.prog), p.do1);
  EXPECT_EQ(getWhereToInsertInBfnd(p.f1, p.prog), p.iff);
  // The second argument bounds the search: b1 lies under prog but not under iff.
  EXPECT_EQ(getWhereToInsertInBfnd(p.b1, p.iff), nullptr);
}

TEST(SectionsDeathTest, MissingPointsEndTheProgram) {
  Prog p = buildProg();
  // Death tests run the call in a child process, so p is still intact for the lines after them.
  EXPECT_DEATH(computeControlParent(nullptr), "where not defined in computeControlParent");
  bfnd *loose = newNode(ASSIGN_STMT);
  EXPECT_DEATH(computeControlParent(loose), "No Control Parent in computeControlParent");
  EXPECT_EXIT(insertBfndBeforeIn(section(1), p.g, nullptr), ::testing::ExitedWithCode(255),
              "Cannot insert before global");
  EXPECT_EXIT(insertBfndBeforeIn(nullptr, p.a1, nullptr), ::testing::ExitedWithCode(255),
              "NULL bif node in biftoinsert");
  EXPECT_EQ(insertBfndListIn(nullptr, p.a1, nullptr), 0);
  EXPECT_EQ(LibdeleteStmt(nullptr), nullptr);
  EXPECT_EQ(extractBifSectionBetween(p.a1, nullptr), p.a1);
}

}  // namespace
