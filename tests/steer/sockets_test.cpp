// The passive socket, the echo server's per-client step and the test shared
// object.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "echo.h"
#include "loopback.h"
#include "server_control.h"

namespace {

// A port that was free a moment ago.
int free_port() {
  // Binding with sin_port left at 0 makes the kernel pick an unused port, and getsockname then
  // tells which one. The socket is closed before returning so that the caller can bind the port
  // itself.
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
  socklen_t l = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr *>(&a), &l);
  close(s);
  return ntohs(a.sin_port);
}

// The address comes back in network byte order, so callers convert its fields with ntohs or ntohl,
// or compare them with an htonl value.
sockaddr_in bound_address(int s) {
  sockaddr_in a{};
  socklen_t l = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr *>(&a), &l);
  return a;
}

TEST(Passivesock, DecimalPortListensOnLoopbackWithReuse) {
  // The variable overrides the listen address, so a value inherited from the environment would
  // defeat the check for loopback below.
  unsetenv(HPF_LISTEN_ADDR_ENV);
  int port = free_port();
  int s = passivesock(std::to_string(port).c_str(), "tcp", 5);
  sockaddr_in a = bound_address(s);
  EXPECT_EQ(ntohs(a.sin_port), port);
  EXPECT_EQ(ntohl(a.sin_addr.s_addr), INADDR_LOOPBACK);
  int reuse = 0, type = 0, listening = 0;
  socklen_t l = sizeof reuse;
  getsockopt(s, SOL_SOCKET, SO_REUSEADDR, &reuse, &l);
  getsockopt(s, SOL_SOCKET, SO_TYPE, &type, &l);
  // SO_ACCEPTCONN is nonzero only once listen has been called, which tells a listening socket from
  // one that is merely bound.
  getsockopt(s, SOL_SOCKET, SO_ACCEPTCONN, &listening, &l);
  EXPECT_NE(reuse, 0);
  EXPECT_EQ(type, SOCK_STREAM);
  EXPECT_NE(listening, 0);
  // Nobody calls accept here: the kernel completes the connection into the listen backlog, so
  // connect succeeds all the same.
  close(connect_to(port));
  close(s);
}

TEST(Passivesock, SettingOpensEveryAddressAndUdpDoesNotListen) {
  setenv(HPF_LISTEN_ADDR_ENV, "any", 1);
  int s = passivesock(std::to_string(free_port()).c_str(), "udp", 5);
  // Cleared as soon as the socket exists, because the environment is shared by the tests that run
  // later in this process.
  unsetenv(HPF_LISTEN_ADDR_ENV);
  EXPECT_EQ(bound_address(s).sin_addr.s_addr, htonl(INADDR_ANY));
  int type = 0;
  socklen_t l = sizeof type;
  getsockopt(s, SOL_SOCKET, SO_TYPE, &type, &l);
  EXPECT_EQ(type, SOCK_DGRAM);
  close(s);
}

TEST(PassivesockDeathTest, FailuresExitOneWithTheirMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The numeric cases surround the valid range 1 to 65535: 0 is just below it and 65536 just
  // above. "12ab" starts with digits but is not a number as a whole.
  for (const char *bad : {"no-such-service", "0", "65536", "12ab", "-80", ""})
    EXPECT_EXIT(passivesock(bad, "tcp", 5), testing::ExitedWithCode(1),
                std::string("can't get \"") + bad + "\" service entry")
        << bad;
  EXPECT_EXIT(passivesock("5000", "nosuchproto", 5), testing::ExitedWithCode(1),
              "can't get \"nosuchproto\" protocol entry");
  // The busy port is made inside the statement: the death test runs it anew.
  EXPECT_EXIT(
      {
        int busy = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(busy, reinterpret_cast<sockaddr *>(&a), sizeof a);
        listen(busy, 1);
        passivesock(std::to_string(ntohs(bound_address(busy).sin_port)).c_str(), "tcp", 5);
      },
      testing::ExitedWithCode(1), "can't bind to [0-9]+ port: Address already in use");
  // Set outside the death statement, so the child process that runs passivesock inherits it.
  setenv(HPF_LISTEN_ADDR_ENV, "not-an-address", 1);
  EXPECT_EXIT(passivesock("5000", "tcp", 5), testing::ExitedWithCode(1), "listen address");
  unsetenv(HPF_LISTEN_ADDR_ENV);
}

TEST(PawleyDeathTest, FormatsOnStandardErrorAndExitsOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(pawley("usage: %s [%s]\n", "lorrowd", "port"), testing::ExitedWithCode(1),
              "usage: lorrowd \\[port\\]");
}

TEST(Echo, ReturnsAtMostOneBufferPerCallAndZeroAtEnd) {
  int sv[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
  std::vector<char> sent(3000);
  for (size_t k = 0; k < sent.size(); k++) sent[k] = (char)(k * 7);
  // All 3000 bytes are queued before the first echo call, so each call finds as much as it can
  // take: 1024, 1024, then the remaining 952.
  ASSERT_EQ(write(sv[1], sent.data(), sent.size()), 3000);
  std::vector<char> back;
  for (int expect : {1024, 1024, 952}) {
    EXPECT_EQ(echo(sv[0]), expect);
    char buf[2048];
    ssize_t n = read(sv[1], buf, sizeof buf);
    ASSERT_EQ(n, expect);
    back.insert(back.end(), buf, buf + n);
  }
  EXPECT_EQ(back, sent);
  // Closing the peer with nothing left to read gives end of file, which echo reports as 0 and not
  // as an error.
  close(sv[1]);
  EXPECT_EQ(echo(sv[0]), 0);
  close(sv[0]);
}

TEST(Echo, ResetClientIsAnErrorForThatClientOnly) {
  int port = free_port();
  int s = passivesock(std::to_string(port).c_str(), "tcp", 5);
  int c = connect_to(port);
  int fd = accept(s, nullptr, nullptr);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(c, "x", 1), 1);
  // Lingering with a timeout of 0 makes close send a reset instead of an orderly end, so echo sees
  // a failed connection (-1) and not end of file (0).
  linger lg = {1, 0};
  setsockopt(c, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
  close(c);  // reset, with a byte unread
  usleep(50000);
  EXPECT_EQ(echo(fd), -1);
  close(fd);
  close(s);
}

TEST(Orrick, LoadedByPathItsRoutinePrints) {
  void *h = dlopen(ORRICK_PATH, RTLD_NOW);
  ASSERT_NE(h, nullptr) << dlerror();
  // dlsym looks the name up exactly as written, so the routine must be exported without C++ name
  // mangling.
  auto fn = reinterpret_cast<void (*)()>(dlsym(h, "orrick_func"));
  ASSERT_NE(fn, nullptr);
  testing::internal::CaptureStdout();
  fn();
  fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "I was called ...\n");
}

}  // namespace
