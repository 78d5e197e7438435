/*
 * Runs the record allocators on a file object made afresh for each test and checks how new records
 * are numbered, chained and counted, how expressions are built, copied and recycled, how zones
 * nest, and how a new declaration is spliced into a unit. Some allocators take the file as an
 * argument, others such as newNode work on the file set up as current, and several tests mix the
 * two. Alloc tests start from an empty file; Declare first adds a small statement tree, its thread
 * and a typed symbol to copy from. Expected ids follow from the records made earlier in the same
 * test, so an extra allocation shifts them.
 */
#include <vector>

#include "fixture.h"

using Alloc = CurrentFile;

// A file as the reader leaves it: n records of each kind, numbered 1..n.
static void fill_like_read(file_obj *fi, int n) {
  for (int i = 0; i < n; i++) {
    alloc_bfnd(fi)->variant = CONTINUE_STMT;
    alloc_llnd(fi)->variant = INT_VAL_EXPR;
    // The variant must be set before the next round: alloc_symb hands out the last symbol again
    // while its variant is still 0, so without it the loop would leave one symbol instead of n.
    alloc_symb(fi)->variant = VARIABLE_SYMB;
    alloc_type(fi)->variant = TYPE_INT;
    alloc_lab(fi);
    alloc_cmnt(fi);
  }
}

TEST_F(Alloc, IdsGoOnAfterTheFilesRecords) {
  fill_like_read(fi, 40);
  bfnd *last_read = fi->cur_bfnd;
  bfnd *b = newNode(ASSIGN_STMT);
  EXPECT_EQ(b->id, 41);
  EXPECT_EQ(fi->num_bfnds, 41);
  EXPECT_EQ(fi->cur_bfnd, b);
  // newNode moves cur_bfnd to the new statement but does not link it behind the last one read;
  // putting it in the thread is left to whoever inserts it.
  EXPECT_EQ(last_read->thread, nullptr);  // not threaded
  EXPECT_EQ(b->variant, ASSIGN_STMT);

  llnd *e = newNode(ADD_OP_EXPR);
  EXPECT_EQ(e->id, 41);
  EXPECT_EQ(fi->cur_llnd, e);
  symb *s = newSymbol(VARIABLE_SYMB, nullptr, nullptr);
  EXPECT_EQ(s->id, 41);
  EXPECT_EQ(s->ident, nullptr);
  // No scope was passed, so the symbol falls back to the file's first statement.
  EXPECT_EQ(s->scope, fi->head_bfnd);
  data_type *t = newNode(TYPE_POINTER);
  EXPECT_EQ(t->id, 41);
  EXPECT_EQ(int(t->entry.Template.dummy1), 1);  // indirection count
  Label *l = newNode(LABEL_PSEUDO_CODE);
  EXPECT_EQ(l->id, 41);
  cmnt *c = newNode(COMMENT_PSEUDO_CODE);
  EXPECT_EQ(c->id, 41);
  // fill_like_read asks for no list cells, so the count is taken here and compared by difference
  // instead of with 41.
  int cells = fi->num_blobs;
  newNode(BLOB_PSEUDO_CODE);
  EXPECT_EQ(fi->num_blobs, cells + 1);

  // Chains end with the new records.
  int n = 0;
  // Expressions, unlike statements, are linked when made: the walk meets the 40 records read and
  // the new one.
  for (llnd *p = fi->head_llnd; p; p = p->thread) n++;
  EXPECT_EQ(n, 41);
  Label *lab = fi->head_lab;
  while (lab->next) lab = lab->next;
  EXPECT_EQ(lab, l);
  cmnt *cm = fi->head_cmnt;
  while (cm->thread) cm = cm->thread;
  EXPECT_EQ(cm, c);
}

