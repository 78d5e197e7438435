// Symbol, type and label handle roots.
#include "sg.h"
#include "tb_alloc.h"
#include "tb_codes.h"
#include "tb_curfile.h"
#include "tb_dup.h"
#include "tb_exprlist.h"
#include "tb_lookup.h"
#include "tb_records.h"
#include "tb_types.h"

// These values are ANDed with a descriptor's flags in maskDescriptors, so a set bit means keep. -1
// keeps every flag, 0 keeps none and so strips the descriptor, and 0xfc0 keeps bits 6 to 11.
const int MASK_NO_DESCRIPTORS = -1;
const int MASK_MOST_DESCRIPTORS = 0xfc0;
const int MASK_ALL_DESCRIPTORS = 0;

namespace {
// A wrong code is reported and replaced, so a symbol is still created and the constructors below
// always have a record to work on.
int checkedSymbolCode(int variant) {
  if (isASymbNode(variant)) return variant;
  Message("Attempt to create a symbol node with a variant that is not", 0);
  return VARIABLE_SYMB;
}

// Does for types what checkedSymbolCode does for symbols, with the integer type as the fallback.
int checkedTypeCode(int variant) {
  if (isATypeNode(variant)) return variant;
  Message("Attempt to create a type node with a variant that is not", 0);
  return TYPE_INT;
}

symb *makeSymbol(int variant, const char *name, data_type *type) {
  return newSymbol(checkedSymbolCode(variant), name, type);
}

data_type *makeType(int variant) { return newNode(checkedTypeCode(variant)); }
}  // namespace

// ------------------------------------------------------------------ symbol

SgSymbol::SgSymbol(int variant, const char *name) : thesymb(makeSymbol(variant, name, GetAtomicType(TYPE_INT))) {
  // Ties the record to this handle, so that SymbMapping on the record leads back here. The other
  // constructors that create or wrap a record do the same.
  SetMappingInTableForSymb(thesymb, this);
}

SgSymbol::SgSymbol(int variant) : SgSymbol(variant, nullptr) {}

SgSymbol::SgSymbol(int variant, const char *name, SgType &t, SgStatement &scope)
    : SgSymbol(variant, name, &t, &scope) {}

SgSymbol::SgSymbol(int variant, const char *name, SgType *t, SgStatement *scope)
    : thesymb(makeSymbol(variant, name, sgRec(t))) {
  // Both pointers may be null: the symbol then has no type or no scope. It is not linked into the
  // scope's own chain here; setNextInScope does that.
  thesymb->scope = sgRec(scope);
  SetMappingInTableForSymb(thesymb, this);
}

SgSymbol::SgSymbol(int variant, const char *name, SgStatement &scope) : SgSymbol(variant, name, &scope) {}

// With no type given the symbol is an integer, as in the constructor that takes just a name.
SgSymbol::SgSymbol(int variant, const char *name, SgStatement *scope)
    : thesymb(makeSymbol(variant, name, GetAtomicType(TYPE_INT))) {
  thesymb->scope = sgRec(scope);
  SetMappingInTableForSymb(thesymb, this);
}

SgSymbol::SgSymbol(int variant, const char *name, SgType *t, SgStatement *s, SgSymbol *owner, SgSymbol *nextField)
    : thesymb(makeSymbol(variant, name, sgRec(t))) {
  if (s) thesymb->scope = s->thebif;
  // Fields and member functions use different parts of the record, so the variant decides where
  // the link to the owner is stored.
  if (owner) {
    if (variant == MEMBER_FUNC_SYMB)
      thesymb->entry.member_func.base_name = owner->thesymb;
    else
      thesymb->entry.field.base_name = owner->thesymb;
  }
  if (nextField) {
    if (variant == FIELD_SYMB)
      thesymb->entry.field.next = nextField->thesymb;
    else
      thesymb->entry.member_func.next = nextField->thesymb;
  }
  SetMappingInTableForSymb(thesymb, this);
}

// Wraps a record that already exists: nothing in it is changed, and just the table entry for its
// handle is set.
SgSymbol::SgSymbol(symb *s) : thesymb(s) { SetMappingInTableForSymb(thesymb, this); }

