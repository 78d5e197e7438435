// Shared by the unparser's sources.
#ifndef HPF_UNP_INTERNAL_H
#define HPF_UNP_INTERNAL_H

#include "unparse.h"

// Fortran mode: the Fortran set was stored last.
inline bool unp_fortran_mode() { return Parser_Initiated == PARSER_INIT_FORTRAN; }

// Index of the first keyword of kws that text begins with, or -1.
int unp_match(const char *text, const char *const *kws);

// Prints the literal text of template t from t[i] up to its next command (a
// "%" and one of kws; "%%" prints "%") and returns the command's index with i
// past it, or -1 at the end of t or at stop. An unknown command is reported
// with unknown and skipped.
int unp_next_command(const char *t, int &i, const char *const *kws, const char *unknown, char stop = '\0');
// Reads the operand at str[*i] (a "%" and one of ops) and returns its index
// with *i past it, or reports unknown and returns -1.
int unp_operand(const char *str, int *i, const char *const *ops, const char *unknown);

// Template of a code; codes outside the table read the error template.
const char *unp_template_of(int code);

// Prints the indentation of TabNumber.
void unp_put_tab();
// Prints n blanks.
void unp_blanks(int n);
// n blanks into the output buffer, as n BufPutChar(' ') calls would.
int BufPutBlanks(int n);

// Prints the identifiers of the formal parameters of s, ", " between.
void unp_print_varlist(const symb *s);
// Strips array, function, reference and pointer types, and a collection base.
data_type *unp_strip_type(data_type *t);
// The VAR_REF_EXPR or ARRAY_REF_EXPR inside a declarator item, or null.
llnd *unp_find_ref(llnd *e);
// Prints the word of a type code from names (indexed by code - 551), or the
// type error marks for a code outside the table.
void unp_print_type_word(const char *const *names, int code);

// Generic field accessors.
inline llnd *L1(const bfnd *b) { return b->entry.Template.ll_ptr1; }
inline llnd *L2(const bfnd *b) { return b->entry.Template.ll_ptr2; }
inline llnd *L3(const bfnd *b) { return b->entry.Template.ll_ptr3; }
inline symb *SYM(const bfnd *b) { return b->entry.Template.symbol; }
inline llnd *L1(const llnd *e) { return e->entry.Template.ll_ptr1; }
inline llnd *L2(const llnd *e) { return e->entry.Template.ll_ptr2; }
inline symb *SYM(const llnd *e) { return e->entry.Template.symbol; }
inline data_type *BASE(const data_type *t) { return t->entry.Template.base_type; }

#endif
