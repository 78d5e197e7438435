// Variable registration table.
#include "server_vars.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "hpfrt.h"
#include "nodecodes.h"
#include "server_io.h"

extern "C" {
push_data stack[MAX_PUSH];
int max_push_id;
}

// The descriptor handed to the copy routines for each entry.
static hpf_desc descs[MAX_PUSH];

namespace {

const char kNewFunction[] = "newfunction_";
const char kLocalPrefix[] = "LOCAL_";

// Copies a Fortran string argument, ending it at the first blank or NUL or at
// its hidden length. False when the result does not fit out.
bool cut_name(const char *src, size_t len, char *out, size_t outsize) {
  size_t n = 0;
  while (n < len && src[n] != ' ' && src[n] != '\0') n++;
  if (n >= outsize) return false;
  memcpy(out, src, n);
  out[n] = '\0';
  return true;
}

// Address, shape and sizes of entry i from one registration.
void fill_entry(int i, void *data, int type, int ndims, const int *lower, const int *upper,
                const int *extents, long long nelems, int elsize, long long wire, int attributes,
                int isDistributed) {
  push_data &e = stack[i];
  e.attributes = attributes;
  e.isDistributed = isDistributed;
  e.type = type;
  e.ndims = ndims;
  for (int k = 0; k < MAX_VAR_DIMS; k++) {
    bool in = k < ndims;
    e.lbounds[k] = in ? lower[k] : 0;
    e.ubounds[k] = in ? upper[k] : 0;
    e.dim_info[k] = in ? extents[k] : 0;
  }
  e.buf = data;
  e.elsize = elsize;
  e.nelems = (int)nelems;
  e.sizeof_data = (int)nelems * elsize;
  e.javabuflen = (int)wire;
  hpf_desc_init(&descs[i], type, ndims, isDistributed, lower, upper);
  e.desc = &descs[i];
}

} // namespace

int var_elsize(int type) {
  switch (type) {
  case TYPE_INT: case TYPE_FLOAT: case TYPE_BOOL: return 4;
  case TYPE_DOUBLE: case TYPE_LONG: return 8;
  case TYPE_CHAR: case TYPE_BYTE: return 1;
  case TYPE_SHORT: return 2;
  default: return 0;
  }
}

int var_wire_size(int type) {
  switch (type) {
  case TYPE_DOUBLE: case TYPE_LONG: return 8;
  default: return var_elsize(type) ? 4 : 0;
  }
}

bool var_index_ok(int index) { return index >= 0 && index < max_push_id; }

void reset_var_table() {
  memset(stack, 0, sizeof stack);
  memset(descs, 0, sizeof descs);
  max_push_id = 0;
}

int find_var(const char *scope, const char *name) {
  for (int i = max_push_id - 1; i >= 0; i--) {
    const push_data &e = stack[i];
    if (strcasecmp(e.name, name) != 0) continue;
    if (strcasecmp(e.funcName, scope) == 0 ||
        strncasecmp(e.funcName, kNewFunction, sizeof kNewFunction - 1) == 0)
      return i;
  }
  return -1;
}

int symbAttributes(int index) { return var_index_ok(index) ? stack[index].attributes : 0; }

int isModuleVar(int index) {
  return var_index_ok(index) && strstr(stack[index].funcName, kNewFunction) ? 1 : 0;
}

int register_variable(int type, int *index, void *data, const char *name, size_t namelen,
                      int ndims, const char *scope, size_t scopelen, int attributes,
                      int isDistributed, const int *lower, const int *upper) {
  char vname[VAR_NAME_SIZE], vscope[VAR_NAME_SIZE];
  if (!cut_name(name, namelen, vname, sizeof vname) ||
      !cut_name(scope, scopelen, vscope, sizeof vscope)) {
    fprintf(server_out(), "register_var: name or scope of %d characters or more refused\n",
            VAR_NAME_SIZE);
    return -1;
  }
  if (ndims < 0 || ndims > MAX_VAR_DIMS || (ndims > 0 && (!lower || !upper))) {
    fprintf(server_out(), "register_var: %s in %s: rank %d refused\n", vname, vscope, ndims);
    return -1;
  }
  long long nelems = 1;
  int extents[MAX_VAR_DIMS] = {};
  for (int k = 0; k < ndims; k++) {
    long long ext = (long long)upper[k] - lower[k] + 1;
    if (ext < 0) ext = 0;
    extents[k] = (int)ext;
    nelems *= ext;
    if (nelems > INT32_MAX) break;
  }
  int elsize = var_elsize(type);
  long long wire = nelems * var_wire_size(type);
  if (nelems > INT32_MAX || nelems * elsize > INT32_MAX || wire > INT32_MAX) {
    fprintf(server_out(), "register_var: %s in %s: too large\n", vname, vscope);
    return -1;
  }
  int found = find_var(vscope, vname);
  if (found >= 0) {
    // A name that a generated scope holds stays with that scope; a repeat
    // of the same (scope, name) takes the variable's current address and
    // shape, since automatic and allocated storage moves between calls.
    if (strcasecmp(stack[found].funcName, vscope) == 0)
      fill_entry(found, data, type, ndims, lower, upper, extents, nelems, elsize, wire,
                 attributes, isDistributed);
    return found;
  }
  if (max_push_id >= MAX_PUSH) {
    fprintf(server_out(), "register_var: table full (%d variables), %s in %s refused\n",
            MAX_PUSH, vname, vscope);
    return -1;
  }

  int i = max_push_id++;
  if (index) *index = i;
  push_data &e = stack[i];
  memset(&e, 0, sizeof e);
  strcpy(e.funcName, vscope);
  strcpy(e.name, vname);
  e.localIndex = NO_INDEX;
  e.distributedIndex = NO_INDEX;
  if (isDistributed == 0) {
    const char *p = strstr(e.name, kLocalPrefix);
    if (p) {
      int c = find_var(e.funcName, p + sizeof kLocalPrefix - 1);
      if (c >= 0 && c != i) {
        stack[c].localIndex = i;
        e.distributedIndex = c;
      }
    }
  }
  fill_entry(i, data, type, ndims, lower, upper, extents, nelems, elsize, wire, attributes,
             isDistributed);
  return i;
}

int register_fortran(int type, int *index, void *data, const char *name, int ndims,
                     const char *scope, int attributes, int isDistributed, va_list ap) {
  // Bounds are present exactly when the rank is positive.
  const int *lower = nullptr, *upper = nullptr;
  if (ndims > 0) {
    lower = va_arg(ap, const int *);
    upper = va_arg(ap, const int *);
  }
  // The hidden lengths follow in argument order: a CHARACTER variable's own
  // length comes first, before those of name and scope.
  if (type == TYPE_CHAR) (void)va_arg(ap, size_t);
  size_t namelen = va_arg(ap, size_t);
  size_t scopelen = va_arg(ap, size_t);
  return register_variable(type, index, data, name, namelen, ndims, scope, scopelen, attributes,
                           isDistributed, lower, upper);
}

// Variadic, so that the 8- and 10-argument forms both arrive safely: the
// callee reads only the arguments the caller passed. Weak, so that the form
// without attribute word (server/compat) replaces it where linked.
extern "C" __attribute__((weak)) void register_var_(int *type, int *index, void *data,
                                                    const char *name, int *ndims,
                                                    const char *scope, ...) {
  va_list ap;
  va_start(ap, scope);
  int *attributes = va_arg(ap, int *);
  int *isDistributed = va_arg(ap, int *);
  register_fortran(*type, index, data, name, *ndims, scope, *attributes, *isDistributed, ap);
  va_end(ap);
}