TEST_F(Alloc, CommentsAndLabelsFromAnEmptyFileChainInOrder) {
  cmnt *a = newNode(COMMENT_PSEUDO_CODE);
  cmnt *b = newNode(COMMENT_PSEUDO_CODE);
  EXPECT_EQ(fi->head_cmnt, a);
  EXPECT_EQ(a->thread, b);
  // The chain has a head and a tail by now, yet cur_cmnt is still null, so code that appends
  // cannot take the cursor for the end of the chain. Labels behave alike below.
  EXPECT_EQ(fi->cur_cmnt, nullptr);
  Label *x = newNode(LABEL_PSEUDO_CODE);
  Label *y = newNode(LABEL_PSEUDO_CODE);
  EXPECT_EQ(fi->head_lab, x);
  EXPECT_EQ(x->next, y);
  EXPECT_EQ(fi->cur_lab, nullptr);
}

TEST_F(Alloc, NewExprTakesSymbolAndOperandsByTheTable) {
  data_type *t = newNode(TYPE_INT);
  symb *s = newSymbol(VARIABLE_SYMB, "x", t);
  EXPECT_STREQ(s->ident, "x");
  llnd *a = newExpr(INT_VAL_EXPR, t);
  // What newExpr reads after the type depends on the node code: nothing is given here,
  // VAR_REF_EXPR takes a symbol, FUNC_CALL_EXPR a symbol and then an operand, ADD_OP_EXPR two
  // operands.
  llnd *b = newExpr(VAR_REF_EXPR, t, s);
  EXPECT_EQ(b->entry.Template.symbol, s);
  EXPECT_EQ(b->entry.Template.ll_ptr1, nullptr);
  llnd *call = newExpr(FUNC_CALL_EXPR, t, s, a);
  EXPECT_EQ(call->entry.Template.symbol, s);
  EXPECT_EQ(call->entry.Template.ll_ptr1, a);
  llnd *add = newExpr(ADD_OP_EXPR, t, a, b);
  EXPECT_EQ(add->entry.Template.symbol, nullptr);
  EXPECT_EQ(add->entry.Template.ll_ptr1, a);
  EXPECT_EQ(add->entry.Template.ll_ptr2, b);
  // hasNodeASymb does not answer for this code and its table length is 2, so a and b must land in
  // the operand slots.
  llnd *cr = newExpr(CONST_REF_EXPR, t, a, b);  // carries a symbol, yet takes two operands
  EXPECT_EQ(cr->entry.Template.symbol, nullptr);
  EXPECT_EQ(cr->entry.Template.ll_ptr1, a);
  EXPECT_EQ(cr->entry.Template.ll_ptr2, b);
  EXPECT_EQ(add->type, t);
  llnd *bare = newExpr(ADD_OP_EXPR, t);  // missing operands read as null
  EXPECT_EQ(bare->entry.Template.ll_ptr1, nullptr);
  EXPECT_EQ(bare->entry.Template.ll_ptr2, nullptr);
}

TEST_F(Alloc, MakeIntUsesTheFilesIntegerType) {
  // The file has no type records yet, so the constant is made all the same, with a null type.
  llnd *none = makeInt(3);
  EXPECT_EQ(none->type, nullptr);
  newNode(TYPE_FLOAT);
  data_type *ti = newNode(TYPE_INT);
  // A second integer type, made after ti, shows that the first match is taken; the float before ti
  // shows that other types are passed over.
  newNode(TYPE_INT);
  llnd *v = makeInt(-17);
  EXPECT_EQ(v->variant, INT_VAL_EXPR);
  EXPECT_EQ(v->type, ti);
  EXPECT_EQ(int(v->entry.ival), -17);
  // The value is kept twice, in the entry and in const_val, and both must agree.
  EXPECT_EQ(v->const_val, -17);
}

