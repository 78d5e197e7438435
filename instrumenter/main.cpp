// indent: instruments every program unit of the parse-tree files named on
// the command line and saves each as "debug.dep".
#include <sys/stat.h>

#include <cstdio>

#include "instrument.h"

SgStatement *first;

// Tree records live until the program ends.
extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char **argv) {
  SgProject project("test.prj", argc, argv);
  for (int i = 0; i < project.numberOfFiles(); i++) {
    SgFile *file = project.file(i);
    if (!file) return 1;
    first = file->firstStatement();
    // Units and shadows of an earlier file are not this file's.
    reset_tables();
    insert_decls(first);
    printf("AFTER INSERT_DECLS ...\n");
    transform_registration(first);
    printf("AFTER TRANSFORM_REGISTRATION..\n");
    build_filter_subroutines(first);
    printf("after build_filter_functions \n");
    transform_independent_forall(first);
    printf("AFTER TRANSFORM_INDEPENDENT_FORALL...\n");
    // The writer replaces the file only on success: a new file tells.
    struct stat before, after;
    bool had = stat("debug.dep", &before) == 0;
    file->saveDepFile("debug.dep");
    if (stat("debug.dep", &after) != 0 || (had && after.st_ino == before.st_ino && after.st_dev == before.st_dev)) {
      fprintf(stderr, "indent: cannot write debug.dep\n");
      return 1;
    }
  }
  return 0;
}
