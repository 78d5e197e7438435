// Declarations, loop and label transformations.
#include "tb_transform.h"

#include "nodecodes.h"
#include "tb_alloc.h"
#include "tb_codes.h"
#include "tb_exprlist.h"
#include "tb_lookup.h"
#include "tb_records.h"
#include "tb_tree.h"
#include "tb_types.h"

// ------------------------------------------------------------ declarators

static bool plain_declared(data_type *t) {
  return isAtomicType(t->variant) || t->variant == TYPE_DERIVED_COLLECTION || t->variant == TYPE_DERIVED ||
         t->variant == TYPE_DESCRIPT;
}

static data_type *base_of(data_type *t) { return t->entry.base_type.base_type; }

// Builds the declarator from the inside out: first the reference to s, then one operator per
// pointer level of the type. For a pointer to a pointer to int, the loops give a VAR_REF_EXPR
// typed int inside two DEREF_OP_EXPR nodes. For an array of pointers the ARRAY_REF_EXPR is
// innermost and the element type supplies the levels.
llnd *findPtrRefExp(symb *s, data_type *type) {
  if (!s || !type) return nullptr;
  llnd *e;
  data_type *examined;
  data_type *levels;
  if (type->variant == TYPE_ARRAY) {
    e = newExpr(ARRAY_REF_EXPR, s->type, s, type->entry.ar_decl.ranges.get());
    examined = type;
    levels = base_of(type);
  } else {
    examined = type;
    while (examined && isPointerType(examined->variant)) examined = base_of(examined);
    e = newExpr(VAR_REF_EXPR, examined, s);
    levels = type;
  }
  if (s->type && examined &&
      (plain_declared(examined) || examined->variant == TYPE_ARRAY || examined->variant == TYPE_FUNCTION)) {
    // Levels are read from the outermost pointer type inwards, so the operator next to the
    // reference carries the full type and each further one a type one level shorter.
    for (data_type *l = levels; l && isPointerType(l->variant); l = base_of(l))
      e = newExpr(l->variant == TYPE_POINTER ? DEREF_OP_EXPR : ADDR_OP_EXPR, l, e);
    return e;
  }
  // Unlike makeDeclExp, an unsupported type still yields an expression here: the bare reference,
  // without pointer operators.
  Message("Sorry declareAVar not completed yet", 0);
  return e;
}

llnd *makeDeclExp(symb *s) {
  if (!s) return nullptr;
  data_type *t = s->type;
  if (t && plain_declared(t)) return newExpr(VAR_REF_EXPR, t, s);
  if (t && isPointerType(t->variant)) return findPtrRefExp(s, t);
  if (t && t->variant == TYPE_ARRAY) {
    data_type *elem = base_of(t);
    // Elements that are pointers need operators around the array reference, which only
    // findPtrRefExp adds.
    if (elem && isPointerType(elem->variant)) return findPtrRefExp(s, t);
    return newExpr(ARRAY_REF_EXPR, t, s, t->entry.ar_decl.ranges.get());
  }
  Message("Sorry, makeDeclExp not completed yet", 0);
  return nullptr;
}

// A function symbol takes the parameter list directly in its declarator. A pointer symbol first
// gets its own declarator from findPtrRefExp, which then becomes the operand that the list is
// attached to.
llnd *makeDeclExpWPar(symb *s, llnd *parlist) {
  if (!s || !parlist) return nullptr;
  if (s->variant == FUNCTION_SYMB) return newExpr(FUNC_DECLARATOR_EXPR, s->type, s, parlist, nullptr);
  if (s->type && isPointerType(s->type->variant))
    return newExpr(FUNC_PNTR_EXPR, s->type, findPtrRefExp(s, s->type), parlist);
  Message("Sorry makeDeclExpWPar not completed yet", 0);
  return nullptr;
}

static bfnd *decl_stmt(llnd *declarator, data_type *declared) {
  bfnd *d = newNode(VAR_DECL_STMT);
  llnd *list = addToExprList(nullptr, declarator);
  d->entry.Template.ll_ptr1 = list;
  // The declared type has two homes: Fortran keeps it as a separate TYPE_EXPR operand, while other
  // projects store it on the declarator list node.
  if (Check_Lang_Fortran(cur_proj))
    d->entry.Template.ll_ptr2 = newExpr(TYPE_EXPR, declared, nullptr);
  else if (list)
    list->type = declared;
  return d;
}