// The copy refers to the same record but is not entered in the table, so the record keeps its
// registered handle. The message tells the caller that copying is not meant to be used.
SgSymbol::SgSymbol(const SgSymbol &s) : thesymb(s.thesymb) { Message("SgSymbol: no copy constructor allowed", 0); }

// Just the handle leaves the table; this destructor does not free the record.
SgSymbol::~SgSymbol() { RemoveFromTableSymb(this); }

int SgSymbol::variant() { return thesymb->variant; }
int SgSymbol::id() { return thesymb->id; }
char *SgSymbol::identifier() { return thesymb->ident; }
SgType *SgSymbol::type() { return TypeMapping(thesymb->type); }
void SgSymbol::setType(SgType &t) { thesymb->type = t.thetype; }
void SgSymbol::setType(SgType *t) { thesymb->type = sgRec(t); }
SgStatement *SgSymbol::scope() { return BfndMapping(thesymb->scope); }
// There are two chains. thread runs through symbols of different scopes, while next_symb, read by
// nextInScope(), links the symbols of one scope.
SgSymbol *SgSymbol::next() { return SymbMapping(thesymb->thread); }
SgSymbol *SgSymbol::nextInScope() { return SymbMapping(thesymb->next_symb); }
int SgSymbol::attributes() { return thesymb->attr; }

// Records, not handles, are compared: a save replaces the statement handles.
void SgSymbol::setNextInScope(SgStatement *hedr) {
  // The scope's chain has no head pointer to start from. It is found by walking the thread from
  // the unit's own symbol to the first symbol whose scope is this unit.
  bfnd *h = sgRec(hedr);
  symb *own = h ? h->entry.Template.symbol.get() : nullptr;
  // A unit without a symbol gives no starting point, and the call then changes nothing.
  if (!own) return;
  symb *s = own->thread;
  while (s && s->scope != h) s = s->thread;
  // No symbol of this scope was found after the unit's own, so there is no chain to append to.
  if (!s) return;
  // Walks to the last link and appends there: with a, b in the chain, c is hung behind b.
  for (;; s = s->next_symb) {
    // Already in the chain: appending it again would close a loop.
    if (s == thesymb) return;
    if (!s->next_symb) break;
  }
  s->next_symb = thesymb;
}

SgStatement *SgSymbol::declaredInStmt() { return BfndMapping(LibWhereIsSymbDeclare(thesymb)); }

// Looks for the declaration by going through the direct children of unit in list 1, not through
// nested statements. The first match is returned, so a symbol listed in two declarations gives the
// earlier one.
SgStatement *SgSymbol::declareInStmt(SgStatement *unit) {
  if (!unit) return nullptr;
  for (int i = 0; i < unit->numberOfChildrenList1(); i++) {
    SgStatement *child = unit->childList1(i);
    int v = child->variant();
    // Three kinds of statement are searched; a symbol declared by another kind gives null even
    // when it is present.
    if (v != VAR_DECL_STMT && v != HPF_PROCESSORS_STMT && v != HPF_TEMPLATE_STMT) continue;
    for (llnd *cell = child->thebif->entry.Template.ll_ptr1; cell; cell = cell->entry.Template.ll_ptr2) {
      // An entry may wrap the name in other nodes, such as dimensions or an initial value, so the
      // variable is asked for through getVariableRefName(). Symbol records are compared because
      // they identify the symbol whatever handle it has.
      SgExpression *item = LlndMapping(cell->entry.Template.ll_ptr1);
      if (item && sgRec(item->getVariableRefName()) == thesymb) return child;
    }
  }
  return nullptr;
}

SgStatement *SgSymbol::body() {
  bfnd *b = nullptr;
  switch (thesymb->variant) {
    case CLASS_SYMB:
    case COLLECTION_SYMB:
    case TECLASS_SYMB:
      // A class symbol has no link to its body. The body hangs on the class type, so without a
      // type it cannot be found.
      if (!thesymb->type) {
        Message("Body of collection or class not found", 0);
        return nullptr;
      }
      b = thesymb->type->entry.derived_class.original_class;
      break;
    case PROGRAM_SYMB:
    case PROCEDURE_SYMB:
    case FUNCTION_SYMB:
    case MEMBER_FUNC_SYMB:
      b = thesymb->entry.func_decl.func_hedr;
      // The link in the symbol may be unset; the header is then searched for. The result is not
      // stored, so the next call searches again.
      if (!b) b = getFunctionHeader(thesymb);
      break;
    default:
      Message("Body not found, may not be implemented yet", 0);
      Message("Sorry, not implemented yet", 0);
      return nullptr;
  }
  return BfndMapping(b);
}

