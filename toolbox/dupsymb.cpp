// Symbol and type duplication and replacement.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "nodecodes.h"
#include "tb_alloc.h"
#include "tb_codes.h"
#include "tb_dup.h"
#include "tb_exprlist.h"
#include "tb_lookup.h"
#include "tb_records.h"
#include "tb_tree.h"
#include "tb_types.h"

// Copies symbols, types and the statement bodies they own, and swaps one symbol or type for
// another throughout a range of statements. Symbol copying comes in layers: the node, then its
// formal parameters, then its body, with a separate path that also pulls in the symbols a body
// declares when it moves to another file. A copied body still refers to the old symbols until the
// replace functions walk it along the thread links and redirect them. The collection code at the
// end combines both halves: it duplicates a collection, renames the copy and puts a concrete
// element type where the placeholder stood. Types are shared between nodes, so replacement builds
// a new type chain rather than editing the old one.
int isFunctionLikeSymb(symb *s) {
  if (!s) return 0;
  switch (s->variant) {
    case PROCEDURE_SYMB:
    case FUNCTION_SYMB:
    case MEMBER_FUNC_SYMB:
    case PROCESS_SYMB:
      return 1;
    default:
      return 0;
  }
}

static bool class_like(symb *s) {
  return s && (s->variant == CLASS_SYMB || s->variant == COLLECTION_SYMB || s->variant == TECLASS_SYMB);
}

static symb *first_param(symb *s) { return s->entry.Template.in_list; }
static symb *next_param(symb *p) { return p->entry.var_decl.next_in; }

// For these two variants the first operand word is not followed as an expression, so the recursive
// walks below must fetch it through here instead of reading ll_ptr1 directly.
static llnd *operand1(llnd *e) {
  if (e->variant == ARRAY_OP_326_EXPR || e->variant == ARRAY_OP_327_EXPR) return nullptr;
  return e->entry.Template.ll_ptr1;
}

// ------------------------------------------------------------------ types

data_type *duplicateType(data_type *type) {
  if (!type) return nullptr;
  if (!isATypeNode(type->variant)) {
    Message("duplicateType; Not a type node", 0);
    return nullptr;
  }
  data_type *t = newNode(type->variant);
  t->length = type->length;
  t->name = type->name;
  // This copies the pointers held in the entry, so the new node shares its base type and ranges
  // with the original until the lines below replace them by copies.
  t->entry = type->entry;
  if (isAtomicType(type->variant)) {
    if (type->entry.Template.ranges) t->entry.Template.ranges = copyLlNode(type->entry.Template.ranges);
    return t;
  }
  // The recursion copies the whole base chain: for a pointer to an array of T, three new nodes
  // result. The symbol named by a derived type stays shared with the original.
  if (hasTypeBaseType(type->variant) && type->entry.base_type.base_type)
    t->entry.base_type.base_type = duplicateType(type->entry.base_type.base_type);
  if (type->variant == TYPE_ARRAY) t->entry.ar_decl.ranges = copyLlNode(type->entry.ar_decl.ranges);
  if (type->variant == TYPE_KIND) t->entry.kind_decl.kindexp = copyLlNode(type->entry.kind_decl.kindexp);
  return t;
}

// Statement after which symbols that types name are copied across files.
static bfnd *across_where = nullptr;

data_type *duplicateTypeAcrossFiles(data_type *type) {
  if (!type) return nullptr;
  if (!isATypeNode(type->variant)) {
    Message("duplicateTypeAcrossFiles; Not a type node", 0);
    return nullptr;
  }
  data_type *t = newNode(type->variant);
  t->length = type->length;
  t->name = type->name;
  t->entry = type->entry;
  if (isAtomicType(type->variant)) return t;
  if (hasTypeBaseType(type->variant) && type->entry.base_type.base_type)
    t->entry.base_type.base_type = duplicateTypeAcrossFiles(type->entry.base_type.base_type);
  // Unlike duplicateType, this also copies the symbol that the type names. With across_where null
  // the new type keeps pointing at the original symbol.
  if (hasTypeSymbol(type->variant) && type->entry.derived_type.symbol && across_where)
    t->entry.derived_type.symbol = duplicateSymbolAcrossFiles(type->entry.derived_type.symbol, across_where);
  if (type->variant == TYPE_ARRAY) t->entry.ar_decl.ranges = copyLlNode(type->entry.ar_decl.ranges);
  return t;
}

// ---------------------------------------------------------------- symbols

