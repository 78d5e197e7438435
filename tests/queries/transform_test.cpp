/*
 * Exercises the functions that add declarations, rewrite loops and logical ifs, and move or delete
 * statements. Each test grows a subroutine under the fixture's header statement, closes it,
 * applies a change and then looks at the child lists. Most tests finish with treeInvariantErrors,
 * where an empty string means the links of the tree still agree. Loops are built either with a
 * closing label or with a null label and explicit end statements, because the conversions depend
 * on how a loop ends.
 */
#include "qfixture.h"
#include "tb_exprlist.h"
#include "tb_transform.h"
#include "tree_check.h"
#include "unparse.h"

namespace {

class Transform : public QueryFile {
 protected:
  void SetUp() override {
    QueryFile::SetUp();
    sub = stmt(PROC_HEDR_STMT, global);
    sub->entry.Template.symbol = newSymbol(PROCEDURE_SYMB, "s", nullptr);
  }
  // Adds the subroutine's control end and rebuilds the thread. It comes after the body is built,
  // because stmt appends to the end of its parent's list.
  void close() {
    stmt(CONTROL_END_STMT, sub);
    rethread();
  }
  // do <lab> i = 1, 2
  bfnd *labelledLoop(bfnd *parent, Label *lab) {
    // A null lab gives a loop without a closing label. The caller adds the closing statement in
    // either case.
    bfnd *l = stmt(FOR_STMT, parent);
    l->entry.Template.symbol = var("i");
    l->entry.Template.ll_ptr1 = newExpr(DDOT_EXPR, tint, makeInt(1), makeInt(2));
    l->entry.Template.lbl_ptr = lab;
    return l;
  }
  // Sets the link both ways, label to statement and statement to label, so the statement can be
  // found from the label alone.
  bfnd *labelled(int code, bfnd *parent, Label *lab) {
    bfnd *b = stmt(code, parent);
    b->label = lab;
    lab->statbody = b;
    return b;
  }
  bfnd *assign(bfnd *parent) {
    bfnd *a = stmt(ASSIGN_STMT, parent);
    a->entry.Template.ll_ptr1 = ref(var("x"));
    a->entry.Template.ll_ptr2 = makeInt(1);
    return a;
  }
  // Lists the variants of the direct children only, so a nested loop counts as one FOR_STMT
  // whatever it contains.
  static std::vector<int> codes(bfnd *p) {
    std::vector<int> v;
    for (blob *b = p->entry.Template.bl_ptr1; b; b = b->next) v.push_back(b->ref->variant);
    return v;
  }
  bfnd *sub = nullptr;
};

TEST_F(Transform, Declarations) {
  close();
  symb *x = var("x");
  declareAVar(x, sub);
  // The declaration goes in front of the existing body, so it is both the first child and the
  // statement threaded right after the header.
  bfnd *d = childfInBlobList(sub->entry.Template.bl_ptr1, 0);
  ASSERT_EQ(d->variant, VAR_DECL_STMT);
  EXPECT_EQ(sub->thread, d);
  EXPECT_EQ(x->scope, sub);
  llnd *item = d->entry.Template.ll_ptr1->entry.Template.ll_ptr1;
  EXPECT_EQ(item->variant, VAR_REF_EXPR);
  EXPECT_EQ(item->entry.Template.symbol.get(), x);
  ASSERT_NE(d->entry.Template.ll_ptr2.get(), nullptr);
  EXPECT_EQ(d->entry.Template.ll_ptr2->variant, TYPE_EXPR);
  EXPECT_EQ(d->entry.Template.ll_ptr2->type, tint);
  EXPECT_EQ(treeInvariantErrors(fi), "");

  data_type *arr = make_type(fi, TYPE_ARRAY);
  arr->entry.ar_decl.base_type = tint;
  llnd *dims = addToExprList(nullptr, makeInt(10));
  arr->entry.ar_decl.ranges = dims;
  symb *a = newSymbol(VARIABLE_SYMB, "a", arr);
  llnd *ae = makeDeclExp(a);
  EXPECT_EQ(ae->variant, ARRAY_REF_EXPR);
  // The declaration shares the dimension list of the array type and does not copy it, so a change
  // to one shows in the other.
  EXPECT_EQ(ae->entry.Template.ll_ptr1.get(), dims);
  // Clearing cur_proj selects the C form: no type expression in the second slot, the type being on
  // the list cell. It is put back below because later steps use the project.
  cur_proj = nullptr;  // C: the list cell carries the element type
  bfnd *cd = makeDeclStmt(a);
  EXPECT_EQ(cd->entry.Template.ll_ptr2.get(), nullptr);
  EXPECT_EQ(cd->entry.Template.ll_ptr1->type, tint);
  cur_proj = proj;

  data_type *p1 = make_type(fi, TYPE_POINTER), *p2 = make_type(fi, TYPE_POINTER);
  p1->entry.base_type.base_type = tint;
  // p2 points to p1, which points to integer, so the expression has two dereferences around the
  // variable, and the variable itself carries the integer type.
  p2->entry.base_type.base_type = p1;
  llnd *pe = makeDeclExp(newSymbol(VARIABLE_SYMB, "pp", p2));
  ASSERT_EQ(pe->variant, DEREF_OP_EXPR);
  ASSERT_EQ(pe->entry.Template.ll_ptr1->variant, DEREF_OP_EXPR);
  llnd *v = pe->entry.Template.ll_ptr1->entry.Template.ll_ptr1;
  EXPECT_EQ(v->variant, VAR_REF_EXPR);
  EXPECT_EQ(v->type, tint);
  // A symbol without a type cannot be turned into a declaration: the result is null and the
  // warning goes to stderr.
  EXPECT_EQ(stderr_of([&] { EXPECT_EQ(makeDeclExp(newSymbol(VARIABLE_SYMB, "u", nullptr)), nullptr); }),
            "Warning : Sorry, makeDeclExp not completed yet\n");
}

TEST_F(Transform, SharedContinueBecomesTwoEnddos) {
  Label *l10 = label(10);
  bfnd *outer = labelledLoop(sub, l10);
  bfnd *inner = labelledLoop(outer, l10);
  assign(inner);
  // One CONTINUE in the inner loop closes both loops through label 10. Converting has to give each
  // loop an end of its own.
  bfnd *cont = labelled(CONTINUE_STMT, inner, l10);
  cont->entry.Template.cmnt_ptr = static_cast<cmnt *>(newNode(COMMENT_PSEUDO_CODE));
  cmnt *comment = cont->entry.Template.cmnt_ptr;
  close();

  // Only the outer loop is passed in, yet the inner one is converted too, since the two share the
  // closing statement.
  EXPECT_EQ(convertToEnddoLoop(outer), 1);
  EXPECT_EQ(LibisEnddoLoop(outer), 1);
  EXPECT_EQ(LibisEnddoLoop(inner), 1);
  EXPECT_EQ(outer->entry.Template.lbl_ptr.get(), nullptr);
  EXPECT_EQ(inner->entry.Template.lbl_ptr.get(), nullptr);
  EXPECT_EQ(codes(inner), (std::vector<int>{ASSIGN_STMT, END_DO_STMT, CONTROL_END_STMT}));
  EXPECT_EQ(codes(outer), (std::vector<int>{FOR_STMT, END_DO_STMT, CONTROL_END_STMT}));
  // The comment on the old CONTINUE moves to the end of the outer loop and appears only there.
  EXPECT_EQ(lastBifInBlobList1(outer)->entry.Template.cmnt_ptr.get(), comment);
  EXPECT_EQ(lastBifInBlobList1(inner)->entry.Template.cmnt_ptr.get(), nullptr);
  EXPECT_EQ(treeInvariantErrors(fi), "");
  // The count is the depth of the perfect nest: the outer loop holds just the inner one, which
  // gives 2.
  EXPECT_EQ(LibperfectlyNested(outer), 2);
  EXPECT_EQ(LibgetInnermostLoop(outer), inner);
  EXPECT_EQ(LibgetPreviousNestedLoop(inner), outer);

  std::string text = UnparseBifToBuf(outer);
  size_t first = text.find("enddo");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_NE(text.find("enddo", first + 1), std::string::npos) << text;
  EXPECT_EQ(text.find("continue"), std::string::npos) << text;
}

TEST_F(Transform, JumpsToTheLabelBlockConversion) {
  // The label is reached differently in the two passes: a goto keeps it in the third expression, a
  // computed goto in a list in the first. The label numbers 10 and 11 keep the passes apart.
  for (int kind = 0; kind < 2; kind++) {
    SCOPED_TRACE(kind ? "computed goto" : "goto");
    Label *l10 = label(10 + kind);
    bfnd *outer = labelledLoop(sub, l10);
    bfnd *inner = labelledLoop(outer, l10);
    bfnd *go = stmt(kind ? COMPUTED_GOTO_STMT : GOTO_STMT, inner);
    if (kind)
      go->entry.Template.ll_ptr1 = addToExprList(nullptr, labref(l10));
    else
      go->entry.Template.ll_ptr3 = labref(l10);
    bfnd *cont = labelled(CONTINUE_STMT, inner, l10);
    // Only the thread is rebuilt here. The subroutine stays open because the next pass and the
    // single loop below add more to it.
    rethread();
    // A refusal returns 0 and must leave the loop untouched: the CONTINUE is still last and the
    // label still set.
    EXPECT_EQ(convertToEnddoLoop(outer), 0);
    EXPECT_EQ(lastBifInBlobList1(inner), cont);
    EXPECT_EQ(outer->entry.Template.lbl_ptr.get(), l10);
  }
  // a single loop whose label a computed GOTO still targets keeps it
  Label *l30 = label(30);
  bfnd *loop = labelledLoop(sub, l30);
  bfnd *cont = labelled(CONTINUE_STMT, loop, l30);
  // This jump stands after the loop, not in it, and still blocks the conversion.
  bfnd *go = stmt(COMPUTED_GOTO_STMT, sub);
  go->entry.Template.ll_ptr1 = addToExprList(nullptr, labref(l30));
  close();
  EXPECT_EQ(convertToEnddoLoop(loop), 0);
  EXPECT_EQ(lastBifInBlobList1(loop), cont);
  EXPECT_EQ(treeInvariantErrors(fi), "");
}

TEST_F(Transform, LabelledAssignmentClosingTheLoop) {
  Label *l20 = label(20);
  bfnd *loop = labelledLoop(sub, l20);
  // The label sits on a real statement, so the conversion must keep the assignment, take off its
  // label and add the end behind it.
  bfnd *last = labelled(ASSIGN_STMT, loop, l20);
  last->entry.Template.ll_ptr1 = ref(var("y"));
  last->entry.Template.ll_ptr2 = makeInt(2);
  close();
  // With a labelled assignment as its end the loop does not count as a nest at all. After
  // conversion the same loop gives 1.
  EXPECT_EQ(LibperfectlyNested(loop), 0);
  EXPECT_EQ(convertToEnddoLoop(loop), 1);
  EXPECT_EQ(last->label, nullptr);
  EXPECT_EQ(codes(loop), (std::vector<int>{ASSIGN_STMT, END_DO_STMT, CONTROL_END_STMT}));
  EXPECT_EQ(convertToEnddoLoop(loop), 1);  // already converted
  EXPECT_EQ(treeInvariantErrors(fi), "");
  EXPECT_EQ(LibperfectlyNested(loop), 1);
  EXPECT_NE(std::string(UnparseBifToBuf(loop)).find("enddo"), std::string::npos);
  // an unlabelled CONTINUE does not close a labelled loop
  Label *l40 = label(40);
  bfnd *other = labelledLoop(sub, l40);
  stmt(CONTINUE_STMT, other);
  rethread();
  EXPECT_EQ(convertToEnddoLoop(other), 0);
}

// An assignment before the inner loop breaks the perfect nest, so the outer loop counts 1,
// although LibgetNextNestedLoop still finds the inner one.
TEST_F(Transform, NestsAndLogicalIf) {
  bfnd *outer = labelledLoop(sub, nullptr);
  assign(outer);
  bfnd *inner = labelledLoop(outer, nullptr);
  stmt(CONTROL_END_STMT, inner);
  stmt(CONTROL_END_STMT, outer);
  bfnd *lif = stmt(LOG_IF_STMT, sub);
  bfnd *body = assign(lif);
  bfnd *plain = assign(sub);
  close();
  EXPECT_EQ(LibperfectlyNested(outer), 1);
  EXPECT_EQ(LibperfectlyNested(inner), 1);
  EXPECT_EQ(LibgetNextNestedLoop(outer), inner);
  // A logical if is no scope for declarations, so the search climbs from its body to the
  // subroutine.
  EXPECT_EQ(LibGetScopeForDeclare(body), sub);
  EXPECT_EQ(getLabelUDChain(nullptr, sub), nullptr);

  // Anything but a logical if is left as it is. The real one becomes a block if and gains the
  // control end that form needs.
  LibconvertLogicIf(plain);
  EXPECT_EQ(plain->variant, ASSIGN_STMT);
  LibconvertLogicIf(lif);
  EXPECT_EQ(lif->variant, IF_THEN_ELSE_STMT);
  EXPECT_EQ(codes(lif), (std::vector<int>{ASSIGN_STMT, CONTROL_END_STMT}));
  EXPECT_EQ(treeInvariantErrors(fi), "");
}

// The loop functions on both shapes of a "do ... end do" loop: the
// translator's (body, END_DO_STMT) and the class layer's (body, END_DO_STMT,
// control end).
TEST_F(Transform, EnddoLoopsOfBothShapes) {
  for (bool with_control_end : {false, true}) {
    SCOPED_TRACE(with_control_end ? "END_DO_STMT and control end" : "END_DO_STMT alone");
    bfnd *outer = labelledLoop(sub, nullptr);
    bfnd *inner = labelledLoop(outer, nullptr);
    bfnd *body = assign(inner);
    for (bfnd *l : {inner, outer}) {
      stmt(END_DO_STMT, l);
      if (with_control_end) stmt(CONTROL_END_STMT, l);
    }
    bfnd *after = assign(sub);
    close();
    EXPECT_EQ(LibisEnddoLoop(outer), 1);
    EXPECT_EQ(convertToEnddoLoop(outer), 1);
    EXPECT_EQ(LibperfectlyNested(outer), 2);
    EXPECT_EQ(LibgetInnermostLoop(outer), inner);

    // after the loop's last statement, no parent given: after the loop
    bfnd *x = newNode(ASSIGN_STMT);
    // With a null parent the new statement takes its place from the node it follows. That node
    // ends the outer loop, so x becomes a child of the subroutine, between the loop and after.
    insertBfndListIn(x, getLastNodeOfStmt(outer), nullptr);
    EXPECT_EQ(x->control_parent, sub);
    EXPECT_EQ(getNodeAfterInTree(outer), x);
    EXPECT_EQ(getNodeAfterInTree(x), after);

    // the body comes out without the loop's end
    EXPECT_EQ(LibextractStmtBody(inner), body);
    // The extracted body is cut from the thread, so it can be inserted elsewhere without dragging
    // the loop's end along.
    EXPECT_EQ(body->thread, nullptr);
    std::vector<int> ends = {END_DO_STMT};
    if (with_control_end) ends.push_back(CONTROL_END_STMT);
    EXPECT_EQ(codes(inner), ends);
    EXPECT_EQ(treeInvariantErrors(fi), "");
    // Empties the subroutine for the next pass, including the control end that close() added,
    // which would otherwise stand before the new loops.
    LibdeleteStmt(outer);
    LibdeleteStmt(x);
    LibdeleteStmt(after);
    LibdeleteStmt(lastBifInBlobList1(sub));
  }
}

}  // namespace
