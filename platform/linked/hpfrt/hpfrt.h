/* HPF run-time layer: process numbers, point-to-point messages between the
 * processes of an HPF program, reductions, and the array descriptor that the
 * copy routines take. Runs over MPI on a communicator of its own; under a
 * launcher MPI is started on first use and finalised at a normal exit. A
 * program started alone is processor 0 of 1 without MPI (its broadcasts and
 * gathers are local copies) until it initialises MPI itself. An exit with a failure status on any process (exit(n), n != 0)
 * ends every process of the job with that status. */
#ifndef HPFRT_H
#define HPFRT_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { HPF_MAXDIMS = 7 };

/* Element kinds of csend/crecv. */
enum { HPF_KIND_BYTE = 0, HPF_KIND_INT = 2 };

/* Reductions of hpfrt_allreduce_int. */
enum { HPFRT_SUM = 1, HPFRT_IOR = 2 };

/* Shape of a registered variable, built at registration and passed behind
 * the data addresses to the copy routines. Mirrored by the Fortran type
 * hpf_desc of module hpfrt: keep the two in step. */
typedef struct hpf_desc {
    int32_t type;                  /* variable type code */
    int32_t rank;                  /* 0 for a scalar */
    int32_t distributed;           /* nonzero when mapped over the processes */
    int32_t lbound[HPF_MAXDIMS];   /* lower bound per dimension */
    int32_t extent[HPF_MAXDIMS];   /* upper - lower + 1, never negative */
} hpf_desc;

/* Fills d; lower and upper hold rank bounds (ignored when rank is 0).
 * Returns 0, or -1 (d zeroed) when rank is outside 0..HPF_MAXDIMS. */
int hpf_desc_init(hpf_desc *d, int type, int rank, int distributed,
                  const int *lower, const int *upper);

/* Processor number (0 .. nprocs-1) and count; Fortran and C names. */
int pghpf_myprocnum_(void);
int pghpf_nprocs_(void);
int __hpf_myprocnum(void);
int __hpf_nprocs(void);
int hpfrt_number_of_processors(void);

/* Messages: count elements of one kind, stride in elements. Between one
 * pair of processes messages arrive in the order sent, whatever their kind.
 * A receive that waits long blocks until told of its message (between
 * processor 0 and a process on its host) or sleeps between tests of it.
 * Errors (own number as partner, unknown kind, a message of another length)
 * stop the program with a message. */
void pghpf_csend_(const int *partner, const void *buf, const int *count,
                  const int *stride, const int *kind);
void pghpf_crecv_(const int *partner, void *buf, const int *count,
                  const int *stride, const int *kind);
void __hpf_csend(int partner, const void *buf, int count, int stride, int kind);
void __hpf_crecv(int partner, void *buf, int count, int stride, int kind);

/* Combines n integers over all processes (op HPFRT_SUM or HPFRT_IOR); every
 * process ends with the result. Collective. */
void hpfrt_allreduce_int(int32_t *buf, int32_t n, int32_t op);

/* Sets the longest sleep between tests of a waiting receive (ns; 0 or more
 * than 40 ms: 40 ms) for a wait whose message comes soon; returns the one
 * set before. */
long long hpfrt_set_longest_nap(long long ns);

/* Notices: short messages between processes that neither side waits for,
 * on a communicator of their own. A notice is HPFRT_NOTE_BYTES bytes; the
 * send returns at once (the bytes are copied), and a take returns 1 with
 * the oldest notice that has arrived (from any process; between one pair
 * in the order sent), or 0 when none has. Neither blocks. */
enum { HPFRT_NOTE_BYTES = 640 };
void hpfrt_note_send(int to, const void *note);
int hpfrt_note_take(void *note, int *from);

/* Exchange points: where the compiler's run time would exchange a
 * distributed array's elements between the processes, pghpf writes a call
 * of hpf_exchange_point. Here every process holds the whole array: the call
 * does nothing (exchange.cpp). */
void hpf_exchange_point_(void);
/* What a process is doing, as the others see it: running, or away (held at
 * a stop, waiting for a message or a reduction, ended). Sets this process's
 * state; returns the one before, which the caller sets back. */
enum { HPFRT_EXCHANGE_RUNNING = 0, HPFRT_EXCHANGE_AWAY = 1 };
int hpfrt_exchange_state(int state);
/* Publishes this process's run's count where processor 0 reads it (the
 * processes of one host); the count process p published last, or -1 where
 * there is none to read. */
void hpfrt_publish_count(long long count);
long long hpfrt_count_of(int p);
/* Processor 0 asks every process of its host to stop (for requests that
 * wait): tag, not 0, tells this ask from the last; the others' waits in
 * hpfrt_wait_asked end at once. hpfrt_stop_asked: the tag asked last (0:
 * none, or no shared slots). hpfrt_wait_asked: waits up to ns for a tag
 * other than seen (sleeps ns where there are no slots). */
void hpfrt_ask_stop(int tag);
int hpfrt_stop_asked(void);
void hpfrt_wait_asked(int seen, long long ns);