symb *duplicateSymbol(symb *s) {
  if (!s) return nullptr;
  if (!isASymbNode(s->variant)) {
    Message("duplicateSymbol; Not a symbol node", 0);
    return nullptr;
  }
  symb *c = newSymbol(s->variant, s->ident, s->type);
  c->attr = s->attr;
  c->entry = s->entry;
  if (s->variant == CONSTANT_SYMB) c->entry.Template.const_value = copyLlNode(s->entry.Template.const_value);
  return c;
}

symb *duplicateParamList(symb *s) {
  if (!s) return nullptr;
  symb *first = nullptr, *last = nullptr;
  for (symb *p = first_param(s); p; p = next_param(p)) {
    symb *c = duplicateSymbol(p);
    // A parameter that cannot be copied ends the list there, so the result may be shorter than the
    // original.
    if (!c) break;
    // duplicateSymbol copied the link to the original's next parameter. Without this reset the
    // last copy could lead back into the old list.
    c->entry.var_decl.next_in = nullptr;
    if (last)
      last->entry.var_decl.next_in = c;
    else
      first = c;
    last = c;
  }
  return first;
}

// Adds private formal parameters to the plain copy. The body is still the original one, reached
// through the copied entry or type.
symb *duplicateSymbolLevel1(symb *s) {
  if (!s) return nullptr;
  if (!isASymbNode(s->variant)) {
    Message("duplicateSymbolLevel1; Not a symbol node", 0);
    return nullptr;
  }
  symb *c = duplicateSymbol(s);
  if (c && isFunctionLikeSymb(s)) c->entry.Template.in_list = duplicateParamList(s);
  return c;
}

// Functions use the header stored in the symbol and fall back to a search when none is stored.
// Classes and collections reach their body through their type, so a copy that shares its type with
// the original also reports the original's body.
bfnd *getBodyOfSymb(symb *s) {
  if (!s) return nullptr;
  if (!isASymbNode(s->variant)) {
    Message("getbodyofsymb; not a symbol node", 0);
    return nullptr;
  }
  if (isFunctionLikeSymb(s)) {
    if (bfnd *h = s->entry.Template.func_hedr) return h;
    return getFunctionHeaderAllFile(s);
  }
  if (class_like(s)) {
    if (s->type) return s->type->entry.derived_class.original_class;
    Message("body of collection or class not found", 0);
  }
  return nullptr;
}

// Replaces each formal parameter of olds by the matching one of news in first..last.
static void replace_params(symb *news, symb *olds, bfnd *first, bfnd *last, bool set_scope) {
  symb *pn = first_param(news), *po = first_param(olds);
  // Parameters are paired by position, and the walk stops at the end of the shorter list. In a
  // body using a and b, references to the old a become the new a, then those to the old b become
  // the new b.
  for (; pn && po; pn = next_param(pn), po = next_param(po)) {
    if (set_scope) pn->scope = first;
    replaceSymbInStmts(first, last, po, pn);
  }
}

// Copies body just before itself; returns the copy or null.
static bfnd *copy_body_in_place(bfnd *body) {
  // Predecessor and parent are read before the extraction, because they are the position at which
  // both bodies are put back. A body with no predecessor is left untouched and yields null.
  bfnd *before = getNodeBefore(body);
  bfnd *parent = body->control_parent;
  if (!before) return nullptr;
  extractBifSectionBetween(body, getLastNodeOfStmt(body));
  bfnd *copy = duplicateStmts(body);
  insertBfndListIn(body, before, parent);
  // Both insertions use the same predecessor. The original goes back first, so the copy inserted
  // second ends up between before and the original.
  if (copy) insertBfndListIn(copy, before, parent);
  return copy;
}

// Gives the copy its own body beside the original. If no body is found or it cannot be copied, the
// result is still the level 1 copy, so a non-null return does not prove that a new body exists.
symb *duplicateSymbolLevel2(symb *s) {
  if (!s) return nullptr;
  if (!isASymbNode(s->variant)) {
    Message("duplicateSymbolLevel2; Not a symbol node", 0);
    return nullptr;
  }
  symb *c = duplicateSymbolLevel1(s);
  if (!c) return nullptr;
  bfnd *body = nullptr;
  if (isFunctionLikeSymb(s) || class_like(s) || s->variant == UNION_SYMB || s->variant == STRUCT_SYMB)
    body = getBodyOfSymb(s);
  if (!body) return c;
  bfnd *copy = copy_body_in_place(body);
  if (!copy) return c;
  copy->entry.Template.symbol = c;
  if (isFunctionLikeSymb(s)) {
    c->entry.Template.func_hedr = copy;
    // The duplicated statements still mention the parameters of s, so they are redirected to those
    // that duplicateSymbolLevel1 made for c.
    replace_params(c, s, copy, getLastNodeOfStmt(copy), false);
  } else {
    // The type is copied before original_class is set. Writing through the shared type would make
    // the old symbol point at the new body as well.
    c->type = duplicateType(s->type);
    if (c->type) c->type->entry.derived_class.original_class = copy;
  }
  return c;
}

