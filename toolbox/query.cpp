// Project queries for browsing tools.
#include "tb_query.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "nodecodes.h"
#include "tb_alloc.h"
#include "tb_project.h"
#include "tb_records.h"
#include "tb_tree.h"
#include "unparse.h"

// Answers a browsing tool's questions about the project files: their names, units, calls, types,
// dependences, properties and symbol kinds. Most answers are lists of blob1 cells; a cell holds a
// record or text under tag 1, or a nested list under tag 0. GetProjInfo and GetProcInfo gather
// cells in a shared result list that they reset first, while the others return lists of their own.
// Statement, expression and type text comes from the unparser through tables indexed by the global
// language. GetDepInfo sets the loop pointer below before search_deps, whose filter reads it.
bfnd *current_par_loop = nullptr;

namespace {

blob1 *result_first = nullptr;  // the result list under construction
// Must be the true last cell of the list, because insert_info_nd links there without searching.
blob1 *result_last = nullptr;
bool call_found = false;  // stops the expression search of one statement

// Indexed by dependence type; depCell checks against the count of 5, so a new entry needs that
// test changed too.
const char *const depstrs[] = {"flow", "anti", "output", "huh??", "got me?"};
// Indexed by direction code 0 to 7, the range dirText checks.
const char *const dirstrs[] = {"  ", "= ", "- ", "0-", "+ ", "0+", ". ", "+-"};

template <class... A> void setError(const char *fmt, A... args) {
  snprintf(db_err_msg, sizeof db_err_msg, fmt, args...);
}

// Forgets the old list without freeing it, since the previous query handed those cells to its
// caller.
void resetResult() { result_first = result_last = nullptr; }

// The result indexes the two-entry Unparse tables, Fortran first and C second. A language other
// than C is treated as Fortran.
int lang() { return language == LANG_C ? LANG_C : LANG_FORTRAN; }

// A null symbol, identifier or name simply does not match, so callers need no checks of their own.
bool named(const symb *s, const char *name) { return s && s->ident && name && !strcmp(s->ident, name); }

// The expression operands; array operators keep a dimension number in word 1.
llnd *op1(llnd *e) {
  // Returning null keeps the recursive searches from following that number as if it were a
  // pointer.
  if (e->variant == ARRAY_OP_326_EXPR || e->variant == ARRAY_OP_327_EXPR) return nullptr;
  return e->entry.Template.ll_ptr1;
}
llnd *op2(llnd *e) { return e->entry.Template.ll_ptr2; }

// ------------------------------------------------------------ text producers

// The unparser's text without trailing blanks, copied.
char *bufferCopy(const char *text) {
  std::string s = text ? text : "";
  // "x + y  " has its last non-blank at 4, so the erase starts at 5. For text of blanks alone npos
  // + 1 wraps to 0 and the whole string goes.
  s.erase(s.find_last_not_of(' ') + 1);
  return copys(s.c_str());
}

// The statement alone: its comments and child statements are hidden while it
// prints, and only its first line is kept.
char *stmtText(bfnd *bf) {
  if (!bf) return nullptr;
  Init_Unparser();
  auto &t = bf->entry.Template;
  // The tree itself is changed while the statement prints, so the lists and CommentOut must be put
  // back before anything else uses them.
  blob *l1 = t.bl_ptr1, *l2 = t.bl_ptr2;
  int comments = CommentOut;
  t.bl_ptr1 = nullptr;
  t.bl_ptr2 = nullptr;
  CommentOut = 1;
  Tool_Unparse_Bif(bf);
  CommentOut = comments;
  t.bl_ptr1 = l1;
  t.bl_ptr2 = l2;
  std::string line;
  const char *p = Buf_address;
  while (*p == '\n' || *p == ' ') p++;
  while (*p && *p != '\n') line += *p++;
  // A leading label keeps one blank before the statement.
  size_t digits = line.find_first_not_of("0123456789");
  // For "10    x = 1" digits is 2 and text is 6, so three blanks from position 3 go and "10 x = 1"
  // remains. A digits of 0 means there is no label.
  if (digits != 0 && digits != std::string::npos && line[digits] == ' ') {
    size_t text = line.find_first_not_of(' ', digits);
    if (text != std::string::npos) line.erase(digits + 1, text - digits - 1);
  }
  return copys(line.c_str());
}

// Unlike stmtText this leaves the child statements in place and keeps the line breaks.
char *blockText(bfnd *bf) {
  if (!bf) return nullptr;
  char *text = UnparseBifToBuf(bf);
  return copys(text ? text : "");
}

char *exprText(llnd *ll) {
  if (!ll) return nullptr;
  Init_Unparser();
  return bufferCopy(Tool_Unparse2_LLnode(ll));
}

char *symbText(symb *s) {
  if (!s) return nullptr;
  Init_Unparser();
  return bufferCopy(Tool_Unparse_Symbol(s));
}

char *typeText(data_type *t) {
  if (!t) return nullptr;
  Init_Unparser();
  return bufferCopy(Tool_Unparse_Type(t));
}

// Looks the language up at each call, so the default unparse_type follows a change of language.
char *currentTypeText(data_type *t) { return UnparseType[lang()](t); }

// ------------------------------------------------------------------ lookups

// The file a global statement belongs to.
file_obj *fileOfGlobal(bfnd *g) {
  if (!g) return nullptr;
  // A global statement has no parent statement, and this slot can hold its file instead. Walks up
  // control_parent must therefore stop at GLOBAL_STMT, or they would read a file as a statement.
  if (g->control_parent) return reinterpret_cast<file_obj *>(g->control_parent);
  for (blob *b = cur_proj ? cur_proj->file_chain : nullptr; b; b = b->next)
    if (blob_file(b)->global_bfnd == g || blob_file(b)->head_bfnd == g) return blob_file(b);
  return nullptr;
}

bfnd *globalOf(bfnd *bf) {
  while (bf && bf->variant != GLOBAL_STMT) bf = bf->control_parent;
  return bf;
}

bfnd *fileGlobal(file_obj *fi) { return fi->global_bfnd ? fi->global_bfnd : fi->head_bfnd; }

// A program unit of the current project by name, and its file.
bfnd *findUnit(const char *name, file_obj **fi) {
  if (!cur_proj || !cur_proj->hash_tbl || !name) return nullptr;
  // Different names can share a bucket, so the name is compared as well. *fi is set just when a
  // unit is found.
  for (blob *b = cur_proj->hash_tbl[hash(name)]; b; b = b->next) {
    if (b->ref && named(b->ref->entry.Template.symbol, name)) {
      *fi = fileOfGlobal(globalOf(b->ref));
      return b->ref;
    }
  }
  return nullptr;
}

// Compares whole names, so a path and its bare file name are different files here.
file_obj *projectFile(proj_obj *proj, const char *name) {
  for (blob *b = proj ? proj->file_chain : nullptr; b && name; b = b->next) {
    file_obj *f = blob_file(b);
    if (f && f->filename && !strcmp(f->filename, name)) return f;
  }
  return nullptr;
}

// The units of a file that the project's unit table holds.
bool isTableUnit(const file_obj *fi, const bfnd *unit) {
  // Repeats the test of entersUnitTable in project.cpp; the two must be changed together.
  return unit && (fi->lang == LANG_FORTRAN || (fi->lang == LANG_C && unit->variant == FUNC_HEDR_STMT));
}

// Copies the file name but takes source as it is, so pass text made for this cell, or null.
blob1 *infoCell(const char *filename, int g_line, int l_line, char *source) {
  return make_blob1(1, make_obj_info(filename ? copys(filename) : nullptr, g_line, l_line, source), nullptr);
}

blob1 *stmtCell(file_obj *fi, bfnd *bf, char *source) {
  return infoCell(fi ? fi->filename : nullptr, bf->g_line, bf->l_line, source);
}

// A statement's symbol; a call built as a procedure-call expression names
// the procedure there.
symb *stmtSymbol(bfnd *bf) {
  symb *s = bf->entry.Template.symbol;
  llnd *e = bf->entry.Template.ll_ptr1;
  if (!s && bf->variant == CALL_STMT && e && e->variant == PROC_CALL_EXPR) s = e->entry.Template.symbol;
  return s;
}

char *stmtName(bfnd *bf) {
  symb *s = stmtSymbol(bf);
  return s && s->ident ? copys(s->ident) : nullptr;
}

// --------------------------------------------------------------- call search

bool isCall(int v) { return v == PROC_CALL_EXPR || v == FUNC_CALL_EXPR || v == FUNC_DECLARATOR_EXPR; }
bool searchable(int v) { return v >= 311 && v <= 499; }

// Adds the whole statement at its first call and then stops: a statement containing both f(x) and
// g(y) gives one cell.
void proc_ref_in_llnd(file_obj *fi, bfnd *bif, llnd *ll) {
  if (!ll || call_found) return;
  if (isCall(ll->variant)) {
    insert_info_nd(stmtCell(fi, bif, UnparseBfnd[lang()](bif)));
    call_found = true;
    return;
  }
  if (!searchable(ll->variant)) return;
  proc_ref_in_llnd(fi, bif, op1(ll));
  proc_ref_in_llnd(fi, bif, op2(ll));
}

void find_proc_call(file_obj *fi, bfnd *bif) {
  if (!bif) return;
  auto &t = bif->entry.Template;
  int v = bif->variant;
  // A call statement is reported at once, without a search of its arguments.
  if (v == CALL_STMT || v == FUNC_CALL_EXPR) {
    insert_info_nd(stmtCell(fi, bif, UnparseBfnd[lang()](bif)));
    return;
  }
  // Each child clears the flag again, so this statement's expressions have to be searched before
  // its children.
  call_found = false;
  if (v == IF_THEN_ELSE_STMT || v == ELSE_IF_STMT) {
    proc_ref_in_llnd(fi, bif, t.ll_ptr1);
    for (blob *b = t.bl_ptr1; b; b = b->next) find_proc_call(fi, b->ref);
    for (blob *b = t.bl_ptr2; b; b = b->next) find_proc_call(fi, b->ref);
    return;
  }
  proc_ref_in_llnd(fi, bif, t.ll_ptr1);
  proc_ref_in_llnd(fi, bif, t.ll_ptr2);
  proc_ref_in_llnd(fi, bif, t.ll_ptr3);
  switch (v) {
    case GLOBAL_STMT: case PROG_HEDR_STMT: case PROC_HEDR_STMT: case BASIC_BLOCK_STMT:
    case LOOP_106_STMT: case FOR_STMT: case WHILE_STMT: case CDOALL_STMT: case LOOP_125_STMT:
    case FUNC_HEDR_STMT: case ARITH_IF_STMT: case LOG_IF_STMT:
      for (blob *b = t.bl_ptr1; b; b = b->next) find_proc_call(fi, b->ref);
      break;
    default:
      break;
  }
}

// ----------------------------------------------------------------- call tree

// One cell per call node below ll, named by the called symbol.
blob1 *proc_ref_llnd(file_obj *fi, bfnd *bif, llnd *ll) {
  // Does not stop at a call but goes on into its operands, so a call nested in another gets its
  // own cell after the outer one.
  if (!ll || !searchable(ll->variant)) return nullptr;
  blob1 *cells = nullptr;
  if (isCall(ll->variant)) {
    symb *s = ll->entry.Template.symbol;
    cells = stmtCell(fi, bif, s && s->ident ? copys(s->ident) : nullptr);
  }
  cells = append_blob1_nd(cells, proc_ref_llnd(fi, bif, op1(ll)));
  return append_blob1_nd(cells, proc_ref_llnd(fi, bif, op2(ll)));
}

// With all3 false just the first expression is searched, which is where an if keeps its condition.
blob1 *exprCalls(file_obj *fi, bfnd *bif, bool all3) {
  auto &t = bif->entry.Template;
  blob1 *cells = proc_ref_llnd(fi, bif, t.ll_ptr1);
  if (!all3) return cells;
  cells = append_blob1_nd(cells, proc_ref_llnd(fi, bif, t.ll_ptr2));
  return append_blob1_nd(cells, proc_ref_llnd(fi, bif, t.ll_ptr3));
}

blob1 *ext_proc_call(file_obj *fi, blob *bl);

// Builds a tag 0 cell whose ref is a list: a head with the word and the line, then the members.
// Without members it gives null, so an if or loop that calls nothing leaves no trace in the tree.
blob1 *group(file_obj *fi, bfnd *bif, const char *word, blob1 *members) {
  if (!members) return nullptr;
  blob1 *head = stmtCell(fi, bif, copys(word));
  head->next = members;
  return make_blob1(0, head, nullptr);
}

blob1 *ext_proc_call(file_obj *fi, blob *bl) {
  blob1 *tree = nullptr;
  for (; bl; bl = bl->next) {
    bfnd *bif = bl->ref;
    if (!bif) continue;
    auto &t = bif->entry.Template;
    blob1 *part = nullptr;
    switch (bif->variant) {
      // Both branches join one group. With f called in the condition, a in the first branch and b
      // in the second, the list reads "if", f, a, b.
      case IF_THEN_ELSE_STMT: case ELSE_IF_STMT: {
        blob1 *m = exprCalls(fi, bif, false);
        m = append_blob1_nd(m, ext_proc_call(fi, t.bl_ptr1));
        part = group(fi, bif, "if", append_blob1_nd(m, ext_proc_call(fi, t.bl_ptr2)));
        break;
      }
      case LOOP_106_STMT: case FOR_STMT: case WHILE_STMT: case PARFOR_STMT: case PAR_STMT:
        part = group(fi, bif, "loop", append_blob1_nd(exprCalls(fi, bif, true), ext_proc_call(fi, t.bl_ptr1)));
        break;
      // These loops are walked through bl_ptr2, the ones above through bl_ptr1.
      case CDOALL_STMT: case LOOP_125_STMT:
        part = group(fi, bif, "loop", append_blob1_nd(exprCalls(fi, bif, true), ext_proc_call(fi, t.bl_ptr2)));
        break;
      case CALL_STMT: case FUNC_CALL_EXPR:
        part = stmtCell(fi, bif, stmtName(bif));
        break;
      default:
        // Just the expressions are searched here; child statements of other variants are not
        // entered.
        part = exprCalls(fi, bif, true);
        break;
    }
    tree = append_blob1_nd(tree, part);
  }
  return tree;
}

// ---------------------------------------------------------------- dependences

blob1 *textCell(const char *text) { return make_blob1(1, copys(text), nullptr); }

const char *dirText(int d) { return d >= 0 && d < 8 ? dirstrs[d] : "? "; }

// The cell has tag 1 like those of infoCell, but its ref is the text itself and not an obj_info,
// so readers of a dependence list must treat it differently.
blob1 *depCell(dep *d) {
  char text[DEP_TEXT_SIZE];
  const char *name = d->symbol && d->symbol->ident ? d->symbol->ident : "";
  // The cast turns a negative byte into a large number, -1 into 255, so the single test below is
  // enough to guard the table.
  int type = static_cast<unsigned char>(d->type);
  snprintf(text, sizeof text, "id:%s type:%s to line %d dir_vect =(%s,%s,%s)\n", name,
           type < 5 ? depstrs[type] : "?", d->to.stmt ? d->to.stmt->g_line : 0, dirText(d->direct[1]),
           dirText(d->direct[2]), dirText(d->direct[3]));
  return textCell(text);
}

// A statement counts as inside when it is the loop itself or has it among its ancestors. The walk
// stops at the global statement, whose parent slot can hold a file.
bool same_loop(bfnd *s) {
  for (; s && s->variant != GLOBAL_STMT; s = s->control_parent)
    if (s == current_par_loop) return true;
  return false;
}

blob1 *search_deps(blob1 *nb, blob *q, int depth) {
  for (; q; q = q->next) {
    bfnd *bf = q->ref;
    if (!bf) continue;
    for (dep *d = bf->entry.Template.dep_ptr1; d; d = d->from_fwd) {
      // The bound test comes first, so a loop nested deeper than the vector has no entry to read
      // and nothing counts as carried. Codes 0 and 1, blank and "=", do not count either.
      bool carried = depth >= 0 && depth < static_cast<int>(sizeof d->direct) && d->direct[depth] > 1;
      bool array = d->symbol && d->symbol->type && d->symbol->type->variant == TYPE_ARRAY;
      // Array symbols count with whatever type, other symbols only for type 0, flow, and both ends
      // must lie in the loop.
      if (carried && (array || d->type == 0) && same_loop(d->from.stmt) && same_loop(d->to.stmt))
        nb = append_blob1_nd(nb, depCell(d));
    }
    // Nested statements are searched at the same depth, because the question is still about the
    // outer loop.
    nb = search_deps(nb, bf->entry.Template.bl_ptr1, depth);
    nb = search_deps(nb, bf->entry.Template.bl_ptr2, depth);
  }
  return nb;
}

// Decides which ancestors GetDepInfo counts, and so which entry of the direction vector is tested.
bool isLoopForDepth(int v) { return v == FOR_STMT || v == CDOALL_STMT || v == WHILE_STMT || v == LOOP_108_STMT; }

// ------------------------------------------------------------------- symbols

bool labelNamed(const Label *l, const char *name) {
  if (!l || !name) return false;
  if (l->label_name && named(l->label_name, name)) return true;
  // The number is compared as text: label 100 matches "100" but not "0100".
  return std::to_string(l->stateno) == name;
}

// These numbers are what FindRef and SymbType return to callers, so they must not be renumbered.
// -1 means the node is not a reference by name.
int refKind(int v) {
  switch (v) {
    case FUNC_CALL_EXPR: return 2;
    case CONST_REF_EXPR: return 3;
    case VAR_REF_EXPR: return 4;
    case ARRAY_REF_EXPR: return 5;
    case RECORD_REF_EXPR: return 6;
    case REF_310_EXPR: return 7;
    case LABEL_REF_EXPR: return 8;
    case OBJECT_LIST_EXPR: return 9;
    default: return -1;
  }
}

}  // namespace

