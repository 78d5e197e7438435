// Long blocks: sound runs to wrap, and the hooks given up where none exist.
#include "longblocks.h"

#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "basicop/depfile_format.h"
#include "placement.h"
#include "progress.h"
#include "nodecodes.h"
#include "tb_alloc.h"
#include "tb_tree.h"

namespace place {

namespace {

constexpr int kLimit = depfmt::MAX_LIST;
// Room the plan keeps for calls it does not count: registrations, the
// start-up call, declarations of ids and serial copies.
constexpr int kSlack = 16;
constexpr int kCallsPerHook = 2;

std::unordered_set<bfnd *> &dropped() {
  static std::unordered_set<bfnd *> set;
  return set;
}

template <class F> void eachStmt(bfnd *s, F f) {
  for (bfnd *t = s, *last = deepLast(s); t; t = t->thread) {
    f(t);
    if (t == last) break;
  }
}

template <class F> void labelRefs(llnd *e, F &f, int depth = 0) {
  for (; e && depth < 10000; e = e->entry.Template.ll_ptr2, depth++) {
    if (e->variant == LABEL_REF_EXPR) {
      if (Label *l = e->entry.label_ref.lab_ptr) f(l);
    }
    labelRefs(e->entry.Template.ll_ptr1.get(), f, depth + 1);
  }
}

// The labels statement b jumps to or names (DO termination included).
template <class F> void eachLabelRef(bfnd *b, F f) {
  if (Label *l = b->entry.Template.lbl_ptr) f(l);
  labelRefs(b->entry.Template.ll_ptr1.get(), f);
  labelRefs(b->entry.Template.ll_ptr2.get(), f);
  labelRefs(b->entry.Template.ll_ptr3.get(), f);
}

SgStatement *unitOf(SgStatement *p) {
  for (SgStatement *t = p; t; t = t->controlParent())
    if (isUnitHeader(t)) return t;
  return nullptr;
}

struct Run {
  size_t first, last;
  long weight;
};

// Runs of items (a child list of the unit) that may stand in a block of
// their own: statements that may begin a block, none a label target from
// outside the run (FORMAT labels aside), at most cap in weight, two items
// or more; taken longest first from the front.
std::vector<Run> soundRuns(SgStatement *unit, const std::vector<SgStatement *> &items,
                           const std::vector<int> &weight, long cap) {
  size_t n = items.size();
  std::unordered_map<bfnd *, int> itemOf;
  std::vector<std::vector<Label *>> defs(n);
  bool takesCalls = false;
  std::vector<bool> wrappable(n);
  for (size_t i = 0; i < n; i++) {
    eachStmt(items[i]->thebif, [&](bfnd *b) {
      itemOf[b] = int(i);
      if (b->label && b->variant != FORMAT_STMT) defs[i].push_back(b->label);
    });
    wrappable[i] = takesCallBefore(items[i]);
    takesCalls |= wrappable[i];
  }
  if (!takesCalls) return {};
  for (size_t i = 0; i < n; i++)
    if (items[i]->variant() == FORMAT_STMT) wrappable[i] = true;
  // Lines the passes print before a statement (the declarations of what
  // they insert, USE, DATA) stay ahead of every block of the unit: nothing
  // up to the last statement that carries them is wrapped.
  for (size_t i = n; i-- > 0;) {
    const char *c = items[i]->comments();
    if (!c || !*c) continue;
    for (size_t k = 0; k <= i; k++) wrappable[k] = false;
    break;
  }
  // Each label's span of items: where it stands and every jump to it;
  // pinned when a jump comes from outside the list.
  struct Span {
    long lo, hi;
    bool pinned;
  };
  std::unordered_map<Label *, Span> span;
  for (size_t i = 0; i < n; i++)
    for (Label *l : defs[i]) span[l] = {long(i), long(i), false};
  if (!span.empty())
    eachStmt(unit->thebif, [&](bfnd *b) {
      eachLabelRef(b, [&](Label *l) {
        auto s = span.find(l);
        if (s == span.end()) return;
        auto at = itemOf.find(b);
        if (at == itemOf.end()) {
          s->second.pinned = true;
          return;
        }
        s->second.lo = std::min(s->second.lo, long(at->second));
        s->second.hi = std::max(s->second.hi, long(at->second));
      });
    });
  std::vector<Run> runs;
  for (size_t a = 0; a < n;) {
    size_t best = a;
    long w = 0, bestW = 0, need = -1;
    for (size_t b = a; b < n && wrappable[b]; b++) {
      w += weight[b];
      if (w > cap) break;
      bool bad = false;
      for (Label *l : defs[b]) {
        const Span &s = span[l];
        if (s.pinned || s.lo < long(a)) bad = true;
        need = std::max(need, s.hi);
      }
      if (bad) break;
      if (need <= long(b)) {
        best = b;
        bestW = w;
      }
    }
    if (best > a) {
      runs.push_back({a, best, bestW});
      a = best + 1;
    } else {
      a++;
    }
  }
  return runs;
}

std::vector<SgStatement *> listOf(SgStatement *p, int which) {
  std::vector<SgStatement *> out;
  for (blob *c = which == 1 ? p->thebif->entry.Template.bl_ptr1.get() : p->thebif->entry.Template.bl_ptr2.get(); c;
       c = c->next)
    out.push_back(BfndMapping(c->ref));
  return out;
}

// Puts items[r.first..r.last] of p's list `which` into a new
// IF (.TRUE.) THEN ... END IF in their place, after `before` in that list
// (at its front when null). Returns the new statement, or null when the
// list does not hold the run as given (the tree is left as it was).
bfnd *wrap(SgStatement *p, int which, const std::vector<SgStatement *> &items, const Run &r, bfnd *before) {
  bfnd *A = items[r.first]->thebif, *B = items[r.last]->thebif;
  bfnd *P = p->thebif;
  blob *list = which == 2 ? P->entry.Template.bl_ptr2.get() : P->entry.Template.bl_ptr1.get();
  blob *at = list;
  if (before) {
    while (at && at->ref != before) at = at->next;
    at = at ? at->next : nullptr;
  }
  for (size_t i = r.first; i <= r.last; i++, at = at->next)
    if (!at || at->ref != items[i]->thebif) return nullptr;
  bfnd *pred = getNodeBefore(A);
  bfnd *last = deepLast(B);
  bfnd *follower = last->thread;
  if (!pred) return nullptr;
  SgStatement *ifs = new SgStatement(IF_THEN_ELSE_STMT);
  SgExpression *yes = new SgExpression(BOOL_VAL_EXPR);
  yes->thellnd->entry.bval = 1;
  yes->setType(SgTypeBool());
  ifs->setExpression(0, *yes);
  ifs->setlineNumber(items[r.first]->lineNumber());
  SgStatement *end = new SgStatement(CONTROL_END_STMT);
  end->setlineNumber(last->g_line);
  bfnd *I = ifs->thebif, *E = end->thebif;
  // The run's cells move whole: cut them out of the list and hang them
  // under I, then the IF's own cell takes their place.
  W_blob &head = which == 2 ? P->entry.Template.bl_ptr2 : P->entry.Template.bl_ptr1;
  blob *prevCell = nullptr;
  if (before)
    for (prevCell = head.get(); prevCell->ref != before;) prevCell = prevCell->next;
  blob *firstCell = prevCell ? prevCell->next : head.get();
  blob *lastCell = firstCell;
  for (size_t i = r.first; i < r.last; i++) lastCell = lastCell->next;
  blob *rest = lastCell->next;
  lastCell->next = nullptr;
  I->entry.Template.bl_ptr1 = firstCell;
  for (size_t i = r.first; i <= r.last; i++) items[i]->thebif->control_parent = I;
  appendBfndToList1(E, I);
  blob *cell = newNode(BLOB_PSEUDO_CODE);
  cell->ref = I;
  cell->next = rest;
  if (prevCell)
    prevCell->next = cell;
  else
    head = cell;
  I->control_parent = P;
  E->control_parent = I;
  pred->thread = I;
  I->thread = A;
  last->thread = E;
  E->thread = follower;
  return I;
}

}  // namespace

bool hookDropped(SgStatement *s) { return !dropped().empty() && dropped().count(s->thebif); }

std::vector<UnhookedBlock> planLongBlocks(SgStatement *first) {
  std::vector<UnhookedBlock> out;
  dropped().clear();  // an earlier file's records may be gone
  std::vector<std::pair<SgStatement *, int>> lists;
  for (SgStatement *s = first; s; s = s->lexNext()) {
    if (s->numberOfChildrenList1() * (1 + kCallsPerHook) > kLimit - kSlack) lists.push_back({s, 1});
    if (s->numberOfChildrenList2() * (1 + kCallsPerHook) > kLimit - kSlack) lists.push_back({s, 2});
  }
  for (auto &pl : lists) {
    SgStatement *p = pl.first;
    SgStatement *unit = unitOf(p);
    if (!unit) continue;
    std::vector<SgStatement *> items = listOf(p, pl.second);
    SgStatement *finalHook = finalHookBefore(unit);
    std::vector<int> weight(items.size());
    std::vector<bool> hooked(items.size());
    long total = 0;
    for (size_t i = 0; i < items.size(); i++) {
      hooked[i] = getsHook(items[i]);
      bool fin = finalHook && finalHook->thebif == items[i]->thebif;
      weight[i] = 1 + kCallsPerHook * (hooked[i] + fin);
      total += weight[i];
    }
    const long fits = kLimit - kSlack;
    if (total <= fits) continue;
    std::vector<bool> inRun(items.size());
    for (const Run &r : soundRuns(unit, items, weight, fits - 1)) {
      if (total <= fits) break;
      total -= r.weight - 1;
      for (size_t i = r.first; i <= r.last; i++) inRun[i] = true;
    }
    if (total <= fits) continue;
    // CONTINUE statements first, then the others, from the end.
    int unhooked = 0;
    for (int pass = 0; pass < 2 && total > fits; pass++)
      for (size_t i = items.size(); i-- > 0 && total > fits;) {
        if (inRun[i] || !hooked[i] || (pass == 0 && items[i]->variant() != CONTINUE_STMT)) continue;
        dropped().insert(items[i]->thebif);
        hooked[i] = false;
        total -= kCallsPerHook;
        unhooked++;
      }
    out.push_back({p->lineNumber(), int(items.size()), unhooked});
  }
  return out;
}

bool splitLongBlocks(SgStatement *first) {
  std::vector<std::pair<SgStatement *, int>> lists;
  for (SgStatement *s = first; s; s = s->lexNext()) {
    if (s->numberOfChildrenList1() > kLimit) lists.push_back({s, 1});
    if (s->numberOfChildrenList2() > kLimit) lists.push_back({s, 2});
  }
  for (auto &pl : lists) {
    SgStatement *p = pl.first;
    SgStatement *unit = unitOf(p);
    if (!unit) continue;
    std::vector<SgStatement *> items = listOf(p, pl.second);
    long total = long(items.size());
    std::vector<int> weight(items.size(), 1);
    // What stands before a run in the list now: the item before it, or
    // the IF that took that item in.
    size_t wrappedTo = 0;
    bfnd *lastIf = nullptr;
    for (const Run &r : soundRuns(unit, items, weight, kLimit - 1)) {
      if (total <= kLimit) break;
      bfnd *before = r.first == 0 ? nullptr : lastIf && wrappedTo == r.first ? lastIf : items[r.first - 1]->thebif;
      atLine(items[r.first]->lineNumber());
      lastIf = wrap(p, pl.second, items, r, before);
      if (!lastIf) return false;
      wrappedTo = r.last + 1;
      total -= r.weight - 1;
    }
  }
  return true;
}

void reportUnhooked(const char *tool, const std::string &file, const std::vector<UnhookedBlock> &blocks) {
  for (const UnhookedBlock &b : blocks)
    fprintf(stderr,
            "%s: %s:%d: a block of %d statements that cannot be split where no jump enters it: %d of them get "
            "no stop hook (a parse-tree file holds at most %d statements in one block)\n",
            tool, file.c_str(), b.line, b.statements, b.unhooked, kLimit);
}

}  // namespace place