bfnd *makeDeclStmt(symb *s) {
  if (!s) return nullptr;
  data_type *declared = s->type;
  // The ranges are already in the ARRAY_REF_EXPR declarator, so the statement's type must be the
  // type beneath the array, or the dimensions would be stated twice.
  if (declared && declared->variant == TYPE_ARRAY) declared = lookForInternalBasetype(declared);
  return decl_stmt(makeDeclExp(s), declared);
}

bfnd *makeDeclStmtWPar(symb *s, llnd *parlist) {
  if (!s || !parlist) return nullptr;
  return decl_stmt(makeDeclExpWPar(s, parlist), s->type);
}

void declareAVar(symb *s, bfnd *where) {
  if (!s || !where) return;
  // The scope is set before the statement is built, and where then serves as both insertion point
  // and parent.
  s->scope = where;
  if (bfnd *d = makeDeclStmt(s)) insertBfndListIn(d, where, where);
}

void declareAVarWPar(symb *s, llnd *parlist, bfnd *where) {
  if (!s || !where) return;
  s->scope = where;
  if (bfnd *d = makeDeclStmtWPar(s, parlist)) insertBfndListIn(d, where, where);
}

// -------------------------------------------------------- declaration part

static bfnd *first_stmt() { return pointer_on_file_proj ? pointer_on_file_proj->head_bfnd : nullptr; }

static bool declaration_like(bfnd *b) {
  if (isADeclBif(b->variant)) return true;
  // The control end of a declaration construct belongs to that declaration, so it must not end the
  // declaration part.
  return b->variant == CONTROL_END_STMT && b->control_parent && isADeclBif(b->control_parent->variant);
}

// Follows the thread, and so enters nested statements. The start itself is never tested: if the
// statement right after it is not a declaration, start is returned. Running off the thread without
// meeting such a statement gives a warning and null.
bfnd *LiblastDeclaration(bfnd *start) {
  bfnd *cur = start ? start : first_stmt();
  while (cur) {
    bfnd *next = cur->thread;
    if (!next) break;
    if (!declaration_like(next)) return cur;
    cur = next;
  }
  Message("LiblastDeclaration return NULL", 0);
  return nullptr;
}

// The statement before the first non-declaration along the tree, or null.
static bfnd *before_first_executable(bfnd *start) {
  for (bfnd *cur = start ? start : first_stmt(); cur;) {
    // This steps between siblings, so whatever is nested in a declaration is passed over with it
    // and no test for control ends is needed.
    bfnd *next = getNodeAfterInTree(cur);
    if (!next) break;
    if (!isADeclBif(next->variant)) return cur;
    cur = next;
  }
  Message("LiblastDeclaration return NULL", 0);
  return nullptr;
}

// Differs from LiblastDeclaration, spelled with a small l, in walking siblings instead of the
// thread.
bfnd *LibLastDeclaration(bfnd *start) { return before_first_executable(start); }

bfnd *LibFirstExecutable(bfnd *start) {
  bfnd *b = before_first_executable(start);
  // The sibling after b exists, because before_first_executable has just tested it.
  return b ? getNodeAfterInTree(b) : nullptr;
}

// The search starts at scope itself, so a unit header is its own unit. PROS_HEDR_STMT counts only
// when with_process is set; label searches climb past it to the next outer unit.
static bfnd *enclosing_unit(bfnd *scope, bool with_process) {
  for (bfnd *b = scope; b; b = b->control_parent) {
    switch (b->variant) {
      case PROC_HEDR_STMT:
      case PROG_HEDR_STMT:
      case GLOBAL_STMT:
      case FUNC_HEDR_STMT:
        return b;
      case PROS_HEDR_STMT:
        if (with_process) return b;
        break;
      default:
        break;
    }
  }
  return nullptr;
}

bfnd *LibGetScopeForDeclare(bfnd *scope) { return enclosing_unit(scope, true); }
bfnd *getScopeForLabel(bfnd *scope) { return enclosing_unit(scope, false); }

// ------------------------------------------------------------------ labels

static bool label_codes(int v) {
  return v == LABEL_REF_EXPR || v == ERR_LABEL_EXPR || v == END_LABEL_EXPR || v == LABEL_LIST_EXPR;
}

