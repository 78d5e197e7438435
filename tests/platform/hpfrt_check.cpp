// Checks of the HPF run-time layer, run under mpirun (or alone).
//   order: every pair of processes exchanges an interleaved run of integer
//          and byte messages, strided and not, which must arrive intact and
//          in order; numbering, reductions and descriptors agree.
//   self, short, kind: an error that must stop the program.
//   pace: the last process is slow at every exchange point; the others
//         never wait for it there. Every process publishes a count, which
//         processor 0 reads.
//   switches: every process decides 60000 world collectives (blocking or
//          tested) while the others raise and lower the alert at odd
//          moments, some at once; all decide each collective alike.
//   alone: started without a launcher: processor 0 of 1 without MPI, its
//          reduction and notices local, its exit hook run; MPI started when
//          the program initialises it.
#include "hpfrt.h"

#include <mpi.h>

#include <time.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

int failures = 0, checks = 0;

void expect(bool ok, const char *what, int detail = 0) {
    ++checks;
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "processor %d: FAILED %s (%d)\n", __hpf_myprocnum(), what, detail);
    }
}

int32_t value(int from, int to, int step, int i) { return from * 1000003 + to * 10007 + step * 101 + i; }

// One direction of the run: `from` sends, `to` receives.
void run(int from, int to, int me) {
    for (int step = 0; step < 40; ++step) {
        int count = step % 7;  // 0 included
        int stride = 1 + step % 3;
        bool ints = step % 2 == 0;
        std::vector<int32_t> iv(static_cast<size_t>(count * stride + 1), -1);
        std::vector<unsigned char> bv(static_cast<size_t>(count * stride + 1), 0xEE);
        if (me == from) {
            for (int i = 0; i < count; ++i) {
                iv[static_cast<size_t>(i * stride)] = value(from, to, step, i);
                bv[static_cast<size_t>(i * stride)] = static_cast<unsigned char>(value(from, to, step, i));
            }
            if (ints && step % 4 == 0) {
                int kind = HPF_KIND_INT;
                pghpf_csend_(&to, iv.data(), &count, &stride, &kind);
            } else if (ints) {
                __hpf_csend(to, iv.data(), count, stride, HPF_KIND_INT);
            } else {
                __hpf_csend(to, bv.data(), count, stride, HPF_KIND_BYTE);
            }
        } else {
            if (ints && step % 3 == 0) {
                int kind = HPF_KIND_INT;
                pghpf_crecv_(&from, iv.data(), &count, &stride, &kind);
            } else if (ints) {
                __hpf_crecv(from, iv.data(), count, stride, HPF_KIND_INT);
            } else {
                __hpf_crecv(from, bv.data(), count, stride, HPF_KIND_BYTE);
            }
            for (int i = 0; i < count * stride; ++i) {
                bool placed = i % stride == 0;
                int k = i / stride;
                if (ints)
                    expect(iv[static_cast<size_t>(i)] == (placed ? value(from, to, step, k) : -1),
                           "integer message", step);
                else
                    expect(bv[static_cast<size_t>(i)] ==
                               (placed ? static_cast<unsigned char>(value(from, to, step, k)) : 0xEE),
                           "byte message", step);
            }
            expect(ints ? iv.back() == -1 : bv.back() == 0xEE, "nothing past the message", step);
        }
    }
}

