// Expression garbage collection: mark the expressions that statements,
// named constants and types reach, unlink the others, renumber the rest.
#include <cstdlib>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "sg.h"
#include "tb_alloc.h"
#include "tb_codes.h"
#include "tb_curfile.h"
#include "tb_records.h"

namespace {
bool isExpressionCode(int v) { return v != TYPE_DEFAULT && isALoNode(v); }

bool hasAttribute(llnd *e, int type) {
  for (SgAttribute *a = GetMappingInTableForLlndAttribute(e); a; a = a->getNext())
    if (a->getAttributeType() == type) return true;
  return false;
}

int *markOf(llnd *e) {
  for (SgAttribute *a = GetMappingInTableForLlndAttribute(e); a; a = a->getNext())
    if (a->getAttributeType() == SG_ATTR_GC_MARK) return static_cast<int *>(a->getAttributeData());
  return nullptr;
}

// Marks e and everything below its two operands. An expression without a
// mark (not in the selected file's chain) stops the walk there.
void markRecord(llnd *root) {
  std::vector<llnd *> todo{root};
  while (!todo.empty()) {
    llnd *e = todo.back();
    todo.pop_back();
    if (!e) continue;
    if (!isALoNode(e->variant)) {
      Message("Trying to mark a non Expression Node in Garbage Collection", 0);
      continue;
    }
    int *mark = markOf(e);
    if (!mark || mark[1]) continue;
    mark[0]++;
    mark[1] = 1;
    todo.push_back(e->entry.Template.ll_ptr2);
    todo.push_back(e->entry.Template.ll_ptr1);
  }
}

void markAttributeRoot(SgAttribute *a) {
  auto *h = a ? static_cast<SgExpression *>(a->getAttributeData()) : nullptr;
  if (h) markRecord(h->thellnd);
}

// The roots a statement holds: its three slots, its def and use
// expressions and its annotations.
void markStatement(bfnd *b) {
  markRecord(b->entry.Template.ll_ptr1);
  markRecord(b->entry.Template.ll_ptr2);
  markRecord(b->entry.Template.ll_ptr3);
  SgAttribute *head = GetMappingInTableForBfndAttribute(b);
  SgAttribute *def = nullptr, *use = nullptr;
  for (SgAttribute *a = head; a; a = a->getNext()) {
    if (!def && a->getAttributeType() == SG_ATTR_DEF_ROOT) def = a;
    if (!use && a->getAttributeType() == SG_ATTR_USE_ROOT) use = a;
  }
  markAttributeRoot(def);
  markAttributeRoot(use);
  for (SgAttribute *a = head; a; a = a->getNext())
    if (a->getAttributeType() == SG_ATTR_ANNOTATION) markAttributeRoot(a);
}

// Statements out of the file's chain that someone still holds (a
// registered handle, an attribute) keep their expressions: an extracted
// statement may be inserted again. Each held statement brings the part
// of the chain that was extracted with it.
void markHeldStatements(file_obj *f) {
  std::unordered_set<bfnd *> seen;
  for (bfnd *b = f->head_bfnd; b; b = b->thread) seen.insert(b);
  std::vector<bfnd *> held;
  for (int i = 0; i < allocatedForbfndTableClass; i++)
    if (auto *h = static_cast<SgStatement *>(bfndTableClass[i])) held.push_back(h->thebif);
  for (int i = 0; i < allocatedForbfndTableAttribute; i++)
    for (SgAttribute *a = bfndTableAttribute[i]; a; a = a->getNext())
      if (a->getTypeNode() == BIFNODE) held.push_back(static_cast<bfnd *>(a->getOwnerRecord()));
  for (bfnd *b : held)
    for (; b && seen.insert(b).second; b = b->thread) markStatement(b);
}

void releaseMark(SgAttribute *a) {
  if (a && a->getAttributeType() == SG_ATTR_GC_MARK) std::free(a->setAttributeData(nullptr));
}
}  // namespace

void markExpression(SgExpression *e) {
  if (e) markRecord(e->thellnd);
}

void saveattXXXGarbage(void *data, FILE *out) {
  if (!data || !out) return;
  const int *mark = static_cast<const int *>(data);
  fprintf(out, "Value of the attributes---> %d  %d\n", mark[0], mark[1]);
}

