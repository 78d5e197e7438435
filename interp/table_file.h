// The file record of a project's tables, in the layout of either table
// builder (the interpreter-module form and the run time's older form).
#ifndef HPF_TABLE_FILE_H
#define HPF_TABLE_FILE_H

#include <cstdlib>

#include "sg.h"
#include "table_names.h"

// Line records a file needs: one past its last statement's line. A unit's
// last node ends before its contained units, so the statements are walked.
inline int sourceLineCount(SgFile *f) {
  SgStatement *global = f->firstStatement();
  int last = 0;
  for (SgStatement *s = global ? global->lexNext() : nullptr; s; s = s->lexNext())
    if (s->lineNumber() > last) last = s->lineNumber();
  return last + 1;
}

// Fills record rec of project file i (the main-program mark, the names and
// zeroed arrays of `lines` line records and `units` routine records), leaves
// file i the project's current file and returns the project's name of it.
template <class FileRecord>
const char *startFileRecord(SgProject *project, int i, SgFile *file, FileRecord &rec, int units, int lines) {
  rec.isIncludeMain = file->mainProgram() ? 1 : 0;
  rec.lineInfo = static_cast<decltype(rec.lineInfo)>(std::calloc(lines, sizeof *rec.lineInfo));
  rec.functab = static_cast<decltype(rec.functab)>(std::calloc(units > 0 ? units : 1, sizeof *rec.functab));
  const char *name = project->fileName(i);
  tableCopyName(rec.fileName, sizeof rec.fileName, name);
  rec.fileSize = lines;
  tableDepName(rec.depFileName, sizeof rec.depFileName, name);
  project->file(i);  // fileName switched files too; keep this one current
  return name;
}

#endif
