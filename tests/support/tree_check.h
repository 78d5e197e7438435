// Test helper: the structural invariants of a file's statement tree.
//   - every child's control parent is the owner of its list;
//   - no statement stands in two lists;
//   - the thread from the file's first statement is exactly the pre-order
//     of the lists from the global statement (so no threaded statement is
//     outside every list), and it ends there.
#ifndef HPF_TESTS_TREE_CHECK_H
#define HPF_TESTS_TREE_CHECK_H

#include <string>
#include <unordered_set>
#include <vector>

#include "nodes.h"

namespace tree_check {

inline std::string where(const bfnd *s) {
  return "statement id " + std::to_string(s->id) + " (code " + std::to_string(s->variant) + ")";
}

inline bool preorder(bfnd *p, std::vector<bfnd *> &out, std::unordered_set<bfnd *> &seen, std::string &err) {
  if (!seen.insert(p).second) {
    err = where(p) + " stands in more than one list";
    return false;
  }
  out.push_back(p);
  blob *lists[2] = {p->entry.Template.bl_ptr1, p->entry.Template.bl_ptr2};
  for (blob *l : lists)
    for (blob *b = l; b; b = b->next) {
      if (!b->ref) {
        err = where(p) + " has an empty list cell";
        return false;
      }
      if (b->ref->control_parent != p) {
        err = where(b->ref) + " has control parent " +
              (b->ref->control_parent ? where(b->ref->control_parent) : std::string("null")) +
              " but stands in a list of " + where(p);
        return false;
      }
      if (!preorder(b->ref, out, seen, err)) return false;
    }
  return true;
}

}  // namespace tree_check

// Empty when fi's tree holds its invariants, else what is wrong.
inline std::string treeInvariantErrors(file_obj *fi) {
  using namespace tree_check;
  if (!fi) return "no file";
  bfnd *root = fi->global_bfnd ? fi->global_bfnd : fi->head_bfnd;
  if (!root) return "file without statements";
  std::vector<bfnd *> order;
  std::unordered_set<bfnd *> seen;
  std::string err;
  if (!preorder(root, order, seen, err)) return err;
  bfnd *t = fi->head_bfnd;
  for (size_t i = 0; i < order.size(); i++, t = t->thread) {
    if (!t) return "thread ends after " + std::to_string(i) + " of " + std::to_string(order.size()) + " statements";
    if (t != order[i])
      return "thread holds " + where(t) + " at position " + std::to_string(i) + " where the lists have " +
             where(order[i]);
  }
  if (t) return "thread goes on past the tree with " + where(t);
  return "";
}

#endif
