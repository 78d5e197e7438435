// Exchange points and the published counts. An exchange point (a call pghpf
// writes where the compiler's run time would exchange a distributed array's
// elements) costs a call and nothing more: the processes are not kept in
// step there, since where they stop together is agreed by the run's count
// (the stop handler's agree.cpp), not by how near they run.
//
// The processes of the host share a slot each in the memory the wake-up
// channels' set-up maps, in which a process publishes its run's count and
// whether it runs or is away (stopped, waiting for a message, ended);
// processor 0 reads the others'. Processor 0's slot also holds the stop it
// asks of every process, a word the others' timer threads wait on.
// Processes on several hosts have no slots: their counts travel only in
// the stop handler's notices (a stop's count).
//
// The program's own collectives on MPI_COMM_WORLD are the blocking call
// itself while no stop is asked and the nonblocking form (tested)
// otherwise; a blocking collective does not match a nonblocking one, so
// every process makes the same choice for the same collective. Each counts
// its world collectives and publishes the count (Slot::coll) before it
// reads the switch points, a rising list of collective numbers past the
// slots at which the choice flips (Switches). Whoever adds a point marks
// the list busy (an odd version), then reads every count and adds
// max(count) + 1 (at least the last point); it removes the last point
// instead where that is the value. All of it seq_cst, a process's store of
// its count n and its load of the version on one side, the writer's store
// of the odd version and its loads of the counts on the other: either the
// process sees the busy or newer list, or the writer sees its count n and
// puts every new or removed point above n. So every change a process may
// miss lies above the collective it decides, and every process decides
// collective n from the same points at or below n.
#include "exchange.h"

#include <linux/futex.h>
#include <mpi.h>
#include <sched.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hpfrt.h"

