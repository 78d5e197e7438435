// Integer constant folding, linear forms and expression matching.
#ifndef HPF_TB_FOLD_H
#define HPF_TB_FOLD_H

#include "nodes.h"

// Status 0: value valid; -1: not a constant. Allocated with xmalloc; the
// caller frees it.
struct fold_result {
  int status;
  int value;
};

fold_result *evaluateExpression(llnd *expr);

void addElementEvaluate(symb *s, int val);
int getElementEvaluate(symb *s);
void allocateValueEvaluate();
void resetPresetEvaluate();

int makeLinearExpr(llnd *exp, int *coef, symb **symbs, int size, int *last);
int makeLinearExpr_Sign(llnd *exp, int *coef, symb **symbs, int size, int *last, int sign, int factor);
int buildLinearRep(llnd *exp, int *coef, symb **symbs, int size, int *last);
int buildLinearRepSign(llnd *exp, int *coef, symb **symbs, int size, int *last, int sign, int factor);

int patternMatchExpression(llnd *ll1, llnd *ll2);

// Debugging printers (standard output).
llnd *ll_find_exp(int id);
void ll_tree_exp(llnd *expr, int level);
void ll_tree_id(int id, int level);
void puttab(int number);

#endif