// Copies a body across files and puts it after where.
static bfnd *copy_body_after(bfnd *body, bfnd *where) {
  bfnd *copy = duplicateStmtsNoExtract(body);
  if (!copy) return nullptr;
  // After a global statement the copy becomes its child; after any other statement it becomes a
  // sibling under the same parent.
  bfnd *parent = where->variant == GLOBAL_STMT ? where : where->control_parent;
  insertBfndListIn(copy, where, parent);
  return copy;
}

symb *duplicateSymbolAcrossFiles(symb *s, bfnd *where) {
  if (!s) return nullptr;
  if (!isASymbNode(s->variant)) {
    Message("duplicateSymbolAcrossFiles; Not a symbol node", 0);
    return nullptr;
  }
  // The mark means that this symbol has been handled, either as a source or as a copy. Returning
  // it unchanged ends the recursion when a body or type refers back to a symbol already in
  // progress.
  if (s->dovar) return s;
  symb *c = duplicateSymbolLevel1(s);
  if (!c) return nullptr;
  // Both marks are set before the body is visited, since updateTypesAndSymbolsInBody can come back
  // to either symbol. They are not cleared here.
  s->dovar = 1;
  c->dovar = 1;
  c->scope = where;
  if (!where) return c;
  // Copying a body can re-enter this function for the symbols it declares, so the outer insertion
  // point is saved here and restored at the end.
  bfnd *saved_where = across_where;
  across_where = where;
  if (isFunctionLikeSymb(s)) {
    bfnd *body = getBodyOfSymb(s);
    if (bfnd *copy = body ? copy_body_after(body, where) : nullptr) {
      copy->entry.Template.symbol = c;
      c->entry.Template.func_hedr = copy;
      // Unlike the same-file copy, the new parameters also get the copied header as their scope.
      replace_params(c, s, copy, getLastNodeOfStmt(copy), true);
      updateTypesAndSymbolsInBody(c, copy, where);
    }
  } else if (class_like(s)) {
    bfnd *body = getBodyOfSymb(s);
    if (bfnd *copy = body ? copy_body_after(body, where) : nullptr) {
      copy->entry.Template.symbol = c;
      c->type = duplicateTypeAcrossFiles(s->type);
      // original_class must lead to the new body before the declarations are processed, so that a
      // lookup through c finds the copy.
      if (c->type) c->type->entry.derived_class.original_class = copy;
      updateTypesAndSymbolsInBody(c, copy, where);
    }
  }
  across_where = saved_where;
  return c;
}

static bool is_param_of(symb *p, symb *f) {
  for (symb *q = first_param(f); q; q = next_param(q))
    if (q == p) return true;
  return false;
}

// Calls f on the symbol of each declared reference of the declarations in stmt..last.
template <class F> static void each_declared(bfnd *stmt, bfnd *last, F f) {
  for (bfnd *b = stmt; b; b = b->thread) {
    if (isADeclBif(b->variant)) {
      for (llnd *c = b->entry.Template.ll_ptr1; c; c = c->entry.Template.ll_ptr2) {
        llnd *item = c->variant == EXPR_LIST ? c->entry.Template.ll_ptr1.get() : c;
        llnd *ref = giveLlSymbInDeclList(item);
        if (ref && ref->entry.Template.symbol) f(b, ref);
        if (c->variant != EXPR_LIST) break;
      }
    }
    if (b == last) break;
  }
}

