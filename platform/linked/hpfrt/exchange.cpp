// Exchange points. Every process of a program that passes no messages of its
// own counts the exchange points it passes in a slot of memory that the
// processes of the host share (an MPI shared window). At every stride-th
// point a process publishes its count, and waits while a running process
// is more than its lead behind. The stride grows and shrinks so that a
// process looks every 0.2 to 0.5 ms of its work; the lead is 256 strides
// (50 to 130 ms of work, so that a process that stalls for a moment makes
// none of the others wait), or 2 points where the points are far apart.
//
// A process run alone (no launcher, MPI not started) counts nothing: its
// first point does not start MPI.
//
// A wait ends when the process behind gets near, stops counting (held,
// waiting for a message, ended), passes no point for kGiveUpNs (it is then
// not waited for until it passes one), or when the news callback says this
// process is to stop at its next hook.
#include "exchange.h"

#include <sched.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "hpfrt.h"
#include "wake.h"

namespace hpfrt {
namespace {

// A cache line each (MPI aligns the window to 8 bytes only: no alignas).
struct Slot {
    std::atomic<int64_t> passed;
    std::atomic<int32_t> state;  // HPFRT_EXCHANGE_*
    char pad[64 - sizeof(std::atomic<int64_t>) - sizeof(std::atomic<int32_t>)];
};
static_assert(sizeof(Slot) == 64 && alignof(Slot) <= 8, "a slot fills a cache line");

MPI_Comm g_node = MPI_COMM_NULL;
MPI_Win g_win = MPI_WIN_NULL;
Slot *g_slots = nullptr;
int g_me = 0, g_n = 1;

int64_t g_passed = 0;
int64_t g_next = 1;  // the count at which the next look is due
int64_t g_stride = 1;
long long g_last_look_ns = 0;
int (*g_news)(void) = nullptr;

// The process behind that has passed no point for this long is not waited
// for until it passes one.
constexpr long long kGiveUpNs = 2000000000LL;
// A look is due every kLookMinNs to kLookMaxNs of work; the lead is
// kLeadStrides strides.
constexpr long long kLookMinNs = 200000, kLookMaxNs = 500000;
constexpr int64_t kLeadStrides = 256, kLeadMin = 2, kStrideMax = int64_t(1) << 24;
constexpr long long kNewsEveryNs = 1000000;

std::vector<int64_t> g_seen, g_given_up;
std::vector<long long> g_seen_ns;

void never_again() {
    g_next = INT64_MAX;
    if (g_slots != nullptr) g_slots[g_me].state.store(HPFRT_EXCHANGE_AWAY, std::memory_order_release);
}

// A process this one waits for: running, more than lead behind, and not
// given up on at its count.
int behind(int64_t lead) {
    for (int j = 0; j < g_n; ++j) {
        if (j == g_me || g_slots[j].state.load(std::memory_order_acquire) != HPFRT_EXCHANGE_RUNNING) continue;
        int64_t p = g_slots[j].passed.load(std::memory_order_acquire);
        if (p < g_passed - lead && p != g_given_up[static_cast<size_t>(j)]) return j;
    }
    return -1;
}

void wait_for_behind(int64_t lead) {
    int j = behind(lead);
    if (j < 0) return;
    long long start = now_ns(), last_news = start, nap = 20000;
    for (int k = 0; k < g_n; ++k) {
        g_seen[static_cast<size_t>(k)] = g_slots[k].passed.load(std::memory_order_acquire);
        g_seen_ns[static_cast<size_t>(k)] = start;
    }
    for (int tries = 0; j >= 0; j = behind(lead), ++tries) {
        long long now = now_ns();
        size_t s = static_cast<size_t>(j);
        int64_t p = g_slots[j].passed.load(std::memory_order_acquire);
        if (p != g_seen[s]) {
            g_seen[s] = p;
            g_seen_ns[s] = now;
        } else if (now - g_seen_ns[s] >= kGiveUpNs) {
            g_given_up[s] = p;
            continue;
        }
        if (g_news != nullptr && now - last_news >= kNewsEveryNs) {
            last_news = now;
            if (g_news()) return;
        }
        if (tries < 8) {
            sched_yield();
            continue;
        }
        timespec t = {0, static_cast<long>(nap)};
        nanosleep(&t, nullptr);
        nap = std::min(nap * 2, 1000000LL);
    }
}

}  // namespace

void exchange_setup(MPI_Comm comm, int rank, int size) {
    if (size < 2) return;
    int ok = MPI_Comm_split_type(comm, MPI_COMM_TYPE_SHARED, rank, MPI_INFO_NULL, &g_node) == MPI_SUCCESS;
    int node_size = 0;
    if (ok) MPI_Comm_size(g_node, &node_size);
    // Only where every process shares the host, and not where the run is
    // to show the processes unpaced (HPF_EXCHANGE_POINTS=0, for benchmarks).
    const char *want = std::getenv("HPF_EXCHANGE_POINTS");
    int all = ok && node_size == size && !(want && std::strcmp(want, "0") == 0);
    int every = 0;
    MPI_Allreduce(&all, &every, 1, MPI_INT, MPI_MIN, comm);
    void *base = nullptr;
    if (every) {
        MPI_Aint bytes = rank == 0 ? static_cast<MPI_Aint>(sizeof(Slot)) * size : 0;
        every = MPI_Win_allocate_shared(bytes, sizeof(Slot), MPI_INFO_NULL, g_node, &base, &g_win) == MPI_SUCCESS;
        int both = 0;
        MPI_Allreduce(&every, &both, 1, MPI_INT, MPI_MIN, comm);
        every = both;
    }
    if (every) {
        MPI_Aint got = 0;
        int unit = 0;
        every = MPI_Win_shared_query(g_win, 0, &got, &unit, &base) == MPI_SUCCESS &&
                got >= static_cast<MPI_Aint>(sizeof(Slot)) * size;
        int both = 0;
        MPI_Allreduce(&every, &both, 1, MPI_INT, MPI_MIN, comm);
        every = both;
    }
    if (!every) {
        if (g_win != MPI_WIN_NULL) MPI_Win_free(&g_win);
        if (g_node != MPI_COMM_NULL) MPI_Comm_free(&g_node);
        return;
    }
    Slot *slots = static_cast<Slot *>(base);
    if (rank == 0)
        for (int j = 0; j < size; ++j) {
            new (&slots[j]) Slot;
            slots[j].passed.store(0, std::memory_order_relaxed);
            slots[j].state.store(HPFRT_EXCHANGE_RUNNING, std::memory_order_relaxed);
        }
    MPI_Barrier(comm);
    g_slots = slots;
    g_me = rank;
    g_n = size;
    g_seen.assign(static_cast<size_t>(size), 0);
    g_given_up.assign(static_cast<size_t>(size), -1);
    g_seen_ns.assign(static_cast<size_t>(size), 0);
    g_last_look_ns = now_ns();
}

void exchange_end() {
    if (g_slots != nullptr) g_slots[g_me].state.store(HPFRT_EXCHANGE_AWAY, std::memory_order_release);
    g_next = INT64_MAX;
}

void exchange_free() {
    g_slots = nullptr;
    if (g_win != MPI_WIN_NULL) MPI_Win_free(&g_win);
    if (g_node != MPI_COMM_NULL) MPI_Comm_free(&g_node);
}

int exchange_state_set(int state) {
    if (g_slots == nullptr || g_next == INT64_MAX) return HPFRT_EXCHANGE_AWAY;
    return g_slots[g_me].state.exchange(state, std::memory_order_acq_rel);
}

// The launcher started more than one process (MPI itself not asked: a
// program run alone does not start MPI for its points).
bool launched_several() {
    for (const char *name : {"OMPI_COMM_WORLD_SIZE", "PMI_SIZE", "MPI_LOCALNRANKS"}) {
        const char *v = std::getenv(name);
        if (v && std::atoi(v) > 1) return true;
    }
    return false;
}

void exchange_look() {
    static bool asked = false;
    if (!asked) {
        asked = true;
        int initialised = 0;
        MPI_Initialized(&initialised);
        // the first look starts MPI, and the slots with it
        if (initialised || launched_several()) (void)__hpf_nprocs();
    }
    if (g_slots == nullptr || hpfrt_program_uses_mpi()) {
        never_again();
        return;
    }
    g_slots[g_me].passed.store(g_passed, std::memory_order_release);
    long long now = now_ns(), took = now - g_last_look_ns;
    g_last_look_ns = now;
    if (took < kLookMinNs && g_stride < kStrideMax)
        g_stride *= 2;
    else if (took > kLookMaxNs && g_stride > 1)
        g_stride /= 2;
    g_next = g_passed + g_stride;
    if (g_slots[g_me].state.load(std::memory_order_relaxed) != HPFRT_EXCHANGE_RUNNING) return;
    wait_for_behind(std::max(kLeadMin, g_stride * kLeadStrides));
    g_last_look_ns = now_ns();
}

}  // namespace hpfrt

extern "C" {

void hpf_exchange_point_(void) {
    if (++hpfrt::g_passed < hpfrt::g_next) return;
    hpfrt::exchange_look();
}

void hpfrt_set_exchange_news(int (*news)(void)) { hpfrt::g_news = news; }

int hpfrt_exchange_state(int state) { return hpfrt::exchange_state_set(state); }

}  // extern "C"
