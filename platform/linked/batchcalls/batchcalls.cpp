// Server start-up from the command line, and the older call set that the
// batch instrumenter inserts, served by the steering server: registration with small type codes and the header line as
// scope, configure, send_filter_reg_info and the three-integer stop hook.
//
// Such a program never starts the server itself: the first call starts it
// from the program's command line (PORT HOST PTPORT [NAME=VALUE ...]), as
// the newer programs do. A unit is known by the symbol of its compiled code
// (the caller of each entry; the program is linked with its symbols
// exported); its header line, which several files may share, is the
// fallback.
#include <ISO_Fortran_binding.h>
#include <dlfcn.h>
#include <link.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "call_entries.h"
#include "element_types.h"
#include "hpfrt.h"
#include "nodecodes.h"
#include "quick_entries.h"
#include "server_control.h"
#include "server_state.h"
#include "server_tables.h"
#include "server_vars.h"

extern "C" {
extern int hpf_batch_port;
}

namespace {

const char kShadowPrefix[] = "__DISTR_";
const char kShadowSuffix[] = "__";
const char kLocalPrefix[] = "LOCAL_";
constexpr int ATTR_DISTRIBUTED = 0x20000;

int g_argc = 0;
char **g_argv = nullptr;

// glibc hands constructors the program's arguments.
__attribute__((constructor)) void keep_arguments(int argc, char **argv, char **) {
  g_argc = argc;
  g_argv = argv;
}

// Older registration codes to the wire's type codes; -1 for a code without
// elements to carry.
int wire_type(int old) {
  const element_type *t = element_by_reg(old);
  return t && t->bytes ? t->code : -1;
}

// Element i of a character array of 128-byte elements, NUL-padded, so that
// a value's blanks, the last ones too, are kept.
void put_pair(std::vector<char> &pairs, int i, const char *text) {
  size_t n = strlen(text);
  if (n > ENV_PAIR_SIZE - 1) n = ENV_PAIR_SIZE - 1;
  memcpy(&pairs[(size_t)i * ENV_PAIR_SIZE], text, n);
}

// A setting of the command line: NAME=VALUE, NAME a name of letters, digits
// and underscores that does not begin with a digit.
bool setting_word(const char *w) {
  const char *eq = strchr(w, '=');
  if (eq == nullptr || eq == w || isdigit(static_cast<unsigned char>(*w))) return false;
  for (const char *p = w; p < eq; p++)
    if (!isalnum(static_cast<unsigned char>(*p)) && *p != '_') return false;
  return true;
}

// The program's own arguments: those after "--" (first the program's name),
// for gfortran's run time, which serves COMMAND_ARGUMENT_COUNT,
// GET_COMMAND_ARGUMENT and GET_COMMAND from them.
std::vector<char *> g_own_args;
extern "C" void _gfortran_set_args(int argc, char **argv) __attribute__((weak));

// Starts the server from the command line, asking the parse-tree server for
// project (by default the program's name with ".prj"). The command line is
// PORT HOST PTPORT, NAME=VALUE settings, and after "--" the program's own
// arguments.
void start(const char *project_name = nullptr) {
  if (hpf_batch_started) return;
  hpf_batch_started = 1;
  if (hpf_server_started) return;  // the program started it itself
  int me = pghpf_myprocnum_();
  if (g_argc < 4) {
    fprintf(stderr, "ME:%d: steerable program: give PORT HOST PTPORT [NAME=VALUE ...] [-- ARGUMENTS ...]\n", me);
    hpfrt_exit_failure(2);
  }
  int end = 4;  // one past the last setting
  while (end < g_argc && strcmp(g_argv[end], "--") != 0) {
    if (!setting_word(g_argv[end])) {
      fprintf(stderr, "ME:%d: '%s' is no NAME=VALUE setting: give the program's own arguments after --\n", me,
              g_argv[end]);
      hpfrt_exit_failure(2);
    }
    if (strlen(g_argv[end]) >= ENV_PAIR_SIZE) {
      fprintf(stderr, "ME:%d: setting %.40s... is longer than %d bytes\n", me, g_argv[end], ENV_PAIR_SIZE - 1);
      hpfrt_exit_failure(2);
    }
    end++;
  }
  g_own_args.assign(1, g_argv[0]);
  if (end < g_argc) g_own_args.insert(g_own_args.end(), g_argv + end + 1, g_argv + g_argc);
  g_own_args.push_back(nullptr);
  if (_gfortran_set_args) _gfortran_set_args(static_cast<int>(g_own_args.size()) - 1, g_own_args.data());
  int npairs = end - 4;
  if (npairs > ENV_PAIR_SLOTS) {
    fprintf(stderr, "ME:%d: more than %d NAME=VALUE pairs\n", me, ENV_PAIR_SLOTS);
    hpfrt_exit_failure(2);
  }
  std::vector<char> pairs((size_t)ENV_PAIR_SLOTS * ENV_PAIR_SIZE + 1, '\0');
  for (int i = 0; i < npairs; i++) put_pair(pairs, i, g_argv[4 + i]);
  const char *prog = strrchr(g_argv[0], '/');
  bool named = project_name && *project_name;
  std::string project = named ? std::string(project_name) : std::string(prog ? prog + 1 : g_argv[0]) + ".prj";
  std::string port = g_argv[1];
  int argCount = npairs + 3;
  start_hpf_server(&port[0], g_argv[2], g_argv[3], project.c_str(), &argCount, pairs.data(),
                   port.size(), strlen(g_argv[2]), strlen(g_argv[3]), project.size(),
                   ENV_PAIR_SIZE);
  hpf_batch_port = atoi(hpf_portnum);
  // The batch call set puts no hook before a unit's END: a breakpoint there
  // would never be taken.
  if (!named)
    for (int f = 0; f < nfiles; f++)
      for (int l = 0; files[f].lineInfo && l < files[f].fileSize; l++)
        if (files[f].lineInfo[l].isExecutable == kFinalHookOnly) files[f].lineInfo[l].isExecutable = 0;
}

struct Unit {
  std::string routine;
  std::string file;  // the unit's own file (its header's)
};

// Whether routine record k of file is the unit under the header on line
// header that holds the hooked line (line < 0: any line).
bool fits(const intermediateFiles &file, int k, int header, int line) {
  if (file.functab[k].lineNum != header) return false;
  return line < 0 || (file.lineInfo && line < file.fileSize && file.lineInfo[line].funcIndex == k &&
                      file.lineInfo[line].isExecutable);
}

bool main_program(const intermediateFiles &file, int k) {
  return file.isIncludeMain && file.mainFuncIndex == k;
}

// Whether routine record k of file lies in the module named module: the
// tables give each module a record at the line its procedures' headers
// name as their control parent.
bool in_module(const intermediateFiles &file, int k, const std::string &module) {
  int h = file.functab[k].lineNum;
  if (!file.lineInfo || h <= 0 || h >= file.fileSize) return false;
  int parent = file.lineInfo[h].parent;
  for (int m = 0; m < file.nfuncs; m++)
    if (file.functab[m].lineNum == parent && strcasecmp(file.functab[m].funcName, module.c_str()) == 0) return true;
  return false;
}

// The record of the file of routine record k of file that holds the unit's
// own routine record (k's file itself, unless k is a unit's record in a
// file that the unit includes), and that record in *home.
const intermediateFiles &home_of(const intermediateFiles &file, int k, int *home) {
  const functable &t = file.functab[k];
  *home = k;
  if (strcmp(file.fileName, t.fileName) == 0) return file;
  for (int f = 0; f < nfiles; f++) {
    if (strcmp(files[f].fileName, t.fileName) != 0) continue;
    for (int m = 0; m < files[f].nfuncs; m++)
      if (files[f].functab[m].lineNum == t.lineNum && strcmp(files[f].functab[m].funcName, t.funcName) == 0) {
        *home = m;
        return files[f];
      }
  }
  return file;
}

// The routine and file of a procedure of the program tables named name, of
// module when one is given (a main program of that name is another unit).
// Units may share a name (a module procedure and the main program,
// procedures of two modules): the one of the module whose header and
// hooked line fit comes first, then one whose header and line fit, else
// the first of the name. How well the one taken fits: 3, 2, 1, 0 none.
int table_unit(const std::string &name, const std::string &module, int header, int line, Unit *u) {
  int best = 0;  // 3: the module, header and line fit; 2: the header and line; 1: the name only
  for (int f = 0; f < nfiles && best < 3; f++) {
    for (int k = 0; k < files[f].nfuncs && best < 3; k++) {
      const functable &t = files[f].functab[k];
      if (strcasecmp(t.funcName, name.c_str()) != 0) continue;
      // A unit's record in a file it includes: its own record tells what
      // unit it is.
      int h = k;
      const intermediateFiles &home = home_of(files[f], k, &h);
      if (main_program(home, h)) continue;
      int score = !fits(files[f], k, header, line) ? 1 : !module.empty() && in_module(home, h, module) ? 3 : 2;
      if (score <= best) continue;
      best = score;
      u->routine = t.funcName;
      u->file = t.fileName;
    }
  }
  return best;
}

// The main program's unit.
bool main_unit(Unit *u) {
  for (int f = 0; f < nfiles; f++)
    if (files[f].isIncludeMain && files[f].mainFuncIndex >= 0 && files[f].mainFuncIndex < files[f].nfuncs) {
      u->routine = files[f].functab[files[f].mainFuncIndex].funcName;
      u->file = files[f].functab[files[f].mainFuncIndex].fileName;
      return true;
    }
  return false;
}

// Whether routine record k of file is a unit whose compiled code has no
// exported symbol: the main program, or a routine contained in another
// (its header's control parent is not the file).
bool unexported(const intermediateFiles &file, int k) {
  int h = file.functab[k].lineNum;
  return main_program(file, k) || (file.lineInfo && h > 0 && h < file.fileSize && file.lineInfo[h].parent > 0);
}

// The unit whose header stands on line header and which holds the hooked
// line (line < 0: any line): a contained routine or the main program,
// whose code has no exported symbol, before any other unit. A unit of the
// main program's file comes first when several fit. A hooked line of an
// included file fits in the file record of the unit that included it;
// the rest is told by the unit's own record.
bool unit_by_lines(int header, int line, Unit *u) {
  for (bool any : {false, true}) {
    bool found = false;
    for (int f = 0; f < nfiles; f++) {
      const intermediateFiles &file = files[f];
      for (int k = 0; k < file.nfuncs; k++) {
        if (!fits(file, k, header, line)) continue;
        int h = k;
        const intermediateFiles &home = home_of(file, k, &h);
        if (!any && !unexported(home, h)) continue;
        if (found && !home.isIncludeMain) continue;
        u->routine = file.functab[k].funcName;
        u->file = file.functab[k].fileName;
        found = true;
      }
    }
    if (found) return true;
  }
  return false;
}

// Included file n of unit u (header on line header): the files whose
// records hold a routine record of the unit, the unit's own file aside, in
// name order, as the instrumenter numbers them. Empty when there is none.
std::string included_file(const Unit &u, int header, int n) {
  std::vector<std::string> names;
  for (int f = 0; f < nfiles; f++) {
    if (u.file == files[f].fileName) continue;
    for (int k = 0; k < files[f].nfuncs; k++) {
      const functable &t = files[f].functab[k];
      if (t.lineNum == header && u.routine == t.funcName && u.file == t.fileName) {
        names.push_back(files[f].fileName);
        break;
      }
    }
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return n >= 1 && n <= (int)names.size() ? names[n - 1] : std::string();
}

// The unit whose compiled code holds the return address ra; header is its
// header line and line the hooked line (-1 for a registration). The file
// is the unit's own, or its included file number included (a hook's).
const Unit &unit_of(void *ra, int header, int line = -1, int included = 0) {
  static std::unordered_map<void *, Unit> known;
  auto it = known.find(ra);
  if (it != known.end()) return it->second;
  Unit u;
  bool found = false;
  // External procedures and module procedures are exported functions
  // (a module procedure as __MODULE_MOD_NAME); the main program and
  // contained routines are local symbols, known by their lines.
  Dl_info info;
  ElfW(Sym) *sym = nullptr;
  if (dladdr1(ra, &info, reinterpret_cast<void **>(&sym), RTLD_DL_SYMENT) && info.dli_sname && sym &&
      static_cast<char *>(ra) < static_cast<char *>(info.dli_saddr) + sym->st_size) {
    std::string name = info.dli_sname;
    size_t mod = name.find("_MOD_");
    if (name == "MAIN__") {
      found = main_unit(&u);
    } else {
      std::string module;
      if (name.compare(0, 2, "__") == 0 && mod != std::string::npos) {
        module = name.substr(2, mod - 2);
        name = name.substr(mod + 5);
      }
      if (!name.empty() && name.back() == '_') name.pop_back();
      // A unit whose header and lines do not fit is another unit's code
      // the compiler copied into this one (inlined): its lines tell it.
      Unit by_name;
      int fit = table_unit(name, module, header, line, &by_name);
      if (fit >= 2) {
        u = by_name;
        found = true;
      } else {
        found = unit_by_lines(header, line, &u);
        if (!found && fit == 1) {
          u = by_name;
          found = true;
        }
      }
    }
  }
  if (!found) found = unit_by_lines(header, line, &u);
  if (!found) found = main_unit(&u);
  if (!found) {
    u.routine = "unit_at_line_" + std::to_string(header);
    u.file = "";
  }
  if (found && included > 0) {
    std::string file = included_file(u, header, included);
    if (!file.empty()) u.file = file;
  }
  return known.emplace(ra, u).first->second;
}

// The wire's type code of an older registration code, by a table made once.
int wire_code(int old) {
  enum { N = 64 };
  static int codes[N];
  static bool made = false;
  if ((unsigned)old >= N) return wire_type(old);
  if (!made) {
    for (int k = 0; k < N; k++) codes[k] = wire_type(k);
    made = true;
  }
  return codes[old];
}

static_assert(MAX_VAR_DIMS == 7, "one lower bound a dimension");
const int kOnes[MAX_VAR_DIMS] = {1, 1, 1, 1, 1, 1, 1};

// "__DISTR_x__" names the serial copy of x; x is put in name.
bool shadow_of(const std::string &name, std::string *array) {
  size_t p = sizeof kShadowPrefix - 1, s = sizeof kShadowSuffix - 1;
  if (name.size() <= p + s || name.compare(0, p, kShadowPrefix) != 0 ||
      name.compare(name.size() - s, s, kShadowSuffix) != 0)
    return false;
  *array = name.substr(p, name.size() - p - s);
  return true;
}

// A registration with a negative rank is of a dummy argument that the entry
// the call came through does not pass (-1), or of a name the unit declares
// that the tools leave unregistered (-1 - the reason): var is a stand-in
// (an integer constant), registered as a scalar integer that is refused
// (ATTR_ABSENT, ATTR_UNREGISTERED).
// The call's rank, attribute bits and type code as the table takes them.
struct Shape {
  int code, ndims, attributes;
};
Shape shape_of(int type, int ndims, const CFI_cdesc_t *var) {
  if (ndims == -1) return {TYPE_INT, 0, ATTR_ABSENT};
  // A lower rank is a stand-in for a name left unregistered: -1 - reason.
  if (ndims < 0) {
    int why = ndims < -UNREG_COUNT ? UNREG_NONE : -1 - ndims;
    return {TYPE_INT, 0, ATTR_UNREGISTERED | (why << ATTR_UNREGISTERED_SHIFT)};
  }
  return {wire_code(type), ndims, hpf_section_bit(var)};
}

// The registration past the quick test: the entry, or -1 when refused;
// *shadow tells a shadow's registration, which also marks its array.
int do_register(const void *site, int type, int *id, const CFI_cdesc_t *var, const CFI_cdesc_t *name,
                int rank, const int *extents, const Unit &unit, bool *shadow_out) {
  Shape sh = shape_of(type, rank, var);
  int code = sh.code, ndims = sh.ndims;
  std::string vname(static_cast<const char *>(name->base_addr), name->elem_len);
  vname = vname.substr(0, vname.find_first_of(" '"));
  if (ndims > MAX_VAR_DIMS) {
    var_refuse_once("register_var: %s in %s: rank %d refused (at most %d)", vname.c_str(), unit.routine.c_str(),
                    ndims, MAX_VAR_DIMS);
    return -1;
  }
  // A kind without element type (DOUBLE PRECISION under -fdefault-real-8):
  // a stand-in that a get or set refuses with the reason.
  if (code < 0) {
    var_refuse_once("register_var: %s in %s: type %d refused (no element type of the kind it is compiled with)",
                    vname.c_str(), unit.routine.c_str(), type);
    static int standIn = 0;
    return register_variable(TYPE_INT, id, &standIn, vname.c_str(), vname.size(), 0, unit.routine.c_str(),
                             unit.routine.size(), ATTR_UNREGISTERED | (UNREG_KIND << ATTR_UNREGISTERED_SHIFT), 0,
                             nullptr, nullptr);
  }
  int lower[MAX_VAR_DIMS], upper[MAX_VAR_DIMS];
  for (int k = 0; k < ndims; k++) {
    lower[k] = 1;
    upper[k] = extents[k];
  }
  // The shadow of a mapped array is its serial copy: registered under the
  // copy's name, the array becomes distributed.
  std::string array;
  bool shadow = shadow_of(vname, &array);
  *shadow_out = shadow;
  if (shadow) vname = kLocalPrefix + array;
  int i = register_variable(code, id, var->base_addr, vname.c_str(), vname.size(), ndims,
                            unit.routine.c_str(), unit.routine.size(), sh.attributes, 0,
                            lower, upper);
  var_set_char_length(i, (long long)var->elem_len);
  var_module_link(i, static_cast<const char *>(name->base_addr), name->elem_len);
  // A shadow's registration marks its array as well: it is never a repeat.
  if (i >= 0 && !shadow)
    var_site_keep(site, code, static_cast<const char *>(name->base_addr), name->elem_len, nullptr, 0,
                  i, unit.routine.c_str(), unit.routine.size());
  if (i < 0 || !shadow) return i;
  int d = stack[i].distributedIndex;
  if (!var_index_ok(d)) return i;
  var_entry_changed(d);
  stack[d].isDistributed = 1;
  stack[d].attributes |= ATTR_DISTRIBUTED;
  static_cast<hpf_desc *>(stack[d].desc)->distributed = 1;
  return i;
}

}  // namespace

extern "C" {

int hpf_batch_started = 0;

// header: the hook's header argument, which may name an included file too
// (call_entries.h).
__attribute__((noinline)) void hpf_batch_stop_hook(const void *site, const int *line, int header) {
  start();
  int line_of_header = 0;
  int included = batch_hook_included(header, &line_of_header);
  const Unit &u = unit_of(const_cast<void *>(site), line_of_header, *line, included);
  // (the stop test itself: the hook that called has counted, or not)
  hpf_stop_hook(line, u.routine.c_str(), u.file.c_str());
}

// The start-up that instrumented main programs call first: the server is
// started from the program's command line for the project named (a text
// ended by a NUL or its length).
void hpf_start_server_(const char *project, size_t len) {
  start(std::string(project, strnlen(project, len)).c_str());
}

// The newer set's first hook or registration where the main program started
// no server: as the batch set's first call.
void hpf_start_from_command_line(void) { start(); }

// A repeat of a call site's registration (known by its return address)
// that changes nothing returns at the quick test; the address alone costs a
// few compares more; the unit, the name's text and the table are reached
// only past that.
__attribute__((noinline)) void hpf_batch_register_slow(const void *site, const void *frame,
                                                       const int *type, int *id,
                                                       CFI_cdesc_t *var, CFI_cdesc_t *name,
                                                       const int *ndims, const int *extents,
                                                       const int *scope) {
  bool shadow = false;
  intptr_t *word = var_word_take();
  // The call's one stack argument is scope.
  uintptr_t caller = var_frame_of(frame, 1);
  int section = hpf_section_bit(var);
  hpf_site_memo *m = hpf_memo_slot(site);
  if (hpf_batch_started &&
      hpf_memo_same_shape(m, site, name->base_addr, *type, *ndims, section, 0, nullptr, extents,
                          var->elem_len) &&
      var_memo_moves_frame(m, caller, frame, var->base_addr)) {
    if (word) var_word_settle(word, site, m->entry->index, var->base_addr, *ndims, nullptr, extents);
    return;
  }
  var_frame_scope scope_frame(caller, site);
  // An absent dummy's registration (a negative rank) keeps no memo: the
  // quick test never settles it, and it is settled here by its site.
  Shape sh = shape_of(*type, *ndims, var);
  int i = hpf_batch_started ? var_site_repeat(site, sh.code, var->base_addr,
                                              static_cast<const char *>(name->base_addr),
                                              name->elem_len, nullptr, 0, sh.ndims, kOnes, extents,
                                              sh.attributes, 0)
                            : -1;
  if (i >= 0) {
    var_set_char_length(i, (long long)var->elem_len);
  } else {
    start();
    i = do_register(site, *type, id, var, name, *ndims, extents,
                    unit_of(const_cast<void *>(site), *scope), &shadow);
  }
  // A refused registration is kept too: refused again at the quick test,
  // without a word. A shadow's registration marks its array each time,
  // which the array's own registration may have changed since.
  if (!shadow)
    hpf_memo_keep(site, frame, var->base_addr, name->base_addr, *type, *ndims, section, 0, nullptr,
                  extents, var->elem_len, var_entry_quick(i));
  var_word_settle(shadow ? nullptr : word, site, i, var->base_addr, *ndims, nullptr, extents);
  if (shadow && word) *word = HPF_WORD_QUICK;
}

void hpf_batch_register_var(const int *type, int *id, CFI_cdesc_t *var, CFI_cdesc_t *name,
                            const int *ndims, const int *extents, const int *scope) {
  hpf_batch_register_entry(__builtin_return_address(0), __builtin_dwarf_cfa(), type, id, var, name, ndims, extents, scope);
}

// hpf_follow (module hpf_follow_calls): a unit's own ALLOCATABLE or
// POINTER array hands over its descriptor x, of element type code type (0:
// a kind without one), and is registered by it (var_follow). The batch set
// names the unit by its header line, as its registrations do; the newer
// set by a text, and its arrays are distributed. A CHARACTER array's
// length comes first among the hidden lengths.
static void hpf_follow_batch(const void *site, int type, const void *x, const char *name, size_t namelen,
                             int header) {
  start();
  std::string n(name, strnlen(name, namelen));
  n = n.substr(0, n.find_first_of(" '"));
  var_follow(type, unit_of(const_cast<void *>(site), header).routine.c_str(), n.c_str(), x, site, 0, 0);
}

static void hpf_follow_newer(const void *site, int type, const void *x, const char *name, size_t namelen,
                             const char *unit, size_t unitlen) {
  hpf_server_ensure_started();
  std::string n(name, strnlen(name, namelen)), u(unit, strnlen(unit, unitlen));
  var_follow(type, u.c_str(), n.substr(0, n.find(' ')).c_str(), x, site, ATTR_DISTRIBUTED, 1);
}

#define HPF_FOLLOW(tag, type)                                                                               \
  void hpf_follow_##tag##b_(const void *x, const char *name, const int *header, size_t namelen) {          \
    hpf_follow_batch(__builtin_return_address(0), type, x, name, namelen, *header);                        \
  }                                                                                                         \
  void hpf_follow_##tag##n_(const void *x, const char *name, const char *unit, size_t namelen,             \
                            size_t unitlen) {                                                               \
    hpf_follow_newer(__builtin_return_address(0), type, x, name, namelen, unit, unitlen);                  \
  }
