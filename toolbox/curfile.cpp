// The current file and the toolbox's initialisation.
#include "tb_curfile.h"

#include <cstdio>
#include <cstring>

#include "nodecodes.h"
#include "tb_alloc.h"
#include "tb_codes.h"
#include "tb_depfile.h"
#include "tb_records.h"
#include "tb_tree.h"

// Keeps a project's current file in step across cur_file, pointer_on_file_proj, the number_of_*
// counters and Current_File_name. Init_Tool_Box derives the last three from cur_file and, on its
// first complete run, also rethreads the files of the project chain. Switching file therefore
// means setting cur_file and calling Init_Tool_Box, which SetCurrentFileTo does in one step.
// Lookups by name, number or pointer switch files as they walk, so they change the current file as
// a side effect. The statement searches at the end read only the current file's thread.
int ToolBOX_INIT = 0;
char Current_File_name[256];

int number_of_bif_node = 0;
int number_of_ll_node = 0;
int number_of_symb_node = 0;
int number_of_type_node = 0;

// Each counter is one above the file's count: a file with 8 statements gives number_of_bif_node 9.
static void setCounters(file_obj *fi) {
  number_of_bif_node = fi->num_bfnds + 1;
  number_of_ll_node = fi->num_llnds + 1;
  number_of_symb_node = fi->num_symbs + 1;
  number_of_type_node = fi->num_types + 1;
}

// Rethreads fi from its lists and numbers its statements 1..n. Every file
// counts from 1 so that ids stay unique within it; num_bfnds is raised
// when the lists hold more statements than it counts.
static void rethreadFile(file_obj *fi) {
  if (!fi || !fi->head_bfnd) return;
  // The numbering starts from idfirst and leaves it one past the last id, so idfirst - 1 is the
  // number of statements threaded.
  idfirst = 1;
  Redo_Bif_Next_Chain_Internal(fi->head_bfnd)->thread = nullptr;
  if (fi->num_bfnds < idfirst - 1) fi->num_bfnds = idfirst - 1;
}

// Returns 1 only for the call that does the full set-up. Without a cur_file it fills just the
// node-code table and leaves ToolBOX_INIT at 0, so a later call can still do the rest.
int Init_Tool_Box() {
  if (!cur_file) {
    InitNodeCodeTable();
    return 0;
  }
  pointer_on_file_proj = cur_file;
  setCounters(cur_file);
  // A file without a filename leaves the previous name in place.
  if (cur_file->filename) snprintf(Current_File_name, sizeof Current_File_name, "%s", cur_file->filename);
  if (ToolBOX_INIT) return 0;
  ToolBOX_INIT = 1;
  make_a_malloc_stack();
  InitNodeCodeTable();
  if (cur_proj)
    for (blob *b = cur_proj->file_chain; b; b = b->next) {
      pointer_on_file_proj = blob_file(b);
      rethreadFile(pointer_on_file_proj);
    }
  pointer_on_file_proj = cur_file;
  // Repeated because rethreadFile may have raised num_bfnds since the first call.
  setCounters(cur_file);
  return 1;
}

void Reset_Tool_Box() { Init_Tool_Box(); }

void SetCurrentFileTo(file_obj *file) {
  // The test is against pointer_on_file_proj, not cur_file, so code that assigns cur_file directly
  // must call Init_Tool_Box itself.
  if (!file || file == pointer_on_file_proj) return;
  cur_file = file;
  Init_Tool_Box();
}

// ---------------------------------------------------------- project walk

int LibnumberOfFiles() {
  if (!cur_proj) return pointer_on_file_proj ? 1 : 0;
  return blobListLength(cur_proj->file_chain);
}

// The file found is left current; after a failed search the last file of the chain is.
file_obj *GetPointerOnFile(const char *name) {
  if (!cur_proj || !name) return nullptr;
  for (blob *b = cur_proj->file_chain; b; b = b->next) {
    file_obj *f = blob_file(b);
    SetCurrentFileTo(f);
    if (f->filename && !strcmp(f->filename, name)) return f;
  }
  return nullptr;
}

// Numbers count from 1 because 0 means not found. GetFileWithNum counts from 0, so the second file
// is number 2 here and is fetched there with 1.
int GetFileNum(const char *name) {
  if (!cur_proj || !name) return 0;
  int n = 1;
  for (blob *b = cur_proj->file_chain; b; b = b->next, n++) {
    file_obj *f = blob_file(b);
    SetCurrentFileTo(f);
    if (f->filename && !strcmp(f->filename, name)) return n;
  }
  return 0;
}

int GetFileNumWithPt(file_obj *file) {
  if (!cur_proj || !file) return 0;
  int n = 1;
  for (blob *b = cur_proj->file_chain; b; b = b->next, n++) {
    SetCurrentFileTo(blob_file(b));
    if (blob_file(b) == file) return n;
  }
  return 0;
}

file_obj *GetFileWithNum(int num) {
  if (!cur_proj || num < 0) return nullptr;
  for (blob *b = cur_proj->file_chain; b; b = b->next, num--) {
    SetCurrentFileTo(blob_file(b));
    if (num == 0) return blob_file(b);
  }
  return nullptr;
}

