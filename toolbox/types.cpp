// Type and field queries.
#include "tb_types.h"

#include <cstring>

#include "nodecodes.h"
#include "tb_codes.h"
#include "tb_exprlist.h"
#include "tb_lookup.h"
#include "tb_records.h"

// Answers questions about type records and the symbols and statements tied to them. The queries
// follow links already present: base links from an outer type inward, the symbol of a derived type
// to its definition, and member links from one field to the next. GetAtomicType and
// getDerivedTypeWithName search the type thread of pointer_on_file_proj, so that file must be
// current; the others start from the record they are given. Records change just in setTypeBaseOf,
// addToBaseTypeList and addSymbToFieldList.
data_type *GetAtomicType(int tt) {
  if (!isAtomicType(tt)) {
    Message("Misuse of GetAtomicType", 0);
    return nullptr;
  }
  if (!pointer_on_file_proj) return nullptr;
  for (data_type *t = pointer_on_file_proj->head_type; t; t = t->thread)
    if (t->variant == tt) return t;
  return nullptr;
}

// The variant decides where the base link is stored, so it is tested before the entry is read.
// Null means that the chain ends here.
data_type *typeBaseOf(data_type *type) {
  if (!type) return nullptr;
  if (type->variant == TYPE_COLLBASE) return type->entry.col_decl.base_type;
  if (hasTypeBaseType(type->variant)) return type->entry.base_type.base_type;
  return nullptr;
}

void setTypeBaseOf(data_type *type, data_type *base) {
  if (!type) return;
  if (type->variant == TYPE_COLLBASE)
    type->entry.col_decl.base_type = base;
  else
    type->entry.base_type.base_type = base;
}

symb *typeSymbolOf(data_type *type) {
  if (!type || !hasTypeSymbol(type->variant)) return nullptr;
  return type->entry.derived_type.symbol;
}

// A type without a base is its own innermost type, so the result is null just for a null argument.
data_type *lookForInternalBasetype(data_type *type) {
  if (!type) return nullptr;
  // bounded walk: a cyclic base chain must not hang the caller
  for (int guard = 0; guard < 100000; guard++) {
    data_type *b = typeBaseOf(type);
    if (!b) return type;
    type = b;
  }
  return type;
}

// Tests each type before stepping inward, so the outermost descriptor wins and type itself can be
// the answer.
data_type *lookForTypeDescript(data_type *type) {
  for (int guard = 0; type && guard < 100000; guard++, type = typeBaseOf(type))
    if (type->variant == TYPE_DESCRIPT) return type;
  return nullptr;
}

// Alternates two moves: down the base links to the innermost type, then through that type's symbol
// to the type the symbol stands for. It stops at an atomic type, or at an inner type whose symbol
// is absent or has no type.
data_type *FollowTypeBaseAndDerived(data_type *type) {
  if (!type) return nullptr;
  for (int guard = 0; guard < 100000; guard++) {
    if (isAtomicType(type->variant)) return type;
    data_type *inner = lookForInternalBasetype(type);
    symb *s = typeSymbolOf(inner);
    if (!s || !s->type) return inner;
    type = s->type;
  }
  return type;
}

// Hangs type1 under the innermost type of type2, so type2 stays outermost. With type1 an int and
// type2 a pointer to an array that has no base yet, the result is a pointer to an array of int.
// type2 is changed in place.
data_type *addToBaseTypeList(data_type *type1, data_type *type2) {
  if (!type2) return type1;
  if (!type1) return type2;
  data_type *inner = lookForInternalBasetype(type2);
  if (!inner) {
    Message("error in addToBaseTypeList", 0);
    return nullptr;
  }
  setTypeBaseOf(inner, type1);
  return type2;
}

// The count is the length of the range list, not the stored num_dimensions. The caller must pass
// an array type, as the variant is not tested.
int getTypeNumDimension(data_type *type) {
  if (!type) return 0;
  return exprListLength(type->entry.ar_decl.ranges);
}

int isElementType(data_type *type) {
  if (!type || type->variant != TYPE_DERIVED) return 0;
  symb *s = type->entry.derived_type.symbol;
  return s && s->ident && strcmp(s->ident, "ElementType") == 0;
}

// The first match in thread order wins. A record of another variant is passed over even if its
// symbol has the same name.
data_type *getDerivedTypeWithName(const char *str) {
  if (!str || !pointer_on_file_proj) return nullptr;
  for (data_type *t = pointer_on_file_proj->head_type; t; t = t->thread) {
    if (t->variant != TYPE_DERIVED) continue;
    symb *s = t->entry.derived_type.symbol;
    if (s && s->ident && strcmp(s->ident, str) == 0) return t;
  }
  return nullptr;
}

