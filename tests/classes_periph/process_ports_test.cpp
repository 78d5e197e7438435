/*
 * Builds process, process-call, process-loop and port statements directly in an in-memory file and
 * checks that their accessors return the nodes that were put in. The Fortran fixture supplies the
 * file and its global statement, and Ports adds builders for the specifiers that make up the
 * control part of a communication statement. Most checks compare pointers, since the statements
 * hold the given expressions themselves. The last test saves the tree and opens it as a project,
 * where nodes are new and have to be compared by variant, name or label value.
 */
#include "fixture.h"
#include "tb_exprlist.h"
#include "tb_lookup.h"

namespace {
// SetUp has to run before any builder is used, because new symbols, labels and expressions go into
// the current file.
struct Fortran : ::testing::Test {
  file_obj *f = nullptr;
  SgStatement *global = nullptr;
  void SetUp() override {
    f = memoryFile("p.f");
    global = BfndMapping(f->global_bfnd);
  }
  // The symbol is scoped to the global statement; a header that adopts it as a parameter has to
  // change that scope.
  SgSymbol *var(const char *name) { return new SgSymbol(VARIABLE_SYMB, name, global); }
  SgExprListExp *list(SgExpression *e) { return new SgExprListExp(*e); }
  SgLabel *label(int n) { return new SgLabel(n); }
};
}  // namespace

// ------------------------------------------------------------- processes

TEST_F(Fortran, ProcessHeaderTestAndNamedConstructor) {
  // Process headers are a separate kind: the cast refuses the main program, procedure and function
  // headers.
  for (int code : {PROG_HEDR_STMT, PROC_HEDR_STMT, FUNC_HEDR_STMT})
    EXPECT_EQ(isSgProsHedrStmt(new SgStatement(code)), nullptr) << code;
  SgProsHedrStmt *p = nullptr;
  // Given just a name, the constructor makes a process symbol without a type. Two type messages
  // are printed on the way, but the header is still complete, with its scope at the file's first
  // statement and a closing statement as its child.
  std::string err = stderrOf([&] { p = new SgProsHedrStmt("p"); });
  EXPECT_EQ(isSgProsHedrStmt(p), p);
  EXPECT_NE(err.find("isAtomicType not applied to a type node"), std::string::npos);
  EXPECT_NE(err.find("Misuse of GetAtomicType"), std::string::npos);
  symb *s = p->thebif->entry.Template.symbol;
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->variant, PROCESS_SYMB);
  EXPECT_STREQ(s->ident, "p");
  EXPECT_EQ(s->type, nullptr);
  EXPECT_EQ(s->scope, f->head_bfnd);
  ASSERT_EQ(p->numberOfChildrenList1(), 1);
  EXPECT_EQ(p->childList1(0)->variant(), CONTROL_END_STMT);
}

TEST_F(Fortran, ProcessUnitCountsItsProcessCalls) {
  SgSymbol *q = new SgSymbol(PROCESS_SYMB, "q", global);
  SgStatement *c1 = new SgProsCallStmt(*q);
  SgStatement *call = new SgStatement(CALL_STMT);
  SgStatement *c2 = new SgProsCallStmt(*q);
  SgProsHedrStmt *p = new SgProsHedrStmt(*new SgSymbol(PROCESS_SYMB, "p", global));
  // Each insertion goes directly after the header, so the statements are added last to first and
  // read c1, call, c2.
  p->insertStmtAfter(*c2, *p);
  p->insertStmtAfter(*call, *p);
  p->insertStmtAfter(*c1, *p);
  // The ordinary call between the two is skipped in both the count and the numbering, so call(1)
  // is c2 although c2 is the third statement.
  EXPECT_EQ(p->numberOfCalls(), 2);
  EXPECT_EQ(p->call(0), c1);
  EXPECT_EQ(p->call(1), c2);
  EXPECT_EQ(p->call(2), nullptr);
}

