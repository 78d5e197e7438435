/* The HPF scanner: entry points, globals and word tables. */
#ifndef HPF_LEXER_H
#define HPF_LEXER_H

#include <stdio.h>

#include "tokens.h"

#ifdef __cplusplus
extern "C" {
#endif

enum {
  HPF_TOKEN_MAX = 1024,  /* size of yytext */
  HPF_WORD_ROW = 35,     /* one row of a word table */
  HPF_KEYWORD_ROWS = 113,
  HPF_FUNCNAME_ROWS = 176,
  HPF_JOIN_MAX = 800,    /* longest statement after joining its lines */
  HPF_PUSHBACK_MAX = 1024,
  HPF_LOOKAHEAD_MAX = 80 /* look-ahead of "(" inside an array constructor */
};

/* Defined by the program that uses the scanner. */
extern FILE *inf_ptr;     /* the stream yylex reads */
extern char *input_file;  /* its name, compared with line markers */

/* Token value: the first word receives a copy of the token text. */
typedef union {
  char *str;
  char bytes[1024];
} hpf_yylval_t;

extern char yytext[HPF_TOKEN_MAX];
extern int yyleng;
extern int yylineno;
extern hpf_yylval_t yylval;

extern int lineNum_g;
extern int lineNum_l;
extern int debugFlag_g;
extern int fixedFormat_g;
extern int keyword_flag;
extern int common;
extern int namelist;
extern int cont;
extern int branu;
extern int acimp;
extern int acimp1;

extern char KEY_WORD_G[HPF_KEYWORD_ROWS][HPF_WORD_ROW];
extern char FUNC_TAB_G[HPF_FUNCNAME_ROWS][HPF_WORD_ROW];

int yylex(void);
int yywrap(void);
int nameCmp_m(char *a, char *b);
int searchKey_m(char *key, char *table, int count);
int keynameDeal_m(char *word);
int continued_line(int x);
void put_back_input(int *chars, int last);

/* From the parse-tree toolbox. */
char *copys(const char *s);

#ifdef __cplusplus
}
#endif

#endif
