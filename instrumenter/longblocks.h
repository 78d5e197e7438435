// Blocks that the inserted calls would make longer than a parse-tree file
// holds (depfmt::MAX_LIST statements in one child list). Runs of statements
// go into IF (.TRUE.) THEN ... END IF where no jump enters a run from
// outside it; where that cannot shorten a block enough, some of its
// statements get no stop hook, by a rule that the instrumenters and the
// program tables apply alike (getsHook).
#ifndef HPF_LONGBLOCKS_H
#define HPF_LONGBLOCKS_H

#include <string>
#include <vector>

#include "sg.h"

namespace place {

// A block whose statements could not all keep their stop hook.
struct UnhookedBlock {
  int line;        // the line of the statement that holds the block
  int statements;  // its statements before any call was inserted
  int unhooked;    // statements left without a hook
};

// Decides, on the tree as the translator wrote it (before any pass), which
// statements lose their hook; getsHook answers accordingly for this file
// until the next file is planned.
// Counts two calls a hook (the larger call set), so both sets agree.
std::vector<UnhookedBlock> planLongBlocks(SgStatement *first);

// After the passes: wraps runs of statements of every child list longer
// than a parse-tree file holds, until it fits where a sound split exists.
// False, with the line of the run in atLine, when a run could not be moved
// (the tree is whole, the block unsplit there).
bool splitLongBlocks(SgStatement *first);

// One line on the standard error for each block: "TOOL: FILE:LINE: ...".
void reportUnhooked(const char *tool, const std::string &file, const std::vector<UnhookedBlock> &blocks);

// Whether planLongBlocks took the hook of s.
bool hookDropped(SgStatement *s);

}  // namespace place

#endif
