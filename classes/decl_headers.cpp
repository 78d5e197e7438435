// Program-unit headers, class statements, C blocks and templates.
#include <cstdio>
#include <strings.h>

#include "sg.h"
#include "expr_util.h"
#include "tb_alloc.h"
#include "tb_dup.h"
#include "tb_exprlist.h"
#include "tb_lookup.h"
#include "tb_records.h"
#include "tb_transform.h"
#include "tb_tree.h"
#include "tb_types.h"

namespace {
using sgx::op1;

// A new unit name symbol scoped to the current file's first statement.
symb *unitSymbol(int code, const char *name, int typeCode) {
  SgSymbol *s = new SgSymbol(code, name);
  symb *r = s->thesymb;
  // Without a current file the symbol is left with no scope.
  r->scope = pointer_on_file_proj ? pointer_on_file_proj->head_bfnd : nullptr;
  r->type = GetAtomicType(typeCode);
  return r;
}

// The link back from a unit's name to its header, the counterpart of the symbol stored in the
// header itself.
void setHeaderSlot(symb *s, bfnd *header) {
  if (s) s->entry.Template.func_hedr = header;
}

// Prints a notice and no more: the constructor that called it goes on and builds the header in C
// as well.
void notForC() {
  if (LibClanguage()) printf("SgProcHedrStmt: not a valid C construct. use FuncHedr\n");
}

// The C function declarator: the item of the first cell of ll_ptr1.
llnd *declaratorOf(bfnd *h) { return getPositionInExprList(h->entry.Template.ll_ptr1, 0); }

// d must not be null, so callers go through requireDeclarator first. The result is stored back
// because adding to an empty list gives a new head.
void addToDeclarator(llnd *d, llnd *e) { d->entry.Template.ll_ptr1 = addToExprList(op1(d), e); }
}  // namespace

// ------------------------------------------------------------ unit headers

SgProgHedrStmt::SgProgHedrStmt(int code) : SgStatement(code) { addControlEndToStmt(thebif); }

// The body goes in before the control end is added. Procedure and function headers work the other
// way round: their base constructor adds the control end, and the body is inserted afterwards.
SgProgHedrStmt::SgProgHedrStmt(SgSymbol &name, SgStatement &body) : SgStatement(PROG_HEDR_STMT) {
  thebif->entry.Template.symbol = name.thesymb;
  insertBfndListIn(body.thebif, thebif, thebif);
  addControlEndToStmt(thebif);
}

SgProgHedrStmt::SgProgHedrStmt(SgSymbol &name) : SgStatement(PROG_HEDR_STMT) {
  thebif->entry.Template.symbol = name.thesymb;
  addControlEndToStmt(thebif);
}

SgProgHedrStmt::SgProgHedrStmt(const char *name) : SgStatement(PROG_HEDR_STMT) {
  thebif->entry.Template.symbol = unitSymbol(PROGRAM_SYMB, name, TYPE_DEFAULT);
  addControlEndToStmt(thebif);
}

// A header built from a code alone may have no symbol yet; that gives a message and null.
SgSymbol *SgProgHedrStmt::name() {
  if (!thebif->entry.Template.symbol) {
    Message("The bif has no symbol", 0);
    return nullptr;
  }
  return SymbMapping(thebif->entry.Template.symbol);
}

void SgProgHedrStmt::setName(SgSymbol &s) { thebif->entry.Template.symbol = s.thesymb; }
int SgProgHedrStmt::numberOfParameters() { return lenghtOfParamList(thebif->entry.Template.symbol); }
SgSymbol *SgProgHedrStmt::parameter(int i) { return SymbMapping(GetThParam(thebif->entry.Template.symbol, i)); }

// Links p into the parameter chain right behind after. The first assignment must come first, or p
// would end up pointing to itself. The old next_in of p is overwritten, so p should not be part of
// another chain. The argument expressions in ll_ptr1 are not touched.
void SgProgHedrStmt::insertParameterAfter(SgSymbol &after, SgSymbol &p) {
  p.thesymb->entry.var_decl.next_in = after.thesymb->entry.var_decl.next_in;
  after.thesymb->entry.var_decl.next_in = p.thesymb;
}

