// HPF run-time layer over MPI.
#include "hpfrt.h"
#include "exchange.h"
#include "wake.h"

#include <mpi.h>

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

MPI_Comm g_comm = MPI_COMM_NULL;
int g_rank = 0;
int g_size = 1;
bool g_we_initialised = false;
bool g_skip_finalize = false;
std::once_flag g_once;

// Notices: a tag of their own on the run time's communicator, one receive
// always posted.
constexpr int kNoteTag = 1;
MPI_Request g_note_recv = MPI_REQUEST_NULL;
unsigned char g_note_in[HPFRT_NOTE_BYTES];
struct Pending {
    MPI_Request req;
    std::unique_ptr<unsigned char[]> bytes;
};
std::vector<Pending> g_note_out;

void (*g_exit_hook)(void) = nullptr;
bool g_program_init = false, g_program_finalize = false;

void post_note_recv() {
    if (MPI_Irecv(g_note_in, HPFRT_NOTE_BYTES, MPI_BYTE, MPI_ANY_SOURCE, kNoteTag, g_comm, &g_note_recv) !=
        MPI_SUCCESS)
        g_note_recv = MPI_REQUEST_NULL;
}

// Forgets the notices sent that have left.
void settle_notes() {
    for (size_t k = 0; k < g_note_out.size();) {
        int done = 0;
        MPI_Test(&g_note_out[k].req, &done, MPI_STATUS_IGNORE);
        if (done) {
            g_note_out[k] = std::move(g_note_out.back());
            g_note_out.pop_back();
        } else {
            ++k;
        }
    }
}

// The posted receive and the notices still on their way, before MPI ends.
void end_notes() {
    if (g_note_recv != MPI_REQUEST_NULL) {
        MPI_Cancel(&g_note_recv);
        MPI_Wait(&g_note_recv, MPI_STATUS_IGNORE);
    }
    for (Pending &p : g_note_out) MPI_Wait(&p.req, MPI_STATUS_IGNORE);
    g_note_out.clear();
}

constexpr int kTag = 0;  // one tag for messages: order between a pair is kept

// gfortran's run time, where the program has it: with a null unit it flushes
// every Fortran unit.
extern "C" void _gfortran_flush_i4(int *unit) __attribute__((weak));

// Output still buffered at exit (Fortran units flush only after the exit
// handlers) is written before MPI is finalised or the job aborted: the
// launcher need not forward what a process writes after that.
void flush_all_output() {
    if (_gfortran_flush_i4) _gfortran_flush_i4(nullptr);
    std::fflush(nullptr);
}

std::atomic<bool> g_units_flushed{false};

void *flush_units(void *) {
    _gfortran_flush_i4(nullptr);
    g_units_flushed.store(true);
    return nullptr;
}

// A failing exit may come from inside a Fortran I/O statement (a run-time
// error in its list or format) on a thread that holds that unit's lock, which
// flushing every unit takes again. The units are flushed on a thread of their
// own, waited for a bounded time: a unit locked meanwhile keeps what it holds.
constexpr std::chrono::seconds kFailureFlushWait{2};

