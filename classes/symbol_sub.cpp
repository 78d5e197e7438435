// Symbol and type subclasses.
#include "sg.h"
#include "tb_alloc.h"
#include "tb_codes.h"
#include "tb_curfile.h"
#include "tb_dup.h"
#include "tb_exprlist.h"
#include "tb_records.h"
#include "tb_types.h"

// ---------------------------------------------------------------- variables

SgVariableSymb::SgVariableSymb(const char *name) : SgSymbol(VARIABLE_SYMB, name) {}
SgVariableSymb::SgVariableSymb(const char *name, SgType &t) : SgSymbol(VARIABLE_SYMB, name) {
  thesymb->type = t.thetype;
}
SgVariableSymb::SgVariableSymb(const char *name, SgStatement &s) : SgSymbol(VARIABLE_SYMB, name) {
  thesymb->scope = s.thebif;
}
// A null s leaves the scope as the base constructor set it, so a symbol can be made first and
// placed later.
SgVariableSymb::SgVariableSymb(const char *name, SgStatement *s) : SgSymbol(VARIABLE_SYMB, name) {
  if (s) thesymb->scope = s->thebif;
}
SgVariableSymb::SgVariableSymb(const char *name, SgType &t, SgStatement &s) : SgSymbol(VARIABLE_SYMB, name) {
  thesymb->scope = s.thebif;
  thesymb->type = t.thetype;
}
// Type and scope are optional independently of each other: a null argument leaves just its own
// field untouched.
SgVariableSymb::SgVariableSymb(const char *name, SgType *t, SgStatement *s) : SgSymbol(VARIABLE_SYMB, name) {
  if (s) thesymb->scope = s->thebif;
  if (t) thesymb->type = t->thetype;
}

SgVarRefExp *SgVariableSymb::varRef() { return new SgVarRefExp(*this); }

// ---------------------------------------------------------------- constants

SgConstantSymb::SgConstantSymb(const char *name, SgStatement &scope, SgExpression &value)
    : SgSymbol(CONSTANT_SYMB, name, scope) {
  // The symbol keeps the expression's own node, not a duplicate, so editing that expression
  // afterwards also changes the constant.
  thesymb->entry.Template.const_value = value.thellnd;
}
SgExpression *SgConstantSymb::constantValue() { return LlndMapping(thesymb->entry.Template.const_value); }
void SgConstantSymb::setConstantValue(SgExpression *e) { thesymb->entry.Template.const_value = sgRec(e); }

// ---------------------------------------------------------------- functions

namespace {
// Runs after the base constructor has made the record, so a code outside these four is reported
// but does not prevent the symbol from being created.
void checkFunctionCode(int code) {
  if (code != PROGRAM_SYMB && code != PROCEDURE_SYMB && code != FUNCTION_SYMB && code != MEMBER_FUNC_SYMB)
    Message("SgFunctionSymb variant invalid", 0);
}

// Symbols whose in_list heads a chain linked through next_in.
bool ownsParameterChain(symb *u) {
  // The class variants are read through the func_decl view of entry as well, which lets one loop
  // walk class members and function parameters alike. Other variants use entry differently, so
  // in_list must not be read for them.
  switch (u->variant) {
    case PROGRAM_SYMB: case CLASS_SYMB: case UNION_SYMB: case STRUCT_SYMB: case COLLECTION_SYMB: case TECLASS_SYMB:
      return true;
    default:
      return isFunctionLikeSymb(u) != 0;
  }
}

// Whether p is a formal parameter of any unit symbol of the current file.
bool inSomeParameterChain(symb *p) {
  // With no current file the loop has nothing to visit and the answer is false. Class chains are
  // searched too, so a symbol that is already a class member also counts as taken. Each call walks
  // the whole symbol table of the file.
  file_obj *f = pointer_on_file_proj;
  for (symb *u = f ? f->head_symb : nullptr; u; u = u->thread) {
    if (!ownsParameterChain(u)) continue;
    for (symb *q = u->entry.func_decl.in_list; q; q = q->entry.var_decl.next_in)
      if (q == p) return true;
  }
  return false;
}
}  // namespace

SgFunctionSymb::SgFunctionSymb(int code) : SgSymbol(code) { checkFunctionCode(code); }

SgFunctionSymb::SgFunctionSymb(int code, const char *name, SgType &t, SgStatement &scope)
    : SgSymbol(code, name, t, scope) {
  checkFunctionCode(code);
  thesymb->type = t.thetype;
}

