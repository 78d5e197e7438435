// The program's own blocking sends, receives, waits and the commonest
// collectives (mpif.h, the mpi module and the mpi_f08 module, whose
// entries take the same arguments, ierror optional), which pghpf's link
// renames to these (--wrap, HPF_QUICK_MPI_WAIT_ENTRIES in hpfrt.h), wherever MPI's
// libraries stand on the line. While no stop is asked each is the blocking
// call itself, the process publishing the call and its unit for as long as
// it blocks (hpf_mpi_blocking). Otherwise it starts the nonblocking form
// and waits by testing, through MPI's own Fortran entries, so that a
// process waiting in one still stops for a pause (hpf_mpi_waiting_at, in
// the run time), told which code of the program's made the call.
// A send, receive or wait follows the run time's alert word (processor 0
// always tests: it serves the clients). A collective on MPI_COMM_WORLD
// follows the choice every process makes alike for it (a blocking
// collective does not match a nonblocking one; hpfrt_world_collective);
// other communicators always test.
#include <cstdio>
#include <cstdlib>

#include "hpfrt.h"

extern "C" {

typedef int hpf_fint;  // MPI's Fortran INTEGER and LOGICAL

__attribute__((weak)) void pmpi_irecv_(void *buf, const hpf_fint *count, const hpf_fint *type, const hpf_fint *source,
                 const hpf_fint *tag, const hpf_fint *comm, hpf_fint *req, hpf_fint *ierr);
__attribute__((weak)) void pmpi_isend_(const void *buf, const hpf_fint *count, const hpf_fint *type, const hpf_fint *dest,
                 const hpf_fint *tag, const hpf_fint *comm, hpf_fint *req, hpf_fint *ierr);
__attribute__((weak)) void pmpi_ibarrier_(const hpf_fint *comm, hpf_fint *req, hpf_fint *ierr);
__attribute__((weak)) void pmpi_ibcast_(void *buf, const hpf_fint *count, const hpf_fint *type, const hpf_fint *root,
                  const hpf_fint *comm, hpf_fint *req, hpf_fint *ierr);
__attribute__((weak)) void pmpi_iallreduce_(const void *sendbuf, void *recvbuf, const hpf_fint *count, const hpf_fint *type,
                      const hpf_fint *op, const hpf_fint *comm, hpf_fint *req, hpf_fint *ierr);
__attribute__((weak)) void pmpi_ireduce_(const void *sendbuf, void *recvbuf, const hpf_fint *count, const hpf_fint *type,
                   const hpf_fint *op, const hpf_fint *root, const hpf_fint *comm, hpf_fint *req,
                   hpf_fint *ierr);
__attribute__((weak)) void pmpi_test_(hpf_fint *req, hpf_fint *flag, hpf_fint *status, hpf_fint *ierr);
__attribute__((weak)) void pmpi_testall_(const hpf_fint *count, hpf_fint *reqs, hpf_fint *flag, hpf_fint *statuses, hpf_fint *ierr);
__attribute__((weak)) void pmpi_testany_(const hpf_fint *count, hpf_fint *reqs, hpf_fint *index, hpf_fint *flag, hpf_fint *status,
                   hpf_fint *ierr);
// site: the return address into the program's code that made the call;
// cfa: the call's frame address, past which lie its words arguments on the
// stack (those after the sixth).
void hpf_mpi_waiting_at(const char *call, const void *site, const void *cfa, int words);
// The process is about to block in call made at site (the run time's
// stop handler publishes it); hpfrt_mpi_blocked(0) once out.
void hpf_mpi_blocking(const char *call, const void *site);
// The entries these take the place of (a program's own stand-ins of MPI
// where no MPI library is linked).
__attribute__((weak)) void __real_mpi_barrier_(const hpf_fint *comm, hpf_fint *ierr);
__attribute__((weak)) void __real_mpi_bcast_(void *buf, const hpf_fint *count, const hpf_fint *type, const hpf_fint *root,
                const hpf_fint *comm, hpf_fint *ierr);
__attribute__((weak)) void __real_mpi_allreduce_(const void *sendbuf, void *recvbuf, const hpf_fint *count, const hpf_fint *type,
                    const hpf_fint *op, const hpf_fint *comm, hpf_fint *ierr);
__attribute__((weak)) void __real_mpi_reduce_(const void *sendbuf, void *recvbuf, const hpf_fint *count, const hpf_fint *type,
                 const hpf_fint *op, const hpf_fint *root, const hpf_fint *comm, hpf_fint *ierr);
__attribute__((weak)) void __real_mpi_recv_(void *buf, const hpf_fint *count, const hpf_fint *type, const hpf_fint *source,
               const hpf_fint *tag, const hpf_fint *comm, hpf_fint *status, hpf_fint *ierr);
__attribute__((weak)) void __real_mpi_send_(const void *buf, const hpf_fint *count, const hpf_fint *type, const hpf_fint *dest,
               const hpf_fint *tag, const hpf_fint *comm, hpf_fint *ierr);
__attribute__((weak)) void __real_mpi_sendrecv_(const void *sendbuf, const hpf_fint *sendcount, const hpf_fint *sendtype,
                   const hpf_fint *dest, const hpf_fint *sendtag, void *recvbuf, const hpf_fint *recvcount,
                   const hpf_fint *recvtype, const hpf_fint *source, const hpf_fint *recvtag,
                   const hpf_fint *comm, hpf_fint *status, hpf_fint *ierr);
__attribute__((weak)) void __real_mpi_wait_(hpf_fint *req, hpf_fint *status, hpf_fint *ierr);
__attribute__((weak)) void __real_mpi_waitall_(const hpf_fint *count, hpf_fint *reqs, hpf_fint *statuses, hpf_fint *ierr);
__attribute__((weak)) void __real_mpi_waitany_(const hpf_fint *count, hpf_fint *reqs, hpf_fint *index, hpf_fint *status, hpf_fint *ierr);

}  // extern "C"

