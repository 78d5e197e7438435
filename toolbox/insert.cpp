// Insertion and extraction of statement sections, control ends and comments.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "nodecodes.h"
#include "tb_alloc.h"
#include "tb_codes.h"
#include "tb_records.h"
#include "tb_tree.h"

// Codes whose statements receive what is inserted right after them.
static bool isContainer(int code) {
  // A code missing here makes computeControlParent place new statements beside the statement
  // instead of inside it.
  switch (code) {
    case GLOBAL_STMT: case PROG_HEDR_STMT: case PROC_HEDR_STMT: case BASIC_BLOCK_STMT:
    case IF_THEN_ELSE_STMT: case LOOP_106_STMT: case FOR_STMT: case LOOP_108_STMT: case WHILE_STMT:
    case CDOALL_STMT: case LOOP_125_STMT: case LOOP_126_STMT: case LOOP_127_STMT:
    case FUNC_HEDR_STMT: case ELSE_IF_STMT: case ENUM_STMT: case CLASS_STMT: case UNION_STMT:
    case STRUCT_STMT: case SWITCH_STMT: case COLLECTION_STMT: case TECLASS_STMT:
    case WHERE_BLOCK_STMT: case PROS_HEDR_STMT:
      return true;
    default:
      return false;
  }
}

// Loops that a CONTINUE statement may close.
static bool isContinueLoop(int code) {
  switch (code) {
    case LOOP_106_STMT: case FOR_STMT: case WHILE_STMT: case CDOALL_STMT:
    case LOOP_125_STMT: case LOOP_126_STMT: case LOOP_127_STMT:
      return true;
    default:
      return false;
  }
}

// True for a statement of first..last whose parent lies outside that range or is absent. In a
// section holding a loop and its body, only the loop is top level; the body moves with it.
static bool topLevel(bfnd *first, bfnd *last, bfnd *t) {
  bfnd *p = parentStmt(t);
  return !p || !isItInSection(first, last, p);
}

// Picks the owner for statements inserted right after where: where itself if it is a container,
// else its parent, or one level higher when where closes that parent.
bfnd *computeControlParent(bfnd *where) {
  if (!where) {
    Message("where not defined in computeControlParent: abort()", 0);
    abort();
  }
  if (isContainer(where->variant)) return where;
  bfnd *p = parentStmt(where);
  if (!p) {
    Message("No Control Parent in computeControlParent: abort()", 0);
    abort();
  }
  // A closing statement belongs to p, but what follows it lies outside p. If p has no parent, p
  // itself has to serve.
  bfnd *above = parentStmt(p) ? parentStmt(p) : p;
  if (where->variant == CONTINUE_STMT) return isContinueLoop(p->variant) ? above : p;
  if (where->variant == CONTROL_END_STMT) return above;
  // An END_DO_STMT that ends its loop's list closes the loop as a control end does.
  if (where->variant == END_DO_STMT && lastBifInBlobList1(p) == where) return above;
  return p;
}

// Finds the direct child of parent that is where or contains it, since list insertion needs a
// predecessor from parent's own lists. Null, as when where is parent itself, makes
// insertBfndListIn use the front of the list.
bfnd *getWhereToInsertInBfnd(bfnd *where, bfnd *parent) {
  if (!where || !parent) return nullptr;
  if (findBifInList1(parent, where) || findBifInList2(parent, where)) return where;
  for (blob *b = parent->entry.Template.bl_ptr1; b; b = b->next)
    if (getWhereToInsertInBfnd(where, b->ref)) return b->ref;
  for (blob *b = parent->entry.Template.bl_ptr2; b; b = b->next)
    if (getWhereToInsertInBfnd(where, b->ref)) return b->ref;
  return nullptr;
}

void updateControlParent(bfnd *first, bfnd *last, bfnd *parent) {
  for (bfnd *t = first; t; t = t->thread) {
    if (topLevel(first, last, t)) t->control_parent = parent;
    if (t == last) break;
  }
}

// Enters the section's top-level statements into parent's list `which`:
// after pred, or at the front when pred is null, or at the end when append.
static void enterSection(bfnd *first, bfnd *last, bfnd *parent, int which, bfnd *pred, bool append) {
  for (bfnd *t = first; t; t = t->thread) {
    if (topLevel(first, last, t)) {
      if (pred)
        which == 2 ? insertBfndInList2(t, pred, parent) : insertBfndInList1(t, pred, parent);
      else if (append)
        which == 2 ? appendBfndToList2(t, parent) : appendBfndToList1(t, parent);
      else
        which == 2 ? firstBfndInList2(t, parent) : firstBfndInList1(t, parent);
      // Each entered statement becomes the predecessor of the next, which keeps the section's
      // order; without this, a front insertion would reverse it.
      pred = t;
    }
    if (t == last) break;
  }
  updateControlParent(first, last, parent);
}

