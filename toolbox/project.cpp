// The project and file store.
#include "tb_project.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "nodecodes.h"
#include "tb_alloc.h"
#include "tb_depfile.h"
#include "tb_records.h"
#include "tb_tree.h"

// Loads projects of parse-tree files and keeps, for each project, a chain of files and a hash
// table of program units. Opening runs from the names through OpenProj to open_file, which reads
// the nodes and then builds the file's symbol table and use chains; its units enter the project's
// table after that. Release goes the other way: units leave the table while the nodes can still be
// read, then the index goes, then the nodes. The current project, the current file and the error
// text are globals shared with callers, so most operations act on whichever project was opened or
// selected last.
blob *head_proj = nullptr;
char db_err_msg[DB_ERR_MSG_SIZE];

namespace {

// What the store allocated for each file beyond the reader's records.
struct FileExtras {
  // Stays empty for a file made by new_empty_file, which is how replace_dep knows there is nothing
  // to read again.
  std::string path;           // the parse-tree file read, for replace_dep
  // The symbols' ud_chain lists run through these cells, but this vector is what unindexFile frees
  // them from.
  std::vector<blob *> cells;  // use-chain cells
};
// Keyed by address, so dealloc must erase the entry: a later file allocated at the same address
// would otherwise inherit the old path and cells.
std::unordered_map<file_obj *, FileExtras> extras;

// "FILE: REASON" of the last parse-tree file that could not be read.
std::string unreadable;

// Text too long for the buffer is cut, and a new message replaces the last one, so the final
// setError on a failing path is what the caller sees.
template <class... A> void setError(const char *fmt, A... args) {
  snprintf(db_err_msg, sizeof db_err_msg, fmt, args...);
}

hash_entry **newHashTable() {
  return static_cast<hash_entry **>(calloc(HASH_TABLE_SIZE, sizeof(hash_entry *)));
}

bfnd *globalOf(file_obj *fi) { return fi->global_bfnd ? fi->global_bfnd : fi->head_bfnd; }

// Gives a string even for an unnamed unit, so that entering and removing it hash the same text and
// reach the same bucket.
const char *unitName(bfnd *unit) {
  symb *s = unit->entry.Template.symbol;
  return s && s->ident ? s->ident : "";
}

// enterUnits and removeUnits must agree on this test. For Fortran each non-null child of the
// global statement qualifies, for C just function headers, and for another language nothing.
bool entersUnitTable(int lang, bfnd *unit) {
  return unit && (lang == LANG_FORTRAN || (lang == LANG_C && unit->variant == FUNC_HEDR_STMT));
}

// Enters fi's program units into proj's unit table; false when out of memory.
bool enterUnits(proj_obj *proj, file_obj *fi) {
  bfnd *g = globalOf(fi);
  if (!g) return true;
  for (blob *b = g->entry.Template.bl_ptr1; b; b = b->next) {
    if (!entersUnitTable(fi->lang, b->ref)) continue;
    blob *c = alloc_blob();
    if (!c) {
      setError("open_proj_file -- No more space");
      // Units entered before the failure stay in the table; AddToProj takes them out again through
      // dealloc.
      return false;
    }
    blob *&bucket = proj->hash_tbl[hash(unitName(b->ref))];
    c->ref = b->ref;
    // New cells go to the front of the bucket, so of two units with the same name the one entered
    // later is found first.
    c->next = bucket;
    bucket = c;
  }
  return true;
}

// Cells are matched by node address, not by name, so a unit of the same name from another file
// stays. It reads the global's child list and the unit names, so it has to run before the nodes
// are released.
void removeUnits(proj_obj *proj, file_obj *fi) {
  bfnd *g = globalOf(fi);
  if (!proj || !proj->hash_tbl || !g) return;
  for (blob *b = g->entry.Template.bl_ptr1; b; b = b->next) {
    if (!entersUnitTable(fi->lang, b->ref)) continue;
    blob **link = &proj->hash_tbl[hash(unitName(b->ref))];
    while (*link && (*link)->ref != b->ref) link = &(*link)->next;
    if (blob *c = *link) {
      *link = c->next;
      free(c);
    }
  }
}

// Symbol table and use chains of a file just read.
bool indexFile(file_obj *fi) {
  // fi->lang must be set by now, because gen_udchain picks its walker by it. On failure the table
  // pointer is null, which unindexFile accepts.
  fi->hash_tbl = newHashTable();
  if (!fi->hash_tbl) {
    setError("open_file -- No more space");
    return false;
  }
  build_hash(fi->head_symb, fi->hash_tbl);
  gen_udchain(fi);
  if (debug) dump_udchain(fi);
  return true;
}

// Frees what indexFile made.
void unindexFile(file_obj *fi) {
  // The entries go before the array that leads to them. Symbols still point at the use cells freed
  // below, so free_dep releases the nodes straight afterwards.
  clean_hash_tbl(fi);
  free(fi->hash_tbl);
  fi->hash_tbl = nullptr;
  auto it = extras.find(fi);
  if (it == extras.end()) return;
  for (blob *c : it->second.cells) free(c);
  // Emptying the list and nulling hash_tbl lets this run a second time on the same file without
  // freeing anything twice.
  it->second.cells.clear();
}

// Tries the name as given, then with a suffix: "main" is looked for as "main" and then as
// "main.dep". *opened ends as the last name tried, so it names the right file in messages and for
// a later reread.
FILE *openDep(const char *filename, std::string *opened) {
  *opened = filename;
  if (FILE *f = fopen(filename, "rb")) return f;
  *opened += ".dep";
  return fopen(opened->c_str(), "rb");
}

// Reads the parse-tree file at path into fi; the reader's result.
int readInto(file_obj *fi, FILE *f) {
  // The stream is lent to fi for the length of the read and closed here whatever the result, so
  // callers must not close it or read from it again.
  fi->fid = f;
  int r = readNodes(fi);
  fclose(f);
  fi->fid = nullptr;
  // The language is a global, so it is copied into the file at once, before another read can
  // change it.
  if (r >= 0) fi->lang = language;
  return r;
}

// Returns the cell rather than the file, so that putFile can swap the file in place and
// DelFromProj can unlink it. Names must match exactly.
blob *cellOfFile(proj_obj *proj, const char *filename) {
  if (!proj || !filename) return nullptr;
  for (blob *b = proj->file_chain; b; b = b->next) {
    file_obj *f = blob_file(b);
    if (f && f->filename && !strcmp(f->filename, filename)) return b;
  }
  return nullptr;
}

// The cell's next must be null, as alloc_blob leaves it, or the chain would run on into other
// cells.
void appendFileCell(proj_obj *proj, blob *cell) {
  blob **link = &proj->file_chain;
  while (*link) link = &(*link)->next;
  *link = cell;
}

// Points the current file at repl where it named old.
void replaceCurrent(file_obj *old, file_obj *repl) {
  if (cur_file == old) cur_file = repl;
  if (pointer_on_file_proj == old) pointer_on_file_proj = repl;
}

// Puts fi in the project in place of the file of that name, or else as a
// new last cell. Where no cell can be had, fi is released and no_space is
// the error.
bool putFile(proj_obj *proj, const char *name, file_obj *fi, const char *no_space) {
  // proj has to be cur_proj, as it is for both callers, because dealloc removes the old file's
  // units from cur_proj.
  if (blob *cell = cellOfFile(proj, name)) {
    file_obj *old = blob_file(cell);
    // The file chain reuses the general list cell, so the file pointer is stored under a cast and
    // read back with blob_file. Swapping it here keeps the file's place in the chain.
    cell->ref = reinterpret_cast<bfnd *>(fi);
    // Done before dealloc, so the current-file globals do not keep the address of a freed file.
    replaceCurrent(old, fi);
    dealloc(old);
    return true;
  }
  blob *c = alloc_blob();
  if (!c) {
    setError("%s", no_space);
    dealloc(fi);
    return false;
  }
  c->ref = reinterpret_cast<bfnd *>(fi);
  appendFileCell(proj, c);
  return true;
}

// Takes one name per line. Blanks are dropped wherever they stand, so "a b.dep" becomes "ab.dep",
// and empty lines add nothing.
std::vector<std::string> readProjectFile(FILE *f) {
  std::vector<std::string> names;
  std::string name;
  // c is an int so that EOF stays distinct from the byte 0xFF.
  for (int c; (c = getc(f)) != EOF;) {
    if (c == ' ') continue;
    if (c == '\n') {
      if (!name.empty()) names.push_back(name);
      name.clear();
      continue;
    }
    name += static_cast<char>(c);
  }
  return names;
}

// Returns 0 on success, -2 when the project cannot be opened and -3 when there are no names.
int openFromNames(const char *proj_name, std::vector<std::string> &names) {
  if (names.empty()) {
    fprintf(stderr, "-3 No files in the project\n");
    return -3;
  }
  std::vector<char *> list;
  // These pointers lead into the strings of names, which must stay unchanged until OpenProj
  // returns.
  for (std::string &n : names) list.push_back(&n[0]);
  cur_proj = OpenProj(proj_name, static_cast<int>(list.size()), list.data());
  if (!cur_proj) {
    // A file that did not read is named by the caller, with the reason.
    if (unreadable.empty()) fprintf(stderr, "-2 Cannot open project\n");
    return -2;
  }
  // The chain cannot be empty here, since there was at least one name and each gave a cell.
  // OpenProj adds at the front, so after a, b, c the chain is c, b, a and c becomes the current
  // file.
  cur_file = pointer_on_file_proj = blob_file(cur_proj->file_chain);
  return 0;
}

}  // namespace

