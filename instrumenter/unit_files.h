// The files a program unit's statements were read from. An INCLUDE inside
// a unit gives the statements it reads the included file's name and lines;
// the program tables record them in a file record of their own, which gets
// a routine record of the unit, and the batch call set's hooks tell the
// included files of one unit apart by their number in name order.
#ifndef HPF_UNIT_FILES_H
#define HPF_UNIT_FILES_H

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "sg.h"

namespace place {

// Calls f on each statement that the program tables record under unit:
// from its header to its END (its contained units follow that), interface
// blocks left out.
template <class F>
void forUnitStatements(SgStatement *unit, F &&f) {
  SgStatement *last = unit->lastNodeOfStmt();
  for (SgStatement *s = unit; s;) {
    if (s->variant() == INTERFACE_STMT && s != unit) {
      SgStatement *end = s->lastNodeOfStmt();
      if (end == last || end->thebif == last->thebif) break;
      s = end->lexNext();
      continue;
    }
    f(s);
    if (s->thebif == last->thebif) break;
    s = s->lexNext();
  }
}

// The files other than its header's from which unit has statements, in
// name order.
inline std::vector<std::string> includedFiles(SgStatement *unit) {
  const char *own = unit->fileName();
  std::set<std::string> names;
  forUnitStatements(unit, [&](SgStatement *s) {
    const char *n = s->fileName();
    if (n && own && std::strcmp(n, own) != 0) names.insert(n);
  });
  return std::vector<std::string>(names.begin(), names.end());
}

}  // namespace place

#endif