static void spliceAfter(bfnd *where, bfnd *first, bfnd *last) {
  // The section's end must take over where's follower first. With the two steps swapped it would
  // be linked to first, and the thread would loop.
  last->thread = where->thread;
  where->thread = first;
}

// A statement sits both in its parent's list and in the program-wide thread; this call updates the
// two together. A null parent is computed from where. A null where aborts, whereas a null first
// just returns 0.
int insertBfndListIn(bfnd *first, bfnd *where, bfnd *parent) {
  if (!first) return 0;
  if (!where) {
    Message("where not defined in insertBfndListIn: abort()", 0);
    abort();
  }
  if (!parent) parent = computeControlParent(where);
  int which = 1;
  bfnd *pred = nullptr;
  // A control end that is not in list 2 of its LOG_IF_STMT, while that list exists, stands between
  // the two lists. The new statements then go to the front of list 2, overriding any parent passed
  // in.
  bfnd *logif = parentStmt(where);
  if (where->variant == CONTROL_END_STMT && logif && logif->variant == LOG_IF_STMT &&
      !findBifInList2(logif, where) && logif->entry.Template.bl_ptr2) {
    parent = logif;
    which = 2;
  } else {
    pred = getWhereToInsertInBfnd(where, parent);
    if (pred && findBifInList2(parent, pred)) which = 2;
  }
  bfnd *last = getLastNodeList(first);
  enterSection(first, last, parent, which, pred, false);
  spliceAfter(where, first, last);
  return 1;
}

// Changes lists and parents only. The thread is left alone, so callers must link the section into
// it themselves.
static int sectionToList(bfnd *first, bfnd *parent, int which, bool append) {
  if (!first || !parent) return 0;
  enterSection(first, getLastNodeList(first), parent, which, nullptr, append);
  return 1;
}

int insertBfndListInList1(bfnd *first, bfnd *parent) { return sectionToList(first, parent, 1, false); }
int firstInBfndList2(bfnd *first, bfnd *parent) { return sectionToList(first, parent, 2, false); }
int appendBfndListToList1(bfnd *first, bfnd *parent) { return sectionToList(first, parent, 1, true); }
int appendBfndListToList2(bfnd *first, bfnd *parent) { return sectionToList(first, parent, 2, true); }

// Follows the last entry of list 2, or of list 1 when list 2 is empty, down to a statement without
// children. A thread neighbour attached there comes after the whole construct.
bfnd *deepLast(bfnd *s) {
  for (;;) {
    blob *b = s->entry.Template.bl_ptr2;
    if (!b) b = s->entry.Template.bl_ptr1;
    if (!b) return s;
    while (b->next) b = b->next;
    s = b->ref;
  }
}

bfnd *insertBfndBeforeIn(bfnd *first, bfnd *before, bfnd *parent) {
  if (!first || !before) {
    Message("NULL bif node in biftoinsert\n", 0);
    exit(-1);
  }
  if (before->variant == GLOBAL_STMT) {
    Message("Cannot insert before global\n", 0);
    exit(-1);
  }
  bfnd *owner = parentStmt(before);
  if (bfnd *sibling = getNodeBeforeInTree(before)) {
    // After the sibling's whole construct, in before's list.
    insertBfndListIn(first, deepLast(sibling), parent ? parent : owner);
  } else if (owner && (!parent || parent == owner)) {
    // Front of before's list (list 2 for the first statement of an ELSE
    // part); in the thread, where before was.
    bfnd *where = getNodeBefore(before);
    sectionToList(first, owner, findBifInList2(owner, before) ? 2 : 1, false);
    if (where) spliceAfter(where, first, getLastNodeList(first));
  } else {
    // With a different parent, or no owner, placement follows the thread predecessor; if there is
    // none, insertBfndListIn aborts.
    insertBfndListIn(first, getNodeBefore(before), parent);
  }
  return first;
}

// Only s itself is unlinked from the thread, so statements nested in it stay there; LibdeleteStmt
// takes out the construct as a whole.
bfnd *deleteBfnd(bfnd *s) {
  if (!s) return nullptr;
  bfnd *pred = getNodeBefore(s);
  deleteBfndFrom(parentStmt(s), s);
  if (pred) pred->thread = s->thread;
  return pred;
}

