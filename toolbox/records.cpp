// Toolbox globals, the warning routine and the language tests.
#include "tb_records.h"

#include <cstdio>

// Holds the toolbox-wide current project and file pointers, counts the warnings printed to stderr,
// and answers language questions by scanning a project's file chain.
proj_obj *cur_proj = nullptr;
file_obj *cur_file = nullptr;
file_obj *pointer_on_file_proj = nullptr;
int debug = 0;
int language = LANG_FORTRAN;
int Warning_count = 0;

int Message(const char *text, int line) {
  if (!text) text = "";
  if (line)
    fprintf(stderr, "Warning : %s line %d\n", text, line);
  else
    fprintf(stderr, "Warning : %s\n", text);
  Warning_count++;
  return 0;
}

// 1 when every file of the project has language lang.
static int all_files_are(proj_obj *proj, int lang) {
  // Cells without a file are skipped, so an empty chain answers 1 for either language.
  for (blob *b = proj->file_chain; b; b = b->next) {
    file_obj *f = blob_file(b);
    if (f && f->lang != lang) return 0;
  }
  return 1;
}

int Check_Lang_Fortran(proj_obj *proj) { return proj ? all_files_are(proj, LANG_FORTRAN) : 0; }

int Check_Lang_C(proj_obj *proj) { return proj ? all_files_are(proj, LANG_C) : 1; }

int LibFortranlanguage() { return Check_Lang_Fortran(cur_proj); }

// A mixed project, or no current project, counts as C here.
int LibClanguage() { return !LibFortranlanguage(); }
