// DO loops: the range accessors in both layouts, the loop variable's
// handle, and the closing line every Fortran form prints.
#include <functional>

#include "stmt_fixture.h"

namespace {

// Two places print this text: the constructor in the CStep row, and start() and end() on a Fortran
// loop that has no range.
const char kSorry[] = "Sorry, not implemented yet";

// Holds two separate sets of operands. The loops are built from lo, hi and st, and the setters
// later store lo2, hi2 and st2, so a pointer comparison tells an old value from a new one.
struct Kit {
  SgSymbol *i = var("i");
  SgExpression *lo = intConst(1), *hi = varRef(var("n")), *st = intConst(2);
  SgExpression *lo2 = intConst(5), *hi2 = varRef(var("m")), *st2 = intConst(3);
  // Makes a new assignment at each call, so two loops built from one Kit never share a body
  // statement.
  SgStatement *body() { return assign(var("x"), 1); }
};

// ranged and refuses are not opposites. CStep has both false: its start() and end() give null
// without printing anything.
struct Row {
  const char *name;
  int lang;
  std::function<SgForStmt *(Kit &)> build;
  const char *buildMessage;  // stderr of the constructor, "" for none
  bool ranged;               // start(), end() and step() give lo, hi and st
  bool refuses;              // start() and end() report and give null
};

// GoogleTest finds this overload by argument lookup and prints the row's name in messages. Without
// it the struct would be shown as raw bytes.
void PrintTo(const Row &r, std::ostream *os) { *os << r.name; }

const Row kRows[] = {
    {"FortranStep", LANG_FORTRAN, [](Kit &k) { return new SgForStmt(*k.i, *k.lo, *k.hi, *k.st, *k.body()); }, "",
     true, false},
    {"FortranExprs", LANG_FORTRAN, [](Kit &k) { return new SgForStmt(*k.lo, *k.hi, *k.st, *k.body()); }, "", true,
     false},
    {"FortranNoRange", LANG_FORTRAN,
     [](Kit &k) { return new SgForStmt(k.i, nullptr, nullptr, nullptr, nullptr); }, "", false, true},
    {"CExprs", LANG_C, [](Kit &k) { return new SgForStmt(*k.lo, *k.hi, *k.st, *k.body()); }, "", true, false},
    {"CStep", LANG_C, [](Kit &k) { return new SgForStmt(*k.i, *k.lo, *k.hi, *k.st, *k.body()); }, kSorry, false,
     false},
};

class DoAccessors : public ::testing::TestWithParam<Row> {};

TEST_P(DoAccessors, GetAndSetStartEndStep) {
  const Row &r = GetParam();
  memoryFile("loop.f", r.lang);
  Kit k;
  SgForStmt *d = nullptr;
  std::string err = stderrOf([&] { d = r.build(k); });
  // The constructor's message is matched as a part of stderr, while a row with "" demands that
  // nothing at all is printed.
  if (*r.buildMessage)
    EXPECT_NE(err.find(r.buildMessage), std::string::npos) << err;
  else
    EXPECT_EQ(err, "");
  EXPECT_EQ(isSgForStmt(d), d);

  bool fortran = r.lang == LANG_FORTRAN;
  SgExpression *s = nullptr, *e = nullptr;
  // Both accessors run in one capture, so a refusing row must show exactly two warnings, one for
  // each call.
  err = stderrOf([&] {
    s = d->start();
    e = d->end();
  });
  if (r.refuses) {
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(e, nullptr);
    EXPECT_EQ(err, std::string("Warning : ") + kSorry + "\n" + "Warning : " + kSorry + "\n");
  } else {
    EXPECT_EQ(err, "");
    EXPECT_EQ(s, r.ranged ? k.lo : nullptr);
    EXPECT_EQ(e, r.ranged ? k.hi : nullptr);
  }
  EXPECT_EQ(d->step(), r.ranged ? k.st : nullptr);

  // Setting keeps an existing range record and makes one only when none is
  // there.
  llnd *rangeBefore = d->thebif->entry.Template.ll_ptr1;
  // The end is set before the start on purpose. In the row without a range this leaves a new
  // DDOT_EXPR with an empty first operand, which the checks below can see only until setStart
  // fills it.
  d->setEnd(*k.hi2);
  if (fortran && r.refuses) {
    llnd *made = d->thebif->entry.Template.ll_ptr1;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->variant, DDOT_EXPR);
    EXPECT_EQ(made->entry.Template.ll_ptr1.get(), nullptr);
    EXPECT_EQ(d->start(), nullptr);
  }
  d->setStart(*k.lo2);
  d->setStep(*k.st2);
  // Where a range already existed, the three setters must edit that node in place, so its address
  // is the same as before.
  if (fortran && !r.refuses) {
    EXPECT_EQ(d->thebif->entry.Template.ll_ptr1.get(), rangeBefore);
  }
  EXPECT_EQ(d->start(), k.lo2);
  EXPECT_EQ(d->end(), k.hi2);
  EXPECT_EQ(d->step(), k.st2);
  // The layouts differ in this slot: a C loop has the step's node in ll_ptr3, while a Fortran loop
  // leaves it null even though step() gives st2.
  EXPECT_EQ(d->thebif->entry.Template.ll_ptr3.get(), fortran ? nullptr : k.st2->thellnd);
}