// ------------------------------------------------------------ opening

int original_open_proj_toolbox(const char *proj_name, const char *proj_file) {
  FILE *f = proj_file ? fopen(proj_file, "r") : nullptr;
  if (!f) return -1;
  std::vector<std::string> names = readProjectFile(f);
  fclose(f);
  return openFromNames(proj_name, names);
}

// Names start at argv[1]: with argc 3 the project has two files.
int open_proj_toolbox(const char *proj_name, int argc, char **argv) {
  std::vector<std::string> names;
  for (int i = 1; i < argc; i++) names.emplace_back(argv[i] ? argv[i] : "");
  return openFromNames(proj_name, names);
}

proj_obj *OpenProj(const char *pname, int no, char **file_list) {
  proj_obj *proj = static_cast<proj_obj *>(calloc(1, sizeof(proj_obj)));
  blob *pc = alloc_blob();
  if (!proj || !pc) {
    // Either allocation may have succeeded, and free accepts the null one.
    free(proj);
    free(pc);
    return nullptr;
  }
  proj->proj_name = copys(pname ? pname : "");
  pc->ref = reinterpret_cast<bfnd *>(proj);
  pc->next = head_proj;
  head_proj = pc;
  cur_proj = proj;
  proj->hash_tbl = static_cast<blob **>(calloc(HASH_TABLE_SIZE, sizeof(blob *)));
  if (!proj->hash_tbl) return nullptr;
  // open_file clears this as well, but with no files it is not called and an old reason would
  // remain.
  unreadable.clear();
  for (int i = 0; i < no; i++) {
    file_obj *fi = open_file(file_list[i]);
    if (!fi) {
      // A file that opened but did not read keeps its own reason.
      if (unreadable.empty()) setError("OpenProj -- No such file \"%s\"\n", file_list[i] ? file_list[i] : "");
      return nullptr;
    }
    blob *fc = alloc_blob();
    if (!fc) {
      setError("open_proj_file: alloc_blob failed");
      return nullptr;
    }
    fc->ref = reinterpret_cast<bfnd *>(fi);
    fc->next = proj->file_chain;
    proj->file_chain = fc;
    if (!enterUnits(proj, fi)) return nullptr;
  }
  return proj;
}

