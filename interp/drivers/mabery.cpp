// Instrumentation driver: runs the instrumenter on each listed parse-tree
// file and keeps each output as instrumented_<name>.dep (for heat.dep:
// instrumented_heat.dep). The first failure ends the run with status 1.
#include <cstdio>
#include <string>
#include <vector>

#include "listfile.h"
#include "tool_usage.h"

namespace {

const char kHelp[] =
    "usage: mabery LIST\n"
    "Instruments parse-tree files with the batch call set. LIST is a text file\n"
    "naming the .dep files (glenpar's output), one a line; each is instrumented\n"
    "(indent) and kept as instrumented_NAME.dep in the working directory. The\n"
    "first failure ends the run with status 1.\n"
    "\n"
    "options:\n";
const char kExample[] =
    "  glenpar heat.f90 && echo heat.dep > deps.list\n"
    "  mabery deps.list         # instrumented_heat.dep\n";
const char kExpected[] = "a list file naming parse-tree files (.dep), one a line";

}  // namespace

int main(int argc, char **argv) {
  if (tool_info(argc, argv, "mabery", kHelp, kExample)) return 0;
  if (argc < 2) {
    std::printf("Give the project file including .dep files \n");
    tool_wrong("mabery", (std::string("expected ") + kExpected).c_str());
    return 1;
  }
  FILE *summary = std::fopen("summary_dep_files", "w");
  if (!summary) {
    std::perror("summary_dep_files");
    return 1;
  }
  std::fclose(summary);
  const char *list = argv[1];
  std::vector<std::string> names;
  if (!drivers::readToolList("mabery", list, kExpected, "glenpar makes a source's .dep; kettrin takes sources",
                             &names))
    return 1;
  for (const std::string &name : names) {
    std::printf("filename = %s strlen = %d \n", name.c_str(), static_cast<int>(name.size()));
    std::remove(drivers::kInstrumenterOutput);
    std::remove(drivers::kInstrumenterText);
    if (drivers::runAndWait({"indent", name}, nullptr) != 0) return 1;
    // A tree past the format's counts comes back as its printed text.
    std::string stem = "instrumented_" + drivers::baseName(drivers::fileName(name));
    bool text = false;
    if (!drivers::takeOutput(stem + ".dep", stem + ".hpf", &text)) return 1;
  }
  return 0;
}