int arraySymbol(symb *s) { return s && s->type && s->type->variant == TYPE_ARRAY; }

int pointerType(data_type *type) { return type ? isPointerType(type->variant) : 0; }

int isIntegerType(data_type *type) { return type && type->variant == TYPE_INT; }

static bool structure_like(data_type *t) {
  return t && (isStructType(t->variant) || isUnionType(t->variant) || isEnumType(t->variant));
}

// The object's type is resolved first, so an object declared through a base chain or a named type
// still leads to the defining statement. The derived_class entry is read after the variant test,
// since other kinds do not use that layout.
bfnd *getObjectStmt(symb *object) {
  if (!object) return nullptr;
  data_type *t = FollowTypeBaseAndDerived(object->type);
  if (structure_like(t)) return t->entry.derived_class.original_class;
  Message("unexpected class/struct constructs", 0);
  return nullptr;
}

symb *doesClassInherit(bfnd *bif) {
  if (!bif) return nullptr;
  llnd *bases = bif->entry.Template.ll_ptr2;
  // More than one base is reported but does not stop the query: a base symbol is still looked up
  // and returned.
  if (exprListLength(bases) > 1) Message("Multiple inheritance not allowed", bif->g_line);
  llnd *ref = giveLlSymbInDeclList(bases);
  return ref ? ref->entry.Template.symbol.get() : nullptr;
}

symb *getFirstFieldOfStruct(bfnd *pred) {
  if (!pred) return nullptr;
  int v = pred->variant;
  if (!isAStructDeclBif(v) && !isAUnionDeclBif(v) && !isAEnumDeclBif(v)) return nullptr;
  // Children that declare no symbol are passed over, so the result comes from the first child that
  // yields one.
  for (blob *c = pred->entry.Template.bl_ptr1; c; c = c->next) {
    if (!c->ref) continue;
    llnd *ref = giveLlSymbInDeclList(c->ref->entry.Template.ll_ptr1);
    if (ref) return ref->entry.Template.symbol;
  }
  return nullptr;
}

symb *getClassNextFieldOrMember(symb *s) {
  if (!s) return nullptr;
  if (s->variant == FIELD_SYMB) return s->entry.field.next;
  if (s->variant == MEMBER_FUNC_SYMB) return s->entry.member_func.next;
  return s->next_symb;
}

void addSymbToFieldList(symb *first_one, symb *current_one) {
  if (!first_one || !current_one) return;
  symb *last = first_one;
  // Also stops when the chain leads back to first_one, so a circular member list ends the walk.
  for (symb *n = getClassNextFieldOrMember(last); n && n != first_one; n = getClassNextFieldOrMember(last))
    last = n;
  if (last->variant == FIELD_SYMB)
    last->entry.field.next = current_one;
  else
    last->entry.member_func.next = current_one;
  // getClassNextFieldOrMember reads next_symb for a symbol that is neither a field nor a member
  // function; setting it too keeps the new member reachable from such a last element.
  last->next_symb = current_one;
}

static symb *first_member(data_type *t) { return t ? t->entry.re_decl.first.get() : nullptr; }

// Removes one descriptor layer, so a symbol whose type is a qualified struct still leads to the
// struct.
static data_type *struct_of_symbol(symb *s) {
  if (!s) return nullptr;
  data_type *t = s->type;
  if (t && t->variant == TYPE_DESCRIPT) t = t->entry.base_type.base_type;
  return t;
}

int lenghtOfFieldListForType(data_type *type) {
  int n = 0;
  for (symb *m = first_member(type); m; m = getClassNextFieldOrMember(m)) n++;
  return n;
}

// Positions start at 1: pos 1 is the first member and pos 3 takes two steps. A position past the
// end gives null.
symb *GetThOfFieldListForType(data_type *type, int pos) {
  if (pos < 1) return nullptr;
  symb *m = first_member(type);
  for (int i = 1; m && i < pos; i++) m = getClassNextFieldOrMember(m);
  return m;
}

int lenghtOfFieldList(symb *s) { return lenghtOfFieldListForType(struct_of_symbol(s)); }

symb *GetThOfFieldList(symb *s, int pos) { return GetThOfFieldListForType(struct_of_symbol(s), pos); }

// Goes from typein to its symbol, then to that symbol's type, and searches the members there.
// typein must therefore be a type that carries a symbol.
symb *getFieldOfStructWithName(const char *name, data_type *typein) {
  if (!name || !typein) return nullptr;
  data_type *st = struct_of_symbol(typeSymbolOf(typein));
  if (!st) return nullptr;
  symb *m = first_member(st);
  if (!m) Message("did not find the first field\n", 0);
  for (; m; m = getClassNextFieldOrMember(m))
    if (m->ident && strcmp(m->ident, name) == 0) return m;
  return nullptr;
}
