// Node allocation, memory zones, the expression free list and the copiers.
#ifndef HPF_TB_ALLOC_H
#define HPF_TB_ALLOC_H

#include "nodes.h"

// Pseudo-codes of newNode for the records that have no node variant code.
constexpr int LABEL_PSEUDO_CODE = 100000;
constexpr int BLOB_PSEUDO_CODE = 100001;
constexpr int COMMENT_PSEUDO_CODE = 100002;

// Zone cell and zone level of the memory-zone stack.
struct chaining {
  void *zone;
  chaining *list;
};
struct stack_chaining {
  chaining *first;
  chaining *last;
  stack_chaining *prev;
  stack_chaining *next;
  int level;
};

extern stack_chaining *Current_Allocated_Data;  // top level, null when empty
extern stack_chaining *First_STACK;             // bottom level
extern int ExpressionNodeInFreeList;            // free-list mode
extern stack_chaining *expressionFreeNodeList;  // queue of released expressions

// The record newNode made; converts to the pointer type of its kind.
struct node_ref {
  void *p;
  template <class T> operator T *() const { return static_cast<T *>(p); }
  explicit operator bool() const { return p != nullptr; }
};

void *xmalloc(int size);
void *chkalloc(int n);
extern "C" char *copyn(int n, const char *s);
extern "C" char *copys(const char *s);

void make_a_malloc_stack();
void *mymalloc(int size);
void myfree();

void setFreeListForExpressionNode();
void resetFreeListForExpressionNode();
void libFreeExpression(llnd *ll);
llnd *allocateFreeListNodeExpression();

// Makers in the current file (pointer_on_file_proj).
node_ref newNode(int code);
// newExpr(code, type [, symbol] [, operand [, operand]]): a symbol when the code
// carries one, then as many expression operands as the code has; missing
// arguments read as null.
llnd *newExprArgs(int code, data_type *type, void *const *args, int nargs);
template <class... A> llnd *newExpr(int code, data_type *type, A... args) {
  void *argv[sizeof...(A) + 1] = {static_cast<void *>(args)...};
  return newExprArgs(code, type, argv, static_cast<int>(sizeof...(A)));
}
symb *newSymbol(int code, const char *name, data_type *type);
llnd *makeInt(int value);
llnd *copyLlNode(llnd *node);

// Allocators and makers in an explicit file.
bfnd *alloc_bfnd(file_obj *fi);
bfnd *alloc_bfndnt(file_obj *fi);
llnd *alloc_llnd(file_obj *fi);
data_type *alloc_type(file_obj *fi);
symb *alloc_symb(file_obj *fi);
Label *alloc_lab(file_obj *fi);
dep *alloc_dep(file_obj *fi);
blob *alloc_blob1(file_obj *fi);
cmnt *alloc_cmnt(file_obj *fi);

bfnd *make_bfnd(file_obj *fi, int code, symb *s, llnd *l1, llnd *l2, llnd *l3);
bfnd *make_bfndnt(file_obj *fi, int code, symb *s, llnd *l1, llnd *l2, llnd *l3);
llnd *make_llnd(file_obj *fi, int code, llnd *l1, llnd *l2, symb *s);
llnd *make_llnd_label(file_obj *fi, int code, Label *lab);
symb *make_symb(file_obj *fi, int code, const char *name);
data_type *make_type(file_obj *fi, int code);
Label *make_label(file_obj *fi, int number);
dep *make_dep(file_obj *fi, symb *sym, char type, llnd *from_ref, llnd *to_ref, bfnd *from_stmt,
              bfnd *to_stmt, const char *direction);
blob *make_blob(file_obj *fi, bfnd *ref, blob *next);
cmnt *make_comment(file_obj *fi, const char *text, int type);

// The same makers on cur_file; most print the new id on stderr.
void MakeBfnd(int code, symb *s, llnd *l1, llnd *l2, llnd *l3);
void MakeLlnd(int code, llnd *l1, llnd *l2, symb *s);
void Makellnd_label(int code, Label *lab);
void MakeSymb(int code, const char *name);
void Maketype(int code);
void MakeLabel(int number);
void MakeBlob(bfnd *ref, blob *next);
void MakeComment(const char *text, int type);

// A variable NAME typed like LIKE (an array of DIMENSION when above 1),
// declared at the front of the unit that encloses SCOPE.
symb *declare_variable(const char *name, symb *like, int dimension, bfnd *scope);

#endif
