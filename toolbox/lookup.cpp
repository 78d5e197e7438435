// Symbol, scope and id lookups.
#include "tb_lookup.h"

#include <cstring>
#include <initializer_list>

#include "nodecodes.h"
#include "tb_codes.h"
#include "tb_records.h"
#include "tb_curfile.h"
#include "tb_tree.h"

// Finds symbols, unit headers and numbered nodes by walking the linked chains of the current file,
// and searches or rewrites symbol references in expression trees. Most lookups see only the file
// behind pointer_on_file_proj; the two searches across the project make its files current one
// after another through make_current. Scope questions are answered by climbing control_parent
// links towards the GLOBAL_STMT root. Expression searches rest on IsRefToSymb for a single node
// and on opnd1 and opnd2 for the way down, and the statement-level functions apply them along the
// thread.
static bool is_unit_header(int v) {
  return v == PROG_HEDR_STMT || v == PROC_HEDR_STMT || v == FUNC_HEDR_STMT || v == PROS_HEDR_STMT;
}

static bool is_function_symbol(symb *s) {
  return s && (s->variant == PROCEDURE_SYMB || s->variant == FUNCTION_SYMB || s->variant == PROCESS_SYMB);
}

// Matches by symbol identity, not by name, and only within the current file.
bfnd *getFunctionHeader(symb *s) {
  if (!is_function_symbol(s) || !pointer_on_file_proj) return nullptr;
  for (bfnd *b = pointer_on_file_proj->head_bfnd; b; b = b->thread)
    if (is_unit_header(b->variant) && b->entry.Template.symbol == s) return b;
  return nullptr;
}

// The lookups read pointer_on_file_proj rather than cur_file, so Init_Tool_Box has to run after
// each change of cur_file.
static void make_current(file_obj *f) {
  cur_file = f;
  Init_Tool_Box();
}

bfnd *getFunctionHeaderAllFile(symb *s) {
  if (!is_function_symbol(s)) return nullptr;
  if (bfnd *h = getFunctionHeader(s)) return h;
  if (!cur_proj) return nullptr;
  // Remembered so that the file current on entry can be made current again at the end, even though
  // the header returned may belong to another file.
  file_obj *start = pointer_on_file_proj;
  bfnd *found = nullptr;
  for (blob *b = cur_proj->file_chain; b && !found; b = b->next) {
    make_current(blob_file(b));
    found = getFunctionHeader(s);
  }
  if (start && pointer_on_file_proj != start) make_current(start);
  return found;
}

// Does not switch back: the file holding the header found stays current, or the last file of the
// chain when there is no match.
bfnd *getGlobalFunctionHeader(const char *name) {
  if (!name || !cur_proj) return nullptr;
  for (blob *b = cur_proj->file_chain; b; b = b->next) {
    make_current(blob_file(b));
    for (symb *s = pointer_on_file_proj ? pointer_on_file_proj->head_symb : nullptr; s; s = s->thread) {
      if (!s->ident || strcmp(s->ident, name) != 0 || !is_function_symbol(s)) continue;
      if (bfnd *h = getFunctionHeader(s)) return h;
    }
  }
  return nullptr;
}

// 1 when anc is b or one of b's control ancestors (stops after the root).
static bool is_self_or_ancestor(bfnd *anc, bfnd *b) {
  for (; b; b = b->control_parent) {
    if (b == anc) return true;
    if (b->variant == GLOBAL_STMT) return false;
  }
  return false;
}

// A symbol scoped to a GLOBAL_STMT is in scope for any header, even a null one. Otherwise its
// scope must be header or lie below it.
int inScope(bfnd *header, symb *s) {
  if (!s || !s->scope) return 0;
  if (s->scope->variant == GLOBAL_STMT) return 1;
  return header && is_self_or_ancestor(header, s->scope);
}

// The symbol's scope must lie strictly below header: a symbol scoped to header itself, or to a
// GLOBAL_STMT, gives 0.
int localToFunction(bfnd *header, symb *s) {
  if (!s || !s->scope || !header) return 0;
  if (s->scope->variant == GLOBAL_STMT || s->scope == header) return 0;
  return is_self_or_ancestor(header, s->scope->control_parent);
}

bfnd *getFuncScope(bfnd *header) {
  // The header itself is tested first. Other unit headers, such as PROC_HEDR_STMT, are passed over
  // on the way up.
  for (bfnd *b = header; b; b = b->control_parent) {
    if (b->variant == GLOBAL_STMT || b->variant == FUNC_HEDR_STMT) return b;
  }
  return nullptr;
}