// Detaches first..last as a free-standing chain: top-level statements leave their lists and lose
// their parent, while nested ones keep theirs. The chain can be inserted again elsewhere.
bfnd *extractBifSectionBetween(bfnd *first, bfnd *last) {
  if (!first || !last) return first;
  for (bfnd *t = first; t; t = t->thread) {
    if (topLevel(first, last, t)) {
      deleteBfndFrom(parentStmt(t), t);
      t->control_parent = nullptr;
    }
    if (t == last) break;
  }
  if (bfnd *pred = getNodeBefore(first)) pred->thread = last->thread;
  // Ends the chain, so that a later walk along it stops at last instead of running on into the
  // program.
  last->thread = nullptr;
  return first;
}

bfnd *LibdeleteStmt(bfnd *s) {
  if (!s) return nullptr;
  extractBifSectionBetween(s, getLastNodeOfStmt(s));
  return s;
}

bfnd *LibextractStmt(bfnd *s) { return LibdeleteStmt(s); }

// Leaves the header and its closing statements in place. For a loop holding a, an END_DO_STMT and
// a control end, last steps back from the control end over the END_DO_STMT to a, and a is
// extracted. With no body it reaches s and the result is null.
bfnd *LibextractStmtBody(bfnd *s) {
  if (!s) return nullptr;
  bfnd *last = getLastNodeOfStmt(s);
  if (last && last != s && isAControlEnd(last->variant)) last = getNodeBefore(last);
  // A DO loop's END_DO_STMT (before its control end, or alone) stays too.
  if (last && last != s && last->variant == END_DO_STMT && last->control_parent == s) last = getNodeBefore(last);
  if (!last || last == s) return nullptr;
  return extractBifSectionBetween(s->thread, last);
}

void LibreplaceWithStmt(bfnd *oldst, bfnd *newst) {
  if (!oldst || !newst) return;
  // Predecessor and parent must be read before the extraction, which cuts oldst off from both.
  bfnd *pred = getNodeBefore(oldst);
  bfnd *p = parentStmt(oldst);
  extractBifSectionBetween(oldst, getLastNodeOfStmt(oldst));
  insertBfndListIn(newst, pred, p);
}

static bfnd *newControlEnd(bfnd *s) {
  bfnd *e = newNode(CONTROL_END_STMT);
  e->control_parent = s;
  return e;
}

// Rethreads root's subtree, keeping what followed it linked after it.
static void rethreadKeepingFollower(bfnd *root, bfnd *follower) {
  LocalRedoBifNextChain(root)->thread = follower;
}

void addControlEndToStmt(bfnd *s) {
  if (!s) return;
  bfnd *root = parentStmt(s) ? parentStmt(s) : s;
  // Saved before anything is added, because rethreading root's subtree would otherwise lose the
  // link to what comes after it.
  bfnd *follower = deepLast(root)->thread;
  bfnd *e = newControlEnd(s);
  bfnd *last = getLastNodeOfStmtNoControlEnd(s);
  appendBfndListToList1(e, s);
  e->thread = last->thread;
  last->thread = e;
  // With a second list, each list gets a control end of its own. Splicing in one node is then not
  // enough, so root's whole subtree is rethreaded.
  if (s->entry.Template.bl_ptr2) {
    appendBfndListToList2(newControlEnd(s), s);
    rethreadKeepingFollower(root, follower);
  }
}

void addControlEndToList2(bfnd *s) {
  if (!s) return;
  bfnd *root = parentStmt(s) ? parentStmt(s) : s;
  bfnd *follower = deepLast(root)->thread;
  appendBfndListToList2(newControlEnd(s), s);
  rethreadKeepingFollower(root, follower);
}

void LibAddComment(bfnd *s, const char *text) {
  if (!s || !text) return;
  cmnt *c = s->entry.Template.cmnt_ptr;
  if (c) {
    const char *old = c->string ? c->string : "";
    // The extra 1 is for the terminating null. The new text follows the old one directly, with no
    // separator added.
    size_t n = strlen(old) + strlen(text) + 1;
    char *joined = static_cast<char *>(malloc(n));
    if (!joined) abort();
    snprintf(joined, n, "%s%s", old, text);
    c->string = joined;
    return;
  }
  c = newNode(COMMENT_PSEUDO_CODE);
  c->string = copys(text);
  s->entry.Template.cmnt_ptr = c;
}

// Unlike LibAddComment, this attaches a new comment node in place of whatever was attached before.
void LibSetAllComments(bfnd *s, const char *text) {
  if (!s || !text) return;
  cmnt *c = newNode(COMMENT_PSEUDO_CODE);
  c->string = copys(text);
  s->entry.Template.cmnt_ptr = c;
}
