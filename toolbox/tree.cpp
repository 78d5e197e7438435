// The statement tree: child lists, control parents and the pre-order thread.
#include "tb_tree.h"

#include <cstdlib>

#include "nodecodes.h"
#include "tb_alloc.h"
#include "tb_records.h"

// Keeps a statement tree in two forms at once: two child lists of cells per statement, and a
// thread that links the statements in pre-order. The list edits change cells and, when adding,
// control_parent, but leave the thread as it was, so it has to be rebuilt before code that walks
// it sees the new shape. Rebuilding clears a subtree's links, sets them again from the lists, and
// then renumbers the current file. Sibling queries read the lists, while section and numbering
// queries read the thread.
int idfirst = 1;

// Returns a reference so that callers can replace the head of the list. Any value other than 2
// selects list 1.
static W_blob &listOf(bfnd *p, int which) {
  return which == 2 ? p->entry.Template.bl_ptr2 : p->entry.Template.bl_ptr1;
}

static blob *newCell(bfnd *ref) {
  blob *b = newNode(BLOB_PSEUDO_CODE);
  b->ref = ref;
  return b;
}

static bfnd *headOfCurrentFile() { return pointer_on_file_proj ? pointer_on_file_proj->head_bfnd : nullptr; }

// ------------------------------------------------------------ list cells

int blobListLength(blob *first) {
  int n = 0;
  for (; first; first = first->next) n++;
  return n;
}

// Positions count from 0, and one past the end gives null.
bfnd *childfInBlobList(blob *first, int n) {
  if (n < 0) return nullptr;
  for (; first; first = first->next, n--)
    if (n == 0) return first->ref;
  return nullptr;
}

blob *lookForBifInBlobList(blob *first, bfnd *s) {
  for (; first; first = first->next)
    if (first->ref == s) return first;
  return nullptr;
}

// Counts all descendants, not just direct children: a list holding one if with two simple
// statements gives 3.
int numberOfBifsInBlobList(blob *first) {
  int n = 0;
  for (; first; first = first->next) {
    bfnd *c = first->ref;
    if (!c) continue;
    n += 1 + numberOfBifsInBlobList(c->entry.Template.bl_ptr1) +
         numberOfBifsInBlobList(c->entry.Template.bl_ptr2);
  }
  return n;
}

int findBifInList1(bfnd *p, bfnd *s) {
  if (!p || !s) return 0;
  return lookForBifInBlobList(p->entry.Template.bl_ptr1, s) != nullptr;
}

int findBifInList2(bfnd *p, bfnd *s) {
  if (!p || !s) return 0;
  return lookForBifInBlobList(p->entry.Template.bl_ptr2, s) != nullptr;
}

int findBif(bfnd *p, bfnd *s, int which) {
  switch (which) {
    case 0: return findBifInList1(p, s) || findBifInList2(p, s);
    case 1: return findBifInList1(p, s);
    case 2: return findBifInList2(p, s);
    default: return 0;
  }
}

// Calls f on each direct child, list 1 then list 2, until f answers true.
template <class F> static bfnd *eachChild(bfnd *p, F f) {
  for (int which = 1; which <= 2; which++)
    for (blob *b = listOf(p, which); b; b = b->next)
      if (f(b->ref)) return b->ref;
  return nullptr;
}

// Passing the code twice is harmless, since the test joins the two with "or" and a child is
// counted once.
int countInStmtNode1(bfnd *p, int code) { return countInStmtNode2(p, code, code); }

int countInStmtNode2(bfnd *p, int code1, int code2) {
  if (!p) return 0;
  int n = 0;
  eachChild(p, [&](bfnd *c) {
    if (c && (c->variant == code1 || c->variant == code2)) n++;
    return false;
  });
  return n;
}

bfnd *GetcountInStmtNode1(bfnd *p, int code, int n) {
  if (!p || n < 0) return nullptr;
  // The countdown runs only for children with the right code, so n counts matches from 0. With n =
  // 1 the first match lowers it to 0 and the second is returned.
  return eachChild(p, [&](bfnd *c) { return c && c->variant == code && n-- == 0; });
}