int isInStmt(bfnd *stmt, bfnd *pt) {
  if (!stmt || !pt) return 0;
  if (stmt->variant == GLOBAL_STMT) return 1;
  // Parents are compared, not pt itself, so a statement is not inside itself. GLOBAL_STMT is the
  // exception, accepting every non-null pt above.
  for (bfnd *p = pt; p; p = p->control_parent) {
    if (p->variant == GLOBAL_STMT) return 0;
    if (p->control_parent == stmt) return 1;
  }
  return 0;
}

// ---------------------------------------------------------------- ids

template <class T, class Next> static T *find_id(T *head, int id, Next next) {
  // The link comes in as a function because labels are chained through next and the other node
  // types through thread.
  for (T *r = head; r; r = next(r))
    if (r->id == id) return r;
  return nullptr;
}

llnd *Get_ll_with_id(int id) {
  if (!pointer_on_file_proj) return nullptr;
  return find_id(pointer_on_file_proj->head_llnd, id, [](llnd *r) { return r->thread; });
}
bfnd *Get_bif_with_id(int id) {
  if (!pointer_on_file_proj) return nullptr;
  return find_id(pointer_on_file_proj->head_bfnd, id, [](bfnd *r) { return r->thread; });
}
symb *Get_Symb_with_id(int id) {
  if (!pointer_on_file_proj) return nullptr;
  return find_id(pointer_on_file_proj->head_symb, id, [](symb *r) { return r->thread; });
}
data_type *Get_type_with_id(int id) {
  if (!pointer_on_file_proj) return nullptr;
  return find_id(pointer_on_file_proj->head_type, id, [](data_type *r) { return r->thread; });
}
Label *Get_label_with_id(int id) {
  if (!pointer_on_file_proj) return nullptr;
  return find_id(pointer_on_file_proj->head_lab, id, [](Label *r) { return r->next; });
}
cmnt *Get_cmnt_with_id(int id) {
  if (!pointer_on_file_proj) return nullptr;
  return find_id(pointer_on_file_proj->head_cmnt, id, [](cmnt *r) { return r->thread; });
}

// Gives the largest statement number (stateno), not a label's id, and 0 when the file has no
// labels.
int getLastLabelId() {
  int n = 0;
  if (pointer_on_file_proj)
    for (Label *l = pointer_on_file_proj->head_lab; l; l = l->next)
      if (l->stateno > n) n = l->stateno;
  return n;
}

// Last in chain order, which need not be the label with the largest number.
Label *getLastLabel() {
  if (!pointer_on_file_proj) return nullptr;
  Label *l = pointer_on_file_proj->head_lab;
  while (l && l->next) l = l->next;
  return l;
}

// ------------------------------------------------------------- names

static bool named(symb *s, const char *name) { return s->ident && strcmp(s->ident, name) == 0; }

// First symbol named name whose scope is scope or one of its ancestors.
static symb *declared_in_scope(const char *name, bfnd *scope) {
  for (symb *s = pointer_on_file_proj->head_symb; s; s = s->thread)
    if (named(s, name) && s->scope && is_self_or_ancestor(s->scope, scope)) return s;
  return nullptr;
}

static symb *first_named(const char *name) {
  for (symb *s = pointer_on_file_proj->head_symb; s; s = s->thread)
    if (named(s, name)) return s;
  return nullptr;
}

// The scope is only a preference here: without a match in it or its ancestors, the first symbol of
// that name in the file is returned. getSymbolWithNameInScope gives null in that case.
symb *getSymbolWithName(const char *name, bfnd *scope) {
  if (!name || !pointer_on_file_proj) return nullptr;
  if (scope)
    if (symb *s = declared_in_scope(name, scope)) return s;
  return first_named(name);
}

symb *getSymbolWithNameInScope(const char *name, bfnd *scope) {
  if (!name || !pointer_on_file_proj) return nullptr;
  return scope ? declared_in_scope(name, scope) : first_named(name);
}

// Two symbols without a name do not count as having the same one.
int sameName(symb *symb1, symb *symb2) {
  return symb1 && symb2 && symb1->ident && symb2->ident && strcmp(symb1->ident, symb2->ident) == 0;
}

// ---------------------------------------------------------- references

int IsRefToSymb(llnd *expr, symb *s) {
  // The node code is tested first, so that the symbol field is not consulted for a code that
  // carries no symbol.
  return expr && hasNodeASymb(expr->variant) && expr->entry.Template.symbol == s;
}

// Operand words of an expression; the array-operator codes keep a number in the first.
static llnd *opnd1(llnd *e) {
  if (e->variant == ARRAY_OP_326_EXPR || e->variant == ARRAY_OP_327_EXPR) return nullptr;
  return e->entry.Template.ll_ptr1;
}
static llnd *opnd2(llnd *e) { return e->entry.Template.ll_ptr2; }

