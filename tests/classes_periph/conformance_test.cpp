// The class-layer services the instrumenters and the interpreter-module
// tools call, used as they use them on a small project of two files.
#include <fstream>

#include "fixture.h"

namespace {
// b.f: subroutine bsub(x, y) with two declarations, a PARAMETER, an
// assignment, a call and a block IF; a.f: a main program calling bsub.
void writeProject(const std::string &aDep, const std::string &bDep) {
  // Each file is built and saved before the next memoryFile call, because the builders add their
  // nodes to the file that is current. The first half therefore ends with its own save, and f and
  // g are then reused for a.f.
  file_obj *f = memoryFile("b.f");
  SgStatement *g = BfndMapping(f->global_bfnd);
  SgType *integer = new SgType(TYPE_INT);
  SgFunctionSymb *bsub = new SgFunctionSymb(PROCEDURE_SYMB, "bsub", *integer, *g);
  SgProcHedrStmt *h = new SgProcHedrStmt(*bsub);
  g->insertStmtAfter(*h, *g);
  SgVariableSymb *x = new SgVariableSymb("x", *integer, *h);
  SgVariableSymb *y = new SgVariableSymb("y", *integer, *h);
  bsub->insertParameter(0, *x);
  bsub->insertParameter(1, *y);
  SgSymbol *csub = new SgFunctionSymb(PROCEDURE_SYMB, "csub", *integer, *g);
  SgStatement *at = h;
  // The lambda keeps the last inserted statement in at, so statements end up in call order with h
  // as the control parent. Inserting each one after h itself would reverse them. The header's own
  // END stays behind them, which is why the unit later shows 7 children for 6 appends.
  auto append = [&](SgStatement *s) {
    at->insertStmtAfter(*s, *h);
    at = s;
  };
  append(new SgVarDeclStmt(*new SgVarRefExp(*x), *integer));
  append(new SgVarDeclStmt(*new SgVarRefExp(*y), *integer));
  // c is created as a variable symbol, yet WalkingAUnit reads it back as CONSTANT_SYMB once it has
  // gone through the PARAMETER statement.
  SgVariableSymb *c = new SgVariableSymb("c", *integer, *h);
  append(new SgParameterStmt(*new SgVarRefExp(*c), *new SgValueExp(3)));
  append(new SgAssignStmt(*new SgVarRefExp(*x), *new SgValueExp(1)));
  SgCallStmt *call = new SgCallStmt(*csub);
  call->addArg(*new SgVarRefExp(*x));
  append(call);
  append(new SgIfStmt(*new SgVarRefExp(*x), *new SgAssignStmt(*new SgVarRefExp(*y), *new SgValueExp(2)),
                      *new SgAssignStmt(*new SgVarRefExp(*y), *new SgValueExp(3))));
  LibsaveDepFile(bDep.c_str());

  f = memoryFile("a.f");
  g = BfndMapping(f->global_bfnd);
  SgFunctionSymb *amain = new SgFunctionSymb(PROGRAM_SYMB, "amain", *new SgType(TYPE_INT), *g);
  SgProgHedrStmt *m = new SgProgHedrStmt(*amain);
  g->insertStmtAfter(*m, *g);
  // The callee gets a symbol of its own in a.f. The bsub made above belongs to the tree of b.f, so
  // the two are matched by name alone.
  SgCallStmt *cb = new SgCallStmt(*new SgFunctionSymb(PROCEDURE_SYMB, "bsub", *new SgType(TYPE_INT), *g));
  cb->addArg(*new SgValueExp(1));
  m->insertStmtAfter(*cb, *m);
  LibsaveDepFile(aDep.c_str());
}

// Each test gets a fresh directory, newly written dep files and a newly opened project, so a test
// may change the trees without affecting the next one.
struct Tool : ::testing::Test {
  TempDir dir;
  // The initialisers call dir.file, so dir has to stay declared before a and b: members are
  // initialised in declaration order.
  std::string a = dir.file("a.dep"), b = dir.file("b.dep");
  SgProject *proj = nullptr;
  void SetUp() override {
    writeProject(a, b);
    proj = openProject({a, b});  // as the instrumenter: files from its command line
  }
  // Looks a file up by source name, because the project's numbering does not follow the order of
  // the arguments: {a, b} gives b.f index 0. Returns null when no name matches.
  SgFile *fileNamed(const char *name) {
    for (int i = 0; i < proj->numberOfFiles(); i++)
      if (!strcmp(proj->fileName(i), name)) return proj->file(i);
    return nullptr;
  }
  // The first unit of the named file, or null if the project has no such file. Both files hold one
  // unit, so index 0 is the whole choice.
  SgStatement *unitOf(const char *file) {
    SgFile *f = fileNamed(file);
    return f ? f->functions(0) : nullptr;
  }
};
}  // namespace

