// Declarations, declaration-part queries, DO-loop nests and the loop and
// logical-IF rewrites.
#ifndef HPF_TB_TRANSFORM_H
#define HPF_TB_TRANSFORM_H

#include "nodes.h"

llnd *makeDeclExp(symb *s);
llnd *makeDeclExpWPar(symb *s, llnd *parlist);
llnd *findPtrRefExp(symb *s, data_type *type);
bfnd *makeDeclStmt(symb *s);
bfnd *makeDeclStmtWPar(symb *s, llnd *parlist);
void declareAVar(symb *s, bfnd *where);
void declareAVarWPar(symb *s, llnd *parlist, bfnd *where);

bfnd *LiblastDeclaration(bfnd *start);
bfnd *LibLastDeclaration(bfnd *start);
bfnd *LibFirstExecutable(bfnd *start);
bfnd *LibGetScopeForDeclare(bfnd *scope);
bfnd *getScopeForLabel(bfnd *scope);
// Statements of the unit of scope that refer to label, in any slot.
blob *getLabelUDChain(Label *label, bfnd *scope);

int LibisEnddoLoop(bfnd *loop);
int LibperfectlyNested(bfnd *loop);
bfnd *LibgetNextNestedLoop(bfnd *b);
bfnd *LibgetInnermostLoop(bfnd *b);
bfnd *LibgetPreviousNestedLoop(bfnd *b);
void LibconvertLogicIf(bfnd *ifst);
int convertToEnddoLoop(bfnd *loop);

#endif