// Each count and its indexed getter pass the same statement code, so an index is meaningful only
// against its own count.
int SgProgHedrStmt::numberOfStmtFunctions() { return countInStmtNode1(thebif, STMT_FUNCTION_STMT); }
SgStatement *SgProgHedrStmt::statementFunc(int i) { return BfndMapping(GetcountInStmtNode1(thebif, STMT_FUNCTION_STMT, i)); }
int SgProgHedrStmt::numberOfEntryPoints() { return countInStmtNode1(thebif, ENTRY_STMT); }
SgStatement *SgProgHedrStmt::entryPoint(int i) { return BfndMapping(GetcountInStmtNode1(thebif, ENTRY_STMT, i)); }
int SgProgHedrStmt::numberOfInternalFunctionsDefined() { return countInStmtNode1(thebif, FUNC_HEDR_STMT); }
SgStatement *SgProgHedrStmt::internalFunction(int i) { return BfndMapping(GetcountInStmtNode1(thebif, FUNC_HEDR_STMT, i)); }
int SgProgHedrStmt::numberOfInternalSubroutinesDefined() { return countInStmtNode1(thebif, PROC_HEDR_STMT); }
SgStatement *SgProgHedrStmt::internalSubroutine(int i) {
  return BfndMapping(GetcountInStmtNode1(thebif, PROC_HEDR_STMT, i));
}
// Just a sum: functions and subroutines are numbered separately, and there is no common index over
// both.
int SgProgHedrStmt::numberOfInternalSubProgramsDefined() {
  return numberOfInternalFunctionsDefined() + numberOfInternalSubroutinesDefined();
}

// Along the file's symbol chain after the unit's name, the first symbol
// declared in this unit.
SgSymbol *SgProgHedrStmt::firstSymbolInScope() {
  symb *n = thebif->entry.Template.symbol;
  for (symb *s = n ? n->thread : nullptr; s; s = s->thread)
    if (s->scope == thebif) return SymbMapping(s);
  return nullptr;
}

// Letter case is ignored, so "N" finds "n", whatever the source language. The unit's own name is
// not compared, because the walk starts behind it on the symbol chain; symbols without an
// identifier are passed over.
int SgProgHedrStmt::isSymbolNameInScope(const char *name) {
  if (!name) return 0;
  for (SgSymbol *s = firstSymbolInScope(); s; s = s->nextInScope()) {
    const char *id = s->identifier();
    if (id && strcasecmp(id, name) == 0) return 1;
  }
  return 0;
}

SgProcHedrStmt::SgProcHedrStmt(int code) : SgProgHedrStmt(code) {}

// No addControlEndToStmt here: the base constructor that takes a code has already called it, and a
// second call would repeat the step.
SgProcHedrStmt::SgProcHedrStmt(SgSymbol &name, SgStatement &body) : SgProgHedrStmt(PROC_HEDR_STMT) {
  notForC();
  thebif->entry.Template.symbol = name.thesymb;
  setHeaderSlot(name.thesymb, thebif);
  insertBfndListIn(body.thebif, thebif, thebif);
}

SgProcHedrStmt::SgProcHedrStmt(SgSymbol &name) : SgProgHedrStmt(PROC_HEDR_STMT) {
  notForC();
  thebif->entry.Template.symbol = name.thesymb;
  setHeaderSlot(name.thesymb, thebif);
}

SgProcHedrStmt::SgProcHedrStmt(const char *name) : SgProgHedrStmt(PROC_HEDR_STMT) {
  notForC();
  symb *s = unitSymbol(PROCEDURE_SYMB, name, TYPE_DEFAULT);
  thebif->entry.Template.symbol = s;
  setHeaderSlot(s, thebif);
}

namespace {
// The C forms need the function declarator; a header without one (any
// Fortran header) cannot take them.
llnd *requireDeclarator(bfnd *h) {
  // The declarator is expected at position 0 of ll_ptr1, where addDeclarator puts it in a header
  // that had an empty list.
  llnd *d = declaratorOf(h);
  if (!d) Message("no function declarator in SgProcHedrStmt::AddArg", 0);
  return d;
}

// A Fortran header lists its arguments in ll_ptr1, except a function's,
// whose ll_ptr1 is the result name (printed as "result(...)"): its arguments
// print from the name symbol's parameter chain alone.
void addFortranArgRef(bfnd *h, llnd *ref) {
  if (h->variant == FUNC_HEDR_STMT) return;
  h->entry.Template.ll_ptr1 = addToExprList(h->entry.Template.ll_ptr1, ref);
}

// The symbol is scoped to the header and joins the parameter chain of the unit's name, which is
// what numberOfParameters and parameter read.
SgSymbol *newFormal(bfnd *h, const char *name, SgType &t) {
  SgSymbol *s = new SgVariableSymb(name, &t, BfndMapping(h));
  appendSymbToArgList(h->entry.Template.symbol, s->thesymb);
  return s;
}
}  // namespace