TEST_F(Fortran, ProcessHeaderAddArgDeclaresTheParameter) {
  SgProsHedrStmt *p = new SgProsHedrStmt(*new SgSymbol(PROCESS_SYMB, "p", global));
  global->insertStmtAfter(*p, *global);
  SgSymbol *x = var("x");
  // One AddArg updates four places that have to agree: the header's argument list, the symbol's
  // scope, the parameter list of the process symbol and a declaration placed first in the body.
  p->AddArg(*new SgExpression(VAR_REF_EXPR, nullptr, nullptr, x));
  EXPECT_EQ(exprListLength(p->thebif->entry.Template.ll_ptr1), 1);
  EXPECT_EQ(x->thesymb->scope, p->thebif);
  EXPECT_EQ(GetThParam(p->thebif->entry.Template.symbol, 0), x->thesymb);
  EXPECT_EQ(p->childList1(0)->variant(), VAR_DECL_STMT);
  // An integer value has no symbol to declare, so a message is printed. The expression is still
  // appended, which takes the list length from 1 to 2.
  std::string err = stderrOf([&] { p->AddArg(*new SgExpression(INT_VAL_EXPR)); });
  EXPECT_NE(err.find("Pb in SgProsHedrStmt::AddArg"), std::string::npos);
  EXPECT_EQ(exprListLength(p->thebif->entry.Template.ll_ptr1), 2);
}

TEST_F(Fortran, ProcessCallForms) {
  SgSymbol *q = new SgSymbol(PROCESS_SYMB, "q", global);
  SgExpression *a = new SgExpression(INT_VAL_EXPR), *b = new SgExpression(INT_VAL_EXPR);
  SgProsCallStmt *c = new SgProsCallStmt(*q);
  c->addArg(*a);
  c->addArg(*b);
  EXPECT_EQ(c->numberOfArgs(), 2);
  EXPECT_EQ(c->arg(1), b);
  EXPECT_EQ(c->arg(2), nullptr);
  EXPECT_EQ(c->name(), q);
  EXPECT_EQ(isSgExprListExp(c->args()), c->args());

  // The location is kept apart from the arguments: arg(0) is still a, and in the submachine form,
  // built without arguments, the count stays 0.
  SgExprListExp *where = list(new SgExpression(INT_VAL_EXPR));
  SgProsCallLctn *l = new SgProsCallLctn(*q, *list(a), *where);
  EXPECT_EQ(l->variant(), PROS_CALL_LCTN_STMT);
  EXPECT_EQ(l->location(), where);
  EXPECT_EQ(l->arg(0), a);
  SgProsCallSubm *s = new SgProsCallSubm(*q, *where);
  EXPECT_EQ(s->variant(), PROS_CALL_SUBM_STMT);
  EXPECT_EQ(s->submachine(), where);
  EXPECT_EQ(s->numberOfArgs(), 0);
  EXPECT_EQ(isSgProsCallSubm(s), s);
  EXPECT_EQ(isSgProsCallLctn(s), nullptr);
  EXPECT_EQ((new SgProcessesStmt())->variant(), PROCESSES_STMT);
  EXPECT_EQ((new SgEndProcessesStmt())->variant(), END_PROCESSES_STMT);
}

TEST_F(Fortran, ProcessLoop) {
  SgSymbol *i = var("i");
  SgExpression *one = new SgExpression(INT_VAL_EXPR), *n = new SgExpression(VAR_REF_EXPR, nullptr, nullptr, var("n"));
  SgStatement *body = new SgStatement(CONTINUE_STMT);
  // The short form leaves step and end label null. The constructor adds a closing statement, so
  // the children are the body at 0 and CONTROL_END at 1.
  SgProcessDoStmt *d = new SgProcessDoStmt(*i, *one, *n, *body);
  EXPECT_EQ(isSgProcessDoStmt(d), d);
  EXPECT_EQ(d->start(), one);
  EXPECT_EQ(d->end(), n);
  EXPECT_EQ(d->step(), nullptr);
  EXPECT_EQ(d->endOfLoop(), nullptr);
  EXPECT_EQ(d->isEnddoLoop(), 0);
  EXPECT_EQ(d->body(), body);
  // The body holds no further loop, so the loop is its own innermost one.
  EXPECT_EQ(d->getInnermostLoop(), d);
  ASSERT_EQ(d->numberOfChildrenList1(), 2);
  EXPECT_EQ(d->childList1(1)->variant(), CONTROL_END_STMT);
  // doName returns a symbol by value, which triggers the copy message, so the underlying records
  // are compared and not the handles. Once that temporary is gone, the table has no handle for the
  // record, as the check below shows; i itself is still used for the next loop.
  std::string err = stderrOf([&] { EXPECT_EQ(d->doName().thesymb, i->thesymb); });
  EXPECT_NE(err.find("SgSymbol: no copy constructor allowed"), std::string::npos);
  EXPECT_EQ(GetMappingInTableForSymbol(i->thesymb), nullptr);

  SgExpression *two = new SgExpression(INT_VAL_EXPR);
  SgLabel *l = label(10);
  SgProcessDoStmt *full = new SgProcessDoStmt(*i, *one, *n, *two, *l, *new SgStatement(CONTINUE_STMT));
  EXPECT_EQ(full->step(), two);
  EXPECT_EQ(full->endOfLoop(), l);
  // The range lives in this slot. With it cleared, start() prints one warning and returns null;
  // the text is compared exactly, so any extra output would fail the test.
  full->thebif->entry.Template.ll_ptr1 = nullptr;
  err = stderrOf([&] { EXPECT_EQ(full->start(), nullptr); });
  EXPECT_EQ(err, "Warning : Sorry, not implemented yet\n");
}