#define HPF_FOLLOW_KIND(k, type) HPF_FOLLOW(k##a, type) HPF_FOLLOW(k##p, type)
HPF_FOLLOW_KIND(i1, TYPE_BYTE) HPF_FOLLOW_KIND(i2, TYPE_SHORT) HPF_FOLLOW_KIND(i4, TYPE_INT)
HPF_FOLLOW_KIND(i8, TYPE_LONG) HPF_FOLLOW_KIND(i16, 0) HPF_FOLLOW_KIND(r4, TYPE_FLOAT)
HPF_FOLLOW_KIND(r8, TYPE_DOUBLE) HPF_FOLLOW_KIND(r10, 0) HPF_FOLLOW_KIND(r16, 0) HPF_FOLLOW_KIND(l1, 0)
HPF_FOLLOW_KIND(l2, 0) HPF_FOLLOW_KIND(l4, TYPE_BOOL) HPF_FOLLOW_KIND(l8, 0) HPF_FOLLOW_KIND(l16, 0)
#undef HPF_FOLLOW_KIND
#undef HPF_FOLLOW
#define HPF_FOLLOW_CHAR(tag)                                                                                \
  void hpf_follow_##tag##b_(const void *x, const char *name, const int *header, size_t, size_t namelen) {  \
    hpf_follow_batch(__builtin_return_address(0), TYPE_CHAR, x, name, namelen, *header);                   \
  }                                                                                                         \
  void hpf_follow_##tag##n_(const void *x, const char *name, const char *unit, size_t, size_t namelen,     \
                            size_t unitlen) {                                                               \
    hpf_follow_newer(__builtin_return_address(0), TYPE_CHAR, x, name, namelen, unit, unitlen);             \
  }
