// glenpar [-I DIR]... [FORM FLAG]... FILE: translates a Fortran 90/95 / HPF source (free or
// fixed form) into its parse-tree file, named by the source up to its first
// "." followed by ".dep", beside the source. An INCLUDE's file is looked for
// in the source's folder, then in each DIR in order. The form flags are the
// compiler's (-ffixed-form, -ffree-form, -ffixed-line-length-N,
// -ffree-line-length-N, N a number or none): the source is read as the
// compiler reads it under them.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tb_depfile.h"
#include "tb_records.h"
#include "tool_usage.h"
#include "translate.h"

extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }

static const char kHelp[] =
    "usage: glenpar [-I DIR]... SOURCE\n"
    "Translates one Fortran 90/95 or HPF source (free or fixed form) into its\n"
    "parse-tree file, NAME.dep beside the source (the name up to its first\n"
    "\".\"). kettrin runs it for each source of a list.\n"
    "\n"
    "options:\n"
    "  -I DIR      look for INCLUDE files in DIR after the source's folder\n";
static const char kExample[] =
    "  glenpar -I include heat.f90      # heat.dep\n";

int main(int argc, char **argv) {
  if (tool_info(argc, argv, "glenpar", kHelp, kExample)) return 0;
  std::vector<std::string> dirs;
  glenpar::SourceForm form;
  int k = 1;
  for (; k < argc && argv[k][0] == '-'; k++) {
    std::string bad;
    if (glenpar::sourceFormFlag(argv[k], form, bad)) {
      if (!bad.empty()) {
        std::fprintf(stderr, "glenpar: %s\n", bad.c_str());
        return 2;
      }
      continue;
    }
    if (argv[k][1] != 'I') break;
    if (argv[k][2]) {
      dirs.push_back(argv[k] + 2);
    } else if (k + 1 < argc) {
      dirs.push_back(argv[++k]);
    } else {
      k = argc;
      break;
    }
  }
  if (k != argc - 1) {
    std::fprintf(stderr, "usage: glenpar [-I DIR]... [-ffixed-form|-ffree-form] [-ffixed-line-length-N] "
                         "[-ffree-line-length-N] SOURCE\n");
    return 2;
  }
  const char *src = argv[k];
  const char *expected = "a Fortran or HPF source";
  if (tool_has_suffix(src, ".dep") || tool_has_suffix(src, ".prj")) {
    tool_wrong("glenpar", (std::string(src) + " is a parse-tree or project file; expected " + expected).c_str());
    return 1;
  }
  std::ifstream in(src, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "glenpar: cannot open %s\n", src);
    tool_input_ok("glenpar", src, expected, 1);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  if (!glenpar::translateText(text.str(), src, why, dirs, form)) {
    std::fprintf(stderr, "glenpar: %s\n", why.c_str());
    return 1;
  }
  std::string out = glenpar::depName(src);
  if (writeNodes(cur_file, out.c_str()) != 0) {
    std::fprintf(stderr, "glenpar: %s: cannot write %s%s%s\n", src, out.c_str(), *writeNodesLimit() ? ": " : "", writeNodesLimit());
    return 1;
  }
  return 0;
}
