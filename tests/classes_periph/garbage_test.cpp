#include "fixture.h"

namespace {
// A memory file whose expression chain is e1..e5 (ids 1 to 5).
struct Chain : ::testing::Test {
  file_obj *f = nullptr;
  SgFile *file = nullptr;
  llnd *e[6] = {};
  SgStatement *stmt = nullptr;
  void SetUp() override {
    f = memoryFile("g.f");
    ASSERT_EQ(f->head_llnd, nullptr);
    for (int i = 1; i <= 5; i++) e[i] = makeInt(i);
    ASSERT_EQ(e[5]->id, 5);
    file = new SgFile("g.f");
  }
  // A statement of the file holding the given expressions in its slots.
  SgStatement *root(llnd *a, llnd *b = nullptr) {
    SgStatement *g = BfndMapping(f->global_bfnd);
    SgStatement *s = new SgStatement(ASSIGN_STMT, nullptr, nullptr, a ? LlndMapping(a) : nullptr,
                                     b ? LlndMapping(b) : nullptr, nullptr);
    g->insertStmtAfter(*s, *g);
    return s;
  }
  int chainLength() {
    int n = 0;
    for (llnd *x = f->head_llnd; x; x = x->thread) n++;
    return n;
  }
};
}  // namespace

// Expression 2 of 5 is reached by nothing: the rest move down one id with
// their handles and attributes, and nothing stays above the new count.
TEST_F(Chain, RemovesTheUnreachedAndRenumbersTheRest) {
  root(e[3], e[4]);
  SgExpression *h4 = LlndMapping(e[4]);
  SgExpression *h5 = LlndMapping(e[5]);
  h4->addAttribute(40);
  h5->addAttribute(SG_ATTR_NOGARBAGE);  // nothing reaches e5 but it stays
  std::string out = stdoutOf([&] { EXPECT_EQ(file->expressionGarbageCollection(0, 1), 1); });
  EXPECT_EQ(out, "garbage collection in process, please wait (did you had coffee yet?)\n");

  EXPECT_EQ(chainLength(), 4);
  EXPECT_EQ(e[1]->id, 1);  // the head stays though nothing reaches it
  EXPECT_EQ(e[3]->id, 2);
  EXPECT_EQ(e[4]->id, 3);
  EXPECT_EQ(e[5]->id, 4);
  EXPECT_EQ(f->num_llnds, 4);
  EXPECT_EQ(f->cur_llnd, e[5]);
  EXPECT_EQ(LlndMapping(e[4]), h4);
  EXPECT_EQ(llndTableClass[3], h4);
  EXPECT_EQ(h4->numberOfAttributes(), 1);
  EXPECT_EQ(h4->attributeType(0), 40);
  EXPECT_EQ(h5->attributeType(0), SG_ATTR_NOGARBAGE);
  for (int i = 1; i <= 4; i++) {
    SgExpression *h = static_cast<SgExpression *>(llndTableClass[i]);
    ASSERT_NE(h, nullptr) << i;
    EXPECT_EQ(h->thellnd->id, i);
    EXPECT_EQ(h->numberOfAttributes(SG_ATTR_GC_MARK), 0);
  }
  EXPECT_EQ(llndTableClass[5], nullptr);
  EXPECT_EQ(llndTableAttribute[5], nullptr);

  // the next expression takes id 5 without an earlier one's handle or list
  SgExpression *fresh = new SgExpression(INT_VAL_EXPR);
  EXPECT_EQ(fresh->id(), 5);
  EXPECT_EQ(fresh->numberOfAttributes(), 0);
  EXPECT_EQ(LlndMapping(fresh->thellnd), fresh);
}

TEST_F(Chain, EverythingReachedChangesNothing) {
  SgExpression *list = new SgExpression(EXPR_LIST, LlndMapping(e[2]), LlndMapping(e[3]), nullptr);
  root(e[1], list->thellnd);
  root(e[4], e[5]);
  SgExpression *h3 = LlndMapping(e[3]);
  EXPECT_EQ(file->expressionGarbageCollection(0, 0), 0);
  EXPECT_EQ(chainLength(), 6);
  EXPECT_EQ(e[3]->id, 3);
  EXPECT_EQ(LlndMapping(e[3]), h3);
  EXPECT_EQ(list->id(), 6);
}

