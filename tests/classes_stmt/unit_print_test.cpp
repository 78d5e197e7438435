// A unit built through the statement classes prints as the expected Fortran,
// which gfortran accepts, and prints the same after saving and reading back.
#include "stmt_fixture.h"
#include "tb_types.h"
#include "unp_fixture.h"
#include "unparse.h"

namespace {

// Operands and symbol may be null: the star has none of them, and a whole array reference has only
// its symbol.
SgExpression *e(int code, SgExpression *l, SgExpression *r = nullptr, SgSymbol *s = nullptr) {
  return new SgExpression(code, l, r, s);
}

// Chains statements for a body: each one's construct is followed by the next.
SgStatement *chain(std::initializer_list<SgStatement *> ss) {
  // Linking from the end of the previous construct keeps its body in the thread. The list must not
  // be empty, because its first element is returned, and each statement must be detached so that
  // the walk ends at its own last statement.
  SgStatement *prev = nullptr;
  for (SgStatement *s : ss) {
    if (prev) threadEnd(prev->thebif)->thread = s->thebif;
    prev = s;
  }
  return *ss.begin();
}

SgExpression *list(std::initializer_list<SgExpression *> items) {
  llnd *l = nullptr;
  // The head is taken from each call's result, which lets the list start out as null.
  for (SgExpression *i : items) l = addToExprList(l, i->thellnd);
  return LlndMapping(l);
}

struct Built {
  file_obj *fi;
  SgStatement *unit;
};

Built buildUnit() {
  file_obj *fi = memoryFile("units.f");
  SgStatement *g = BfndMapping(fi->global_bfnd);
  SgStatement *unit =
      new SgStatement(PROG_HEDR_STMT, nullptr, new SgSymbol(PROGRAM_SYMB, "main", g), nullptr, nullptr, nullptr);
  g->insertStmtAfter(*unit);

  SgSymbol *i = var("i"), *n = var("n"), *k = var("k"), *a = var("a");
  SgSymbol *sub = new SgSymbol(PROCEDURE_SYMB, "sub");
  // The symbol is created with a name only, so its array type is assembled by hand: one dimension
  // over a float base. The extent 10 appears here and again in the declaration below, and the two
  // have to agree.
  data_type *arr = newNode(TYPE_ARRAY);
  arr->entry.ar_decl.base_type = GetAtomicType(TYPE_FLOAT);
  arr->entry.ar_decl.num_dimensions = 1;
  arr->entry.ar_decl.ranges = list({intConst(10)})->thellnd;
  a->thesymb->type = arr;
  SgExpression *real = LlndMapping(newExpr(TYPE_EXPR, GetAtomicType(TYPE_FLOAT)));
  SgStatement *decl = new SgStatement(VAR_DECL_STMT, nullptr, nullptr,
                                      list({e(ARRAY_REF_EXPR, list({intConst(10)}), nullptr, a)}), real, nullptr);

  auto ref = [](SgSymbol *s) { return varRef(s); };
  auto set = [&](SgExpression *lhs, int v) { return new SgAssignStmt(*lhs, *intConst(v)); };
  // Without subscripts the reference prints as plain "a", where the loop body's reference with a
  // list prints "a(i)".
  auto whole = [&] { return e(ARRAY_REF_EXPR, nullptr, nullptr, a); };

  SgStatement *loop =
      new SgForStmt(*i, *intConst(1), *ref(n), *intConst(2), *set(e(ARRAY_REF_EXPR, list({ref(i)}), nullptr, a), 0));

  // The ELSE IF is built as a full IF with both branches, then given its variant, and finally
  // passed as the false body of the outer IF. The whole chain prints a single "endif".
  SgIfStmt *elseIf = new SgIfStmt(*e(LT_OP_EXPR, ref(n), intConst(0)), *set(ref(n), 2), *set(ref(n), 3));
  elseIf->setVariant(ELSE_IF_STMT);
  SgStatement *ifs = new SgIfStmt(*gt(ref(n), intConst(1)), *set(ref(n), 1), *elseIf);

  SgStatement *where = new SgWhereBlockStmt(*gt(whole(), intConst(0)), *set(whole(), 1), *set(whole(), 2));

  // Each option takes a list of values, so the second one prints as "case (2,3)".
  SgStatement *cases = chain({new SgCaseOptionStmt(*list({intConst(1)}), *set(ref(k), 1)),
                              new SgCaseOptionStmt(*list({intConst(2), intConst(3)}), *set(ref(k), 2))});
  SgStatement *select = new SgSwitchStmt(*ref(n), *cases);

  SgLabel *l10 = new SgLabel(10), *l20 = new SgLabel(20);
  // The constructor takes the first target and addLabel appends the next, which gives "(10,20)" in
  // that order.
  SgComputedGotoStmt *computed = new SgComputedGotoStmt(*ref(k), *l10);
  computed->addLabel(*l20);
  SgStatement *cont = new SgContinueStmt();
  // The jumps only refer to the labels. Here 10 is attached to the CONTINUE, and below 20 to the
  // CALL, so that both targets exist when gfortran checks the unit.
  cont->setLabel(*l10);
  SgCallStmt *call = new SgCallStmt(*sub);
  call->addArg(*whole());
  call->addArg(*ref(n));
  call->setLabel(*l20);
  // One star node serves three statements: as the format beside unit 5 or 6 in READ and WRITE, and
  // alone in PRINT.
  SgExpression *star = e(STAR_EXPR, nullptr);

  // The order here is the order of the lines in kExpected, so a statement added or moved needs the
  // same change there.
  SgStatement *body =
      chain({decl, loop, ifs, where, select, new SgGotoStmt(*l10), computed,
             new SgArithIfStmt(*ref(n), *l10, *l20, *l10), cont, call,
             new SgInputOutputStmt(READ_STMT, *list({intConst(5), star}), *list({ref(n)})),
             new SgInputOutputStmt(WRITE_STMT, *list({intConst(6), star}), *list({whole()})),
             new SgInputOutputStmt(PRINT_STMT, *star, *list({ref(n)})), new SgStopOrPauseStmt(STOP_STMT, nullptr)});
  // Only the head is passed; the rest of the chain comes in with it along the thread.
  unit->insertStmtAfter(*body, *unit);
  return {fi, unit};
}

// The unparser's own spacing (an ELSE IF chain, a blank line after "end
// select") is kept as it prints.
const char kExpected[] =
    "      program main\n"
    "      real :: a(10)\n"
    "      do  i=1,n,2\n"
    "         a(i) = 0\n"
    "      enddo\n"
    "      if (n .gt. 1) then\n"
    "         n = 1\n"
    "       else if (n .lt. 0) then\n"
    "            n = 2\n"
    "          else\n"
    "            n = 3\n"
    "      endif\n"
    "      where (a .gt. 0)\n"
    "         a = 1\n"
    "      elsewhere\n"
    "         a = 2\n"
    "      endwhere\n"
    "      select case (n)\n"
    "         case (1)\n"
    "            k = 1\n"
    "         case (2,3)\n"
    "            k = 2\n"
    "      end select\n"
    "\n"
    "      goto 10\n"
    "      goto (10,20), k\n"
    "      if (n) 10,20,10\n"
    "10      continue\n"
    "20      call sub (a,n)\n"
    "      read (5,*) n\n"
    "      write (6,*) a\n"
    "      print *, n\n"
    "      stop\n"
    "      end program\n";

std::string printed(file_obj *fi) {
  TempDir dir;
  std::string out = dir.file("out.f");
  FILE *f = fopen(out.c_str(), "w");
  EXPECT_NE(f, nullptr);
  // The unparser is given only the output stream, so the file to print has to be selected first.
  SelectFile(fi);
  EXPECT_EQ(UnparseProgram(f), 0);
  // Closing flushes the buffered text before the file is read back.
  fclose(f);
  return read_file(out);
}

TEST(UnitPrint, ConstructsPrintAsFortranThatCompilesAndSurvivesReload) {
  Built b = buildUnit();
  EXPECT_EQ(treeInvariantErrors(b.fi), "");
  std::string text = printed(b.fi);
  // Searching for the expected text, not comparing the whole, allows the unparser to print
  // something around the unit.
  EXPECT_NE(text.find(kExpected), std::string::npos) << text;

  TempDir dir;
  std::string src = dir.file("unit.f");
  FILE *f = fopen(src.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fputs(text.c_str(), f);
  fclose(f);
  // The statements start in column 7 and the labels in column 1, so the text must be read as fixed
  // form. With -fsyntax-only gfortran checks it and generates no code.
  int rc = run_program({"gfortran", "-fsyntax-only", "-ffixed-form", src});
  // 127 is the usual exit code for a command that was not found. The skip leaves the test at once,
  // so without gfortran the reload checks below do not run either.
  if (rc == 127) GTEST_SKIP() << "gfortran not available";
  EXPECT_EQ(rc, 0) << "gfortran rejects:\n" << text;

  std::string dep = dir.file("unit.dep");
  LibsaveDepFile(dep.c_str());
  SgProject *p = openProject({dep});
  SgFile *back = p->file(0);
  EXPECT_EQ(treeInvariantErrors(back->filept), "");
  // The reloaded unit is compared with the full first print, not with kExpected, so a difference
  // outside the expected part counts too.
  EXPECT_EQ(printed(back->filept), text);
}

}  // namespace
