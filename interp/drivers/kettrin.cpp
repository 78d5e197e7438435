// Project build driver: translates each listed source, writes the project
// of their parse-tree files, instruments each and unparses the results.
//
//   kettrin [-I DIR]... [FORM FLAG]... LIST
//
// -I DIR is passed on to the translator: where INCLUDE files are looked for
// after the source's folder. The compiler's source-form flags
// (-ffixed-form, -ffree-form, -ffixed-line-length-N, -ffree-line-length-N,
// N a number or none) are passed on too: each source is read as the
// compiler reads it under them, and the instrumented text is printed to be
// read under them.
// For a source dir/heat.f90 it leaves dir/heat.dep (the translator's), the
// project LIST.prj, and in the working directory instrumented_heat.f90.dep
// and instrumented_heat.hpf. The first step that fails ends the run with
// status 1; an output is replaced only by a complete new one.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "listfile.h"
#include "source_form.h"
#include "tool_usage.h"

namespace {

const char kHelp[] =
    "usage: kettrin [-I DIR]... [FORM FLAG]... LIST\n"
    "Builds the batch-instrumented program from its HPF sources. LIST is a text\n"
    "file naming the sources, one a line. Each source is translated (glenpar,\n"
    "leaving NAME.dep beside it), LIST.prj names the parse-tree files, each is\n"
    "instrumented (indent) and printed as instrumented_NAME.hpf in the working\n"
    "directory, ready for pghpf. The first step that fails ends the run with\n"
    "status 1.\n"
    "\n"
    "options:\n"
    "  -I DIR      look for INCLUDE files in DIR after the source's folder\n"
    "  -ffixed-form, -ffree-form, -ffixed-line-length-N|none, -ffree-line-length-N|none\n"
    "              read the sources as gfortran does with these flags\n";
const char kExample[] =
    "  printf 'heat.f90\\nrelax.f90\\n' > heat.list\n"
    "  kettrin heat.list        # heat.list.prj, instrumented_heat.hpf, ...\n";
const char kExpected[] = "a list file naming the HPF sources, one a line";

}  // namespace

int main(int argc, char **argv) {
  if (tool_info(argc, argv, "kettrin", kHelp, kExample)) return 0;
  std::vector<std::string> passed;  // to the translator: -I folders and form flags
  glenpar::SourceForm form;
  int k = 1;
  for (; k < argc && argv[k][0] == '-'; k++) {
    std::string bad;
    if (glenpar::sourceFormFlag(argv[k], form, bad)) {
      if (!bad.empty()) {
        std::fprintf(stderr, "kettrin: %s\n", bad.c_str());
        return 1;
      }
      passed.push_back(argv[k]);
      continue;
    }
    if (argv[k][1] != 'I') break;
    passed.push_back("-I");
    if (argv[k][2]) {
      passed.push_back(argv[k] + 2);
    } else if (k + 1 < argc) {
      passed.push_back(argv[++k]);
    } else {
      std::fprintf(stderr, "kettrin: -I without a folder\n");
      return 1;
    }
  }
  if (k != argc - 1) {
    std::printf("Give the project file including .dep files \n");
    tool_wrong("kettrin", (std::string("expected ") + kExpected).c_str());
    return 1;
  }
  const char *list = argv[k];
  std::vector<std::string> names;
  std::string instead = std::string("printf '") + list + "\\n' > prog.list; kettrin prog.list";
  if (!drivers::readToolList("kettrin", list, kExpected, instead.c_str(), &names)) return 1;
  if (names.empty()) {
    std::fprintf(stderr, "kettrin: %s lists no file\n", list);
    return 1;
  }
  for (const std::string &name : names) {
    if (access(name.c_str(), R_OK) != 0) {
      std::fprintf(stderr, "kettrin: cannot read the source %s named in %s: %s\n", name.c_str(), list,
                   std::strerror(errno));
      return 1;
    }
    std::vector<std::string> translate{"glenpar"};
    translate.insert(translate.end(), passed.begin(), passed.end());
    translate.push_back(name);
    if (drivers::runAndWait(translate, nullptr) != 0) return 1;
  }

  // The project is complete on disk before the first instrumenter run.
  std::string project = std::string(list) + ".prj";
  FILE *prj = std::fopen(project.c_str(), "w");
  if (!prj) {
    std::perror(project.c_str());
    return 1;
  }
  std::vector<std::string> deps;
  for (const std::string &name : names) {
    deps.push_back(drivers::baseName(name) + ".dep");
    std::fprintf(prj, "%s\n", deps.back().c_str());
  }
  if (std::fclose(prj) != 0) {
    std::perror(project.c_str());
    return 1;
  }
  // A file whose instrumented tree is past the format's counts comes back
  // as text, printed already.
  std::vector<bool> printed(names.size(), false);
  for (size_t k = 0; k < names.size(); k++) {
    // No earlier run's output passes for this one.
    std::remove(drivers::kInstrumenterOutput);
    std::remove(drivers::kInstrumenterText);
    if (drivers::runAndWait({"indent", deps[k], project}, nullptr) != 0) return 1;
    std::string file = drivers::fileName(names[k]);
    bool text = false;
    if (!drivers::takeOutput("instrumented_" + file + ".dep", "instrumented_" + drivers::baseName(file) + ".hpf",
                             &text))
      return 1;
    printed[k] = text;
    std::printf("depfile:(%s) is processed \n", deps[k].c_str());
  }

  for (size_t k = 0; k < names.size(); k++) {
    std::string file = drivers::fileName(names[k]);
    std::string out = "instrumented_" + drivers::baseName(file) + ".hpf";
    if (!printed[k] && drivers::runAndWait({"unparse", "instrumented_" + file + ".dep"}, out.c_str()) != 0) return 1;
    // read under the line length that the flags give
    if (!drivers::refitPrintedFile(out, form.fixedLength)) return 1;
  }
  return 0;
}
