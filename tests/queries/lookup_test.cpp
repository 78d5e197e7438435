/*
 * Tests the searches for types, fields, scopes, names and ids within a file, and for function
 * headers across a project. The tests build the nodes to be found and check hits as well as
 * misses. The scope test hangs symbols on the file level, a subroutine and a loop inside it, to
 * tell the scope rules apart. In the project test one search leaves another file current, so the
 * order of its calls matters.
 */
#include "qfixture.h"
#include "tb_exprlist.h"
#include "tb_lookup.h"
#include "tb_types.h"

namespace {

class Lookup : public QueryFile {};

TEST_F(Lookup, TypesAndFields) {
  EXPECT_EQ(GetAtomicType(TYPE_INT), tint);
  // This file has no float type yet; the lookup reports that with null and does not create one.
  EXPECT_EQ(GetAtomicType(TYPE_FLOAT), nullptr);
  EXPECT_EQ(stderr_of([] { EXPECT_EQ(GetAtomicType(TYPE_ARRAY), nullptr); }), "Warning : Misuse of GetAtomicType\n");

  data_type *arr = make_type(fi, TYPE_ARRAY);
  arr->entry.ar_decl.base_type = tint;
  arr->entry.ar_decl.ranges = addToExprList(addToExprList(nullptr, makeInt(3)), makeInt(4));
  data_type *ptr = make_type(fi, TYPE_POINTER);
  ptr->entry.base_type.base_type = arr;
  // The search passes through both layers, pointer then array, down to the integer.
  EXPECT_EQ(lookForInternalBasetype(ptr), tint);
  EXPECT_EQ(lookForInternalBasetype(nullptr), nullptr);
  EXPECT_EQ(getTypeNumDimension(arr), 2);
  EXPECT_EQ(pointerType(ptr), 1);
  EXPECT_EQ(pointerType(nullptr), 0);
  EXPECT_EQ(isIntegerType(tint), 1);

  // class C { int x; int y; } through a descriptor and a derived type
  data_type *cls = make_type(fi, TYPE_CLASS);
  symb *c = newSymbol(CLASS_SYMB, "C", cls);
  symb *x = newSymbol(FIELD_SYMB, "x", tint), *y = newSymbol(FIELD_SYMB, "y", tint);
  cls->entry.re_decl.first = x;
  addSymbToFieldList(x, y);
  data_type *der = make_type(fi, TYPE_DERIVED);
  der->entry.derived_type.symbol = c;
  EXPECT_EQ(FollowTypeBaseAndDerived(der), cls);
  data_type *desc = make_type(fi, TYPE_DESCRIPT);
  desc->entry.base_type.base_type = cls;
  symb *obj = newSymbol(VARIABLE_SYMB, "o", desc);
  EXPECT_EQ(lenghtOfFieldList(obj), 2);
  // Fields count from 1, unlike list items and parameters, so 0 is a miss and 2 is the last field.
  EXPECT_EQ(GetThOfFieldList(obj, 1), x);
  EXPECT_EQ(GetThOfFieldList(obj, 2), y);
  EXPECT_EQ(GetThOfFieldList(obj, 0), nullptr);
  EXPECT_EQ(GetThOfFieldList(obj, 3), nullptr);
  // Given the type instead of the symbol, the count does not step through the descriptor to the
  // class, hence 0 where obj gave 2.
  EXPECT_EQ(lenghtOfFieldListForType(desc), 0);
  EXPECT_EQ(lookForTypeDescript(desc), desc);
  EXPECT_EQ(getFieldOfStructWithName("y", der), y);
  EXPECT_EQ(getFieldOfStructWithName("z", der), nullptr);
  EXPECT_EQ(addToBaseTypeList(tint, nullptr), tint);

  // C and ElementType share the type cls, so only the symbol's name tells the two derived types
  // apart.
  symb *elem = newSymbol(CLASS_SYMB, "ElementType", cls);
  data_type *et = make_type(fi, TYPE_DERIVED);
  et->entry.derived_type.symbol = elem;
  EXPECT_EQ(isElementType(et), 1);
  EXPECT_EQ(getDerivedTypeWithName("ElementType"), et);

  bfnd *decl = stmt(CLASS_STMT, global);
  llnd *bases = addToExprList(addToExprList(nullptr, ref(c)), ref(elem));
  decl->entry.Template.ll_ptr2 = bases;
  decl->g_line = 12;
  symb *base = nullptr;
  // Two bases are listed: the warning carries the statement's g_line, and the first base is still
  // returned.
  EXPECT_EQ(stderr_of([&] { base = doesClassInherit(decl); }), "Warning : Multiple inheritance not allowed line 12\n");
  EXPECT_EQ(base, c);
}

TEST_F(Lookup, ScopesNamesAndIds) {
  bfnd *sub = stmt(PROC_HEDR_STMT, global);
  symb *subsym = newSymbol(PROCEDURE_SYMB, "s", nullptr);
  sub->entry.Template.symbol = subsym;
  bfnd *loop = stmt(FOR_STMT, sub);
  bfnd *body = stmt(ASSIGN_STMT, loop);
  stmt(CONTROL_END_STMT, loop);
  stmt(CONTROL_END_STMT, sub);
  rethread();

  symb *filelevel = var("n", global);
  symb *local = var("n", sub);
  symb *inner = var("k", loop);
  // The file-level n was created before the one in sub, so it is found even from body, where the
  // other is nearer.
  EXPECT_EQ(getSymbolWithName("n", body), filelevel);  // chain order wins
  EXPECT_EQ(getSymbolWithNameInScope("n", nullptr), filelevel);
  EXPECT_EQ(getSymbolWithNameInScope("k", sub), nullptr);
  EXPECT_EQ(getSymbolWithNameInScope("k", body), inner);
  EXPECT_EQ(getSymbolWithName("nothere", body), nullptr);
  EXPECT_EQ(inScope(sub, local), 1);
  // Being declared in the enclosing subroutine is not enough for inScope at the loop, while a
  // file-level symbol passes.
  EXPECT_EQ(inScope(loop, local), 0);
  EXPECT_EQ(inScope(loop, filelevel), 1);
  // A symbol whose scope is the header itself gives 0; one scoped to the loop inside gives 1.
  EXPECT_EQ(localToFunction(sub, local), 0);
  EXPECT_EQ(localToFunction(sub, inner), 1);

  EXPECT_EQ(isInStmt(loop, loop), 0);
  EXPECT_EQ(isInStmt(global, global), 1);
  EXPECT_EQ(isInStmt(global, body), 1);
  EXPECT_EQ(isInStmt(sub, body), 1);
  EXPECT_EQ(isInStmt(loop, sub), 0);
  EXPECT_EQ(getFuncScope(body), global);
  EXPECT_EQ(getFunctionHeader(subsym), sub);

  EXPECT_EQ(getLastLabelId(), 0);
  label(30);
  Label *l7 = label(7);
  // This is the highest statement number, 30, whereas getLastLabel goes by creation and returns
  // label 7. Neither is the id that Get_label_with_id searches for.
  EXPECT_EQ(getLastLabelId(), 30);
  EXPECT_EQ(getLastLabel(), l7);
  EXPECT_EQ(Get_label_with_id(l7->id), l7);
  EXPECT_EQ(Get_bif_with_id(body->id), body);
  EXPECT_EQ(Get_Symb_with_id(local->id), local);
  EXPECT_EQ(Get_type_with_id(tint->id), tint);
  EXPECT_EQ(Get_ll_with_id(999), nullptr);

  // references and replacement
  llnd *r = ref(local);
  body->entry.Template.ll_ptr1 = r;
  body->entry.Template.ll_ptr2 = newExpr(ADD_OP_EXPR, tint, ref(local), makeInt(1));
  EXPECT_EQ(LibIsSymbolReferenced(loop, local), 1);
  EXPECT_EQ(LibIsSymbolReferenced(loop, inner), 0);
  llnd *seven = makeInt(7);
  // r is the root of its expression, and the call receives only the pointer, so the field in body
  // that holds it cannot change. The statement version below replaces roots too.
  LibreplaceSymbByExp(r, local, seven);
  EXPECT_EQ(body->entry.Template.ll_ptr1.get(), r);
  LibreplaceSymbByExpInStmts(body, body, local, seven);
  EXPECT_EQ(body->entry.Template.ll_ptr1.get(), seven);
  EXPECT_EQ(body->entry.Template.ll_ptr2->entry.Template.ll_ptr1.get(), seven);
  EXPECT_EQ(LibIsSymbolInExpression(body->entry.Template.ll_ptr2, local), nullptr);

  // declarators: a(10), A::b
  llnd *aref = newExpr(ARRAY_REF_EXPR, tint, var("a"), addToExprList(nullptr, makeInt(10)));
  EXPECT_EQ(giveLlSymbInDeclList(addToExprList(nullptr, aref)), aref);
  llnd *bref = ref(var("b"));
  llnd *scoped = newExpr(SCOPE_OP_EXPR, tint, ref(subsym), bref);
  // With the left symbol cleared, b is the only reference under the scope operator that names a
  // symbol.
  scoped->entry.Template.ll_ptr1->entry.Template.symbol = nullptr;
  EXPECT_EQ(giveLlSymbInDeclList(scoped), bref);
}

TEST_F(Lookup, ProjectWideSearchesAndCurrentFile) {
  bfnd *main = stmt(PROG_HEDR_STMT, global);
  main->entry.Template.symbol = newSymbol(PROGRAM_SYMB, "m", nullptr);
  rethread();
  // newFile makes the new file current, so fi had to be threaded before this. The function and its
  // header are then created with b current, and the next rethread works on b.
  file_obj *b = newFile("b.dep");
  addToProject(b);
  symb *f = newSymbol(FUNCTION_SYMB, "f", tint);
  bfnd *fh = stmt(FUNC_HEDR_STMT, b->head_bfnd);
  fh->entry.Template.symbol = f;
  rethread();
  use(fi);
  Init_Tool_Box();

  EXPECT_EQ(getFunctionHeader(f), nullptr);
  EXPECT_EQ(getFunctionHeaderAllFile(f), fh);
  // This search visits other files but puts the current file back. getGlobalFunctionHeader does
  // not, which is why use(fi) is needed before its second call.
  EXPECT_EQ(pointer_on_file_proj, fi);
  EXPECT_EQ(cur_file, fi);

  EXPECT_EQ(getGlobalFunctionHeader("f"), fh);
  EXPECT_EQ(pointer_on_file_proj, b);  // the file holding the header
  use(fi);
  EXPECT_EQ(getGlobalFunctionHeader("none"), nullptr);
  EXPECT_EQ(pointer_on_file_proj, b);  // the last file searched
}

}  // namespace
