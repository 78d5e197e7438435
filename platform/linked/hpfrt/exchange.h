// Exchange points (exchange.cpp): the run time's side.
#ifndef HPFRT_EXCHANGE_H
#define HPFRT_EXCHANGE_H

#include <mpi.h>

namespace hpfrt {

// Sets the slots up; collective over comm, called once at MPI start.
// Without them (one process, processes on several hosts) no count is
// published.
void exchange_setup(MPI_Comm comm, int rank, int size);
// This process is away for good (its run ends, or the program passes
// messages of its own).
void exchange_end();
// Frees the slots; collective, before MPI is finalised.
void exchange_free();
int exchange_state_set(int state);

}  // namespace hpfrt

#endif