// -------------------------------------------------------------- producers

char *funparse_bfnd(bfnd *bf) { return stmtText(bf); }
// The paired Fortran and C functions share one body; they exist separately to fill the two table
// slots.
char *cunparse_bfnd(bfnd *bf) { return stmtText(bf); }
char *funparse_blck(bfnd *bf) { return blockText(bf); }
char *cunparse_blck(bfnd *bf) { return blockText(bf); }
char *funparse_llnd(llnd *ll) { return exprText(ll); }
char *cunparse_llnd(llnd *ll) { return exprText(ll); }
char *funparse_symb(symb *s) { return symbText(s); }
char *cunparse_symb(symb *s) { return symbText(s); }
char *funparse_type(data_type *t) { return typeText(t); }
char *cunparse_type(data_type *t) { return typeText(t); }

// In this and the tables below slot 0 is Fortran and slot 1 is C, matching the index lang()
// returns.
const bfnd_text_fn UnparseBfnd[2] = {funparse_bfnd, cunparse_bfnd};
const bfnd_text_fn UnparseBlock[2] = {funparse_blck, cunparse_blck};
const llnd_text_fn UnparseLlnd[2] = {funparse_llnd, cunparse_llnd};
const symb_text_fn UnparseSymb[2] = {funparse_symb, cunparse_symb};
const type_text_fn UnparseType[2] = {funparse_type, cunparse_type};
// GetTypeDef prints through this pointer, so setting it changes the output there; a null falls
// back to currentTypeText.
type_text_fn unparse_type = currentTypeText;

