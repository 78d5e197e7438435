// The registration without attribute word, 7- and 9-argument forms:
// (type, index, data, name, ndims, scope, isDistributed [, lower, upper])
// then the hidden lengths (a CHARACTER variable's own first, then those of
// name and scope). The attribute word is made from
// the distributed flag.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "hpfrt.h"
#include "nodecodes.h"
#include "quick_entries.h"
#include "server_vars.h"

namespace {
enum { ATTR_DISTRIBUTED_ARRAY = 0x20002 };

// Longest name or scope text a registration passes; a CHARACTER
// variable's length past INT32_MAX is none either.
constexpr size_t TEXT_LENGTH_MAX = 65535;

// The library this form is in, for messages.
const char *this_library();

// A call of the newer form (an attribute word before isDistributed) read
// as this one puts an address where the first hidden length stands (the
// CHARACTER length, else the name's): no registration of either form has
// such a length. The whole job ends with the reason, before anything is
// read through the shifted arguments.
void check_call_form(int type, int ndims, va_list ap) {
  va_list peek;
  va_copy(peek, ap);
  hpf_fortran_tail f = hpf_read_tail(type, ndims, [&peek] { return va_arg(peek, uintptr_t); });
  va_end(peek);
  bool shifted = type == TYPE_CHAR ? f.charlen > (size_t)INT32_MAX
                                   : f.namelen > TEXT_LENGTH_MAX || f.scopelen > TEXT_LENGTH_MAX;
  if (!shifted) return;
  fprintf(stderr,
          "register_var_: the program passes the registration with attribute word, which the "
          "form without it (from %s) cannot read: link a program of the newer form with "
          "-lbrisel -lquorlis, not -lmossrin\n",
          this_library());
  fflush(stderr);
  hpfrt_exit_failure(2);
}
}  // namespace

extern "C" void register_var_(int *type, int *index, void *data, const char *name, int *ndims,
                              const char *scope, ...) {
  // Stack arguments: isDistributed, [lower, upper,] [length,] the two
  // texts' lengths.
  int words = 3 + (*ndims > 0 ? 2 : 0) + (*type == TYPE_CHAR ? 1 : 0);
  var_frame_scope frame(var_frame_of(__builtin_dwarf_cfa(), words), __builtin_return_address(0));
  va_list ap;
  va_start(ap, scope);
  int *isDistributed = va_arg(ap, int *);
  check_call_form(*type, *ndims, ap);
  register_fortran(*type, index, data, name, *ndims, scope,
                   *isDistributed ? ATTR_DISTRIBUTED_ARRAY : 0, *isDistributed, ap);
  va_end(ap);
}

namespace {

const char *this_library() {
  Dl_info mine = {};
  if (dladdr(reinterpret_cast<void *>(&this_library), &mine) && mine.dli_fname)
    return mine.dli_fname;
  return "this object";
}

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