INSTANTIATE_TEST_SUITE_P(Layouts, DoAccessors, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row> &i) { return std::string(i.param.name); });

// The returned value is a copy; the loop variable keeps its registered
// handle.
TEST(DoName, CopyLeavesTheRegisteredHandle) {
  memoryFile("loop.f");
  Kit k;
  SgForStmt d(*k.i, *k.lo, *k.hi, *k.st, *k.body());
  std::string err = stderrOf([&] {
    // The copy dies when the lambda returns, so the mapping check below covers its destruction as
    // well as its construction.
    SgSymbol copy = d.doName();
    EXPECT_EQ(copy.thesymb, k.i->thesymb);
  });
  EXPECT_EQ(err, "Warning : SgSymbol: no copy constructor allowed\n");
  EXPECT_EQ(SymbMapping(k.i->thesymb), k.i);
  // The cast gives the first null a type, which selects the constructor taking pointers. A loop
  // without a variable still returns a symbol object, with a null thesymb.
  SgForStmt bare(static_cast<SgSymbol *>(nullptr), nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(bare.doName().thesymb, nullptr);
}

// Every Fortran form closes with one "enddo", from its END_DO_STMT or from
// its control end.
TEST(DoPrint, EveryFortranFormClosesWithOneEnddo) {
  memoryFile("loop.f");
  Kit k;
  SgForStmt *forms[] = {new SgForStmt(*k.i, *k.lo, *k.hi, *k.st, *k.body()),
                        new SgForStmt(k.i, k.lo, k.hi, nullptr, k.body()),
                        new SgForStmt(*k.i, *k.lo, *k.hi, *k.body()),
                        new SgForStmt(*k.lo, *k.hi, *k.st, *k.body())};
  for (SgForStmt *d : forms) {
    std::string text = d->unparseToBuf();
    // Equal first and last positions rule out a second "enddo". They would also be equal if there
    // were none, which the next check excludes by comparing the last six characters, "enddo" and
    // the newline.
    EXPECT_EQ(text.find("enddo"), text.rfind("enddo")) << text;
    EXPECT_EQ(text.substr(text.size() - 6), "enddo\n") << text;
    EXPECT_EQ(d->isEnddoLoop(), 1);
  }
  // The indices follow the order of forms: entry 0 has an END_DO_STMT before its control end,
  // entry 2 has the control end alone, and yet both print one "enddo".
  EXPECT_EQ(listCodes(forms[0]), (std::vector<int>{ASSIGN_STMT, END_DO_STMT, CONTROL_END_STMT}));
  EXPECT_EQ(listCodes(forms[2]), (std::vector<int>{ASSIGN_STMT, CONTROL_END_STMT}));
}

// Nests: the next, innermost and enclosing loops.
TEST(DoNest, NextInnermostAndPrevious) {
  memoryFile("loop.f");
  Kit k;
  SgForStmt *inner = new SgForStmt(*k.i, *k.lo, *k.hi, *k.body());
  SgForStmt *outer = new SgForStmt(*var("j"), *k.lo, *k.hi, *inner);
  EXPECT_EQ(outer->body(), inner);
  EXPECT_EQ(outer->getNextLoop(), inner);
  EXPECT_EQ(outer->getInnermostLoop(), inner);
  EXPECT_EQ(inner->getPreviousLoop(), outer);
  // The result is the depth of the nest, 2 for outer and inner.
  EXPECT_EQ(outer->isPerfectLoopNest(), 2);
  EXPECT_EQ(outer->endOfLoop(), nullptr);
}

}  // namespace