// In a C file the loop is a bare record without range or children. The constructor and step()
// together print the warning twice.
TEST(ProcessLoopC, BareRecord) {
  memoryFile("p.c", LANG_C);
  SgExpression *a = new SgExpression(INT_VAL_EXPR);
  SgProcessDoStmt *d = nullptr;
  std::string err = stderrOf([&] {
    d = new SgProcessDoStmt(*new SgSymbol(VARIABLE_SYMB, "i"), *a, *a, *new SgStatement(CONTINUE_STMT));
    EXPECT_EQ(d->step(), nullptr);
  });
  EXPECT_EQ(err, "Warning : Sorry, not implemented yet\nWarning : Sorry, not implemented yet\n");
  EXPECT_EQ(d->thebif->entry.Template.ll_ptr1, nullptr);
  EXPECT_EQ(d->numberOfChildrenList1(), 0);
}

// ------------------------------------------------------------------ ports

namespace {
// Each builder wraps its operand in a one-item list inside the specifier node. Labels pass through
// a label reference first, so err(10) is a specifier holding a list holding a reference to label
// 10.
struct Ports : Fortran {
  SgExpression *ref(const char *name) { return new SgExpression(VAR_REF_EXPR, nullptr, nullptr, var(name)); }
  SgExpression *out(const char *n) { return new SgOutportExp(*list(ref(n))); }
  SgExpression *in(const char *n) { return new SgInportExp(*list(ref(n))); }
  SgExpression *iostat() { return new SgIO_statStoreExp(*list(ref("ios"))); }
  SgExpression *err(int n) { return new SgErrLabelExp(*list(new SgLabelRefExp(*label(n)))); }
  SgExpression *end(int n) { return new SgEndLabelExp(*list(new SgLabelRefExp(*label(n)))); }
  SgExpression *empty() { return new SgEmptyStoreExp(*list(ref("e"))); }
};
}  // namespace

TEST_F(Ports, ChannelAndMoveport) {
  SgExpression *o = out("o"), *i = in("i"), *s = iostat(), *e = err(10);
  SgChannelStmt *c = new SgChannelStmt(*o, *i);
  EXPECT_EQ(c->outport(), o);
  EXPECT_EQ(c->inport(), i);
  EXPECT_EQ(c->ioStore(), nullptr);
  EXPECT_EQ(c->errLabel(), nullptr);
  SgChannelStmt *full = new SgChannelStmt(*o, *i, *s, *e);
  EXPECT_EQ(full->ioStore(), s);
  EXPECT_EQ(full->errLabel(), e);
  // The error label sits where the full form has the I/O status, yet errLabel() finds it and
  // ioStore() is null. Specifiers are recognised by their kind, not by their position.
  SgChannelStmt *noStat = new SgChannelStmt(*o, *i, *e);
  EXPECT_EQ(noStat->errLabel(), e);
  EXPECT_EQ(noStat->ioStore(), nullptr);

  SgExpression *from = new SgFromportExp(*list(ref("a"))), *to = new SgToportExp(*list(ref("b")));
  SgMoveportStmt *m = new SgMoveportStmt(*from, *to, *e);
  EXPECT_EQ(m->fromport(), from);
  EXPECT_EQ(m->toport(), to);
  EXPECT_EQ(m->errLabel(), e);
  EXPECT_EQ(m->ioStore(), nullptr);
}