void SgFunctionSymb::addParameter(int, SgSymbol &p) {
  // A copy is linked, so the same symbol can be given to several functions and the argument itself
  // stays out of the list. The position is ignored: the copy goes to the end.
  symb *c = p.copy().thesymb;
  // The copy may carry the next_in of its original. Left in place, that link would pull the rest
  // of the original's chain into this function's list.
  c->entry.var_decl.next_in = nullptr;
  appendSymbToArgList(thesymb, c);
}

// p itself is linked: one already in a parameter chain is refused, so that no
// chain is cut short or closed into a loop.
void SgFunctionSymb::insertParameter(int position, SgSymbol &p) {
  // The symbol is linked here without copying, unlike in addParameter, so one record can sit in
  // only one chain. The first test also stops a function from becoming its own parameter.
  if (p.thesymb == thesymb || inSomeParameterChain(p.thesymb)) {
    Message("insertParameter: symbol already in a parameter list", 0);
    return;
  }
  insertSymbInArgList(thesymb, position, p.thesymb);
}

int SgFunctionSymb::numberOfParameters() { return lenghtOfParamList(thesymb); }
SgSymbol *SgFunctionSymb::parameter(int i) { return SymbMapping(GetThParam(thesymb, i)); }
SgSymbol *SgFunctionSymb::result() { return SymbMapping(thesymb->entry.func_decl.declared_name); }
void SgFunctionSymb::setResult(SgSymbol &r) { thesymb->entry.func_decl.declared_name = r.thesymb; }

SgMemberFuncSymb::SgMemberFuncSymb(const char *name, SgType &t, SgStatement &cls, int status)
    : SgFunctionSymb(MEMBER_FUNC_SYMB, name, t, cls) {
  // The whole attr word is replaced by status, so a caller must pass every bit it wants kept,
  // including the 0x80 that isMethodOfElement tests.
  thesymb->attr = status;
  // The owning class is taken from the symbol of the class statement, so cls must already have its
  // symbol when the member is built.
  thesymb->entry.member_func.base_name = cls.thebif->entry.Template.symbol.get();
}
// Reduces the masked bit to 0 or 1: an attr of 0x81 gives 1, an attr of 0x01 gives 0.
int SgMemberFuncSymb::isMethodOfElement() { return (thesymb->attr & 0x80) ? 1 : 0; }
SgSymbol *SgMemberFuncSymb::className() { return SymbMapping(thesymb->entry.member_func.base_name); }
void SgMemberFuncSymb::setClassName(SgSymbol &c) { thesymb->entry.member_func.base_name = c.thesymb; }

// ------------------------------------------------------- fields and classes

SgFieldSymb::SgFieldSymb(const char *name, SgType &t, SgSymbol &structure) : SgSymbol(FIELD_SYMB, name) {
  thesymb->type = t.thetype;
  // This is only the link from field to structure. The constructor does not append the field to
  // the structure's member chain; that is a separate step.
  thesymb->entry.field.base_name = structure.thesymb;
}
SgSymbol *SgFieldSymb::structureName() { return SymbMapping(thesymb->entry.field.base_name); }
SgSymbol *SgFieldSymb::nextField() { return SymbMapping(getClassNextFieldOrMember(thesymb)); }
int SgFieldSymb::isMethodOfElement() { return (thesymb->attr & 0x80) ? 1 : 0; }

SgClassSymb::SgClassSymb(int code, const char *name, SgStatement &scope) : SgSymbol(code, name, scope) {}
int SgClassSymb::numberOfFields() { return lenghtOfFieldList(thesymb); }
SgSymbol *SgClassSymb::field(int i) { return SymbMapping(GetThOfFieldList(thesymb, i)); }

SgLabelVarSymb::SgLabelVarSymb(const char *name, SgStatement &scope) : SgSymbol(LABEL_VAR_SYMB, name, scope) {}
SgExternalSymb::SgExternalSymb(const char *name, SgStatement &scope) : SgSymbol(EXTERNAL_SYMB, name, scope) {}
SgConstructSymb::SgConstructSymb(const char *name, SgStatement &scope) : SgSymbol(CONSTRUCT_SYMB, name, scope) {}
SgInterfaceSymb::SgInterfaceSymb(const char *name, SgStatement &scope) : SgSymbol(INTERFACE_SYMB, name, scope) {}
// No scope is passed for a module, so the first statement of the program is used as its scope.
SgModuleSymb::SgModuleSymb(const char *name) : SgSymbol(MODULE_SYMB, name, BfndMapping(getFirstStmt())) {}