namespace {

// No MPI Fortran library in the program (it brings stand-ins of its own):
// the calls go to those.
bool mpi_fortran_linked() { return pmpi_test_ != nullptr; }

template <class Real, class... Args>
void real_or_none(const char *call, Real real, Args... args) {
  if (real != nullptr) return real(args...);
  std::fprintf(stderr, "%s: no MPI library is linked into the program\n", call);
  std::abort();
}

// The program's code that made the call: its return address, the call's
// frame address and its count of arguments past the sixth.
struct caller {
  const void *site, *cfa;
  int words;
};
#define HPF_CALLER(args) caller{__builtin_return_address(0), __builtin_dwarf_cfa(), (args) > 6 ? (args) - 6 : 0}

// A status MPI's Fortran entries may fill: larger than MPI_STATUS_SIZE.
struct spare_status {
  hpf_fint words[32];
};

// No stop asked (and not processor 0): the blocking call itself.
inline bool blocking_now() { return __atomic_load_n(hpfrt_mpi_alert_at, __ATOMIC_RELAXED) == 0; }

// The processes share slots where a blocked one is published (alone there
// is no one to tell).
inline bool shared_slots() { return hpfrt_mpi_coll_mode == HPFRT_COLL_AGREED; }

// Makes the blocking call real(args..., &e), published as call from the
// program's code at site; *ierr (if given) gets its result.
template <class Real, class... Args>
void blocking(const char *call, const void *site, hpf_fint *ierr, Real real, Args... args) {
  hpf_fint e = 0;
  bool tell = shared_slots();
  if (tell) hpf_mpi_blocking(call, site);
  real(args..., &e);
  if (tell) hpfrt_mpi_blocked(0);
  if (ierr) *ierr = e;
}

// How this collective on comm is made: 0 by testing; else the blocking
// call, on processor 0 (n < 0) once every other process began it.
inline long long collective_choice(const hpf_fint *comm) {
  if (*comm != hpfrt_world_f) return 0;
  if (hpfrt_mpi_coll_mode == HPFRT_COLL_ALONE) return blocking_now();
  return hpfrt_mpi_coll_mode == HPFRT_COLL_AGREED ? hpfrt_world_collective() : 0;
}

// Tests the request until it completes (or fails); *ierr holds the result.
void wait_on(const char *call, const caller &from, hpf_fint *req, hpf_fint *status, hpf_fint *ierr) {
  for (;;) {
    hpf_fint done = 0;
    pmpi_test_(req, &done, status, ierr);
    if (*ierr != 0 || done) return;
    hpf_mpi_waiting_at(call, from.site, from.cfa, from.words);
  }
}

// Waits for the request that start made (its error in *ierr otherwise).
template <class Start>
void start_and_wait(const char *call, const caller &from, hpf_fint *ierr, Start start) {
  hpf_fint req, e = 0;
  spare_status st;
  start(&req, &e);
  if (e == 0) wait_on(call, from, &req, st.words, &e);
  if (ierr) *ierr = e;
}

// The blocking collective n (collective_choice): processor 0 first waits
// for the others to begin it, stopping for a pause meanwhile.
template <class Real, class... Args>
void collective(const char *call, const caller &from, long long n, hpf_fint *ierr, Real real, Args... args) {
  while (n < 0 && !hpfrt_others_began(-n)) hpf_mpi_waiting_at(call, from.site, from.cfa, from.words);
  blocking(call, from.site, ierr, real, args...);
}

}  // namespace

