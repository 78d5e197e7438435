// The instrumented source printed straight from the tree in memory: for a
// tree past the parse-tree format's counts, which cannot be written out and
// read back by the printer.
#ifndef HPF_PRINTOUT_H
#define HPF_PRINTOUT_H

#include <string>

class SgFile;

namespace place {

// Prints file's source text into `name` (a temporary file beside it, renamed
// on success, so no partial text is ever left under the name). False, with
// the reason in why, on failure.
bool printTree(SgFile *file, const std::string &name, std::string *why);

}  // namespace place

#endif