static blob *lastCell(blob *b) {
  if (!b) return nullptr;
  while (b->next) b = b->next;
  return b;
}

blob *lastBlobInBlobList1(bfnd *p) { return p ? lastCell(p->entry.Template.bl_ptr1) : nullptr; }
blob *lastBlobInBlobList2(bfnd *p) { return p ? lastCell(p->entry.Template.bl_ptr2) : nullptr; }
blob *lastBlobInBlobList(bfnd *p) {
  if (!p) return nullptr;
  // A nonzero index makes list 2 the active list; appendBfndToList follows the same rule.
  return p->index ? lastBlobInBlobList2(p) : lastBlobInBlobList1(p);
}

static bfnd *refOf(blob *b) { return b ? b->ref : nullptr; }
bfnd *lastBifInBlobList1(bfnd *p) { return refOf(lastBlobInBlobList1(p)); }
bfnd *lastBifInBlobList2(bfnd *p) { return refOf(lastBlobInBlobList2(p)); }
bfnd *lastBifInBlobList(bfnd *p) { return refOf(lastBlobInBlobList(p)); }

// Joins the whole chain b to the end of a and returns the head, which callers must store because a
// may be empty. The chain b must not already be part of a, or the list becomes a ring.
blob *appendBlob(blob *a, blob *b) {
  if (!a) return b;
  lastCell(a)->next = b;
  return a;
}

// A statement is not taken out of an earlier parent's list, so unlink it first when moving it.
static int appendTo(bfnd *s, bfnd *p, int which) {
  if (!s || !p) return 0;
  W_blob &l = listOf(p, which);
  l = appendBlob(l, newCell(s));
  s->control_parent = p;
  return 1;
}

int appendBfndToList1(bfnd *s, bfnd *p) { return appendTo(s, p, 1); }
int appendBfndToList2(bfnd *s, bfnd *p) { return appendTo(s, p, 2); }
// The parent comes first here, whereas the List1 and List2 forms take the child first.
int appendBfndToList(bfnd *p, bfnd *s) {
  if (!p || !s) return 0;
  return p->index ? appendBfndToList2(s, p) : appendBfndToList1(s, p);
}

static int putFirst(bfnd *s, bfnd *p, int which) {
  if (!s || !p) return 0;
  W_blob &l = listOf(p, which);
  blob *c = newCell(s);
  c->next = l;
  l = c;
  s->control_parent = p;
  return 1;
}

int firstBfndInList1(bfnd *s, bfnd *p) { return putFirst(s, p, 1); }
int firstBfndInList2(bfnd *s, bfnd *p) { return putFirst(s, p, 2); }

static int insertAfterIn(bfnd *s, bfnd *after, bfnd *p, int which) {
  if (!s || !after || !p) return 0;
  W_blob &l = listOf(p, which);
  // An empty list accepts s whatever after is, since there is nothing to search.
  if (!l) {
    l = newCell(s);
    s->control_parent = p;
    return 1;
  }
  blob *at = lookForBifInBlobList(l, after);
  if (!at) {
    // The two lists differ on a missing after: list 1 warns and returns 0, while list 2 ends the
    // program.
    if (which == 1) {
      Message("insertBfndInList1 failed", 0);
      return 0;
    }
    Message("insertBfndInList2 failed", 0);
    abort();
  }
  blob *c = newCell(s);
  c->next = at->next;
  at->next = c;
  s->control_parent = p;
  return 1;
}

int insertBfndInList1(bfnd *s, bfnd *after, bfnd *p) { return insertAfterIn(s, after, p, 1); }
int insertBfndInList2(bfnd *s, bfnd *after, bfnd *p) { return insertAfterIn(s, after, p, 2); }

