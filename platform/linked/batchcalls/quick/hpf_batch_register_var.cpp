// The batch call set's registration, linked into the program
// (quick_entries.h).
#include "quick_entries.h"

extern "C" void hpf_batch_register_var(const int *type, int *id, CFI_cdesc_t *var,
                                       CFI_cdesc_t *name, const int *ndims, const int *extents,
                                       const int *scope) {
  hpf_batch_register_entry(__builtin_return_address(0), __builtin_dwarf_cfa(), type, id, var, name, ndims, extents, scope);
}
