// Run under mpirun -np 3: the collective data path keeps every process in
// step. Processor 0 plays the front end over a socket pair; the others pass
// the same descriptor number, as the stop hook does.
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "brannock.h"
#include "hpfrt.h"
#include "nodecodes.h"
#include "server_copy.h"
#include "server_state.h"
#include "server_vars.h"
#include "server_visual.h"
#include "server_wire.h"
#include "vis_record.h"

namespace {

int me, failures;

void check(bool ok, const char *what) {
  if (!ok) {
    fprintf(stderr, "processor %d: FAILED %s\n", me, what);
    failures++;
  }
}

// XDR integers of values.
std::string xdr_ints(const std::vector<int> &values) {
  std::string r;
  for (int v : values) {
    unsigned u = (unsigned)v;
    for (int s = 24; s >= 0; s -= 8) r += (char)((u >> s) & 0xFF);
  }
  return r;
}

std::string drain(int fd, size_t n) {
  std::string r(n, '\0');
  size_t got = 0;
  while (got < n) {
    ssize_t k = recv(fd, &r[got], n - got, 0);
    if (k <= 0) break;
    got += (size_t)k;
  }
  r.resize(got);
  return r;
}

} // namespace

int main() {
  me = pghpf_myprocnum_();
  const int N = 100;
  int d[N], local_d[N], idx = -1;
  for (int k = 0; k < N; k++) d[k] = -k;
  memset(local_d, 0, sizeof local_d);
  int lo[1] = {1}, hi[1] = {N};
  register_variable(TYPE_INT, &idx, d, "d", 1, 1, "main", 4, 0x20002, 1, lo, hi);
  int lidx = -1;
  register_variable(TYPE_INT, &lidx, local_d, "LOCAL_d", 7, 1, "main", 4, 0, 0, lo, hi);
  check(stack[idx].localIndex == lidx, "serial copy linked");

  // Processor 0 holds the connection; every process learns its number.
  int sv[2] = {-1, -1};
  if (me == 0 && socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0) return 2;
  int sock = sv[0], fe = sv[1];
  distribute_oneitem_(&sock);
  FD_ZERO(&afds);
  if (me == 0) {
    FD_SET(sock, &afds);
    nclients = 1;
  }

  // Setting a distributed variable: only processor 0 reads the bytes.
  std::vector<int> fresh(N);
  for (int k = 0; k < N; k++) fresh[k] = 7 * (k + 1);
  if (me == 0) send(fe, xdr_ints(fresh).data(), 4 * N, 0);
  check(set_ParallelVar(sock, idx) == 0, "set_ParallelVar succeeds");
  check(std::vector<int>(d, d + N) == fresh, "every process holds the new values");

  // Sending it sends its gathered serial copy.
  for (int k = 0; k < N; k++) d[k] += 1000;
  memset(local_d, 0, sizeof local_d);
  check(send_registered_data("d", idx, sock) == 0, "send_registered_data succeeds");
  settle_gathers();
  check(local_d[N - 1] == d[N - 1], "serial copy gathered on every process");
  if (me == 0) {
    std::string info = drain(fe, 28), data = drain(fe, 4 * N);
    check(info == std::string("\0\0\0\0\0\0\0\1d\0\0\0", 12) + xdr_ints({TYPE_INT, 1, N, N}),
          "RegistrationInfo of d");
    check(data == xdr_ints(std::vector<int>(d, d + N)), "VariableData of the serial copy");
  }

  // Sending the serial copy by its own name gathers it first on every
  // process, so it holds what d holds now.
  for (int k = 0; k < N; k++) d[k] = 3 * k;
  memset(local_d, 0x5A, sizeof local_d);
  check(send_registered_data("LOCAL_d", lidx, sock) == 0, "LOCAL_d sent");
  // The gather it owes comes before a scatter, which so keeps d's values.
  std::vector<int> got_values(d, d + N);
  copy_from_serial_to_parallel(idx);
  check(std::vector<int>(d, d + N) == got_values, "scatter after a get keeps the array");
  check(std::vector<int>(local_d, local_d + N) == std::vector<int>(d, d + N),
        "LOCAL_d gathered on every process");
  if (me == 0) {
    drain(fe, 32);  // RegistrationInfo
    check(drain(fe, 4 * N) == xdr_ints(std::vector<int>(d, d + N)), "VariableData of LOCAL_d");
  }

  // Setting a plain variable: the type is announced, then the value read.
  double tol = 0;
  int it;
  register_variable(TYPE_DOUBLE, &it, &tol, "tol", 3, 0, "main", 4, 0, 0, nullptr, nullptr);
  if (me == 0) send(fe, "\x3f\xe0\0\0\0\0\0\0", 8, 0);
  check(set_variable(sock, it) == 0 && tol == 0.5, "set_variable on every process");
  if (me == 0) check(drain(fe, 4) == xdr_ints({TYPE_DOUBLE}), "type announced");

  // A visualisation call with one distributed array among four.
  double a[N], b[N], c[N];
  for (int k = 0; k < N; k++) a[k] = b[k] = c[k] = k;
  int ia, ib, ic;
  register_variable(TYPE_DOUBLE, &ia, a, "a", 1, 1, "main", 4, 2, 0, lo, hi);
  register_variable(TYPE_DOUBLE, &ib, b, "b", 1, 1, "main", 4, 2, 0, lo, hi);
  register_variable(TYPE_DOUBLE, &ic, c, "c", 1, 1, "main", 4, 2, 0, lo, hi);
  char dir[] = "/tmp/vismpiXXXXXX";
  if (me == 0 && !mkdtemp(dir)) return 2;
  setenv("HPF_VIS_DIR", dir, 1);
  char text[] = "CALL java_ser_(\"win\", a, d, b, c)";
  check(executeFunctionCall(text, "main") == 0, "executeFunctionCall");
  if (me == 0) {
    check(vis_calls().size() == 1 && vis_calls()[0].window == "win" &&
              vis_calls()[0].arrays == std::vector<std::string>{"a", "LOCAL_d", "b", "c"},
          "java_ser_ recorded with the serial copy of d");
    for (const char *f : {"vis_calls.log", "vis_1_1_a.dat", "vis_1_2_LOCAL_d.dat", "vis_1_3_b.dat",
                          "vis_1_4_c.dat"})
      unlink((std::string(dir) + "/" + f).c_str());
    rmdir(dir);
  } else {
    check(vis_calls().empty(), "only processor 0 calls the routine");
  }

  // A short VariableData: every process refuses, the client is dropped on
  // processor 0, the values stay, and every process carries on.
  std::vector<int> before(d, d + N);
  if (me == 0) {
    send(fe, xdr_ints({1, 2, 3}).data(), 12, 0);
    shutdown(fe, SHUT_WR);
  }
  check(set_ParallelVar(sock, idx) == -1, "short VariableData refused");
  check(std::vector<int>(d, d + N) == before, "values unchanged after a refusal");
  if (me == 0) check(!FD_ISSET(sock, &afds) && nclients == 0, "client dropped");

  int step = me == 0 ? 4242 : 0;
  distribute_oneitem_(&step);
  check(step == 4242, "processes still in step");

  int total = failures;
  hpfrt_allreduce_int(&total, 1, HPFRT_SUM);
  if (me == 0) printf("serverdata_mpi: %d processes, %d failures\n", __hpf_nprocs(), total);
  return total == 0 ? 0 : 1;
}
