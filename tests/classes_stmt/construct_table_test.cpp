// Each construct the classes build, printed through the unparser and
// checked by the compiler: Fortran units with gfortran, C statements inside
// a small function with gcc (both -fsyntax-only).
#include <functional>

#include "stmt_fixture.h"
#include "tb_types.h"
#include "unp_fixture.h"
#include "unparse.h"

namespace {

// The unit being built: statements go after `last`, under `unit`.
struct Ctx {
  file_obj *fi = nullptr;
  // `unit` stays on the main program and `global` on the file's root node, while `last` moves
  // forward with each add(). printFortranUnit fills the fields by position, so their order here
  // has to match that initialiser.
  SgStatement *global = nullptr, *unit = nullptr, *last = nullptr;
  // Moving `last` to the final node of the new statement, not to the statement itself, keeps the
  // next add() behind a whole construct. With `last` left on a do loop's header, the following
  // statement would land inside the loop.
  SgStatement *add(SgStatement *s) {
    last->insertStmtAfter(*s, *unit);
    last = s->lastNodeOfStmt();
    return s;
  }
  // A unit of its own after the main program.
  SgStatement *addUnit(SgStatement *h) {
    // The parent is the global node and the place is behind the main program's final node, so the
    // new unit becomes a sibling and not a part of the main program. `last` is left alone, and
    // later add() calls still go to the main program.
    unit->lastNodeOfStmt()->insertStmtAfter(*h, *global);
    return h;
  }
};

// Every call makes a new symbol, even for a name used before. Rows that mention a variable several
// times therefore keep the pointer and pass it to ref(), so that all the references share one
// symbol.
SgSymbol *var(Ctx &c, const char *name) { return new SgSymbol(VARIABLE_SYMB, name, c.unit); }
SgExpression *ref(SgSymbol *s) { return varRef(s); }
SgExpression *num(int v) { return intConst(v); }

// The items are appended in the order given, the first call starting the list from null. Callers
// pass at least one item, so the mapping at the end has a node to wrap.
SgExpression *list(std::initializer_list<SgExpression *> items) {
  llnd *l = nullptr;
  for (SgExpression *i : items) l = addToExprList(l, i->thellnd);
  return LlndMapping(l);
}

// Both sides come in as pointers, but the expression operators return references. That is why
// callers write &(*ref(n) - *num(1)) for a computed right side.
SgStatement *set(SgExpression *lhs, SgExpression *rhs) { return new SgAssignStmt(*lhs, *rhs); }

// "real a(n)" declared at the front of the unit; the array symbol.
SgSymbol *realArray(Ctx &c, const char *name, int n) {
  // The size is needed in two places: in the ranges of the symbol's type and in the printed
  // declaration. Each gets its own num(n) node, and both must carry the same n.
  SgSymbol *a = var(c, name);
  data_type *arr = newNode(TYPE_ARRAY);
  arr->entry.ar_decl.base_type = GetAtomicType(TYPE_FLOAT);
  arr->entry.ar_decl.num_dimensions = 1;
  arr->entry.ar_decl.ranges = list({num(n)})->thellnd;
  a->thesymb->type = arr;
  SgExpression *real = LlndMapping(newExpr(TYPE_EXPR, GetAtomicType(TYPE_FLOAT)));
  SgStatement *decl = new SgStatement(VAR_DECL_STMT, nullptr, nullptr,
                                      list({new SgExpression(ARRAY_REF_EXPR, list({num(n)}), nullptr, a)}), real,
                                      nullptr);
  // Going right behind the unit's header puts the declaration ahead of everything already there,
  // so a row may ask for an array after it has added executable statements. Several declarations
  // end up in reverse order of the calls.
  c.unit->insertStmtAfter(*decl, *c.unit);
  // While `last` is still the header, the next add() would insert between the header and this
  // declaration. Moving `last` on keeps executable statements behind it.
  if (c.last == c.unit) c.last = decl;
  return a;
}

struct Row {
  const char *name;
  // Builds the construct by changing the unit that Ctx points to; it returns nothing, because the
  // whole unit is printed and compiled afterwards.
  std::function<void(Ctx &)> build;
  // A null leaves the row to the tree check and the compiler alone. Otherwise the piece must occur
  // exactly, blanks included.
  const char *expect;  // a piece of the printed text, or null
};

// Fortran: each row adds to "program main" (implicit typing: i-n integer).
const Row kFortran[] = {
    {"assignment", [](Ctx &c) { c.add(set(ref(var(c, "x")), num(1))); }, "x = 1"},
    {"do loop with step and enddo",
     [](Ctx &c) {
       SgSymbol *i = var(c, "i");
       // This overload has the step as its fourth expression, before the body: i = 1, 10, 2 runs
       // through 1, 3, 5, 7 and 9.
       c.add(new SgForStmt(*i, *num(1), *num(10), *num(2), *set(ref(var(c, "x")), ref(i))));
     },
     "enddo"},
    {"do loop closed by its control end",
     [](Ctx &c) {
       SgSymbol *i = var(c, "i");
       c.add(new SgForStmt(*i, *num(1), *num(3), *set(ref(var(c, "x")), ref(i))));
     },
     "enddo"},
    {"do while", [](Ctx &c) {
       SgSymbol *n = var(c, "n");
       // The body counts n down, and the expected text shows that the Fortran printer sets no
       // blanks around a minus. The C rows further down expect blanks around theirs.
       c.add(new SgWhileStmt(*gt(ref(n), num(0)), *set(ref(n), &(*ref(n) - *num(1)))));
     },
     "n = n-1"},
    {"block if with else",
     [](Ctx &c) {
       SgSymbol *x = var(c, "x");
       // The third argument is the else part. Each num() and ref() makes a node of its own, so the
       // condition and the two bodies share only the symbol x.
       c.add(new SgIfStmt(*gt(ref(x), num(0)), *set(ref(x), num(1)), *set(ref(x), num(2))));
     },
     "else"},
    {"logical if", [](Ctx &c) {
       SgSymbol *x = var(c, "x");
       c.add(new SgLogIfStmt(*gt(ref(x), num(0)), *set(ref(x), num(0))));
     },
     nullptr},
    {"arithmetic if, goto, computed goto and labelled continue",
     [](Ctx &c) {
       SgSymbol *k = var(c, "k");
       // Both labels are used by the jumps before any statement carries them. They must be set on
       // statements of this unit before the row ends, since gfortran rejects a jump to a label
       // that is not defined.
       SgLabel *l10 = new SgLabel(10), *l20 = new SgLabel(20);
       // The three labels stand for a negative, a zero and a positive value: k = -1 and k = 1 go
       // to 10, k = 0 goes to 20.
       c.add(new SgArithIfStmt(*ref(k), *l10, *l20, *l10));
       // The constructor takes just one target and addLabel appends the others, so the order of
       // the calls decides the meaning: k = 1 jumps to 10 and k = 2 to 20.
       SgComputedGotoStmt *cg = new SgComputedGotoStmt(*ref(k), *l10);
       cg->addLabel(*l20);
       c.add(cg);
       c.add(new SgGotoStmt(*l20));
       SgStatement *a = c.add(new SgContinueStmt());
       a->setLabel(*l10);
       SgStatement *b = c.add(new SgContinueStmt());
       b->setLabel(*l20);
     },
     "goto (10,20), k"},
    {"select case",
     [](Ctx &c) {
       SgSymbol *k = var(c, "k");
       SgStatement *one = new SgCaseOptionStmt(*list({num(1)}), *set(ref(k), num(2)));
       // The switch constructor takes a single first case, so the second is chained on by hand. It
       // has to hang on the end of the first case's chain; linking it directly to `one` would cut
       // off that case's body.
       threadEnd(one->thebif)->thread = (new SgCaseOptionStmt(*list({num(2), num(3)}), *set(ref(k), num(1))))->thebif;
       c.add(new SgSwitchStmt(*ref(k), *one));
     },
     "case (2,3)"},
    {"where block and forall",
     [](Ctx &c) {
       SgSymbol *a = realArray(c, "a", 10);
       // Each call makes a fresh reference without subscripts, which stands for the whole array.
       // One node used in the mask and in both assignments would have several parents.
       auto whole = [&] { return new SgExpression(ARRAY_REF_EXPR, nullptr, nullptr, a); };
       c.add(new SgWhereBlockStmt(*gt(whole(), num(0)), *set(whole(), num(1)), *set(whole(), num(2))));
       SgSymbol *i = var(c, "i");
       // The index and its range form one node: the DDOT holds the bounds 1 and 10, and the symbol
       // i is attached to it as the index name.
       SgExpression *head = list({new SgExpression(DDOT_EXPR, num(1), num(10), i)});
       c.add(new SgForallStmt(*head, *set(new SgArrayRefExp(*a, *ref(i)), num(0))));
     },
     "elsewhere"},
    {"call, print, read and write",
     [](Ctx &c) {
       SgSymbol *n = var(c, "n"), *sub = new SgSymbol(PROCEDURE_SYMB, "sub");
       SgCallStmt *call = new SgCallStmt(*sub);
       // addArg appends, so the calls give the arguments in the order (n,2).
       call->addArg(*ref(n));
       call->addArg(*num(2));
       c.add(call);
       SgExpression *star = new SgExpression(STAR_EXPR, nullptr, nullptr, nullptr);
       // The control list holds unit 5 and a star for list-directed format, that is read (5,*) n.
       // WRITE below has the same shape with unit 6.
       c.add(new SgInputOutputStmt(READ_STMT, *list({num(5), star}), *list({ref(n)})));
       c.add(new SgInputOutputStmt(WRITE_STMT, *list({num(6), new SgExpression(STAR_EXPR)}), *list({ref(n)})));
       // PRINT has no unit, so its format star is passed directly and not inside a list as for
       // READ and WRITE.
       c.add(new SgInputOutputStmt(PRINT_STMT, *new SgExpression(STAR_EXPR), *list({ref(n), num(1)})));
     },
     "call sub (n,2)"},
    {"implied do in an output list",
     [](Ctx &c) {
       SgSymbol *a = realArray(c, "a", 10);
       SgSymbol *i = var(c, "j"), *b = var(c, "n");
       // The constructor takes only the loop control, j = 1,n; the C++ variable is called i but
       // the Fortran name is j. The item that is repeated goes in separately through setLhs, and
       // the node is incomplete until then.
       SgIOAccessExp *io = new SgIOAccessExp(*i, *num(1), *ref(b));
       io->setLhs(new SgArrayRefExp(*a, *ref(i)));
       c.add(new SgInputOutputStmt(PRINT_STMT, *new SgExpression(STAR_EXPR), *list({io})));
       // With a stride as fourth argument, j = 1,9,2 stands for the elements 1, 3, 5, 7 and 9, all
       // inside a(10).
       SgIOAccessExp *step = new SgIOAccessExp(*i, *num(1), *num(9), *num(2));
       step->setLhs(new SgArrayRefExp(*a, *ref(i)));
       c.add(new SgInputOutputStmt(PRINT_STMT, *new SgExpression(STAR_EXPR), *list({step})));
     },
     "(a(j), j = 1,n)"},
    {"declarations: a typed variable and a named constant",
     [](Ctx &c) {
       SgSymbol *k = var(c, "k"), *m = var(c, "m");
       SgStatement *d = new SgVarDeclStmt(*ref(k), *SgTypeInt());
       // Fortran wants specification statements before executable ones, so these two go in behind
       // the header and not through add(), which would put them after the statements already
       // present.
       c.unit->insertStmtAfter(*d, *c.unit);
       SgStatement *p = new SgParameterStmt(*ref(m), *num(4));
       d->insertStmtAfter(*p, *c.unit);
       // m is a named constant here, so it may only be read. k and m are integers, m by implicit
       // typing.
       c.add(set(ref(k), &(*ref(m) * *num(2))));
     },
     "parameter (m = 4)"},
    {"where statement",
     [](Ctx &c) {
       SgSymbol *a = realArray(c, "a", 10);
       auto whole = [&] { return new SgExpression(ARRAY_REF_EXPR, nullptr, nullptr, a); };
       c.add(new SgWhereStmt(*gt(whole(), num(0)), *set(whole(), num(0))));
     },
     nullptr},
    {"function calls, keyword argument and external",
     [](Ctx &c) {
       SgSymbol *x = var(c, "x"), *y = var(c, "y");
       // fext is an external function and has to be declared as such, while max and size are
       // intrinsic and need no declaration.
       SgSymbol *f = new SgSymbol(FUNCTION_SYMB, "fext", c.unit), *m = new SgSymbol(FUNCTION_SYMB, "max", c.unit);
       // the list constructor keeps no entities: they are appended
       SgVarListDeclStmt *ext = new SgVarListDeclStmt(EXTERNAL_STMT, *ref(f));
       ext->appendSymbol(*f);
       // The declaration goes to the front by hand, because add() would put it after the
       // executable statements, where gfortran does not accept it.
       c.unit->insertStmtAfter(*ext, *c.unit);
       c.add(set(ref(x), new SgFunctionCallExp(*f, *list({ref(y), num(2)}))));
       c.add(set(ref(y), new SgFunctionCallExp(*m, *list({ref(x), ref(y)}))));
       // The array is requested after two assignments were added. That works because realArray
       // places its declaration right behind the header.
       SgSymbol *a = realArray(c, "a", 4), *n = var(c, "n"), *sz = new SgSymbol(FUNCTION_SYMB, "size", c.unit);
       SgExpression *whole = new SgExpression(ARRAY_REF_EXPR, nullptr, nullptr, a);
       // Prints a positional argument followed by a keyword one, size(a, dim = 1); Fortran does
       // not allow a positional argument after a keyword one.
       c.add(set(ref(n), new SgFunctionCallExp(*sz, *list({whole, new SgKeywordArgExp("dim", *num(1))}))));
     },
     "external fext"},
    {"open and close",
     [](Ctx &c) {
       // Nothing is opened when the test runs: the compiler only checks syntax, so unit 10 and the
       // file name need not exist.
       SgExpression *ctl = list({new SgKeywordArgExp("unit", *num(10)),
                                  new SgKeywordArgExp("file", *new SgValueExp("t.dat"))});
       c.add(new SgIOControlStmt(OPEN_STMT, *ctl));
       c.add(new SgIOControlStmt(CLOSE_STMT, *list({new SgKeywordArgExp("unit", *num(10))})));
     },
     nullptr},
    {"save and implicit none",
     [](Ctx &c) {
       SgStatement *none = new SgStatement(IMPLICIT_STMT);
       // From here each statement is inserted after the one before it: implicit none, the
       // declaration, then save. Inserting all three behind the header would reverse them, and
       // gfortran rejects implicit none after a declaration.
       c.unit->insertStmtAfter(*none, *c.unit);
       SgSymbol *x = var(c, "x");
       // var() sets no type and implicit none switches implicit typing off, so x gets its type on
       // the symbol as well as its own declaration.
       x->thesymb->type = GetAtomicType(TYPE_FLOAT);
       SgStatement *d = new SgVarDeclStmt(*ref(x), *SgTypeFloat());
       none->insertStmtAfter(*d, *c.unit);
       SgVarListDeclStmt *sv = new SgVarListDeclStmt(SAVE_STMT, *ref(x));
       sv->appendSymbol(*x);
       d->insertStmtAfter(*sv, *c.unit);
       c.add(set(ref(x), num(1)));
     },
     "implicit none"},
    {"allocatable, pointer and target arrays",
     [](Ctx &c) {
       // Declares one real array with an attribute at the front of the unit and gives back its
       // symbol. Like realArray, it moves `last` when nothing stands behind the header yet.
       auto declare = [&](const char *name, int attr, SgExpression *dims) {
         SgSymbol *v = var(c, name);
         SgExpression *item = new SgExpression(ARRAY_REF_EXPR, list({dims}), nullptr, v);
         SgStatement *d = new SgVarDeclStmt(*list({item}), *list({new SgAttributeExp(attr)}), *SgTypeFloat());
         c.unit->insertStmtAfter(*d, *c.unit);
         if (c.last == c.unit) c.last = d;
         return v;
       };
       // A DDOT without bounds is the lone colon of a deferred shape. Fortran demands it for the
       // allocatable and the pointer array; the target below takes a fixed size of 5.
       auto colon = [] { return new SgExpression(DDOT_EXPR, nullptr, nullptr, nullptr); };
       SgSymbol *b = declare("b", ALLOCATABLE_ATTR_EXPR, colon());
       SgSymbol *p = declare("p", POINTER_ATTR_EXPR, colon());
       SgSymbol *t = declare("t", TARGET_ATTR_EXPR, num(5));
       SgSymbol *ierr = var(c, "ierr");
       // The subscript 10 here is the size to allocate, not an element. The deallocation at the
       // end names b without a subscript.
       c.add(new SgHeapStmt(ALLOCATE_STMT, *list({new SgExpression(ARRAY_REF_EXPR, list({num(10)}), nullptr, b)}),
                            *ref(ierr)));
       // The assignment is legal because t was declared with the target attribute and p with the
       // pointer attribute, both of type real and rank one.
       c.add(new SgPointerAssignStmt(*new SgExpression(ARRAY_REF_EXPR, nullptr, nullptr, p),
                                     *new SgExpression(ARRAY_REF_EXPR, nullptr, nullptr, t)));
       c.add(new SgNullifyStmt(*list({new SgExpression(ARRAY_REF_EXPR, nullptr, nullptr, p)})));
       c.add(new SgHeapStmt(DEALLOCATE_STMT, *list({new SgExpression(ARRAY_REF_EXPR, nullptr, nullptr, b)}),
                            *ref(ierr)));
     },
     "allocate(b(10), stat=ierr)"},
    {"derived type and a variable of it",
     [](Ctx &c) {
       SgSymbol *tn = new SgSymbol(MISC_507_SYMB, "point", c.unit);
       SgSymbol *fx = new SgSymbol(FIELD_SYMB, "px", c.unit);
       SgStatement *field = new SgVarDeclStmt(*ref(fx), *SgTypeFloat());
       // The constructor wants an attribute expression by reference, so one is passed and taken
       // out again right after. Fortran allows PUBLIC on a type only inside a module.
       SgStatement *st = new SgStructureDeclStmt(*tn, *new SgAttributeExp(PUBLIC_ATTR_EXPR), *field);
       st->thebif->entry.Template.ll_ptr1 = nullptr;  // no attributes in a main program
       c.unit->insertStmtAfter(*st, *c.unit);
       SgSymbol *pt = var(c, "pt");
       SgStatement *d = new SgVarDeclStmt(*ref(pt), *new SgDerivedType(*tn));
       // The variable must follow the end of the type definition. Inserted directly after `st`, it
       // would fall between the type's header and its field and become part of the type.
       st->lastNodeOfStmt()->insertStmtAfter(*d, *c.unit);
     },
     "type (point)"},
    {"cycle, exit, return and stop",
     [](Ctx &c) {
       SgSymbol *i = var(c, "i");
       // The exit stands in a logical if inside the loop, as it needs an enclosing loop to leave:
       // with i running from 1 to 9, the loop ends at i = 6.
       SgStatement *body = new SgLogIfStmt(*gt(ref(i), num(5)), *new SgExitStmt(*new SgSymbol(VARIABLE_SYMB, "")));
       c.add(new SgForStmt(*i, *num(1), *num(9), *body));
       c.add(new SgReturnStmt());
       c.add(new SgStopOrPauseStmt(STOP_STMT, nullptr));
     },
     "stop"},
    {"double precision constant and grouping",
     [](Ctx &c) {
       SgSymbol *d = var(c, "d"), *x = var(c, "x"), *y = var(c, "y"), *z = var(c, "z");
       // The exponent letter d matters: without it gfortran reads the constant as single precision
       // and drops the later digits.
       c.add(set(ref(d), new SgValueExp(3.141592653589793)));
       c.add(set(ref(z), &((*ref(x) + *ref(y)) * *ref(z))));
       // The grouping sits in the tree and needs parentheses in print. With x = 5, y = 3 and z =
       // 1, x - (y - z) is 3, but x - y - z is 1.
       c.add(set(ref(z), &(*ref(x) - (*ref(y) - *ref(z)))));
     },
     "3.141592653589793d0"},
    {"subroutine with arguments added",
     [](Ctx &c) {
       SgProcHedrStmt *h = new SgProcHedrStmt("norm2");
       // The header is put in the tree first and receives its arguments there. AddArg appends, so
       // nx comes before x in the printed list.
       c.addUnit(h);
       h->AddArg("nx", *SgTypeInt());
       h->AddArg("x", *SgTypeFloat());
     },
     "subroutine norm2(nx, x)"},
    {"function with arguments added and a result name",
     [](Ctx &c) {
       SgSymbol *f = new SgSymbol(FUNCTION_SYMB, "norm", c.global);
       SgFuncHedrStmt *h = new SgFuncHedrStmt(*f);
       c.addUnit(h);
       h->AddArg("nx", *SgTypeInt());
       h->AddArg("x", *SgTypeFloat());
       SgSymbol *r = new SgSymbol(VARIABLE_SYMB, "r", h);
       // Slot 0 of the header holds the result variable and prints as result(r). The body then has
       // to assign r and not the function name.
       h->setExpression(0, *ref(r));
       // parameter() counts from 0 in the order of the AddArg calls, so this builds r = x * nx.
       SgStatement *body = set(ref(r), &(*ref(h->parameter(1)) * *ref(h->parameter(0))));
       // Going in after the last declaration keeps the body behind the argument declarations;
       // directly after the header it would stand in front of them.
       h->lastDeclaration()->insertStmtAfter(*body, *h);
     },
     "function norm (nx, x) result(r)"},
    {"main program without a name",
     [](Ctx &c) {
       // The name is replaced on the symbol the unit already has. It points to a string literal
       // from now on, so nothing may write through or free it. A Fortran name cannot begin with an
       // underscore, so printing it as it stands would not compile.
       c.unit->thebif->entry.Template.symbol->ident = const_cast<char *>("_MAIN");
       c.add(set(ref(var(c, "x")), num(1)));
     },
     nullptr},
    {"statement before the first of an else part",
     [](Ctx &c) {
       SgSymbol *x = var(c, "x");
       SgStatement *f = set(ref(x), num(2));
       SgIfStmt *ifs = new SgIfStmt(*gt(ref(x), num(0)), *set(ref(x), num(1)), *f);
       c.add(ifs);
       // f is the first statement of the else part, so the new one must go between `else` and f.
       // The expected text covers both lines, which also catches a statement that ended up in the
       // true part.
       f->insertStmtBefore(*set(ref(x), num(3)), *ifs);
     },
     "else\n         x = 3\n         x = 2\n      endif"},
};

// Returns an empty string when the compiler accepts the text. Exit code 127, the shell's value for
// a command that was not found, gets its own message, so that callers can skip the test and not
// fail it.
std::string compile(const std::vector<std::string> &cmd, const std::string &text) {
  int rc = run_program(cmd);
  if (rc == 127) return "compiler not available";
  return rc == 0 ? "" : "rejected:\n" + text;
}

// The path comes back even when the file could not be opened; the compiler then reports the absent
// file as a rejection.
std::string writeFile(TempDir &dir, const char *name, const std::string &text) {
  std::string path = dir.file(name);
  FILE *f = fopen(path.c_str(), "w");
  if (f) {
    fputs(text.c_str(), f);
    fclose(f);
  }
  return path;
}

// Builds a unit with `build`, prints it to dir/out.f; the printed text.
std::string printFortranUnit(TempDir &dir, const std::function<void(Ctx &)> &build) {
  UnitFile u;
  // Statements are added behind u.first, which the fixture has already placed in the unit. `u`
  // must live until the text is read back.
  Ctx c{u.fi, BfndMapping(u.fi->global_bfnd), u.unit, u.first};
  build(c);
  // The tree is checked before printing, so a wrong link is reported as such and not just as odd
  // text.
  EXPECT_EQ(treeInvariantErrors(u.fi), "");
  std::string out = dir.file("out.f");
  FILE *f = fopen(out.c_str(), "w");
  if (!f) return "";
  SgFile *file = new SgFile("unit.f");
  EXPECT_EQ(file->unparse(f), 0);
  // Closing flushes the buffered text; read_file could otherwise see an incomplete file.
  fclose(f);
  return read_file(out);
}

TEST(ConstructTable, FortranConstructsPrintAndCompile) {
  for (const Row &r : kFortran) {
    SCOPED_TRACE(r.name);
    // Every row has its own directory, so a row that fails to print cannot pick up the out.f of
    // the row before.
    TempDir dir;
    std::string text = printFortranUnit(dir, r.build);
    if (r.expect) {
      EXPECT_NE(text.find(r.expect), std::string::npos) << text;
    }
    std::string err = compile({"gfortran", "-fsyntax-only", "-ffixed-form", dir.file("out.f")}, text);
    // The skip leaves the whole test at the first row that finds no compiler. That row's tree and
    // text checks have already run by then.
    if (err == "compiler not available") GTEST_SKIP() << err;
    EXPECT_EQ(err, "");
  }
}

// Array sections, each in the shapes the classes and the translator build:
// every bound, colon and stride prints as built.
struct SectionRow {
  const char *name;
  // Gives only the subscript; the test wraps it in a reference to a, while `text` is the full
  // printed reference.
  std::function<SgExpression *()> build;
  const char *text;
};

SgExpression *node(int code, SgExpression *l, SgExpression *r) { return new SgExpression(code, l, r, nullptr); }

// The same section can be held in several shapes: a DDOT pair, a RANGE pair or a triplet. A stride
// on pairs is an outer DDOT with the bounds pair on its left, so 2:10:2 is ((2,10),2) and ::2 is
// ((null,null),2).
const SectionRow kSections[] = {
    {"lower bound only, pair", [] { return node(DDOT_EXPR, num(2), nullptr); }, "a(2:)"},
    {"lower bound only, triplet", [] { return new SgTripletExp(num(2), nullptr, nullptr); }, "a(2:)"},
    {"lower bound only, range", [] { return node(RANGE_EXPR, num(2), nullptr); }, "a(2:)"},
    {"upper bound only, pair", [] { return node(DDOT_EXPR, nullptr, num(3)); }, "a(:3)"},
    {"upper bound only, triplet", [] { return new SgTripletExp(nullptr, num(3), nullptr); }, "a(:3)"},
    {"whole, pair", [] { return node(DDOT_EXPR, nullptr, nullptr); }, "a(:)"},
    {"whole, triplet", [] { return new SgTripletExp(nullptr, nullptr, nullptr); }, "a(:)"},
    {"both bounds", [] { return new SgSubscriptExp(*num(2), *num(10)); }, "a(2:10)"},
    {"bounds and stride", [] { return new SgSubscriptExp(*num(2), *num(10), *num(2)); }, "a(2:10:2)"},
    {"bounds and stride, nested pairs", [] { return node(DDOT_EXPR, node(DDOT_EXPR, num(2), num(10)), num(2)); },
     "a(2:10:2)"},
    {"stride only, triplet", [] { return new SgTripletExp(nullptr, nullptr, num(2)); }, "a(::2)"},
    {"stride only, nested pairs", [] { return node(DDOT_EXPR, node(DDOT_EXPR, nullptr, nullptr), num(2)); },
     "a(::2)"},
    {"lower bound and stride", [] { return new SgTripletExp(num(2), nullptr, num(2)); }, "a(2::2)"},
    {"lower bound and stride, range", [] { return node(DDOT_EXPR, node(RANGE_EXPR, num(2), nullptr), num(2)); },
     "a(2::2)"},
    {"upper bound and stride", [] { return new SgTripletExp(nullptr, num(3), num(2)); }, "a(:3:2)"},
};

TEST(ConstructTable, ArraySectionsPrintAsBuiltAndCompile) {
  TempDir dir;
  std::string text = printFortranUnit(dir, [](Ctx &c) {
    SgSymbol *a = realArray(c, "a", 10);
    for (const SectionRow &r : kSections) {
      // The local name hides the helper ref() inside this loop. All rows share the one array
      // a(10), and each adds a single print line.
      SgExpression *ref = new SgExpression(ARRAY_REF_EXPR, list({r.build()}), nullptr, a);
      c.add(new SgInputOutputStmt(PRINT_STMT, *new SgExpression(STAR_EXPR), *list({ref})));
    }
  });
  // The print lines, in the order of the rows.
  std::vector<std::string> printed;
  // The searched text is 9 characters long. For "      print *, a(2:)" it is found at 6 and the
  // newline at 20, so the piece starts at 15 and has 20 - 6 - 9 = 5 characters: a(2:).
  for (size_t at = text.find("print *, "); at != std::string::npos; at = text.find("print *, ", at + 1))
    printed.push_back(text.substr(at + 9, text.find('\n', at) - at - 9));
  // This has to stop the test and not just note a failure, because the loop below indexes
  // kSections by the number of printed lines.
  ASSERT_EQ(printed.size(), std::size(kSections)) << text;
  for (size_t k = 0; k < printed.size(); k++) EXPECT_EQ(printed[k], kSections[k].text) << kSections[k].name;
  std::string err = compile({"gfortran", "-fsyntax-only", "-ffixed-form", dir.file("out.f")}, text);
  if (err == "compiler not available") GTEST_SKIP() << err;
  EXPECT_EQ(err, "");
}

// C: each row builds a statement in a C file; it is printed alone and put
// in "int f(int x, int y, int z, int *p) { ... return x; }".
struct CRow {
  const char *name;
  // May return the first of several chained statements; the test prints the ones that follow it
  // too.
  std::function<SgStatement *(SgSymbol *x, SgSymbol *y, SgSymbol *z)> build;
  const char *expect;
};

const CRow kC[] = {
    {"grouping kept by parentheses",
     [](SgSymbol *x, SgSymbol *y, SgSymbol *z) {
       return new SgCExpStmt(*ref(x), (*ref(x) + *ref(y)) * *ref(z));
     },
     "x = (x + y) * z;"},
    {"subtraction built by operator-",
     [](SgSymbol *x, SgSymbol *y, SgSymbol *z) {
       // The right operand needs its parentheses: for y = 5, z = 3, x = 1 the result is 3, while y
       // - z - x gives 1.
       return new SgCExpStmt(*ref(x), *ref(y) - (*ref(z) - *ref(x)));
     },
     "x = y - (z - x);"},
    {"unary minus of a sum",
     [](SgSymbol *x, SgSymbol *y, SgSymbol *) {
       // A unary operator keeps its operand on the left and null on the right. Without parentheses
       // -x + y would negate x alone: for x = 1 and y = 2 that is 1 and not -3.
       return new SgCExpStmt(*ref(x), *new SgExpression(UMINUS_OP_EXPR, &(*ref(x) + *ref(y)), nullptr, nullptr));
     },
     "x = -(x + y);"},
    {"comparisons and logic",
     [](SgSymbol *x, SgSymbol *y, SgSymbol *z) {
       // The overloaded && and || build nodes and do not short-circuit, so both sides are always
       // constructed. C++ precedence and the parentheses written here decide the shape of the
       // tree.
       SgExpression &cond = (*ref(x) < *ref(y)) && (*ref(y) < *ref(z) || *new SgExpression(EQ_OP_EXPR, ref(z), ref(x), nullptr));
       return new SgIfStmt(cond, *new SgCExpStmt(*ref(x), *num(1)), *new SgCExpStmt(*ref(x), *num(2)));
     },
     nullptr},
    {"while loop", [](SgSymbol *x, SgSymbol *y, SgSymbol *) {
       return new SgWhileStmt(*ref(x) > *num(0), *new SgCExpStmt(*ref(x), *ref(x) - *ref(y)));
     },
     nullptr},
    {"for loop", [](SgSymbol *x, SgSymbol *y, SgSymbol *z) {
       // In C the loop takes three whole expressions, where the Fortran rows pass a symbol and its
       // bounds.
       return new SgForStmt(*new SgExpression(ASSIGN_OP_EXPR, ref(x), num(0), nullptr), *ref(x) < *ref(y),
                            *new SgExpression(PLUSPLUS_OP_EXPR, ref(x), nullptr, nullptr),
                            *new SgCExpStmt(*ref(z), *ref(z) * *ref(x)));
     },
     nullptr},
    {"return of an expression", [](SgSymbol *x, SgSymbol *y, SgSymbol *z) {
       return new SgReturnStmt(*ref(x) * (*ref(y) - *ref(z)));
     },
     "x * (y - z)"},
    {"compound assignment and address", [](SgSymbol *x, SgSymbol *y, SgSymbol *) {
       SgStatement *inc = new SgCExpStmt(*ref(x) += *ref(y));
       // The second statement, *&y = 4, is chained to the first, and only the first is returned.
       // This makes the row depend on the test inserting and printing the entire chain.
       threadEnd(inc->thebif)->thread = (new SgCExpStmt(SgDerefOp(SgAddrOp(*ref(y))), *num(4)))->thebif;
       return inc;
     },
     nullptr},
    {"switch with a case and a break", [](SgSymbol *x, SgSymbol *y, SgSymbol *) {
       SgStatement *body = new SgCExpStmt(*ref(y), *num(1));
       // The break is chained behind the assignment before the case is built, so both become the
       // body of case 1.
       threadEnd(body->thebif)->thread = (new SgBreakStmt())->thebif;
       return new SgSwitchStmt(*ref(x), *new SgCaseOptionStmt(*num(1), *body));
     },
     nullptr},
    {"do while with a break", [](SgSymbol *x, SgSymbol *y, SgSymbol *) {
       SgStatement *brk = new SgIfStmt(*ref(x) > *ref(y), *new SgBreakStmt());
       return new SgDoWhileStmt(*ref(x) < *num(9), *brk);
     },
     nullptr},
};

TEST(ConstructTable, CConstructsPrintAndCompile) {
  for (const CRow &r : kC) {
    SCOPED_TRACE(r.name);
    // A new C file for each row, set up before any node is made, so that symbols and statements
    // belong to it and not to the file of an earlier row.
    file_obj *fi = memoryFile("c.c", LANG_C);
    SgStatement *g = BfndMapping(fi->global_bfnd);
    SgSymbol *x = new SgSymbol(VARIABLE_SYMB, "x", g), *y = new SgSymbol(VARIABLE_SYMB, "y", g),
             *z = new SgSymbol(VARIABLE_SYMB, "z", g);
    SgStatement *s = r.build(x, y, z);
    g->insertStmtAfter(*s, *g);
    std::string stmt;
    // Walks on from the first statement to its successors at the same level. One UnparseBifToBuf
    // call prints one statement with its body, so a row that chains two statements needs the loop.
    for (bfnd *b = s->thebif; b; b = getNodeAfterInTree(b)) stmt += UnparseBifToBuf(b);
    if (r.expect) {
      EXPECT_NE(stmt.find(r.expect), std::string::npos) << stmt;
    }
    // The variables are never declared in the tree; the parameters of this wrapper supply them.
    // The wrapper also makes a return of an expression legal.
    std::string text = "int f(int x, int y, int z) {\n" + stmt + "\nreturn x;\n}\n";
    TempDir dir;
    std::string src = writeFile(dir, "t.c", text);
    std::string err = compile({"gcc", "-fsyntax-only", "-Wno-parentheses", "-x", "c", src}, text);
    if (err == "compiler not available") GTEST_SKIP() << err;
    EXPECT_EQ(err, "");
  }
}

}  // namespace
