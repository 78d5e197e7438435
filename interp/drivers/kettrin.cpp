// Project build driver: translates each listed source, writes the project
// of their parse-tree files, instruments each and unparses the results.
#include <cstdio>
#include <string>
#include <vector>

#include "listfile.h"

namespace {
constexpr int MAX_NAMES = 64;
}

int main(int argc, char **argv) {
  if (argc < 2) {
    std::printf("Give the project file including .dep files \n");
    return 0;
  }
  const char *list = argv[1];
  FILE *fp = std::fopen(list, "r");
  if (!fp) {
    std::printf("I could not open the file : %s\n", list);
    return 0;
  }
  std::vector<std::string> names;
  bool full = false;
  drivers::readNames(fp, [&](const std::string &name) {
    if (names.size() == MAX_NAMES) {
      full = true;
      return;
    }
    names.push_back(name);
    drivers::runAndWait({"glenpar", name}, true, nullptr);
  });
  std::fclose(fp);
  if (full) {
    std::fprintf(stderr, "kettrin: %s lists more than %d files\n", list, MAX_NAMES);
    return 1;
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
  for (const std::string &dep : deps) {
    drivers::runAndWait({"indent", dep, project}, false, nullptr);
    std::printf("depfile:(%s) is processed \n", dep.c_str());
  }

  for (const std::string &name : names) {
    std::string out = "instrumented_" + drivers::baseName(name) + ".hpf";
    drivers::runAndWait({"unparse", "instrumented_" + name + ".dep"}, true, out.c_str());
  }
  return 0;
}
