// The sample unit; see sample_unit.h.
#include "sample_unit.h"

#include <cstdlib>
#include <initializer_list>

#include "toolbox.h"

// Builds a small Fortran subroutine as a tree of records and keeps beside it the text expected
// when that tree is printed. build_sample_unit makes the file record first, then types, symbols
// and labels, then the statements, and at the end links children to parents and sets the current
// project and file. The helpers share F and allocate in it, so F must be set before they run. A
// change to the tree needs the matching change in this text.
const char sample_unit_text[] =
    "      subroutine solve(a, n)\n"
    "      integer :: n,i,j\n"
    "      real :: a(100)\n"
    "!HPF$      distribute a (block)\n"
    "      do 10 i=1,n\n"
    "         a(i) = 0.0\n"
    "10         continue\n"
    "      do  j=1,n\n"
    "         if (a(j) .gt. 1.0) then\n"
    "            a(j) = 1.0\n"
    "          else if (a(j) .lt. 0.0) then\n"
    "               a(j) = 0.0\n"
    "             else\n"
    "               goto 20\n"
    "         endif\n"
    "      enddo\n"
    "20      continue\n"
    "      call report (a,n,alpha_coefficient,beta_coefficient,\n"
    "     +gamma_coefficient,'it''s done')\n"
    "      end subroutine\n"
    "\n";

namespace {

// The file that receives the new records. Each call of build_sample_unit replaces it.
file_obj *F;

// Sets a whole child list at once, replacing what was there, so a parent's children must be given
// in one call per list. second selects bl_ptr2, which holds the else side of an IF.
void adopt(bfnd *parent, std::initializer_list<bfnd *> stmts, bool second = false) {
  blob *head = nullptr, **tail = &head;
  for (bfnd *s : stmts) {
    *tail = make_blob(F, s, nullptr);
    // tail points at the link to fill next, so the first child needs no special case and an empty
    // list leaves head null.
    tail = &(*tail)->next;
    s->control_parent = parent;
  }
  if (second)
    parent->entry.Template.bl_ptr2 = head;
  else
    parent->entry.Template.bl_ptr1 = head;
}

// Each cell holds its item in the first expression and the next cell in the second. An empty list
// is a null pointer.
llnd *list(std::initializer_list<llnd *> items) {
  llnd *head = nullptr, *last = nullptr;
  for (llnd *e : items) {
    llnd *cell = make_llnd(F, EXPR_LIST, e, nullptr, nullptr);
    if (last)
      last->entry.Template.ll_ptr2 = cell;
    else
      head = cell;
    last = cell;
  }
  return head;
}

// Takes the symbol's type at the time of the call, so s->type must be set before.
llnd *ref(symb *s) {
  llnd *e = make_llnd(F, VAR_REF_EXPR, nullptr, nullptr, s);
  e->type = s->type;
  return e;
}

// The reference gets the element type, not the array type: a(i) is typed real here. The array
// symbol must already have its array type.
llnd *elem(symb *a, symb *i) {
  llnd *e = make_llnd(F, ARRAY_REF_EXPR, list({ref(i)}), nullptr, a);
  e->type = a->type->entry.ar_decl.base_type;
  return e;
}

llnd *num(int v) {
  llnd *e = make_llnd(F, INT_VAL_EXPR, nullptr, nullptr, nullptr);
  e->entry.ival = v;
  return e;
}

llnd *text(int code, const char *t) {
  llnd *e = make_llnd(F, code, nullptr, nullptr, nullptr);
  e->entry.string_val = copys(t);
  return e;
}

llnd *type_expr(data_type *t) {
  llnd *e = make_llnd(F, TYPE_EXPR, nullptr, nullptr, nullptr);
  e->type = t;
  return e;
}

// The parent is left for adopt to set, but the source file is taken from F->head_file, which must
// exist by now.
bfnd *stmt(int code, symb *s = nullptr, llnd *l1 = nullptr, llnd *l2 = nullptr, llnd *l3 = nullptr) {
  bfnd *b = make_bfnd(F, code, s, l1, l2, l3);
  b->filename = F->head_file;
  return b;
}

}  // namespace