namespace hpfrt {
namespace {

// Two cache lines each. One more slot past the processes' holds the alert
// of the program's own MPI calls in its state.
struct Slot {
    std::atomic<int64_t> count;
    std::atomic<int32_t> state;    // HPFRT_EXCHANGE_*
    std::atomic<int32_t> blocked;  // in a blocking call of the program's own
    // Processor 0's slot only: the tag of the last stop it asked of every
    // process (hpfrt_ask_stop), 0 none; a futex word.
    std::atomic<int32_t> asked;
    char call[24];                 // of the blocked process: the call
    char unit[76];                 // and the unit that made it ("" unknown)
    std::atomic<int64_t> coll;     // the world collectives it has begun
};
static_assert(sizeof(Slot) == 128 && alignof(Slot) <= 8, "a slot fills two cache lines");

// Past the alert's slot: where the world collectives switch between the
// blocking call (mode 1) and testing (mode 0); see the head of this file.
struct Switches {
    std::atomic<int32_t> lock;     // 1 while a process changes the list
    std::atomic<int32_t> version;  // odd while it does
    std::atomic<int32_t> n;        // points in use
    std::atomic<int32_t> first_tests;  // the mode below the first point, 1 ^ it
                                       // (a new list's zero: blocking)
    std::atomic<int64_t> at[13];   // rising collective numbers
};
static_assert(sizeof(Switches) <= sizeof(Slot), "the switch points fill a slot");

// Processor 0 serves the clients: it always waits by testing. So does every
// process until the slots are set up, or where there are none.
const int g_always = 1;
int g_alone_alert = 0;

Switches *g_switches = nullptr;
// This process's world collectives so far, and the list as it last read it.
int64_t g_colls = 0;
int32_t g_seen_version = -1, g_seen_n = 0, g_seen_first = 1;
int64_t g_seen_at[13];

Slot *g_slots = nullptr;
int g_me = 0, g_n = 1;
bool g_ended = false;

}  // namespace

// The processes' slots, the alert's and the switch points.
size_t exchange_bytes(int size) { return sizeof(Slot) * static_cast<size_t>(size + 2); }

// The memory is new, so zero: every process runs at count 0, nothing is
// asked or alerted, nobody is blocked, no collective begun and no switch
// point (the blocking call from the first).
void exchange_setup(int rank, int size, void *shared) {
    static_assert(HPFRT_EXCHANGE_RUNNING == 0, "a zero slot runs");
    hpfrt_world_f = MPI_Comm_c2f(MPI_COMM_WORLD);
    if (size < 2) {
        hpfrt_mpi_alert_at = &g_alone_alert;
        hpfrt_mpi_coll_mode = HPFRT_COLL_ALONE;
        return;
    }
    if (shared == nullptr) return;
    Slot *slots = static_cast<Slot *>(shared);
    g_switches = reinterpret_cast<Switches *>(&slots[size + 1]);
    hpfrt_mpi_coll_mode = HPFRT_COLL_AGREED;
    g_slots = slots;
    if (rank != 0) hpfrt_mpi_alert_at = reinterpret_cast<const int *>(&slots[size].state);
    g_me = rank;
    g_n = size;
}

void exchange_end() {
    if (g_slots != nullptr) g_slots[g_me].state.store(HPFRT_EXCHANGE_AWAY, std::memory_order_release);
    g_ended = true;
}

// The memory stays mapped: a timer thread may still wait on a word of it.
void exchange_free() {
    hpfrt_mpi_alert_at = &g_always;
    hpfrt_mpi_coll_mode = HPFRT_COLL_TEST;
    g_slots = nullptr;
    g_switches = nullptr;
}

namespace {

void pause_a_moment(int &spins) {
    if (++spins > 64) sched_yield();
}

// The list as it stands at version v (even once the writer is done).
void read_switches(int32_t v) {
    for (int spins = 0;; v = g_switches->version.load(std::memory_order_seq_cst)) {
        if (v & 1) {
            pause_a_moment(spins);
            continue;
        }
        int32_t n = g_switches->n.load(std::memory_order_relaxed);
        if (n < 0 || n > 13) n = 13;
        for (int32_t i = 0; i < n; ++i) g_seen_at[i] = g_switches->at[i].load(std::memory_order_relaxed);
        int32_t first = 1 ^ g_switches->first_tests.load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (g_switches->version.load(std::memory_order_relaxed) != v) continue;
        g_seen_version = v;
        g_seen_n = n;
        g_seen_first = first;
        return;
    }
}

}  // namespace

// From the next world collective on, the blocking call (blocking) or
// testing; see the head of this file. A list too full to end a testing
// stretch stays testing, which every process agrees on too.
void switch_colls(bool blocking) {
    Switches &sw = *g_switches;
    for (int spins = 0;;) {
        int32_t free_lock = 0;
        if (sw.lock.compare_exchange_weak(free_lock, 1, std::memory_order_acquire)) break;
        pause_a_moment(spins);
    }
    int32_t v = sw.version.load(std::memory_order_relaxed);
    sw.version.store(v + 1, std::memory_order_seq_cst);
    int64_t most = 0, least = INT64_MAX;
    for (int p = 0; p < g_n; ++p) {
        int64_t c = g_slots[p].coll.load(std::memory_order_seq_cst);
        most = c > most ? c : most;
        least = c < least ? c : least;
    }
    int32_t n = sw.n.load(std::memory_order_relaxed), first = 1 ^ sw.first_tests.load(std::memory_order_relaxed);
    // points every process has passed: folded into the first mode
    int32_t gone = 0;
    while (gone < n && sw.at[gone].load(std::memory_order_relaxed) <= least) ++gone;
    if (gone) {
        for (int32_t i = gone; i < n; ++i)
            sw.at[i - gone].store(sw.at[i].load(std::memory_order_relaxed), std::memory_order_relaxed);
        n -= gone;
        if (gone & 1) first ^= 1;
    }
    int mode = first ^ (n & 1);
    if (mode != static_cast<int>(blocking)) {
        int64_t last = n ? sw.at[n - 1].load(std::memory_order_relaxed) : 0;
        int64_t at = most + 1 > last ? most + 1 : last;
        if (n && at == last)
            --n;  // no process has come to it: as if never added
        else if (n < 13 - (blocking ? 1 : 0))
            sw.at[n++].store(at, std::memory_order_relaxed);
    }
    sw.n.store(n, std::memory_order_relaxed);
    sw.first_tests.store(first ^ 1, std::memory_order_relaxed);
    sw.version.store(v + 2, std::memory_order_seq_cst);
    sw.lock.store(0, std::memory_order_release);
}

int exchange_state_set(int state) {
    if (g_slots == nullptr || g_ended) return HPFRT_EXCHANGE_AWAY;
    return g_slots[g_me].state.exchange(state, std::memory_order_acq_rel);
}

}  // namespace hpfrt

