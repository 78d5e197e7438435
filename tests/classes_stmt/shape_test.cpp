// The shape of every construct built by a constructor: its two child lists,
// the tree invariants when detached, inside a unit, after its body is
// replaced and after saving and reading the file back.
#include <functional>

#include "stmt_fixture.h"

namespace {

// Short names for the variant codes, so that the lists in the table read like the children they
// describe.
constexpr int IF = IF_THEN_ELSE_STMT, AS = ASSIGN_STMT, CE = CONTROL_END_STMT, ED = END_DO_STMT,
              CASE = CASE_OPTION_STMT;
using Codes = std::vector<int>;

// x and i are shared by everything one Kit builds, while each method call makes new nodes, so an
// old body and its replacement are distinct.
struct Kit {
  SgSymbol *x = var("x"), *i = var("i");
  SgStatement *body() { return twoBody(x); }
  SgExpression *cond() { return gt(varRef(x), intConst(0)); }
  SgExpression *num(int v) { return intConst(v); }
  SgStatement *cases() {
    SgStatement *c1 = new SgCaseOptionStmt(*list1(num(1)), *assign(x, 1));
    // The second option is threaded after the last statement of the first one's construct. Linking
    // it directly to c1 would cut off the body of c1.
    threadEnd(c1->thebif)->thread = (new SgCaseOptionStmt(*list1(num(2)), *assign(x, 2)))->thebif;
    return c1;
  }
};

// An empty replace skips the replacement step, and l1After and l2After are then not read. That is
// why SwitchUnnamed can give NONE there although its first list is not empty.
struct Row {
  const char *name;
  int lang;
  std::function<SgStatement *(Kit &)> build;
  Codes l1, l2;
  // Replaces a body with what the kit makes; the list it replaces; the
  // lists afterwards.
  std::function<void(SgStatement *, Kit &)> replace;
  // 1 or 2 names the child list whose old head is checked after the replacement; 0 means that no
  // body is taken out.
  int replaced;
  Codes l1After, l2After;
};

void PrintTo(const Row &r, std::ostream *os) { *os << r.name; }

const int F = LANG_FORTRAN, C = LANG_C;
// Only direct children are listed. twoBody gives a nested IF and "x = 2", hence IF, AS; the "x =
// 1" belongs to the nested IF. OPEN has no control end because in a WHERE block with an ELSEWHERE
// part the closing statement stands in the second list.
const Codes BODY_DO{IF, AS, ED, CE}, BODY{IF, AS, CE}, OPEN{IF, AS}, NONE{};

// The cast is unchecked, so only rows that build an SgForStmt may use this.
void setBodyFor(SgStatement *s, Kit &k) { static_cast<SgForStmt *>(s)->set_body(*k.body()); }

// The C loops that take a loop variable end up with empty lists, while DoExprsC keeps its body.
// DoWhile is edited through SgWhileStmt and Where through SgLogIfStmt. LogIfFalseClause and IfThen
// start with an empty second list and gain a whole one, control end included.
const Row kRows[] = {
    {"DoStep", F, [](Kit &k) { return new SgForStmt(*k.i, *k.num(1), *k.num(9), *k.num(2), *k.body()); }, BODY_DO,
     NONE, setBodyFor, 1, BODY_DO, NONE},
    {"DoStepC", C, [](Kit &k) { return new SgForStmt(*k.i, *k.num(1), *k.num(9), *k.num(2), *k.body()); }, NONE,
     NONE, nullptr, 0, NONE, NONE},
    {"DoPointers", F,
     [](Kit &k) { return new SgForStmt(k.i, k.num(1), k.num(9), k.num(2), k.body()); }, BODY, NONE, setBodyFor,
     1, BODY, NONE},
    {"DoPointersC", C,
     [](Kit &k) { return new SgForStmt(k.i, k.num(1), k.num(9), k.num(2), k.body()); }, NONE, NONE, nullptr, 0,
     NONE, NONE},
    {"DoNoStep", F, [](Kit &k) { return new SgForStmt(*k.i, *k.num(1), *k.num(9), *k.body()); }, BODY, NONE,
     setBodyFor, 1, BODY, NONE},
    {"DoNoStepC", C, [](Kit &k) { return new SgForStmt(*k.i, *k.num(1), *k.num(9), *k.body()); }, NONE, NONE,
     nullptr, 0, NONE, NONE},
    {"DoExprs", F, [](Kit &k) { return new SgForStmt(*k.num(1), *k.num(9), *k.num(2), *k.body()); }, BODY, NONE,
     setBodyFor, 1, BODY, NONE},
    {"DoExprsC", C, [](Kit &k) { return new SgForStmt(*k.num(1), *k.cond(), *k.num(2), *k.body()); }, BODY, NONE,
     setBodyFor, 1, BODY, NONE},
    {"Forall", F, [](Kit &k) { return new SgForallStmt(*k.cond(), *k.body()); }, BODY, NONE, nullptr, 0, BODY,
     NONE},
    {"ForallMask", F, [](Kit &k) { return new SgForallStmt(*k.cond(), *k.cond(), *k.body()); }, BODY, NONE,
     nullptr, 0, BODY, NONE},
    {"While", F, [](Kit &k) { return new SgWhileStmt(*k.cond(), *k.body()); }, BODY, NONE,
     [](SgStatement *s, Kit &k) { static_cast<SgWhileStmt *>(s)->replaceBody(*k.body()); }, 1, BODY, NONE},
    {"DoWhile", C, [](Kit &k) { return new SgDoWhileStmt(*k.cond(), *k.body()); }, BODY, NONE,
     [](SgStatement *s, Kit &k) { static_cast<SgWhileStmt *>(s)->replaceBody(*k.body()); }, 1, BODY, NONE},
    {"LogIf", F, [](Kit &k) { return new SgLogIfStmt(*k.cond(), *k.body()); }, BODY, NONE,
     [](SgStatement *s, Kit &k) { static_cast<SgLogIfStmt *>(s)->setBody(*k.body()); }, 1, BODY, NONE},
    {"LogIfFalseClause", F, [](Kit &k) { return new SgLogIfStmt(*k.cond(), *k.body()); }, BODY, NONE,
     [](SgStatement *s, Kit &k) { static_cast<SgLogIfStmt *>(s)->addFalseClause(*k.body()); }, 2, BODY,
     BODY},
    {"Where", F, [](Kit &k) { return new SgWhereStmt(*k.cond(), *k.body()); }, BODY, NONE,
     [](SgStatement *s, Kit &k) { static_cast<SgLogIfStmt *>(s)->setBody(*k.body()); }, 1, BODY, NONE},
    {"IfNamed", F, [](Kit &k) { return new SgIfStmt(*k.cond(), *k.body(), *k.body(), *var("blk")); }, BODY, BODY,
     [](SgStatement *s, Kit &k) { static_cast<SgIfStmt *>(s)->replaceFalseBody(*k.body()); }, 2, BODY, BODY},
    {"IfElse", F, [](Kit &k) { return new SgIfStmt(*k.cond(), *k.body(), *k.body()); }, BODY, BODY,
     [](SgStatement *s, Kit &k) { static_cast<SgIfStmt *>(s)->replaceTrueBody(*k.body()); }, 1, BODY, BODY},
    {"IfThen", F, [](Kit &k) { return new SgIfStmt(*k.cond(), *k.body()); }, BODY, NONE,
     [](SgStatement *s, Kit &k) { static_cast<SgIfStmt *>(s)->replaceFalseBody(*k.body()); }, 2, BODY, BODY},
    {"WhereBlock", F, [](Kit &k) { return new SgWhereBlockStmt(*k.cond(), *k.body(), *k.body()); }, OPEN, BODY,
     [](SgStatement *s, Kit &k) { static_cast<SgIfStmt *>(s)->replaceTrueBody(*k.body()); }, 1, OPEN, BODY},
    {"Switch", F, [](Kit &k) { return new SgSwitchStmt(*k.cond(), *k.cases(), *var("sel")); }, Codes{CASE, CASE, CE},
     NONE,
     [](SgStatement *s, Kit &k) {
       // The new option must land before the control end: CASE, CASE, CE becomes CASE, CASE, CASE,
       // CE.
       static_cast<SgSwitchStmt *>(s)->addCaseOption(*new SgCaseOptionStmt(*k.cond(), *k.body()));
     },
     0, Codes{CASE, CASE, CASE, CE}, NONE},
    {"SwitchUnnamed", F, [](Kit &k) { return new SgSwitchStmt(*k.cond(), *k.cases()); }, Codes{CASE, CASE, CE},
     NONE, nullptr, 0, NONE, NONE},
    {"CaseOption", F, [](Kit &k) { return new SgCaseOptionStmt(*k.cond(), *k.body(), *var("sel")); }, BODY, NONE,
     [](SgStatement *s, Kit &k) { static_cast<SgCaseOptionStmt *>(s)->setBody(*k.body()); }, 1, BODY, NONE},
};

class Shape : public ::testing::TestWithParam<Row> {};

// Codes of both lists of the construct that follows the unit's first
// statement.
void expectLists(SgStatement *c, const Codes &l1, const Codes &l2) {
  EXPECT_EQ(listCodes(c, 1), l1);
  EXPECT_EQ(listCodes(c, 2), l2);
}

TEST_P(Shape, ListsAndTreeHoldThroughInsertReplaceAndReload) {
  const Row &r = GetParam();
  UnitFile u(r.lang);
  Kit k;
  SgStatement *c = nullptr;
  // Some constructors print a message, as the C loop with a variable and a step does. The capture
  // keeps it out of the test output, and its text is not checked here.
  stderrOf([&] { c = r.build(k); });
  expectLists(c, r.l1, r.l2);
  // This has to come before the insertion, because the helper treats c as the root of a file of
  // its own.
  EXPECT_EQ(detachedErrors(c), "");

  // The unit already holds "x = 0" as child 0, so the construct becomes child 1, both here and
  // after the reload.
  u.first->insertStmtAfter(*c, *u.unit);
  EXPECT_EQ(u.unit->childList1(1), c);
  expectLists(c, r.l1, r.l2);
  EXPECT_EQ(treeInvariantErrors(u.fi), "");

  if (r.replace) {
    // The old head is fetched before the replacement, since afterwards the list starts with the
    // new body. It is null when the second list was still empty.
    SgStatement *old = r.replaced ? (r.replaced == 1 ? c->childList1(0) : c->childList2(0)) : nullptr;
    r.replace(c, k);
    expectLists(c, r.l1After, r.l2After);
    EXPECT_EQ(treeInvariantErrors(u.fi), "");
    if (old && old->variant() == IF) {
      // The old body is one detached chain: the nested IF and the assignment.
      EXPECT_EQ(old->controlParent(), nullptr);
      // The walk passes the nested IF, "x = 1" and the nested control end, and must stop at "x =
      // 2". Ending on anything else would mean that the old body is still threaded into the
      // construct or took its control end along.
      bfnd *end = threadEnd(old->thebif);
      EXPECT_EQ(end->variant, AS);
      EXPECT_EQ(end->control_parent, nullptr);
    }
  }

  TempDir dir;
  std::string path = dir.file("shape.dep");
  LibsaveDepFile(path.c_str());
  // c is read again below for its variant, so the nodes built here must stay valid after the saved
  // file is opened.
  SgProject *p = openProject({path});
  SgFile *f = p->file(0);
  // The first statement of the file is the global one, and the program unit is its first child.
  SgStatement *unit = f->firstStatement()->childList1(0);
  ASSERT_NE(unit, nullptr);
  SgStatement *back = unit->childList1(1);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->variant(), c->variant());
  // The file was saved after any replacement, so the expected lists depend on whether the row had
  // one.
  expectLists(back, r.replace ? r.l1After : r.l1, r.replace ? r.l2After : r.l2);
  EXPECT_EQ(treeInvariantErrors(f->filept), "");
}

INSTANTIATE_TEST_SUITE_P(Constructors, Shape, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row> &i) { return std::string(i.param.name); });

}  // namespace
