// Exchange points (exchange.cpp): the run time's side.
#ifndef HPFRT_EXCHANGE_H
#define HPFRT_EXCHANGE_H

#include <stddef.h>

namespace hpfrt {

// The bytes of shared memory the slots of size processes take.
size_t exchange_bytes(int size);
// Sets the slots up in shared (exchange_bytes(size) bytes that every process
// maps, zero when new; nullptr on every process: none), once at MPI start.
// Without them (one process, processes on several hosts) no count is
// published.
void exchange_setup(int rank, int size, void *shared);
// This process is away for good (its run ends, or the program passes
// messages of its own).
void exchange_end();
// Frees the slots; collective, before MPI is finalised.
void exchange_free();
int exchange_state_set(int state);

}  // namespace hpfrt

#endif
