// A bound server socket for a service name or port number.
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "server_control.h"

extern "C" {

// Added to ports found by service name, but not to ports given as numbers: with 1000 here, a
// service listed at port 7 binds 1007, while "7" binds 7.
uint16_t portbase = 0;

int passivesock(const char *service, const char *protocol, int queueLength) {
  sockaddr_in sin;
  memset(&sin, 0, sizeof sin);
  sin.sin_family = AF_INET;
  // Loopback is the default, so other hosts can connect only if the environment variable names
  // another address or "any". An empty value counts as unset.
  sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const char *addr = getenv(HPF_LISTEN_ADDR_ENV);
  if (addr && *addr) {
    if (strcasecmp(addr, "any") == 0) {
      sin.sin_addr.s_addr = htonl(INADDR_ANY);
    } else if (inet_pton(AF_INET, addr, &sin.sin_addr) != 1) {
      pawley("can't use listen address \"%s\"\n", addr);
    }
  }

  if (const servent *se = getservbyname(service, protocol)) {
    // The sum is made in a long so that a result above 65535 is seen and refused instead of
    // wrapping in 16 bits.
    long port = (long)ntohs((uint16_t)se->s_port) + portbase;
    if (port > 65535) pawley("can't get \"%s\" service entry\n", service);
    sin.sin_port = htons((uint16_t)port);
  } else {
    // A decimal port number, 1 to 65535, and nothing else.
    char *end = nullptr;
    // strtol reports overflow through errno and never clears it, so an old value would look like a
    // failure. The end pointer catches the rest: "80x" stops at the x, and text without digits
    // leaves end at service.
    errno = 0;
    long port = strtol(service, &end, 10);
    if (errno != 0 || end == service || *end != '\0' || port < 1 || port > 65535)
      pawley("can't get \"%s\" service entry\n", service);
    sin.sin_port = htons((uint16_t)port);
  }

  const protoent *pe = getprotobyname(protocol);
  if (!pe) pawley("can't get \"%s\" protocol entry\n", protocol);
  int type = strcmp(protocol, "udp") == 0 ? SOCK_DGRAM : SOCK_STREAM;

  int s = socket(PF_INET, type, pe->p_proto);
  if (s < 0) pawley("can't create socket: %s\n", strerror(errno));
  // Before bind, or it has no effect.
  int one = 1;
  // Lets a restarted server bind its port while connections of the previous run are still in
  // TIME_WAIT.
  if (type == SOCK_STREAM) setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  if (bind(s, reinterpret_cast<sockaddr *>(&sin), sizeof sin) < 0)
    pawley("can't bind to %s port: %s\n", service, strerror(errno));
  // Datagram sockets have no listen step, so queueLength is unused for "udp".
  if (type == SOCK_STREAM && listen(s, queueLength) < 0)
    pawley("can't listen on %s port: %s\n", service, strerror(errno));
  return s;
}

}  // extern "C"
