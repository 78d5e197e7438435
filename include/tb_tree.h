// The statement tree: child lists, control parents and the pre-order thread;
// insertion and extraction of sections, control ends and comments.
#ifndef HPF_TB_TREE_H
#define HPF_TB_TREE_H

#include "nodes.h"

// The control parent of s as a statement; null for the root, which holds
// its file there.
bfnd *parentStmt(bfnd *s);

// Child-list cells.
int blobListLength(blob *first);
bfnd *childfInBlobList(blob *first, int n);
blob *lookForBifInBlobList(blob *first, bfnd *s);
int numberOfBifsInBlobList(blob *first);
int findBifInList1(bfnd *p, bfnd *s);
int findBifInList2(bfnd *p, bfnd *s);
int findBif(bfnd *p, bfnd *s, int which);
int countInStmtNode1(bfnd *p, int code);
int countInStmtNode2(bfnd *p, int code1, int code2);
bfnd *GetcountInStmtNode1(bfnd *p, int code, int n);
bfnd *lastBifInBlobList1(bfnd *p);
bfnd *lastBifInBlobList2(bfnd *p);
bfnd *lastBifInBlobList(bfnd *p);
blob *lastBlobInBlobList1(bfnd *p);
blob *lastBlobInBlobList2(bfnd *p);
blob *lastBlobInBlobList(bfnd *p);
blob *appendBlob(blob *a, blob *b);
int appendBfndToList1(bfnd *s, bfnd *p);
int appendBfndToList2(bfnd *s, bfnd *p);
int appendBfndToList(bfnd *p, bfnd *s);
int firstBfndInList1(bfnd *s, bfnd *p);
int firstBfndInList2(bfnd *s, bfnd *p);
int insertBfndInList1(bfnd *s, bfnd *after, bfnd *p);
int insertBfndInList2(bfnd *s, bfnd *after, bfnd *p);
blob *deleteBfndFrom(bfnd *p, bfnd *s);
bfnd *deleteBfndFromBlobAndLabel(bfnd *s, Label *l);

// The thread.
bfnd *getLastNodeList(bfnd *s);
bfnd *getStatementNumber(bfnd *s, int n);
int isItInSection(bfnd *first, bfnd *last, bfnd *x);
bfnd *getNodeBefore(bfnd *s);
bfnd *getNodeBeforeInTree(bfnd *s);
bfnd *getNodeAfterInTree(bfnd *s);
bfnd *getLastNodeOfStmt(bfnd *s);
bfnd *getLastNodeOfStmtNoControlEnd(bfnd *s);
// The last statement of s's subtree along the thread.
bfnd *deepLast(bfnd *s);
int Apply_To_Bif(bfnd *s, int (*f)(bfnd *));
void Reset_Bif_Next_Chain(bfnd *s);
bfnd *Redo_Bif_Next_Chain_Internal(bfnd *s);
bfnd *LocalRedoBifNextChain(bfnd *s);
void Redo_Bif_Next_Chain(bfnd *s);

// Next id Redo_Bif_Next_Chain_Internal gives.
extern int idfirst;

// Renumbers the statements of fi along its thread 1..n and sets num_bfnds to n.
void renumberStatements(file_obj *fi);

// Sections.
bfnd *computeControlParent(bfnd *where);
bfnd *getWhereToInsertInBfnd(bfnd *where, bfnd *parent);
void updateControlParent(bfnd *first, bfnd *last, bfnd *parent);
int insertBfndListIn(bfnd *first, bfnd *where, bfnd *parent);
int insertBfndListInList1(bfnd *first, bfnd *parent);
int firstInBfndList2(bfnd *first, bfnd *parent);
int appendBfndListToList1(bfnd *first, bfnd *parent);
int appendBfndListToList2(bfnd *first, bfnd *parent);
bfnd *insertBfndBeforeIn(bfnd *first, bfnd *before, bfnd *parent);
bfnd *deleteBfnd(bfnd *s);
bfnd *extractBifSectionBetween(bfnd *first, bfnd *last);
bfnd *LibdeleteStmt(bfnd *s);
bfnd *LibextractStmt(bfnd *s);
bfnd *LibextractStmtBody(bfnd *s);
void LibreplaceWithStmt(bfnd *oldst, bfnd *newst);
void addControlEndToStmt(bfnd *s);
void addControlEndToList2(bfnd *s);
void LibAddComment(bfnd *s, const char *text);
void LibSetAllComments(bfnd *s, const char *text);

#endif