namespace {
// The dimension list of an array symbol's type, walked cell by cell; each
// cell's item holds the range (lower, upper) in its first operand.
struct Dims {
  llnd *first = nullptr;
  // Kept apart from first, because an array type with an empty dimension list and a type that is
  // no array both leave first null, and the tests below treat them differently.
  bool array = false;
  explicit Dims(symb *s) {
    array = s->type && s->type->variant == TYPE_ARRAY;
    if (array) first = s->type->entry.ar_decl.ranges;
  }
  static llnd *range(llnd *cell) {
    llnd *item = cell->entry.Template.ll_ptr1;
    // A dimension may lack its item or its range. lower() and upper() then give null, so a bare
    // colon reads as a dimension without bounds.
    return item ? item->entry.Template.ll_ptr1.get() : nullptr;
  }
  static llnd *lower(llnd *cell) {
    llnd *r = range(cell);
    return r ? r->entry.Template.ll_ptr1.get() : nullptr;
  }
  static llnd *upper(llnd *cell) {
    llnd *r = range(cell);
    return r ? r->entry.Template.ll_ptr2.get() : nullptr;
  }
  static llnd *next(llnd *cell) { return cell->entry.Template.ll_ptr2; }
};
}  // namespace

// Any upper bound rules the symbol out, so (:, 1:5) gives 0. Without one, a lower bound in some
// dimension settles it, so (2:, :) gives 1. When there are no bounds at all, the shape alone does
// not decide and the attribute bits do: either of the two bits gives 0.
int SgSymbol::isAssumedShapeSymbol() {
  Dims d(thesymb);
  if (!d.array) return 0;
  bool lower = false;
  for (llnd *c = d.first; c; c = Dims::next(c)) {
    if (Dims::upper(c)) return 0;
    if (Dims::lower(c)) lower = true;
  }
  if (lower) return 1;
  return (thesymb->attr & (0x400 | 0x1)) ? 0 : 1;
}

int SgSymbol::isAssumedSizeSymbol() {
  Dims d(thesymb);
  if (!d.array || !d.first) return 0;
  // The star can stand only in the last dimension of a Fortran array, so the earlier ones are not
  // looked at: (1:10, 1:*) gives 1.
  llnd *last = d.first;
  while (Dims::next(last)) last = Dims::next(last);
  llnd *up = Dims::upper(last);
  return up && up->variant == STAR_EXPR ? 1 : 0;
}

// Needs at least one dimension and no bounds anywhere. Attributes are not consulted, so a symbol
// with bare colons and neither of the two bits tested in isAssumedShapeSymbol() passes both tests.
int SgSymbol::isDeferedShapeSymbol() {
  Dims d(thesymb);
  if (!d.array || !d.first) return 0;
  for (llnd *c = d.first; c; c = Dims::next(c))
    if (Dims::lower(c) || Dims::upper(c)) return 0;
  return 1;
}

SgSymbol &SgSymbol::copy() { return *SymbMapping(duplicateSymbol(thesymb)); }
SgSymbol &SgSymbol::copyLevel1() { return *SymbMapping(duplicateSymbolLevel1(thesymb)); }
SgSymbol &SgSymbol::copyLevel2() { return *SymbMapping(duplicateSymbolLevel2(thesymb)); }

SgSymbol &SgSymbol::copyAcrossFiles(SgStatement &where) {
  resetDoVarForSymb();
  return *SymbMapping(duplicateSymbolAcrossFiles(thesymb, where.thebif));
}

SgSymbol *getSymbol(const char *name, SgStatement *scope) {
  return SymbMapping(getSymbolWithNameInScope(name, sgRec(scope)));
}

// -------------------------------------------------------------------- type

SgType::SgType(int variant) : thetype(makeType(variant)) { SetMappingInTableForType(thetype, this); }