// ------------------------------------------------------------ makers, lists

obj_info *alloc_info() { return static_cast<obj_info *>(calloc(1, sizeof(obj_info))); }

// Stores ref as given, without copying. Tag 0 says that ref is another blob1 list, as group makes
// it.
blob1 *make_blob1(char tag, void *ref, blob1 *next) {
  blob1 *b = static_cast<blob1 *>(calloc(1, sizeof(blob1)));
  if (!b) return nullptr;
  b->tag = tag;
  b->ref = ref;
  b->next = next;
  return b;
}

// Keeps both pointers as passed, so they must last as long as the record.
obj_info *make_obj_info(char *filename, int g_line, int l_line, char *source) {
  obj_info *o = alloc_info();
  if (!o) return nullptr;
  o->filename = filename;
  o->g_line = g_line;
  o->l_line = l_line;
  o->source = source;
  return o;
}

// Either list may be null, and b2 is linked in, not copied, so it must not be appended to a second
// list.
blob1 *append_blob1_nd(blob1 *b1, blob1 *b2) {
  if (!b1) return b2;
  blob1 *last = b1;
  while (last->next) last = last->next;
  last->next = b2;
  return b1;
}

void insert_info_nd(blob1 *cell) {
  if (!cell) return;
  if (result_last)
    result_last->next = cell;
  else
    result_first = cell;
  result_last = cell;
  while (result_last->next) result_last = result_last->next;
}

