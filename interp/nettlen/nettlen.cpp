// nettlen FILE.dep MODULE-NAMES... COUNT: rewrites the generated routine of
// FILE.dep as a module and writes it to FILE.f (the name cut at its first
// '.', then ".f").
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "varrow.h"

// Parse-tree records live until the program ends.
extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char **argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: nettlen FILE.dep MODULE-NAME... DECLARATION-COUNT\n");
    return 2;
  }
  char depName[512];
  char fileArg[256];
  if (strlen(argv[1]) >= sizeof fileArg) {
    fprintf(stderr, "nettlen: file name too long: %s\n", argv[1]);
    return 2;
  }
  snprintf(depName, sizeof depName, "%s", argv[1]);
  memcpy(fileArg, depName, strlen(depName) + 1);
  char *pargv[] = {nullptr, fileArg, nullptr};
  SgProject project("test.prj", 2, pargv);
  SgFile *file = project.file(0);
  if (!file) return 1;

  std::string out = depName;
  size_t dot = out.find('.');
  if (dot != std::string::npos) out.resize(dot);
  out += ".f";

  char *end = nullptr;
  errno = 0;
  long count = strtol(argv[argc - 1], &end, 10);
  if (errno || !end || *end || count < 0 || count > 100000) {
    fprintf(stderr, "nettlen: bad declaration count %s\n", argv[argc - 1]);
    return 2;
  }
  char *text = InstrumentModule(file, argc - 3, static_cast<int>(count), argv + 2);
  if (!text) {
    fprintf(stderr, "nettlen: %s holds no unit\n", depName);
    return 1;
  }
  FILE *f = fopen(out.c_str(), "w");
  if (!f) {
    fprintf(stderr, "nettlen: cannot write %s: %s\n", out.c_str(), strerror(errno));
    free(text);
    return 1;
  }
  bool ok = fprintf(f, "%s", text) >= 0;
  ok = fclose(f) == 0 && ok;
  free(text);
  if (!ok) {
    fprintf(stderr, "nettlen: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