TEST_F(Tool, ProjectFilesAndUnits) {
  ASSERT_EQ(proj->numberOfFiles(), 2);
  EXPECT_STREQ(proj->fileName(0), "b.f");  // the last argument is file 0
  EXPECT_STREQ(proj->fileName(1), "a.f");
  // Past the end, fileName returns null, while file(2) below returns null and also writes a
  // message to stderr.
  EXPECT_EQ(proj->fileName(2), nullptr);
  SgFile *fb = proj->file(0);
  // Fetching a file from the project also makes it current: the global pointer_on_file_proj now
  // points at its record. Later checks against that pointer depend on which file was fetched last.
  EXPECT_EQ(pointer_on_file_proj, fb->filept);
  std::string err = stderrOf([&] { EXPECT_EQ(proj->file(2), nullptr); });
  EXPECT_NE(err.find("SgProject::file; File not found"), std::string::npos);

  EXPECT_EQ(fb->numberOfFunctions(), 1);
  EXPECT_EQ(fb->mainProgram(), nullptr);
  SgStatement *root = fb->firstStatement();
  EXPECT_EQ(root->variant(), GLOBAL_STMT);
  EXPECT_EQ(root->controlParent(), nullptr);
  EXPECT_EQ(root->childList1(0), fb->functions(0));
  // With one unit the valid index is 0. Asking for 1 is reported on stderr and gives null instead
  // of ending the program.
  err = stderrOf([&] { EXPECT_EQ(fb->functions(1), nullptr); });
  EXPECT_NE(err.find("SgFile::functions; Function not found"), std::string::npos);
  SgFile *fa = proj->file(1);
  ASSERT_NE(fa->mainProgram(), nullptr);
  EXPECT_EQ(isSgProgHedrStmt(fa->mainProgram()), fa->mainProgram());
  EXPECT_EQ(fa->mainProgram()->variant(), PROG_HEDR_STMT);
}