// Detaches the first cell that refers to s and returns it, or null if there is none. The
// statement's control_parent and thread keep their old values.
static blob *unlinkFrom(W_blob &l, bfnd *s) {
  blob *prev = nullptr;
  for (blob *b = l; b; prev = b, b = b->next) {
    if (b->ref != s) continue;
    if (prev)
      prev->next = b->next;
    else
      l = b->next;
    // Without this, appending the returned cell elsewhere would bring its former siblings along.
    b->next = nullptr;
    return b;
  }
  return nullptr;
}

blob *deleteBfndFrom(bfnd *p, bfnd *s) {
  if (!p) return nullptr;
  if (blob *b = unlinkFrom(p->entry.Template.bl_ptr1, s)) return b;
  return unlinkFrom(p->entry.Template.bl_ptr2, s);
}

// The result tells where the cell was: s itself if it headed the chain, the statement of the
// preceding cell otherwise, and null if s was not found.
bfnd *deleteBfndFromBlobAndLabel(bfnd *s, Label *l) {
  if (!l) return nullptr;
  blob *prev = nullptr;
  for (blob *b = l->ud_chain; b; prev = b, b = b->next) {
    if (b->ref != s) continue;
    if (!prev) {
      l->ud_chain = b->next;
      return s;
    }
    prev->next = b->next;
    return prev->ref;
  }
  return nullptr;
}

// ---------------------------------------------------------------- thread

bfnd *getLastNodeList(bfnd *s) {
  if (!s) return nullptr;
  while (s->thread) s = s->thread;
  return s;
}

// Counts from 1, so n = 1 returns s itself.
bfnd *getStatementNumber(bfnd *s, int n) {
  if (n < 1) return nullptr;
  for (; s; s = s->thread)
    if (--n == 0) return s;
  return nullptr;
}

// Both ends belong to the section. If last is not met, the section runs to the end of the thread.
int isItInSection(bfnd *first, bfnd *last, bfnd *x) {
  if (!x) return 0;
  for (bfnd *t = first; t; t = t->thread) {
    if (t == x) return 1;
    if (t == last) break;
  }
  return 0;
}

bfnd *parentStmt(bfnd *s) {
  if (!s || s->variant == GLOBAL_STMT) return nullptr;
  return s->control_parent;
}

static bfnd *threadPredFrom(bfnd *start, bfnd *s) {
  for (bfnd *t = start; t; t = t->thread)
    if (t->thread == s) return t;
  return nullptr;
}

bfnd *getNodeBefore(bfnd *s) {
  if (!s) return nullptr;
  bfnd *p = parentStmt(s);
  // The thread has no back links, so the predecessor is found by walking forward from a statement
  // known to come earlier: the parent, or the file head if there is none. If that fails, the walk
  // is tried again from the grandparent.
  bfnd *found = threadPredFrom(p ? p : headOfCurrentFile(), s);
  if (!found && p && p->variant != GLOBAL_STMT && parentStmt(p))
    found = threadPredFrom(parentStmt(p), s);
  if (!found && debug) Message("Node Before not found ", 0);
  return found;
}

// The cell of s's list in its parent, and the cell before it (or null).
static bool siblingCells(bfnd *s, blob **before, blob **at) {
  bfnd *p = parentStmt(s);
  // A statement without a parent is looked up among the children of the file's head statement.
  if (!p) p = headOfCurrentFile();
  if (!p || p == s) return false;
  for (int which = 1; which <= 2; which++) {
    blob *prev = nullptr;
    for (blob *b = listOf(p, which); b; prev = b, b = b->next)
      if (b->ref == s) {
        *before = prev;
        *at = b;
        return true;
      }
  }
  return false;
}

// Gives the preceding sibling, so a first child yields null, where getNodeBefore can return its
// parent.
bfnd *getNodeBeforeInTree(bfnd *s) {
  if (!s || s->variant == GLOBAL_STMT) return nullptr;
  blob *before = nullptr, *at = nullptr;
  if (siblingCells(s, &before, &at) && before) return before->ref;
  if (debug) Message("Node Before not found ", 0);
  return nullptr;
}