// In Fortran an argument is a plain reference in the header plus a separate declaration of the
// variable. In C the declaration expression inside the declarator does both jobs, so nothing is
// declared in the body.
SgExpression *SgProcHedrStmt::AddArg(const char *name, SgType &t) {
  if (LibFortranlanguage()) {
    SgSymbol *s = newFormal(thebif, name, t);
    SgExpression *e = new SgVarRefExp(*s);
    addFortranArgRef(thebif, e->thellnd);
    declareAVar(s->thesymb, thebif);
    return e;
  }
  // Checked before newFormal, so a header without a declarator is refused with its parameter chain
  // unchanged.
  llnd *d = requireDeclarator(thebif);
  if (!d) return nullptr;
  SgExpression *e = SgMakeDeclExp(newFormal(thebif, name, t), &t);
  if (e) addToDeclarator(d, e->thellnd);
  return e;
}

// The declaration is wrapped in an assignment, and that assignment is both stored and returned,
// not the bare declaration. Fortran is refused before any symbol is created.
SgExpression *SgProcHedrStmt::AddArg(const char *name, SgType &t, SgExpression &init) {
  if (LibFortranlanguage()) {
    Message("no initializer allowed for fortran parameters", 0);
    return nullptr;
  }
  llnd *d = requireDeclarator(thebif);
  if (!d) return nullptr;
  SgExpression *decl = SgMakeDeclExp(newFormal(thebif, name, t), &t);
  if (!decl) return nullptr;
  SgExpression *e = &SgAssignOp(*decl, init);
  addToDeclarator(d, e->thellnd);
  return e;
}

void SgProcHedrStmt::AddArg(SgExpression &decl) {
  bool fortran = LibFortranlanguage();
  if (fortran) {
    addFortranArgRef(thebif, decl.thellnd);
  } else {
    llnd *d = requireDeclarator(thebif);
    if (!d) return;
    addToDeclarator(d, decl.thellnd);
  }
  // The declared symbol can sit below other nodes of the declaration, so it is searched for
  // instead of being read from the top node.
  llnd *n = giveLlSymbInDeclList(decl.thellnd);
  symb *s = n ? n->entry.Template.symbol.get() : nullptr;
  if (!s) {
    Message("bad symbol in SgProcHedrStmt::AddArg", 0);
    return;
  }
  appendSymbToArgList(thebif->entry.Template.symbol, s);
  // This symbol was made by the caller and may carry another scope, whereas newFormal creates its
  // symbol with the header as scope.
  s->scope = thebif;
  if (fortran) declareAVar(s, thebif);
}

int SgProcHedrStmt::numberOfCalls() { return countInStmtNode1(thebif, CALL_STMT); }
SgStatement *SgProcHedrStmt::call(int i) { return BfndMapping(GetcountInStmtNode1(thebif, CALL_STMT, i)); }

namespace {
// In the C layout a function header holds its declarator in ll_ptr1.
void addDeclarator(bfnd *h) {
  // Outside C nothing is added, which leaves ll_ptr1 of a Fortran function free for its result
  // name.
  if (!LibClanguage()) return;
  SgExpression *d = new SgExpression(FUNC_DECLARATOR_EXPR);
  d->thellnd->entry.Template.symbol = h->entry.Template.symbol;
  h->entry.Template.ll_ptr1 = addToExprList(h->entry.Template.ll_ptr1, d->thellnd);
}

void funcHeader(bfnd *h, SgSymbol &name, SgStatement *body) {
  // The symbol has to be set before addDeclarator, which copies it from the header into the
  // declarator.
  h->entry.Template.symbol = name.thesymb;
  addDeclarator(h);
  setHeaderSlot(name.thesymb, h);
  if (body) insertBfndListIn(body->thebif, h, h);
}
}  // namespace

SgFuncHedrStmt::SgFuncHedrStmt(SgSymbol &name, SgStatement &body) : SgProcHedrStmt(FUNC_HEDR_STMT) {
  funcHeader(thebif, name, &body);
}

