/*
 * Checks how statements, labels, symbols and types are copied, on a small program tree built by
 * hand. Dup::SetUp builds a loop with jumps to labels inside and outside it; the fixture tests
 * copy parts of that tree, or nodes added to it, and compare pointers in copy and original. One
 * copy is also written to disk and read back. The death test stands apart: it needs only a current
 * file and a statement without a parent.
 */
#include <unistd.h>

#include <cstdio>

#include "qfixture.h"
#include "tb_depfile.h"
#include "tb_dup.h"
#include "tb_exprlist.h"
#include "tb_project.h"
#include "tree_check.h"

namespace {

// program
//   do 10 i                    lbl_ptr 10
//     goto 10                  inside jump
//     goto 99                  outside jump
//     goto (10, 99), k         computed GOTO, one target each side
//     read (5, 20, err=10) x   FORMAT and ERR= labels
//     20 format
//     10 continue
//   99 continue
//   goto 10                    a jump into the old loop from outside
//   end
class Dup : public QueryFile {
 protected:
  // Order matters: the labels come first because the statements point to them, and rethread runs
  // after the last statement is appended, since it derives the thread from the finished lists. The
  // statbody links are set last, each to the statement carrying that label.
  void SetUp() override {
    QueryFile::SetUp();
    prog = stmt(PROG_HEDR_STMT, global);
    prog->entry.Template.symbol = newSymbol(PROGRAM_SYMB, "p", nullptr);
    l10 = label(10);
    l20 = label(20);
    l99 = label(99);
    loop = stmt(FOR_STMT, prog);
    loop->entry.Template.lbl_ptr = l10;
    loop->entry.Template.symbol = var("i");
    in_goto = stmt(GOTO_STMT, loop);
    in_goto->entry.Template.ll_ptr3 = labref(l10);
    out_goto = stmt(GOTO_STMT, loop);
    out_goto->entry.Template.ll_ptr3 = labref(l99);
    cgoto = stmt(COMPUTED_GOTO_STMT, loop);
    cgoto->entry.Template.ll_ptr1 = addToExprList(addToExprList(nullptr, labref(l10)), labref(l99));
    cgoto->entry.Template.ll_ptr2 = ref(var("k"));
    read = stmt(READ_STMT, loop);
    read->entry.Template.ll_ptr1 = labref(l20);
    llnd *err = newNode(ERR_LABEL_EXPR);
    err->entry.label_ref.lab_ptr = l10;
    // ERR= sits at item 1, behind the unit number, so a copy has to look for labels inside this
    // list as well as in ll_ptr1.
    read->entry.Template.ll_ptr3 = addToExprList(addToExprList(nullptr, makeInt(5)), err);
    fmt = stmt(FORMAT_STMT, loop);
    fmt->label = l20;
    cont = stmt(CONTINUE_STMT, loop);
    cont->label = l10;
    after = stmt(CONTINUE_STMT, prog);
    after->label = l99;
    back = stmt(GOTO_STMT, prog);
    back->entry.Template.ll_ptr3 = labref(l10);
    stmt(CONTROL_END_STMT, prog);
    rethread();
    l10->statbody = cont;
    l20->statbody = fmt;
    l99->statbody = after;
  }
  static Label *target(bfnd *go) { return go->entry.Template.ll_ptr3->entry.label_ref.lab_ptr; }
  static Label *item_label(llnd *list, int pos) { return getPositionInExprList(list, pos)->entry.label_ref.lab_ptr; }

