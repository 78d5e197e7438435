// Statement templates of the Fortran set: unit headers and ends, labels on
// block ends, comments.
#include <gtest/gtest.h>

#include "unp_fixture.h"

namespace {

class Stmt : public UnpTest {
 protected:
  void SetUp() override {
    use(LANG_FORTRAN);
    TabNumber = 1;
  }
  bfnd *end_of(bfnd *parent) {
    bfnd *e = stmt(CONTROL_END_STMT);
    child(parent, e);
    return e;
  }
};

TEST_F(Stmt, MainProgramWithoutNameAndRecursivePrefix) {
  bfnd *prog = stmt(PROG_HEDR_STMT, make_symb(F, PROGRAM_SYMB, "_MAIN"));
  child(prog, stmt(CONTINUE_STMT));
  end_of(prog);
  // no PROGRAM statement: a bare "program" is no Fortran
  EXPECT_EQ(text(prog), "      continue\n      end program\n\n\n");

  symb *r = make_symb(F, PROCEDURE_SYMB, "r");
  r->attr = 0x8000;
  bfnd *sub = stmt(PROC_HEDR_STMT, r);
  end_of(sub);
  EXPECT_EQ(text(sub), "      recursive subroutine r()\n      end subroutine\n\n");
  r->attr = 0x8000 | 0x1;
  EXPECT_EQ(text(sub), "      subroutine r()\n      end subroutine\n\n");
}

// A DO closed by a control end prints "enddo" once, whether or not an END_DO
// statement stands before the control end; a labelled DO prints none.
TEST_F(Stmt, DoLoopEnds) {
  symb *i = sym("i");
  auto loop = [&](Label *l, bool end_do) {
    bfnd *d = stmt(FOR_STMT, i, expr(DDOT_EXPR, num(1), num(2)));
    d->entry.Template.lbl_ptr = l;
    child(d, stmt(CONTINUE_STMT));
    if (end_do) child(d, stmt(END_DO_STMT));
    end_of(d);
    return d;
  };
  EXPECT_EQ(text(loop(nullptr, false)), "      do  i=1,2\n         continue\n      enddo\n");
  EXPECT_EQ(text(loop(nullptr, true)), "      do  i=1,2\n         continue\n      enddo\n");
  EXPECT_EQ(TabNumber, 1);
  bfnd *labelled = loop(make_label(F, 7), false);
  EXPECT_EQ(text(labelled), "      do 7 i=1,2\n         continue\n");
  blob *last = labelled->entry.Template.bl_ptr1;
  while (last->next) last = last->next;
  last->ref->label = make_label(F, 8);
  EXPECT_EQ(text(labelled), "      do 7 i=1,2\n         continue\n8         continue\n");
}

TEST_F(Stmt, LabelsOfBlockIfAndItsEnd) {
  bfnd *ifs = stmt(IF_THEN_ELSE_STMT, nullptr, var("p"));
  ifs->label = make_label(F, 5);
  child(ifs, stmt(CONTINUE_STMT));
  end_of(ifs)->label = make_label(F, 30);
  EXPECT_EQ(text(ifs), "5      if (p) then\n         continue\n30      endif\n");
}

TEST_F(Stmt, CommentsPrintBeforeTheStatementUnlessSwitchedOff) {
  bfnd *s = stmt(CONTINUE_STMT);
  s->entry.Template.cmnt_ptr = make_comment(F, "! note", 0);
  EXPECT_EQ(text(s), "\n! note\n      continue\n");  // the newline a Fortran comment needs
  s->entry.Template.cmnt_ptr = make_comment(F, "! note\n", 0);
  EXPECT_EQ(text(s), "\n! note\n      continue\n");
  CommentOut = 1;
  EXPECT_EQ(text(s), "      continue\n");
  CommentOut = 0;
}

TEST_F(Stmt, PrintShowsOnlyTheValuesOfSpecifierPairs) {
  llnd *pair = expr(SPEC_PAIR, str(KEYWORD_VAL_EXPR, "fmt"), str(KEYWORD_VAL_EXPR, "*"));
  bfnd *p = stmt(PRINT_STMT, nullptr, pair, expr(EXPR_LIST, expr(SPEC_PAIR, str(KEYWORD_VAL_EXPR, "x"), var("v"))));
  EXPECT_EQ(text(p), "      print fmt=*, v\n");
}

}  // namespace
