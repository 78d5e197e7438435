// Processor-0 broadcasts and the socket error exit.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "hpfrt.h"
#include "server_io.h"
#include "server_state.h"

namespace {

// Processor 0 sends n elements of kind to every other process in ascending
// order; the others receive them in place.
void broadcast(void *data, int n, int kind) {
    if (n < 0) n = 0;
    int nprocs = __hpf_nprocs();
    if (__hpf_myprocnum() == 0) {
        for (int p = 1; p < nprocs; ++p) __hpf_csend(p, data, n, 1, kind);
    } else {
        __hpf_crecv(0, data, n, 1, kind);
    }
}

}  // namespace

extern "C" {

void distribute_array(int *values, int n) { broadcast(values, n, HPF_KIND_INT); }

void distribute_bytes(char *bytes, int n) { broadcast(bytes, n, HPF_KIND_BYTE); }

// Programs call it c_distribute_string; the run time calls hpf_c_distribute_string_,
// which a program's routine of that name does not take.
void hpf_c_distribute_string_(void) {
    const int cap = RECEIVED_LIST_SIZE - 1;  // the text is cut here at the latest
    int nprocs = __hpf_nprocs();
    int len = 0;
    if (__hpf_myprocnum() == 0) {
        len = static_cast<int>(strnlen(receivedHPFList, cap));
        for (int p = 1; p < nprocs; ++p) {
            __hpf_csend(p, &len, 1, 1, HPF_KIND_INT);
            __hpf_csend(p, receivedHPFList, len, 1, HPF_KIND_BYTE);
        }
    } else {
        __hpf_crecv(0, &len, 1, 1, HPF_KIND_INT);
        if (len < 0 || len > cap) {
            std::fprintf(stderr, "c_distribute_string_: bad text length %d from processor 0\n", len);
            hpfrt_exit_failure(1);
        }
        __hpf_crecv(0, receivedHPFList, len, 1, HPF_KIND_BYTE);
    }
    receivedHPFList[len] = '\0';
}

void c_distribute_string_(void) __attribute__((alias("hpf_c_distribute_string_")));

void err(const char *message) {
    int e = errno;
    std::perror(message);
    rt_printf(server_out(), "Error no :%d\n", e);
    hpfrt_exit_failure(1);
}

}  // extern "C"
