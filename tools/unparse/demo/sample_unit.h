// A small Fortran unit built in memory: declarations, an HPF DISTRIBUTE
// directive, a labelled DO with CONTINUE, an enddo loop holding a block IF
// with ELSE IF and a GOTO, and a call long enough to need a continuation.
#ifndef HPF_SAMPLE_UNIT_H
#define HPF_SAMPLE_UNIT_H

#include "nodes.h"

// A new Fortran file named name holding the unit, made the current file of a
// new project of that one file (so that the unparser prints Fortran).
file_obj *build_sample_unit(const char *name);

// The text the unparser prints for it.
extern const char sample_unit_text[];

#endif
