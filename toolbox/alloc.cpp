// Node allocation, memory zones and the string copiers.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tb_alloc.h"
#include "tb_codes.h"
#include "tb_curfile.h"
#include "tb_records.h"
#include "tb_types.h"

// Makes the parse-tree records and links them into the chains of a file object. Each maker takes
// an id from the file's counter and, for most kinds, appends at the file's cur pointer, so that
// pointer must stay on the chain's last record. newNode works on pointer_on_file_proj, the make
// functions on a file they are given, and the capitalised wrappers on cur_file. Apart from that,
// mymalloc blocks belong to the top zone of a stack and are freed together by myfree, and released
// expression nodes can wait on a free list that newNode draws from.
stack_chaining *Current_Allocated_Data = nullptr;
// Bottom zone of the stack, null exactly when the stack is empty.
stack_chaining *First_STACK = nullptr;
// Switch for the free list, 0 or 1. It says nothing about whether the list holds nodes.
int ExpressionNodeInFreeList = 0;
// Uses the zone record only as a queue: its cells point to llnd records, and it is never pushed on
// the zone stack.
stack_chaining *expressionFreeNodeList = nullptr;

// ------------------------------------------------------------ plain memory

void *xmalloc(int size) {
  // malloc(0) may return null, which would look like exhausted memory, so sizes of zero or less
  // ask for one byte. Unlike zrecord, this has no exit of its own and passes a null on to the
  // caller.
  void *p = malloc(size > 0 ? static_cast<size_t>(size) : 1);
  if (!p) Message("Virtual memory exhausted (malloc failed)", 0);
  return p;
}

void *chkalloc(int n) { return calloc(n > 0 ? static_cast<size_t>(n) : 1, 1); }

// Zero-filled record for the node makers, which stop the program when
// memory is exhausted.
template <class T> static T *zrecord() {
  // newNode fills in only a few fields and relies on the zeros for the rest, above all for null
  // links at the end of a chain.
  T *p = static_cast<T *>(calloc(1, sizeof(T)));
  if (!p) {
    Message("Virtual memory exhausted (malloc failed)", 0);
    exit(1);
  }
  return p;
}

// Copies n bytes without stopping at a terminator, so s must have n readable bytes. The extra
// zeroed byte ends the result: n = 3 with "abcdef" gives "abc". A null s gives n zero bytes, and a
// negative n counts as 0.
extern "C" char *copyn(int n, const char *s) {
  if (n < 0) n = 0;
  char *p = static_cast<char *>(calloc(static_cast<size_t>(n) + 1, 1));
  if (!p) abort();
  if (s && n > 0) memcpy(p, s, static_cast<size_t>(n));
  return p;
}

extern "C" char *copys(const char *s) {
  if (!s) return nullptr;
  // The length passed includes the terminator, and copyn adds one more byte: "t.f" is copied as 4
  // bytes into a block of 5.
  return copyn(static_cast<int>(strlen(s)) + 1, s);
}

// --------------------------------------------------------- memory zones

[[noreturn]] static void fatal(const char *text) {
  Message(text, 0);
  exit(1);
}

// Pushes a new zone that later mymalloc calls fill until the matching myfree. The bottom zone has
// level 0 from calloc, the next one 1, and so on.
void make_a_malloc_stack() {
  stack_chaining *s = static_cast<stack_chaining *>(calloc(1, sizeof(stack_chaining)));
  if (!s) fatal("sorry : out of memory\n");
  s->prev = Current_Allocated_Data;
  if (Current_Allocated_Data) {
    Current_Allocated_Data->next = s;
    s->level = Current_Allocated_Data->level + 1;
  }
  Current_Allocated_Data = s;
  if (!First_STACK) First_STACK = s;
}

// Appends at the tail, for both the zones and the expression free list. last must be null whenever
// the list is empty, or the new cell would be hung on a stale one.
static void append_cell(stack_chaining *s, chaining *c) {
  c->list = nullptr;
  if (s->last)
    s->last->list = c;
  else
    s->first = c;
  s->last = c;
}

// Needs a zone pushed by make_a_malloc_stack. The block belongs to the zone that is on top now, so
// callers must not free it themselves: myfree would free it a second time.
void *mymalloc(int size) {
  if (!Current_Allocated_Data) fatal("Allocated Stack not defined\n");
  void *block = malloc(size > 0 ? static_cast<size_t>(size) : 1);
  chaining *c = static_cast<chaining *>(malloc(sizeof(chaining)));
  if (!block || !c) fatal("sorry : out of memory\n");
  c->zone = block;
  append_cell(Current_Allocated_Data, c);
  return block;
}