// The pointer leads into the string itself, so copy the text before the next open_file or OpenProj
// call.
const char *unreadableFile() { return unreadable.c_str(); }

// The file returned belongs to no project yet; the caller must put it in one or dealloc it.
file_obj *open_file(const char *filename) {
  unreadable.clear();
  if (!filename) return nullptr;
  std::string path;
  FILE *f = openDep(filename, &path);
  if (!f) {
    setError("OpenProj -- Cannot open file \"%s\"", filename);
    return nullptr;
  }
  file_obj *fi = static_cast<file_obj *>(calloc(1, sizeof(file_obj)));
  if (!fi) {
    fclose(f);
    setError("open_file -- No more space");
    return nullptr;
  }
  if (readInto(fi, f) < 0) {
    // The reason is fetched before the nodes are released. The file has no index or extras entry
    // at this point, so a plain free is enough instead of dealloc.
    unreadable = path + ": " + readNodesReason();
    setError("%s", unreadable.c_str());
    releaseReadNodes(fi);
    free(fi);
    return nullptr;
  }
  extras[fi].path = path;
  if (!indexFile(fi)) {
    dealloc(fi);
    return nullptr;
  }
  return fi;
}

// ------------------------------------------------------ project editing

proj_obj *SelectProj(const char *proj_name) {
  // The newest project comes first, so it wins over an older one of the same name. A miss leaves
  // cur_proj as it was.
  for (blob *b = head_proj; b && proj_name; b = b->next) {
    proj_obj *p = reinterpret_cast<proj_obj *>(b->ref);
    if (p->proj_name && !strcmp(p->proj_name, proj_name)) return cur_proj = p;
  }
  setError("SelectProj -- no such project \"%s\"", proj_name ? proj_name : "");
  return nullptr;
}