// Iterates along ll_ptr2 and recurses into ll_ptr1, so a long list does not deepen the recursion.
// Labels are compared by stateno, not by pointer, so separate Label records with the same number
// match.
static bool expr_names_label(llnd *e, int stateno) {
  for (; e; e = e->entry.Template.ll_ptr2) {
    if (label_codes(e->variant)) {
      Label *l = e->entry.label_ref.lab_ptr;
      if (l && l->stateno == stateno) return true;
    }
    if (e->variant != ARRAY_OP_326_EXPR && e->variant != ARRAY_OP_327_EXPR &&
        expr_names_label(e->entry.Template.ll_ptr1, stateno))
      return true;
  }
  return false;
}

static bool uses_label(bfnd *b, int stateno) {
  // This is the label the statement refers to, such as the one that closes a loop. The label a
  // statement carries itself is in b->label and is not a use.
  Label *l = b->entry.Template.lbl_ptr;
  if (l && l->stateno == stateno) return true;
  return expr_names_label(b->entry.Template.ll_ptr1, stateno) ||
         expr_names_label(b->entry.Template.ll_ptr2, stateno) ||
         expr_names_label(b->entry.Template.ll_ptr3, stateno);
}

// Builds new cells on each call and leaves the label's own ud_chain alone. Users come in thread
// order, which puts an outer loop before the loops inside it; convertToEnddoLoop relies on that. A
// statement naming the label twice still gets one cell.
blob *getLabelUDChain(Label *label, bfnd *scope) {
  if (!label) return nullptr;
  bfnd *unit = getScopeForLabel(scope);
  if (!unit) return nullptr;
  // the whole subtree of the unit, whatever its last child is
  blob *first = nullptr, *tail = nullptr;
  for (bfnd *b = unit; b && (b == unit || isInStmt(unit, b)); b = b->thread) {
    if (!uses_label(b, label->stateno)) continue;
    blob *cell = newNode(BLOB_PSEUDO_CODE);
    cell->ref = b;
    if (tail)
      tail->next = cell;
    else
      first = cell;
    tail = cell;
  }
  return first;
}

// ------------------------------------------------------------------- loops

// A loop's end is a control end, with or without an END_DO_STMT before it,
// or (as the translator writes "end do") an END_DO_STMT alone.
int LibisEnddoLoop(bfnd *loop) {
  if (!loop || loop->variant != FOR_STMT) return 0;
  bfnd *last = lastBifInBlobList1(loop);
  return last && (last->variant == CONTROL_END_STMT || last->variant == END_DO_STMT);
}

// Entries of list 1 besides the statements that end the loop, plus one for
// the end, so that a loop holding one inner loop counts 2 in either shape.
static int body_entries(bfnd *b) {
  int n = 0;
  for (blob *c = b->entry.Template.bl_ptr1; c; c = c->next)
    if (!c->ref || (c->ref->variant != END_DO_STMT && c->ref->variant != CONTROL_END_STMT)) n++;
  return n + 1;
}

// Counts how many end-do loops are tightly nested, starting with loop itself. Three loops with one
// assignment in the innermost give 3: two from the walk and one from the test after it. A loop
// that ends on a labelled statement stops the count and adds nothing.
int LibperfectlyNested(bfnd *loop) {
  if (!loop) return 0;
  int count = 0;
  bfnd *b = loop;
  // A body_entries value of 2 only says that the body holds one statement; the thread test
  // confirms that this statement is a loop.
  while (b->variant == FOR_STMT && LibisEnddoLoop(b) && body_entries(b) == 2 && b->thread &&
         b->thread->variant == FOR_STMT) {
    count++;
    b = b->thread;
  }
  if (b->variant == FOR_STMT && LibisEnddoLoop(b)) count++;
  return count;
}

bfnd *LibgetNextNestedLoop(bfnd *b) {
  if (!b) return nullptr;
  for (blob *c = b->entry.Template.bl_ptr1; c; c = c->next)
    if (c->ref && c->ref->variant == FOR_STMT) return c->ref;
  return nullptr;
}

bfnd *LibgetInnermostLoop(bfnd *b) {
  if (!b) return nullptr;
  // A depth of 0, as for a loop not in end-do form, returns b unchanged.
  int n = LibperfectlyNested(b);
  while (n != 0) {
    bfnd *next = LibgetNextNestedLoop(b);
    if (!next) break;
    b = next;
    n--;
  }
  return b;
}

