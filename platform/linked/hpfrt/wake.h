// Waiting for a message without holding a processor: wake-up channels
// between processor 0 and every other process of the job on this host.
#ifndef HPFRT_WAKE_H
#define HPFRT_WAKE_H

#include <mpi.h>

#include <stddef.h>

namespace hpfrt {

// Sets the channels up; collective over comm, called once at MPI start.
// Returns shared_bytes of memory that every process of the job maps (zero
// when new; kept until the process ends), or nullptr on every process
// without channels (one process, a process on another host, no private
// folder): every wait then sleeps in growing steps.
void *wake_setup(MPI_Comm comm, int rank, int size, size_t shared_bytes);

// Waits for the posted send req to partner to complete; tells the partner
// that the message is there, so that it stops waiting.
int wake_send(MPI_Request *req, int partner);

// Waits for the posted receive req from partner: blocked on the channel
// until the partner tells of the message, else sleeping between tests.
int wake_wait(MPI_Request *req, MPI_Status *st, int partner);

// The monotonic clock, in ns.
long long now_ns();

// Sets the longest sleep step of a wait without a channel (0: the default,
// 40 ms); returns the one before.
long long wake_set_longest_step(long long ns);

}  // namespace hpfrt

#endif