int AddToProj(const char *file) {
  if (!cur_proj || !cur_proj->file_chain || !file) return 0;
  std::string dep = file;
  size_t dot = dep.find('.');
  // For "main.f" the dot is at 4, so "main." is kept and "main.dep" is opened; "main" also gives
  // "main.dep".
  dep = dot == std::string::npos ? dep + ".dep" : dep.substr(0, dot + 1) + "dep";
  file_obj *fi = open_file(dep.c_str());
  if (!fi) return 0;
  // The new units go in before putFile drops a file of the same name. Removal goes by node
  // address, so the new ones survive it.
  if (!enterUnits(cur_proj, fi)) {
    dealloc(fi);
    return 0;
  }
  // putFile releases fi itself when it fails, so there must be no dealloc here.
  return putFile(cur_proj, file, fi, "open_proj_file -- No more space") ? 1 : 0;
}

int DelFromProj(const char *file) {
  if (!cur_proj) return 0;
  blob *cell = cellOfFile(cur_proj, file);
  if (!cell) return 0;
  blob **link = &cur_proj->file_chain;
  while (*link != cell) link = &(*link)->next;
  *link = cell->next;
  // The file pointer must be taken out before its cell is freed.
  file_obj *old = blob_file(cell);
  free(cell);
  // A released file must not stay current.
  file_obj *head = cur_proj->file_chain ? blob_file(cur_proj->file_chain) : nullptr;
  // With no files left, head is null and the current-file globals become null too.
  replaceCurrent(old, head);
  dealloc(old);
  return 1;
}

int new_empty_file(int Language, const char *filename) {
  if (!cur_proj || !cur_proj->file_chain || !filename) return 0;
  char *name = copys(filename);
  file_obj *fi = static_cast<file_obj *>(calloc(1, sizeof(file_obj)));
  if (!fi) {
    setError("open_file -- No more space");
    return 0;
  }
  file_name *fn = static_cast<file_name *>(calloc(1, sizeof(file_name)));
  if (!fn) {
    free(fi);
    setError("open_empty_file -- no more space");
    return 0;
  }
  fn->id = 1;
  // One copy of the name serves both the file_name record and fi->filename.
  fn->name = name;
  fi->num_files = 1;
  fi->head_file = fn;
  fi->lang = Language;
  fi->filename = name;
  fi->hash_tbl = newHashTable();
  if (!fi->hash_tbl) {
    free(fn);
    free(fi);
    setError("open_file -- No more space");
    return 0;
  }
  static const int types[] = {TYPE_INT,  TYPE_FLOAT,   TYPE_DOUBLE,  TYPE_CHAR, TYPE_STRING,
                              TYPE_BOOL, TYPE_COMPLEX, TYPE_DEFAULT, TYPE_VOID, TYPE_UNKNOWN};
  for (int t : types) make_type(fi, t);
  make_symb(fi, TYPE_DEFAULT, "*");
  bfnd *g = make_bfnd(fi, GLOBAL_STMT, nullptr, nullptr, nullptr, nullptr);
  g->filename = fn;
  fi->global_bfnd = g;
  // Creates an entry with an empty path, which marks the file as having no parse-tree file behind
  // it.
  extras[fi];
  return putFile(cur_proj, name, fi, "open_file -- No more space") ? 1 : 0;
}