  bfnd *prog, *loop, *in_goto, *out_goto, *cgoto, *read, *fmt, *cont, *after, *back;
  Label *l10, *l20, *l99;
};

TEST_F(Dup, LoopCopyRedirectsInsideLabelsOnly) {
  bfnd *copy = duplicateStmtsNoExtract(loop);
  ASSERT_NE(copy, nullptr);
  // the section is the loop and its seven statements, chained and detached
  std::vector<bfnd *> c;
  for (bfnd *b = copy; b; b = b->thread) c.push_back(b);
  // Seven is the loop header plus its six children. The statements behind the loop are absent, so
  // the copy's thread ends at the copied 10 continue.
  ASSERT_EQ(c.size(), 7u);
  bfnd *c_in = c[1], *c_out = c[2], *c_cgoto = c[3], *c_read = c[4], *c_fmt = c[5], *c_cont = c[6];
  EXPECT_EQ(copy->control_parent, nullptr);
  EXPECT_EQ(c_in->control_parent, copy);
  EXPECT_EQ(blobListLength(copy->entry.Template.bl_ptr1), 6);

  // new labels numbered above the file's highest, in statement order
  ASSERT_NE(c_fmt->label, nullptr);
  ASSERT_NE(c_cont->label, nullptr);
  // The highest number in the file is 99, so numbering goes on at 100. The FORMAT stands before
  // the CONTINUE, hence 20 becomes 100 and 10 becomes 101.
  EXPECT_EQ(c_fmt->label->stateno, 100);
  EXPECT_EQ(c_cont->label->stateno, 101);
  EXPECT_EQ(c_cont->label->statbody, c_cont);
  Label *n10 = c_cont->label, *n20 = c_fmt->label;

  EXPECT_EQ(copy->entry.Template.lbl_ptr.get(), n10);
  EXPECT_EQ(target(c_in), n10);
  // Label 99 lies outside the section, so the copied jump keeps the very same label object. The
  // computed GOTO below mixes both cases in one list: item 0 changes, item 1 does not.
  EXPECT_EQ(target(c_out), l99);
  EXPECT_EQ(item_label(c_cgoto->entry.Template.ll_ptr1, 0), n10);
  EXPECT_EQ(item_label(c_cgoto->entry.Template.ll_ptr1, 1), l99);
  EXPECT_EQ(c_read->entry.Template.ll_ptr1->entry.label_ref.lab_ptr.get(), n20);
  EXPECT_EQ(item_label(c_read->entry.Template.ll_ptr3, 1), n10);

  // the originals keep theirs
  EXPECT_EQ(loop->entry.Template.lbl_ptr.get(), l10);
  EXPECT_EQ(target(in_goto), l10);
  EXPECT_EQ(target(back), l10);
  EXPECT_EQ(item_label(cgoto->entry.Template.ll_ptr1, 0), l10);
  EXPECT_EQ(item_label(read->entry.Template.ll_ptr3, 1), l10);

  // inserted after the old loop, saved and read back, the tree holds
  insertBfndListIn(copy, cont, prog);
  EXPECT_EQ(treeInvariantErrors(fi), "");
  // mkdtemp writes the final name over the X characters, so dir has to be a writable array and not
  // a pointer to a literal.
  char dir[] = "/tmp/dupXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string path = std::string(dir) + "/copy.dep";
  renumberStatements(fi);
  ASSERT_EQ(writeNodes(fi, path.c_str()), 0);
  file_obj *back_in = open_file(path.c_str());
  ASSERT_NE(back_in, nullptr);
  EXPECT_EQ(treeInvariantErrors(back_in), "");
  int loops = 0;
  for (bfnd *b = back_in->head_bfnd; b; b = b->thread)
    if (b->variant == FOR_STMT) {
      loops++;
      // Thread order puts the inserted copy second. Its end label must come back as 101, which
      // shows that the new label went through the file too.
      if (loops == 2) {
        ASSERT_NE(b->entry.Template.lbl_ptr.get(), nullptr);
        EXPECT_EQ(b->entry.Template.lbl_ptr->stateno, 101);
      }
    }
  EXPECT_EQ(loops, 2);
  unlink(path.c_str());
  rmdir(dir);

  // a second copy goes on above the first
  bfnd *again = duplicateOneStmt(cont);
  EXPECT_EQ(again->label->stateno, 102);
  EXPECT_EQ(again->control_parent, nullptr);
}

TEST_F(Dup, SectionsAndDeclSpecs) {
  loop->decl_specs = 4;
  // A single statement is copied without its body, although the original has children and a
  // successor. It keeps decl_specs, which duplicateStmtsNoExtract below resets to 0.
  bfnd *one = duplicateOneStmt(loop);
  EXPECT_EQ(one->thread, nullptr);
  EXPECT_EQ(one->entry.Template.bl_ptr1.get(), nullptr);
  EXPECT_EQ(one->control_parent, nullptr);
  EXPECT_EQ(one->decl_specs, 4);
  EXPECT_EQ(one->entry.Template.lbl_ptr.get(), l10);  // label outside the section: shared
  EXPECT_EQ(duplicateStmtsNoExtract(loop)->decl_specs, 0);
  EXPECT_EQ(duplicateStmts(nullptr), nullptr);

  // the block from the loop on: the loop with its body, 99 continue, goto, end
  bfnd *block = duplicateStmtsBlock(loop);
  int n = 0;
  bfnd *last = nullptr;
  for (bfnd *b = block; b; b = b->thread) n++, last = b;
  EXPECT_EQ(n, 10);
  EXPECT_EQ(last->variant, CONTROL_END_STMT);
  EXPECT_EQ(block->decl_specs, 4);
}

// Runs without the fixture, so the file is made current by hand before newNode, as
// QueryFile::newFile does. EXPECT_EXIT runs the call in a child process, which must end with
// status 1 and print the message to stderr; the test process itself goes on.
TEST(DupDeath, BlockWithoutParentFailsNonZero) {
  InitNodeCodeTable();
  file_obj *f = static_cast<file_obj *>(calloc(1, sizeof(file_obj)));
  cur_file = pointer_on_file_proj = f;
  bfnd *lone = newNode(ASSIGN_STMT);
  EXPECT_EXIT(duplicateStmtsBlock(lone), ::testing::ExitedWithCode(1),
              "Error in duplicateStmtsBlock, can't find control parent");
}

TEST_F(Dup, SymbolsAndTypes) {
  // subroutine s(a): a = a + 1
  bfnd *sub = stmt(PROC_HEDR_STMT, global);
  symb *s = newSymbol(PROCEDURE_SYMB, "s", nullptr);
  symb *a = var("a", sub);
  s->entry.Template.in_list = a;
  s->entry.Template.func_hedr = sub;
  sub->entry.Template.symbol = s;
  bfnd *as = stmt(ASSIGN_STMT, sub);
  as->entry.Template.ll_ptr1 = ref(a);
  as->entry.Template.ll_ptr2 = newExpr(ADD_OP_EXPR, tint, ref(a), makeInt(1));
  stmt(CONTROL_END_STMT, sub);
  rethread();

  symb *s2 = duplicateSymbolLevel2(s);
  ASSERT_NE(s2, nullptr);
  bfnd *h2 = s2->entry.Template.func_hedr;
  ASSERT_NE(h2, nullptr);
  EXPECT_NE(h2, sub);
  // The routine has three statements, header, assignment and end, so three steps along the thread
  // lead from the copied header to the original one.
  EXPECT_EQ(h2->thread->thread->thread, sub);  // the copy comes first
  symb *a2 = s2->entry.Template.in_list;
  ASSERT_NE(a2, nullptr);
  EXPECT_NE(a2, a);
  // The copied body must use the copied parameter while the original body keeps a; otherwise the
  // two routines would share one variable.
  EXPECT_EQ(h2->thread->entry.Template.ll_ptr1->entry.Template.symbol.get(), a2);
  EXPECT_EQ(as->entry.Template.ll_ptr1->entry.Template.symbol.get(), a);
  EXPECT_EQ(treeInvariantErrors(fi), "");

  // replacement with a null end runs to the end of the chain
  symb *b = var("b");
  replaceSymbInStmts(sub, nullptr, a, b);
  EXPECT_EQ(as->entry.Template.ll_ptr2->entry.Template.ll_ptr1->entry.Template.symbol.get(), b);

  data_type *arr1 = make_type(fi, TYPE_ARRAY), *arr2 = make_type(fi, TYPE_ARRAY), *bad = make_type(fi, TYPE_ARRAY);
  arr1->entry.ar_decl.base_type = tint;
  arr2->entry.ar_decl.base_type = tint;
  arr2->entry.ar_decl.ranges = addToExprList(nullptr, makeInt(3));
  // Bounds do not count: arr1 has no ranges and arr2 has one, yet equal base types make them
  // match. bad has no base type, so it does not match arr1.
  EXPECT_EQ(isTypeEquivalent(arr1, arr2), 1);
  EXPECT_EQ(isTypeEquivalent(bad, arr1), 0);
  data_type *d1 = make_type(fi, TYPE_DERIVED), *d2 = make_type(fi, TYPE_DERIVED);
  d1->entry.derived_type.symbol = var("t");
  d2->entry.derived_type.symbol = var("t");
  // The two symbols are distinct objects; the shared name t is what makes the types match.
  EXPECT_EQ(isTypeEquivalent(d1, d2), 1);

  // a pointer-to-int expression gets a new pointer type; the old one is kept
  data_type *tfloat = make_type(fi, TYPE_FLOAT);
  data_type *pint = make_type(fi, TYPE_POINTER);
  pint->entry.base_type.base_type = tint;
  llnd *e = newExpr(VAR_REF_EXPR, pint, b);
  // Changing pint in place would retype any other expression pointing to it, so only e may be
  // redirected.
  replaceTypeInExpression(e, tint, tfloat);
  ASSERT_NE(e->type, pint);
  EXPECT_EQ(e->type->variant, TYPE_POINTER);
  EXPECT_EQ(e->type->entry.base_type.base_type.get(), tfloat);
  EXPECT_EQ(pint->entry.base_type.base_type.get(), tint);

  symb *copied = duplicateSymbolAcrossFiles(b, global);
  EXPECT_NE(copied, b);
  EXPECT_EQ(duplicateSymbolAcrossFiles(b, global), b);
}

// Fields copied with the structure that declares them belong to the owner
// given: base_name of the field view (the word the file saves).
TEST_F(Dup, CopiedFieldsBelongToTheNewOwner) {
  bfnd *st = stmt(STRUCT_STMT, global);
  symb *owner = newSymbol(VARIABLE_SYMB, "copy", tint);
  symb *field = newSymbol(FIELD_SYMB, "x", tint);
  field->scope = st;
  bfnd *decl = stmt(VAR_DECL_STMT, st);
  decl->entry.Template.ll_ptr1 = addToExprList(nullptr, newExpr(VAR_REF_EXPR, tint, field));
  stmt(CONTROL_END_STMT, st);
  rethread();

  // The statement itself is not copied: the reference inside decl is redirected in place, so the
  // new field is read through the original declaration.
  duplicateAllSymbolDeclaredInStmt(owner, st, nullptr);
  symb *copy = decl->entry.Template.ll_ptr1->entry.Template.ll_ptr1->entry.Template.symbol;
  ASSERT_NE(copy, field);
  EXPECT_EQ(copy->variant, FIELD_SYMB);
  EXPECT_EQ(copy->entry.field.base_name.get(), owner);
  // The two views keep base_name in separate words. This one staying null shows that the owner was
  // not stored through the wrong view.
  EXPECT_EQ(copy->entry.Template.base_name.get(), nullptr);
}

}  // namespace
