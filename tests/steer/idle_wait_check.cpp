// A process that waits long for a message (a stopped program's processes
// waiting for processor 0's next broadcast, processor 0 waiting for the
// others' results) blocks instead of waking to test for it: over a 1.5 s
// wait it switches out a handful of times, and it sees the message soon
// after it is sent (a missed wake-up would cost the 1 s safety wait). Also:
// a large message after a long wait, and a wait after the channel overflowed
// with counts nobody read. Run under mpirun with 2 or more processes.
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "hpfrt.h"

namespace {

int failures = 0;

void expect(bool ok, const char *what, long detail) {
    std::printf("processor %d: %s: %ld%s\n", __hpf_myprocnum(), what, detail, ok ? "" : " FAILED");
    if (!ok) ++failures;
}

// Voluntary context switches of the calling thread so far.
long voluntary_switches() {
    FILE *f = std::fopen("/proc/thread-self/status", "r");
    if (!f) return -1;
    char line[256];
    long n = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "voluntary_ctxt_switches: %ld", &n) == 1) break;
    std::fclose(f);
    return n;
}

int64_t now_ns() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void sleep_ms(long ms) {
    timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, nullptr);
}

void send_stamp(int to) {
    int64_t t = now_ns();
    __hpf_csend(to, &t, 2, 1, HPF_KIND_INT);
}

// Waits for a stamp from `from`; checks the wake-ups and the delay.
void wait_stamp(int from, const char *who) {
    long before = voluntary_switches();
    int64_t t = 0;
    __hpf_crecv(from, &t, 2, 1, HPF_KIND_INT);
    long late_ms = static_cast<long>((now_ns() - t) / 1000000);
    long wakes = voluntary_switches() - before;
    char what[96];
    std::snprintf(what, sizeof what, "%s: switches while waiting", who);
    expect(before >= 0 && wakes < 20, what, wakes);
    std::snprintf(what, sizeof what, "%s: ms from send to receive", who);
    expect(late_ms >= 0 && late_ms < 300, what, late_ms);
}

}  // namespace

int main() {
    int me = __hpf_myprocnum(), n = __hpf_nprocs();
    if (n < 2) {
        std::printf("needs 2 or more processes\n");
        return 1;
    }
    // The others wait for processor 0 (a stopped program), then processor 0
    // for each of them in turn (results it combines).
    if (me == 0) {
        sleep_ms(1500);
        for (int p = 1; p < n; ++p) send_stamp(p);
        for (int p = 1; p < n; ++p) wait_stamp(p, "processor 0 waiting");
    } else {
        wait_stamp(0, "waiting for processor 0");
        if (me == 1) sleep_ms(1500);
        else __hpf_crecv(me - 1, nullptr, 0, 1, HPF_KIND_INT);
        send_stamp(0);
        if (me + 1 < n) __hpf_csend(me + 1, nullptr, 0, 1, HPF_KIND_INT);
    }

    // 4 MB to every process after a wait, intact.
    const int big = 1 << 20;
    std::vector<int32_t> data(big);
    if (me == 0) {
        for (int i = 0; i < big; ++i) data[static_cast<size_t>(i)] = i * 7 + 1;
        sleep_ms(300);
        for (int p = 1; p < n; ++p) __hpf_csend(p, data.data(), big, 1, HPF_KIND_INT);
    } else {
        __hpf_crecv(0, data.data(), big, 1, HPF_KIND_INT);
        long bad = 0;
        for (int i = 0; i < big; ++i) bad += data[static_cast<size_t>(i)] != i * 7 + 1;
        expect(bad == 0, "elements wrong in a 4 MB message after a wait", bad);
    }

    // Many messages sent before the receiver reads any: more counts than the
    // channel holds. The next long wait still ends when its message comes.
    const int many = 2000;
    if (me == 0) {
        for (int k = 0; k < many; ++k)
            for (int p = 1; p < n; ++p) __hpf_csend(p, &k, 1, 1, HPF_KIND_INT);
        sleep_ms(1500);
        for (int p = 1; p < n; ++p) send_stamp(p);
    } else {
        sleep_ms(300);
        long bad = 0;
        for (int k = 0; k < many; ++k) {
            int v = -1;
            __hpf_crecv(0, &v, 1, 1, HPF_KIND_INT);
            bad += v != k;
        }
        expect(bad == 0, "small messages out of order", bad);
        wait_stamp(0, "after an overflow");
    }
    return failures == 0 ? 0 : 1;
}