TEST_F(Alloc, CopyLlNodeNumbersTheCopyInPreOrder) {
  fill_like_read(fi, 5);
  symb *s = newSymbol(VARIABLE_SYMB, "a", nullptr);
  // (a(1) + 2) * op326(a, dim 3)
  llnd *one = makeInt(1);
  llnd *ref = newExpr(ARRAY_REF_EXPR, nullptr, s, newExpr(EXPR_LIST, nullptr, one, nullptr));
  llnd *sum = newExpr(ADD_OP_EXPR, nullptr, ref, makeInt(2));
  llnd *op = newNode(ARRAY_OP_326_EXPR);
  op->entry.array_op.symbol = s;
  op->entry.array_op.dim = 3;
  llnd *prod = newExpr(MULT_OP_EXPR, nullptr, sum, op);
  prod->attr = 9;
  // Five expressions were read and seven made for the tree, so the count is 12 and the copy should
  // carry ids 13 to 19.
  int first = fi->num_llnds + 1;

  llnd *c = copyLlNode(prod);
  std::vector<llnd *> order;
  // Walks source and copy side by side with a stack of pairs, collecting the copies in the order
  // they are met.
  std::vector<std::pair<llnd *, llnd *>> todo{{prod, c}};
  while (!todo.empty()) {
    auto [src, cp] = todo.back();
    todo.pop_back();
    ASSERT_NE(cp, nullptr);
    ASSERT_NE(cp, src);
    EXPECT_EQ(cp->variant, src->variant);
    EXPECT_EQ(cp->entry.w[0].w, src->entry.w[0].w);
    order.push_back(cp);
    // This node uses the array_op layout, with a dimension number among its fields, so the walk
    // stops here and does not read the entry as two operand pointers.
    if (src->variant == ARRAY_OP_326_EXPR) {
      EXPECT_EQ(int(cp->entry.array_op.dim), 3);
      continue;
    }
    // The right operand is pushed first so that the left one is popped first, which makes the walk
    // pre-order.
    if (src->entry.Template.ll_ptr2) todo.push_back({src->entry.Template.ll_ptr2, cp->entry.Template.ll_ptr2});
    if (src->entry.Template.ll_ptr1) todo.push_back({src->entry.Template.ll_ptr1, cp->entry.Template.ll_ptr1});
  }
  ASSERT_EQ(order.size(), 7u);
  // Expected order is product, sum, array reference, its list, 1, 2, op326. The source was built
  // from the leaves up, so copying in order of the source ids would fail here.
  for (size_t i = 0; i < order.size(); i++) EXPECT_EQ(order[i]->id, first + int(i));
  EXPECT_EQ(c->attr, 9);
  EXPECT_EQ(fi->cur_llnd, order.back());
  EXPECT_EQ(copyLlNode(nullptr), nullptr);

  int before = Warning_count;
  // A type record passed off as an expression: the copy is refused with null, one line on stderr
  // and one step of Warning_count.
  llnd *not_expr = reinterpret_cast<llnd *>(newNode(TYPE_INT).p);
  EXPECT_EQ(stderr_of([&] { EXPECT_EQ(copyLlNode(not_expr), nullptr); }),
            "Warning : bif_copy_node != low_level_node\n");
  EXPECT_EQ(Warning_count, before + 1);
}

TEST_F(Alloc, FreeListIsReusedFirstInFirstOutZeroFilled) {
  llnd *a = newNode(ADD_OP_EXPR);
  llnd *b = newNode(VAR_REF_EXPR);
  llnd *c = newNode(INT_VAL_EXPR);
  c->entry.ival = 77;
  c->const_val = 77;
  libFreeExpression(a);  // mode off: ignored
  setFreeListForExpressionNode();
  // The release order c, a, b differs from the order of allocation, so the reuse checked below can
  // only come from the queue's own order.
  libFreeExpression(c);
  libFreeExpression(a);
  libFreeExpression(b);
  // Null adds nothing to the queue; otherwise the fourth request below would not get a new record.
  libFreeExpression(nullptr);
  int next_id = fi->num_llnds + 1;
  llnd *r1 = newNode(MULT_OP_EXPR);
  llnd *r2 = newNode(MULT_OP_EXPR);
  llnd *r3 = newNode(MULT_OP_EXPR);
  EXPECT_EQ(r1, c);
  EXPECT_EQ(r2, a);
  EXPECT_EQ(r3, b);
  // A recycled record gets the next free id, not the one it had before.
  EXPECT_EQ(r1->id, next_id);
  EXPECT_EQ(r3->id, next_id + 2);
  // c held 77 in both places, so zeros here show that the old contents were cleared on reuse.
  EXPECT_EQ(int(r1->entry.ival), 0);
  EXPECT_EQ(r1->const_val, 0);
  EXPECT_EQ(r1->variant, MULT_OP_EXPR);
  llnd *fresh = newNode(MULT_OP_EXPR);
  EXPECT_TRUE(fresh != a && fresh != b && fresh != c);

  // Mode off keeps the queue; its records wait for the next time.
  libFreeExpression(fresh);
  resetFreeListForExpressionNode();
  EXPECT_NE(newNode(MULT_OP_EXPR).p, static_cast<void *>(fresh));
  setFreeListForExpressionNode();
  // Takes the head of the queue directly: fresh, released before the mode went off, is still
  // there.
  EXPECT_EQ(allocateFreeListNodeExpression(), fresh);
}