int order() {
    int me = __hpf_myprocnum(), n = __hpf_nprocs();
    expect(me == pghpf_myprocnum_() && n == pghpf_nprocs_() && n == hpfrt_number_of_processors(),
           "one numbering under every name");
    expect(me >= 0 && me < n, "processor number in range", me);
    for (int p = 1; p < n; ++p) {
        if (me == 0 || me == p) {
            run(0, p, me);
            run(p, 0, me);
        }
    }
    int32_t v[2] = {me + 1, 1 << me};
    hpfrt_allreduce_int(v, 2, HPFRT_SUM);
    expect(v[0] == n * (n + 1) / 2, "sum over processes", v[0]);
    int32_t bits[3] = {me == 0 ? 0x50 : 0, 1 << me, 0};
    hpfrt_allreduce_int(bits, 3, HPFRT_IOR);
    expect(bits[0] == 0x50 && bits[1] == (1 << n) - 1 && bits[2] == 0, "or over processes", bits[1]);

    hpf_desc d;
    int lo[7] = {0, 1, 5, 1, 1, 1, 1}, hi[7] = {9, 5, 4, 1, 1, 1, 1};
    expect(hpf_desc_init(&d, 551, 3, 7, lo, hi) == 0 && d.rank == 3 && d.distributed == 1 &&
               d.extent[0] == 10 && d.extent[1] == 5 && d.extent[2] == 0 && d.lbound[0] == 0,
           "descriptor bounds and extents");
    expect(hpf_desc_init(&d, 551, 7, 0, lo, hi) == 0, "rank 7 fits");
    expect(hpf_desc_init(&d, 551, 8, 0, lo, hi) == -1 && d.rank == 0, "rank 8 refused");
    expect(hpf_desc_init(&d, 551, 0, 0, nullptr, nullptr) == 0 && d.rank == 0, "scalar");
    if (me == 0) std::printf("hpfrt (%d processes): %d passed, %d failed\n", n, checks - failures, failures);
    return failures == 0 ? 0 : 1;
}

double seconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

void sleep_s(double s) {
    timespec t = {static_cast<time_t>(s), static_cast<long>((s - static_cast<time_t>(s)) * 1e9)};
    nanosleep(&t, nullptr);
}

// Each process passes 20000 exchange points, with 20 us of work before each.
// Returns, as processor 0 has
// them, every process's time for them and, after those, its time spent
// waiting at them (ms).
std::vector<int32_t> pass_points(const std::string &mode) {
    int me = __hpf_myprocnum(), n = __hpf_nprocs();
    double start = seconds(), waited = 0;
    for (int i = 0; i < 20000; ++i) {
        for (double t = seconds(); seconds() - t < 20e-6;) {
        }
        if (mode == "pace" && me == n - 1) sleep_s(100e-6);
        double t = seconds();
        hpf_exchange_point_();
        waited += seconds() - t;
    }
    std::vector<int32_t> ms(static_cast<size_t>(2 * n), 0);
    ms[static_cast<size_t>(me)] = static_cast<int32_t>((seconds() - start) * 1000);
    ms[static_cast<size_t>(n + me)] = static_cast<int32_t>(waited * 1000);
    hpfrt_allreduce_int(ms.data(), 2 * n, HPFRT_SUM);
    return ms;
}

// What a process waited, not what its work took, tells whether it waited:
// the checks hold on a loaded machine.
int pacing(const std::string &mode) {
    int me = __hpf_myprocnum(), n = __hpf_nprocs();
    std::vector<int32_t> ms = pass_points(mode);
    auto waited = [&](int p) { return ms[static_cast<size_t>(n + p)]; };
    if (mode == "pace" && n > 1) {
        int32_t slow = ms[static_cast<size_t>(n - 1)];
        expect(slow >= 2400, "the slow process takes its time", slow);
        for (int p = 0; p + 1 < n; ++p) expect(10 * waited(p) < slow, "runs ahead of the slow process", waited(p));
        // the counts published, read by processor 0 once all have published
        hpfrt_publish_count(1000 + me);
        int32_t sync = 0;
        hpfrt_allreduce_int(&sync, 1, HPFRT_SUM);
        if (me == 0)
            for (int p = 0; p < n; ++p) expect(hpfrt_count_of(p) == 1000 + p, "reads the count published", p);
    }
    if (me == 0) {
        std::printf("hpfrt %s (%d processes): took", mode.c_str(), n);
        for (int p = 0; p < n; ++p) std::printf(" %d ms", ms[static_cast<size_t>(p)]);
        std::printf(", waited");
        for (int p = 0; p < n; ++p) std::printf(" %d ms", waited(p));
        std::printf("; %d passed, %d failed\n", checks - failures, failures);
    }
    return failures == 0 ? 0 : 1;
}

