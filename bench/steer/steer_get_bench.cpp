// Times front-end requests to a stopped steerbench program: small requests
// (where), and GET of the distributed arrays a (1e6 doubles) and b (4e6)
// against a plain loopback transfer of the same bytes from another process.
// GET and its baseline alternate in one loop, each going first every other
// round. Resumes the program at the end.
//   steer_get_bench PORT ROUNDS
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "steer_protocol.h"

namespace {

[[noreturn]] void die(const char *what) {
  fprintf(stderr, "steer_get_bench: %s\n", what);
  exit(1);
}

void no_delay(int s) {
  int one = 1;
  setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

int connect_port(int port) {
  for (int tries = 0; tries < 300; tries++) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0) {
      no_delay(s);
      return s;
    }
    close(s);
    usleep(100000);
  }
  die("cannot connect");
}

void send_all(int s, const void *p, size_t n) {
  const char *c = static_cast<const char *>(p);
  while (n > 0) {
    ssize_t w = send(s, c, n, MSG_NOSIGNAL);
    if (w <= 0) die("send failed");
    c += w;
    n -= size_t(w);
  }
}

// False when the peer closed before n bytes came.
bool recv_all(int s, void *p, size_t n) {
  char *c = static_cast<char *>(p);
  while (n > 0) {
    ssize_t r = recv(s, c, n, 0);
    if (r <= 0) return false;
    c += r;
    n -= size_t(r);
  }
  return true;
}

int get_int(int s) {
  uint32_t v;
  if (!recv_all(s, &v, 4)) die("connection closed");
  return int(ntohl(v));
}

void skip_text(int s) {
  int n = get_int(s);
  if (n < 0 || n > (1 << 20)) die("bad text");
  std::vector<char> b(size_t(n + 3) & ~size_t(3));
  if (!recv_all(s, b.data(), b.size())) die("connection closed");
}

// One request: command, then an optional text, in one write.
void request(int s, int cmd, const char *text) {
  std::vector<uint32_t> w{htonl(uint32_t(cmd))};
  if (text) {
    size_t n = strlen(text);
    w.push_back(htonl(uint32_t(n)));
    std::vector<uint32_t> t((n + 3) / 4, 0);
    memcpy(t.data(), text, n);
    w.insert(w.end(), t.begin(), t.end());
  }
  send_all(s, w.data(), w.size() * 4);
}

double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Spread {
  double min, median, max;
};

Spread spread(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2], v.back()};
}

// GET name: the whole reply read into data; returns its bytes.
size_t get_array(int s, const char *name, std::vector<char> &data) {
  request(s, STEER_GET, name);
  if (get_int(s) != 0) die("GET refused");
  get_int(s);  // tag
  skip_text(s);
  int type = get_int(s), ndims = get_int(s), nelems = get_int(s);
  if (type != 553 || ndims < 0 || ndims > 7 || nelems < 0) die("bad RegistrationInfo");
  for (int k = 0; k < ndims; k++) get_int(s);
  data.resize(size_t(nelems) * 8);
  if (!recv_all(s, data.data(), data.size())) die("connection closed");
  size_t text = (strlen(name) + 3) & ~size_t(3);
  return 4 + 4 * size_t(5 + ndims) + text + data.size();
}

void check_values(const std::vector<char> &data) {
  for (size_t k = 0; k < data.size(); k += 8) {  // every element is 1.5
    uint64_t bits = 0;
    for (int j = 0; j < 8; j++) bits = bits << 8 | uint8_t(data[k + size_t(j)]);
    double v;
    memcpy(&v, &bits, 8);
    if (v != 1.5) die("wrong value in the array");
  }
}

// The baseline: a process of its own that answers each 12-byte request
// (its second word the count n) with n bytes from a buffer it holds, as a
// server would answer GET with bytes ready to send. Returns the connection.
int start_loopback_server(size_t most, pid_t *child) {
  int l = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(l, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || listen(l, 1) != 0) die("listen");
  socklen_t al = sizeof a;
  getsockname(l, reinterpret_cast<sockaddr *>(&a), &al);
  fflush(stdout);
  *child = fork();
  if (*child < 0) die("fork");
  if (*child == 0) {
    int c = accept(l, nullptr, nullptr);
    if (c < 0) _exit(1);
    no_delay(c);
    std::vector<char> buf(most, 7);
    uint32_t req[3];
    while (recv_all(c, req, sizeof req)) {
      size_t n = ntohl(req[1]);
      if (n > most) _exit(1);
      send_all(c, buf.data(), n);
    }
    _exit(0);
  }
  close(l);
  return connect_port(ntohs(a.sin_port));
}

