// The node-code table and the predicates over node variant codes.
#ifndef HPF_TB_CODES_H
#define HPF_TB_CODES_H

#include "nodecodes.h"

// Indexed by node variant code, 0 .. NODE_CODE_TABLE_SIZE - 1. All zeroes
// until InitNodeCodeTable() runs: every code then reads as a statement code
// without child lists and without properties.
extern typenode node_code_kind[NODE_CODE_TABLE_SIZE];
extern char node_code_type[NODE_CODE_TABLE_SIZE];
extern int node_code_length[NODE_CODE_TABLE_SIZE];
extern char general_info[NODE_CODE_TABLE_SIZE][10];
extern char info_type[NODE_CODE_TABLE_SIZE][10];
extern char info_symb[NODE_CODE_TABLE_SIZE][10];

// Fills the table; later calls do nothing.
void InitNodeCodeTable();

// Table lookups that accept any code; one outside the table reads as a row-less code.
typenode nodeCodeKind(int variant);
int nodeCodeLength(int variant);
// Upper-case name of a code, or null when it has none.
const char *nodeCodeName(int variant);

int isABifNode(int variant);
int isALoNode(int variant);
int isASymbNode(int variant);
int isATypeNode(int variant);

int isAtomicType(int variant);
int isStructType(int variant);
int isPointerType(int variant);
int isUnionType(int variant);
int isEnumType(int variant);
int hasTypeSymbol(int variant);
int hasTypeBaseType(int variant);
int hasNodeASymb(int variant);
int isNodeAConst(int variant);
int isAStructDeclBif(int variant);
int isAUnionDeclBif(int variant);
int isAEnumDeclBif(int variant);
int isADeclBif(int variant);
int isAControlEnd(int variant);

#endif