// Gives a freshly copied body its own versions of the symbols it declares. The body's own symbol
// and its parameters are skipped, because the caller has already dealt with them.
void updateTypesAndSymbolsInBody(symb *s, bfnd *stmt, bfnd *where) {
  if (!stmt) return;
  bfnd *last = getLastNodeOfStmt(stmt);
  each_declared(stmt, last, [&](bfnd *, llnd *ref) {
    symb *old = ref->entry.Template.symbol;
    if (old == s || (s && is_param_of(old, s))) return;
    symb *c = duplicateSymbolAcrossFiles(old, where);
    if (!c) return;
    // Overrides the scope set by duplicateSymbolAcrossFiles: the symbol is declared inside this
    // body, not at the insertion point.
    c->scope = stmt;
    // The old type is kept because c may be old itself when it was already marked, and the next
    // line would then overwrite the type to search for.
    data_type *oldtype = old->type;
    c->type = duplicateTypeAcrossFiles(oldtype);
    if (oldtype && c->type) replaceTypeInStmts(stmt, last, oldtype, c->type);
    if (c != old) replaceSymbInStmts(stmt, last, old, c);
  });
}

// ------------------------------------------------------------ replacement

template <class Match>
static void replace_symb_expr(llnd *e, symb *snew, Match match) {
  if (!e) return;
  if (hasNodeASymb(e->variant) && match(e->entry.Template.symbol.get())) e->entry.Template.symbol = snew;
  replace_symb_expr(operand1(e), snew, match);
  replace_symb_expr(e->entry.Template.ll_ptr2, snew, match);
}

static bool symbols_ok(symb *s, symb *snew, const char *warning) {
  if (!isASymbNode(s->variant) || !isASymbNode(snew->variant)) {
    Message(warning, 0);
    return false;
  }
  return true;
}

void replaceSymbInExpression(llnd *exprold, symb *s, symb *snew) {
  if (!exprold || !s || !snew) return;
  if (!symbols_ok(s, snew, " not a symbol node in replaceSymbInExpression")) return;
  replace_symb_expr(exprold, snew, [s](symb *x) { return x == s; });
}

void replaceSymbInExpressionSameName(llnd *exprold, symb *s, symb *snew) {
  if (!exprold || !s || !snew) return;
  if (!symbols_ok(s, snew, " not a symbol node in replaceSymbInExpressionSameName")) return;
  replace_symb_expr(exprold, snew, [s](symb *x) { return sameName(x, s); });
}

// Covers the statement's own symbol and its three expressions, from debut through fin. If fin is
// not met, the walk runs to the end of the thread.
template <class Expr, class Match>
static void replace_in_stmts(bfnd *debut, bfnd *fin, symb *s, symb *snew, Expr expr, Match match) {
  for (bfnd *b = debut; b; b = b->thread) {
    if (match(b->entry.Template.symbol.get())) b->entry.Template.symbol = snew;
    expr(b->entry.Template.ll_ptr1, s, snew);
    expr(b->entry.Template.ll_ptr2, s, snew);
    expr(b->entry.Template.ll_ptr3, s, snew);
    if (b == fin) break;
  }
}

void replaceSymbInStmts(bfnd *debut, bfnd *fin, symb *s, symb *snew) {
  // The null test keeps a null s from matching statements that have no symbol, which would
  // otherwise all receive snew.
  replace_in_stmts(debut, fin, s, snew, replaceSymbInExpression, [s](symb *x) { return x && x == s; });
}

void replaceSymbInStmtsSameName(bfnd *debut, bfnd *fin, symb *s, symb *snew) {
  replace_in_stmts(debut, fin, s, snew, replaceSymbInExpressionSameName, [s](symb *x) { return sameName(x, s); });
}

// Structural comparison. Atomic types are equal once their variants agree; types with a base are
// compared by their bases, so array ranges and lengths play no part; named types are equal when
// they share a symbol or a symbol name.
int isTypeEquivalent(data_type *type1, data_type *type2) {
  if (type1 == type2) return 1;
  if (!type1 || !type2) return 0;
  if (!isATypeNode(type1->variant)) {
    Message("isTypeEquivalent; arg1 Not a type node", 0);
    return 0;
  }
  if (!isATypeNode(type2->variant)) {
    Message("isTypeEquivalent; arg2 Not a type node", 0);
    return 0;
  }
  int v = type1->variant;
  if (v != type2->variant) return 0;
  if (isAtomicType(v)) return 1;
  if (hasTypeBaseType(v) && type1->entry.base_type.base_type)
    return isTypeEquivalent(type1->entry.base_type.base_type, type2->entry.base_type.base_type);
  symb *s1 = type1->entry.derived_type.symbol, *s2 = type2->entry.derived_type.symbol;
  if (v == TYPE_DERIVED_COLLECTION && s1 && s2) {
    if (s1 == s2 || sameName(s1, s2))
      return isTypeEquivalent(type1->entry.col_decl.base_type, type2->entry.col_decl.base_type);
    return 0;
  }
  if (hasTypeSymbol(v) && s1 && s2) return s1 == s2 || sameName(s1, s2);
  return 0;
}