// -------------------------------------------------------------------- arrays

SgArrayType::SgArrayType(SgType &base) : SgType(TYPE_ARRAY) { thetype->entry.ar_decl.base_type = base.thetype; }

// The caller must keep n equal to the number of entries in dims, since the two are stored
// separately and not compared.
SgArrayType::SgArrayType(SgType &base, int n, SgExpression &dims) : SgType(TYPE_ARRAY) {
  thetype->entry.ar_decl.base_type = base.thetype;
  thetype->entry.ar_decl.ranges = dims.thellnd;
  thetype->entry.ar_decl.num_dimensions = n;
}

// Counts the range list itself rather than reading num_dimensions, so ranges appended by
// addDimension or addRange are seen at once: a list of two plus one addition gives 3.
int SgArrayType::dimension() { return exprListLength(thetype->entry.ar_decl.ranges); }
SgExpression *SgArrayType::sizeInDim(int i) {
  return LlndMapping(getPositionInExprList(thetype->entry.ar_decl.ranges, i));
}
SgExpression *SgArrayType::getDimList() { return LlndMapping(thetype->entry.ar_decl.ranges); }
SgType *SgArrayType::baseType() { return TypeMapping(lookForInternalBasetype(thetype)); }
void SgArrayType::setBaseType(SgType &t) { thetype->entry.ar_decl.base_type = t.thetype; }

void SgArrayType::addDimension(SgExpression *e) {
  if (e) {
    thetype->entry.ar_decl.ranges = addToExprList(thetype->entry.ar_decl.ranges, e->thellnd);
    return;
  }
  // A null e starts the list over with a single empty cell, so the array then has one dimension
  // without a stated range and the ranges listed before are dropped.
  SgExprListExp *cell = new SgExprListExp();
  thetype->entry.ar_decl.ranges = cell->thellnd;
}

void SgArrayType::addRange(SgExpression &e) {
  thetype->entry.ar_decl.ranges = addToExprList(thetype->entry.ar_decl.ranges, e.thellnd);
  // Fortran needs just the longer range list. In the other languages each added range also puts
  // one more pointer level above the element type: an int base becomes pointer to int after one
  // call and pointer to pointer to int after two.
  if (SgProject::Fortranlanguage()) return;
  data_type *ptr = newNode(TYPE_POINTER);
  // The old base must be stored in the new pointer node before the array's base is overwritten; in
  // the other order the node would point to itself.
  ptr->entry.Template.base_type = thetype->entry.ar_decl.base_type;
  thetype->entry.ar_decl.base_type = ptr;
}

// ----------------------------------------------------- pointers, references

SgPointerType::SgPointerType(SgType &base) : SgType(TYPE_POINTER) { thetype->entry.Template.base_type = base.thetype; }
SgPointerType::SgPointerType(SgType *base) : SgType(TYPE_POINTER) { thetype->entry.Template.base_type = sgRec(base); }
SgType *SgPointerType::baseType() { return TypeMapping(thetype->entry.Template.base_type); }
void SgPointerType::setBaseType(SgType &t) { thetype->entry.Template.base_type = t.thetype; }
int SgPointerType::indirection() { return thetype->entry.Template.dummy1; }
// Replaces the stored level, unlike setModifierFlag, which adds to what is there.
void SgPointerType::setIndirection(int n) { thetype->entry.Template.dummy1 = n; }
int SgPointerType::modifierFlag() { return thetype->entry.Template.dummy5; }
// Flags accumulate: setting 1 and then 4 leaves 5. No bit can be cleared through this method, and
// passing 0 changes nothing.
void SgPointerType::setModifierFlag(int f) { thetype->entry.Template.dummy5 = int(thetype->entry.Template.dummy5) | f; }

SgReferenceType::SgReferenceType(SgType &base) : SgType(TYPE_REFERENCE) {
  thetype->entry.Template.base_type = base.thetype;
}
SgType *SgReferenceType::baseType() { return TypeMapping(thetype->entry.Template.base_type); }
void SgReferenceType::setBaseType(SgType &t) { thetype->entry.Template.base_type = t.thetype; }
int SgReferenceType::modifierFlag() { return thetype->entry.Template.dummy5; }
// Adds bits to dummy5 in the same way as for pointers, so modifiers set earlier survive.
void SgReferenceType::setModifierFlag(int f) {
  thetype->entry.Template.dummy5 = int(thetype->entry.Template.dummy5) | f;
}

