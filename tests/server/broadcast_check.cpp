// Processor-0 broadcasts and the collective routines under mpirun: a long
// interleaved run of integer, integer-array, byte and string broadcasts must
// reach every process equal to processor 0's values and in order.
#include "brannock.h"
#include "server_state.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Each process keeps its own counts. Those printed at the end are processor 0's.
int failures = 0, checks = 0;
int me = 0, nprocs = 1;

void expect(bool ok, const char *what, int step) {
    ++checks;
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "processor %d: FAILED %s at step %d\n", me, what, step);
    }
}

// Processor 0's values; the others start from values of their own.
int32_t value(int step, int i) { return me == 0 ? step * 7919 + i * 31 - 5000 : -1 - me; }
// What processor 0 sends, computable anywhere without communication. Step 2, item 3 gives 15838 +
// 93 - 5000 = 10931, while processor 1 starts from -2.
int32_t expected(int step, int i) { return step * 7919 + i * 31 - 5000; }

// Depends only on step and cap, so all processes agree on the length without exchanging it. Step 6
// with cap 64 gives 222 % 65 = 27; multiples of 11 take an edge length, so step 11 gives 1.
size_t length(int step, size_t cap) {
    static const size_t edge[] = {0, 1, RECEIVED_LIST_SIZE - 1};
    if (step % 11 == 0) return std::min(edge[(step / 11) % 3], cap);
    return static_cast<size_t>(step * 37) % (cap < 300 ? cap + 1 : 300);
}

// Every process takes the same branch at the same step, because a collective call completes only
// when the others make the matching call.
void sequence() {
    for (int step = 0; step < 300; ++step) {
        switch (step % 5) {
        case 0: {
            int32_t item = value(step, 0);
            distribute_oneitem_(&item);
            expect(item == expected(step, 0), "distribute_oneitem_", step);
            break;
        }
        case 1: {
            int n = static_cast<int>(length(step, 64));
            // The extra slot past n keeps the process's own value and shows whether the broadcast
            // wrote too far. It also keeps the vector non-empty when n is 0.
            std::vector<int> v(static_cast<size_t>(n) + 1);
            for (int i = 0; i <= n; ++i) v[static_cast<size_t>(i)] = value(step, i);
            distribute_array(v.data(), n);
            for (int i = 0; i < n; ++i) expect(v[static_cast<size_t>(i)] == expected(step, i), "distribute_array", step);
            expect(v[static_cast<size_t>(n)] == value(step, n), "distribute_array stops at n", step);
            break;
        }
        case 2: {
            int n = static_cast<int>(length(step, 4096));
            std::vector<char> b(static_cast<size_t>(n) + 1);
            for (int i = 0; i <= n; ++i) b[static_cast<size_t>(i)] = static_cast<char>(value(step, i));
            distribute_bytes(b.data(), n);
            for (int i = 0; i < n; ++i)
                expect(b[static_cast<size_t>(i)] == static_cast<char>(expected(step, i)), "distribute_bytes", step);
            expect(b[static_cast<size_t>(n)] == static_cast<char>(value(step, n)), "distribute_bytes stops at n", step);
            break;
        }
        case 3: {
            size_t n = length(step, RECEIVED_LIST_SIZE - 1);
            std::string want;
            for (size_t i = 0; i < n; ++i) want += static_cast<char>('a' + (step + i) % 26);
            // The receivers hold no NUL at all, so a terminator found at n must have come with the
            // broadcast.
            std::memset(receivedHPFList, me == 0 ? 0 : 'Z', sizeof receivedHPFList);
            if (me == 0) std::memcpy(receivedHPFList, want.data(), n);
            c_distribute_string_();
            // The terminator is tested first, so the string comparison runs only when it is sure
            // to stop inside the buffer.
            expect(receivedHPFList[n] == '\0' && want == receivedHPFList, "c_distribute_string_", step);
            break;
        }
        default:
            synchronize_();
            break;
        }
    }
}

// A text that fills the whole buffer without a NUL is cut to its capacity.
void unterminated_text() {
    std::memset(receivedHPFList, me == 0 ? 'q' : 'Z', sizeof receivedHPFList);
    c_distribute_string_();
    // The scan is bounded because a missing terminator is exactly what could go wrong here.
    size_t len = strnlen(receivedHPFList, sizeof receivedHPFList);
    expect(len == RECEIVED_LIST_SIZE - 1 && receivedHPFList[0] == 'q' && receivedHPFList[len - 1] == 'q',
           "unterminated text cut at the buffer", 0);
}

void combine() {
    // 32 words as the socket event set: processor 0's bits reach everyone,
    // and every process's bits are kept
    for (int e : {32, 1}) {
        std::vector<int32_t> items(static_cast<size_t>(e), 0);
        // Each process sets its own bit, so four processes should combine to 15. The masks need at
        // most 30 processes, below processor 0's extra bit.
        items[0] = 1 << me;
        // With e at 1 the last word is also the first, so the expected first word includes this
        // bit in that case.
        if (me == 0) items.back() |= 0x40000000;
        int lo = 1, hi = e;
        hpf_desc d;
        hpf_desc_init(&d, 551, 1, 0, &lo, &hi);
        distribute_item_(items.data(), &d);
        int32_t all = (1 << nprocs) - 1;
        expect(items[0] == (e == 1 ? (all | 0x40000000) : all), "distribute_item_ first word", e);
        expect(items.back() & 0x40000000, "distribute_item_ processor 0's bits", e);
    }
    for (auto fn : {distribute_oneitem_old_, old_distribute_oneitem_}) {
        // These broadcasts add up all contributions, so the other processes must start at 0 for
        // the sum to equal 4242.
        int32_t item = me == 0 ? 4242 : 0;
        fn(&item);
        expect(item == 4242, "older broadcast by summation", 0);
    }
}

}  // namespace

int main() {
    me = __hpf_myprocnum();
    nprocs = __hpf_nprocs();
    sequence();
    unterminated_text();
    combine();
    // Waits for the others to finish before processor 0 prints. Each process still returns a
    // status from its own failures.
    synchronize_();
    if (me == 0) std::printf("broadcasts (%d processes): %d passed, %d failed\n", nprocs, checks - failures, failures);
    return failures == 0 ? 0 : 1;
}