// Searches strictly below type: for a pointer to T it finds T, but the pointer itself is not
// compared with comp. The guard bounds the walk if the base chain loops.
int lookForTypeInType(data_type *type, data_type *comp) {
  for (int guard = 0; type && guard < 100000; guard++) {
    if (!isATypeNode(type->variant)) {
      Message("lookForTypeInType; arg1 Not a type node", 0);
      return 0;
    }
    data_type *base = hasTypeBaseType(type->variant) ? type->entry.base_type.base_type.get() : nullptr;
    if (!base) return 0;
    if (isTypeEquivalent(base, comp)) return 1;
    type = base;
  }
  return 0;
}

int replaceTypeInType(data_type *type, data_type *comp, data_type *tnew) {
  for (int guard = 0; type && guard < 100000; guard++) {
    if (!isATypeNode(type->variant)) {
      Message("replaceTypeInType; arg1 Not a type node", 0);
      return 0;
    }
    data_type *base = hasTypeBaseType(type->variant) ? type->entry.base_type.base_type.get() : nullptr;
    if (!base) return 0;
    if (isTypeEquivalent(base, comp)) {
      // Writes into the node above the match and stops at the outermost one. Since this alters an
      // existing node, replaced_type calls it on a private copy.
      type->entry.base_type.base_type = tnew;
      return 1;
    }
    type = base;
  }
  return 0;
}

// The value a slot holding slot_type takes: never changes a shared type in place.
static data_type *replaced_type(data_type *slot_type, data_type *type, data_type *tnew) {
  if (!slot_type) return nullptr;
  if (isTypeEquivalent(slot_type, type)) return tnew;
  if (lookForTypeInType(slot_type, type)) {
    data_type *c = duplicateType(slot_type);
    replaceTypeInType(c, type, tnew);
    return c;
  }
  return slot_type;
}

symb *replaceTypeForSymb(symb *s, data_type *type, data_type *tnew) {
  if (!s || !type || !tnew) return s;
  if (!isATypeNode(type->variant)) {
    Message(" not a type node in replaceTypeForSymb", 0);
    return s;
  }
  if (!isASymbNode(s->variant)) {
    Message(" not a symbol node in replaceTypeForSymb", 0);
    return s;
  }
  s->type = replaced_type(s->type, type, tnew);
  // Formal parameters are part of a function's signature, so they change along with its result
  // type.
  if (isFunctionLikeSymb(s))
    for (symb *p = first_param(s); p; p = next_param(p)) replaceTypeForSymb(p, type, tnew);
  return s;
}

llnd *replaceTypeInExpression(llnd *exprold, data_type *type, data_type *tnew) {
  if (!exprold || !type || !tnew) return exprold;
  if (!isATypeNode(type->variant) || !isATypeNode(tnew->variant)) {
    Message(" not a type node in replaceTypeInExpression", 0);
    return exprold;
  }
  exprold->type = replaced_type(exprold->type, type, tnew);
  replaceTypeInExpression(operand1(exprold), type, tnew);
  replaceTypeInExpression(exprold->entry.Template.ll_ptr2, type, tnew);
  return exprold;
}

bfnd *replaceTypeInStmts(bfnd *debut, bfnd *fin, data_type *type, data_type *tnew) {
  for (bfnd *b = debut; b; b = b->thread) {
    replaceTypeInExpression(b->entry.Template.ll_ptr1, type, tnew);
    replaceTypeInExpression(b->entry.Template.ll_ptr2, type, tnew);
    replaceTypeInExpression(b->entry.Template.ll_ptr3, type, tnew);
    if (b == fin) break;
  }
  return debut;
}