// Rereads into the same file_obj, so the project cell and the current-file globals that point at
// it stay valid.
int replace_dep(const char *filename) {
  blob *cell = cellOfFile(cur_proj, filename);
  if (!cell) return 0;
  file_obj *fi = blob_file(cell);
  auto it = extras.find(fi);
  if (it == extras.end() || it->second.path.empty()) {
    setError("replace_dep -- no parse-tree file for \"%s\"", filename);
    return 0;
  }
  std::string path = it->second.path;
  // Check the file reads before letting go of what is in memory.
  file_obj probe{};
  // readInto closes the stream, so the file is opened a second time below for the real read.
  FILE *f = fopen(path.c_str(), "rb");
  int r = f ? readInto(&probe, f) : -1;
  std::string why = f && r < 0 ? std::string(": ") + readNodesReason() : "";
  releaseReadNodes(&probe);
  if (r < 0 || !(f = fopen(path.c_str(), "rb"))) {
    setError("replace_dep -- cannot read \"%s\"%s", path.c_str(), why.c_str());
    return 0;
  }
  // Needs the old nodes and the old fi->lang, both of which the steps below replace.
  removeUnits(cur_proj, fi);
  // free_dep rather than dealloc, because fi and its remembered path are still needed.
  free_dep(fi);
  if (readInto(fi, f) < 0 || !indexFile(fi)) return 0;
  enterUnits(cur_proj, fi);
  return 1;
}

// The order matters: removeUnits reads the nodes, and free_dep finds the use cells through extras,
// so the entry is erased after both.
void dealloc(file_obj *fi) {
  if (!fi) return;
  removeUnits(cur_proj, fi);
  free_dep(fi);
  extras.erase(fi);
  free(fi);
}

// Empties the file but keeps fi and its extras entry, so that it can be read into again.
void free_dep(file_obj *fi) {
  if (!fi) return;
  unindexFile(fi);
  releaseReadNodes(fi);
}

// -------------------------------------------------------- symbol table

int hash(const char *name) {
  int sum = 0;
  // signed char makes the sum the same whether plain char is signed or not. Order does not count:
  // "ab" and "ba" both give 195, so lookups must still compare names.
  for (const char *p = name ? name : ""; *p; p++) sum += static_cast<signed char>(*p);
  int h = sum % HASH_TABLE_SIZE;
  // The remainder takes the sign of the sum: -1 stays -1 and is moved to HASH_TABLE_SIZE - 1,
  // keeping the index in range.
  return h < 0 ? h + HASH_TABLE_SIZE : h;
}

void init_hash(hash_entry **tbl) {
  // Drops the chains without freeing them; use clean_hash_tbl on a table that has entries.
  for (int i = 0; tbl && i < HASH_TABLE_SIZE; i++) tbl[i] = nullptr;
}

// Duplicate names are all kept, the latest first in its bucket.
void insert_hash(symb *s, hash_entry **tbl) {
  if (!s || !tbl) return;
  hash_entry *e = static_cast<hash_entry *>(calloc(1, sizeof(hash_entry)));
  if (!e) {
    setError("No more space");
    return;
  }
  hash_entry *&bucket = tbl[hash(s->ident)];
  e->id_attr = s;
  e->next_entry = bucket;
  bucket = e;
}

void build_hash(symb *first, hash_entry **tbl) {
  for (symb *s = first; s; s = s->thread) insert_hash(s, tbl);
}

void clean_hash_tbl(file_obj *fi) {
  if (!fi || !fi->hash_tbl) return;
  for (int i = 0; i < HASH_TABLE_SIZE; i++) {
    for (hash_entry *e = fi->hash_tbl[i], *next; e; e = next) {
      // Read before e is freed, since the link lies inside the entry.
      next = e->next_entry;
      free(e);
    }
    fi->hash_tbl[i] = nullptr;
  }
}

// ---------------------------------------------------------- use chains