HPF_FOLLOW_CHAR(c1a) HPF_FOLLOW_CHAR(c1p)
#undef HPF_FOLLOW_CHAR

void hpf_batch_configure_slow(const int *id, const int *port) {
  if (!hpf_batch_started) start();
  if (!var_index_ok(*id)) var_refuse_once("configure: no variable %d for port %d", *id, *port);
}

void hpf_batch_configure(const int *id, const int *port) { hpf_batch_configure_entry(id, port); }

void hpf_batch_send_filter_reg_info(const int * /*line*/) {
  if (!hpf_batch_started) start();
}

// A hook that the stop test lets pass returns before its unit is looked up;
// the rest is out of line, so that this path saves no registers.
void hpf_batch_server(const int *line, const int *header, const int * /*inloop*/) {
  hpf_batch_server_entry(__builtin_return_address(0), line, header);
}

// A hook that pghpf wrote out as a test in the program, past that test:
// the program has counted it as skipped.
void hpf_bserver_due_(const int *line, const int *header, const int * /*inloop*/) {
  hpf_batch_server_due_entry(__builtin_return_address(0), line, header);
}

// A hook that pghpf wrote out as a test of its line's word only.
void hpf_bserver_marked_(const int *line, const int *header, const int * /*inloop*/) {
  hpf_batch_server_marked_entry(__builtin_return_address(0), line, header);
}

}  // extern "C"