TEST_F(Alloc, ZoneStackPushesAndPops) {
  EXPECT_EQ(Current_Allocated_Data, nullptr);
  make_a_malloc_stack();
  stack_chaining *bottom = Current_Allocated_Data;
  EXPECT_EQ(First_STACK, bottom);
  EXPECT_EQ(bottom->level, 0);
  make_a_malloc_stack();
  EXPECT_EQ(Current_Allocated_Data->level, 1);
  EXPECT_EQ(bottom->next, Current_Allocated_Data);
  char *p = static_cast<char *>(mymalloc(16));
  memset(p, 'x', 16);
  mymalloc(8);
  // The second request did not displace p, so the level keeps its zones in the order they were
  // asked for.
  EXPECT_EQ(Current_Allocated_Data->first->zone, p);
  // myfree takes no pointer: it pops the top level with both of its zones, not a single block.
  myfree();
  EXPECT_EQ(Current_Allocated_Data, bottom);
  EXPECT_EQ(bottom->next, nullptr);
  myfree();
  EXPECT_EQ(Current_Allocated_Data, nullptr);
  // Popping the last level clears both ends of the stack, so a later make_a_malloc_stack starts
  // again from nothing.
  EXPECT_EQ(First_STACK, nullptr);
}

// EXPECT_EXIT runs each statement in a child process, so the exits do not end the test. They also
// show why the fixture checks for a level before each myfree: with none left, the call ends the
// program.
TEST_F(Alloc, ZoneRequestWithoutLevelExits) {
  EXPECT_EXIT(mymalloc(4), ::testing::ExitedWithCode(1), "Warning : Allocated Stack not defined\n");
  EXPECT_EXIT(myfree(), ::testing::ExitedWithCode(1), "Warning : Stack not defined\n");
  make_a_malloc_stack();
  myfree();
  EXPECT_EXIT(mymalloc(4), ::testing::ExitedWithCode(1), "Warning : Allocated Stack not defined\n");
  ExpressionNodeInFreeList = 1;  // mode on without a queue
  EXPECT_EXIT(libFreeExpression(newNode(ADD_OP_EXPR)), ::testing::ExitedWithCode(1),
              "Warning : Free list for expression node not defined\n");
}