// Pops the top zone and frees every block that was allocated in it. Pointers into the zone are
// invalid afterwards; zones below it are untouched.
void myfree() {
  stack_chaining *s = Current_Allocated_Data;
  if (!s) fatal("Stack not defined\n");
  for (chaining *c = s->first; c; c = c->list) free(c->zone);
  for (chaining *c = s->first; c;) {
    // The link is read before its cell is freed.
    chaining *n = c->list;
    free(c);
    c = n;
  }
  // The zone below becomes current and loses its link to the one about to be freed. When none is
  // left First_STACK is cleared too, so that the next push sets it again.
  Current_Allocated_Data = s->prev;
  if (Current_Allocated_Data)
    Current_Allocated_Data->next = nullptr;
  else
    First_STACK = nullptr;
  free(s);
}

// ---------------------------------------------------- expression free list

void setFreeListForExpressionNode() {
  // Switching on twice changes nothing. The list outlives resetFreeListForExpressionNode, so nodes
  // queued earlier are handed out again once the switch is back on.
  if (ExpressionNodeInFreeList) return;
  ExpressionNodeInFreeList = 1;
  if (!expressionFreeNodeList) {
    expressionFreeNodeList = static_cast<stack_chaining *>(calloc(1, sizeof(stack_chaining)));
    if (!expressionFreeNodeList) fatal("sorry : out of memory\n");
  }
}

void resetFreeListForExpressionNode() { ExpressionNodeInFreeList = 0; }

void libFreeExpression(llnd *ll) {
  // With the switch off the node is simply left alone. With it on, only this node is queued, not
  // its operands, and it must not be queued twice or two callers would get the same record.
  if (!ExpressionNodeInFreeList || !ll) return;
  if (!expressionFreeNodeList) fatal("Free list for expression node not defined\n");
  chaining *c = static_cast<chaining *>(malloc(sizeof(chaining)));
  if (!c) fatal("sorry : out of memory\n");
  c->zone = ll;
  append_cell(expressionFreeNodeList, c);
}

llnd *allocateFreeListNodeExpression() {
  if (ExpressionNodeInFreeList) {
    if (!expressionFreeNodeList) fatal("Free list for expression node not defined\n");
    chaining *c = expressionFreeNodeList->first;
    if (c) {
      expressionFreeNodeList->first = c->list;
      // Taking the only cell empties the list. last must then be cleared, because append_cell
      // would otherwise write into the cell freed below.
      if (!c->list) expressionFreeNodeList->last = nullptr;
      llnd *ll = static_cast<llnd *>(c->zone);
      free(c);
      // Makes a reused node look like a fresh one from calloc, with no old operands, type or
      // thread.
      memset(ll, 0, sizeof(llnd));
      return ll;
    }
  }
  return zrecord<llnd>();
}

// ------------------------------------------------ makers in the current file

static file_obj *current_file() {
  if (!pointer_on_file_proj) fatal("no current file to make a node in");
  return pointer_on_file_proj;
}

