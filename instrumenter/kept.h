// The statements of a file as the translator wrote them, checked after the
// passes: each one still in the tree's lists (as they are printed), once,
// in its order.
#ifndef HPF_KEPT_H
#define HPF_KEPT_H

#include <string>
#include <vector>

#include "sg.h"

namespace place {

class KeptStatements {
 public:
  // first: any statement of the file (its root is found from it).
  explicit KeptStatements(SgStatement *first);
  // Empty when every statement is kept; otherwise why not, with the line
  // of the statement concerned in *line.
  std::string check(int *line) const;

 private:
  bfnd *root_;
  std::vector<bfnd *> order_;
};

// Checks kept; when a statement is lost, says so with the tool, file and
// line (stopMessage) and answers false.
bool keptOrStop(const KeptStatements &kept);

}  // namespace place

#endif
