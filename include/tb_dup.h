// Duplication and replacement of statements, symbols and types.
#ifndef HPF_TB_DUP_H
#define HPF_TB_DUP_H

#include "nodes.h"

// Statements: each returns the copy of body, first of a detached chain.
bfnd *duplicateStmts(bfnd *body);
// The chain is detached, so the copy has no place in the tree until a call such as
// insertBfndListIn links it under a parent.
bfnd *duplicateStmtsNoExtract(bfnd *body);
bfnd *duplicateOneStmt(bfnd *body);
bfnd *duplicateStmtsBlock(bfnd *body);
// Unlike the calls above, this one hands back no copy, so its effect shows only in the nodes it
// works on.
void duplicateAllSymbolDeclaredInStmt(symb *s, bfnd *stmt, const char *oldident);

// Symbols and types.
data_type *duplicateType(data_type *type);
data_type *duplicateTypeAcrossFiles(data_type *type);
symb *duplicateParamList(symb *s);
symb *duplicateSymbol(symb *s);
symb *duplicateSymbolLevel1(symb *s);
symb *duplicateSymbolLevel2(symb *s);
symb *duplicateSymbolAcrossFiles(symb *s, bfnd *where);
bfnd *getBodyOfSymb(symb *s);
void replaceSymbInExpression(llnd *exprold, symb *s, symb *snew);
void replaceSymbInStmts(bfnd *debut, bfnd *fin, symb *s, symb *snew);
void replaceSymbInExpressionSameName(llnd *exprold, symb *s, symb *snew);
void replaceSymbInStmtsSameName(bfnd *debut, bfnd *fin, symb *s, symb *snew);
// Compare types with this and not by pointer, since duplicateType yields a second record for the
// same type.
int isTypeEquivalent(data_type *type1, data_type *type2);
int lookForTypeInType(data_type *type, data_type *comp);
// Here type is the type looked into and comp the one looked for, while the calls below take the
// one looked for as type. All are data_type pointers, so the compiler misses a swap.
int replaceTypeInType(data_type *type, data_type *comp, data_type *tnew);
symb *replaceTypeForSymb(symb *s, data_type *type, data_type *tnew);
llnd *replaceTypeInExpression(llnd *exprold, data_type *type, data_type *tnew);
bfnd *replaceTypeInStmts(bfnd *debut, bfnd *fin, data_type *type, data_type *tnew);
symb *replaceTypeUsedInStmt(symb *s, bfnd *stmt, data_type *type, data_type *tnew);
void updateTypesAndSymbolsInBody(symb *s, bfnd *stmt, bfnd *where);
data_type *createDerivedCollectionType(symb *col, data_type *etype);
bfnd *LibcreateCollectionWithType(data_type *colltype, data_type *elemtype);
int LibisMethodOfElement(symb *s);
bfnd *LibfirstElementMethod(bfnd *coll);

// Function-like: procedure, function, member function, process symbols.
int isFunctionLikeSymb(symb *s);

#endif