// Makes a zeroed record for code in the current file. The three pseudo codes are tested first;
// after that nodeCodeKind decides, and a code that is not an expression, symbol or type becomes a
// statement.
node_ref newNode(int code) {
  file_obj *fi = current_file();
  if (code == COMMENT_PSEUDO_CODE) {
    cmnt *c = zrecord<cmnt>();
    c->id = ++fi->num_cmnt;
    if (!fi->head_cmnt) {
      fi->head_cmnt = c;
    } else {
      // Walks from the head because cur_cmnt is not kept up to date here. alloc_cmnt allows for
      // that by searching for the true end.
      cmnt *last = fi->head_cmnt;
      while (last->thread) last = last->thread;
      last->thread = c;
    }
    return {c};
  }
  if (code == LABEL_PSEUDO_CODE) {
    Label *l = zrecord<Label>();
    l->id = ++fi->num_label;
    if (!fi->head_lab) {
      fi->head_lab = l;
    } else {
      Label *last = fi->head_lab;
      while (last->next) last = last->next;
      last->next = l;
    }
    return {l};
  }
  if (code == BLOB_PSEUDO_CODE) {
    // Blobs are counted but get no id and join no chain of the file.
    fi->num_blobs++;
    return {zrecord<blob>()};
  }
  switch (nodeCodeKind(code)) {
    case LLNODE: {
      llnd *e = ExpressionNodeInFreeList ? allocateFreeListNodeExpression() : zrecord<llnd>();
      // A node from the free list gets a new id as well; its old number is not used again.
      e->id = ++fi->num_llnds;
      e->variant = code;
      if (fi->num_llnds == 1 || !fi->cur_llnd)
        fi->head_llnd = e;
      else
        fi->cur_llnd->thread = e;
      fi->cur_llnd = e;
      number_of_ll_node++;
      return {e};
    }
    case SYMBNODE: {
      symb *s = zrecord<symb>();
      s->id = ++fi->num_symbs;
      s->variant = code;
      // The default scope is the file's first statement, or null while the file has none.
      s->scope = fi->head_bfnd;
      if (fi->num_symbs == 1 || !fi->cur_symb)
        fi->head_symb = s;
      else
        fi->cur_symb->thread = s;
      fi->cur_symb = s;
      number_of_symb_node++;
      return {s};
    }
    case TYPENODE: {
      data_type *t = zrecord<data_type>();
      t->id = ++fi->num_types;
      t->variant = code;
      if (code == TYPE_POINTER || code == TYPE_REFERENCE) t->entry.Template.dummy1 = 1;
      if (fi->num_types == 1 || !fi->cur_type)
        fi->head_type = t;
      else
        fi->cur_type->thread = t;
      fi->cur_type = t;
      number_of_type_node++;
      return {t};
    }
    default: {
      bfnd *b = zrecord<bfnd>();
      b->id = ++fi->num_bfnds;
      b->variant = code;
      b->filename = fi->head_file;
      // Unlike expressions, symbols and types, a statement is not linked into its thread here. It
      // only becomes cur_bfnd.
      fi->cur_bfnd = b;
      number_of_bif_node++;
      return {b};
    }
  }
}

llnd *newExprArgs(int code, data_type *type, void *const *args, int nargs) {
  llnd *e = newNode(code);
  e->type = type;
  int next = 0;
  // Hands out the arguments in order, and null once they run out. For a code with a symbol and one
  // operand, {s, e} sets both; {s} alone leaves ll_ptr1 null. The pointers are cast unchecked, so
  // their order must match the code.
  auto arg = [&]() { return next < nargs ? args[next++] : nullptr; };
  if (hasNodeASymb(code)) e->entry.Template.symbol = static_cast<symb *>(arg());
  switch (nodeCodeLength(code)) {
    case 0:
      break;
    case 1:
      e->entry.Template.ll_ptr1 = static_cast<llnd *>(arg());
      break;
    case 2:
      e->entry.Template.ll_ptr1 = static_cast<llnd *>(arg());
      e->entry.Template.ll_ptr2 = static_cast<llnd *>(arg());
      break;
    default:
      // The node is still returned, with its type and symbol set but none of the operands.
      Message("A low level node have more than two operands", 0);
      break;
  }
  return e;
}

symb *newSymbol(int code, const char *name, data_type *type) {
  char *copy = name ? copys(name) : nullptr;
  symb *s = newNode(code);
  s->ident = copy;
  s->type = type;
  return s;
}

llnd *makeInt(int value) {
  llnd *e = newNode(INT_VAL_EXPR);
  e->type = GetAtomicType(TYPE_INT);
  e->entry.ival = value;
  // The value is stored twice, as the node's entry and as its constant value, and the two have to
  // agree.
  e->const_val = value;
  return e;
}

// Copies the expression tree by recursion over both operands, ending at null. Type and attributes
// are shared with the original. Every copied node gets its own id and place in the current file's
// chain.
llnd *copyLlNode(llnd *node) {
  if (!node) return nullptr;
  if (!isALoNode(node->variant)) {
    Message("bif_copy_node != low_level_node", 0);
    return nullptr;
  }
  llnd *c = newNode(node->variant);
  c->type = node->type;
  c->attr = node->attr;
  c->const_val = node->const_val;
  // Copies the first word of the entry as it is, whichever member is in use. A pointer there, such
  // as the symbol, is shared and not duplicated.
  c->entry.w[0] = node->entry.w[0];
  // These two codes keep a dimension in their entry, which is copied as a value instead of being
  // followed as an operand.
  if (node->variant == ARRAY_OP_326_EXPR || node->variant == ARRAY_OP_327_EXPR)
    c->entry.array_op.dim = node->entry.array_op.dim;
  else
    c->entry.Template.ll_ptr1 = copyLlNode(node->entry.Template.ll_ptr1);
  c->entry.Template.ll_ptr2 = copyLlNode(node->entry.Template.ll_ptr2);
  return c;
}

