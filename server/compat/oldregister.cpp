// The registration without attribute word, 7- and 9-argument forms:
// (type, index, data, name, ndims, scope, isDistributed [, lower, upper])
// then the hidden lengths (a CHARACTER variable's own first, then those of
// name and scope). The attribute word is made from
// the distributed flag.
#include <cstdarg>
#include <cstddef>

#include "server_vars.h"

namespace {
enum { ATTR_DISTRIBUTED_ARRAY = 0x20002 };
}

extern "C" void register_var_(int *type, int *index, void *data, const char *name, int *ndims,
                              const char *scope, ...) {
  va_list ap;
  va_start(ap, scope);
  int *isDistributed = va_arg(ap, int *);
  register_fortran(*type, index, data, name, *ndims, scope,
                   *isDistributed ? ATTR_DISTRIBUTED_ARRAY : 0, *isDistributed, ap);
  va_end(ap);
}