// Port counts and the positions of the optional specifiers after them.
TEST_F(Ports, CountsAndPositions) {
  SgExpression *o1 = out("o1"), *o2 = out("o2"), *i = in("i"), *s = iostat(), *e = err(20);
  SgMergerStmt *m = new SgMergerStmt(*o1, *o2, *i);
  m->addIoStore(*s);
  // The count stops at outports, so the inport and the status specifier behind them do not raise
  // it above 2.
  EXPECT_EQ(m->numberOfOutports(), 2);
  EXPECT_EQ(m->outport(1), o2);
  EXPECT_EQ(m->inport(), i);
  EXPECT_EQ(m->ioStore(), s);
  m->addErrLabel(*e);
  EXPECT_EQ(m->errLabel(), e);

  SgExprListExp *data = list(ref("x"));
  SgExpression *ri = in("r"), *end1 = end(30);
  SgReceiveStmt *r = new SgReceiveStmt(*ri, *data, *s, *e, *end1);
  EXPECT_EQ(r->numberOfInports(), 1);
  EXPECT_EQ(r->inport(0), ri);
  EXPECT_EQ(r->ioStore(), s);
  EXPECT_EQ(r->errLabel(), e);
  EXPECT_EQ(r->endLabel(), end1);
  SgReceiveStmt *r2 = new SgReceiveStmt(*ri, *data, *end1);
  EXPECT_EQ(r2->endLabel(), end1);
  EXPECT_EQ(r2->errLabel(), nullptr);
  // The new inport is counted although an end label was already present in the control part.
  r2->addInport(*in("r2"));
  EXPECT_EQ(r2->numberOfInports(), 2);

  // o2 is passed where an optional specifier may stand, and as a port it counts as a second
  // outport.
  SgSendStmt *snd = new SgSendStmt(*o1, *data, *o2);
  // The starting count is measured, not assumed; the added argument then has index before, and
  // before + 1 is past the end.
  int before = snd->numberOfArguments();
  SgExpression *x = ref("y");
  snd->addArgument(*x);
  EXPECT_EQ(snd->numberOfArguments(), before + 1);
  EXPECT_EQ(snd->argument(before), x);
  EXPECT_EQ(snd->argument(before + 1), nullptr);
  EXPECT_EQ(snd->numberOfOutports(), 2);
  snd->addErrLabel(*e);
  // Adding a label extends the control part but not the number of ports, which stays at 2.
  EXPECT_EQ(snd->numberOfOutports(), 2);
  EXPECT_EQ(snd->errLabel(), e);
  EXPECT_EQ(snd->ioStore(), nullptr);

  SgEndchannelStmt *ec = new SgEndchannelStmt(*o1, *s);
  EXPECT_EQ(ec->numberOfOutports(), 1);
  EXPECT_EQ(ec->ioStore(), s);

  SgExpression *em = empty();
  SgProbeStmt *p = new SgProbeStmt(*ri, *s, *em);
  EXPECT_EQ(p->numberOfInports(), 1);
  EXPECT_EQ(p->ioStore(), s);
  EXPECT_EQ(p->emptyStore(), em);
  EXPECT_EQ(p->errLabel(), nullptr);
  EXPECT_EQ(isSgProbeStmt(p), p);
}