// ------------------------------------------------------------------ queries

blob1 *GetProjInfo(const char *proj_name, int info) {
  // info 1 lists files, 2 the table units, 4 the C units that are not functions, and 5 source
  // names by group. Another value gives an empty list, which is null.
  resetResult();
  proj_obj *proj = nullptr;
  for (blob *b = head_proj; b && proj_name; b = b->next) {
    proj_obj *p = reinterpret_cast<proj_obj *>(b->ref);
    if (p && p->proj_name && !strcmp(p->proj_name, proj_name)) {
      proj = p;
      break;
    }
  }
  if (!proj) {
    setError("GetProjInfo -- no such project \"%s\"", proj_name ? proj_name : "");
    return nullptr;
  }
  if (info == 5) {
    std::vector<const char *> groups[3];  // "c" names, "h" names, the others
    for (blob *b = proj->file_chain; b; b = b->next) {
      for (file_name *n = blob_file(b)->head_file; n; n = n->next) {
        if (!n->name || !*n->name) continue;
        char last = n->name[strlen(n->name) - 1];
        // Goes by the last letter alone: "main.c" falls in group 0, "defs.h" in 1 and "main.f" in
        // 2.
        std::vector<const char *> &g = groups[last == 'c' ? 0 : last == 'h' ? 1 : 2];
        bool seen = false;
        // Names ending in h are listed once, however many files include them; the other groups
        // keep duplicates.
        for (const char *h : g) seen = seen || (last == 'h' && !strcmp(h, n->name));
        // A group stops at 100 names and the rest are left out.
        if (!seen && g.size() < 100) g.push_back(n->name);
      }
    }
    for (auto &g : groups)
      for (const char *name : g) insert_info_nd(infoCell(name, 0, 0, nullptr));
    return result_first;
  }
  for (blob *b = proj->file_chain; b; b = b->next) {
    file_obj *fi = blob_file(b);
    if (info == 1) {
      insert_info_nd(infoCell(fi->filename, 0, 0, nullptr));
      continue;
    }
    if (info != 2 && !(info == 4 && language == LANG_C)) continue;
    bfnd *g = fileGlobal(fi);
    for (blob *u = g ? g->entry.Template.bl_ptr1.get() : nullptr; u; u = u->next) {
      bfnd *unit = u->ref;
      if (!unit || (info == 2 && !isTableUnit(fi, unit)) || (info == 4 && unit->variant == FUNC_HEDR_STMT))
        continue;
      // The name comes from the statement's own record and not from the project file, so a unit
      // keeps the name stored with it.
      insert_info_nd(infoCell(unit->filename ? unit->filename->name : nullptr, unit->g_line, unit->l_line,
                              UnparseBfnd[lang()](unit)));
    }
  }
  return result_first;
}

