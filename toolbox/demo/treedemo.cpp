// Builds a small program tree in memory and prints what the node-code table
// says of each of its nodes:
//
//       program demo
//       integer i
//       real a(10)
//       do i = 1, 10
//         a(i) = i * 2.0
//       enddo
//       end
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "toolbox.h"

// Records live until the program ends by design.
extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }

// The typenode value is the index, so the strings must stay in the order of its enumerators and k
// must lie in 0 to 5.
static const char *kind_name(typenode k) {
  static const char *names[] = {"statement", "expression", "symbol", "type", "list cell", "list cell"};
  return names[k];
}

// Codes without a name in the table print as "?", which keeps a null pointer away from printf.
static const char *name_of(int code) {
  const char *n = nodeCodeName(code);
  return n ? n : "?";
}

// Builds a list in the order given. tail points at the slot the next cell goes into, first head
// and then the last cell's next, so the first cell needs no special case and an empty list gives
// null.
static blob *cells(file_obj *fi, std::initializer_list<bfnd *> stmts) {
  blob *head = nullptr, **tail = &head;
  for (bfnd *s : stmts) {
    *tail = make_blob(fi, s, nullptr);
    tail = &(*tail)->next;
  }
  return head;
}

// Sets both directions of the link, the parent's first child list and each child's control_parent,
// since depth_of climbs only the latter.
static void adopt(bfnd *parent, blob *children) {
  parent->entry.Template.bl_ptr1 = children;
  for (blob *b = children; b; b = b->next) b->ref->control_parent = parent;
}

// Counts the ancestors below the global statement: the program header is at 0, a declaration at 1
// and the assignment inside the loop at 2.
static int depth_of(bfnd *b) {
  int d = 0;
  for (bfnd *p = b->control_parent; p && p->variant != GLOBAL_STMT; p = p->control_parent) d++;
  return d;
}

