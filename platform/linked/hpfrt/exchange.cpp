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
#include "exchange.h"

#include <linux/futex.h>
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
    char unit[84];                 // and the unit that made it ("" unknown)
};
static_assert(sizeof(Slot) == 128 && alignof(Slot) <= 8, "a slot fills two cache lines");

// Processor 0 serves the clients: it always waits by testing. So does every
// process until the slots are set up, or where there are none.
const int g_always = 1;
int g_alone_alert = 0;

Slot *g_slots = nullptr;
int g_me = 0, g_n = 1;
bool g_ended = false;

}  // namespace

size_t exchange_bytes(int size) { return sizeof(Slot) * static_cast<size_t>(size + 1); }

// The memory is new, so zero: every process runs at count 0, nothing is
// asked or alerted, nobody is blocked.
void exchange_setup(int rank, int size, void *shared) {
    static_assert(HPFRT_EXCHANGE_RUNNING == 0, "a zero slot runs");
    if (size < 2) {
        hpfrt_mpi_alert_at = &g_alone_alert;
        return;
    }
    if (shared == nullptr) return;
    Slot *slots = static_cast<Slot *>(shared);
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
    g_slots = nullptr;
}

int exchange_state_set(int state) {
    if (g_slots == nullptr || g_ended) return HPFRT_EXCHANGE_AWAY;
    return g_slots[g_me].state.exchange(state, std::memory_order_acq_rel);
}

}  // namespace hpfrt

extern "C" {

const int *hpfrt_mpi_alert_at = &hpfrt::g_always;

void hpfrt_mpi_alert(int on) {
    if (hpfrt::g_slots != nullptr)
        hpfrt::g_slots[hpfrt::g_n].state.store(on != 0, std::memory_order_relaxed);
    else if (hpfrt_mpi_alert_at == &hpfrt::g_alone_alert)
        hpfrt::g_alone_alert = on != 0;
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