bfnd *getNodeAfterInTree(bfnd *s) {
  if (!s || s->variant == GLOBAL_STMT) return nullptr;
  blob *before = nullptr, *at = nullptr;
  if (siblingCells(s, &before, &at) && at->next) return at->next->ref;
  if (debug) Message("Node Before not found ", 0);
  return nullptr;
}

static bfnd *lastChild(bfnd *s) {
  // List 2 is threaded after list 1, so its last cell wins when both lists have entries.
  blob *b = lastCell(s->entry.Template.bl_ptr2);
  if (!b) b = lastCell(s->entry.Template.bl_ptr1);
  return b ? b->ref : nullptr;
}

bfnd *getLastNodeOfStmt(bfnd *s) {
  if (!s) return nullptr;
  bfnd *c = lastChild(s);
  if (!c) return s;
  // For a Fortran project the last direct child is the answer, even if it has children; otherwise
  // the search continues down to a leaf.
  if (Check_Lang_Fortran(cur_proj)) return c;
  return getLastNodeOfStmt(c);
}

bfnd *getLastNodeOfStmtNoControlEnd(bfnd *s) {
  if (!s) return nullptr;
  bfnd *c = lastChild(s);
  // The step to the last child is taken in every language, so for Fortran this can reach one level
  // deeper than getLastNodeOfStmt.
  return c ? getLastNodeOfStmt(c) : s;
}

// Visits s before its children and combines the results with a bitwise or, without stopping early.
// The next cell is read after f returns, so an f that unlinks the visited cell cuts the walk of
// that list short.
int Apply_To_Bif(bfnd *s, int (*f)(bfnd *)) {
  if (!s) return 0;
  int r = f(s);
  for (int which = 1; which <= 2; which++)
    for (blob *b = listOf(s, which); b; b = b->next) r |= Apply_To_Bif(b->ref, f);
  return r;
}

void Reset_Bif_Next_Chain(bfnd *s) {
  if (!s) return;
  s->thread = nullptr;
  for (int which = 1; which <= 2; which++)
    for (blob *b = listOf(s, which); b; b = b->next) Reset_Bif_Next_Chain(b->ref);
}

// Links the subtree in pre-order and returns its last statement, so that the caller can attach
// what follows. If s has a and b in list 1, c in list 2, and a holds a1, the thread becomes s, a,
// a1, b, c, and c is returned. Every cell must have a statement. The thread of the returned
// statement is left unchanged.
static bfnd *rethread(bfnd *s, bool number) {
  if (!s) return nullptr;
  if (number) s->id = idfirst++;
  bfnd *last = s;
  for (int which = 1; which <= 2; which++) {
    blob *l = listOf(s, which);
    if (!l) continue;
    last->thread = l->ref;
    for (blob *b = l; b; b = b->next) {
      last = rethread(b->ref, number);
      if (b->next) last->thread = b->next->ref;
    }
  }
  return last;
}

// Ids continue from idfirst across calls, whereas LocalRedoBifNextChain keeps the existing ids.
bfnd *Redo_Bif_Next_Chain_Internal(bfnd *s) { return rethread(s, true); }
bfnd *LocalRedoBifNextChain(bfnd *s) { return rethread(s, false); }

void renumberStatements(file_obj *fi) {
  if (!fi) return;
  int n = 0;
  for (bfnd *t = fi->head_bfnd; t; t = t->thread) t->id = ++n;
  fi->num_bfnds = n;
}

// Meant for the root of a tree: the reset also clears the link leaving the subtree, so statements
// after s would drop off the thread.
void Redo_Bif_Next_Chain(bfnd *s) {
  Reset_Bif_Next_Chain(s);
  Redo_Bif_Next_Chain_Internal(s);
  // Replaces the idfirst ids in the current file with 1 to n along the thread and updates its
  // statement count.
  renumberStatements(pointer_on_file_proj);
}
