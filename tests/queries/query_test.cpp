/*
 * Runs the project queries against small hand-built Fortran trees and compares the answers as
 * plain text. The Query fixture builds two trees, saves them in a fresh temporary directory and
 * opens them together as project "qp", so its tests see what was read back from disk. Tests on
 * QueryMemory skip the saving and query a tree still in memory. Result lists are flattened to
 * strings by cells and texts, so one comparison checks content, order and nesting together. The
 * queries share globals such as cur_proj, language and db_err_msg, so a test that switches
 * language or unparse_type puts the old value back.
 */
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "qfixture.h"
#include "tb_depfile.h"
#include "tb_exprlist.h"
#include "tb_project.h"
#include "tb_query.h"

namespace {

// A result list as text: "file:g_line:l_line:source" per cell, a group in braces.
std::string cells(blob1 *b) {
  // The separator goes in only once s holds something, so a null list gives "" and a one-cell list
  // has no bar.
  std::string s;
  for (; b; b = b->next) {
    if (!s.empty()) s += " | ";
    // Tag 0 marks a cell whose ref is another list, not an obj_info. The test must come before the
    // cast below, and the recursion puts the inner list in braces.
    if (b->tag == 0) {
      s += "{" + cells(static_cast<blob1 *>(b->ref)) + "}";
      continue;
    }
    obj_info *o = static_cast<obj_info *>(b->ref);
    s += std::string(o->filename ? o->filename : "-") + ":" + std::to_string(o->g_line) + ":" +
         std::to_string(o->l_line) + ":" + (o->source ? o->source : "-");
  }
  return s;
}

// Joins the cells in list order with nothing between them, so line breaks in the result come from
// the strings themselves.
std::string texts(blob1 *b) {
  std::string s;
  for (; b; b = b->next) s += static_cast<char *>(b->ref);
  return s;
}

// Takes ownership of t: the text is copied first and the buffer then freed, so a caller must not
// use the pointer again. A null becomes "(null)", which makes a failed comparison readable.
std::string text(char *t) {
  std::string s = t ? t : "(null)";
  free(t);
  return s;
}

// Two source files written as parse-tree files and opened as project "qp":
//
// a.f (file-name records a.f, y.h, q.c)      b.f (records b.f, y.h)
//  1 program main                              1 function fn(k)
//  2   x = f(n) + g(n)                         2   fn = k
//  3   do i = 1, n                             3 end
//  4     call sub(a(i), n)
//  5     if (h(i) .gt. 0) then
//  6       goto 10
//  7     endif
//  8 10  continue
//  9   enddo
// 10 end
// 11 subroutine sub(p, q)      (expression 3: p + q)
// 12 end
class Query : public QueryFile {
 protected:
  void SetUp() override {
    QueryFile::SetUp();
    // mkdtemp replaces the X's in place, so tmpl must be a writable array and is copied to dir
    // only after the call.
    char tmpl[] = "/tmp/queryXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    writeA(dir + "/a.dep");
    writeB(dir + "/b.dep");
    // The argument vector needs writable char pointers, so the strings are locals that outlive the
    // call. The tree files follow the program name at index 0, which is why the count is 3.
    std::string prog = "prog", a = dir + "/a.dep", b = dir + "/b.dep";
    char *argv[] = {&prog[0], &a[0], &b[0]};
    // Cleared so that no project from an earlier test is still current when this one is opened.
    cur_proj = nullptr;
    ASSERT_EQ(open_proj_toolbox("qp", 3, argv), 0);
  }
  // rmdir removes only an empty directory, so both tree files are unlinked first.
  void TearDown() override {
    unlink((dir + "/a.dep").c_str());
    unlink((dir + "/b.dep").c_str());
    rmdir(dir.c_str());
    QueryFile::TearDown();
  }

