// The unparser: prints statements, expressions, types and whole files as
// Fortran (fixed form, with HPF directives) or C text through per-code
// templates.
#ifndef HPF_UNPARSE_H
#define HPF_UNPARSE_H

#include <cstdint>
#include <cstdio>

#include "nodes.h"

// ------------------------------------------------------------ output buffer

constexpr int UNP_BUF_SIZE = 750000;  // the last byte always stays zero

// A text longer than UnpBuf holds moves to a larger buffer on the heap
// (Buf_address then points there, until the next reset), up to
// Unp_Buffer_Limit bytes (1 GiB), the zero after the text included.
extern char UnpBuf[UNP_BUF_SIZE];
extern char *Buf_address;
extern int Buf_pointer;
extern long Unp_Buffer_Limit;
// Writes refused since the last reset because the buffer was full: nonzero
// means the text in the buffer was cut.
extern int Unp_Buffer_Overflow;

// Error marks written since the last reset (a code without a template, a
// type that cannot be named): nonzero means the text is not the tree's.
extern int Unp_Error_Count;
// The first of them: what could not be printed ("" when none).
const char *UnparseErrorReason();
// Writes the error mark text and counts it; what says why.
void BufPutError(const char *text, const char *what, int code, int line);

int BufPutChar(char c);
int BufPutString(const char *s, int len);
int BufPutInt(int i);

// ----------------------------------------------------------- template table

struct UNP_EXPR {
  char *str;
  char *(*fct)();
};

constexpr int UNP_TABLE_SIZE = 1101;
enum { PARSER_INIT_NONE = 0, PARSER_INIT_C = 1, PARSER_INIT_FORTRAN = 2 };

extern UNP_EXPR Unparse_Def[UNP_TABLE_SIZE];
extern int Parser_Initiated;
extern int TabNumber;
extern int CommentOut;

// One template of a set as stored in the program.
struct unp_template {
  int code;
  const char *text;
};
// A change made to a stored Fortran template: the text find is replaced by
// replace.
struct unp_mend {
  int code;
  const char *find;
  const char *replace;
};
// The two template sets as written in the design text, and the changes that
// make the common trees print as Fortran that a compiler accepts.
extern const unp_template unp_fortran_templates[];
extern const int unp_fortran_count;
extern const unp_template unp_c_templates[];
extern const int unp_c_count;
extern const unp_mend unp_fortran_mends[];
extern const int unp_fortran_mend_count;
extern const unp_mend unp_c_mends[];
extern const int unp_c_mend_count;
// The text a Fortran template of code has once its changes are made; a new
// string, or null when there is no template.
char *unp_mended_fortran(int code, const char *text);
// The same for a template of either set.
char *unp_mended(int code, const char *text, bool fortran);

// ------------------------------------------------------------- entry points

// Prints the current file. 0 on success; -1, after a warning, when writing to
// fout failed, when the text did not fit the buffer or when it holds an
// error mark (nothing is written then).
int UnparseProgram(FILE *fout);
char *UnparseBifToBuf(bfnd *bif);
void UnparseBif(bfnd *bif);
void UnparseLLND(llnd *ll);
char *UnparseTypeBuffer(data_type *type);
void Init_Unparser();
void Reset_Unparser();
char *filter(char *s);
char *create_unp_str(const char *str);
char *alloc_str(int size);

// ------------------------------------------------------------ template language

constexpr int UNP_MAX_FLAGS = 64;
constexpr int UNP_FLAG_NAME = 256;
constexpr int UNP_FLAG_LEVELS = 256;

extern char TabOfFlag[UNP_MAX_FLAGS][UNP_FLAG_NAME];
extern int FlagLenght[UNP_MAX_FLAGS];
extern int FlagLevel[UNP_MAX_FLAGS];
extern int FlagOn[UNP_FLAG_LEVELS][UNP_MAX_FLAGS];
extern int Number_Of_Flag;

extern int In_Write_Flag, Rec_Port_Decl, In_Param_Flag, In_Impli_Flag, In_Class_Flag, In_Operator_Flag;

struct operand {
  int typ;  // 0 no value, 1 string, 2 integer or node pointer
  union {
    char *S;
    std::intptr_t I;
  } val;
};

void Treat_Flag(const char *str, int *i, int val);
void PushPop_Flag(const char *str, int *i, int val);
int Get_Flag_val(const char *str, int *i);
int GetComp(const char *str, int *i);
int SkipToEndif(const char *str);
int Eval_Bif_Condition(const char *str, bfnd *bif);
int Eval_LLND_Condition(const char *str, llnd *ll);
int Eval_Type_Condition(const char *str, data_type *type);
void Get_Bif_Operand(const char *str, int *i, bfnd *bif, operand *op);
void Get_LL_Operand(const char *str, int *i, llnd *ll, operand *op);
void Get_Type_Operand(const char *str, int *i, data_type *type, operand *op);

// ------------------------------------------------------------- interpreters

char *Tool_Unparse_Bif(bfnd *bif);
char *Tool_Unparse2_LLnode(llnd *ll);
char *Tool_Unparse_Type(data_type *type);
char *Tool_Unparse_Symbol(symb *symb);
data_type *Find_Type_For_Bif(bfnd *bif);
int is_overloaded_type(bfnd *bif);
int Find_Protection_For_Bif(bfnd *bif);
void DealWith_Rid(data_type *type, int flg);
data_type *Find_BaseType(data_type *type);
data_type *Find_BaseType2(data_type *type);

// Keyword tables.
extern const char *const ftype_name[33];  // indexed by type code - 551
extern const char *const ctype_name[33];
extern const char *const ridpointers[31];
extern const int precedence[21];  // indexed by operator code - 328

// The keywords of the three interpreters in matching order, null-terminated.
extern const char *const unp_bif_keywords[];
extern const char *const unp_ll_keywords[];
extern const char *const unp_type_keywords[];

#endif