extern "C" {

void __wrap_mpi_barrier_(const hpf_fint *comm, hpf_fint *ierr) {
  if (!mpi_fortran_linked()) return real_or_none("MPI_BARRIER", __real_mpi_barrier_, comm, ierr);
  if (long long n = collective_choice(comm))
    return collective("MPI_BARRIER", HPF_CALLER(2), n, ierr, __real_mpi_barrier_, comm);
  start_and_wait("MPI_BARRIER", HPF_CALLER(2), ierr, [&](hpf_fint *req, hpf_fint *e) { pmpi_ibarrier_(comm, req, e); });
}

void __wrap_mpi_bcast_(void *buf, const hpf_fint *count, const hpf_fint *type, const hpf_fint *root,
                const hpf_fint *comm, hpf_fint *ierr) {
  if (!mpi_fortran_linked()) return real_or_none("MPI_BCAST", __real_mpi_bcast_, buf, count, type, root, comm, ierr);
  if (long long n = collective_choice(comm))
    return collective("MPI_BCAST", HPF_CALLER(6), n, ierr, __real_mpi_bcast_, buf, count, type, root, comm);
  start_and_wait("MPI_BCAST", HPF_CALLER(6), ierr,
                 [&](hpf_fint *req, hpf_fint *e) { pmpi_ibcast_(buf, count, type, root, comm, req, e); });
}

void __wrap_mpi_allreduce_(const void *sendbuf, void *recvbuf, const hpf_fint *count, const hpf_fint *type,
                    const hpf_fint *op, const hpf_fint *comm, hpf_fint *ierr) {
  if (!mpi_fortran_linked()) return real_or_none("MPI_ALLREDUCE", __real_mpi_allreduce_, sendbuf, recvbuf, count, type, op, comm, ierr);
  if (long long n = collective_choice(comm))
    return collective("MPI_ALLREDUCE", HPF_CALLER(7), n, ierr, __real_mpi_allreduce_, sendbuf, recvbuf, count, type, op, comm);
  start_and_wait("MPI_ALLREDUCE", HPF_CALLER(7), ierr, [&](hpf_fint *req, hpf_fint *e) {
    pmpi_iallreduce_(sendbuf, recvbuf, count, type, op, comm, req, e);
  });
}

void __wrap_mpi_reduce_(const void *sendbuf, void *recvbuf, const hpf_fint *count, const hpf_fint *type,
                 const hpf_fint *op, const hpf_fint *root, const hpf_fint *comm, hpf_fint *ierr) {
  if (!mpi_fortran_linked()) return real_or_none("MPI_REDUCE", __real_mpi_reduce_, sendbuf, recvbuf, count, type, op, root, comm, ierr);
  if (long long n = collective_choice(comm))
    return collective("MPI_REDUCE", HPF_CALLER(8), n, ierr, __real_mpi_reduce_, sendbuf, recvbuf, count, type, op, root, comm);
  start_and_wait("MPI_REDUCE", HPF_CALLER(8), ierr, [&](hpf_fint *req, hpf_fint *e) {
    pmpi_ireduce_(sendbuf, recvbuf, count, type, op, root, comm, req, e);
  });
}

void __wrap_mpi_recv_(void *buf, const hpf_fint *count, const hpf_fint *type, const hpf_fint *source,
               const hpf_fint *tag, const hpf_fint *comm, hpf_fint *status, hpf_fint *ierr) {
  if (!mpi_fortran_linked()) return real_or_none("MPI_RECV", __real_mpi_recv_, buf, count, type, source, tag, comm, status, ierr);
  if (blocking_now())
    return blocking("MPI_RECV", __builtin_return_address(0), ierr, __real_mpi_recv_, buf, count, type, source, tag,
                    comm, status);
  hpf_fint req, e = 0;
  pmpi_irecv_(buf, count, type, source, tag, comm, &req, &e);
  if (e == 0) wait_on("MPI_RECV", HPF_CALLER(8), &req, status, &e);
  if (ierr) *ierr = e;
}

void __wrap_mpi_send_(const void *buf, const hpf_fint *count, const hpf_fint *type, const hpf_fint *dest,
               const hpf_fint *tag, const hpf_fint *comm, hpf_fint *ierr) {
  if (!mpi_fortran_linked()) return real_or_none("MPI_SEND", __real_mpi_send_, buf, count, type, dest, tag, comm, ierr);
  if (blocking_now())
    return blocking("MPI_SEND", __builtin_return_address(0), ierr, __real_mpi_send_, buf, count, type, dest, tag, comm);
  start_and_wait("MPI_SEND", HPF_CALLER(7), ierr,
                 [&](hpf_fint *req, hpf_fint *e) { pmpi_isend_(buf, count, type, dest, tag, comm, req, e); });
}

void __wrap_mpi_sendrecv_(const void *sendbuf, const hpf_fint *sendcount, const hpf_fint *sendtype,
                   const hpf_fint *dest, const hpf_fint *sendtag, void *recvbuf, const hpf_fint *recvcount,
                   const hpf_fint *recvtype, const hpf_fint *source, const hpf_fint *recvtag,
                   const hpf_fint *comm, hpf_fint *status, hpf_fint *ierr) {
  if (!mpi_fortran_linked()) return real_or_none("MPI_SENDRECV", __real_mpi_sendrecv_, sendbuf, sendcount, sendtype, dest, sendtag, recvbuf, recvcount, recvtype, source, recvtag, comm, status, ierr);
  if (blocking_now())
    return blocking("MPI_SENDRECV", __builtin_return_address(0), ierr, __real_mpi_sendrecv_, sendbuf, sendcount,
                    sendtype, dest, sendtag, recvbuf, recvcount, recvtype, source, recvtag, comm, status);
  hpf_fint recv, send, e = 0;
  spare_status st;
  pmpi_irecv_(recvbuf, recvcount, recvtype, source, recvtag, comm, &recv, &e);
  if (e == 0) pmpi_isend_(sendbuf, sendcount, sendtype, dest, sendtag, comm, &send, &e);
  if (e == 0) wait_on("MPI_SENDRECV", HPF_CALLER(13), &send, st.words, &e);
  if (e == 0) wait_on("MPI_SENDRECV", HPF_CALLER(13), &recv, status, &e);
  if (ierr) *ierr = e;
}

void __wrap_mpi_wait_(hpf_fint *req, hpf_fint *status, hpf_fint *ierr) {
  if (!mpi_fortran_linked()) return real_or_none("MPI_WAIT", __real_mpi_wait_, req, status, ierr);
  if (blocking_now()) return blocking("MPI_WAIT", __builtin_return_address(0), ierr, __real_mpi_wait_, req, status);
  hpf_fint e = 0;
  wait_on("MPI_WAIT", HPF_CALLER(3), req, status, &e);
  if (ierr) *ierr = e;
}

void __wrap_mpi_waitall_(const hpf_fint *count, hpf_fint *reqs, hpf_fint *statuses, hpf_fint *ierr) {
  if (!mpi_fortran_linked()) return real_or_none("MPI_WAITALL", __real_mpi_waitall_, count, reqs, statuses, ierr);
  if (blocking_now())
    return blocking("MPI_WAITALL", __builtin_return_address(0), ierr, __real_mpi_waitall_, count, reqs, statuses);
  hpf_fint e = 0;
  for (;;) {
    hpf_fint done = 0;
    pmpi_testall_(count, reqs, &done, statuses, &e);
    if (e != 0 || done) break;
    {
      caller from = HPF_CALLER(4);
      hpf_mpi_waiting_at("MPI_WAITALL", from.site, from.cfa, from.words);
    }
  }
  if (ierr) *ierr = e;
}

void __wrap_mpi_waitany_(const hpf_fint *count, hpf_fint *reqs, hpf_fint *index, hpf_fint *status, hpf_fint *ierr) {
  if (!mpi_fortran_linked()) return real_or_none("MPI_WAITANY", __real_mpi_waitany_, count, reqs, index, status, ierr);
  if (blocking_now())
    return blocking("MPI_WAITANY", __builtin_return_address(0), ierr, __real_mpi_waitany_, count, reqs, index, status);
  hpf_fint e = 0;
  for (;;) {
    hpf_fint done = 0;
    pmpi_testany_(count, reqs, index, &done, status, &e);
    if (e != 0 || done) break;
    {
      caller from = HPF_CALLER(5);
      hpf_mpi_waiting_at("MPI_WAITANY", from.site, from.cfa, from.words);
    }
  }
  if (ierr) *ierr = e;
}

// The mpi_f08 module's entries: a handle is a derived type of one integer,
// a status the same words, and ierror is OPTIONAL (null when absent).
#define HPF_SAME_AS(name, entry) decltype(entry) name __attribute__((alias(#entry)))
HPF_SAME_AS(__wrap_mpi_recv_f08_, __wrap_mpi_recv_);
HPF_SAME_AS(__wrap_mpi_send_f08_, __wrap_mpi_send_);
HPF_SAME_AS(__wrap_mpi_sendrecv_f08_, __wrap_mpi_sendrecv_);
HPF_SAME_AS(__wrap_mpi_wait_f08_, __wrap_mpi_wait_);
HPF_SAME_AS(__wrap_mpi_waitall_f08_, __wrap_mpi_waitall_);
HPF_SAME_AS(__wrap_mpi_waitany_f08_, __wrap_mpi_waitany_);
HPF_SAME_AS(__wrap_mpi_barrier_f08_, __wrap_mpi_barrier_);
HPF_SAME_AS(__wrap_mpi_bcast_f08_, __wrap_mpi_bcast_);
HPF_SAME_AS(__wrap_mpi_allreduce_f08_, __wrap_mpi_allreduce_);
HPF_SAME_AS(__wrap_mpi_reduce_f08_, __wrap_mpi_reduce_);

}  // extern "C"