  // Starts a tree for source file name and chains the further file-name records behind the one
  // newFile made. It relies on head_file being set already.
  file_obj *begin(const char *name, std::vector<const char *> more) {
    file_obj *f = newFile(name);
    file_name *last = f->head_file;
    for (const char *n : more) {
      last = last->next = static_cast<file_name *>(calloc(1, sizeof(file_name)));
      // The count is raised before it is used, so ids go on from the records already there: with
      // one record present, y.h gets 2 and q.c gets 3.
      last->id = ++f->num_files;
      last->name = copys(n);
    }
    // The integer type is made anew for each tree, so expressions built after begin refer to a
    // type of the file being written.
    tint = make_type(f, TYPE_INT);
    return f;
  }
  // Both line numbers get the same value, which is why expected cells read like "a.f:4:4". The
  // symbol stays null for statements whose names sit in their expressions.
  bfnd *line(int code, bfnd *parent, int g, symb *s = nullptr) {
    bfnd *b = stmt(code, parent);
    b->g_line = b->l_line = g;
    b->entry.Template.symbol = s;
    return b;
  }
  // Wraps the single argument in a list of one cell, the form a function call keeps its arguments
  // in.
  llnd *call(symb *f, llnd *arg) { return newExpr(FUNC_CALL_EXPR, tint, f, addToExprList(nullptr, arg)); }
  // Threading and numbering run on the finished tree just before the write, because line() only
  // places a statement under its parent.
  static void save(file_obj *f, const std::string &path) {
    use(f);
    rethread();
    renumberStatements(f);
    ASSERT_EQ(writeNodes(f, path.c_str()), 0);
  }

  void writeA(const std::string &path) {
    file_obj *f = begin("a.f", {"y.h", "q.c"});
    bfnd *g = f->head_bfnd;
    data_type *tarr = make_type(f, TYPE_ARRAY);
    tarr->entry.ar_decl.base_type = tint;
    bfnd *main = line(PROG_HEDR_STMT, g, 1, newSymbol(PROGRAM_SYMB, "main", nullptr));
    symb *x = var("x", main), *n = var("n", main), *i = var("i", main);
    // newSymbol is given no scope here, so the array is tied to main by hand on the next line.
    symb *a = newSymbol(VARIABLE_SYMB, "a", tarr);
    a->scope = main;
    symb *ff = newSymbol(FUNCTION_SYMB, "f", tint), *gg = newSymbol(FUNCTION_SYMB, "g", tint),
         *hh = newSymbol(FUNCTION_SYMB, "h", tint);
    bfnd *as = line(ASSIGN_STMT, main, 2);
    as->entry.Template.ll_ptr1 = ref(x);
    as->entry.Template.ll_ptr2 = newExpr(ADD_OP_EXPR, tint, call(ff, ref(n)), call(gg, ref(n)));
    bfnd *loop = line(FOR_STMT, main, 3, i);
    loop->entry.Template.ll_ptr1 = newExpr(DDOT_EXPR, tint, makeInt(1), ref(n));
    symb *sub = newSymbol(PROCEDURE_SYMB, "sub", nullptr);
    bfnd *c = line(CALL_STMT, loop, 4);  // the name on the call expression
    llnd *elem = newExpr(ARRAY_REF_EXPR, tint, a, addToExprList(nullptr, ref(i)));
    llnd *args = addToExprList(addToExprList(nullptr, elem), ref(n));
    c->entry.Template.ll_ptr1 = newExpr(PROC_CALL_EXPR, tint, sub, args);
    bfnd *ifs = line(IF_THEN_ELSE_STMT, loop, 5);
    ifs->entry.Template.ll_ptr1 = newExpr(GT_OP_EXPR, tint, call(hh, ref(i)), makeInt(0));
    Label *l10 = label(10);
    bfnd *go = line(GOTO_STMT, ifs, 6);
    go->entry.Template.ll_ptr3 = labref(l10);
    line(CONTROL_END_STMT, ifs, 7);
    bfnd *cont = line(CONTINUE_STMT, loop, 8);
    cont->label = l10;
    l10->statbody = cont;
    line(CONTROL_END_STMT, loop, 9);
    line(CONTROL_END_STMT, main, 10);
    bfnd *sh = line(PROC_HEDR_STMT, g, 11, sub);
    symb *p = var("p", sh), *q = var("q", sh);
    // The parameters form a chain through next_in starting at in_list, so the header prints as
    // "sub(p, q)" in that order.
    sub->entry.Template.in_list = p;
    p->entry.var_decl.next_in = q;
    sh->entry.Template.ll_ptr3 = newExpr(ADD_OP_EXPR, tint, ref(p), ref(q));
    line(CONTROL_END_STMT, sh, 12);
    save(f, path);
  }
  void writeB(const std::string &path) {
    file_obj *f = begin("b.f", {"y.h"});
    symb *fn = newSymbol(FUNCTION_SYMB, "fn", tint);
    bfnd *h = line(FUNC_HEDR_STMT, f->head_bfnd, 1, fn);
    symb *k = var("k", h);
    fn->entry.Template.in_list = k;
    // No statement uses this n. It gives b.f a variable with the same name as one in main, so that
    // TypeDefinitions can find n in both files.
    var("n", h);
    bfnd *as = line(ASSIGN_STMT, h, 2);
    // The function's result is set by assigning to its own name, so the left side refers to fn
    // itself.
    as->entry.Template.ll_ptr1 = ref(fn);
    as->entry.Template.ll_ptr2 = ref(k);
    line(CONTROL_END_STMT, h, 3);
    save(f, path);
  }