// ----------------------------------------------- allocators in a given file

// Puts rec after the file's last record of its chain, or at the head when
// it is the first one counted.
template <class T, class Link>
static void chain_after(T *&head, T *&cur, int count, T *rec, Link link) {
  if (count == 1 || !cur)
    head = rec;
  else
    cur->*link = rec;
  cur = rec;
}

// Links rec at the true end of a chain that newNode may also have extended
// (it appends without moving cur): from cur, or from head when cur is unset.
template <class T, class Link>
static void chain_at_end(T *&head, T *&cur, T *rec, Link link) {
  // If cur is label 1 and newNode has since appended label 2, the walk moves on to 2 and links the
  // new record there. Linking at cur directly would drop label 2 from the chain.
  T *last = cur ? cur : head;
  while (last && last->*link) last = last->*link;
  if (last)
    last->*link = rec;
  else
    head = rec;
  cur = rec;
}

// Returns null when memory is exhausted, where zrecord exits. The allocators below pass that null
// on before touching a counter, so a failed call uses up no id.
template <class T> static T *fresh() { return static_cast<T *>(calloc(1, sizeof(T))); }

bfnd *alloc_bfnd(file_obj *fi) {
  bfnd *b = fresh<bfnd>();
  if (!b) return nullptr;
  b->id = ++fi->num_bfnds;
  chain_after(fi->head_bfnd, fi->cur_bfnd, fi->num_bfnds, b, &bfnd::thread);
  return b;
}

// Counts and numbers a statement but leaves it out of the thread. The caller has to link it in, as
// declare_variable does.
bfnd *alloc_bfndnt(file_obj *fi) {
  bfnd *b = fresh<bfnd>();
  if (!b) return nullptr;
  b->id = ++fi->num_bfnds;
  return b;
}

llnd *alloc_llnd(file_obj *fi) {
  llnd *e = fresh<llnd>();
  if (!e) return nullptr;
  e->id = ++fi->num_llnds;
  chain_after(fi->head_llnd, fi->cur_llnd, fi->num_llnds, e, &llnd::thread);
  return e;
}

data_type *alloc_type(file_obj *fi) {
  data_type *t = fresh<data_type>();
  if (!t) return nullptr;
  t->id = ++fi->num_types;
  chain_after(fi->head_type, fi->cur_type, fi->num_types, t, &data_type::thread);
  return t;
}

symb *alloc_symb(file_obj *fi) {
  // A last symbol whose variant is still 0 has not been filled in, so it is handed out again. Two
  // calls in a row without setting the variant return the same record and use one id.
  if (fi->cur_symb && fi->cur_symb->variant == 0) return fi->cur_symb;
  symb *s = fresh<symb>();
  if (!s) return nullptr;
  s->id = ++fi->num_symbs;
  chain_after(fi->head_symb, fi->cur_symb, fi->num_symbs, s, &symb::thread);
  return s;
}

Label *alloc_lab(file_obj *fi) {
  Label *l = fresh<Label>();
  if (!l) return nullptr;
  l->id = ++fi->num_label;
  chain_at_end(fi->head_lab, fi->cur_lab, l, &Label::next);
  return l;
}

dep *alloc_dep(file_obj *fi) {
  dep *d = fresh<dep>();
  if (!d) return nullptr;
  d->id = ++fi->num_dep;
  chain_after(fi->head_dep, fi->cur_dep, fi->num_dep, d, &dep::thread);
  return d;
}

blob *alloc_blob1(file_obj *fi) {
  blob *b = fresh<blob>();
  if (!b) return nullptr;
  fi->num_blobs++;
  return b;
}

cmnt *alloc_cmnt(file_obj *fi) {
  cmnt *c = fresh<cmnt>();
  if (!c) return nullptr;
  c->id = ++fi->num_cmnt;
  chain_at_end(fi->head_cmnt, fi->cur_cmnt, c, &cmnt::thread);
  return c;
}

// --------------------------------------------------- makers in a given file

static bfnd *fill_bfnd(file_obj *fi, bfnd *b, int code, symb *s, llnd *l1, llnd *l2, llnd *l3) {
  // Lets make_bfnd and make_bfndnt pass on the allocator's result unchecked.
  if (!b) return nullptr;
  b->variant = code;
  b->filename = nullptr;
  b->entry.Template.symbol = s;
  b->entry.Template.ll_ptr1 = l1;
  b->entry.Template.ll_ptr2 = l2;
  b->entry.Template.ll_ptr3 = l3;
  b->entry.Template.cmnt_ptr = nullptr;
  fi->cur_bfnd = b;
  return b;
}