TEST_F(Tool, WalkingAUnit) {
  SgStatement *u = unitOf("b.f");
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(isSgProcHedrStmt(u), u);
  EXPECT_EQ(isSgFuncHedrStmt(u), nullptr);
  ASSERT_EQ(u->numberOfChildrenList1(), 7);  // 6 statements and END
  // With 7 children the valid indexes are 0 to 6, so -1 and 7 probe both sides of the range.
  EXPECT_EQ(u->childList1(-1), nullptr);
  EXPECT_EQ(u->childList1(7), nullptr);
  EXPECT_EQ(u->numberOfChildrenList2(), 0);
  // The indexes follow the append order in writeProject. Adding a statement there shifts these and
  // the indexes used in the saving test.
  SgStatement *decl = u->childList1(0), *decl2 = u->childList1(1), *param = u->childList1(2), *as = u->childList1(3),
              *call = u->childList1(4), *iff = u->childList1(5), *end = u->childList1(6);
  EXPECT_EQ(decl->variant(), VAR_DECL_STMT);
  EXPECT_EQ(isSgExecutableStatement(decl), nullptr);
  EXPECT_EQ(isSgExecutableStatement(as), as);
  // lexNext steps from the header into its body, while nextInChildList moves between siblings
  // under one parent.
  EXPECT_EQ(u->lexNext(), decl);
  EXPECT_EQ(decl->lexPrev(), u);
  EXPECT_EQ(decl->nextInChildList(), decl2);
  EXPECT_EQ(decl2->nextInChildList(), param);
  EXPECT_EQ(decl->controlParent(), u);
  EXPECT_EQ(decl->lineNumber(), 0);
  EXPECT_GT(decl->id(), u->id());
  // The expected value is taken from END's lexical predecessor and not from iff, because the
  // lexical chain also passes through the statements nested in the IF.
  EXPECT_EQ(u->lastExecutable(), end->lexPrev());
  EXPECT_EQ(end->nextInChildList(), nullptr);

  // the block IF: the THEN part in list 1, the ELSE part in list 2
  EXPECT_EQ(iff->variant(), IF_THEN_ELSE_STMT);
  ASSERT_GE(iff->numberOfChildrenList2(), 1);
  EXPECT_EQ(isSgAssignStmt(iff->childList2(0)), iff->childList2(0));
  EXPECT_EQ(iff->childList2(0)->controlParent(), iff);

  // declarations and PARAMETER
  SgVarDeclStmt *vd = isSgVarDeclStmt(decl);
  ASSERT_NE(vd, nullptr);
  EXPECT_EQ(vd->type()->variant(), TYPE_INT);
  ASSERT_EQ(vd->numberOfSymbols(), 1);
  EXPECT_STREQ(vd->symbol(0)->identifier(), "x");
  EXPECT_STREQ(isSgVarDeclStmt(decl2)->symbol(0)->identifier(), "y");
  SgParameterStmt *ps = isSgParameterStmt(param);
  ASSERT_NE(ps, nullptr);
  EXPECT_EQ(ps->numberOfConstants(), 1);
  EXPECT_STREQ(ps->constant(0)->identifier(), "c");
  EXPECT_EQ(ps->constant(0)->variant(), CONSTANT_SYMB);

  // the unit's name and dummies
  SgProgHedrStmt *ph = isSgProgHedrStmt(u);
  EXPECT_STREQ(ph->name()->identifier(), "bsub");
  ASSERT_EQ(ph->numberOfParameters(), 2);
  EXPECT_STREQ(ph->parameter(0)->identifier(), "x");
  SgFunctionSymb *fs = isSgFunctionSymb(u->symbol());
  ASSERT_NE(fs, nullptr);
  EXPECT_EQ(fs->numberOfParameters(), 2);
  EXPECT_STREQ(fs->parameter(1)->identifier(), "y");
  // Two dummies give indexes 0 and 1; index 2 returns null.
  EXPECT_EQ(fs->parameter(2), nullptr);
  SgSymbol *first = ph->firstSymbolInScope();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->scope(), u);
  // The symbol is stored as "x" and asked for as "X", so the lookup has to ignore case, as Fortran
  // does.
  EXPECT_EQ(ph->isSymbolNameInScope("X"), 1);
  EXPECT_EQ(ph->isSymbolNameInScope("nothere"), 0);

  // expressions of the statements
  SgAssignStmt *asg = isSgAssignStmt(as);
  ASSERT_NE(asg, nullptr);
  SgSymbol *x = asg->lhs()->symbol();
  EXPECT_STREQ(x->identifier(), "x");
  EXPECT_EQ(x->declaredInStmt(), decl);
  EXPECT_EQ(x->scope(), u);
  EXPECT_EQ(x->variant(), VARIABLE_SYMB);
  EXPECT_EQ(x->type()->variant(), TYPE_INT);
  EXPECT_EQ(asg->expr(1)->variant(), INT_VAL_EXPR);
  EXPECT_EQ(asg->expr(1)->symbol(), nullptr);
  // A statement has three expression slots, 0 to 2. Index 3 is reported and falls back to slot 0,
  // so the caller receives the left side here, not null.
  std::string err = stderrOf([&] { EXPECT_EQ(asg->expr(3), asg->expr(0)); });
  EXPECT_NE(err.find("A bif node can only have 3 expressions (0,1,2)"), std::string::npos);
  EXPECT_STREQ(isSgCallStmt(call)->name()->identifier(), "csub");
  // Slot 0 of a call holds its argument list. The search returns the expression that carries the
  // symbol, hence the further step to symbol().
  EXPECT_EQ(call->expr(0)->IsSymbolInExpression(*x)->symbol(), x);
  int seen = 0;
  // Walks the file's expression table and compares the length with the stored count. The call to
  // proj->file(0) also keeps b.f current, so the counter read afterwards belongs to the same file.
  for (SgExpression *e = proj->file(0)->firstExpression(); e; e = e->nextInExprTable()) seen++;
  EXPECT_EQ(seen, pointer_on_file_proj->num_llnds);
  int symbols = 0;
  for (SgSymbol *s = proj->file(0)->firstSymbol(); s; s = s->next()) symbols++;
  EXPECT_EQ(symbols, pointer_on_file_proj->num_symbs);
}