blob1 *GetProcInfo(const char *proc_name, int info) {
  resetResult();
  if (info != 1 && info != 2 && info != 4 && info != 5 && info != 6 && info != 7 && info != 8) {
    setError("GetProcInfo -- No such info available");
    return nullptr;
  }
  file_obj *fi = nullptr;
  bfnd *unit = findUnit(proc_name, &fi);
  // Codes 4 and 8 are accepted but give an empty result with no message, as does an unknown
  // procedure.
  if (!unit || info == 4 || info == 8) return nullptr;
  auto &t = unit->entry.Template;
  switch (info) {
    case 1:
    case 2: {
      llnd *e = info == 1 ? t.ll_ptr3 : t.ll_ptr2;
      // Where the node has a second operand, that operand is printed in its place.
      if (e && e->entry.Template.ll_ptr2) e = e->entry.Template.ll_ptr2;
      insert_info_nd(stmtCell(fi, unit, UnparseLlnd[lang()](e)));
      break;
    }
    case 5: {
      std::string text;
      char *part = UnparseBfnd[lang()](unit);
      if (part) text = part;
      free(part);
      // Follows the parameters by next_in and puts each on its own line under the header.
      for (symb *p = t.symbol ? t.symbol->entry.Template.in_list.get() : nullptr; p; p = p->entry.var_decl.next_in) {
        part = UnparseSymb[lang()](p);
        text += "\n";
        if (part) text += part;
        free(part);
      }
      if (text.size() > 999) text.resize(999);  // the text of one cell is at most 1,000 bytes
      insert_info_nd(stmtCell(fi, unit, copys(text.c_str())));
      break;
    }
    case 6:
      // A flat list of the statements that contain calls; case 7 gives the names as a nested tree
      // instead.
      for (blob *b = t.bl_ptr1; b; b = b->next) find_proc_call(fi, b->ref);
      break;
    case 7: {
      // The unit's own cell leads the list, so a unit without calls still gives one cell.
      blob1 *head = stmtCell(fi, unit, stmtName(unit));
      head->next = ext_proc_call(fi, t.bl_ptr1);
      insert_info_nd(head);
      break;
    }
  }
  return result_first;
}

