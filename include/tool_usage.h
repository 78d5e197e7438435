/* What every tool answers to --help, --version and a wrong first argument.
 * C and C++ alike. Help and version go to standard output (status 0),
 * a wrong argument to standard error with what the tool expected. */
#ifndef TOOL_USAGE_H
#define TOOL_USAGE_H

#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include "hpf_version.h"

/* True (1) when argv[1] is --help or --version: the help or "NAME VERSION"
 * is printed on standard output, and the caller ends with status 0. help
 * holds the usage, what the tool does and "options:" with its own; the two
 * options every tool has and the example follow it. */
static inline int tool_info(int argc, char **argv, const char *name, const char *help, const char *example) {
  if (argc < 2) return 0;
  if (strcmp(argv[1], "--help") == 0) {
    printf("%s  --help      this text\n  --version   the version\n\nexample:\n%s", help, example);
    return 1;
  }
  if (strcmp(argv[1], "--version") == 0) {
    printf("%s %s\n", name, HPF_VERSION);
    return 1;
  }
  return 0;
}

/* "NAME: WHAT" and where the usage is told, on standard error. */
static inline void tool_wrong(const char *name, const char *what) {
  fflush(stdout);
  fprintf(stderr, "%s: %s\n%s: '%s --help' tells the usage\n", name, what, name, name);
}

/* True when path ends in suffix (".dep", ".prj") after a name. */
static inline int tool_has_suffix(const char *path, const char *suffix) {
  size_t n = strlen(path), s = strlen(suffix);
  return n > s && strcmp(path + n - s, suffix) == 0;
}

/* True for the name of a Fortran or HPF source file (by its extension). */
static inline int tool_is_source(const char *path) {
  static const char *const kinds[] = {".f", ".for", ".f77", ".f90", ".f95", ".f03", ".f08", ".hpf",
                                      ".F", ".FOR", ".F77", ".F90", ".F95", ".F03", ".F08", ".HPF"};
  const char *dot = strrchr(path, '.');
  const char *slash = strrchr(path, '/');
  if (!dot || (slash && dot < slash)) return 0;
  for (size_t k = 0; k < sizeof kinds / sizeof kinds[0]; k++)
    if (strcmp(dot, kinds[k]) == 0) return 1;
  return 0;
}

/* Checks the file a tool reads first: it must be a readable file and, unless
 * sources are what the tool takes, no Fortran source. Else 0, with
 * "NAME: PATH: <why>; expected WHAT" on standard error. */
static inline int tool_input_ok(const char *name, const char *path, const char *expected, int source_ok) {
  char what[1024];
  struct stat st;
  if (stat(path, &st) != 0) {
    snprintf(what, sizeof what, "%s: %s; expected %s", path, strerror(errno), expected);
  } else if (S_ISDIR(st.st_mode)) {
    snprintf(what, sizeof what, "%s is a folder; expected %s", path, expected);
  } else if (!source_ok && tool_is_source(path)) {
    snprintf(what, sizeof what, "%s is a Fortran source; expected %s", path, expected);
  } else {
    return 1;
  }
  tool_wrong(name, what);
  return 0;
}

#endif