SgType::SgType(int variant, SgExpression *len, SgType *base) : thetype(makeType(variant)) {
  // Null arguments leave the corresponding link as newNode set it. length() reads the first link
  // back and baseType() the second.
  if (len) thetype->entry.Template.ranges = len->thellnd;
  if (base) thetype->entry.Template.base_type = base->thetype;
  SetMappingInTableForType(thetype, this);
}

SgType::SgType(int variant, SgSymbol *s) : thetype(makeType(variant)) {
  // Makes a type that stands for a name; getTrueType() reaches the type behind it through this
  // symbol.
  if (s) thetype->entry.derived_type.symbol = s->thesymb;
  SetMappingInTableForType(thetype, this);
}

SgType::SgType(int variant, SgSymbol *firstfield, SgStatement *structstmt) : thetype(makeType(variant)) {
  // Links a class type to its first field and to the statement that defines it. SgSymbol::body()
  // returns that statement for a class symbol.
  if (firstfield) thetype->entry.derived_class.first = firstfield->thesymb;
  if (structstmt) thetype->entry.derived_class.original_class = structstmt->thebif;
  SetMappingInTableForType(thetype, this);
}

SgType::SgType(data_type *t) : thetype(t) { SetMappingInTableForType(thetype, this); }

SgType::SgType(const SgType &t) : thetype(t.thetype) { Message("SgType: no copy constructor allowed", 0); }

SgType::~SgType() { RemoveFromTableType(this); }

int SgType::variant() { return thetype->variant; }
int SgType::id() { return thetype->id; }
// Reads the derived-type part of the record without testing the variant, so ask for it just on
// types that are built with a symbol.
SgSymbol *SgType::symbol() { return SymbMapping(thetype->entry.derived_type.symbol); }
SgType *SgType::copyPtr() { return TypeMapping(duplicateType(thetype)); }
SgType &SgType::copy() { return *copyPtr(); }
SgType *SgType::next() { return TypeMapping(thetype->thread); }
int SgType::isTheElementType() { return isElementType(thetype); }
int SgType::equivalentToType(SgType &t) { return isTypeEquivalent(thetype, t.thetype); }
int SgType::equivalentToType(SgType *t) { return t ? equivalentToType(*t) : 0; }
SgType *SgType::internalBaseType() { return TypeMapping(lookForInternalBasetype(thetype)); }
int SgType::hasBaseType() { return hasTypeBaseType(thetype->variant); }

SgType *SgType::baseType() {
  // Not every type has a base, so the variant is tested before the link is read; a type without
  // one gives null.
  return hasTypeBaseType(thetype->variant) ? TypeMapping(thetype->entry.Template.base_type) : nullptr;
}

SgExpression *SgType::length() { return LlndMapping(thetype->entry.Template.ranges); }

// Removes the descriptor flags that are not in mask. With flags 0x41 and mask 0xfc0, 0x40 is left
// and a changed copy is returned; with flags 0x1 nothing is left and the result comes from the
// base type.
SgType *SgType::maskDescriptors(int mask) {
  if (thetype->variant != TYPE_DESCRIPT) return this;
  int f = thetype->entry.descriptive.long_short_flag;
  // A descriptor without remaining flags says nothing, so it is skipped. The base goes through
  // getTrueType() because it may be a descriptor itself; named types are not followed from here.
  // Flags of 0 also end here, even with a mask of -1.
  if ((f & mask) == 0) {
    SgType *base = baseType();
    return base ? base->getTrueType(mask, 0) : nullptr;
  }
  if ((f & mask) == f) return this;
  // Other declarations may use this type, so the flags are reduced in a copy and the original
  // keeps its own.
  SgType &c = copy();
  c.thetype->entry.descriptive.long_short_flag = f & mask;
  return &c;
}