blob1 *GetVarInfo(const char *, int, const char *) { return nullptr; }

void check_llnd(bfnd *bf, llnd *ll, int, const char *) { useChainVisitExpr(bf, ll); }

blob1 *GetTypeInfo(const char *, const char *) { return nullptr; }

blob1 *GetTypeDef(const char *type_name, const char *proc_name) {
  type_text_fn print = unparse_type ? unparse_type : currentTypeText;
  if (proc_name) {
    file_obj *fi = nullptr;
    if (!findUnit(proc_name, &fi) || !fi) {
      setError("GetTypeDef -- no such procedure \"%s\"", proc_name);
      return nullptr;
    }
    // Searches the symbol table of the whole file holding the procedure and takes the first match.
    // The cell carries the procedure name where a file name usually stands.
    for (hash_entry *e = fi->hash_tbl && type_name ? fi->hash_tbl[hash(type_name)] : nullptr; e; e = e->next_entry)
      if (named(e->id_attr, type_name)) return infoCell(proc_name, 0, 0, print(e->id_attr->type));
    setError("GetTypeDef -- No such type \"%s\"", type_name ? type_name : "");
    return nullptr;
  }
  blob1 *found = nullptr;
  for (blob *b = cur_proj && type_name ? cur_proj->file_chain : nullptr; b; b = b->next) {
    file_obj *fi = blob_file(b);
    for (hash_entry *e = fi->hash_tbl ? fi->hash_tbl[hash(type_name)] : nullptr; e; e = e->next_entry) {
      symb *s = e->id_attr;
      if (!named(s, type_name)) continue;
      // Without a procedure each match in the project gets a cell, and the name of the enclosing
      // scope stands in the file name field.
      symb *scope = s->scope ? s->scope->entry.Template.symbol.get() : nullptr;
      blob1 *cell = infoCell(scope ? scope->ident : nullptr, 0, 0, print(s->type));
      // Added at the front, so matches come out in the reverse of the order found.
      cell->next = found;
      found = cell;
    }
  }
  return found;
}

