// A source text to the parse tree of a new file: the translator's whole
// pass, for glenpar and for programs that translate in their own process.
#ifndef GLENPAR_TRANSLATE_H
#define GLENPAR_TRANSLATE_H

#include <string>
#include <vector>

#include "scan.h"

namespace glenpar {

// The parse-tree name of a source path: its last component cut at the first
// ".", then ".dep", in the same directory.
std::string depName(const std::string &src);

// Translates text (the source named name) into a new file of a new project,
// which becomes the current file. False with a message in why ("NAME:N:
// CONSTRUCT: ..." when a statement is refused). An INCLUDE's file is looked
// for in the source's folder, then in includeDirs. form: the compiler's
// source-form flags, which its included files are read under too.
bool translateText(const std::string &text, const char *name, std::string &why,
                   const std::vector<std::string> &includeDirs = {}, const SourceForm &form = SourceForm());

}  // namespace glenpar

#endif
