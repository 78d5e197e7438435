// Type and field queries over the current file.
#ifndef HPF_TB_TYPES_H
#define HPF_TB_TYPES_H

#include "nodes.h"

// First type record of code tt in the current file, or null.
data_type *GetAtomicType(int tt);
data_type *lookForInternalBasetype(data_type *type);
data_type *lookForTypeDescript(data_type *type);
data_type *FollowTypeBaseAndDerived(data_type *type);
data_type *addToBaseTypeList(data_type *type1, data_type *type2);
int getTypeNumDimension(data_type *type);
int isElementType(data_type *type);
data_type *getDerivedTypeWithName(const char *str);
int arraySymbol(symb *s);
int pointerType(data_type *type);
int isIntegerType(data_type *type);
bfnd *getObjectStmt(symb *object);
symb *doesClassInherit(bfnd *bif);
symb *getFirstFieldOfStruct(bfnd *pred);
symb *getClassNextFieldOrMember(symb *s);
void addSymbToFieldList(symb *first_one, symb *current_one);
int lenghtOfFieldList(symb *s);
int lenghtOfFieldListForType(data_type *type);
symb *GetThOfFieldList(symb *s, int pos);
symb *GetThOfFieldListForType(data_type *type, int pos);
symb *getFieldOfStructWithName(const char *name, data_type *typein);

// Word access shared by the type walkers.
data_type *typeBaseOf(data_type *type);       // base type word, or null when the code has none
void setTypeBaseOf(data_type *type, data_type *base);
symb *typeSymbolOf(data_type *type);          // symbol word of a symbol-naming type, else null

#endif
