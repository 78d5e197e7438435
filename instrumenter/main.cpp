// indent: instruments every program unit of the parse-tree files named on
// the command line and saves each as "debug.dep". An argument ending in
// ".prj" names the project the files belong to and is no parse-tree file.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fstream>
#include <set>

#include "instrument.h"
#include "kept.h"
#include "longblocks.h"
#include "placement.h"
#include "printout.h"
#include "progress.h"

extern place::ModuleTable indentModules;
int moduleCode(SgSymbol *s);
#include "tb_depfile.h"
#include "tool_usage.h"

SgStatement *first;

// Tree records live until the program ends.
extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }

namespace {

const char kProjectSuffix[] = ".prj";

bool isProjectFile(const char *a) {
  size_t n = strlen(a), s = sizeof kProjectSuffix - 1;
  return n > s && strcmp(a + n - s, kProjectSuffix) == 0;
}

// The parse-tree files a project file names, one a line.
std::vector<std::string> projectFiles(const char *prj) {
  std::vector<std::string> out;
  std::ifstream in(prj);
  std::string line;
  while (std::getline(in, line)) {
    size_t e = line.find_first_of(" \t\r");
    if (e != std::string::npos) line.resize(e);
    struct stat st;
    if (!line.empty() && stat(line.c_str(), &st) == 0) out.push_back(line);
  }
  return out;
}

const char kHelp[] =
    "usage: indent FILE.dep... [PROJECT.prj]\n"
    "Instruments every program unit of the parse-tree files named with the\n"
    "batch call set and saves the result as debug.dep in the working directory\n"
    "(debug.hpf, the printed source, when the tree is past the format's\n"
    "counts). PROJECT.prj names the project's other files, read for the\n"
    "modules they hold. kettrin and mabery run it for each file of a list.\n"
    "\n"
    "options:\n";
const char kExample[] =
    "  indent heat.dep heat.list.prj     # debug.dep\n";

}  // namespace

int main(int argc, char **argv) {
  if (tool_info(argc, argv, "indent", kHelp, kExample)) return 0;
  if (argc < 2) {
    tool_wrong("indent", "expected parse-tree files (.dep) and the project file (.prj)");
    return 1;
  }
  if (!tool_input_ok("indent", argv[1], "a parse-tree file (.dep) or a project file (.prj)", 0)) return 1;
  // The files to instrument, and the project's other files, read only for
  // the modules they hold. The project numbers its files from the last
  // argument, so the others go first and the first file named is saved last.
  std::vector<std::string> named, others;
  std::set<std::string> seen;
  for (int i = 1; i < argc; i++)
    if (!isProjectFile(argv[i]) && seen.insert(argv[i]).second) named.push_back(argv[i]);
  for (int i = 1; i < argc; i++)
    if (isProjectFile(argv[i]))
      for (const std::string &f : projectFiles(argv[i]))
        if (seen.insert(f).second) others.push_back(f);
  std::vector<char *> args = {argv[0]};
  for (std::string &f : others) args.push_back(&f[0]);
  for (std::string &f : named) args.push_back(&f[0]);
  args.push_back(nullptr);
  place::reportFatalSignals();
  const size_t files = args.size() - 2;  // args[1 .. files]; the project's file i is args[files - i]
  SgProject project("test.prj", (int)args.size() - 1, args.data());
  // Again while a round learns more: a kind may name a constant of a
  // module in a later file.
  for (int round = 0, before = -1; round <= project.numberOfFiles() && indentModules.known() > before; round++) {
    before = indentModules.known();
    for (int i = 0; i < project.numberOfFiles(); i++) {
      place::workingOn("indent", args[files - size_t(i)]);
      SgFile *file = project.file(i);
      if (!file) {
        place::stopMessage("the parse tree cannot be read");
        return 1;
      }
      indentModules.addFile(file->firstStatement(), moduleCode);
    }
  }
  for (int i = 0; i < project.numberOfFiles(); i++) {
    if (i >= (int)named.size()) break;  // the named files come first
    const char *name = args[files - size_t(i)];
    place::workingOn("indent", name);
    SgFile *file = project.file(i);
    if (!file) {
      place::stopMessage("the parse tree cannot be read");
      return 1;
    }
    first = file->firstStatement();
    // Units and shadows of an earlier file are not this file's.
    reset_tables();
    plan_included_files(first);
    place::reportUnhooked("indent", name, place::planLongBlocks(first));
    place::KeptStatements kept(first);
    {
    // Statements only get inserted until the split: what stands above
    // each is kept.
    place::ClimbCache climbs;
    insert_decls(first);
    printf("AFTER INSERT_DECLS ...\n");
    transform_registration(first);
    printf("AFTER TRANSFORM_REGISTRATION..\n");
    build_filter_subroutines(first);
    printf("after build_filter_functions \n");
    transform_independent_forall(first);
    printf("AFTER TRANSFORM_INDEPENDENT_FORALL...\n");
    use_call_set(first);
    }
    if (!place::splitLongBlocks(first)) {
      place::stopMessage("a block too long for a parse-tree file could not be split here");
      return 1;
    }
    if (!place::keptOrStop(kept)) return 1;
    // The writer replaces the file only on success: a new file tells.
    struct stat before, after;
    bool had = stat("debug.dep", &before) == 0;
    file->saveDepFile("debug.dep");
    if (stat("debug.dep", &after) != 0 || (had && after.st_ino == before.st_ino && after.st_dev == before.st_dev)) {
      place::atLine(0);
      std::string why = std::string("cannot write debug.dep") + (*writeNodesLimit() ? ": " : "") + writeNodesLimit();
      // Past the format's counts only for what the passes added: the
      // source is printed from the tree in memory, as debug.hpf.
      if (*writeNodesLimit() && place::printTree(file, "debug.hpf", &why)) {
        fprintf(stderr, "indent: %s: debug.hpf printed without debug.dep (%s)\n", name, writeNodesLimit());
        continue;
      }
      place::stopMessage(why.c_str());
      return 1;
    }
  }
  return 0;
}