// Other constructs between the two loops are climbed over, so the nest need not be tight.
bfnd *LibgetPreviousNestedLoop(bfnd *b) {
  if (!b) return nullptr;
  for (bfnd *p = b->control_parent; p && p->variant != GLOBAL_STMT; p = p->control_parent)
    if (p->variant == FOR_STMT) return p;
  return nullptr;
}

void LibconvertLogicIf(bfnd *ifst) {
  if (!ifst || ifst->variant != LOG_IF_STMT) return;
  // The last statement is found before the control end exists, so that the new node goes behind
  // the whole body. The if is changed in place, which keeps pointers to it valid.
  bfnd *last = getLastNodeOfStmt(ifst);
  ifst->variant = IF_THEN_ELSE_STMT;
  bfnd *ce = newNode(CONTROL_END_STMT);
  ce->control_parent = ifst;
  insertBfndListIn(ce, last ? last : ifst, ifst);
}

// The closing pair of an end-do loop: END_DO_STMT prints "enddo", the
// control end closes the construct. Detached, threaded, ready to insert.
static bfnd *loop_end(bfnd *loop, cmnt *comment) {
  bfnd *enddo = newNode(END_DO_STMT);
  bfnd *ce = newNode(CONTROL_END_STMT);
  enddo->control_parent = loop;
  ce->control_parent = loop;
  ce->entry.Template.cmnt_ptr = comment;
  enddo->thread = ce;
  return enddo;
}

static int count_cells(blob *b) {
  int n = 0;
  for (; b; b = b->next) n++;
  return n;
}

// Returns 1 if the loop already has, or now gets, an end-do ending. Every 0 is returned before the
// tree is changed. A shared CONTINUE_STMT converts all loops that use its label, not just the one
// passed in.
int convertToEnddoLoop(bfnd *loop) {
  if (!loop || loop->variant != FOR_STMT) return 0;
  if (LibisEnddoLoop(loop)) return 1;
  // Loops sharing one closing label keep the labelled statement in the innermost body. With "do 10
  // i" around "do 10 j", the last child of i is loop j, so the search goes down until it meets a
  // statement that is not a loop.
  bfnd *closing = lastBifInBlobList1(loop);
  while (closing && closing->variant == FOR_STMT) closing = lastBifInBlobList1(closing);
  if (!closing) return 0;
  Label *label = closing->label;
  Label *doend = loop->entry.Template.lbl_ptr;
  if (!label) return 0;
  if (doend && doend->stateno != label->stateno) return 0;
  blob *users = getLabelUDChain(label, loop);
  int nusers = count_cells(users);

  if (closing->variant == CONTINUE_STMT) {
    if (!doend) return 0;
    if (nusers <= 1) {
      // The comment must be saved from the statement about to be deleted; it moves to the new
      // control end.
      cmnt *comment = closing->entry.Template.cmnt_ptr;
      bfnd *prev = deleteBfnd(closing);
      loop->entry.Template.lbl_ptr = nullptr;
      insertBfndListIn(loop_end(loop, comment), prev, loop);
      return 1;
    }
    for (blob *u = users; u; u = u->next)
      if (u->ref->variant != FOR_STMT) return 0;
    cmnt *comment = closing->entry.Template.cmnt_ptr;
    bfnd *prev = deleteBfnd(closing);
    for (blob *u = users; u; u = u->next) {
      u->ref->entry.Template.lbl_ptr = nullptr;
      // Each pair goes in at the same place, and users run from outer to inner. For loops i and j,
      // the end of i goes in first and the end of j then lands before it, which closes j first.
      insertBfndListIn(loop_end(u->ref, comment), prev, u->ref);
      // Only the first loop converted keeps the comment, so it is not printed once per loop.
      comment = nullptr;
    }
    return 1;
  }

  // An ordinary closing statement stays in the body, with the loop end placed after it and the
  // label cleared. This is done only when at most one statement uses the label.
  if (nusers > 1) return 0;
  insertBfndListIn(loop_end(loop, nullptr), closing, loop);
  closing->label = nullptr;
  loop->entry.Template.lbl_ptr = nullptr;
  return 1;
}
