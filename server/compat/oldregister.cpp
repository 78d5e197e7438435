// The registration without attribute word, 7- and 9-argument forms:
// (type, index, data, name, ndims, scope, isDistributed [, lower, upper])
// then the hidden lengths (a CHARACTER variable's own first, then those of
// name and scope). The attribute word is made from
// the distributed flag.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdarg>
#include <cstddef>
#include <cstdio>

#include "nodecodes.h"
#include "server_vars.h"

namespace {
enum { ATTR_DISTRIBUTED_ARRAY = 0x20002 };
}

extern "C" void register_var_(int *type, int *index, void *data, const char *name, int *ndims,
                              const char *scope, ...) {
  // Stack arguments: isDistributed, [lower, upper,] [length,] the two
  // texts' lengths.
  int words = 3 + (*ndims > 0 ? 2 : 0) + (*type == TYPE_CHAR ? 1 : 0);
  var_frame_scope frame(var_frame_of(__builtin_dwarf_cfa(), words));
  va_list ap;
  va_start(ap, scope);
  int *isDistributed = va_arg(ap, int *);
  register_fortran(*type, index, data, name, *ndims, scope,
                   *isDistributed ? ATTR_DISTRIBUTED_ARRAY : 0, *isDistributed, ap);
  va_end(ap);
}

namespace {

// A program that loads this form but has the newer one bound (a library
// of the newer form named first on its link line) would read every
// registration's arguments wrongly: it ends at start, with the reason.
// (&register_var_ here would be the bound one: the object is told by a
// function of its own.)
__attribute__((constructor)) void check_bound_form() {
  void *bound = dlsym(RTLD_DEFAULT, "register_var_");
  Dl_info mine = {}, other = {};
  if (!bound || !dladdr(reinterpret_cast<void *>(&check_bound_form), &mine) ||
      !dladdr(bound, &other) || other.dli_fbase == mine.dli_fbase)
    return;
  fprintf(stderr,
          "register_var_: the program binds the registration with attribute word (from %s) "
          "ahead of the form without it (from %s) that its libraries carry: name -lmossrin "
          "before -lbrisel on the link line\n",
          other.dli_fname ? other.dli_fname : "another object",
          mine.dli_fname ? mine.dli_fname : "this object");
  fflush(stderr);
  _exit(2);
}

}  // namespace