file_obj *build_sample_unit(const char *name) {
  InitNodeCodeTable();
  // Zeroed memory makes the lists of the new file start out empty.
  F = static_cast<file_obj *>(calloc(1, sizeof(file_obj)));
  F->filename = copys(name);
  F->lang = LANG_FORTRAN;
  F->head_file = static_cast<file_name *>(calloc(1, sizeof(file_name)));
  F->head_file->id = 1;
  F->head_file->name = copys(name);
  F->num_files = 1;

  data_type *tint = make_type(F, TYPE_INT);
  data_type *treal = make_type(F, TYPE_FLOAT);
  data_type *tarr = make_type(F, TYPE_ARRAY);
  tarr->entry.ar_decl.base_type = treal;
  tarr->entry.ar_decl.num_dimensions = 1;
  tarr->entry.ar_decl.ranges = list({num(100)});

  symb *solve = make_symb(F, PROCEDURE_SYMB, "solve");
  symb *a = make_symb(F, VARIABLE_SYMB, "a");
  symb *n = make_symb(F, VARIABLE_SYMB, "n");
  symb *i = make_symb(F, VARIABLE_SYMB, "i");
  symb *j = make_symb(F, VARIABLE_SYMB, "j");
  symb *report = make_symb(F, PROCEDURE_SYMB, "report");
  a->type = tarr;
  n->type = i->type = j->type = tint;
  // The parameters are chained from in_list through next_in: a, then n. unp_print_varlist walks
  // this chain and writes "a, n".
  solve->entry.Template.in_list = a;
  a->entry.var_decl.next_in = n;

  Label *l10 = make_label(F, 10);
  Label *l20 = make_label(F, 20);

  // Statements in pre-order, so that the thread follows the tree.
  bfnd *global = stmt(GLOBAL_STMT);
  F->global_bfnd = global;
  bfnd *hedr = stmt(PROC_HEDR_STMT, solve);
  solve->entry.Template.func_hedr = hedr;
  bfnd *decl_int = stmt(VAR_DECL_STMT, nullptr, list({ref(n), ref(i), ref(j)}), type_expr(tint));
  // Here the index list holds the declared bound 100, not a subscript, so the node is made
  // directly instead of through elem.
  bfnd *decl_real =
      stmt(VAR_DECL_STMT, nullptr, list({make_llnd(F, ARRAY_REF_EXPR, list({num(100)}), nullptr, a)}),
           type_expr(treal));
  llnd *block = make_llnd(F, PAREN_PAIR_816_EXPR, list({make_llnd(F, BLOCK_DIST_EXPR, nullptr, nullptr, nullptr)}),
                          nullptr, nullptr);
  bfnd *dist = stmt(HPF_DISTRIBUTE_STMT, nullptr, list({ref(a)}), nullptr, block);

  bfnd *do10 = stmt(FOR_STMT, i, make_llnd(F, DDOT_EXPR, num(1), ref(n), nullptr));
  // lbl_ptr names the label that ends the loop, while label on cont10 marks the statement that
  // carries it. The j loop has no lbl_ptr and ends with enddo in the text.
  do10->entry.Template.lbl_ptr = l10;
  bfnd *zero = stmt(ASSIGN_STMT, nullptr, elem(a, i), text(FLOAT_VAL_EXPR, "0.0"));
  bfnd *cont10 = stmt(CONTINUE_STMT);
  cont10->label = l10;
  // The tree keeps this end record although the text shows nothing after "10 continue" for it.
  bfnd *end10 = stmt(CONTROL_END_STMT);

  bfnd *doj = stmt(FOR_STMT, j, make_llnd(F, DDOT_EXPR, num(1), ref(n), nullptr));
  bfnd *ifs = stmt(IF_THEN_ELSE_STMT, nullptr,
                   make_llnd(F, GT_OP_EXPR, elem(a, j), text(FLOAT_VAL_EXPR, "1.0"), nullptr));
  bfnd *one = stmt(ASSIGN_STMT, nullptr, elem(a, j), text(FLOAT_VAL_EXPR, "1.0"));
  // Each branch of the IF has its own end record, yet the text has a single endif.
  bfnd *endif1 = stmt(CONTROL_END_STMT);
  bfnd *elif = stmt(ELSE_IF_STMT, nullptr,
                    make_llnd(F, LT_OP_EXPR, elem(a, j), text(FLOAT_VAL_EXPR, "0.0"), nullptr));
  bfnd *clip = stmt(ASSIGN_STMT, nullptr, elem(a, j), text(FLOAT_VAL_EXPR, "0.0"));
  bfnd *jump = stmt(GOTO_STMT, nullptr, nullptr, nullptr, make_llnd_label(F, LABEL_REF_EXPR, l20));
  bfnd *endif2 = stmt(CONTROL_END_STMT);
  bfnd *endj = stmt(CONTROL_END_STMT);

  bfnd *cont20 = stmt(CONTINUE_STMT);
  cont20->label = l20;
  symb *alpha = make_symb(F, VARIABLE_SYMB, "alpha_coefficient");
  symb *beta = make_symb(F, VARIABLE_SYMB, "beta_coefficient");
  symb *gamma = make_symb(F, VARIABLE_SYMB, "gamma_coefficient");
  alpha->type = beta->type = gamma->type = treal;
  // The string is stored with one apostrophe; the doubled one in the text belongs to the Fortran
  // spelling.
  llnd *args = list({ref(a), ref(n), ref(alpha), ref(beta), ref(gamma), text(STRING_VAL_EXPR, "it's done")});
  bfnd *call = stmt(CALL_STMT, nullptr, make_llnd(F, PROC_CALL_EXPR, args, nullptr, report));
  bfnd *end = stmt(CONTROL_END_STMT);

  adopt(global, {hedr});
  adopt(hedr, {decl_int, decl_real, dist, do10, doj, cont20, call, end});
  adopt(do10, {zero, cont10, end10});
  adopt(doj, {ifs, endj});
  adopt(ifs, {one, endif1});
  // The ELSE IF is a child in the second list of the IF, and its own second list holds the final
  // ELSE part.
  adopt(ifs, {elif, endif2}, true);
  adopt(elif, {clip});
  adopt(elif, {jump}, true);
  l10->statbody = cont10;
  l20->statbody = cont20;
  l10->scope = l20->scope = hedr;
  // Runs after the last make_symb, so symbols created late, such as the three coefficients, get
  // the scope too.
  for (symb *s = F->head_symb; s; s = s->thread) s->scope = hedr;

  proj_obj *proj = static_cast<proj_obj *>(calloc(1, sizeof(proj_obj)));
  proj->proj_name = copys("sample");
  proj->file_chain = static_cast<blob *>(calloc(1, sizeof(blob)));
  // The chain link is typed as a statement pointer but holds a file here, so a reader must cast it
  // back.
  proj->file_chain->ref = reinterpret_cast<bfnd *>(F);
  cur_proj = proj;
  cur_file = pointer_on_file_proj = F;
  return F;
}