// Building and inserting as the instrumenters do, then saving and reading
// the file back.
TEST_F(Tool, InsertingCommentingAndSaving) {
  SgStatement *u = unitOf("b.f");
  SgStatement *call = u->childList1(4);
  SgSymbol *reg = new SgVariableSymb("reg_var");
  SgCallStmt *hook = new SgCallStmt(*new SgFunctionSymb(PROCEDURE_SYMB, "hpf_server", *new SgType(TYPE_INT), *u));
  hook->addArg(*new SgValueExp(17));
  hook->addArg(*new SgVarRefExp(reg));
  // The hook takes index 4 and pushes the original call to 5. The second argument names the
  // control parent.
  call->insertStmtBefore(*hook, *u);
  EXPECT_EQ(u->childList1(4), hook);
  EXPECT_EQ(hook->lexNext(), call);
  hook->addComment("!hpf$ independent\n");
  EXPECT_STREQ(hook->comments(), "!hpf$ independent\n");
  std::string text = hook->unparseToBuf();
  EXPECT_NE(text.find("!hpf$ independent\n"), std::string::npos);
  size_t at = text.find("\n      call hpf_server");
  ASSERT_NE(at, std::string::npos) << text;
  // The matched text is 22 characters long: one newline, six blanks, "call", a blank and the ten
  // letters of hpf_server. What remains is the argument list, accepted with or without a blank
  // before it.
  std::string rest = text.substr(at + 22);
  EXPECT_TRUE(rest == "(17,reg_var)\n" || rest == " (17,reg_var)\n") << text;
  // Setting an empty comment leaves an empty string, not null, so the pointer is checked before
  // the text.
  hook->setComments("");
  ASSERT_NE(hook->comments(), nullptr);
  EXPECT_STREQ(hook->comments(), "");

  SgAssignStmt *set = new SgAssignStmt(*new SgVarRefExp(*reg), *new SgValueExp(0));
  u->insertStmtAfter(*set, *u);  // first inside the unit
  EXPECT_EQ(u->childList1(0), set);
  // The copy is not inserted into the unit, so it adds nothing to the child count checked after
  // the save.
  SgStatement *copy = &call->copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, call);
  EXPECT_EQ(copy->variant(), CALL_STMT);
  // The insertion at the front moved everything down by one: the assignment to x, built at index
  // 3, is now at 4.
  SgSymbol *x = isSgAssignStmt(u->childList1(4))->lhs()->symbol();
  SgSymbol *z = new SgVariableSymb("z", *u);
  // Replacing x by z in the copy must leave the original call alone. This shows that the copy has
  // argument expressions of its own.
  copy->replaceSymbBySymb(*x, *z);
  EXPECT_EQ(copy->expr(0)->IsSymbolInExpression(*z) != nullptr, true);
  EXPECT_EQ(call->expr(0)->IsSymbolInExpression(*x) != nullptr, true);
  EXPECT_EQ(treeInvariantErrors(pointer_on_file_proj), "");

  std::string saved = dir.file("saved.dep");
  proj->file(0)->saveDepFile(saved.c_str());
  SgProject *again = openProject({saved});
  SgStatement *u2 = again->file(0)->functions(0);
  // The 7 original children plus hook and set make 9. The hook went in at index 4 and moved to 5
  // when set was put first.
  ASSERT_EQ(u2->numberOfChildrenList1(), 9);
  EXPECT_EQ(u2->childList1(0)->variant(), ASSIGN_STMT);
  SgCallStmt *h2 = isSgCallStmt(u2->childList1(5));
  ASSERT_NE(h2, nullptr);
  EXPECT_STREQ(h2->name()->identifier(), "hpf_server");
}