// ---------------------------------------------------------------- saving

void LibsaveDepFile(const char *name) {
  if (!name) {
    Message("No name specified in saveDepFile", 0);
    return;
  }
  renumberStatements(cur_file);
  // A failure that left a text in writeNodesLimit() gets no second message here.
  if (writeNodes(cur_file, name) < 0 && !*writeNodesLimit()) Message("Error, writeNodes() failed (001)", 0);
}

void writeDepFileInDebugdep() {
  renumberStatements(cur_file);
  if (writeNodes(cur_file, "debug.dep") < 0 && !*writeNodesLimit()) Message("Error, writeNodes() failed (000)", 0);
}

void Reset_Bif_Next() {
  if (!cur_proj) {
    if (pointer_on_file_proj) Redo_Bif_Next_Chain(pointer_on_file_proj->head_bfnd);
    return;
  }
  // Moves pointer_on_file_proj along the chain without touching cur_file or the counters.
  for (blob *b = cur_proj->file_chain; b; b = b->next) {
    pointer_on_file_proj = blob_file(b);
    Redo_Bif_Next_Chain(pointer_on_file_proj->head_bfnd);
  }
}

void resetDoVarForSymb() {
  if (!cur_proj) return;
  // The walk makes each file current in turn, so the starting file is kept and made current again
  // at the end.
  file_obj *keep = pointer_on_file_proj;
  for (blob *b = cur_proj->file_chain; b; b = b->next) {
    cur_file = blob_file(b);
    Init_Tool_Box();
    for (symb *s = cur_file->head_symb; s; s = s->thread) s->dovar = 0;
  }
  cur_file = keep;
  Init_Tool_Box();
}

// ------------------------------------------------------- lines and units

bfnd *rec_num_near_search(int line) {
  if (!pointer_on_file_proj) return nullptr;
  bfnd *prev = nullptr;
  for (bfnd *t = pointer_on_file_proj->head_bfnd; t; prev = t, t = t->thread) {
    if (t->g_line == line) return t;
    if (t->g_line > line) return prev;
  }
  return nullptr;
}

bfnd *FindNearBifNode(const char *filename, int line) {
  if (!cur_proj) return nullptr;
  for (blob *b = cur_proj->file_chain; b; b = b->next) {
    cur_file = blob_file(b);
    // Refreshes Current_File_name, which the next test compares.
    Reset_Tool_Box();
    if (filename && !strcmp(Current_File_name, filename)) return rec_num_near_search(line);
  }
  fprintf(stderr, "%s", filename ? filename : "");
  Message("No such file in this project", 0);
  return nullptr;
}

bfnd *getFirstStmt() { return pointer_on_file_proj ? pointer_on_file_proj->head_bfnd : nullptr; }

bfnd *Get_Last_Node_Of_Project() {
  if (!pointer_on_file_proj) return nullptr;
  return getLastNodeList(pointer_on_file_proj->head_bfnd);
}

static bool isUnitHeader(int v) {
  return v == FUNC_HEDR_STMT || v == PROC_HEDR_STMT || v == PROS_HEDR_STMT || v == PROG_HEDR_STMT;
}

// The num-th statement (0-based) of the current file's thread that pred
// accepts; with num < 0, the count of them.
template <class P> static bfnd *nthOnThread(int num, int *count, P pred) {
  int n = 0;
  for (bfnd *t = getFirstStmt(); t; t = t->thread)
    if (pred(t)) {
      // A negative num never equals n, so the walk reaches the end and count is filled; a match
      // returns early and leaves count unset.
      if (n == num) return t;
      n++;
    }
  if (count) *count = n;
  return nullptr;
}

int getNumberOfFunction() {
  int n = 0;
  nthOnThread(-1, &n, [](bfnd *t) { return isUnitHeader(t->variant); });
  return n;
}

bfnd *getFunctionNumHeader(int num) {
  if (num < 0) return nullptr;
  return nthOnThread(num, nullptr, [](bfnd *t) { return isUnitHeader(t->variant); });
}

int getNumberOfStruct() {
  int n = 0;
  nthOnThread(-1, &n, [](bfnd *t) { return isAStructDeclBif(t->variant) != 0; });
  return n;
}

bfnd *getStructNumHeader(int num) {
  if (num < 0) return nullptr;
  return nthOnThread(num, nullptr, [](bfnd *t) { return isAStructDeclBif(t->variant) != 0; });
}

// In Fortran the main program is the first program header; otherwise it is the first function
// header whose symbol is named main.
bfnd *getMainProgram() {
  if (Check_Lang_Fortran(cur_proj))
    return nthOnThread(0, nullptr, [](bfnd *t) { return t->variant == PROG_HEDR_STMT; });
  return nthOnThread(0, nullptr, [](bfnd *t) {
    symb *s = t->entry.Template.symbol;
    return t->variant == FUNC_HEDR_STMT && s && s->ident && !strcmp(s->ident, "main");
  });
}
