// A client connection to a port on the loopback address, for the tests that
// drive a server over sockets.
#ifndef HPF_TESTS_STEER_LOOPBACK_H
#define HPF_TESTS_STEER_LOOPBACK_H

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>

inline int connect_to(int port) {
  int c = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons((uint16_t)port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(connect(c, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
  return c;
}

#endif