SgType *SgType::getTrueType(int mask, int follow_typedefs) {
  switch (thetype->variant) {
    case TYPE_DESCRIPT:
      // The typedef choice is not passed on: below a descriptor, names are not followed.
      return maskDescriptors(mask);
    case TYPE_ARRAY: {
      // An array with dimensions is a type in its own right. One without them adds nothing, so the
      // search goes on from the type inside it.
      if (exprListLength(thetype->entry.ar_decl.ranges) != 0) return this;
      data_type *inner = lookForInternalBasetype(thetype);
      // An array over nothing, or over itself, stands for itself.
      if (!inner || inner == thetype) return this;
      return TypeMapping(inner)->getTrueType(mask, follow_typedefs);
    }
    case TYPE_POINTER: {
      // A positive count is a real pointer and ends the search. A negative one is a debt that the
      // types below have to pay off.
      int k = thetype->entry.Template.dummy1;
      if (k > 0) return this;
      // A count of 0 points nowhere further; a negative one walks down
      // through pointer and array types only.
      if (k == 0) return this;
      data_type *t = thetype;
      // Each step down adds the pointer's count or the array's number of dimensions. From -1, a
      // base pointer with count 1 brings k to 0 and ends the walk there; an array of two
      // dimensions brings it to 1 and also ends it. If the base is some other type, that type is
      // the result, and if there is none, the last type reached is. The test b == t stops a type
      // that is its own base.
      while (k < 0) {
        data_type *b = typeBaseOf(t);
        if (!b || (b->variant != TYPE_POINTER && b->variant != TYPE_ARRAY) || b == t) return TypeMapping(b ? b : t);
        t = b;
        k += t->variant == TYPE_POINTER ? int(t->entry.Template.dummy1) : getTypeNumDimension(t);
      }
      if (t->variant == TYPE_POINTER && int(t->entry.Template.dummy1) <= 0) return TypeMapping(t);
      return TypeMapping(t)->getTrueType(mask, follow_typedefs);
    }
    case TYPE_DERIVED: {
      // Without follow_typedefs the name itself is the answer. With it, the type of the naming
      // symbol is resolved in turn; a symbol without a type, or one whose type is this very type,
      // ends the search here, since going on would never finish.
      if (!follow_typedefs) return this;
      symb *name = thetype->entry.derived_type.symbol;
      data_type *named = name ? name->type : nullptr;
      if (!named || named == thetype) return this;
      return TypeMapping(named)->getTrueType(mask, follow_typedefs);
    }
    default:
      return this;
  }
}

SgType *SgTypeInt() { return TypeMapping(GetAtomicType(TYPE_INT)); }
SgType *SgTypeChar() { return TypeMapping(GetAtomicType(TYPE_CHAR)); }
SgType *SgTypeFloat() { return TypeMapping(GetAtomicType(TYPE_FLOAT)); }
SgType *SgTypeDouble() { return TypeMapping(GetAtomicType(TYPE_DOUBLE)); }
SgType *SgTypeVoid() { return TypeMapping(GetAtomicType(TYPE_VOID)); }
SgType *SgTypeBool() { return TypeMapping(GetAtomicType(TYPE_BOOL)); }
SgType *SgTypeDefault() { return TypeMapping(GetAtomicType(TYPE_DEFAULT)); }
SgType *SgTypeProcessors() { return TypeMapping(GetAtomicType(TYPE_PROCESSORS)); }
SgType *SgTypeTemplates() { return TypeMapping(GetAtomicType(TYPE_TEMPLATES)); }

// ------------------------------------------------------------------- label

SgLabel::SgLabel(Label *l) : thelabel(l) { SetMappingInTableForLabel(thelabel, this); }

SgLabel::SgLabel(int value) : thelabel(newNode(LABEL_PSEUDO_CODE)) {
  // The number written in the source. It is separate from the record's id, so labelValue() and
  // id() may differ.
  thelabel->stateno = value;
  SetMappingInTableForLabel(thelabel, this);
}

SgLabel::SgLabel(const SgLabel &l) : thelabel(l.thelabel) { Message("SgLabel: copy constructor not allowed", 0); }

SgLabel::~SgLabel() { RemoveFromTableLabel(this); }

int SgLabel::id() { return thelabel->id; }
int SgLabel::labelValue() { return thelabel->stateno; }

SgLabel *SgLabel::nextInScope(SgStatement *s) {
  // Starts behind this label, so repeated calls step through the labels of one scope without
  // returning the same one. Labels of other scopes in the chain are passed over. A null s matches
  // labels that have no scope.
  bfnd *sc = sgRec(s);
  for (Label *l = thelabel->next; l; l = l->next)
    if (l->scope == sc) return LabelMapping(l);
  return nullptr;
}

int SgLabel::getLastLabelVal() { return getLastLabelId(); }
