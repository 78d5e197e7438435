// The newer call set's registration, linked into the program
// (quick_entries.h); 8- and 10-argument forms.
#include "quick_entries.h"

extern "C" void register_var_(int *type, int *index, void *data, const char *name, int *ndims,
                              const char *scope, ...) {
  va_list ap;
  va_start(ap, scope);
  hpf_register_entry(__builtin_return_address(0), type, index, data, name, ndims, scope, ap);
  va_end(ap);
}