extern "C" {

const int *hpfrt_mpi_alert_at = &hpfrt::g_always;

int hpfrt_mpi_coll_mode = HPFRT_COLL_TEST;
int hpfrt_world_f = -1;

void hpfrt_mpi_alert(int on) {
    if (hpfrt::g_slots != nullptr) {
        hpfrt::g_slots[hpfrt::g_n].state.store(on != 0, std::memory_order_relaxed);
        hpfrt::switch_colls(on == 0);
    } else if (hpfrt_mpi_alert_at == &hpfrt::g_alone_alert) {
        hpfrt::g_alone_alert = on != 0;
    }
}

long long hpfrt_world_collective(void) {
    using namespace hpfrt;
    if (g_switches == nullptr) return 0;
    int64_t n = ++g_colls;
    g_slots[g_me].coll.store(n, std::memory_order_seq_cst);
    int32_t v = g_switches->version.load(std::memory_order_seq_cst);
    if (v != g_seen_version) read_switches(v);
    int mode = g_seen_first;
    for (int i = 0; i < g_seen_n && g_seen_at[i] <= n; ++i) mode ^= 1;
    if (!mode) return 0;
    return g_me == 0 ? -n : n;
}

int hpfrt_others_began(long long n) {
    using namespace hpfrt;
    if (g_slots == nullptr) return 1;
    for (int p = 0; p < g_n; ++p)
        if (p != g_me && g_slots[p].coll.load(std::memory_order_acquire) < n) return 0;
    return 1;
}

void hpfrt_publish_blocked(const char *call, const char *unit) {
    if (hpfrt::g_slots == nullptr) return;
    hpfrt::Slot &s = hpfrt::g_slots[hpfrt::g_me];
    std::snprintf(s.call, sizeof s.call, "%s", call);
    std::snprintf(s.unit, sizeof s.unit, "%s", unit);
}

void hpfrt_mpi_blocked(int on) {
    if (hpfrt::g_slots != nullptr) hpfrt::g_slots[hpfrt::g_me].blocked.store(on, std::memory_order_release);
}

int hpfrt_blocked_of(int p, char *call, size_t call_size, char *unit, size_t unit_size) {
    if (hpfrt::g_slots == nullptr || p < 0 || p >= hpfrt::g_n) return 0;
    hpfrt::Slot &s = hpfrt::g_slots[p];
    if (!s.blocked.load(std::memory_order_acquire)) return 0;
    std::snprintf(call, call_size, "%.*s", static_cast<int>(sizeof s.call), s.call);
    std::snprintf(unit, unit_size, "%.*s", static_cast<int>(sizeof s.unit), s.unit);
    // (still blocked: what was read is of this call)
    return s.blocked.load(std::memory_order_acquire);
}

int hpfrt_exchange_state(int state) { return hpfrt::exchange_state_set(state); }

void hpfrt_publish_count(long long count) {
    if (hpfrt::g_slots != nullptr) hpfrt::g_slots[hpfrt::g_me].count.store(count, std::memory_order_release);
}

long long hpfrt_count_of(int p) {
    if (hpfrt::g_slots == nullptr || p < 0 || p >= hpfrt::g_n) return -1;
    return hpfrt::g_slots[p].count.load(std::memory_order_acquire);
}

void hpfrt_ask_stop(int tag) {
    if (hpfrt::g_slots == nullptr) return;
    std::atomic<int32_t> *w = &hpfrt::g_slots[0].asked;
    w->store(tag, std::memory_order_release);
    // (the window is shared memory of the processes: no private futex)
    syscall(SYS_futex, reinterpret_cast<int32_t *>(w), FUTEX_WAKE, INT32_MAX, nullptr, nullptr, 0);
}

int hpfrt_stop_asked(void) {
    return hpfrt::g_slots == nullptr ? 0 : hpfrt::g_slots[0].asked.load(std::memory_order_relaxed);
}

void hpfrt_wait_asked(int seen, long long ns) {
    timespec t = {static_cast<time_t>(ns / 1000000000LL), static_cast<long>(ns % 1000000000LL)};
    if (hpfrt::g_slots != nullptr) {
        std::atomic<int32_t> *w = &hpfrt::g_slots[0].asked;
        if (syscall(SYS_futex, reinterpret_cast<int32_t *>(w), FUTEX_WAIT, seen, &t, nullptr, 0) == 0 ||
            errno == EAGAIN || errno == EINTR || errno == ETIMEDOUT)
            return;
    }
    nanosleep(&t, nullptr);
}

}  // extern "C"