void loopback(int s, size_t n, std::vector<char> &data) {
  uint32_t req[3] = {htonl(1), htonl(uint32_t(n)), 0};
  send_all(s, req, sizeof req);
  data.resize(n);
  if (!recv_all(s, data.data(), n)) die("loopback server closed");
}

struct Figures {
  Spread get, base, ratio;
  size_t bytes;
};

// GET of name against the loopback transfer of its bytes, alternating.
Figures measure(int s, int base, const char *name, int rounds) {
  std::vector<char> data;
  Figures f;
  f.bytes = get_array(s, name, data);  // warms both sides
  check_values(data);
  loopback(base, f.bytes, data);
  std::vector<double> g, b, r;
  for (int k = 0; k < rounds; k++) {
    double tg = 0, tb = 0;
    for (int j = 0; j < 2; j++) {
      bool do_get = (j == 0) == (k % 2 == 0);
      double t0 = now();
      if (do_get)
        get_array(s, name, data);
      else
        loopback(base, f.bytes, data);
      (do_get ? tg : tb) = now() - t0;
    }
    g.push_back(tg);
    b.push_back(tb);
    r.push_back(tg / tb);
  }
  f.get = spread(g);
  f.base = spread(b);
  f.ratio = spread(r);
  return f;
}

void print_ms(const char *what, Spread s) {
  printf("  %-34s min %8.3f  median %8.3f  max %8.3f ms\n", what, s.min * 1e3, s.median * 1e3,
         s.max * 1e3);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 3) die("usage: steer_get_bench PORT ROUNDS");
  int port = atoi(argv[1]), rounds = atoi(argv[2]);
  if (rounds < 1) die("ROUNDS must be positive");
  pid_t child;
  int base = start_loopback_server(size_t(4e6) * 8 + 4096, &child);
  int s = connect_port(port);
  std::vector<double> where_t;
  for (int r = 0; r < rounds * 10; r++) {
    double t0 = now();
    request(s, STEER_WHERE, nullptr);
    get_int(s);
    skip_text(s);
    skip_text(s);
    where_t.push_back(now() - t0);
  }
  Figures fa = measure(s, base, "a", rounds);
  Figures fb = measure(s, base, "b", rounds);
  request(s, STEER_RESUME, nullptr);
  get_int(s);
  close(s);
  close(base);
  int status;
  waitpid(child, &status, 0);

  Spread w = spread(where_t);
  printf("where, %d requests:\n", rounds * 10);
  print_ms("where", w);
  const struct {
    const char *label;
    Figures &f;
  } sizes[] = {{"1e6", fa}, {"4e6", fb}};
  for (auto &z : sizes) {
    printf("GET of %s doubles (%zu bytes), %d rounds, paired with the loopback transfer:\n", z.label,
           z.f.bytes, rounds);
    print_ms("GET", z.f.get);
    print_ms("loopback transfer, another process", z.f.base);
    printf("  %-34s min %8.2f  median %8.2f  max %8.2f\n", "GET / loopback per round",
           z.f.ratio.min, z.f.ratio.median, z.f.ratio.max);
  }
  double gg = fb.get.median / fa.get.median, bg = fb.base.median / fa.base.median;
  printf("growth from 1e6 to 4e6 doubles (medians): GET %.2fx, loopback %.2fx\n", gg, bg);
  printf("WHERE_MS %.3f %.3f %.3f\n", w.min * 1e3, w.median * 1e3, w.max * 1e3);
  printf("RATIO_1E6 %.2f %.2f %.2f\n", fa.ratio.min, fa.ratio.median, fa.ratio.max);
  printf("RATIO_4E6 %.2f %.2f %.2f\n", fb.ratio.min, fb.ratio.median, fb.ratio.max);
  printf("GROWTH %.2f %.2f\n", gg, bg);
  return 0;
}
