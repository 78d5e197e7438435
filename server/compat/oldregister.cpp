// The registration without attribute word, 7- and 9-argument forms:
// (type, index, data, name, ndims, scope, isDistributed [, lower, upper])
// then the hidden lengths of name and scope. The attribute word is made from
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
  const int *lower = nullptr, *upper = nullptr;
  if (*ndims > 0) {
    lower = va_arg(ap, const int *);
    upper = va_arg(ap, const int *);
  }
  size_t namelen = va_arg(ap, size_t);
  size_t scopelen = va_arg(ap, size_t);
  va_end(ap);
  register_variable(*type, index, data, name, namelen, *ndims, scope, scopelen,
                    *isDistributed ? ATTR_DISTRIBUTED_ARRAY : 0, *isDistributed, lower, upper);
}