namespace {
std::unordered_set<int> recorded;  // symbol ids seen in the statement walked
std::vector<blob *> *walkCells;    // where the walked file keeps its cells
// While a file is walked: the last cell of each symbol's use chain, so a
// symbol used n times costs n steps, not n * n.
std::unordered_map<symb *, blob *> *chainEnds;

bfnd *walked;  // statement the uses belong to

// Gives a symbol one cell per statement however often it appears: in x = a + a, a is added once.
void use(symb *s) {
  if (s && !check_ref(s->id)) build_ref(s, walked);
}

void visit_llnd(llnd *e);
void cvisit_llnd(llnd *e);

void visitBoth(llnd *e, void (*f)(llnd *)) {
  f(e->entry.Template.ll_ptr1);
  f(e->entry.Template.ll_ptr2);
}

void visit_llnd(llnd *e) {
  if (!e) return;
  switch (e->variant) {
    case CONST_REF_EXPR: case VAR_REF_EXPR: case ARRAY_REF_EXPR:
      use(e->entry.Template.symbol);
      break;
    case LIST_311_EXPR: case EXPR_LIST: case LIST_313_EXPR: case COLON_PAIR_EXPR: case DDOT_EXPR:
    case LIST_385_EXPR: case SEQ_EXPR: case OBJECT_LIST_EXPR: case PAREN_OBJECT_LIST_EXPR:
    case CONCAT_OP_EXPR: case SPEC_PAIR:
      visitBoth(e, visit_llnd);
      break;
    case UMINUS_OP_EXPR: case NOT_OP_EXPR: case PROC_CALL_EXPR: case FUNC_CALL_EXPR:
      visit_llnd(e->entry.Template.ll_ptr1);
      break;
    default:
      // Relies on the numeric order of the codes, so a code added inside this range is walked as
      // having two operands.
      if (e->variant >= EQ_OP_EXPR && e->variant <= POWER_OP_EXPR) visitBoth(e, visit_llnd);
  }
}

void cvisit_llnd(llnd *e) {
  if (!e) return;
  int v = e->variant;
  switch (v) {
    case VAR_REF_EXPR:
      use(e->entry.Template.symbol);
      return;
    case ARRAY_REF_EXPR:
      use(e->entry.Template.symbol);
      cvisit_llnd(e->entry.Template.ll_ptr1);
      return;
    case RECORD_REF_EXPR: case UMINUS_OP_EXPR: case NOT_OP_EXPR: case DEREF_OP_EXPR:
    case POINTST_OP_EXPR: case PROC_CALL_EXPR: case FUNC_CALL_EXPR: case BIT_COMPF_OP_EXPR:
    case UPLUS_OP_EXPR: case C_SUBTRACT_OP_EXPR: case INIT_LIST_EXPR: case VEC_CONST_EXPR:
      cvisit_llnd(e->entry.Template.ll_ptr1);
      return;
    case EXPR_LIST: case LIST_313_EXPR: case DDOT_EXPR: case ASSIGN_OP_EXPR: case EXPR_IF:
    case COND_BRANCHES_EXPR: case LEFT_SHIFT_OP_EXPR: case RIGHT_SHIFT_OP_EXPR: case C_DIV_OP_EXPR:
    case MISC_410_EXPR: case MISC_414_EXPR: case PNTR_ARR_REF_EXPR:
      visitBoth(e, cvisit_llnd);
      return;
    default:
      break;
  }
  if ((v >= EQ_OP_EXPR && v <= POWER_OP_EXPR && v != 339) || (v >= FUNC_PNTR_EXPR && v <= BITOR_OP_EXPR) ||
      (v >= C_LE_OP_EXPR && v <= C_NE_OP_EXPR))
    visitBoth(e, cvisit_llnd);
}

void visitList(blob *l, void (*f)(bfnd *)) {
  for (; l; l = l->next) f(l->ref);
}

void visit_bfnd(bfnd *s) {
  if (!s) return;
  // A child statement clears this set and moves walked on, so a statement's own expressions must
  // be visited before its children.
  recorded.clear();
  walked = s;
  auto &t = s->entry.Template;
  switch (s->variant) {
    case GLOBAL_STMT: case PROG_HEDR_STMT: case PROC_HEDR_STMT: case FUNC_HEDR_STMT:
      visitList(t.bl_ptr1, visit_bfnd);
      break;
    case IF_THEN_ELSE_STMT: case ELSE_IF_STMT: case WHERE_STMT:
      visit_llnd(t.ll_ptr1);
      visitList(t.bl_ptr1, visit_bfnd);
      visitList(t.bl_ptr2, visit_bfnd);
      break;
    case FOR_STMT: case CDOALL_STMT:
      // The loop variable sits in the statement itself, not in an expression, so it is added
      // directly.
      build_ref(t.symbol, s);
      visit_llnd(t.ll_ptr1);
      visit_llnd(t.ll_ptr2);
      visit_llnd(t.ll_ptr3);
      visitList(s->variant == FOR_STMT ? t.bl_ptr1 : t.bl_ptr2, visit_bfnd);
      break;
    case WHILE_STMT:
      visit_llnd(t.ll_ptr1);
      visitList(t.bl_ptr1, visit_bfnd);
      break;
    case ASSIGN_STMT: case IDENTIFY_STMT:
      visit_llnd(t.ll_ptr1);
      visit_llnd(t.ll_ptr2);
      break;
    case CALL_STMT: case ARITH_IF_STMT:
      visit_llnd(t.ll_ptr1);
      break;
    case LOG_IF_STMT:
      visit_llnd(t.ll_ptr1);
      if (blob *b = t.bl_ptr1) visit_bfnd(b->ref);
      break;
    default:
      break;
  }
}

void cvisit_bfnd(bfnd *s) {
  if (!s) return;
  recorded.clear();
  walked = s;
  auto &t = s->entry.Template;
  switch (s->variant) {
    case GLOBAL_STMT: case PROG_HEDR_STMT: case PROC_HEDR_STMT: case FUNC_HEDR_STMT:
    case BASIC_BLOCK_STMT: case PAR_STMT:
      visitList(t.bl_ptr1, cvisit_bfnd);
      break;
    case IF_THEN_ELSE_STMT:
      cvisit_llnd(t.ll_ptr1);
      visitList(t.bl_ptr1, cvisit_bfnd);
      visitList(t.bl_ptr2, cvisit_bfnd);
      break;
    case FOR_STMT:
      cvisit_llnd(t.ll_ptr1);
      cvisit_llnd(t.ll_ptr2);
      cvisit_llnd(t.ll_ptr3);
      visitList(t.bl_ptr1, cvisit_bfnd);
      break;
    case LOOP_108_STMT: case WHILE_STMT: case DO_WHILE_STMT: case SWITCH_STMT:
      cvisit_llnd(t.ll_ptr1);
      visitList(t.bl_ptr1, cvisit_bfnd);
      break;
    case PARFOR_STMT:
      cvisit_llnd(t.ll_ptr1);
      cvisit_llnd(t.ll_ptr2);
      visitList(t.bl_ptr1, cvisit_bfnd);
      break;
    case RETURN_STMT: case C_EXP_STMT: case CASE_OPTION_STMT: case C_RETURN_STMT:
      cvisit_llnd(t.ll_ptr1);
      break;
    default:
      break;
  }
}
}  // namespace