bfnd *make_bfnd(file_obj *fi, int code, symb *s, llnd *l1, llnd *l2, llnd *l3) {
  return fill_bfnd(fi, alloc_bfnd(fi), code, s, l1, l2, l3);
}

bfnd *make_bfndnt(file_obj *fi, int code, symb *s, llnd *l1, llnd *l2, llnd *l3) {
  return fill_bfnd(fi, alloc_bfndnt(fi), code, s, l1, l2, l3);
}

llnd *make_llnd(file_obj *fi, int code, llnd *l1, llnd *l2, symb *s) {
  llnd *e = alloc_llnd(fi);
  if (!e) return nullptr;
  e->variant = code;
  e->type = nullptr;
  e->entry.Template.symbol = s;
  e->entry.Template.ll_ptr1 = l1;
  e->entry.Template.ll_ptr2 = l2;
  return e;
}

llnd *make_llnd_label(file_obj *fi, int code, Label *lab) {
  llnd *e = alloc_llnd(fi);
  if (!e) return nullptr;
  e->variant = code;
  e->type = nullptr;
  e->entry.label_ref.lab_ptr = lab;
  e->entry.Template.ll_ptr1 = nullptr;
  e->entry.Template.ll_ptr2 = nullptr;
  return e;
}

symb *make_symb(file_obj *fi, int code, const char *name) {
  symb *s = alloc_symb(fi);
  if (!s) return nullptr;
  s->variant = code;
  s->ident = copys(name);
  return s;
}

data_type *make_type(file_obj *fi, int code) {
  data_type *t = alloc_type(fi);
  if (!t) return nullptr;
  t->variant = code;
  t->entry.Template.ranges = nullptr;
  return t;
}

Label *make_label(file_obj *fi, int number) {
  // Valid labels are 1 to 99999. Anything else is reported and becomes 0, so 100000 and -5 both
  // end up at the same label 0.
  if (number < 1 || number > 99999) {
    fprintf(stderr, "Label out of range\n");
    number = 0;
  }
  // A number has one unscoped record per file: a second request for 10 returns the first label 10.
  // Labels that already have a scope are passed over, and a new record is made.
  for (Label *l = fi->head_lab; l; l = l->next)
    if (l->stateno == number && !l->scope) return l;
  Label *l = alloc_lab(fi);
  if (!l) return nullptr;
  l->stateno = number;
  l->scope = nullptr;
  l->labused = l->labinacc = l->labdefined = l->labtype = 0;
  l->statbody = nullptr;
  return l;
}

dep *make_dep(file_obj *fi, symb *sym, char type, llnd *from_ref, llnd *to_ref, bfnd *from_stmt,
              bfnd *to_stmt, const char *direction) {
  dep *d = alloc_dep(fi);
  if (!d) return nullptr;
  d->type = type;
  d->symbol = sym;
  d->from.stmt = from_stmt;
  d->from.refer = from_ref;
  d->to.stmt = to_stmt;
  d->to.refer = to_ref;
  memset(d->direct, 0, sizeof d->direct);
  // Takes at most ten characters of the direction. The clearing above leaves zeros when none is
  // given.
  if (direction) strncpy(d->direct, direction, 10);
  return d;
}

// Puts a cell in front of next, so passing a list's head prepends to it. The caller stores the
// returned cell as the new head.
blob *make_blob(file_obj *fi, bfnd *ref, blob *next) {
  blob *b = alloc_blob1(fi);
  if (!b) return nullptr;
  b->ref = ref;
  b->next = next;
  return b;
}

cmnt *make_comment(file_obj *fi, const char *text, int type) {
  cmnt *c = alloc_cmnt(fi);
  if (!c) return nullptr;
  c->string = copys(text);
  c->type = type;
  return c;
}

// ----------------------------------------------------- wrappers on cur_file

static void print_id(int id) { fprintf(stderr, "%d\n", id); }

template <class T> static void print_id_of(T *rec) {
  if (rec) print_id(rec->id);
}

