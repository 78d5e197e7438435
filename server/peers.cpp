// The local user behind a TCP connection, from the kernel's socket tables:
// the client's own socket is the row whose local address is the peer's and
// whose remote address is ours.
#include "server_peers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Both address families share one 16-byte form, so an IPv4 peer compares equal whether it comes
// from an IPv4 socket or as a mapped address from an IPv6 one.
struct Endpoint {
  unsigned char addr[16];  // IPv4 as a v4-mapped IPv6 address
  unsigned port;
};

// The port is stored in host order, as parse_endpoint stores it. A family other than IPv4 or IPv6
// leaves the endpoint all zero.
void from_sockaddr(const sockaddr_storage &ss, Endpoint *e) {
  memset(e, 0, sizeof *e);
  if (ss.ss_family == AF_INET) {
    const sockaddr_in &a = reinterpret_cast<const sockaddr_in &>(ss);
    e->addr[10] = e->addr[11] = 0xff;
    memcpy(e->addr + 12, &a.sin_addr, 4);
    e->port = ntohs(a.sin_port);
  } else if (ss.ss_family == AF_INET6) {
    const sockaddr_in6 &a = reinterpret_cast<const sockaddr_in6 &>(ss);
    memcpy(e->addr, &a.sin6_addr, 16);
    e->port = ntohs(a.sin6_port);
  }
}

// "0100007F:1F90" (tcp) or 32 hex digits and a port (tcp6): each group of 8
// digits is one 32-bit word of the address as the kernel holds it.
bool parse_endpoint(const char *text, bool v6, Endpoint *e) {
  memset(e, 0, sizeof *e);
  int words = v6 ? 4 : 1;
  uint32_t w[4];
  for (int k = 0; k < words; k++) {
    char hex[9];
    memcpy(hex, text + 8 * k, 8);
    hex[8] = '\0';
    char *end = nullptr;
    w[k] = (uint32_t)strtoul(hex, &end, 16);
    // Each group must be eight full hex digits; a shorter one stops the conversion early and
    // rejects the row.
    if (end != hex + 8) return false;
  }
  const char *colon = text + 8 * words;
  if (*colon != ':') return false;
  char *end = nullptr;
  e->port = (unsigned)strtoul(colon + 1, &end, 16);
  if (end == colon + 1) return false;
  if (v6) {
    memcpy(e->addr, w, 16);
  } else {
    e->addr[10] = e->addr[11] = 0xff;
    memcpy(e->addr + 12, &w[0], 4);
  }
  return true;
}

bool same(const Endpoint &a, const Endpoint &b) {
  return a.port == b.port && memcmp(a.addr, b.addr, 16) == 0;
}

// One connection to look up. uid points into the caller's result array, where -1 means still
// unmatched, so scan_table writes its answers straight there.
struct Conn {
  Endpoint peer, self;
  long *uid;
};

// Reads the table once for all n connections. The first matching row wins, since a filled uid is
// no longer -1. A table that can't be opened leaves the results as they are.
void scan_table(const char *path, bool v6, Conn *conns, int n) {
  FILE *fp = fopen(path, "r");
  if (!fp) return;
  char line[512];
  if (!fgets(line, sizeof line, fp)) {  // heading
    fclose(fp);
    return;
  }
  while (fgets(line, sizeof line, fp)) {
    char local[64], remote[64];
    unsigned long uid = 0;
    // The skipped fields are the row number before the addresses, and the state, queues, timer and
    // retransmit count before the uid. The widths of 63 leave room for the terminator in the
    // 64-byte buffers.
    if (sscanf(line, " %*s %63s %63s %*s %*s %*s %*s %lu", local, remote, &uid) != 3) continue;
    Endpoint l, r;
    if (!parse_endpoint(local, v6, &l) || !parse_endpoint(remote, v6, &r)) continue;
    for (int k = 0; k < n; k++)
      if (*conns[k].uid == -1 && same(l, conns[k].peer) && same(r, conns[k].self))
        *conns[k].uid = (long)uid;
  }
  fclose(fp);
}

}  // namespace

// Fills uids[k] with the owner of the client end of socks[k], or -1 if none is found. Only sockets
// in this machine's tables can match, so a remote client normally gives -1.
void peer_uids(const int *socks, long *uids, int n) {
  // At least one element is allocated, so n of zero or less needs no special case.
  Conn *conns = new Conn[n > 0 ? n : 1];
  for (int k = 0; k < n; k++) {
    uids[k] = -1;
    conns[k].uid = &uids[k];
    sockaddr_storage p{}, s{};
    socklen_t pl = sizeof p, sl = sizeof s;
    if (getpeername(socks[k], reinterpret_cast<sockaddr *>(&p), &pl) != 0 ||
        getsockname(socks[k], reinterpret_cast<sockaddr *>(&s), &sl) != 0) {
      memset(&conns[k].peer, 0, sizeof conns[k].peer);
      memset(&conns[k].self, 0, sizeof conns[k].self);
      // The scan fills only entries equal to -1, so -2 keeps the zeroed endpoints from matching a
      // row; it is turned back into -1 before returning.
      uids[k] = -2;  // no such connection: never matched
      continue;
    }
    from_sockaddr(p, &conns[k].peer);
    from_sockaddr(s, &conns[k].self);
  }
  scan_table("/proc/net/tcp", false, conns, n);
  // An IPv4 client may use an IPv6 socket, whose row is in this table with a mapped address, so
  // both tables are read.
  scan_table("/proc/net/tcp6", true, conns, n);
  for (int k = 0; k < n; k++)
    if (uids[k] == -2) uids[k] = -1;
  delete[] conns;
}

bool peer_is_loopback(int sock) {
  sockaddr_storage p{};
  socklen_t pl = sizeof p;
  // When the peer can't be determined it counts as local, which makes peer_refused refuse an
  // unknown uid.
  if (getpeername(sock, reinterpret_cast<sockaddr *>(&p), &pl) != 0) return true;
  Endpoint e;
  from_sockaddr(p, &e);
  static const unsigned char mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  if (memcmp(e.addr, mapped, 12) == 0) return e.addr[12] == 127;
  static const unsigned char one[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  return memcmp(e.addr, one, 16) == 0;
}

// Takes a uid as peer_uids gives it and writes why only when it returns true. A known uid must
// equal the effective user; an unknown one is refused only on loopback, where a local owner should
// have been found.
bool peer_refused(int sock, long uid, char *why, size_t size) {
  long me = (long)geteuid();
  if (uid >= 0 && uid != me) {
    snprintf(why, size, "user %ld is not the program's user %ld", uid, me);
    return true;
  }
  if (uid < 0 && peer_is_loopback(sock)) {
    snprintf(why, size, "the local user of the connection is unknown");
    return true;
  }
  return false;
}