void useChainVisitExpr(bfnd *stmt, llnd *e) {
  walked = stmt;
  visit_llnd(e);
}

blob *alloc_blob() { return static_cast<blob *>(calloc(1, sizeof(blob))); }

// Tests and records in one step: the first call for an id returns 0, later ones 1 until the set is
// cleared.
int check_ref(int id) {
  if (recorded.count(id)) return 1;
  recorded.insert(id);
  return 0;
}

symb *build_ref(symb *s, bfnd *stmt) {
  if (!s) return nullptr;
  blob *c = alloc_blob();
  // Without memory the use is left out of the chain and the walk goes on.
  if (!c) return s;
  c->ref = stmt;
  if (walkCells) walkCells->push_back(c);
  // In a file walk this is the map's slot for s, null at the first use, so that use goes through
  // appendBlob and later ones link straight after the last cell. Outside a walk it is just another
  // name for c.
  blob *&end = chainEnds ? (*chainEnds)[s] : c;
  if (chainEnds && end && s->ud_chain && !end->next)
    end->next = c;
  else
    s->ud_chain = appendBlob(s->ud_chain, c);
  end = c;
  return s;
}

void gen_udchain(file_obj *fi) {
  if (!fi || !globalOf(fi)) return;
  // The pointer stays good while other entries are added, because unordered_map does not move its
  // elements.
  walkCells = &extras[fi].cells;
  std::unordered_map<symb *, blob *> ends;
  chainEnds = &ends;
  if (fi->lang == LANG_C)
    cvisit_bfnd(globalOf(fi));
  else
    visit_bfnd(globalOf(fi));
  // ends dies on return, so the globals must not keep pointing at it.
  walkCells = nullptr;
  chainEnds = nullptr;
  walked = nullptr;
}

void dump_udchain(file_obj *fi) {
  if (!fi || !globalOf(fi)) return;
  for (symb *s = fi->head_symb; s; s = s->thread) {
    if (!s->ud_chain) continue;
    fprintf(stderr, "Variable \"%s\" referenced at line(s) -- ", s->ident ? s->ident : "");
    for (blob *b = s->ud_chain; b; b = b->next)
      fprintf(stderr, "%d%s", b->ref ? b->ref->g_line : 0, b->next ? ", " : "\n");
  }
}