// Statement annotations, def and use expressions keep what they reach,
// with its operands; so do named constants and type lengths.
TEST_F(Chain, RootsOutsideTheSlots) {
  SgStatement *s = root(nullptr);
  SgExpression *pair = new SgExpression(DDOT_EXPR, LlndMapping(e[2]), LlndMapping(e[3]), nullptr);
  s->addAttribute(SG_ATTR_ANNOTATION, pair, sizeof(SgExpression));
  s->addAttribute(SG_ATTR_DEF_ROOT, LlndMapping(e[4]), sizeof(SgExpression));
  symb *c = newSymbol(CONSTANT_SYMB, "c", nullptr);
  c->entry.Template.const_value = e[5];
  data_type *t = newNode(TYPE_CHAR);
  SgExpression *len = new SgExpression(INT_VAL_EXPR);
  t->entry.Template.ranges = len->thellnd;
  SgExpression *lost = new SgExpression(INT_VAL_EXPR);
  EXPECT_EQ(file->expressionGarbageCollection(0, 0), 1);
  EXPECT_EQ(chainLength(), 7);
  EXPECT_EQ(len->id(), 7);
  // a handle the collection did not make is left to its user, without record
  EXPECT_EQ(lost->thellnd, nullptr);
  delete lost;
  EXPECT_EQ(LlndMapping(e[2])->id(), 2);
}

// Expressions that types hold in their other words stay, and records
// made after the collection do not reuse them.
TEST_F(Chain, TypesKeepTheirArgumentAndKindExpressions) {
  root(e[1]);
  SgExpression *arg = new SgValueExp(8);
  SgDerivedTemplateType *tt = new SgDerivedTemplateType(nullptr, nullptr);
  tt->addArg(arg);
  llnd *list = tt->thetype->entry.templ_decl.args;
  data_type *kt = newNode(TYPE_KIND);
  kt->entry.kind_decl.kindexp = e[2];
  EXPECT_EQ(file->expressionGarbageCollection(1, 0), 3);  // e3, e4, e5
  EXPECT_EQ(tt->numberOfArgs(), 1);
  EXPECT_EQ(tt->arg(0), arg);
  EXPECT_EQ(arg->thellnd->variant, INT_VAL_EXPR);
  EXPECT_EQ(list->variant, EXPR_LIST);
  llnd *fresh[4];
  for (llnd *&x : fresh) x = makeInt(9);
  for (llnd *x : fresh) {
    EXPECT_NE(x, list);
    EXPECT_NE(x, arg->thellnd);
    EXPECT_NE(x, e[2]);
  }
  EXPECT_EQ(kt->entry.kind_decl.kindexp.get(), e[2]);
  EXPECT_EQ(e[2]->variant, INT_VAL_EXPR);
}

// An extracted statement that is still held keeps its expressions and can
// be inserted again.
TEST_F(Chain, ExtractedStatementsKeepTheirExpressions) {
  SgStatement *s = root(e[2], e[3]);
  root(e[4], e[5]);
  SgStatement *held = s->extractStmt();
  ASSERT_EQ(held, s);
  EXPECT_EQ(file->expressionGarbageCollection(1, 0), 0);
  EXPECT_EQ(held->expr(0)->thellnd, e[2]);
  EXPECT_EQ(e[2]->id, 2);
  SgStatement *g = BfndMapping(f->global_bfnd);
  g->insertStmtAfter(*held, *g);
  EXPECT_EQ(treeInvariantErrors(f), "");
}

// With recycling on, the next expression reuses a removed record.
TEST_F(Chain, RecycledRecordsAreReused) {
  root(e[3], e[4]);
  llnd *gone2 = e[2];
  llnd *gone5 = e[5];
  EXPECT_EQ(file->expressionGarbageCollection(1, 0), 2);
  EXPECT_EQ(chainLength(), 3);
  SgExpression *a = new SgExpression(INT_VAL_EXPR);
  SgExpression *b = new SgExpression(INT_VAL_EXPR);
  EXPECT_EQ(a->thellnd, gone2);
  EXPECT_EQ(b->thellnd, gone5);
  EXPECT_EQ(a->id(), 4);
  EXPECT_EQ(b->id(), 5);
  EXPECT_EQ(a->numberOfAttributes(), 0);
  resetFreeListForExpressionNode();
}

TEST(Collector, MarkWriter) {
  int mark[2] = {1, 1};
  std::string out = stdoutOf([&] {
    saveattXXXGarbage(mark, stdout);
    saveattXXXGarbage(nullptr, stdout);
  });
  EXPECT_EQ(out, "Value of the attributes---> 1  1\n");
}
