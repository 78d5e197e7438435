// Statements to a parse tree in the current file of the class layer.
#ifndef GLENPAR_BUILD_H
#define GLENPAR_BUILD_H

#include <string>
#include <vector>

#include "scan.h"

namespace glenpar {

// Builds the units of stmts under the global statement of the current file.
// False with a message "N: CONSTRUCT: ..." in why (N the line) on the first
// statement it cannot translate or an unclosed construct.
// An INCLUDE names a file in folder (the source's), else in includeDirs; it
// is read under form.
bool buildTree(const std::vector<SourceStmt> &stmts, std::string &why, const std::string &folder = "",
               const std::vector<std::string> &includeDirs = {}, const SourceForm &form = SourceForm());

}  // namespace glenpar

#endif