TEST_F(Tool, BuildersOfNewUnitsAndExpressions) {
  SgStatement *u = unitOf("b.f");
  SgSymbol *gen = new SgVariableSymb("gen", *u);
  // The header constructors accept a plain variable symbol and add the closing statement
  // themselves, so a new unit already has one child.
  SgProcHedrStmt *sub = new SgProcHedrStmt(*gen);
  EXPECT_EQ(sub->variant(), PROC_HEDR_STMT);
  ASSERT_EQ(sub->numberOfChildrenList1(), 1);
  SgFuncHedrStmt *fun = new SgFuncHedrStmt(*new SgVariableSymb("fgen"));
  EXPECT_EQ(fun->variant(), FUNC_HEDR_STMT);
  EXPECT_EQ(fun->numberOfChildrenList1(), 1);

  // A symbol made from a name alone gets defaults: integer type, the file's global statement as
  // scope and no attributes.
  SgSymbol *v = new SgVariableSymb("v");
  EXPECT_EQ(v->variant(), VARIABLE_SYMB);
  EXPECT_EQ(v->type()->variant(), TYPE_INT);
  EXPECT_EQ(v->scope()->variant(), GLOBAL_STMT);
  EXPECT_EQ(v->attributes(), 0);
  SgSymbol *vc = &v->copy();
  EXPECT_NE(vc, v);
  EXPECT_STREQ(vc->identifier(), "v");

  SgType *base = new SgType(TYPE_FLOAT);
  SgArrayType *arr = new SgArrayType(*base, 1, *new SgExprListExp(*new SgValueExp(10)));
  EXPECT_EQ(isSgArrayType(arr), arr);
  EXPECT_EQ(arr->dimension(), 1);
  EXPECT_EQ(arr->internalBaseType()->variant(), TYPE_FLOAT);
  EXPECT_EQ(arr->baseType()->variant(), TYPE_FLOAT);
  EXPECT_EQ(base->baseType(), nullptr);
  EXPECT_EQ(base->copy().variant(), TYPE_FLOAT);
  EXPECT_EQ(new SgType(static_cast<data_type *>(arr->thetype)) != nullptr, true);
  // VAR_REF_EXPR is an expression code, not a type code. The constructor reports this and makes an
  // integer type instead.
  std::string err = stderrOf([&] { EXPECT_EQ((new SgType(VAR_REF_EXPR))->variant(), TYPE_INT); });
  EXPECT_NE(err.find("Attempt to create a type node with a variant that is not"), std::string::npos);

  SgSymbol *a = new SgVariableSymb("a", *arr, *u);
  SgArrayRefExp *ref = new SgArrayRefExp(*a);
  EXPECT_EQ(ref->variant(), ARRAY_REF_EXPR);
  EXPECT_EQ(ref->subscripts(), nullptr);
  ref->addSubscript(*new SgValueExp(2));
  ASSERT_NE(ref->subscripts(), nullptr);
  // v has integer type, so using it as an array is reported; the construction still completes.
  err = stderrOf([&] { new SgArrayRefExp(*v, *new SgValueExp(1)); });
  EXPECT_NE(err.find("Attempt to create an array ref with a symbol not of type array"), std::string::npos);

  SgFunctionCallExp *fc = new SgFunctionCallExp(*new SgFunctionSymb(FUNCTION_SYMB, "f", *base, *u));
  fc->addArg(*new SgVarRefExp(*v));
  EXPECT_EQ(fc->variant(), FUNC_CALL_EXPR);
  SgExprListExp *l = new SgExprListExp(*new SgValueExp(1));
  l->append(*new SgValueExp(2));
  EXPECT_EQ(isSgExprListExp(l), l);
  EXPECT_EQ(l->value()->variant(), INT_VAL_EXPR);
  ASSERT_NE(l->next(), nullptr);
  EXPECT_EQ(l->next()->next(), nullptr);
  SgExpression *deep = l->copyPtr();
  EXPECT_NE(deep, l);
  EXPECT_EQ(isSgExprListExp(deep)->length(), 2);
  // The node keeps the pointer it is given, as the address comparison below shows, so the text
  // needs storage that outlives the node.
  static char text[] = "'text'";
  SgValueExp *s = new SgValueExp(text);
  EXPECT_EQ(s->variant(), STRING_VAL_EXPR);
  EXPECT_EQ(s->thellnd->entry.string_val.get(), text);
  EXPECT_EQ((new SgExpression(EXPR_LIST))->variant(), EXPR_LIST);

  SgFunctionSymb *p = new SgFunctionSymb(PROCEDURE_SYMB, "p", *base, *u);
  err = stderrOf([&] { new SgFunctionSymb(VARIABLE_SYMB, "bad", *base, *u); });
  EXPECT_NE(err.find("SgFunctionSymb variant invalid"), std::string::npos);
  // Inserting twice at position 0 puts the later symbol first, giving p0, p1.
  p->insertParameter(0, *new SgVariableSymb("p1"));
  p->insertParameter(0, *new SgVariableSymb("p0"));
  EXPECT_STREQ(p->parameter(0)->identifier(), "p0");
  std::string out;
  // Position 5 lies beyond the two parameters present. Both streams are captured and joined, so
  // the check does not depend on which one carries the message.
  err = stderrOf([&] { out = stdoutOf([&] { p->insertParameter(5, *new SgVariableSymb("p9")); }); });
  EXPECT_NE((err + out).find("Request to insert parameter way past existing last param."), std::string::npos);
}