void flush_output_at_failure() {
    pthread_t t;
    if (_gfortran_flush_i4 && pthread_create(&t, nullptr, flush_units, nullptr) == 0) {
        pthread_detach(t);
        auto end = std::chrono::steady_clock::now() + kFailureFlushWait;
        while (!g_units_flushed.load() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::fflush(nullptr);
}

// The exit hook and the output still buffered, at a normal exit.
void run_exit_hook_and_flush(int status) {
    if (status == 0 && g_exit_hook != nullptr) {
        void (*hook)(void) = g_exit_hook;
        g_exit_hook = nullptr;
        hook();
    }
    if (status == 0)
        flush_all_output();
    else
        flush_output_at_failure();
}

// Any exit with a failure status ends the whole job at once: the other
// processes may be waiting for this one, and a launcher would otherwise wait
// for them. A normal exit finalises MPI.
void end_at_exit(int status, void *) {
    int initialised = 0, finalized = 0;
    MPI_Initialized(&initialised);
    MPI_Finalized(&finalized);
    if (!initialised) {  // alone, without MPI
        run_exit_hook_and_flush(status);
        return;
    }
    if (finalized) return;
    hpfrt::exchange_end();
    run_exit_hook_and_flush(status);
    if (status != 0 && g_size > 1) {
        std::fprintf(stderr, "hpfrt: processor %d ends with status %d: stopping every process\n",
                     g_rank, status);
        std::fflush(nullptr);
        MPI_Abort(MPI_COMM_WORLD, status);
    }
    if (g_skip_finalize) return;
    end_notes();
    hpfrt::exchange_free();
    if (g_comm != MPI_COMM_NULL) MPI_Comm_free(&g_comm);
    if (g_we_initialised) MPI_Finalize();
}

// A launcher started this process (its environment names the job), or MPI
// runs already: the run time needs MPI. A program started alone is
// processor 0 of 1 without it, until it initialises MPI itself.
bool needs_mpi() {
    int initialised = 0;
    MPI_Initialized(&initialised);
    if (initialised) return true;
    for (const char *name : {"OMPI_COMM_WORLD_SIZE", "OMPI_COMM_WORLD_RANK", "PMIX_RANK", "PMI_RANK",
                             "PMI_SIZE", "MPI_LOCALNRANKS"})
        if (std::getenv(name) != nullptr) return true;
    return false;
}

std::once_flag g_mpi_once;

void start_mpi() {
    int initialised = 0;
    MPI_Initialized(&initialised);
    if (!initialised) {
        int provided = 0;
        if (MPI_Init_thread(nullptr, nullptr, MPI_THREAD_SERIALIZED, &provided) != MPI_SUCCESS) {
            std::fprintf(stderr, "hpfrt: MPI could not be started\n");
            std::exit(1);
        }
        g_we_initialised = true;
    }
    MPI_Comm_dup(MPI_COMM_WORLD, &g_comm);
    MPI_Comm_set_errhandler(g_comm, MPI_ERRORS_RETURN);
    MPI_Comm_rank(g_comm, &g_rank);
    MPI_Comm_size(g_comm, &g_size);
    void *shared = hpfrt::wake_setup(g_comm, g_rank, g_size, hpfrt::exchange_bytes(g_size));
    hpfrt::exchange_setup(g_rank, g_size, shared);
    if (g_size > 1) post_note_recv();
}

void start() {
    if (needs_mpi()) std::call_once(g_mpi_once, start_mpi);
    on_exit(end_at_exit, nullptr);
}

void ensure() { std::call_once(g_once, start); }

[[noreturn]] void fatal(const char *what, int partner) {
    std::fprintf(stderr, "hpfrt: processor %d: %s (partner %d)\n", g_rank, what, partner);
    flush_all_output();
    if (g_size > 1) MPI_Abort(MPI_COMM_WORLD, 1);
    g_skip_finalize = true;
    std::exit(1);
}

size_t kind_size(int kind) {
    switch (kind) {
    case HPF_KIND_BYTE: return 1;
    case HPF_KIND_INT: return 4;
    default: return 0;
    }
}

// Checks the arguments shared by send and receive; returns the element size.
size_t check(const char *op, int partner, const void *buf, int count, int stride, int kind) {
    ensure();
    char what[96];
    size_t es = kind_size(kind);
    if (es == 0) {
        std::snprintf(what, sizeof what, "%s: unknown element kind %d", op, kind);
        fatal(what, partner);
    }
    if (partner < 0 || partner >= g_size || partner == g_rank) {
        std::snprintf(what, sizeof what, "%s: no such partner", op);
        fatal(what, partner);
    }
    if (count < 0 || stride < 1 || (count > 0 && buf == nullptr)) {
        std::snprintf(what, sizeof what, "%s: bad count %d or stride %d", op, count, stride);
        fatal(what, partner);
    }
    if (static_cast<size_t>(count) * es > static_cast<size_t>(INT32_MAX)) {
        std::snprintf(what, sizeof what, "%s: message of %d elements too long", op, count);
        fatal(what, partner);
    }
    return es;
}

}  // namespace

extern "C" {

// Where a program that pghpf built stores the address of a variable it
// registers (hpf_reg_kept of module hpf_quick_state): here, in the library
// every such program links, whichever server it has. Never read.
volatile intptr_t hpf_register_kept_q1 = 0;

int hpf_desc_init(hpf_desc *d, int type, int rank, int distributed,
                  const int *lower, const int *upper) {
    std::memset(d, 0, sizeof *d);
    if (rank < 0 || rank > HPF_MAXDIMS) return -1;
    if (rank > 0 && (lower == nullptr || upper == nullptr)) return -1;
    d->type = type;
    d->rank = rank;
    d->distributed = distributed != 0;
    for (int k = 0; k < rank; ++k) {
        long long e = static_cast<long long>(upper[k]) - lower[k] + 1;
        d->lbound[k] = lower[k];
        d->extent[k] = e < 0 ? 0 : (e > INT32_MAX ? INT32_MAX : static_cast<int32_t>(e));
    }
    return 0;
}

int __hpf_myprocnum(void) { ensure(); return g_rank; }
int __hpf_nprocs(void) { ensure(); return g_size; }
int pghpf_myprocnum_(void) { return __hpf_myprocnum(); }
int pghpf_nprocs_(void) { return __hpf_nprocs(); }
int hpfrt_number_of_processors(void) { return __hpf_nprocs(); }

void __hpf_csend(int partner, const void *buf, int count, int stride, int kind) {
    size_t es = check("csend", partner, buf, count, stride, kind);
    size_t bytes = static_cast<size_t>(count) * es;
    const void *data = buf;
    std::vector<unsigned char> packed;
    if (stride != 1 && count > 0) {
        packed.resize(bytes);
        const auto *src = static_cast<const unsigned char *>(buf);
        for (int i = 0; i < count; ++i)
            std::memcpy(&packed[i * es], src + static_cast<size_t>(i) * stride * es, es);
        data = packed.data();
    }
    MPI_Request req;
    int was = hpfrt_exchange_state(HPFRT_EXCHANGE_AWAY);  // away meanwhile, as the others see it
    if (MPI_Isend(data, static_cast<int>(bytes), MPI_BYTE, partner, kTag, g_comm, &req) != MPI_SUCCESS ||
        hpfrt::wake_send(&req, partner) != MPI_SUCCESS)
        fatal("csend failed", partner);
    hpfrt_exchange_state(was);
}

void __hpf_crecv(int partner, void *buf, int count, int stride, int kind) {
    size_t es = check("crecv", partner, buf, count, stride, kind);
    size_t bytes = static_cast<size_t>(count) * es;
    std::vector<unsigned char> packed;
    void *data = buf;
    if (stride != 1 && count > 0) {
        packed.resize(bytes);
        data = packed.data();
    }
    MPI_Status st;
    MPI_Request req;
    int was = hpfrt_exchange_state(HPFRT_EXCHANGE_AWAY);
    if (MPI_Irecv(data, static_cast<int>(bytes), MPI_BYTE, partner, kTag, g_comm, &req) != MPI_SUCCESS ||
        hpfrt::wake_wait(&req, &st, partner) != MPI_SUCCESS)
        fatal("crecv failed: message longer than expected", partner);
    hpfrt_exchange_state(was);
    int got = 0;
    MPI_Get_count(&st, MPI_BYTE, &got);
    if (static_cast<size_t>(got) != bytes) fatal("crecv: message shorter than expected", partner);
    if (data != buf) {
        auto *dst = static_cast<unsigned char *>(buf);
        for (int i = 0; i < count; ++i)
            std::memcpy(dst + static_cast<size_t>(i) * stride * es, &packed[i * es], es);
    }
}

void pghpf_csend_(const int *partner, const void *buf, const int *count,
                  const int *stride, const int *kind) {
    __hpf_csend(*partner, buf, *count, *stride, *kind);
}

void pghpf_crecv_(const int *partner, void *buf, const int *count,
                  const int *stride, const int *kind) {
    __hpf_crecv(*partner, buf, *count, *stride, *kind);
}

void hpfrt_allreduce_int(int32_t *buf, int32_t n, int32_t op) {
    ensure();
    if (n < 0 || (n > 0 && buf == nullptr)) fatal("allreduce: bad count", -1);
    if (op != HPFRT_SUM && op != HPFRT_IOR) fatal("allreduce: unknown operation", -1);
    if (g_size == 1 || n == 0) return;
    MPI_Op mop = op == HPFRT_SUM ? MPI_SUM : MPI_BOR;
    int was = hpfrt_exchange_state(HPFRT_EXCHANGE_AWAY);
    if (MPI_Allreduce(MPI_IN_PLACE, buf, n, MPI_INT32_T, mop, g_comm) != MPI_SUCCESS)
        fatal("allreduce failed", -1);
    hpfrt_exchange_state(was);
}

long long hpfrt_set_longest_nap(long long ns) {
    return hpfrt::wake_set_longest_step(ns);
}

void hpfrt_note_send(int to, const void *note) {
    ensure();
    if (to < 0 || to >= g_size || to == g_rank || note == nullptr) return;
    settle_notes();
    Pending p;
    p.bytes.reset(new unsigned char[HPFRT_NOTE_BYTES]);
    std::memcpy(p.bytes.get(), note, HPFRT_NOTE_BYTES);
    if (MPI_Isend(p.bytes.get(), HPFRT_NOTE_BYTES, MPI_BYTE, to, kNoteTag, g_comm, &p.req) != MPI_SUCCESS)
        fatal("notice could not be sent", to);
    g_note_out.push_back(std::move(p));
}

int hpfrt_note_take(void *note, int *from) {
    ensure();
    if (g_note_recv == MPI_REQUEST_NULL) return 0;
    int done = 0;
    MPI_Status st;
    if (MPI_Test(&g_note_recv, &done, &st) != MPI_SUCCESS || !done) return 0;
    std::memcpy(note, g_note_in, HPFRT_NOTE_BYTES);
    if (from != nullptr) *from = st.MPI_SOURCE;
    post_note_recv();
    return 1;
}

void hpfrt_set_exit_hook(void (*hook)(void)) {
    ensure();
    g_exit_hook = hook;
}

int hpfrt_program_mpi_init(int required, int *provided) {
    if (g_program_init) return PMPI_Init(nullptr, nullptr);  // fails as MPI's own second one does
    ensure();
    std::call_once(g_mpi_once, start_mpi);  // a program started alone has none yet
    g_program_init = true;
    hpfrt::exchange_end();  // no replicas: its count is not published
    int level = MPI_THREAD_SINGLE;
    MPI_Query_thread(&level);
    (void)required;  // the level MPI has is the one the program gets
    if (provided != nullptr) *provided = level;
    return MPI_SUCCESS;
}

int hpfrt_program_mpi_finalize(void) {
    if (g_program_finalize || !g_program_init) {
        std::fprintf(stderr, "hpfrt: processor %d: MPI_FINALIZE %s\n", g_rank,
                     g_program_finalize ? "called twice" : "called before MPI_INIT");
        return MPI_ERR_OTHER;
    }
    g_program_finalize = true;  // MPI ends with the run time, at exit
    return MPI_SUCCESS;
}

int hpfrt_program_uses_mpi(void) { return g_program_init; }

// The program's own calls (HPFRT_PROGRAM_MPI_ENTRIES, renamed by the link).
void __wrap_mpi_init_(int *ierr) {
    int r = hpfrt_program_mpi_init(MPI_THREAD_SINGLE, nullptr);
    if (ierr != nullptr) *ierr = r;
}
void __wrap_mpi_init_thread_(const int *required, int *provided, int *ierr) {
    int r = hpfrt_program_mpi_init(required != nullptr ? *required : MPI_THREAD_SINGLE, provided);
    if (ierr != nullptr) *ierr = r;
}
void __wrap_mpi_finalize_(int *ierr) {
    int r = hpfrt_program_mpi_finalize();
    if (ierr != nullptr) *ierr = r;
}
// The mpi_f08 module's: ierror is OPTIONAL (null when absent).
void __wrap_mpi_init_f08_(int *ierr) { __wrap_mpi_init_(ierr); }
void __wrap_mpi_init_thread_f08_(const int *required, int *provided, int *ierr) {
    __wrap_mpi_init_thread_(required, provided, ierr);
}
void __wrap_mpi_finalize_f08_(int *ierr) { __wrap_mpi_finalize_(ierr); }
int __wrap_MPI_Init(int *, char ***) { return hpfrt_program_mpi_init(MPI_THREAD_SINGLE, nullptr); }
int __wrap_MPI_Init_thread(int *, char ***, int required, int *provided) {
    return hpfrt_program_mpi_init(required, provided);
}
int __wrap_MPI_Finalize(void) { return hpfrt_program_mpi_finalize(); }

// HPFRT_PROGRAM_MPI_QUERIES: what MPI would answer the program alone.
// Fortran's LOGICAL .true. is 1 in every binding MPI's Fortran library has.
int __wrap_MPI_Initialized(int *flag) {
    if (flag == nullptr) return MPI_ERR_ARG;
    *flag = g_program_init;
    return MPI_SUCCESS;
}
int __wrap_MPI_Finalized(int *flag) {
    if (flag == nullptr) return MPI_ERR_ARG;
    *flag = g_program_finalize;
    return MPI_SUCCESS;
}
void __wrap_mpi_initialized_(int *flag, int *ierr) {
    int r = __wrap_MPI_Initialized(flag);
    if (ierr != nullptr) *ierr = r;
}
void __wrap_mpi_finalized_(int *flag, int *ierr) {
    int r = __wrap_MPI_Finalized(flag);
    if (ierr != nullptr) *ierr = r;
}
void __wrap_mpi_initialized_f08_(int *flag, int *ierr) { __wrap_mpi_initialized_(flag, ierr); }
void __wrap_mpi_finalized_f08_(int *flag, int *ierr) { __wrap_mpi_finalized_(flag, ierr); }

void hpfrt_exit_failure(int status) {
    g_skip_finalize = true;
    std::fflush(nullptr);
    std::exit(status == 0 ? 1 : status);
}

}  // extern "C"
