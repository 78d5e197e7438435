// unparse FILE.dep: prints the source text of a parse-tree file on the
// standard output.
#include <cstdio>

#include "tb_curfile.h"
#include "tb_project.h"
#include "tb_records.h"
#include "tool_usage.h"
#include "unparse.h"

// Records live until the program ends by design.
extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }

static const char kHelp[] =
    "usage: unparse FILE.dep\n"
    "Prints the source text of a parse-tree file on standard output.\n"
    "\n"
    "options:\n";
static const char kExample[] =
    "  unparse instrumented_heat.f90.dep > instrumented_heat.hpf\n";

// Exit status is 2 for a wrong argument count, 1 when the input cannot be read or its text is
// incomplete, and 0 otherwise.
int main(int argc, char **argv) {
  // Comes before the count check, so a command line that tool_info handles itself ends with status
  // 0 whatever its argument count.
  if (tool_info(argc, argv, "unparse", kHelp, kExample)) return 0;
  if (argc != 2) {
    fprintf(stderr, "usage: unparse FILE.dep\n");
    return 2;
  }
  if (!tool_input_ok("unparse", argv[1], "a parse-tree file (.dep), as glenpar or kettrin writes it", 0)) return 1;
  char *names[] = {argv[0], argv[1]};
  // A zero result is not enough: without a current file there is no tree to print, so a null
  // cur_file also counts as a read failure.
  if (open_proj_toolbox("unparse", 2, names) != 0 || !cur_file) {
    if (*unreadableFile())
      fprintf(stderr, "%s\n", unreadableFile());
    else
      fprintf(stderr, "unparse: cannot read %s\n", argv[1]);
    return 1;
  }
  Init_Tool_Box();
  if (UnparseProgram(stdout) != 0) {
    if (*UnparseErrorReason())
      fprintf(stderr, "%s: %s\n", argv[1], UnparseErrorReason());
    else
      fprintf(stderr, "unparse: the text of %s is incomplete\n", argv[1]);
    return 1;
  }
  return 0;
}