bfnd *FindBifNode(const char *filename, int line) {
  file_obj *fi = projectFile(cur_proj, filename);
  if (!fi) {
    setError("No such file \"%s\" in this project", filename ? filename : "");
    return nullptr;
  }
  // The file name is passed on because a file's tree can hold statements recorded under another
  // name, and a line number alone would not tell them apart.
  return rec_num_search(fileGlobal(fi), line, filename);
}

// Checks a statement before its children and bl_ptr1 before bl_ptr2, so of several statements on
// one line the outermost is returned.
bfnd *rec_num_search(bfnd *bf, int num, const char *fname) {
  if (!bf) return nullptr;
  if (bf->g_line == num && bf->filename && bf->filename->name && fname && !strcmp(bf->filename->name, fname))
    return bf;
  for (blob *b = bf->entry.Template.bl_ptr1; b; b = b->next)
    if (bfnd *r = rec_num_search(b->ref, num, fname)) return r;
  for (blob *b = bf->entry.Template.bl_ptr2; b; b = b->next)
    if (bfnd *r = rec_num_search(b->ref, num, fname)) return r;
  return nullptr;
}

// Returns the stored value itself, not a copy. put_prop adds at the front, so the newest value for
// a name is found.
char *bget_prop(bfnd *bf, const char *pname) {
  for (prop_link *p = bf ? bf->prop_list : nullptr; p && pname; p = p->next)
    if (p->prop_name && !strcmp(p->prop_name, pname)) return p->prop_val;
  return nullptr;
}

char *get_prop(const char *fname, int line_no, const char *pname) {
  bfnd *bf = FindBifNode(fname, line_no);
  return bf ? bget_prop(bf, pname) : nullptr;
}

