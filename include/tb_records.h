// Toolbox state, the warning routine and the language tests.
#ifndef HPF_TB_RECORDS_H
#define HPF_TB_RECORDS_H

#include "nodes.h"

extern proj_obj *cur_proj;               // the open project, null when none
extern file_obj *cur_file;               // file made current by the next initialisation
extern file_obj *pointer_on_file_proj;   // the current file
extern int debug;                        // extra warnings and reader progress
extern int language;                     // language of the file read last
extern int Warning_count;

// Prints "Warning : TEXT line N" (or "Warning : TEXT" for line 0) on stderr
// and counts it. The result carries no meaning.
int Message(const char *text, int line);

int Check_Lang_Fortran(proj_obj *proj);
int Check_Lang_C(proj_obj *proj);
int LibFortranlanguage();
int LibClanguage();

#endif
