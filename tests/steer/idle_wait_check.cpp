// A process that waits long for a message (a stopped program's processes
// waiting for processor 0's next broadcast) sleeps instead of waking every
// millisecond: over a 2 s wait it switches out voluntarily a few dozen
// times, not thousands. Run under mpirun with 2 or more processes.
#include <time.h>

#include <cstdio>
#include <cstring>

#include "hpfrt.h"

namespace {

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

}  // namespace

int main() {
    int me = __hpf_myprocnum(), n = __hpf_nprocs();
    if (n < 2) {
        std::printf("needs 2 or more processes\n");
        return 1;
    }
    int item = 7;
    if (me == 0) {
        timespec t = {2, 0};
        nanosleep(&t, nullptr);
        for (int p = 1; p < n; ++p) __hpf_csend(p, &item, 1, 1, HPF_KIND_INT);
        std::printf("processor 0: sent after 2 s\n");
        return 0;
    }
    long before = voluntary_switches();
    __hpf_crecv(0, &item, 1, 1, HPF_KIND_INT);
    long wakes = voluntary_switches() - before;
    bool ok = before >= 0 && item == 7 && wakes < 400;
    std::printf("processor %d: %ld voluntary switches while waiting 2 s: %s\n", me, wakes,
                ok ? "ok" : "FAILED (wakes too often)");
    return ok ? 0 : 1;
}
