// Executable, call and input/output statements; branch and jump accessors;
// bodies refused when they already stand in a tree.
#include <set>

#include "stmt_fixture.h"

namespace {

// Tests compare this with everything written to stderr, so a second message or a different
// spelling fails as well.
std::string oneWarning(const char *text) { return std::string("Warning : ") + text + "\n"; }

TEST(Executable, DeclarationCodesAreNotExecutableAndEveryOtherStatementIs) {
  memoryFile("exec.f");
  // The codes are written as plain numbers, so the test does not follow if a constant is
  // renumbered.
  const std::set<int> decls{100, 101, 102, 130, 152, 154, 155, 156, 157, 158, 159, 160, 162, 163,
                            164, 165, 166, 167, 168, 169, 170, 171, 172, 186, 187, 190, 191, 192,
                            193, 250, 267, 279, 286, 294, 295, 801, 802, 803, 805, 840, 841};
  // A set swallows duplicates silently; the count shows when a code was listed twice or lost in an
  // edit.
  ASSERT_EQ(decls.size(), 41u);
  SgStatement *s = new SgStatement(ASSIGN_STMT);
  int executable = 0;
  for (int code = 0; code < 1100; code++) {
    if (!isABifNode(code)) continue;
    // One statement is given each code in turn. Codes that are no statement nodes were skipped
    // above, since the classification has no meaning for them.
    s->setVariant(code);
    if (decls.count(code)) {
      EXPECT_EQ(isSgExecutableStatement(s), nullptr) << code;
    } else {
      EXPECT_EQ(isSgExecutableStatement(s), s) << code;
      executable++;
    }
  }
  // Without a lower bound the loop would also pass if isABifNode turned down nearly every code.
  EXPECT_GT(executable, 100);
  EXPECT_EQ(isSgExecutableStatement(nullptr), nullptr);
}

TEST(Call, ArgumentsInOrderNameAndText) {
  memoryFile("call.f");
  SgSymbol *f = new SgSymbol(PROCEDURE_SYMB, "f");
  SgExpression *a = varRef(var("a")), *b = varRef(var("b"));

  SgCallStmt *bare = new SgCallStmt(*f);
  EXPECT_EQ(bare->numberOfArgs(), 0);
  EXPECT_EQ(bare->arg(0), nullptr);
  EXPECT_EQ(bare->name(), f);
  // The called procedure hangs on the call expression, where name() finds it; the statement's own
  // symbol slot stays empty.
  EXPECT_EQ(bare->symbol(), nullptr);

  SgCallStmt *c = new SgCallStmt(*f);
  c->addArg(*a);
  c->addArg(*b);
  EXPECT_EQ(c->numberOfArgs(), 2);
  // Comparing pointers, not text, shows that arg() returns the very expression that was added. An
  // index past the end gives null, as the check for arg(2) shows.
  EXPECT_EQ(c->arg(0), a);
  EXPECT_EQ(c->arg(1), b);
  EXPECT_EQ(c->arg(2), nullptr);
  EXPECT_EQ(isSgCallStmt(c), c);
  EXPECT_STREQ(c->unparseToBuf(), "      call f (a,b)\n");

  llnd *args = addToExprList(addToExprList(nullptr, a->thellnd), b->thellnd);
  SgCallStmt *listed = new SgCallStmt(*f, *LlndMapping(args));
  EXPECT_EQ(listed->name(), f);
  EXPECT_EQ(listed->numberOfArgs(), 2);

  // A CALL record without call expression takes one at its first argument.
  SgCallStmt *raw = static_cast<SgCallStmt *>(new SgStatement(CALL_STMT));
  // With no call expression there is no place to read the procedure from, so name() gives null and
  // the argument count is 0.
  EXPECT_EQ(raw->name(), nullptr);
  EXPECT_EQ(raw->numberOfArgs(), 0);
  raw->addArg(*a);
  EXPECT_EQ(raw->numberOfArgs(), 1);
  EXPECT_EQ(raw->arg(0), a);
}

TEST(Assign, SlotsAndRegistrationOfPointerAssignment) {
  memoryFile("assign.f");
  SgExpression *x = varRef(var("x")), *y = varRef(var("y"));
  SgAssignStmt *as = new SgAssignStmt(*x, *y);
  EXPECT_EQ(as->lhs(), x);
  EXPECT_EQ(as->rhs(), y);
  as->replaceRhs(*x);
  EXPECT_EQ(as->rhs(), x);

  SgExpression *p = varRef(var("p")), *t = varRef(var("t"));
  SgPointerAssignStmt *pa = nullptr;
  std::string err = stderrOf([&] { pa = new SgPointerAssignStmt(*p, *t); });
  EXPECT_EQ(err, "");  // the operands are not copied
  EXPECT_EQ(pa->variant(), POINTER_ASSIGN_STMT);
  // Mapping the low-level node back must yield the original wrapper. If the constructor had
  // registered another one for the same node, pointers held by callers would no longer match.
  EXPECT_EQ(LlndMapping(p->thellnd), p);
  EXPECT_EQ(LlndMapping(t->thellnd), t);
  EXPECT_EQ(pa->lhs(), p);
  // The two kinds of assignment are kept apart: a pointer assignment passes only its own test,
  // though it has the same left and right slots.
  EXPECT_EQ(isSgAssignStmt(pa), nullptr);
  EXPECT_EQ(isSgPointerAssignStmt(pa), pa);

  SgCExpStmt *ce = new SgCExpStmt(*x, *y);
  // The statement does not hold the assignment directly. Its expression is a list cell, and the
  // first entry of that cell is the ASSIGN_OP node with x on the left and y on the right.
  llnd *cell = ce->expr()->thellnd;
  ASSERT_EQ(cell->variant, EXPR_LIST);
  llnd *op = cell->entry.Template.ll_ptr1;
  ASSERT_EQ(op->variant, ASSIGN_OP_EXPR);
  EXPECT_EQ(op->entry.Template.ll_ptr1.get(), x->thellnd);
  EXPECT_EQ(op->entry.Template.ll_ptr2.get(), y->thellnd);
  EXPECT_EQ(ce->expr(0), ce->expr());
}

TEST(InputOutput, SlotsCodesAndMessages) {
  memoryFile("io.f");
  SgExpression *specs = list1(intConst(6)), *items = list1(varRef(var("a")));
  for (int code : {READ_STMT, WRITE_STMT, PRINT_STMT}) {
    SgInputOutputStmt *io = nullptr;
    EXPECT_EQ(stderrOf([&] { io = new SgInputOutputStmt(code, *specs, *items); }), "");
    EXPECT_EQ(io->specList(), specs);
    EXPECT_EQ(io->itemList(), items);
    EXPECT_EQ(isSgInputOutputStmt(io), io);
  }
  SgInputOutputStmt *odd = nullptr;
  // A wrong code is reported but not refused: the statement is still made and keeps the code it
  // was given. Only the isSg test then turns it down, so callers cannot take a non-null object as
  // proof of a valid code.
  EXPECT_EQ(stderrOf([&] { odd = new SgInputOutputStmt(OPEN_STMT, *specs, *items); }),
            oneWarning("illegal variant for SgInputOutputStmt"));
  EXPECT_EQ(odd->variant(), OPEN_STMT);
  EXPECT_EQ(isSgInputOutputStmt(odd), nullptr);

  SgIOControlStmt *ctl = nullptr;
  EXPECT_EQ(stderrOf([&] { ctl = new SgIOControlStmt(VAR_DECL_STMT, *specs); }),
            oneWarning("illegal variant for SgIOControlStmt"));
  EXPECT_EQ(ctl->variant(), VAR_DECL_STMT);
  SgIOControlStmt *open = new SgIOControlStmt(OPEN_STMT, *specs);
  EXPECT_EQ(open->controlSpecList(), specs);
  EXPECT_EQ(isSgIOControlStmt(open), open);
  EXPECT_STREQ(open->unparseToBuf(), "      open (6)\n");
  // The call answers null and prints the message even for a statement that isSgIOControlStmt
  // accepts.
  EXPECT_EQ(stderrOf([&] { EXPECT_EQ(isSgIOStmt(open), nullptr); }), oneWarning("Sorry, not implemented yet"));

  SgExpression *stat = varRef(var("s"));
  for (int code : {ALLOCATE_STMT, DEALLOCATE_STMT}) {
    SgHeapStmt *h = new SgHeapStmt(code, *items, *stat);
    EXPECT_EQ(isSgHeapStmt(h), h);
    EXPECT_EQ(h->allocationList(), items);
    EXPECT_EQ(h->statVariable(), stat);
  }
  SgNullifyStmt *nl = new SgNullifyStmt(*items);
  EXPECT_EQ(nl->nullifyList(), items);
}

TEST(Branches, AccessorsOfIfArithIfSwitchAndCase) {
  UnitFile u;
  SgSymbol *x = u.x;
  SgLabel *l10 = new SgLabel(10), *l20 = new SgLabel(20), *l30 = new SgLabel(30);
  SgArithIfStmt *ai = new SgArithIfStmt(*varRef(x), *l10, *l20, *l30);
  // label() counts from 0 and gives a reference expression, not the label itself, so the label is
  // read from the node below. Index 3 is past the three targets.
  ASSERT_NE(ai->label(1), nullptr);
  EXPECT_EQ(ai->label(1)->variant(), LABEL_REF_EXPR);
  EXPECT_EQ(ai->label(1)->thellnd->entry.label_ref.lab_ptr.get(), l20->thelabel);
  EXPECT_EQ(ai->label(3), nullptr);

  SgForStmt *loop = new SgForStmt(*var("i"), *intConst(1), *intConst(3), *assign(x, 5));
  SgIfStmt *ifs = new SgIfStmt(*gt(varRef(x), intConst(0)), *loop, *assign(x, 6), *var("blk"));
  // trueBody counts from 1 in the order of the text and steps into nested constructs: number 1 is
  // the loop and number 2 the assignment inside it, whose parent is the loop and not the IF.
  EXPECT_EQ(ifs->trueBody(), loop);
  EXPECT_EQ(ifs->trueBody(2)->variant(), ASSIGN_STMT);
  EXPECT_EQ(ifs->trueBody(2)->controlParent(), loop);
  EXPECT_EQ(ifs->trueBody(0), nullptr);
  EXPECT_EQ(ifs->falseBody()->variant(), ASSIGN_STMT);
  EXPECT_STREQ(ifs->construct_name()->identifier(), "blk");

  SgStatement *c1 = new SgCaseOptionStmt(*list1(intConst(1)), *assign(x, 1));
  SgSwitchStmt *sw = new SgSwitchStmt(*varRef(x), *c1, *var("sel"));
  EXPECT_EQ(sw->numberOfCaseOptions(), 1);
  SgCaseOptionStmt *c2 = new SgCaseOptionStmt(*list1(intConst(2)), *assign(x, 2));
  // A new case goes to the front, so c2 takes index 0 and c1 moves to 1.
  sw->addCaseOption(*c2);
  EXPECT_EQ(sw->caseOption(0), c2);
  EXPECT_EQ(sw->caseOption(1), c1);
  EXPECT_EQ(sw->caseOption(2), nullptr);
  // The value is added and not put in place of the old one: the list (2) grows to two entries with
  // 7 at index 1.
  c2->setCaseRange(0, *intConst(7));
  EXPECT_EQ(exprListLength(c2->caseRangeList()->thellnd), 2);
  EXPECT_EQ(c2->caseRange(1)->thellnd->entry.ival, 7);
  // The closing control end names the construct: "end select sel".
  EXPECT_NE(std::string(sw->unparseToBuf()).find("end select sel\n"), std::string::npos) << sw->unparseToBuf();
}

TEST(Jumps, LabelsNamesCodesAndTests) {
  memoryFile("jumps.f");
  SgLabel *l10 = new SgLabel(10), *l20 = new SgLabel(20);
  SgGotoStmt *g = new SgGotoStmt(*l10);
  EXPECT_EQ(g->branchLabel(), l10);
  SgComputedGotoStmt *cg = new SgComputedGotoStmt(*varRef(var("k")), *l10);
  cg->addLabel(*l20);
  // One target comes from the constructor and one from addLabel.
  EXPECT_EQ(cg->numberOfTargets(), 2);
  EXPECT_EQ(isSgLabelListStmt(cg), cg);

  SgSymbol *name = var("outer");
  SgExitStmt *ex = new SgExitStmt(*name);
  EXPECT_EQ(ex->constructName(), name);
  EXPECT_EQ(isSgControlEndStmt(ex), nullptr);
  EXPECT_EQ(isSgExitStmt(ex), ex);
  EXPECT_EQ((new SgCycleStmt(*name))->constructName(), name);
  SgStopOrPauseStmt *pause = new SgStopOrPauseStmt(PAUSE_STMT, nullptr);
  // The class can be constructed with PAUSE_STMT, but the test function answers null for that
  // code.
  EXPECT_EQ(isSgStopOrPauseStmt(pause), nullptr);
  EXPECT_EQ(pause->exp(), nullptr);

  EXPECT_EQ((new SgReturnStmt())->variant(), RETURN_STMT);
  SgExpression *v = intConst(1);
  SgReturnStmt *r = nullptr;
  // In a Fortran file the value draws a warning, yet the statement is made and keeps it.
  EXPECT_EQ(stderrOf([&] { r = new SgReturnStmt(*v); }), oneWarning("Fortran return does not have expression"));
  EXPECT_EQ(r->variant(), RETURN_STMT);
  EXPECT_EQ(r->returnValue(), v);
  // Opening a C file makes it the current one, and the same constructor now picks the C return
  // code. The order of these lines matters for that reason.
  memoryFile("jumps.c", LANG_C);
  EXPECT_EQ((new SgReturnStmt())->variant(), C_RETURN_STMT);
}

// A statement already in a tree is not taken as a body: the rest of its
// file would follow it into the construct.
TEST(Bodies, StatementInATreeIsRefused) {
  UnitFile u;
  SgWhileStmt *w = nullptr;
  std::string err = stderrOf([&] { w = new SgWhileStmt(*gt(varRef(u.x), intConst(0)), *u.first); });
  EXPECT_NE(err.find("already in a tree"), std::string::npos) << err;
  // The refused body leaves the loop with nothing but its control end, and u.first stays where it
  // was under the unit.
  EXPECT_EQ(listCodes(w), std::vector<int>{CONTROL_END_STMT});
  EXPECT_EQ(u.first->controlParent(), u.unit);
  EXPECT_EQ(treeInvariantErrors(u.fi), "");

  SgIfStmt *ifs = new SgIfStmt(*gt(varRef(u.x), intConst(0)), *assign(u.x, 1));
  u.first->insertStmtAfter(*ifs, *u.unit);
  // The same rule holds for a replacement. The refusal comes before the old body is dropped, so
  // the IF still has its assignment.
  err = stderrOf([&] { ifs->replaceTrueBody(*u.first); });
  EXPECT_NE(err.find("already in a tree"), std::string::npos);
  EXPECT_EQ(listCodes(ifs), (std::vector<int>{ASSIGN_STMT, CONTROL_END_STMT}));
  // Extracted, it is welcome.
  u.first->extractStmt();
  ifs->replaceTrueBody(*u.first);
  EXPECT_EQ(ifs->trueBody(), u.first);
  EXPECT_EQ(treeInvariantErrors(u.fi), "");
}

TEST(LogicalIf, ConvertingKeepsOneControlEnd) {
  UnitFile u;
  SgLogIfStmt *li = new SgLogIfStmt(*gt(varRef(u.x), intConst(0)), *assign(u.x, 1));
  u.first->insertStmtAfter(*li, *u.unit);
  // The conversion changes the statement in place and returns the same object. The body
  // constructor has already closed the statement, so no second control end may be added.
  EXPECT_EQ(li->convertLogicIf(), static_cast<SgStatement *>(li));
  EXPECT_EQ(li->variant(), IF_THEN_ELSE_STMT);
  EXPECT_EQ(listCodes(li), (std::vector<int>{ASSIGN_STMT, CONTROL_END_STMT}));
  EXPECT_EQ(treeInvariantErrors(u.fi), "");

  SgWhereStmt *wh = new SgWhereStmt(*gt(varRef(u.x), intConst(0)), *assign(u.x, 2));
  // A WHERE has the method too, but is no logical if: it answers null and keeps its code.
  EXPECT_EQ(wh->convertLogicIf(), nullptr);
  EXPECT_EQ(wh->variant(), WHERE_STMT);

  // One built open (no control end) gets its control end when converted.
  SgLogIfStmt *open = new SgLogIfStmt(LOG_IF_STMT);
  open->setBody(*assign(u.x, 3));
  // Goes behind the last node of the first IF; inserted after `li` itself it would land in that
  // IF's body.
  li->lastNodeOfStmt()->insertStmtAfter(*open, *u.unit);
  EXPECT_EQ(open->convertLogicIf(), static_cast<SgStatement *>(open));
  EXPECT_EQ(listCodes(open), (std::vector<int>{ASSIGN_STMT, CONTROL_END_STMT}));
  EXPECT_EQ(treeInvariantErrors(u.fi), "");
}

// Before the first statement of an ELSE part means at the front of the ELSE
// part, with or without the IF given as parent.
TEST(Insert, BeforeFirstOfElseGoesToTheElsePart) {
  // Both runs must give the same tree, since without a parent the method has to find the IF from
  // the position of f.
  for (bool parent_given : {true, false}) {
    SCOPED_TRACE(parent_given ? "parent given" : "no parent");
    UnitFile u;
    SgStatement *t = assign(u.x, 1), *f = assign(u.x, 2);
    SgIfStmt *ifs = new SgIfStmt(*gt(varRef(u.x), intConst(0)), *t, *f);
    u.first->insertStmtAfter(*ifs, *u.unit);
    SgStatement *s = assign(u.x, 3);
    if (parent_given)
      f->insertStmtBefore(*s, *ifs);
    else
      f->insertStmtBefore(*s);
    // In the order of the text, the place before f borders on the end of the true part. These
    // checks show that s is the new head of the else part, that f follows it, and that the true
    // part still begins with t.
    EXPECT_EQ(ifs->falseBody(), s);
    EXPECT_EQ(s->controlParent(), ifs);
    EXPECT_EQ(s->lexNext(), f);
    EXPECT_EQ(ifs->trueBody(), t);
    EXPECT_EQ(treeInvariantErrors(u.fi), "");
  }
}

}  // namespace
