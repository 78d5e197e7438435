// The node-code table and its predicates.
#include <algorithm>
#include <cstring>

#include "tb_codes.h"
#include "tb_records.h"

// Keeps the properties of node codes in arrays indexed by code and answers questions about them.
// InitNodeCodeTable copies node_code_rows into the arrays once and must run before the kind and
// property lookups, since until then the entries are all zero. The property predicates first check
// the node's kind, reporting misuse through Message, and then compare one letter at a fixed
// position of a property string. Names are independent of this: nodeCodeName searches a table of
// its own.
typenode node_code_kind[NODE_CODE_TABLE_SIZE];
char node_code_type[NODE_CODE_TABLE_SIZE];
int node_code_length[NODE_CODE_TABLE_SIZE];
char general_info[NODE_CODE_TABLE_SIZE][10];
char info_type[NODE_CODE_TABLE_SIZE][10];
char info_symb[NODE_CODE_TABLE_SIZE][10];

static bool table_filled = false;

static void put_props(char (&dst)[10], const char *src) {
  // At most 5 of the 10 bytes are copied over the zeros, so the string stays terminated; a null
  // source gives an empty one.
  memset(dst, 0, sizeof dst);
  if (src) memcpy(dst, src, std::min(strlen(src), size_t(5)));
}

void InitNodeCodeTable() {
  if (table_filled) return;
  table_filled = true;
  for (int i = 0; i < node_code_row_count; i++) {
    // The code is used as an index unchecked, so each row's code must lie from 0 to
    // NODE_CODE_TABLE_SIZE - 1. Codes without a row keep zero entries.
    const node_code_row &r = node_code_rows[i];
    node_code_kind[r.code] = r.kind;
    node_code_type[r.code] = r.cls;
    node_code_length[r.code] = r.length;
    put_props(general_info[r.code], r.general);
    put_props(info_type[r.code], r.type_info);
    put_props(info_symb[r.code], r.symb_info);
  }
}

static bool in_table(int v) { return v >= 0 && v < NODE_CODE_TABLE_SIZE; }

// A code outside the table counts as BIFNODE, so isABifNode(-1) is true. Property queries on it
// still give 0, because has_prop checks the range itself.
typenode nodeCodeKind(int variant) { return in_table(variant) ? node_code_kind[variant] : BIFNODE; }

int nodeCodeLength(int variant) { return in_table(variant) ? node_code_length[variant] : 0; }

const char *nodeCodeName(int variant) {
  const node_code_name *end = node_code_names + node_code_name_count;
  // This is a binary search, so node_code_names must be sorted by ascending code. It may stop at
  // the next higher code, hence the equality test before the name is used.
  const node_code_name *p = std::lower_bound(
      node_code_names, end, variant, [](const node_code_name &n, int v) { return n.code < v; });
  return p != end && p->code == variant ? p->name : nullptr;
}

int isABifNode(int variant) { return nodeCodeKind(variant) == BIFNODE; }
int isALoNode(int variant) { return nodeCodeKind(variant) == LLNODE; }
int isASymbNode(int variant) { return nodeCodeKind(variant) == SYMBNODE; }
int isATypeNode(int variant) { return nodeCodeKind(variant) == TYPENODE; }

// Letter at position pos of a property string of the code.
static int has_prop(char (*tbl)[10], int variant, int pos, char letter) {
  return in_table(variant) && tbl[variant][pos] == letter;
}

static int type_prop(int variant, int pos, char letter, const char *misuse) {
  if (!isATypeNode(variant)) {
    Message(misuse, 0);
    return 0;
  }
  return has_prop(info_type, variant, pos, letter);
}

static int bif_prop(int variant, int pos, char letter, const char *misuse) {
  if (!isABifNode(variant)) {
    Message(misuse, 0);
    return 0;
  }
  return has_prop(general_info, variant, pos, letter);
}

static int bif_or_ll_prop(int variant, int pos, char letter, const char *misuse) {
  if (!isABifNode(variant) && !isALoNode(variant)) {
    Message(misuse, 0);
    return 0;
  }
  return has_prop(general_info, variant, pos, letter);
}

// These first five tests look for different letters at position 0, so a code satisfies at most one
// of them.
int isAtomicType(int v) { return type_prop(v, 0, 'a', "isAtomicType not applied to a type node"); }
int isStructType(int v) { return type_prop(v, 0, 's', "isStructType not applied to a type node"); }
int isPointerType(int v) { return type_prop(v, 0, 'p', "isPointerType not applied to a type node"); }
int isUnionType(int v) { return type_prop(v, 0, 'u', "isUnionType not applied to a type node"); }
int isEnumType(int v) { return type_prop(v, 0, 'e', "EnumType not applied to a type node"); }
int hasTypeSymbol(int v) { return type_prop(v, 1, 's', "hasTypeSymbol not applied to a type node"); }
int hasTypeBaseType(int v) { return type_prop(v, 2, 'b', "hasTypeBaseType not applied to a type node"); }

int hasNodeASymb(int v) {
  return bif_or_ll_prop(v, 2, 's', "hasNodeASymb not applied to a bif or low level node");
}
int isNodeAConst(int v) {
  return bif_or_ll_prop(v, 1, 'c', "isNodeAConst not applied to a bif or low level node");
}

int isAStructDeclBif(int v) { return bif_prop(v, 1, 's', "isAStructDeclBif not applied to a bif"); }
int isAUnionDeclBif(int v) { return bif_prop(v, 1, 'u', "isAUnionDeclBif not applied to a bif"); }
int isAEnumDeclBif(int v) { return bif_prop(v, 1, 'e', "isAEnumDeclBif not applied to a bif"); }
// This test and isAControlEnd read the same position, so no code can be both a declaration and a
// control end.
int isADeclBif(int v) { return bif_prop(v, 0, 'd', "isADeclBif not applied to a bif"); }
int isAControlEnd(int v) { return bif_prop(v, 0, 'c', "isAControlEnd not applied to a bif"); }