TEST_F(Alloc, ExplicitFileAllocatorsChainAndCount) {
  bfnd *a = alloc_bfnd(fi);
  bfnd *b = alloc_bfnd(fi);
  EXPECT_EQ(fi->head_bfnd, a);
  EXPECT_EQ(a->thread, b);
  // The loose statement is counted and takes id 3, but neither the thread nor cur_bfnd moves.
  bfnd *loose = alloc_bfndnt(fi);
  EXPECT_EQ(loose->id, 3);
  EXPECT_EQ(fi->cur_bfnd, b);
  EXPECT_EQ(b->thread, nullptr);

  symb *s1 = alloc_symb(fi);
  EXPECT_EQ(alloc_symb(fi), s1);  // still variant 0: given again, counted once
  EXPECT_EQ(fi->num_symbs, 1);
  s1->variant = VARIABLE_SYMB;
  symb *s2 = alloc_symb(fi);
  EXPECT_NE(s2, s1);
  EXPECT_EQ(s1->thread, s2);

  blob *cell = make_blob(fi, a, nullptr);
  EXPECT_EQ(cell->ref, a);
  EXPECT_EQ(fi->num_blobs, 1);

  bfnd *m = make_bfnd(fi, ASSIGN_STMT, s1, nullptr, nullptr, nullptr);
  EXPECT_EQ(b->thread, m);
  EXPECT_EQ(m->entry.assign.next_stat, nullptr);
  EXPECT_EQ(m->entry.Template.symbol, s1);
  // In contrast to alloc_bfndnt, cur_bfnd does move to the unthreaded statement here, so cur_bfnd
  // is not a sure sign of the thread's end.
  bfnd *nt = make_bfndnt(fi, CONTINUE_STMT, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(fi->cur_bfnd, nt);
  EXPECT_EQ(m->thread, nullptr);

  Label *lab = alloc_lab(fi);
  llnd *lr = make_llnd_label(fi, LABEL_REF_EXPR, lab);
  EXPECT_EQ(lr->entry.label_ref.lab_ptr, lab);

  // The direction text is 14 characters long; the record keeps the first 10, five pairs, and a
  // zero at index 10.
  dep *d = make_dep(fi, s1, 'f', lr, nullptr, a, b, "<=<=<=<=<=<=<=");
  EXPECT_EQ(std::string(d->direct), "<=<=<=<=<=");
  EXPECT_EQ(d->direct[10], 0);
  EXPECT_EQ(d->from.stmt, a);
  EXPECT_EQ(d->to.stmt, b);
  EXPECT_EQ(fi->head_dep, d);

  cmnt *c = make_comment(fi, "! hello", 3);
  EXPECT_STREQ(c->string, "! hello");
  EXPECT_EQ(c->type, 3);
  EXPECT_EQ(fi->cur_cmnt, c);
}

// Labels and comments made by newNode (statement copies) stay in the file's
// chains when the file's own allocators run next.
TEST_F(Alloc, NewNodeRecordsStayChainedAfterTheFileAllocators) {
  Label *first = make_label(fi, 5);
  Label *copied = newNode(LABEL_PSEUDO_CODE);
  Label *more = make_label(fi, 7);
  Label *again = newNode(LABEL_PSEUDO_CODE);
  Label *last = alloc_lab(fi);
  std::vector<Label *> labels;
  for (Label *l = fi->head_lab; l; l = l->next) labels.push_back(l);
  // All five labels must appear in the order made. Linking behind a cursor that newNode had not
  // moved would drop copied and again from the chain.
  EXPECT_EQ(labels, (std::vector<Label *>{first, copied, more, again, last}));
  EXPECT_EQ(int(labels.size()), fi->num_label);

  // from an empty chain: newNode first, the allocator after
  file_obj *g = static_cast<file_obj *>(calloc(1, sizeof(file_obj)));
  file_obj *keep = cur_file;
  // newNode takes no file argument, so both globals are pointed at g for the calls below and put
  // back afterwards.
  cur_file = pointer_on_file_proj = g;
  Label *x = newNode(LABEL_PSEUDO_CODE);
  Label *y = alloc_lab(g);
  cmnt *c1 = newNode(COMMENT_PSEUDO_CODE);
  cmnt *c2 = make_comment(g, "! b", 0);
  cur_file = pointer_on_file_proj = keep;
  EXPECT_EQ(g->head_lab, x);
  EXPECT_EQ(x->next, y);
  EXPECT_EQ(g->head_cmnt, c1);
  EXPECT_EQ(c1->thread, c2);
}

TEST_F(Alloc, MakeLabelFindsOrMakesAndClampsTheNumber) {
  Label *l10 = make_label(fi, 10);
  EXPECT_EQ(make_label(fi, 10), l10);
  EXPECT_EQ(l10->stateno, 10);
  Label *zero = nullptr;
  EXPECT_EQ(stderr_of([&] { zero = make_label(fi, 0); }), "Label out of range\n");
  EXPECT_EQ(zero->stateno, 0);
  // 100000 is too large and is turned into 0 as well, so the search finds the label made for 0 and
  // adds none.
  EXPECT_EQ(stderr_of([&] { EXPECT_EQ(make_label(fi, 100000), zero); }), "Label out of range\n");
  l10->scope = alloc_bfnd(fi);  // a scoped label is not the free one asked for
  EXPECT_NE(make_label(fi, 10), l10);
  // The three are the first 10, the 0, and the second 10 made once the first had a scope.
  EXPECT_EQ(fi->num_label, 3);
}

TEST_F(Alloc, WrappersWorkOnCurFileAndPrintIds) {
  file_obj other{};
  pointer_on_file_proj = &other;  // wrappers go to cur_file, not the current file
  // Each wrapper prints the id of its record, counted per kind: the second symbol prints 2 while
  // the first type prints 1 again.
  EXPECT_EQ(stderr_of([] { MakeSymb(VARIABLE_SYMB, "v"); }), "1\n");
  EXPECT_EQ(stderr_of([] { MakeSymb(VARIABLE_SYMB, "w"); }), "2\n");
  EXPECT_EQ(stderr_of([] { Maketype(TYPE_INT); }), "1\n");
  EXPECT_EQ(stderr_of([] { MakeBfnd(ASSIGN_STMT, nullptr, nullptr, nullptr, nullptr); }), "1\n");
  EXPECT_EQ(stderr_of([] { MakeLlnd(ADD_OP_EXPR, nullptr, nullptr, nullptr); }), "1\n");
  EXPECT_EQ(stderr_of([] { MakeLabel(5); }), "1\n");
  EXPECT_EQ(stderr_of([] { MakeComment("c", 0); }), "1\n");
  EXPECT_EQ(stderr_of([] { Makellnd_label(LABEL_REF_EXPR, nullptr); }), "");
  EXPECT_EQ(stderr_of([] { MakeBlob(nullptr, nullptr); }), "");
  EXPECT_EQ(fi->num_symbs, 2);
  // MakeLlnd and Makellnd_label each made one, though only the first printed its id.
  EXPECT_EQ(fi->num_llnds, 2);
  EXPECT_EQ(other.num_symbs, 0);
  // other is a local object, so the global must stop pointing at it before the test returns.
  pointer_on_file_proj = fi;
}

// A unit with two statements: global -> subroutine -> (s1, s2), threaded.
class Declare : public CurrentFile {
 protected:
  void SetUp() override {
    CurrentFile::SetUp();
    // make_bfnd threads the statements in the order made. Parents and child lists are filled in by
    // hand below, so that the lists read in pre-order match the thread.
    global = make_bfnd(fi, GLOBAL_STMT, nullptr, nullptr, nullptr, nullptr);
    unit = make_bfnd(fi, PROC_HEDR_STMT, nullptr, nullptr, nullptr, nullptr);
    s1 = make_bfnd(fi, ASSIGN_STMT, nullptr, nullptr, nullptr, nullptr);
    s2 = make_bfnd(fi, CONTINUE_STMT, nullptr, nullptr, nullptr, nullptr);
    unit->control_parent = global;
    s1->control_parent = s2->control_parent = unit;
    global->entry.Template.bl_ptr1 = make_blob(fi, unit, nullptr);
    unit->entry.Template.bl_ptr1 = make_blob(fi, s1, make_blob(fi, s2, nullptr));
    tint = make_type(fi, TYPE_INT);
    like = make_symb(fi, VARIABLE_SYMB, "k");
    like->type = tint;
  }
  std::vector<bfnd *> thread() const {
    std::vector<bfnd *> v;
    // The limit of 100 ends the walk if a faulty splice makes the thread circular; the comparison
    // then fails instead of the test hanging.
    for (bfnd *b = fi->head_bfnd; b && v.size() < 100; b = b->thread) v.push_back(b);
    return v;
  }
  bfnd *global, *unit, *s1, *s2;
  data_type *tint;
  symb *like;
};

TEST_F(Declare, ScalarGoesFirstInTheUnitWithoutCuttingTheThread) {
  fi->cur_bfnd = s1;  // the last statement made stands mid-thread
  // The dimension 1 asks for a scalar, and s2 leads to the unit through its control parent.
  symb *v = declare_variable("v", like, 1, s2);
  ASSERT_NE(v, nullptr);
  EXPECT_STREQ(v->ident, "v");
  EXPECT_EQ(v->variant, VARIABLE_SYMB);
  EXPECT_EQ(v->type, tint);
  bfnd *decl = unit->entry.Template.bl_ptr1->ref;
  EXPECT_EQ(decl->variant, VAR_DECL_STMT);
  EXPECT_EQ(unit->entry.Template.bl_ptr1->next->ref, s1);
  // The declaration must come straight after the unit's header in the thread as it does in the
  // list, with s1 still leading to s2.
  EXPECT_EQ(thread(), (std::vector<bfnd *>{global, unit, decl, s1, s2}));
  // Ids follow creation, not position: four statements exist already, so the declaration is number
  // 5 although it stands third.
  EXPECT_EQ(decl->id, fi->num_bfnds);
  llnd *item = decl->entry.var_decl.entities->entry.list.item;
  EXPECT_EQ(decl->entry.var_decl.entities->variant, EXPR_LIST);
  EXPECT_EQ(item->variant, VAR_REF_EXPR);
  EXPECT_EQ(item->entry.var_ref.symbol, v);
}

TEST_F(Declare, ArraysTakeADimensionOrTheLikeTypesRanges) {
  symb *a = declare_variable("a", like, 5, s1);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->type->variant, TYPE_ARRAY);
  EXPECT_EQ(a->type->entry.ar_decl.base_type, tint);
  EXPECT_EQ(int(a->type->entry.ar_decl.num_dimensions), 1);
  // The made type holds the constant 5 directly as its ranges, and the reference shares that same
  // node as its index.
  llnd *d = a->type->entry.ar_decl.ranges;
  EXPECT_EQ(int(d->entry.ival), 5);
  llnd *ref = unit->entry.Template.bl_ptr1->ref->entry.Template.ll_ptr1->entry.list.item;
  EXPECT_EQ(ref->variant, ARRAY_REF_EXPR);
  EXPECT_EQ(ref->entry.array_ref.index, d);

  // Typed like an array: the first item of its ranges is the subscript.
  llnd *n = make_llnd(fi, INT_VAL_EXPR, nullptr, nullptr, nullptr);
  data_type *arr = make_type(fi, TYPE_ARRAY);
  arr->entry.ar_decl.ranges = make_llnd(fi, EXPR_LIST, n, nullptr, nullptr);
  symb *like_array = make_symb(fi, VARIABLE_SYMB, "m");
  like_array->type = arr;
  int exprs = fi->num_llnds;
  symb *b = declare_variable("b", like_array, 0, s1);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->type, arr);
  llnd *bref = unit->entry.Template.bl_ptr1->ref->entry.Template.ll_ptr1->entry.list.item;
  EXPECT_EQ(bref->variant, ARRAY_REF_EXPR);
  EXPECT_EQ(bref->entry.array_ref.index, n);
  EXPECT_EQ(fi->num_llnds, exprs + 3);  // an unused constant, the reference, the list cell
  // Four statements from SetUp and one declaration for each of a and b.
  EXPECT_EQ(thread().size(), 6u);
}

