// Expression lists, call arguments and formal parameter lists.
#ifndef HPF_TB_EXPRLIST_H
#define HPF_TB_EXPRLIST_H

#include "nodes.h"

// Lists are chains of EXPR_LIST cells: item in ll_ptr1, next cell in ll_ptr2.
// Positions count from 0.
int exprListLength(llnd *first);
// In a list of three cells the valid positions are 0 to 2, and position 2 is reached by following
// ll_ptr2 twice from first.
llnd *getPositionInExprList(llnd *first, int pos);
llnd *getPositionInList(llnd *first, int pos);
llnd *Follow_Llnd(llnd *ll, int c);
llnd *Follow_Llnd0(llnd *ll);
// expl is passed by value, so a caller that starts from a null list can reach the new cell only
// through the result.
llnd *addToExprList(llnd *expl, llnd *ll);
llnd *addLabelRefToExprList(llnd *expl, Label *label);
llnd *addSymbRefToExprList(llnd *expl, symb *s);
llnd *addToList(llnd *first, llnd *pt);
llnd *deleteNodeInExprList(llnd *first, int pos);
llnd *deleteNodeWithItemInExprList(llnd *first, llnd *ll);
llnd *LibarrayRefs(llnd *expr, llnd *listin);
llnd *LibsymbRefs(llnd *expr, llnd *listin);

char *Get_Function_Name_For_Call(llnd *pt);
llnd *Get_First_Parameter_For_Call(llnd *pt);
llnd *Get_Second_Parameter_For_Call(llnd *pt);
llnd *Get_Th_Parameter_For_Call(llnd *ptin, int n);
// The compiler converts no variadic argument to a pointer type, so cast a null argument: a bare 0
// travels as an int.
llnd *Make_Function_Call(symb *s, data_type *type, int taille, ...);
int Is_String_Val_With_Val(llnd *expr, const char *str);
void Replace_String_In_Expression(llnd *exprold, const char *str, llnd *exprnew);
// str is not const, so pass a writable buffer and not a string literal.
char *Remove_Carriage_Return(char *str);

int lenghtOfParamList(symb *s);
symb *GetThParam(symb *s, int pos);
void insertSymbInArgList(symb *function_symb, int arglist_loc, symb *new_symb);
void appendSymbToArgList(symb *s, symb *ne);
symb *lookForNameInParamList(symb *functor, const char *name);

#endif