// Replaces the type in s, in the expressions of stmt and in the symbols declared there. With s
// null it handles declared symbols without following their bodies.
symb *replaceTypeUsedInStmt(symb *s, bfnd *stmt, data_type *type, data_type *tnew) {
  if (!stmt) return s;
  bfnd *last = getLastNodeOfStmt(stmt);
  if (s) replaceTypeForSymb(s, type, tnew);
  replaceTypeInStmts(stmt, last, type, tnew);
  each_declared(stmt, last, [&](bfnd *decl, llnd *ref) {
    symb *d = ref->entry.Template.symbol;
    if (!s) {
      replaceTypeForSymb(d, type, tnew);
      return;
    }
    if (!isInStmt(stmt, decl) || d == s) return;
    replaceTypeForSymb(d, type, tnew);
    bfnd *body = getBodyOfSymb(d);
    // A declared function or class may have its body elsewhere, such as a member function defined
    // outside its class. A body inside stmt is already covered by this walk, so recursion is
    // limited to those outside.
    if (body && !isInStmt(stmt, body) && body != stmt) replaceTypeUsedInStmt(d, body, type, tnew);
  });
  return s;
}

// ------------------------------------------------------------ collections

data_type *createDerivedCollectionType(symb *col, data_type *etype) {
  data_type *t = newNode(TYPE_DERIVED_COLLECTION);
  t->entry.derived_type.symbol = col;
  t->entry.col_decl.base_type = etype;
  return t;
}

// Ends the process, unlike the internal errors in the next function, which report and return null.
[[noreturn]] static void fatal_element(const char *text) {
  Message(text, 0);
  exit(1);
}

// Instantiates a collection for one element class. The collection is copied with its body, the
// copy is renamed, and two replacement passes then turn the generic body into one for elemtype.
// Returns the body of the copy.
bfnd *LibcreateCollectionWithType(data_type *colltype, data_type *elemtype) {
  if (!colltype || !elemtype) return nullptr;
  symb *coll = colltype->entry.derived_type.symbol;
  data_type *placeholder = getDerivedTypeWithName("ElementType");
  if (!coll || !placeholder) {
    Message("internal error in libcreatecollectionwithtype", 0);
    return nullptr;
  }
  if (elemtype->variant != TYPE_DERIVED) {
    Message("internal error in libcreatecollectionwithtype", 0);
    return nullptr;
  }
  symb *elem = elemtype->entry.derived_type.symbol;
  if (!elem) fatal_element("The element type must be a class type-1");
  if (!elem->type) fatal_element("The element type must be a class type-2");
  if (elem->type->variant != TYPE_CLASS && elem->type->variant != TYPE_TECLASS)
    fatal_element("The element type must be a class type-3");
  symb *copy = duplicateSymbolLevel2(coll);
  if (!copy) {
    Message("internal error in LibcreateCollectionWithType", 0);
    return nullptr;
  }
  const char *oldname = copy->ident ? copy->ident : "";
  const char *ename = elem->ident ? elem->ident : "";
  // The separator and terminator need 3 bytes, so 10 leaves room to spare: Vec and Elt give n =
  // 16, while Vec__Elt takes 9.
  size_t n = strlen(oldname) + strlen(ename) + 10;
  char *name = static_cast<char *>(xmalloc(static_cast<int>(n)));
  memset(name, 0, n);
  snprintf(name, n, "%s__%s", oldname, ename);
  copy->ident = name;
  bfnd *body = getBodyOfSymb(copy);
  // Must come before the type passes, because replaceTypeUsedInStmt overwrites the type of the
  // symbols it finds declared in the body.
  duplicateAllSymbolDeclaredInStmt(copy, body, coll->ident);
  replaceTypeUsedInStmt(copy, body, placeholder, elemtype);
  data_type *cls = newNode(TYPE_DERIVED_CLASS);
  cls->entry.derived_type.symbol = copy;
  // Built purely as a search pattern: types equivalent to the collection over the placeholder
  // element become the new class type.
  data_type *colt = createDerivedCollectionType(coll, placeholder);
  replaceTypeUsedInStmt(copy, body, colt, cls);
  return body;
}

int LibisMethodOfElement(symb *s) { return s && (s->attr & 0x80) ? 1 : 0; }

bfnd *LibfirstElementMethod(bfnd *coll) {
  if (!coll) return nullptr;
  bfnd *last = getLastNodeOfStmt(coll);
  for (bfnd *b = coll; b; b = b->thread) {
    // The parent test accepts direct members and skips declarations nested deeper. For a
    // declaration with several items, one lookup is made on the whole list.
    if (isADeclBif(b->variant) && b->control_parent == coll) {
      llnd *ref = giveLlSymbInDeclList(b->entry.Template.ll_ptr1);
      if (ref && LibisMethodOfElement(ref->entry.Template.symbol)) return b;
    }
    if (b == last) break;
  }
  return nullptr;
}