TEST_F(Ports, PortDeclarationsAndTypes) {
  SgExpression *n1 = ref("p1");
  SgInportStmt *d = new SgInportStmt(*list(n1));
  d->addname(*ref("p2"));
  EXPECT_EQ(d->numberOfNames(), 2);
  EXPECT_EQ(d->name(0), n1);
  EXPECT_EQ(d->name(2), nullptr);
  SgType *t = new SgType(TYPE_INT);
  SgPortTypeExp *t1 = new SgPortTypeExp(*t), *t2 = new SgPortTypeExp(*t, *ref("r"));
  d->addporttype(*t1);
  // Adding the second port type links it behind t1 itself, so t1 becomes the head of a chain of
  // two.
  d->addporttype(*t2);
  EXPECT_EQ(d->numberOfPortTypes(), 2);
  EXPECT_EQ(d->porttype(1), t2);
  EXPECT_EQ(d->porttypes(), t1);
  EXPECT_EQ(t1->next(), t2);
  EXPECT_EQ(t1->type(), t);
  EXPECT_EQ(t1->numberOfRef(), 0);
  EXPECT_EQ(t2->numberOfRef(), 1);
  SgPortTypeExp *in = new SgPortTypeExp(INPORT_TYPE_EXPR, *ref("q"));
  EXPECT_EQ(in->variant(), INPORT_TYPE_EXPR);
  EXPECT_EQ(in->thellnd->type, nullptr);
  // Just t1 is passed, but it already leads to t2, so the new statement reports two port types.
  SgOutportStmt *od = new SgOutportStmt(*list(ref("o")), *t1);
  EXPECT_EQ(od->variant(), OUTPORT_STMT);
  EXPECT_EQ(od->numberOfPortTypes(), 2);

  // Runs one code past each end of the accepted range, so 484 and 488 must be refused while 485 to
  // 487 pass.
  for (int code = 484; code <= 488; code++) {
    SgExpression *x = new SgExpression(code);
    EXPECT_EQ(isSgPortTypeExp(x) != nullptr, code >= 485 && code <= 487) << code;
  }
}

// A communication statement reads back from a saved file with every
// specifier in place, the label specifiers with their labels.
TEST_F(Ports, ControlPartSurvivesASave) {
  TempDir dir;
  std::string dep = dir.file("ports.dep");
  // The statements need a unit around them, because after reopening they are reached through
  // functions(0).
  SgProcHedrStmt *unit = new SgProcHedrStmt(*new SgSymbol(PROCEDURE_SYMB, "u", global));
  global->insertStmtAfter(*unit, *global);
  SgExpression *data = ref("x");
  SgReceiveStmt *r = new SgReceiveStmt(*in("r"), *list(data), *iostat(), *err(10), *end(20));
  SgChannelStmt *c = new SgChannelStmt(*out("o"), *in("i"), *err(30));
  // Both go directly after the header, so the receive statement, inserted second, becomes child 0
  // and the channel statement child 1.
  unit->insertStmtAfter(*c, *unit);
  unit->insertStmtAfter(*r, *unit);
  LibsaveDepFile(dep.c_str());

  SgProject *proj = openProject({dep});
  SgFile *file = proj->file(0);
  SgStatement *u = file->functions(0);
  SgReceiveStmt *r2 = isSgReceiveStmt(u->childList1(0));
  SgChannelStmt *c2 = isSgChannelStmt(u->childList1(1));
  ASSERT_NE(r2, nullptr);
  ASSERT_NE(c2, nullptr);
  EXPECT_EQ(r2->numberOfInports(), 1);
  EXPECT_EQ(r2->inport(0)->variant(), INPORT_EXPR);
  EXPECT_EQ(r2->ioStore()->variant(), IO_STAT_STORE_EXPR);
  // The casts below are dereferenced at once, so a lost specifier has to stop the test here.
  ASSERT_NE(r2->errLabel(), nullptr);
  ASSERT_NE(r2->endLabel(), nullptr);
  EXPECT_EQ(isSgErrLabelExp(r2->errLabel())->label()->labelValue(), 10);
  EXPECT_EQ(isSgEndLabelExp(r2->endLabel())->label()->labelValue(), 20);
  EXPECT_EQ(r2->numberOfArguments(), 1);
  EXPECT_STREQ(r2->argument(0)->symbol()->identifier(), "x");
  EXPECT_EQ(c2->inport()->variant(), INPORT_EXPR);
  EXPECT_EQ(isSgErrLabelExp(c2->errLabel())->label()->labelValue(), 30);
  // printed through the specifier templates, one specifier per list item
  EXPECT_STREQ(c2->unparseToBuf(), "      channel(OUT=o,IN=i,30)\n");
  // The labels print as bare numbers, error label before end label, and the data item follows the
  // closing parenthesis.
  EXPECT_STREQ(r2->unparseToBuf(), "      receive(PORT=r,IOSTAT=ios,10,20) x\n");
}