SgFuncHedrStmt::SgFuncHedrStmt(SgSymbol &name, SgType &t, SgStatement &body) : SgProcHedrStmt(FUNC_HEDR_STMT) {
  funcHeader(thebif, name, &body);
  // The return type is kept on the name symbol, not in the header; returnedType and
  // setReturnedType use the same place. Two headers sharing a symbol therefore share the type.
  name.thesymb->type = t.thetype;
}

SgFuncHedrStmt::SgFuncHedrStmt(SgSymbol &name, SgSymbol &result, SgType &t, SgStatement &body)
    : SgProcHedrStmt(FUNC_HEDR_STMT) {
  funcHeader(thebif, name, &body);
  name.thesymb->type = t.thetype;
  // The result variable is recorded on the name symbol, where resultName finds it.
  name.thesymb->entry.Template.declared_name = result.thesymb;
}

SgFuncHedrStmt::SgFuncHedrStmt(SgSymbol &name) : SgProcHedrStmt(FUNC_HEDR_STMT) {
  thebif->entry.Template.symbol = name.thesymb;
  addDeclarator(thebif);
}

// The expression becomes the whole of ll_ptr1 and no declarator is built. For AddArg to work in C,
// e must be a list whose first item is the function declarator.
SgFuncHedrStmt::SgFuncHedrStmt(SgSymbol &name, SgExpression *e) : SgProcHedrStmt(FUNC_HEDR_STMT) {
  thebif->entry.Template.symbol = name.thesymb;
  if (e) thebif->entry.Template.ll_ptr1 = e->thellnd;
  setHeaderSlot(name.thesymb, thebif);
}

SgFuncHedrStmt::SgFuncHedrStmt(const char *name) : SgProcHedrStmt(FUNC_HEDR_STMT) {
  // A function made from a bare name starts out as returning int, while programs and procedures
  // get the default type. setReturnedType changes it.
  symb *s = unitSymbol(FUNCTION_SYMB, name, TYPE_INT);
  thebif->entry.Template.symbol = s;
  addDeclarator(thebif);
  setHeaderSlot(s, thebif);
}

SgType *SgFuncHedrStmt::returnedType() {
  symb *s = thebif->entry.Template.symbol;
  return s ? TypeMapping(s->type) : nullptr;
}

void SgFuncHedrStmt::setReturnedType(SgType &t) {
  if (symb *s = thebif->entry.Template.symbol) s->type = t.thetype;
}

SgSymbol *SgFuncHedrStmt::resultName() {
  symb *s = thebif->entry.Template.symbol;
  return s ? SymbMapping(s->entry.Template.declared_name) : nullptr;
}

// Returns 1 when the result was recorded and 0 when the header has no name symbol to hold it.
int SgFuncHedrStmt::setResultName(SgSymbol &r) {
  symb *s = thebif->entry.Template.symbol;
  if (!s) return 0;
  s->entry.Template.declared_name = r.thesymb;
  return 1;
}

// ------------------------------------------------------- class statements

SgClassStmt::SgClassStmt(int code) : SgStatement(code) {}
SgClassStmt::SgClassStmt(SgSymbol &name) : SgStatement(CLASS_STMT) { thebif->entry.Template.symbol = name.thesymb; }
SgSymbol *SgClassStmt::name() { return SymbMapping(thebif->entry.Template.symbol); }
int SgClassStmt::numberOfSuperClasses() { return exprListLength(thebif->entry.Template.ll_ptr2); }

// A base class entry may wrap its symbol in other nodes, so the symbol is dug out of the list
// item.
SgSymbol *SgClassStmt::superClass(int i) {
  llnd *n = giveLlSymbInDeclList(getPositionInExprList(thebif->entry.Template.ll_ptr2, i));
  return n ? SymbMapping(n->entry.Template.symbol) : nullptr;
}

void SgClassStmt::setSuperClass(int i, SgSymbol &s) {
  // An entry that holds a symbol is changed in place, which keeps whatever is wrapped around it.
  // Otherwise one new reference is added and i plays no further part: with one superclass and i =
  // 5 the list grows to two cells, not six.
  if (llnd *n = giveLlSymbInDeclList(getPositionInExprList(thebif->entry.Template.ll_ptr2, i))) {
    n->entry.Template.symbol = s.thesymb;
    return;
  }
  llnd *ref = newNode(VAR_REF_EXPR);
  ref->entry.Template.symbol = s.thesymb;
  thebif->entry.Template.ll_ptr2 = addToExprList(thebif->entry.Template.ll_ptr2, ref);
}