// The interpreter-module tools open a project list file.
TEST_F(Tool, ProjectListFile) {
  std::string list = dir.file("t.prj");
  // Surrounding blanks and an empty line must not count as files: the list still yields 2. The
  // unnamed stream is closed at the end of this statement, so the text is on disk before the
  // project reads it.
  std::ofstream(list) << " " << a << " \n\n" << b << "\n";
  SgProject *p = nullptr;
  forgetAll();
  p = new SgProject(list.c_str());
  ASSERT_EQ(p->numberOfFiles(), 2);
  EXPECT_NE(p->fileName(0), nullptr);
  // The sum is 1 + 1 whichever file comes first, so the test leaves the order of the list open.
  EXPECT_EQ(p->file(0)->numberOfFunctions() + p->file(1)->numberOfFunctions(), 2);
}

namespace {
// Imitates a command line: argv[0] is the tool's name and the dep file follows. The strings are
// arrays because argv needs writable char pointers.
void openMissingDep() {
  forgetAll();
  char tool[] = "tool", dep[] = "/nonexistent/x.dep";
  char *argv[] = {tool, dep};
  new SgProject("test.prj", 2, argv);
}
void openMissingList() {
  forgetAll();
  new SgProject("/nonexistent/list.prj");
}
}  // namespace

// Opening ends the process, so each helper runs in a child process where the exit status and the
// stderr text can be checked.
TEST(ToolFailures, ProjectsThatCannotOpenEndTheProgram) {
  EXPECT_EXIT(openMissingDep(), ::testing::ExitedWithCode(1), "Cannot open project");
  EXPECT_EXIT(openMissingList(), ::testing::ExitedWithCode(1), "/nonexistent/list.prj   .*Cannot open project");
}