// The wrappers drop the record and report its id on stderr, or nothing if it could not be made.
// Makellnd_label and MakeBlob print no id.
void MakeBfnd(int code, symb *s, llnd *l1, llnd *l2, llnd *l3) {
  print_id_of(make_bfnd(cur_file, code, s, l1, l2, l3));
}
void MakeLlnd(int code, llnd *l1, llnd *l2, symb *s) { print_id_of(make_llnd(cur_file, code, l1, l2, s)); }
void Makellnd_label(int code, Label *lab) { make_llnd_label(cur_file, code, lab); }
void MakeSymb(int code, const char *name) { print_id_of(make_symb(cur_file, code, name)); }
void Maketype(int code) { print_id_of(make_type(cur_file, code)); }
void MakeLabel(int number) { print_id_of(make_label(cur_file, number)); }
void MakeBlob(bfnd *ref, blob *next) { make_blob(cur_file, ref, next); }
void MakeComment(const char *text, int type) { print_id_of(make_comment(cur_file, text, type)); }

// ------------------------------------------------------ declare_variable

static bool is_declaring_unit(int code) {
  switch (code) {
    // GLOBAL_STMT is in the list so that the upward walk in declare_variable stops there; the
    // caller then rejects it as a scope.
    case GLOBAL_STMT:
    case PROG_HEDR_STMT:
    case PROC_HEDR_STMT:
    case FUNC_HEDR_STMT:
    case FOR_STMT:
    case CDOALL_STMT:
    case PARFOR_STMT:
    case PAR_STMT:
      return true;
    default:
      return false;
  }
}

// Makes a variable typed after like, a reference to it and a declaration statement, then places
// that statement first in the unit enclosing scope. Returns the new symbol, or null with a message
// on stderr when an argument or the scope does not serve.
symb *declare_variable(const char *name, symb *like, int dimension, bfnd *scope) {
  if (!like) {
    fprintf(stderr, "no Template in declare_varaible\n");
    return nullptr;
  }
  if (!name) {
    fprintf(stderr, "no id in declare_variable\n");
    return nullptr;
  }
  if (!scope) {
    fprintf(stderr, "no scope in declare_varaible\n");
    return nullptr;
  }
  file_obj *fi = cur_file;
  symb *s = make_symb(fi, VARIABLE_SYMB, name);
  if (!s) return nullptr;
  llnd *ref;
  // A dimension above 1 gives a one-dimensional array of like's type: 10 makes an array whose
  // range is the constant 10. With 1 or less the variable takes like's type unchanged, which may
  // itself be an array.
  if (dimension > 1) {
    llnd *d = make_llnd(fi, INT_VAL_EXPR, nullptr, nullptr, nullptr);
    d->entry.ival = dimension;
    ref = make_llnd(fi, ARRAY_REF_EXPR, d, nullptr, s);
    data_type *t = make_type(fi, TYPE_ARRAY);
    t->entry.ar_decl.base_type = like->type;
    t->entry.ar_decl.num_dimensions = 1;
    t->entry.ar_decl.ranges = d;
    s->type = t;
  } else {
    if (!like->type) {
      fprintf(stderr, "problems with type of like in declare_variable\n");
      return nullptr;
    }
    s->type = like->type;
    if (like->type->variant == TYPE_ARRAY) {
      make_llnd(fi, INT_VAL_EXPR, nullptr, nullptr, nullptr);
      llnd *ranges = like->type->entry.ar_decl.ranges;
      ref = make_llnd(fi, ARRAY_REF_EXPR, ranges ? ranges->entry.list.item.get() : nullptr, nullptr, s);
    } else {
      ref = make_llnd(fi, VAR_REF_EXPR, nullptr, nullptr, s);
    }
  }
  // Made out of the thread: linking it after the file's last statement made
  // would cut the thread there. It joins the thread below, with its unit.
  llnd *list = make_llnd(fi, EXPR_LIST, ref, nullptr, nullptr);
  bfnd *decl = make_bfndnt(fi, VAR_DECL_STMT, nullptr, list, nullptr, nullptr);

  // The search begins at scope's parent, so scope itself is never chosen as the unit.
  bfnd *unit = scope->control_parent;
  while (unit && !is_declaring_unit(unit->variant)) unit = unit->control_parent;
  if (!unit || unit->variant == GLOBAL_STMT) {
    fprintf(stderr, "bad scope in declare_variable \n");
    return nullptr;
  }
  unit->entry.Template.bl_ptr1 = make_blob(fi, decl, unit->entry.Template.bl_ptr1);
  // First in the unit's first child list: right after the unit in pre-order.
  decl->thread = unit->thread;
  unit->thread = decl;
  return s;
}