TEST_F(Declare, RefusesWithItsMessages) {
  struct Case {
    const char *name;
    bool like, scope;
    const char *err;
  };
  // Each row leaves out one argument. The messages are matched to the character, so a change of
  // wording must be made here too.
  const Case cases[] = {
      {"x", false, true, "no Template in declare_varaible\n"},
      {nullptr, true, true, "no id in declare_variable\n"},
      {"x", true, false, "no scope in declare_varaible\n"},
  };
  for (const Case &k : cases) {
    // Starts non-null so that the null checked below must come from the call.
    symb *r = like;
    EXPECT_EQ(stderr_of([&] { r = declare_variable(k.name, k.like ? like : nullptr, 1, k.scope ? s1 : nullptr); }),
              k.err);
    EXPECT_EQ(r, nullptr);
  }
  symb *untyped = make_symb(fi, VARIABLE_SYMB, "u");
  EXPECT_EQ(stderr_of([&] { EXPECT_EQ(declare_variable("x", untyped, 1, s1), nullptr); }),
            "problems with type of like in declare_variable\n");
  // The unit itself as scope climbs to the file root.
  EXPECT_EQ(stderr_of([&] { EXPECT_EQ(declare_variable("x", like, 1, unit), nullptr); }),
            "bad scope in declare_variable \n");
  // None of the refused calls may leave a declaration behind in the thread.
  EXPECT_EQ(thread(), (std::vector<bfnd *>{global, unit, s1, s2}));
}
