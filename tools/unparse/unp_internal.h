// Shared by the unparser's sources.
#ifndef HPF_UNP_INTERNAL_H
#define HPF_UNP_INTERNAL_H

#include "unparse.h"

// Fortran mode: the Fortran set was stored last.
inline bool unp_fortran_mode() { return Parser_Initiated == PARSER_INIT_FORTRAN; }

// Index of the first keyword of kws that text begins with, or -1.
int unp_match(const char *text, const char *const *kws);

// Template of a code; codes outside the table read the error template.
const char *unp_template_of(int code);

// Prints the indentation of TabNumber.
void unp_put_tab();
// Prints n blanks.
void unp_blanks(int n);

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
