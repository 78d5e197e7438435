// A front end on the other end of a socket pair.
#ifndef SERVERDATA_WIRE_FIXTURE_H
#define SERVERDATA_WIRE_FIXTURE_H

#include "fixture.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server_state.h"
#include "server_wire.h"

// Hex of bytes, two digits each, no separators.
inline std::string hex(const std::string &b) {
  static const char d[] = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : b) {
    r += d[c >> 4];
    r += d[c & 15];
  }
  return r;
}

inline std::string unhex(const std::string &h) {
  std::string r;
  for (size_t k = 0; k + 1 < h.size(); k += 2) r += (char)std::stoi(h.substr(k, 2), nullptr, 16);
  return r;
}

class WireTest : public TableTest {
protected:
  int srv = -1, fe = -1; // server side (an active client), front-end side

  void SetUp() override {
    TableTest::SetUp();
    int sv[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
    srv = sv[0];
    fe = sv[1];
    FD_ZERO(&afds);
    FD_SET(srv, &afds);
    nclients = 1;
    msock = -1;
  }
  void TearDown() override {
    if (fe >= 0) close(fe);
    if (srv_open()) close(srv);
  }

  bool srv_open() const { return fcntl(srv, F_GETFD) != -1; }
  bool dropped() const { return !srv_open() && !FD_ISSET(srv, &afds) && nclients == 0; }

  // Everything the server has sent so far.
  std::string sent() {
    std::string r;
    char b[4096];
    ssize_t n;
    while ((n = recv(fe, b, sizeof b, MSG_DONTWAIT)) > 0) r.append(b, (size_t)n);
    return r;
  }
  void feed(const std::string &bytes) {
    ASSERT_EQ(send(fe, bytes.data(), bytes.size(), 0), (ssize_t)bytes.size());
  }
  void feed_hex(const std::string &h) { feed(unhex(h)); }
  void hang_up() {
    shutdown(fe, SHUT_WR);
  }
};

#endif
