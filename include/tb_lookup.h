// Symbol, scope and id lookups in the current file and the open project.
#ifndef HPF_TB_LOOKUP_H
#define HPF_TB_LOOKUP_H

#include "nodes.h"

bfnd *getFunctionHeader(symb *s);
bfnd *getFunctionHeaderAllFile(symb *s);
bfnd *getGlobalFunctionHeader(const char *name);
int inScope(bfnd *header, symb *s);
int localToFunction(bfnd *header, symb *s);
bfnd *getFuncScope(bfnd *header);
int isInStmt(bfnd *stmt, bfnd *pt);

// Statements, expressions, symbols and types are numbered by separate counters, so one id can name
// a node of each kind.
llnd *Get_ll_with_id(int id);
// LibsaveDepFile renumbers the statements 1..n, so an id kept across a save may name another
// statement; a bfnd pointer does not depend on the numbering.
bfnd *Get_bif_with_id(int id);
symb *Get_Symb_with_id(int id);
data_type *Get_type_with_id(int id);
Label *Get_label_with_id(int id);
cmnt *Get_cmnt_with_id(int id);
int getLastLabelId();
Label *getLastLabel();

symb *getSymbolWithName(const char *name, bfnd *scope);
symb *getSymbolWithNameInScope(const char *name, bfnd *scope);
int sameName(symb *symb1, symb *symb2);
int IsRefToSymb(llnd *expr, symb *s);
llnd *LibIsSymbolInExpression(llnd *exprold, symb *s);
int LibIsSymbolReferenced(bfnd *bif, symb *s);
int LibIsSymbolInScope(bfnd *bif, symb *s);
bfnd *LibWhereIsSymbDeclare(symb *s);
llnd *giveLlSymbInDeclList(llnd *expr);
// exprold is passed by value and nothing is returned, so the caller's pointer still names the same
// node afterwards.
void LibreplaceSymbByExp(llnd *exprold, symb *s, llnd *exprnew);
void LibreplaceSymbByExpInStmts(bfnd *debut, bfnd *fin, symb *s, llnd *expr);

#endif