  // Compares with the source name stored in the tree, such as "a.f", not with the path of the .dep
  // file it was read from. Gives null when no file matches.
  static file_obj *opened(const char *name) {
    for (blob *b = cur_proj->file_chain; b; b = b->next)
      if (std::string(blob_file(b)->filename) == name) return blob_file(b);
    return nullptr;
  }
  // Returns the first match in thread order. Symbols without a name are passed over before the
  // comparison, since building a string from null is not allowed.
  static symb *symbolNamed(file_obj *f, const char *name) {
    for (symb *s = f->head_symb; s; s = s->thread)
      if (s->ident && std::string(s->ident) == name) return s;
    return nullptr;
  }

  std::string dir;
};

// The second argument picks the kind of answer: 1 lists the source files, 2 the program units with
// their headers, 4 the units as seen for C, and 5 adds the other recorded files.
TEST_F(Query, ProjectInfo) {
  EXPECT_EQ(cells(GetProjInfo("qp", 1)), "b.f:0:0:- | a.f:0:0:-");  // the file named last first
  EXPECT_EQ(cells(GetProjInfo("qp", 2)),
            "b.f:1:1:function fn (k) | a.f:1:1:program main | a.f:11:11:subroutine sub(p, q)");
  EXPECT_EQ(GetProjInfo("qp", 3), nullptr);
  EXPECT_EQ(GetProjInfo("qp", 4), nullptr);  // a Fortran project has no C declarations
  int lang = language;
  // The answer for 4 depends on the global language and not on the opened files, so switching it
  // is enough to get a list.
  language = LANG_C;  // C: every unit but the functions
  EXPECT_EQ(cells(GetProjInfo("qp", 4)), "a.f:1:1:program main | a.f:11:11:subroutine sub(p, q)");
  language = lang;
  // Both trees record y.h, yet it appears once: duplicates across files are merged.
  EXPECT_EQ(cells(GetProjInfo("qp", 5)), "q.c:0:0:- | y.h:0:0:- | b.f:0:0:- | a.f:0:0:-");
  EXPECT_EQ(GetProjInfo("other", 1), nullptr);
  EXPECT_STREQ(db_err_msg, "GetProjInfo -- no such project \"other\"");
  // The project was opened as "qp", but ProjName answers "main".
  EXPECT_STREQ(ProjName(cur_proj), "main");
}

TEST_F(Query, ProcedureInfo) {
  EXPECT_EQ(cells(GetProcInfo("sub", 1)), "a.f:11:11:q");  // expression 3's second operand
  EXPECT_EQ(cells(GetProcInfo("sub", 5)), "a.f:11:11:subroutine sub(p, q)\np\nq");
  EXPECT_EQ(cells(GetProcInfo("main", 6)),
            "a.f:2:2:x = f (n)+g (n) | a.f:4:4:call sub (a(i),n) | a.f:5:5:if (h (i) .gt. 0) then");
  EXPECT_EQ(cells(GetProcInfo("main", 7)),
            "a.f:1:1:main | a.f:2:2:f | a.f:2:2:g | {a.f:3:3:loop | a.f:4:4:sub | {a.f:5:5:if | a.f:5:5:h}}");
  EXPECT_EQ(cells(GetProcInfo("fn", 6)), "");
  for (int info : {4, 8}) EXPECT_EQ(GetProcInfo("main", info), nullptr);
  EXPECT_EQ(GetProcInfo("nothere", 1), nullptr);
  // The failed lookup just before may have left a message, so the buffer is emptied to prove that
  // the next text comes from this call.
  db_err_msg[0] = 0;
  EXPECT_EQ(GetProcInfo("main", 9), nullptr);
  EXPECT_STREQ(db_err_msg, "GetProcInfo -- No such info available");
}

TEST_F(Query, LinesNamesAndProperties) {
  EXPECT_EQ(FindBifNode("a.f", 5)->variant, IF_THEN_ELSE_STMT);
  EXPECT_EQ(FindBifNode("a.f", 99), nullptr);
  EXPECT_EQ(FindBifNode("c.f", 1), nullptr);
  EXPECT_STREQ(db_err_msg, "No such file \"c.f\" in this project");

  // Each row gives a name on a line and the kind expected for it: 2 covers the calls of sub and f
  // and also the header of fn, 4 the scalar x, 5 the array a, 8 the label. A missing name or file
  // gives -1.
  struct Case {
    const char *file;
    int line;
    const char *name;
    int kind;
  } cases[] = {
      {"a.f", 1, "main", 0}, {"a.f", 11, "sub", 1}, {"a.f", 4, "sub", 2}, {"b.f", 1, "fn", 2},
      {"a.f", 2, "f", 2},    {"a.f", 2, "x", 4},    {"a.f", 4, "a", 5},   {"a.f", 6, "10", 8},
      {"a.f", 2, "zz", -1},  {"c.f", 2, "x", -1},
  };
  for (const Case &c : cases) EXPECT_EQ(SymbType(c.file, c.line, c.name), c.kind) << c.file << c.line << c.name;
  // Asked again because the last row of the table failed on its file, so the message left by the
  // loop is not the one about the symbol.
  SymbType("a.f", 2, "zz");
  EXPECT_STREQ(db_err_msg, "No such symbol \"zz\" in line 2");

  EXPECT_EQ(EndOfLoop("a.f", 3), 9);
  EXPECT_EQ(EndOfLoop("a.f", 2), -1);  // no body
  EXPECT_EQ(EndOfLoop("a.f", 99), -1);

  EXPECT_EQ(GetLangType(FindBifNode("a.f", 6)), LANG_FORTRAN);
  EXPECT_EQ(GetLangType(nullptr), -1);

  EXPECT_EQ(get_prop("a.f", 2, "color"), nullptr);
  EXPECT_EQ(put_prop("a.f", 2, "color", "red"), 0);
  EXPECT_EQ(put_prop("a.f", 2, "size", "3"), 0);
  EXPECT_STREQ(get_prop("a.f", 2, "color"), "red");
  EXPECT_EQ(put_prop("a.f", 2, "color", "blue"), 0);  // hides the first
  EXPECT_STREQ(get_prop("a.f", 2, "color"), "blue");
  EXPECT_STREQ(get_prop("a.f", 2, "size"), "3");
  EXPECT_EQ(put_prop("a.f", 99, "color", "red"), 1);
}

TEST_F(Query, TypeDefinitions) {
  EXPECT_EQ(cells(GetTypeDef("n", "main")), "main:0:0:integer");
  EXPECT_EQ(GetTypeDef("zz", "main"), nullptr);
  EXPECT_STREQ(db_err_msg, "GetTypeDef -- No such type \"zz\"");
  EXPECT_EQ(GetTypeDef("n", "nothere"), nullptr);
  EXPECT_STREQ(db_err_msg, "GetTypeDef -- no such procedure \"nothere\"");
  // every file, each cell before those found earlier; an unset printer still prints
  type_text_fn saved = unparse_type;
  unparse_type = nullptr;
  // With no procedure named, n is found in main of a.f and in fn of b.f, and each cell shows the
  // unit that holds it.
  EXPECT_EQ(cells(GetTypeDef("n", nullptr)), "main:0:0:integer | fn:0:0:integer");
  unparse_type = saved;
}

TEST_F(Query, Dependences) {
  file_obj *f = opened("a.f");
  bfnd *call = FindBifNode("a.f", 4), *go = FindBifNode("a.f", 6), *outside = FindBifNode("a.f", 2);
  symb *a = symbolNamed(f, "a"), *x = symbolNamed(f, "x");
  ASSERT_TRUE(call && go && outside && a && x);
  struct Dep {
    symb *s;
    char type;
    char dir1;
    bfnd *to;
  } deps[] = {
      {a, 1, 2, go},       // carried, array: kept
      {x, 1, 4, go},       // scalar anti: dropped
      {x, 0, 1, go},       // not carried: dropped
      {x, 0, 4, outside},  // leaves the loop: dropped
  };
  // The first dependence becomes the head of the call's list and later ones are linked through
  // from_fwd, so the list keeps the order of the table.
  dep *prev = nullptr;
  for (const Dep &d : deps) {
    // Entry 0 is not printed; the text starts at entry 1, the outermost loop. For the first row,
    // {1, 2, 1, 0} prints as "=(- ,= ,  )": 2 is a minus, 1 an equals sign and 0 a blank.
    char dir[4] = {1, d.dir1, 1, 0};
    dep *made = make_dep(f, d.s, d.type, nullptr, nullptr, call, d.to, dir);
    if (prev)
      prev->from_fwd = made;
    else
      call->entry.Template.dep_ptr1 = made;
    prev = made;
  }
  char inner[4] = {1, 3, 6, 0};
  go->entry.Template.dep_ptr1 = make_dep(f, x, 0, nullptr, nullptr, go, call, inner);  // nested: kept

  // Asking for a loop filters: of the four rows only the array one stays, and the one on the goto
  // is found by descending into the if.
  EXPECT_EQ(texts(GetDepInfo("a.f", 3)),
            "Essential dependences inhibiting parallelization of loop are:\n"
            "id:a type:anti to line 6 dir_vect =(- ,= ,  )\n"
            "id:x type:flow to line 4 dir_vect =(0-,. ,  )\n");
  EXPECT_EQ(current_par_loop, FindBifNode("a.f", 3));
  // Asking for a plain statement gives its whole list, unfiltered and without the heading. The
  // goto's dependence is absent because nested or neighbouring statements are not searched.
  EXPECT_EQ(texts(GetDepInfo("a.f", 4)),
            "id:a type:anti to line 6 dir_vect =(- ,= ,  )\n"
            "id:x type:anti to line 6 dir_vect =(+ ,= ,  )\n"
            "id:x type:flow to line 6 dir_vect =(= ,= ,  )\n"
            "id:x type:flow to line 2 dir_vect =(+ ,= ,  )\n");
  EXPECT_EQ(GetDepInfo("a.f", 99), nullptr);
}

// Queries over a file built in memory.
class QueryMemory : public QueryFile {};

// Builds "do 10 i = 1, n" with one assignment and a labelled CONTINUE, then prints it through the
// per-language function tables. Each text handed to text() is freed there.
TEST_F(QueryMemory, TextProducersGiveUnparsedText) {
  bfnd *sub = stmt(PROC_HEDR_STMT, global);
  symb *s = newSymbol(PROCEDURE_SYMB, "s", nullptr);
  sub->entry.Template.symbol = s;
  symb *i = var("i", sub), *n = var("n", sub);
  bfnd *loop = stmt(FOR_STMT, sub);
  loop->entry.Template.symbol = i;
  loop->entry.Template.ll_ptr1 = newExpr(DDOT_EXPR, tint, makeInt(1), ref(n));
  Label *l10 = label(10);
  loop->entry.Template.lbl_ptr = l10;
  bfnd *as = stmt(ASSIGN_STMT, loop);
  as->entry.Template.ll_ptr1 = ref(n);
  as->entry.Template.ll_ptr2 = newExpr(ADD_OP_EXPR, tint, ref(n), makeInt(1));
  bfnd *cont = stmt(CONTINUE_STMT, loop);
  cont->label = l10;
  stmt(CONTROL_END_STMT, sub);
  rethread();
  LibAddComment(loop, "c the loop\n");

  int lang = language;
  for (int l : {LANG_FORTRAN, LANG_C}) {  // both entries print through the project's unparser
    language = l;
    SCOPED_TRACE(l);
    EXPECT_EQ(text(UnparseBfnd[l](loop)), "do 10 i=1,n");  // no comment, no body
    EXPECT_EQ(text(UnparseBfnd[l](cont)), "10 continue");
    EXPECT_EQ(text(UnparseBfnd[l](sub)), "subroutine s()");
    EXPECT_EQ(text(UnparseLlnd[l](as->entry.Template.ll_ptr2)), "n+1");
    EXPECT_EQ(text(UnparseSymb[l](n)), "n");
    EXPECT_EQ(text(UnparseType[l](tint)), "integer");
    // Unlike UnparseBfnd, the block form prints the loop with its comment and body, so both are
    // searched for.
    std::string block = text(UnparseBlock[l](loop));
    EXPECT_NE(block.find("c the loop"), std::string::npos) << block;
    EXPECT_NE(block.find("n = n+1"), std::string::npos) << block;
    // Compared directly, since text() would turn the null into a string.
    EXPECT_EQ(UnparseBfnd[l](nullptr), nullptr);
    EXPECT_EQ(UnparseType[l](nullptr), nullptr);
  }
  language = lang;
  EXPECT_NE(loop->entry.Template.bl_ptr1.get(), nullptr);  // the body is back in place
  EXPECT_NE(loop->entry.Template.cmnt_ptr.get(), nullptr);
}

TEST_F(QueryMemory, DeepLoopsAndOddDependenceValues) {
  bfnd *parent = global;
  for (int d = 1; d <= 12; d++) {
    parent = stmt(FOR_STMT, parent);
    parent->g_line = d;
  }
  bfnd *body = stmt(ASSIGN_STMT, parent);
  body->g_line = 13;
  rethread();
  // Valid indexes are 0 to 10, so a loop at depth 12 has no entry. The value 9 and the type 7 are
  // outside the known codes and print as "?".
  char dir[11];
  memset(dir, 9, sizeof dir);
  data_type *arr = make_type(fi, TYPE_ARRAY);
  parent->entry.Template.dep_ptr1 = make_dep(fi, newSymbol(VARIABLE_SYMB, "v", arr), 7, nullptr, nullptr, body, body, dir);
  // The same record hangs on the loop and on the body, so both the loop query and the statement
  // query meet it.
  body->entry.Template.dep_ptr1 = parent->entry.Template.dep_ptr1;
  // Depth 12 lies past the direction vector: nothing is read there.
  EXPECT_EQ(texts(GetDepInfo("a.dep", 12)), "Essential dependences inhibiting parallelization of loop are:\n");
  EXPECT_EQ(texts(GetDepInfo("a.dep", 13)), "id:v type:? to line 13 dir_vect =(? ,? ,? )\n");
}

TEST_F(QueryMemory, CheckLlndEntersEachSymbolOncePerStatement) {
  bfnd *as = stmt(ASSIGN_STMT, global);
  symb *x = var("x"), *y = var("y");
  // x occurs twice in x + x * y, and the expression is checked twice. Both kinds of repeat must
  // still leave one chain entry per symbol.
  llnd *e = newExpr(ADD_OP_EXPR, tint, ref(x), newExpr(MULT_OP_EXPR, tint, ref(x), ref(y)));
  check_llnd(as, e, 0, nullptr);
  check_llnd(as, e, 0, nullptr);
  for (symb *s : {x, y}) {
    ASSERT_NE(s->ud_chain, nullptr);
    EXPECT_EQ(s->ud_chain->ref, as);
    EXPECT_EQ(s->ud_chain->next, nullptr);
  }
}

// Appending returns the head of the list: the new cell itself when the list was null, otherwise
// the old first cell. The new cell goes to the end, so c lands behind b.
TEST(QueryLists, AppendAndCollect) {
  blob1 *a = make_blob1(1, nullptr, nullptr), *b = make_blob1(1, nullptr, nullptr);
  blob1 *c = make_blob1(1, nullptr, nullptr);
  EXPECT_EQ(append_blob1_nd(nullptr, a), a);
  EXPECT_EQ(append_blob1_nd(a, b), a);
  EXPECT_EQ(append_blob1_nd(a, c), a);
  EXPECT_EQ(b->next, c);
  obj_info *o = make_obj_info(nullptr, 3, 4, nullptr);
  EXPECT_EQ(o->g_line, 3);
  EXPECT_EQ(o->l_line, 4);
  EXPECT_EQ(GetVarInfo("x", 1, "p"), nullptr);
  EXPECT_EQ(GetTypeInfo("t", "p"), nullptr);
}

}  // namespace