int SgFile::expressionGarbageCollection(int deleteExpressionNode, int verbose) {
  if (verbose) printf("garbage collection in process, please wait (did you had coffee yet?)\n");
  if (deleteExpressionNode)
    setFreeListForExpressionNode();
  else
    resetFreeListForExpressionNode();
  SelectFile(filept);
  file_obj *f = filept;
  if (!f) return 0;

  // Setup: a handle and a mark on every expression; remember the handles
  // made here, the only ones the collection may free.
  std::unordered_set<SgExpression *> ours;
  for (llnd *e = f->head_llnd; e; e = e->thread) {
    auto *h = static_cast<SgExpression *>(GetMappingInTableForLlnd(e));
    if (!h) {
      h = LlndMapping(e);
      ours.insert(h);
    }
    int *mark = static_cast<int *>(std::calloc(2, sizeof(int)));
    h->addAttribute(SG_ATTR_GC_MARK, mark, 2 * sizeof(int));
  }

  // Marking.
  for (bfnd *b = f->head_bfnd; b; b = b->thread) markStatement(b);
  markHeldStatements(f);
  for (symb *s = f->head_symb; s; s = s->thread)
    if (s->variant == CONSTANT_SYMB) markRecord(s->entry.Template.const_value);
  for (data_type *t = f->head_type; t; t = t->thread) {
    if (t->variant == TYPE_ARRAY) markRecord(t->entry.Template.ranges);  // its dimension list
    if (t->variant != TYPE_DEFAULT && isAtomicType(t->variant)) markRecord(t->entry.Template.ranges);
    // Expressions held in other words of a type: a template type's argument
    // list, a kind type's kind expression.
    if (t->variant == TYPE_DERIVED_TEMPLATE) markRecord(t->entry.templ_decl.args);
    if (t->variant == TYPE_KIND) markRecord(t->entry.kind_decl.kindexp);
  }
  if (!f->head_llnd) return 0;

  // Sweep; the first expression of the chain always stays.
  int removed = 0;
  llnd *prev = f->head_llnd;
  for (llnd *cur = prev->thread; cur; cur = prev->thread) {
    bool keep;
    if (!isExpressionCode(cur->variant)) {
      Message("Trying to USE a non Expression Node in Garbage Collection", 0);
      keep = true;
    } else {
      int *mark = markOf(cur);
      keep = (mark && mark[0]) || hasAttribute(cur, SG_ATTR_NOGARBAGE);
    }
    if (keep) {
      prev = cur;
      continue;
    }
    auto *h = static_cast<SgExpression *>(GetMappingInTableForLlnd(cur));
    for (SgAttribute *a = GetMappingInTableForLlndAttribute(cur); a;) {
      SgAttribute *n = a->getNext();
      releaseMark(a);
      delete a;
      a = n;
    }
    SetMappingInTableForLlndAttribute(cur, nullptr);
    prev->thread = cur->thread;
    SetMappingInTableForLlnd(cur, nullptr);
    if (ours.count(h)) {
      delete h;
    } else if (h) {
      // A handle the collection did not make is its user's to delete; it
      // lets go of the record, whose id another expression may take.
      h->thellnd = nullptr;
    }
    libFreeExpression(cur);
    removed++;
  }

  // Unmarking and renumbering: entries 1..n follow their expressions, and
  // no entry above n keeps a handle or attribute for the next expressions.
  struct Moved {
    llnd *e;
    void *handle;
    SgAttribute *attrs;
  };
  std::vector<Moved> kept;
  for (llnd *e = f->head_llnd; e; e = e->thread) {
    if (!isExpressionCode(e->variant)) Message("Trying to USE (1) a non Expression Node in Garbage Collection", 0);
    SgAttribute *head = GetMappingInTableForLlndAttribute(e), *last = nullptr;
    for (SgAttribute *a = head; a;) {
      SgAttribute *n = a->getNext();
      if (a->getAttributeType() == SG_ATTR_GC_MARK) {
        releaseMark(a);
        if (last)
          last->setNext(n);
        else
          head = n;
        delete a;
      } else {
        last = a;
      }
      a = n;
    }
    SetMappingInTableForLlndAttribute(e, head);
    kept.push_back({e, GetMappingInTableForLlnd(e), head});
  }
  if (allocatedForllndTableClass) std::memset(llndTableClass, 0, sizeof(void *) * allocatedForllndTableClass);
  if (allocatedForllndTableAttribute)
    std::memset(llndTableAttribute, 0, sizeof(SgAttribute *) * allocatedForllndTableAttribute);
  int n = 0;
  for (Moved &m : kept) {
    m.e->id = ++n;
    SetMappingInTableForLlnd(m.e, m.handle);
    SetMappingInTableForLlndAttribute(m.e, m.attrs);
  }
  f->num_llnds = n;
  f->cur_llnd = kept.empty() ? nullptr : kept.back().e;
  number_of_ll_node = n + 1;  // the counters hold the count plus one
  return removed;
}
