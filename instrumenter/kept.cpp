// Every statement kept, once and in order, by the passes.
#include "kept.h"

#include <unordered_map>
#include <utility>

#include "placement.h"
#include "progress.h"
#include "tb_tree.h"

namespace place {

namespace {

bfnd *rootOf(bfnd *s) {
  while (s && parentStmt(s)) s = parentStmt(s);
  return s;
}

// The statements under root as the lists hold them, in pre-order (list 1,
// then list 2), without recursion: nests may be deep.
std::vector<bfnd *> listOrder(bfnd *root) {
  std::vector<bfnd *> out;
  std::vector<blob *> todo;
  if (!root) return out;
  out.push_back(root);
  // List 2 goes on the stack first, so that list 1 comes off first.
  auto push = [&](bfnd *s) {
    if (s->entry.Template.bl_ptr2) todo.push_back(s->entry.Template.bl_ptr2.get());
    if (s->entry.Template.bl_ptr1) todo.push_back(s->entry.Template.bl_ptr1.get());
  };
  push(root);
  while (!todo.empty()) {
    blob *c = todo.back();
    todo.pop_back();
    // The sibling is stacked before the children, which therefore come out ahead of it: a root
    // holding A and B, with C inside A, gives root, A, C, B.
    if (c->next) todo.push_back(c->next);
    if (!c->ref) continue;
    out.push_back(c->ref);
    push(c->ref);
  }
  return out;
}

}  // namespace

// order_ is built from root_, so root_ must stay declared first in the class.
KeptStatements::KeptStatements(SgStatement *first)
    : root_(rootOf(first ? first->thebif : nullptr)), order_(listOrder(root_)) {}

// Statements the passes added are ignored; only those recorded at construction are looked up.
std::string KeptStatements::check(int *line) const {
  *line = 0;
  std::vector<bfnd *> now = listOrder(root_);
  std::unordered_map<bfnd *, size_t> at;
  at.reserve(now.size());
  for (size_t i = 0; i < now.size(); i++)
    if (!at.emplace(now[i], i).second) {
      *line = now[i]->g_line;
      return "a statement stands twice in the tree";
    }
  size_t last = 0;
  for (size_t k = 0; k < order_.size(); k++) {
    auto f = at.find(order_[k]);
    *line = order_[k]->g_line;
    if (f == at.end()) return "a statement of the source is no longer in the tree";
    // A moved statement must still be present, but its position is neither tested nor used for the
    // next comparison.
    if (movedEntries().count(order_[k])) continue;  // moved on purpose
    // Positions need only rise: 0, 3, 5 passes, while 0, 5, 3 fails at the third. The first entry
    // is exempt because last starts at 0, the root's own position.
    if (k > 0 && f->second <= last) return "a statement of the source moved out of its order";
    last = f->second;
  }
  *line = 0;
  return std::string();
}

// kept must have been built before the passes ran, or there is no earlier order to compare with.
bool keptOrStop(const KeptStatements &kept) {
  int line = 0;
  std::string why = kept.check(&line);
  if (why.empty()) return true;
  atLine(line);
  stopMessage(("the instrumented program would not be the source's: " + why).c_str());
  return false;
}

}  // namespace place
