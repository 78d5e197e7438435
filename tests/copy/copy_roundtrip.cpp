// Every gather and scatter member on every process: a distributed array into
// its serial copy and back, for each element type, rank and a set of shapes
// (an extent of 0, fewer elements than processes). Run under mpirun.
#include "brannock.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

int failures = 0, checks = 0;

void expect(bool ok, const char *what, const char *type, int rank) {
    ++checks;
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "processor %d: FAILED %s (%s, rank %d)\n", __hpf_myprocnum(), what, type, rank);
    }
}

bool same_bytes(const unsigned char *a, const unsigned char *b, size_t n) {
    return n == 0 || std::memcmp(a, b, n) == 0;
}

typedef void (*copy_fn)(void *, void *, const hpf_desc *, const hpf_desc *);

struct Member {
    const char *type;
    int elsize;
    copy_fn gather[3], scatter[3];
};

#define MEMBER(T, size)                                                                      \
    {#T, size,                                                                               \
     {reinterpret_cast<copy_fn>(copy1d##T##_), reinterpret_cast<copy_fn>(copy2d##T##_),      \
      reinterpret_cast<copy_fn>(copy3d##T##_)},                                              \
     {reinterpret_cast<copy_fn>(pscopy1d##T##_), reinterpret_cast<copy_fn>(pscopy2d##T##_),  \
      reinterpret_cast<copy_fn>(pscopy3d##T##_)}}

const Member kMembers[] = {
    MEMBER(byte, 1), MEMBER(short, 2), MEMBER(int, 4),     MEMBER(long, 8),
    MEMBER(float, 4), MEMBER(double, 8), MEMBER(boolean, 4),
};

// Element i of a pattern, as the bytes of one element of the type. Logicals
// take 0 and 1 only.
void element(const Member &m, long i, int pattern, unsigned char *out) {
    long v = i * 7 + pattern * 1000 + 3;
    if (std::strcmp(m.type, "boolean") == 0) {
        int32_t b = (i + pattern) % 2;
        std::memcpy(out, &b, 4);
    } else if (std::strcmp(m.type, "float") == 0) {
        float f = static_cast<float>(v) + 0.5f;
        std::memcpy(out, &f, 4);
    } else if (std::strcmp(m.type, "double") == 0) {
        double d = static_cast<double>(v) + 0.25;
        std::memcpy(out, &d, 8);
    } else {
        int64_t n = v % 100;  // fits every integer kind
        if (pattern % 2) n = -n;
        std::memcpy(out, &n, static_cast<size_t>(m.elsize));  // little-endian
    }
}

std::vector<unsigned char> filled(const Member &m, long n, int pattern) {
    std::vector<unsigned char> v(static_cast<size_t>(n * m.elsize));
    for (long i = 0; i < n; ++i) element(m, i, pattern, &v[static_cast<size_t>(i * m.elsize)]);
    return v;
}

hpf_desc desc_of(int type, int rank, int distributed, const int *extent) {
    int lo[3] = {1, 1, 1}, hi[3];
    for (int d = 0; d < rank; ++d) hi[d] = extent[d];
    hpf_desc desc;
    hpf_desc_init(&desc, type, rank, distributed, lo, hi);
    return desc;
}

long count(int rank, const int *extent) {
    long n = 1;
    for (int d = 0; d < rank; ++d) n *= extent[d];
    return n;
}

void round_trip(const Member &m, int rank, const int *extent) {
    long n = count(rank, extent);
    hpf_desc dpar = desc_of(0, rank, 1, extent), dser = desc_of(0, rank, 0, extent);
    std::vector<unsigned char> par = filled(m, n, 1), original = par;
    std::vector<unsigned char> ser(par.size() + 8, 0xAB);  // guard bytes after the copy
    m.gather[rank - 1](par.data(), ser.data(), &dpar, &dser);
    expect(same_bytes(ser.data(), par.data(), par.size()), "gather gives the whole array", m.type, rank);
    expect(ser[par.size()] == 0xAB && ser.back() == 0xAB, "gather writes nothing past the copy", m.type, rank);
    expect(par == original, "gather leaves the array", m.type, rank);

    // unchanged serial copy: the scatter leaves the array as it was
    m.scatter[rank - 1](par.data(), ser.data(), &dpar, &dser);
    expect(par == original, "gather then scatter keeps the array", m.type, rank);

    // new values in the serial copy (the same on every process) reach the array
    std::vector<unsigned char> fresh = filled(m, n, 2);
    std::copy(fresh.begin(), fresh.end(), ser.begin());
    m.scatter[rank - 1](par.data(), ser.data(), &dpar, &dser);
    expect(par == fresh, "scatter stores the serial copy", m.type, rank);
}

// A serial copy registered smaller than the array: only the common section
// moves, and nothing is written past the copy.
void short_copy(const Member &m) {
    const int big[3] = {4, 3, 2}, small[3] = {3, 3, 1};
    hpf_desc dpar = desc_of(0, 3, 1, big), dser = desc_of(0, 3, 0, small);
    std::vector<unsigned char> par = filled(m, count(3, big), 1);
    std::vector<unsigned char> ser(static_cast<size_t>(count(3, small) * m.elsize));
    m.gather[2](par.data(), ser.data(), &dpar, &dser);
    bool same = true;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            same = same && same_bytes(&ser[static_cast<size_t>((j * 3 + i) * m.elsize)],
                                      &par[static_cast<size_t>((j * 4 + i) * m.elsize)],
                                      static_cast<size_t>(m.elsize));
    expect(same, "smaller serial copy holds the common section", m.type, 3);
    m.scatter[2](par.data(), ser.data(), &dpar, &dser);
}

}  // namespace

int main() {
    int n = __hpf_nprocs();
    // shapes per rank: ordinary, an extent of 0, fewer elements than processes
    const int shapes[3][3][3] = {
        {{17, 0, 0}, {0, 0, 0}, {1, 0, 0}},
        {{5, 4, 0}, {3, 0, 0}, {2, 1, 0}},
        {{4, 3, 2}, {2, 0, 3}, {1, 2, 1}},
    };
    for (const Member &m : kMembers) {
        for (int rank = 1; rank <= 3; ++rank)
            for (const auto &shape : shapes[rank - 1]) round_trip(m, rank, shape);
        short_copy(m);
    }

    // the 6 by 6 section copy, and an oversized array that must not overflow it
    for (int e : {6, 8}) {
        const int ext[2] = {e, e}, six[2] = {6, 6};
        std::vector<float> a(static_cast<size_t>(e * e)), temp(36, -1.0f);
        for (size_t i = 0; i < a.size(); ++i) a[i] = static_cast<float>(i);
        hpf_desc da = desc_of(552, 2, 1, ext), dt = desc_of(552, 2, 0, six);
        copytotemp_(a.data(), temp.data(), &da, &dt);
        bool same = true;
        for (int j = 0; j < 6; ++j)
            for (int i = 0; i < 6; ++i) same = same && temp[static_cast<size_t>(j * 6 + i)] == a[static_cast<size_t>(j * e + i)];
        expect(same, "copytotemp", "float", 2);
    }

    if (__hpf_myprocnum() == 0)
        std::printf("copy routines (%d processes): %d passed, %d failed\n", n, checks - failures, failures);
    return failures == 0 ? 0 : 1;
}
