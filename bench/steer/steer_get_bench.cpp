// Times front-end requests to a stopped steerbench program: small requests
// (where) and GET of the distributed array a, against a plain loopback
// transfer of the same bytes in this process. Resumes the program at the end.
//   steer_get_bench PORT ROUNDS
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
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

void recv_all(int s, void *p, size_t n) {
  char *c = static_cast<char *>(p);
  while (n > 0) {
    ssize_t r = recv(s, c, n, 0);
    if (r <= 0) die("connection closed");
    c += r;
    n -= size_t(r);
  }
}

int get_int(int s) {
  uint32_t v;
  recv_all(s, &v, 4);
  return int(ntohl(v));
}

void skip_text(int s) {
  int n = get_int(s);
  if (n < 0 || n > (1 << 20)) die("bad text");
  std::vector<char> b(size_t(n + 3) & ~size_t(3));
  recv_all(s, b.data(), b.size());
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

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// GET a; returns the bytes of the reply.
size_t get_array(int s, std::vector<char> &data) {
  request(s, STEER_GET, "a");
  if (get_int(s) != 0) die("GET a refused");
  get_int(s);  // tag
  skip_text(s);
  int type = get_int(s), ndims = get_int(s), nelems = get_int(s);
  if (type != 553 || ndims < 0 || ndims > 7 || nelems < 0) die("bad RegistrationInfo");
  for (int k = 0; k < ndims; k++) get_int(s);
  data.resize(size_t(nelems) * 8);
  recv_all(s, data.data(), data.size());
  return 4 * size_t(6 + ndims) + 4 + data.size();
}

// A plain loopback transfer of n bytes per request, rounds times.
std::vector<double> loopback(size_t n, int rounds) {
  int l = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(l, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || listen(l, 1) != 0) die("listen");
  socklen_t al = sizeof a;
  getsockname(l, reinterpret_cast<sockaddr *>(&a), &al);
  std::thread server([l, n, rounds] {
    int c = accept(l, nullptr, nullptr);
    no_delay(c);
    std::vector<char> buf(n, 7);
    for (int r = 0; r < rounds; r++) {
      int req;
      recv_all(c, &req, 4);
      send_all(c, buf.data(), n);
    }
    close(c);
  });
  int s = connect_port(ntohs(a.sin_port));
  std::vector<char> buf(n);
  std::vector<double> t;
  for (int r = 0; r < rounds; r++) {
    double t0 = now();
    int req = 1;
    send_all(s, &req, 4);
    recv_all(s, buf.data(), n);
    t.push_back(now() - t0);
  }
  server.join();
  close(s);
  close(l);
  return t;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 3) die("usage: steer_get_bench PORT ROUNDS");
  int port = atoi(argv[1]), rounds = atoi(argv[2]);
  if (rounds < 1) die("ROUNDS must be positive");
  int s = connect_port(port);
  std::vector<double> where_t, get_t;
  for (int r = 0; r < rounds * 10; r++) {
    double t0 = now();
    request(s, STEER_WHERE, nullptr);
    get_int(s);
    skip_text(s);
    skip_text(s);
    where_t.push_back(now() - t0);
  }
  std::vector<char> data;
  size_t bytes = 0;
  for (int r = 0; r < rounds; r++) {
    double t0 = now();
    bytes = get_array(s, data);
    get_t.push_back(now() - t0);
  }
  for (size_t k = 0; k < data.size(); k += 8) {  // every element is 1.5
    uint64_t bits = 0;
    for (int j = 0; j < 8; j++) bits = bits << 8 | uint8_t(data[k + size_t(j)]);
    double v;
    memcpy(&v, &bits, 8);
    if (v != 1.5) die("wrong value in the array");
  }
  std::vector<double> base = loopback(bytes, rounds);
  request(s, STEER_RESUME, nullptr);
  get_int(s);
  close(s);
  double w = median(where_t), g = median(get_t), b = median(base);
  printf("where (median of %d): %.3f ms\n", rounds * 10, w * 1e3);
  printf("GET a, %zu bytes (median of %d): %.3f ms\n", bytes, rounds, g * 1e3);
  printf("plain loopback transfer of the same bytes: %.3f ms\n", b * 1e3);
  printf("RATIO get/loopback %.2f (goal 2)\n", g / b);
  printf("WHERE_MS %.3f\n", w * 1e3);
  return 0;
}