SgFunctionType::SgFunctionType(SgType &ret) : SgType(TYPE_FUNCTION) { thetype->entry.Template.base_type = ret.thetype; }
SgType *SgFunctionType::returnedValue() { return TypeMapping(thetype->entry.Template.base_type); }
void SgFunctionType::changeReturnedValue(SgType &t) { thetype->entry.Template.base_type = t.thetype; }

SgDescriptType::SgDescriptType(SgType &base, int bits) : SgType(TYPE_DESCRIPT) {
  // The constructor stores bits as given, while setModifierFlag merges into them: a type built
  // with 2 and then given 8 reports 10.
  thetype->entry.descriptive.long_short_flag = bits;
  thetype->entry.descriptive.base_type = base.thetype;
}
int SgDescriptType::modifierFlag() { return thetype->entry.descriptive.long_short_flag; }
void SgDescriptType::setModifierFlag(int f) {
  thetype->entry.descriptive.long_short_flag = int(thetype->entry.descriptive.long_short_flag) | f;
}

// ----------------------------------------------------------- derived types

SgDerivedType::SgDerivedType(SgSymbol &name) : SgType(TYPE_DERIVED) {
  thetype->entry.derived_type.symbol = name.thesymb;
  // The printer names the type by its name symbol, and the file keeps only
  // that word of a derived type.
  thetype->name = name.thesymb;
}
SgSymbol *SgDerivedType::typeName() { return SymbMapping(thetype->entry.derived_type.symbol); }

SgDerivedClassType::SgDerivedClassType(SgSymbol &name) : SgType(TYPE_DERIVED_CLASS) {
  thetype->entry.derived_type.symbol = name.thesymb;
}
SgSymbol *SgDerivedClassType::typeName() { return SymbMapping(thetype->entry.derived_type.symbol); }

SgDerivedCollectionType::SgDerivedCollectionType(SgSymbol &coll, SgType &elem) : SgType(TYPE_DERIVED_COLLECTION) {
  thetype->entry.col_decl.base_type = elem.thetype;
  thetype->entry.col_decl.collection_name = coll.thesymb;
}
SgType *SgDerivedCollectionType::elementClass() { return TypeMapping(thetype->entry.col_decl.base_type); }
void SgDerivedCollectionType::setElementClass(SgType &t) { thetype->entry.col_decl.base_type = t.thetype; }
SgSymbol *SgDerivedCollectionType::collectionName() { return SymbMapping(thetype->entry.col_decl.collection_name); }
// The element type is read at the moment of the call, so setElementClass has to come first if the
// collection is to be created for another element.
SgStatement *SgDerivedCollectionType::createCollectionWithElemType() {
  return BfndMapping(LibcreateCollectionWithType(thetype, thetype->entry.col_decl.base_type));
}

// Either argument may be null, which leaves its field unset here. The name can then be supplied by
// setName and the arguments one at a time by addArg.
SgDerivedTemplateType::SgDerivedTemplateType(SgExpression *args, SgSymbol *name) : SgType(TYPE_DERIVED_TEMPLATE) {
  if (name) thetype->entry.templ_decl.templ_name = name->thesymb;
  if (args) thetype->entry.templ_decl.args = args->thellnd;
}
SgExpression *SgDerivedTemplateType::argList() { return LlndMapping(thetype->entry.templ_decl.args); }
void SgDerivedTemplateType::addArg(SgExpression *e) {
  // The list head returned by addToExprList is stored back, because the first argument added to an
  // empty list becomes its head. A null e is ignored.
  if (e) thetype->entry.templ_decl.args = addToExprList(thetype->entry.templ_decl.args, e->thellnd);
}
// No count is stored; the list is walked on each call, so it cannot drift from what addArg has
// appended.
int SgDerivedTemplateType::numberOfArgs() { return exprListLength(thetype->entry.templ_decl.args); }
SgExpression *SgDerivedTemplateType::arg(int i) {
  return LlndMapping(getPositionInExprList(thetype->entry.templ_decl.args, i));
}
void SgDerivedTemplateType::setName(SgSymbol &s) { thetype->entry.templ_decl.templ_name = s.thesymb; }
SgSymbol *SgDerivedTemplateType::typeName() { return SymbMapping(thetype->entry.templ_decl.templ_name); }
