// Editing a statement tree: each edit keeps child lists, control parents and
// the thread consistent, in memory and after saving and reading back.
#include <functional>

#include "fixture.h"

namespace {

// One row of the table: the edit runs on a program fresh from buildProg, so rows do not affect one
// another. The name becomes part of the test's name and may hold only letters, digits and
// underscores.
struct EditCase {
  const char *name;
  // Edits the program; checks where the result went.
  std::function<void(Prog &)> edit;
};

// List 1 is the body or the THEN branch, list 2 the ELSE branch. Nodes are compared by address, so
// a copy in the right place would fail.
void expectSiblings(bfnd *parent, int list, std::vector<bfnd *> want) {
  EXPECT_EQ(children(parent, list), want);
}

const EditCase kEdits[] = {
    {"after_simple_statement",
     [](Prog &p) {
       // The two statements hang together only through the thread; the insertion has to carry both
       // and give them a parent.
       bfnd *x = section(2);
       ASSERT_EQ(insertBfndListIn(x, p.a1, nullptr), 1);
       expectSiblings(p.prog, 1, {p.a1, x, x->thread, p.do1, p.do2, p.doe, p.iff, p.a2, p.cep});
       EXPECT_EQ(p.a1->thread, x);
       EXPECT_EQ(x->thread->thread, p.do1);
     }},
    {"after_do_header",
     [](Prog &p) {
       bfnd *x = section(2);
       // A loop header opens a body, so "after" it means the front of that body and not the place
       // behind the loop.
       insertBfndListIn(x, p.do1, nullptr);
       expectSiblings(p.do1, 1, {x, x->thread, p.b1, p.ce1});
       EXPECT_EQ(x->control_parent, p.do1);
     }},
    {"after_control_end_of_do",
     [](Prog &p) {
       bfnd *x = section(2);
       // The control end closes do1, so the section lands behind the loop in the list of the
       // loop's parent.
       insertBfndListIn(x, p.ce1, nullptr);
       expectSiblings(p.prog, 1, {p.a1, p.do1, x, x->thread, p.do2, p.doe, p.iff, p.a2, p.cep});
     }},
    {"after_continue_ending_loop",
     [](Prog &p) {
       bfnd *x = section(1);
       // This CONTINUE is the last statement of do2 and closes it as an END DO would, so x goes to
       // the program's list.
       insertBfndListIn(x, p.cont, nullptr);
       expectSiblings(p.prog, 1, {p.a1, p.do1, p.do2, x, p.doe, p.iff, p.a2, p.cep});
     }},
    {"after_continue_inside_if",
     [](Prog &p) {
       bfnd *c = section(1);
       // Here the CONTINUE closes nothing, as an IF branch has its own control end. What is
       // inserted after it must stay in the branch.
       c->variant = CONTINUE_STMT;
       insertBfndListIn(c, p.t1, nullptr);
       bfnd *x = section(1);
       insertBfndListIn(x, c, nullptr);
       expectSiblings(p.iff, 1, {p.t1, c, x, p.cet});
     }},
    {"before_first_statement_of_body",
     [](Prog &p) {
       bfnd *x = section(2);
       EXPECT_EQ(insertBfndBeforeIn(x, p.b1, nullptr), x);
       expectSiblings(p.do1, 1, {x, x->thread, p.b1, p.ce1});
       EXPECT_EQ(p.do1->thread, x);
     }},
    {"before_statement_following_a_construct",
     [](Prog &p) {
       bfnd *x = section(1);
       insertBfndBeforeIn(x, p.do2, nullptr);
       expectSiblings(p.prog, 1, {p.a1, p.do1, x, p.do2, p.doe, p.iff, p.a2, p.cep});
       // The statement before do2 on the thread is ce1, deep in the previous loop, and not its
       // sibling do1. That is the link to change.
       EXPECT_EQ(p.ce1->thread, x);
     }},
    {"before_first_statement_of_else_branch",
     [](Prog &p) {
       bfnd *x = section(1);
       insertBfndBeforeIn(x, p.f1, nullptr);
       expectSiblings(p.iff, 2, {x, p.f1, p.cef});
       // The THEN branch comes before the ELSE branch on the thread, so its last statement leads
       // to x.
       EXPECT_EQ(p.cet->thread, x);
     }},
    {"before_first_statement_of_else_branch_parent_given",
     [](Prog &p) {
       bfnd *x = section(1);
       // Naming the parent does not say which list is meant. The place must still be found from
       // f1, or x would end up in the THEN branch.
       insertBfndBeforeIn(x, p.f1, p.iff);
       expectSiblings(p.iff, 1, {p.t1, p.cet});
       expectSiblings(p.iff, 2, {x, p.f1, p.cef});
       EXPECT_EQ(p.cet->thread, x);
       EXPECT_EQ(x->control_parent, p.iff);
     }},
    {"before_first_statement_of_body_parent_given",
     [](Prog &p) {
       bfnd *x = section(1);
       insertBfndBeforeIn(x, p.b1, p.do1);
       expectSiblings(p.do1, 1, {x, p.b1, p.ce1});
       EXPECT_EQ(p.do1->thread, x);
     }},
    {"delete_if_construct",
     [](Prog &p) {
       EXPECT_EQ(LibdeleteStmt(p.iff), p.iff);
       expectSiblings(p.prog, 1, {p.a1, p.do1, p.do2, p.doe, p.a2, p.cep});
       // The whole construct leaves the thread: the end of the empty loop before it now leads to
       // a2, and the removed part ends in null at its own last statement.
       EXPECT_EQ(p.cee->thread, p.a2);
       EXPECT_EQ(p.cef->thread, nullptr);
       EXPECT_EQ(p.iff->control_parent, nullptr);
     }},
    {"extract_body_of_empty_do",
     [](Prog &p) {
       std::vector<int> before = threadCodes(p.fi);
       // The body holds nothing but its control end, which belongs to the loop, so there is
       // nothing to take out and the thread stays as it was.
       EXPECT_EQ(LibextractStmtBody(p.doe), nullptr);
       EXPECT_EQ(threadCodes(p.fi), before);
     }},
    {"extract_body_and_put_it_back_elsewhere",
     [](Prog &p) {
       bfnd *body = LibextractStmtBody(p.do2);
       ASSERT_EQ(body, p.b2);
       expectSiblings(p.do2, 1, {p.cont});  // the closing CONTINUE stays
       // The body must end its own thread, since the insertion below takes all that follows on it
       // as the section.
       EXPECT_EQ(body->thread, nullptr);
       insertBfndListIn(body, p.a2, nullptr);
       expectSiblings(p.prog, 1, {p.a1, p.do1, p.do2, p.doe, p.iff, p.a2, p.b2, p.cep});
     }},
    {"replace_do_with_section",
     [](Prog &p) {
       bfnd *x = section(2);
       // The loop goes with its body and control end, and the two new statements take its single
       // place among the siblings.
       LibreplaceWithStmt(p.do1, x);
       expectSiblings(p.prog, 1, {p.a1, x, x->thread, p.do2, p.doe, p.iff, p.a2, p.cep});
     }},
    {"delete_single_statement",
     [](Prog &p) {
       // The return value is the statement before a2 on the thread, here the end of the IF,
       // whereas LibdeleteStmt returns the removed statement itself.
       EXPECT_EQ(deleteBfnd(p.a2), p.cef);
       expectSiblings(p.prog, 1, {p.a1, p.do1, p.do2, p.doe, p.iff, p.cep});
     }},
    {"add_control_ends_to_new_if_then_else",
     [](Prog &p) {
       bfnd *n = withSides(newNode(IF_THEN_ELSE_STMT));
       bfnd *t = stmt(ASSIGN_STMT, n);
       bfnd *f = stmt(ASSIGN_STMT, n, 2);
       // The branches have so far been filled through child lists; this threads the detached IF
       // before its ends are added.
       LocalRedoBifNextChain(n);
       addControlEndToStmt(n);
       bfnd *e1 = lastBifInBlobList1(n), *e2 = lastBifInBlobList2(n);
       ASSERT_TRUE(e1 && e2);
       EXPECT_EQ(e1->variant, CONTROL_END_STMT);
       EXPECT_EQ(e2->variant, CONTROL_END_STMT);
       EXPECT_EQ(n->thread, t);
       EXPECT_EQ(t->thread, e1);
       // The end of the THEN branch leads into the ELSE branch, giving the order n, t, e1, f, e2.
       EXPECT_EQ(e1->thread, f);
       EXPECT_EQ(f->thread, e2);
       EXPECT_EQ(e2->thread, nullptr);
       insertBfndListIn(n, p.a2, nullptr);
       expectSiblings(p.prog, 1, {p.a1, p.do1, p.do2, p.doe, p.iff, p.a2, n, p.cep});
     }},
    {"add_control_ends_to_if_in_place",
     [](Prog &p) {
       // An IF standing last in the unit, its branches still open.
       LibdeleteStmt(p.cep);
       bfnd *n = withSides(newNode(IF_THEN_ELSE_STMT));
       stmt(ASSIGN_STMT, n);
       stmt(ASSIGN_STMT, n, 2);
       LocalRedoBifNextChain(n);
       insertBfndListIn(n, p.a2, nullptr);
       // A statement outside the unit that follows the IF on the thread. Both new ends must be
       // linked in ahead of it; if the thread stopped at the last of them, this one would be lost.
       bfnd *after = section(1);
       appendBfndToList1(after, p.g);
       getLastNodeList(p.fi->head_bfnd)->thread = after;
       addControlEndToStmt(n);
       EXPECT_EQ(getLastNodeList(p.fi->head_bfnd), after);
     }},
    {"add_control_end_to_list2",
     [](Prog &p) {
       bfnd *n = withSides(newNode(IF_THEN_ELSE_STMT));
       stmt(ASSIGN_STMT, n);
       stmt(CONTROL_END_STMT, n);
       stmt(ASSIGN_STMT, n, 2);
       LocalRedoBifNextChain(n);
       insertBfndListIn(n, p.a1, nullptr);
       // The first list already has its control end, so just the second needs one.
       addControlEndToList2(n);
       EXPECT_EQ(lastBifInBlobList2(n)->variant, CONTROL_END_STMT);
     }},
    {"rebuild_thread",
     [](Prog &p) {
       Reset_Bif_Next_Chain(p.g);
       Redo_Bif_Next_Chain(p.g);
       int id = 0;
       for (bfnd *t = p.fi->head_bfnd; t; t = t->thread) EXPECT_EQ(t->id, ++id);
       EXPECT_EQ(p.fi->num_bfnds, id);
       // The global statement and the 17 others that buildProg makes.
       EXPECT_EQ(id, 18);
     }},
};

// GoogleTest finds this overload by the argument's type and prints the name where it would
// otherwise dump the object's bytes.
void PrintTo(const EditCase &c, std::ostream *os) { *os << c.name; }

class Edit : public ::testing::TestWithParam<EditCase> {};

TEST_P(Edit, KeepsTreeConsistentInMemoryAndOnDisk) {
  Prog p = buildProg();
  // Checking before the edit as well ties a later failure to the edit and not to the starting
  // tree.
  ASSERT_EQ(treeInvariantErrors(p.fi), "");
  GetParam().edit(p);
  ASSERT_EQ(treeInvariantErrors(p.fi), "");

  // Reading back creates new nodes, so the two trees are compared by their codes in thread order
  // and not by address.
  std::vector<int> codes = threadCodes(p.fi);
  TempDir dir;
  std::string path = dir.file("edited.dep");
  LibsaveDepFile(path.c_str());
  file_obj *back = open_file(path.c_str());
  ASSERT_NE(back, nullptr) << db_err_msg;
  EXPECT_TREE_OK(back);
  EXPECT_EQ(threadCodes(back), codes);
  int id = 0;
  for (bfnd *t = back->head_bfnd; t; t = t->thread) EXPECT_EQ(t->id, ++id);
}

INSTANTIATE_TEST_SUITE_P(Table, Edit, ::testing::ValuesIn(kEdits),
                         [](const ::testing::TestParamInfo<EditCase> &i) { return std::string(i.param.name); });

}  // namespace