/* Called once at a normal exit (status 0), before MPI is finalised. */
void hpfrt_set_exit_hook(void (*hook)(void));

/* The program's own MPI_INIT, MPI_INIT_THREAD and MPI_FINALIZE (the Fortran
 * entries of every binding come here). MPI is the run time's, started
 * before the program's first statement: an initialisation takes it as it
 * is (provided: the level it has), and a finalisation is kept for the
 * run time's own exit. Each returns an MPI error code (0: success); a
 * second initialisation or finalisation fails as MPI's own would. */
int hpfrt_program_mpi_init(int required, int *provided);
int hpfrt_program_mpi_finalize(void);
/* The program's calls of those entries, from Fortran (mpif.h and the mpi
 * module: the first three; the mpi_f08 module: the _f08 ones) and from C,
 * as NAME: pghpf links every steerable program with --wrap=NAME for each,
 * so that its own calls reach __wrap_NAME here, whatever order MPI's
 * libraries are named in. */
#define HPFRT_PROGRAM_MPI_ENTRIES                                                 \
    "mpi_init_", "mpi_init_thread_", "mpi_finalize_", "mpi_init_f08_",          \
        "mpi_init_thread_f08_", "mpi_finalize_f08_", "MPI_Init", "MPI_Init_thread", \
        "MPI_Finalize"
/* The program's MPI_INITIALIZED and MPI_FINALIZED (every binding), which
 * answer as MPI would for the program's own MPI_INIT, MPI_INIT_THREAD and
 * MPI_FINALIZE (not the run time's): renamed by the same --wrap. A shared
 * library's calls of them reach MPI itself, which answers for the run time;
 * the link does not refuse those. */
#define HPFRT_PROGRAM_MPI_QUERIES                                                   \
    "mpi_initialized_", "mpi_finalized_", "mpi_initialized_f08_", "mpi_finalized_f08_", \
        "MPI_Initialized", "MPI_Finalized"
/* The program's own blocking MPI calls that the quick entries
 * (server/quick/mpi_waits.cpp) take over, so that a process waiting in one
 * stops for a pause: pghpf renames the program's references to them
 * (--wrap) where it links those entries. */
#define HPF_QUICK_MPI_WAIT_ENTRIES                                                              \
    "mpi_barrier_", "mpi_bcast_", "mpi_allreduce_", "mpi_reduce_", "mpi_recv_", "mpi_send_",   \
        "mpi_sendrecv_", "mpi_wait_", "mpi_waitall_", "mpi_waitany_", "mpi_barrier_f08_",      \
        "mpi_bcast_f08_", "mpi_allreduce_f08_", "mpi_reduce_f08_", "mpi_recv_f08_",             \
        "mpi_send_f08_", "mpi_sendrecv_f08_", "mpi_wait_f08_", "mpi_waitall_f08_",             \
        "mpi_waitany_f08_"
/* The word the quick entries read (relaxed) before each of those calls:
 * 0 while no stop is asked (a pause, a breakpoint, a step, SIGUSR1), when
 * they make the blocking call itself; otherwise they wait by testing.
 * Always nonzero on processor 0 (it serves the clients) and where the
 * processes share no window. Any process raises it; processor 0 lowers it
 * at a resume with nothing asked. */
extern const int *hpfrt_mpi_alert_at;
void hpfrt_mpi_alert(int on);
/* How the program's own collectives on MPI_COMM_WORLD (Fortran handle
 * hpfrt_world_f) choose between the blocking call and testing, which every
 * process must choose alike: TEST always tests (MPI not started, processes
 * on several hosts); ALONE (one process) blocks while the alert word is 0;
 * AGREED asks hpfrt_world_collective. */
enum { HPFRT_COLL_TEST = 0, HPFRT_COLL_ALONE = 1, HPFRT_COLL_AGREED = 2 };
extern int hpfrt_mpi_coll_mode;
extern int hpfrt_world_f;
/* Counts one world collective of this process: 0 when it tests; else it is
 * the blocking call, collective number n, returned as n, or as -n on
 * processor 0, which makes it only once hpfrt_others_began(n) (so that it
 * never blocks where another process may still stop before the call: it
 * serves the clients). Every process decides collective n alike. */
long long hpfrt_world_collective(void);
int hpfrt_others_began(long long n);
/* A process about to block in one of those calls publishes the call and
 * the unit that made it ("" unknown; kept while the same code calls
 * again), and that it is blocked (1) or out (0). hpfrt_blocked_of gives
 * what process p published while it is blocked (nonzero), else 0. */
void hpfrt_publish_blocked(const char *call, const char *unit);
void hpfrt_mpi_blocked(int on);
int hpfrt_blocked_of(int p, char *call, size_t call_size, char *unit, size_t unit_size);
/* Nonzero once the program has initialised MPI itself: it passes its own
 * messages, and its processes may pass different statements. */
int hpfrt_program_uses_mpi(void);

/* Ends this process with status (0 becomes 1) without waiting for the
 * others, and the whole job with it. */
#ifdef __cplusplus
[[noreturn]]
#endif
void hpfrt_exit_failure(int status);

#ifdef __cplusplus
}
#endif

#endif
