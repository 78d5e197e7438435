// Bodies of control constructs.
#include "stmt_body.h"

#include <vector>

#include "sg.h"
#include "tb_records.h"
#include "tb_tree.h"

namespace sgbody {
namespace {

blob *listHead(bfnd *c, int which) {
  return which == 2 ? c->entry.Template.bl_ptr2.get() : c->entry.Template.bl_ptr1.get();
}

void setListHead(bfnd *c, int which, blob *b) {
  if (which == 2)
    c->entry.Template.bl_ptr2 = b;
  else
    c->entry.Template.bl_ptr1 = b;
}

bool isCloser(bfnd *s, int which) {
  return s && (s->variant == CONTROL_END_STMT || (which == 1 && s->variant == END_DO_STMT));
}

// The last statement of s's subtree in pre-order: where its thread leaves it.
bfnd *subtreeEnd(bfnd *s) {
  for (;;) {
    bfnd *l2 = lastBifInBlobList2(s);
    bfnd *next = l2 ? l2 : lastBifInBlobList1(s);
    if (!next) return s;
    s = next;
  }
}

// The statement whose thread is s, searched from c along the thread.
bfnd *threadPred(bfnd *c, bfnd *s) {
  for (bfnd *t = c; t; t = t->thread)
    if (t->thread == s) return t;
  return nullptr;
}

// A body must be a statement outside every tree whose chain does not run
// through the construct: otherwise it would drag the rest of its file along.
bool freeToInsert(bfnd *c, bfnd *s) {
  bool free = s && !s->control_parent;
  for (bfnd *t = s; free && t; t = t->thread)
    if (t == c) free = false;
  if (!free && s)
    Message("Statement already in a tree: extract it before using it as a body", s->g_line);
  return free;
}

// Cells of list which, and the index where its trailing closing statements
// begin.
std::vector<blob *> cellsOf(bfnd *c, int which, size_t *closersAt) {
  std::vector<blob *> cells;
  for (blob *b = listHead(c, which); b; b = b->next) cells.push_back(b);
  size_t k = cells.size();
  while (k > 0 && isCloser(cells[k - 1]->ref, which)) k--;
  *closersAt = k;
  return cells;
}

// Takes the body of list which out of c as one detached chain; the closing
// statements stay.
void detachBody(bfnd *c, int which) {
  size_t k;
  std::vector<blob *> cells = cellsOf(c, which, &k);
  if (k == 0) return;
  bfnd *firstBody = cells[0]->ref;
  bfnd *end = subtreeEnd(cells[k - 1]->ref);
  bfnd *pred = threadPred(c, firstBody);
  setListHead(c, which, k < cells.size() ? cells[k] : nullptr);
  cells[k - 1]->next = nullptr;
  for (size_t i = 0; i < k; i++) cells[i]->ref->control_parent = nullptr;
  if (pred) pred->thread = end->thread;
  end->thread = nullptr;
}

bool closed(bfnd *c, int which) {
  blob *b = listHead(c, which);
  if (!b) return false;
  while (b->next) b = b->next;
  return b->ref && b->ref->variant == CONTROL_END_STMT;
}

}  // namespace

SgExpression *slotHandle(bfnd *b, int i) { return LlndMapping(getSlot(b, i)); }

SgStatement *first(bfnd *c, int which) {
  blob *b = c ? listHead(c, which) : nullptr;
  return b ? BfndMapping(b->ref) : nullptr;
}

bool insert(bfnd *c, SgStatement &s) {
  if (!freeToInsert(c, s.thebif)) return false;
  insertBfndListIn(s.thebif, c, c);
  return true;
}

bool appendFalse(bfnd *c, SgStatement &s) {
  if (!freeToInsert(c, s.thebif)) return false;
  appendBfndListToList2(s.thebif, c);
  return true;
}

void replace(bfnd *c, SgStatement &s, int which, bool closeOpen) {
  if (!c || !freeToInsert(c, s.thebif)) return;
  detachBody(c, which);
  if (which == 1) {
    insertBfndListIn(s.thebif, c, c);
    if (closeOpen && !closed(c, 1)) addControlEndToStmt(c);
    return;
  }
  // List 2: the new statements go before its closing statements, in the
  // list and in the thread.
  blob *closers = listHead(c, 2);
  bfnd *pred = closers ? threadPred(c, closers->ref) : subtreeEnd(c);
  bfnd *last = getLastNodeList(s.thebif);
  setListHead(c, 2, nullptr);
  appendBfndListToList2(s.thebif, c);
  blob *tail = listHead(c, 2);
  while (tail && tail->next) tail = tail->next;
  if (tail)
    tail->next = closers;
  else
    setListHead(c, 2, closers);
  if (pred) {
    last->thread = pred->thread;
    pred->thread = s.thebif;
  }
  if (closeOpen && !closed(c, 2)) addControlEndToList2(c);
}

}  // namespace sgbody
