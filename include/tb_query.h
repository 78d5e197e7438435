// Queries over the open projects for browsing tools: files, units, calls,
// dependences, the kind of a name on a line, and statement properties.
// Statements are addressed by a file name and a line number.
#ifndef HPF_TB_QUERY_H
#define HPF_TB_QUERY_H

#include "nodes.h"

// A result cell. tag 1: ref is an obj_info; tag 0: ref is a tag-1 cell that
// heads a group (the group's members follow that head through next). The
// dependence queries return tag-1 cells whose ref is a text.
struct blob1 {
  char tag;
  void *ref;
  blob1 *next;
};

struct obj_info {
  char *filename;
  int g_line;
  int l_line;
  char *source;  // a name or a statement's text
};

constexpr int DEP_TEXT_SIZE = 256;  // bytes of a dependence text, the zero included

// Text producers through the unparser, one entry per language (0 Fortran,
// 1 C), indexed by the global language. Each returns a new text that the
// caller frees, or null for a null node.
//  bfnd: the statement's own line, without comments, child statements or
//        leading blanks; block: the statement with all it holds;
//  llnd, symb, type: the expression, the symbol's name, the type.
using bfnd_text_fn = char *(*)(bfnd *);
using llnd_text_fn = char *(*)(llnd *);
using symb_text_fn = char *(*)(symb *);
using type_text_fn = char *(*)(data_type *);
extern const bfnd_text_fn UnparseBfnd[2];
extern const bfnd_text_fn UnparseBlock[2];
extern const llnd_text_fn UnparseLlnd[2];
extern const symb_text_fn UnparseSymb[2];
extern const type_text_fn UnparseType[2];
char *funparse_bfnd(bfnd *bf);
char *cunparse_bfnd(bfnd *bf);
char *funparse_blck(bfnd *bf);
char *cunparse_blck(bfnd *bf);
char *funparse_llnd(llnd *ll);
char *cunparse_llnd(llnd *ll);
char *funparse_symb(symb *s);
char *cunparse_symb(symb *s);
char *funparse_type(data_type *t);
char *cunparse_type(data_type *t);
// The type printer of GetTypeDef; starts as the type producer of the current
// language, and a null one means the same.
extern type_text_fn unparse_type;

// Makers and lists.
obj_info *alloc_info();
blob1 *make_blob1(char tag, void *ref, blob1 *next);
obj_info *make_obj_info(char *filename, int g_line, int l_line, char *source);  // texts not copied
blob1 *append_blob1_nd(blob1 *b1, blob1 *b2);
void insert_info_nd(blob1 *cell);  // appends to the result list under construction

// info 1 files, 2 units with their text, 3 nothing, 4 C non-function units,
// 5 source file names ("c" names, then "h" names, then the others).
blob1 *GetProjInfo(const char *proj_name, int info);
// info 1 and 2 the unit's expressions 3 and 2, 5 its line and parameters,
// 6 its calls, 7 its call tree; 4 and 8 nothing.
blob1 *GetProcInfo(const char *proc_name, int info);
blob1 *GetVarInfo(const char *var_name, int info, const char *proc_name);
void check_llnd(bfnd *bf, llnd *ll, int type, const char *var_name);
blob1 *GetTypeInfo(const char *type_name, const char *proc_name);
blob1 *GetTypeDef(const char *type_name, const char *proc_name);

bfnd *FindBifNode(const char *filename, int line);
bfnd *rec_num_search(bfnd *bf, int num, const char *fname);

// Statement properties: names are kept as given, values copied.
char *bget_prop(bfnd *bf, const char *pname);
char *get_prop(const char *fname, int line_no, const char *pname);
int put_prop(const char *fname, int line_no, const char *pname, const char *value);

extern bfnd *current_par_loop;  // the loop of the last loop dependence query
blob1 *GetDepInfo(const char *filename, int line);

// 0 main program, 1 subroutine, 2 call or function, else FindRef's kind;
// -1 when not found.
int SymbType(const char *filename, int line, const char *name);
// 2 function call, 3 constant, 4 variable, 5 array element, 6 record,
// 7 reference, 8 label (by its number or name), 9 object list; -1 none.
int FindRef(llnd *ll, const char *name);
int EndOfLoop(const char *filename, int line);
char *ProjName(proj_obj *proj);
int GetLangType(bfnd *bf);

#endif