int main() {
  InitNodeCodeTable();
  make_a_malloc_stack();
  // calloc starts every count at zero and every list head at null.
  file_obj *fi = static_cast<file_obj *>(calloc(1, sizeof(file_obj)));
  fi->filename = copys("demo.f");
  fi->lang = LANG_FORTRAN;
  // Must come before the first newNode, newSymbol or newExpr: none of them is given a file, yet
  // their records are later read back from fi's lists.
  cur_file = pointer_on_file_proj = fi;

  // Types and symbols.
  data_type *tint = newNode(TYPE_INT);
  data_type *treal = newNode(TYPE_FLOAT);
  data_type *tarr = newNode(TYPE_ARRAY);
  symb *prog = newSymbol(PROGRAM_SYMB, "demo", nullptr);
  symb *i = newSymbol(VARIABLE_SYMB, "i", tint);
  symb *a = newSymbol(VARIABLE_SYMB, "a", tarr);
  // The array type is completed after symbol a already points to it, which works because the
  // symbol refers to the record itself.
  tarr->entry.ar_decl.base_type = treal;
  tarr->entry.ar_decl.num_dimensions = 1;
  tarr->entry.ar_decl.ranges = newExpr(EXPR_LIST, nullptr, makeInt(10), nullptr);

  // Expressions.
  llnd *iref = newExpr(VAR_REF_EXPR, tint, i);
  llnd *decl_i = newExpr(EXPR_LIST, nullptr, iref, nullptr);
  // The bounds are copied so that the declaration's expression tree has nodes of its own and
  // shares none with the type. The later copies of iref serve the same end.
  llnd *decl_a = newExpr(EXPR_LIST, nullptr,
                         newExpr(ARRAY_REF_EXPR, tarr, a, copyLlNode(tarr->entry.ar_decl.ranges)), nullptr);
  llnd *range = newExpr(DDOT_EXPR, tint, makeInt(1), makeInt(10));
  llnd *two = newExpr(FLOAT_VAL_EXPR, treal);
  // A real constant is kept as text, so it prints exactly as written, 2.0.
  two->entry.string_val = copys("2.0");
  llnd *lhs = newExpr(ARRAY_REF_EXPR, treal, a, newExpr(EXPR_LIST, nullptr, copyLlNode(iref), nullptr));
  llnd *rhs = newExpr(MULT_OP_EXPR, treal, copyLlNode(iref), two);

  // Statements, made in pre-order so the thread follows the tree.
  bfnd *global = make_bfnd(fi, GLOBAL_STMT, nullptr, nullptr, nullptr, nullptr);
  fi->global_bfnd = global;
  bfnd *hedr = make_bfnd(fi, PROG_HEDR_STMT, prog, nullptr, nullptr, nullptr);
  bfnd *di = make_bfnd(fi, VAR_DECL_STMT, nullptr, decl_i, nullptr, nullptr);
  bfnd *da = make_bfnd(fi, VAR_DECL_STMT, nullptr, decl_a, nullptr, nullptr);
  bfnd *loop = make_bfnd(fi, FOR_STMT, i, range, nullptr, nullptr);
  bfnd *asg = make_bfnd(fi, ASSIGN_STMT, nullptr, lhs, rhs, nullptr);
  bfnd *enddo = make_bfnd(fi, CONTROL_END_STMT, nullptr, nullptr, nullptr, nullptr);
  bfnd *end = make_bfnd(fi, CONTROL_END_STMT, nullptr, nullptr, nullptr, nullptr);
  prog->entry.prog_decl.prog_hedr = hedr;
  // Has to wait until the header exists; it covers all three symbols, the program's own included.
  for (symb *s = fi->head_symb; s; s = s->thread) s->scope = hedr;
  // Each statement is adopted once, by its direct parent. The enddo belongs to the loop and the
  // end to the program header, although both have the same code.
  adopt(global, cells(fi, {hedr}));
  adopt(hedr, cells(fi, {di, da, loop, end}));
  adopt(loop, cells(fi, {asg, enddo}));
  // Besides being the loop's last child, the enddo is recorded in the loop as its closing
  // statement.
  loop->entry.for_node.for_end = enddo;

  printf("File %s: %d statements, %d expressions, %d symbols, %d types, %d list cells\n\n",
         fi->filename, fi->num_bfnds, fi->num_llnds, fi->num_symbs, fi->num_types, fi->num_blobs);

  printf("Statements (thread order)\n");
  printf("  %3s  %-28s %4s %-10s %5s %5s %4s %7s\n", "id", "code", "#", "kind", "class", "lists", "decl",
         "ctl-end");
  for (bfnd *b = fi->head_bfnd; b; b = b->thread) {
    int v = b->variant;
    // The indent and the name field add up to 28 columns at every depth, so the numbers line up:
    // at depth 2 it is 4 blanks plus a field of 24.
    printf("  %3d  %*s%-*s %4d %-10s %5c %5d %4d %7d\n", b->id, 2 * depth_of(b), "", 28 - 2 * depth_of(b),
           name_of(v), v, kind_name(nodeCodeKind(v)), node_code_type[v], node_code_length[v],
           isADeclBif(v), isAControlEnd(v));
  }

  printf("\nExpressions (creation order)\n");
  printf("  %3s  %-22s %4s %-10s %5s %8s %6s %5s  %s\n", "id", "code", "#", "kind", "class", "operands",
         "symbol", "const", "value");
  for (llnd *e = fi->head_llnd; e; e = e->thread) {
    int v = e->variant;
    // Stays empty for nodes that are neither constants handled below nor carry a symbol, such as
    // the list and operator nodes.
    char value[64] = "";
    if (v == INT_VAL_EXPR)
      snprintf(value, sizeof value, "%d", int(e->entry.ival));
    else if (v == FLOAT_VAL_EXPR)
      snprintf(value, sizeof value, "%s", e->entry.string_val.get());
    else if (hasNodeASymb(v) && e->entry.Template.symbol)
      snprintf(value, sizeof value, "%s", e->entry.Template.symbol->ident);
    printf("  %3d  %-22s %4d %-10s %5c %8d %6d %5d  %s\n", e->id, name_of(v), v, kind_name(nodeCodeKind(v)),
           node_code_type[v], node_code_length[v], hasNodeASymb(v), isNodeAConst(v), value);
  }

  printf("\nSymbols\n");
  printf("  %3s  %-6s %-16s %4s %-16s\n", "id", "name", "code", "#", "type");
  // The program symbol was made without a type and shows "-".
  for (symb *s = fi->head_symb; s; s = s->thread)
    printf("  %3d  %-6s %-16s %4d %-16s\n", s->id, s->ident, name_of(s->variant), s->variant,
           s->type ? name_of(s->type->variant) : "-");

  printf("\nTypes\n");
  printf("  %3s  %-12s %4s %6s %7s %9s  %s\n", "id", "code", "#", "atomic", "pointer", "base-type", "base");
  for (data_type *t = fi->head_type; t; t = t->thread) {
    int v = t->variant;
    // The base is read only for codes that have one. For the array it is the real type stored
    // above through entry.ar_decl and read back here through entry.Template.
    data_type *base = hasTypeBaseType(v) ? t->entry.Template.base_type.get() : nullptr;
    printf("  %3d  %-12s %4d %6d %7d %9d  %s\n", t->id, name_of(v), v, isAtomicType(v), isPointerType(v),
           hasTypeBaseType(v), base ? name_of(base->variant) : "-");
  }
  return 0;
}