// Returns the first referencing node in depth-first order: exprold before its operands, and the
// first operand's subtree before the second's.
llnd *LibIsSymbolInExpression(llnd *exprold, symb *s) {
  if (!exprold) return nullptr;
  if (IsRefToSymb(exprold, s)) return exprold;
  for (llnd *op : {opnd1(exprold), opnd2(exprold)}) {
    if (IsRefToSymb(op, s)) return op;
    if (llnd *r = LibIsSymbolInExpression(op, s)) return r;
  }
  return nullptr;
}

static bool stmt_refers(bfnd *b, symb *s, bool with_third) {
  return LibIsSymbolInExpression(b->entry.Template.ll_ptr1, s) ||
         LibIsSymbolInExpression(b->entry.Template.ll_ptr2, s) ||
         (with_third && LibIsSymbolInExpression(b->entry.Template.ll_ptr3, s));
}

int LibIsSymbolReferenced(bfnd *bif, symb *s) {
  if (!bif) return 0;
  bfnd *last = getLastNodeOfStmt(bif);
  for (bfnd *b = bif; b; b = b->thread) {
    if (stmt_refers(b, s, true)) return 1;
    if (b == last) break;
  }
  return 0;
}

int LibIsSymbolInScope(bfnd *bif, symb *s) {
  if (!bif || !s || !s->scope) return 0;
  bfnd *parent = s->scope->control_parent;
  if (!parent) return 0;
  return isItInSection(parent, getLastNodeOfStmt(parent), bif);
}

// Takes as the declaration the first statement, from the scope's own on, that mentions s in its
// first two expressions; the third expression is not examined.
bfnd *LibWhereIsSymbDeclare(symb *s) {
  if (!s || !s->scope) return nullptr;
  bfnd *last = getLastNodeOfStmt(s->scope);
  for (bfnd *b = s->scope; b; b = b->thread) {
    if (stmt_refers(b, s, false)) return b;
    if (b == last) break;
  }
  return nullptr;
}

// Follows a single path, through the first operand or, for SCOPE_OP_EXPR, the second, until a node
// has a non-null symbol.
static llnd *descend_to_symbol(llnd *e) {
  while (e) {
    if (hasNodeASymb(e->variant) && e->entry.Template.symbol) return e;
    e = e->variant == SCOPE_OP_EXPR ? opnd2(e) : opnd1(e);
  }
  return nullptr;
}

llnd *giveLlSymbInDeclList(llnd *expr) {
  if (!expr) return nullptr;
  if (expr->variant != EXPR_LIST) return descend_to_symbol(expr);
  // Each list cell has its element in ll_ptr1 and the next cell in ll_ptr2; elements that lead to
  // no symbol are skipped.
  for (llnd *c = expr; c; c = c->entry.Template.ll_ptr2)
    if (llnd *r = descend_to_symbol(c->entry.Template.ll_ptr1)) return r;
  return nullptr;
}

// Works on operand slots, so exprold itself is not replaced; callers must test the root, as
// LibreplaceSymbByExpInStmts does. The same exprnew is put in each place, without a copy being
// made here. A replaced operand is not descended into, so replacing i by i + 1 does not expand the
// new i at that spot.
void LibreplaceSymbByExp(llnd *exprold, symb *s, llnd *exprnew) {
  if (!exprold) return;
  if (llnd *a = opnd1(exprold)) {
    if (IsRefToSymb(a, s))
      exprold->entry.Template.ll_ptr1 = exprnew;
    else
      LibreplaceSymbByExp(a, s, exprnew);
  }
  if (llnd *b = opnd2(exprold)) {
    if (IsRefToSymb(b, s))
      exprold->entry.Template.ll_ptr2 = exprnew;
    else
      LibreplaceSymbByExp(b, s, exprnew);
  }
}

void LibreplaceSymbByExpInStmts(bfnd *debut, bfnd *fin, symb *s, llnd *expr) {
  for (bfnd *b = debut; b; b = b->thread) {
    // Pointers to the fields allow a whole expression to be replaced when its root is the
    // reference. The range includes fin; a null fin means up to the end of the thread.
    W_llnd *slots[3] = {&b->entry.Template.ll_ptr1, &b->entry.Template.ll_ptr2, &b->entry.Template.ll_ptr3};
    for (W_llnd *slot : slots) {
      if (IsRefToSymb(*slot, s))
        *slot = expr;
      else
        LibreplaceSymbByExp(*slot, s, expr);
    }
    if (b == fin) break;
  }
}