SgStructStmt::SgStructStmt() : SgClassStmt(STRUCT_STMT) {}
// The named base constructor builds a CLASS_STMT, so the variant is replaced afterwards. The
// union, enum and collection forms do the same.
SgStructStmt::SgStructStmt(SgSymbol &name) : SgClassStmt(name) { thebif->variant = STRUCT_STMT; }
SgUnionStmt::SgUnionStmt() : SgClassStmt(UNION_STMT) {}
SgUnionStmt::SgUnionStmt(SgSymbol &name) : SgClassStmt(name) { thebif->variant = UNION_STMT; }
SgEnumStmt::SgEnumStmt() : SgClassStmt(ENUM_STMT) {}
SgEnumStmt::SgEnumStmt(SgSymbol &name) : SgClassStmt(name) { thebif->variant = ENUM_STMT; }
SgCollectionStmt::SgCollectionStmt() : SgClassStmt(COLLECTION_STMT) {}
SgCollectionStmt::SgCollectionStmt(SgSymbol &name) : SgClassStmt(name) { thebif->variant = COLLECTION_STMT; }
SgStatement *SgCollectionStmt::firstElementMethod() { return BfndMapping(LibfirstElementMethod(thebif)); }

SgBasicBlockStmt::SgBasicBlockStmt() : SgStatement(BASIC_BLOCK_STMT) {}

// --------------------------------------------------------------- templates

SgTemplateStmt::SgTemplateStmt(SgExpression *args) : SgStatement(TEMPLATE_STMT) {
  // The expression is taken as the argument list itself, so it must already be a list for arg and
  // numberOfArgs to work on it.
  if (args) thebif->entry.Template.ll_ptr1 = args->thellnd;
}

namespace {
SgExpression *templateArg(bfnd *tp, const char *name, SgType &t) {
  // A null name stands for an unnamed parameter and becomes an empty identifier. The symbol joins
  // the chain of the template's symbol before its declaration expression is built.
  SgSymbol *s = new SgVariableSymb(name ? name : "", &t, BfndMapping(tp));
  appendSymbToArgList(tp->entry.Template.symbol, s->thesymb);
  return SgMakeDeclExp(s, &t);
}
}  // namespace

// Template arguments lie directly in ll_ptr1, with no declarator in between and no difference
// between languages.
SgExpression *SgTemplateStmt::AddArg(const char *name, SgType &t) {
  SgExpression *e = templateArg(thebif, name, t);
  if (e) thebif->entry.Template.ll_ptr1 = addToExprList(thebif->entry.Template.ll_ptr1, e->thellnd);
  return e;
}

SgExpression *SgTemplateStmt::AddArg(const char *name, SgType &t, SgExpression &value) {
  SgExpression *decl = templateArg(thebif, name, t);
  if (!decl) return nullptr;
  // The default value is expressed as an assignment to the declaration, and it is this assignment
  // that arg later returns.
  SgExpression *e = &SgAssignOp(*decl, value);
  thebif->entry.Template.ll_ptr1 = addToExprList(thebif->entry.Template.ll_ptr1, e->thellnd);
  return e;
}

int SgTemplateStmt::numberOfArgs() { return exprListLength(thebif->entry.Template.ll_ptr1); }
SgExpression *SgTemplateStmt::arg(int i) { return LlndMapping(getPositionInExprList(thebif->entry.Template.ll_ptr1, i)); }
SgExpression *SgTemplateStmt::argList() { return LlndMapping(thebif->entry.Template.ll_ptr1); }
void SgTemplateStmt::addFunction(SgFuncHedrStmt &f) { insertStmtAfter(f, *this); }
void SgTemplateStmt::addClass(SgClassStmt &c) { insertStmtAfter(c, *this); }

// The declaration sits under the template, as its first child.
SgStatement *SgTemplateStmt::isFunction() { return isSgFuncHedrStmt(childList1(0)); }
// Like isFunction, this returns the declaration itself and not a flag. Both look at the first
// child only, so a statement placed ahead of the declaration would hide it.
SgStatement *SgTemplateStmt::isClass() { return isSgClassStmt(childList1(0)); }