// Returns 0 on success and 1 on failure.
int put_prop(const char *fname, int line_no, const char *pname, const char *value) {
  bfnd *bf = FindBifNode(fname, line_no);
  if (!bf) return 1;
  prop_link *p = static_cast<prop_link *>(calloc(1, sizeof(prop_link)));
  if (!p) {
    setError("put_prop -- No more space");
    return 1;
  }
  // The name is kept by address and must outlive the statement, as a string literal does; the
  // value is copied.
  p->prop_name = const_cast<char *>(pname);
  p->prop_val = copys(value);
  p->next = bf->prop_list;
  bf->prop_list = p;
  return 0;
}

blob1 *GetDepInfo(const char *filename, int line) {
  bfnd *bf = FindBifNode(filename, line);
  if (!bf) return nullptr;
  if (bf->variant == FOR_STMT) {
    current_par_loop = bf;
    int depth = 0;
    // The loop counts itself, so an outermost loop has depth 1 and one directly inside it depth 2,
    // and direct[2] is then tested.
    for (bfnd *s = bf; s && s->variant != GLOBAL_STMT; s = s->control_parent)
      if (isLoopForDepth(s->variant)) depth++;
    // This heading is the first cell, so the list for a loop is not empty even when nothing
    // inhibits it.
    blob1 *list = textCell("Essential dependences inhibiting parallelization of loop are:\n");
    return search_deps(list, bf->entry.Template.bl_ptr1, depth);
  }
  blob1 *list = nullptr;
  // For other statements each dependence leaving the statement is listed unfiltered, and having
  // none gives null.
  for (dep *d = bf->entry.Template.dep_ptr1; d; d = d->from_fwd) list = append_blob1_nd(list, depCell(d));
  return list;
}

int SymbType(const char *filename, int line, const char *name) {
  bfnd *bf = FindBifNode(filename, line);
  if (!bf) return -1;
  auto &t = bf->entry.Template;
  // The statement's own symbol is tried first. When its variant has no kind here, the search goes
  // on in the expressions.
  if (named(stmtSymbol(bf), name)) {
    switch (bf->variant) {
      case PROG_HEDR_STMT: return 0;
      case PROC_HEDR_STMT: return 1;
      case CALL_STMT: case FUNC_HEDR_STMT: return 2;
      default: break;
    }
  }
  for (llnd *e : {t.ll_ptr1.get(), t.ll_ptr2.get(), t.ll_ptr3.get()}) {
    int kind = FindRef(e, name);
    if (kind != -1) return kind;
  }
  setError("No such symbol \"%s\" in line %d", name ? name : "", line);
  return -1;
}

int FindRef(llnd *ll, const char *name) {
  if (!ll) return -1;
  int kind = refKind(ll->variant);
  // A label reference keeps a label where other nodes keep a symbol, so kind 8 must be compared
  // through labelNamed.
  if (kind == 8 ? labelNamed(ll->entry.label_ref.lab_ptr, name) : kind != -1 && named(ll->entry.Template.symbol, name))
    return kind;
  kind = FindRef(op1(ll), name);
  return kind != -1 ? kind : FindRef(op2(ll), name);
}

// -1 stands for both an unknown line and a statement without a last child.
int EndOfLoop(const char *filename, int line) {
  bfnd *bf = FindBifNode(filename, line);
  bfnd *last = bf ? lastBifInBlobList1(bf) : nullptr;
  return last ? last->g_line : -1;
}

// The chain starts with the file opened last, so its main program is found first. The name belongs
// to the symbol; do not free it.
char *ProjName(proj_obj *proj) {
  for (blob *b = proj ? proj->file_chain : nullptr; b; b = b->next) {
    bfnd *g = fileGlobal(blob_file(b));
    for (blob *u = g ? g->entry.Template.bl_ptr1.get() : nullptr; u; u = u->next)
      if (u->ref && u->ref->variant == PROG_HEDR_STMT && u->ref->entry.Template.symbol)
        return u->ref->entry.Template.symbol->ident;
  }
  return nullptr;
}

int GetLangType(bfnd *bf) {
  // Uses the language stored with the statement's file, which can differ from the global one after
  // another file is read.
  file_obj *fi = fileOfGlobal(globalOf(bf));
  return fi ? fi->lang : -1;
}