// Decisions of the world collectives, compared between the processes: each
// process raises or lowers the alert every few decisions of its own (a
// different stride each), in bursts meant to collide, and meets the others
// now and then so that their counts stay near (old switch points retire).
int switches() {
    int me = __hpf_myprocnum(), n = __hpf_nprocs();
    const int total = 60000;
    expect(hpfrt_mpi_coll_mode == (n > 1 ? HPFRT_COLL_AGREED : HPFRT_COLL_ALONE), "the processes share slots",
           hpfrt_mpi_coll_mode);
    std::vector<char> mine(total);
    unsigned seed = 12345u + 7919u * static_cast<unsigned>(me);
    for (int i = 0; i < total; ++i) {
        seed = seed * 1103515245u + 12345u;
        if (me != 0 && (seed >> 16) % (40 + 13 * me) == 0) hpfrt_mpi_alert(static_cast<int>((seed >> 8) & 1));
        if (me == 0 && (seed >> 16) % 97 == 0) hpfrt_mpi_alert(0);  // (processor 0 lowers at a resume)
        long long c = hpfrt_world_collective();
        expect(c == 0 || c == (me == 0 ? -(i + 1) : i + 1), "numbers its collectives", i);
        mine[static_cast<size_t>(i)] = c != 0;
        if (i % 2000 == 1999) MPI_Barrier(MPI_COMM_WORLD);
    }
    std::vector<char> all(static_cast<size_t>(total) * n);
    MPI_Gather(mine.data(), total, MPI_CHAR, all.data(), total, MPI_CHAR, 0, MPI_COMM_WORLD);
    if (me == 0) {
        int differ = 0, blocked = 0;
        for (int i = 0; i < total; ++i) {
            blocked += all[static_cast<size_t>(i)];
            for (int p = 1; p < n; ++p) differ += all[static_cast<size_t>(p) * total + i] != all[static_cast<size_t>(i)];
        }
        expect(differ == 0, "every process decides each collective alike", differ);
        expect(n == 1 || (blocked > 0 && blocked < total), "both ways taken", blocked);
        std::printf("switches (%d processes): %d of %d blocking; %d passed, %d failed\n", n, blocked, total,
                    checks - failures, failures);
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

void said_at_exit() { std::printf("exit hook ran\n"); }

int alone() {
    int mpi = -1;
    expect(__hpf_nprocs() == 1 && __hpf_myprocnum() == 0, "alone: processor 0 of 1");
    MPI_Initialized(&mpi);
    expect(mpi == 0, "alone: MPI not started", mpi);
    int32_t v[2] = {5, 6};
    hpfrt_allreduce_int(v, 2, HPFRT_SUM);
    expect(v[0] == 5 && v[1] == 6, "alone: reduction of one");
    unsigned char note[HPFRT_NOTE_BYTES] = {1};
    hpfrt_note_send(0, note);
    expect(hpfrt_note_take(note, nullptr) == 0, "alone: no notice");
    hpfrt_set_exit_hook(said_at_exit);
    MPI_Initialized(&mpi);
    expect(mpi == 0, "alone: MPI still not started", mpi);
    int provided = -1;
    expect(hpfrt_program_mpi_init(MPI_THREAD_SINGLE, &provided) == MPI_SUCCESS, "alone: program's MPI_INIT");
    MPI_Initialized(&mpi);
    expect(mpi == 1 && __hpf_nprocs() == 1, "alone: MPI started for the program", mpi);
    expect(hpfrt_program_mpi_finalize() == MPI_SUCCESS, "alone: program's MPI_FINALIZE");
    std::printf("%d passed, %d failed\n", checks - failures, failures);
    return failures == 0 ? 0 : 1;
}

int main(int argc, char **argv) {
    std::string mode = argc > 1 ? argv[1] : "order";
    if (mode == "order") return order();
    if (mode == "alone") return alone();
    if (mode == "pace") return pacing(mode);
    if (mode == "switches") return switches();
    int me = __hpf_myprocnum();
    int32_t buf[4] = {1, 2, 3, 4};
    if (mode == "self" && me == 0) __hpf_csend(0, buf, 1, 1, HPF_KIND_INT);
    if (mode == "short" && me == 0) __hpf_csend(1, buf, 3, 1, HPF_KIND_INT);
    if (mode == "short" && me == 1) __hpf_crecv(0, buf, 4, 1, HPF_KIND_INT);
    if (mode == "kind" && me == 1) __hpf_csend(0, buf, 1, 1, 7);
    // the process without the error waits here until the program is stopped
    if (me == 0) __hpf_crecv(1, buf, 1, 1, HPF_KIND_INT);
    else __hpf_crecv(0, buf, 1, 1, HPF_KIND_INT);
    return 0;
}
