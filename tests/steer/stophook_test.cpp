// The stop hook and start-up in one process, with a stop test and a command
// handler of the test's own.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "loopback.h"
#include "quick_entries.h"
#include "server_control.h"
#include "server_peers.h"
#include "server_state.h"
#include "server_tables.h"

namespace {

int stop_answer = STOP_NO;
int stop_tests = 0;  // calls of the stop test
int uncounted_tests = 0;  // of them, from a hook the program does not count
std::vector<int> served;  // descriptors handed to server()
std::vector<int> stale;   // of those, the ones with no request waiting

int listening(int *port) {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
  listen(s, 8);
  socklen_t l = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr *>(&a), &l);
  *port = ntohs(a.sin_port);
  return s;
}

class StopHook : public testing::Test {
protected:
  void SetUp() override {
    served.clear();
    stale.clear();
    msock = listening(&port);
    nfds = FD_SETSIZE;
    FD_ZERO(&afds);
    FD_SET(msock, &afds);
    nclients = 0;
  }
  void TearDown() override { close(msock); }
  int port = 0;
};

const int kLine = 12;

TEST_F(StopHook, NoStopTouchesNoSocket) {
  stop_answer = STOP_NO;
  int c = connect_to(port);  // waiting to be accepted
  memset(&rfds, 0xA5, sizeof rfds);
  fd_set before = rfds;
  hpf_server_(&kLine, "main", "main.f");
  EXPECT_EQ(memcmp(&rfds, &before, sizeof rfds), 0);  // no poll
  EXPECT_EQ(nclients, 0);
  EXPECT_TRUE(served.empty());
  int fd = accept(msock, nullptr, nullptr);  // still waiting: no accept
  EXPECT_GE(fd, 0);
  close(fd);
  close(c);
}

// Hooks below the count to ask at return without the stop test, but on a
// line that may hold a breakpoint (a line 1024 * 64 further shares its
// bit); each adds one to the run's count, and the hook at that count asks.
TEST_F(StopHook, SkippedHooksAskOnlyOnBreakpointLinesAndCount) {
  stop_answer = STOP_NO;
  hpf_mark_break_line(30);
  const int lines[] = {12, 30, 13, 30 + 1024 * 64, 14, 15, 16};
  const int asked[] = {0, 1, 1, 2, 2, 3, 4};
  stop_tests = 0;
  hpf_run_count = 0;
  hpf_ask_at = 5;
  for (int k = 0; k < 7; k++) {
    hpf_server_(&lines[k], "main", "main.f");
    EXPECT_EQ(stop_tests, asked[k]) << "line " << lines[k];
    EXPECT_EQ(hpf_run_count, k + 1) << "a hook called as it is counts";
  }
  EXPECT_FALSE(hpf_maybe_break_line(31));
  hpf_ask_at = 0;
  memset(hpf_break_line_bits, 0, sizeof hpf_break_line_bits);
}

// A hook that tests its line's word only (its word was not 0) asks the
// stop test only on a line that may hold a breakpoint, as a hook not
// counted, and leaves the count alone.
TEST_F(StopHook, MarkedHooksAskOnlyOnBreakpointLinesUncounted) {
  stop_answer = STOP_NO;
  hpf_mark_break_line(30);
  const int lines[] = {31, 30, 12};
  const int asked[] = {0, 1, 1};
  stop_tests = uncounted_tests = 0;
  hpf_run_count = 7;
  hpf_ask_at = 100;
  for (int k = 0; k < 3; k++) {
    hpf_server_marked_(&lines[k], "main", "main.f");
    EXPECT_EQ(stop_tests, asked[k]) << "line " << lines[k];
  }
  EXPECT_EQ(uncounted_tests, 1);
  EXPECT_EQ(hpf_hook_uncounted, 0) << "cleared after the stop test";
  EXPECT_EQ(hpf_run_count, 7) << "a hook that tests its line's word only adds nothing to the count";
  hpf_server_(&lines[1], "main", "main.f");
  EXPECT_EQ(uncounted_tests, 1) << "a counted hook";
  hpf_ask_at = 0;
  memset(hpf_break_line_bits, 0, sizeof hpf_break_line_bits);
}

TEST_F(StopHook, DropsGoneClientsAndServesTheNextUntilResume) {
  stop_answer = 0;
  int gone = connect_to(port);
  close(gone);
  int c = 0;
  std::thread late([&] {
    usleep(100000);
    c = connect_to(port);
    usleep(100000);
    EXPECT_EQ(write(c, "r", 1), 1);
  });
  hpf_server_(&kLine, "main", "main.f");
  late.join();
  ASSERT_EQ(served.size(), 1u);  // the closed client never reached server()
  EXPECT_EQ(nclients, 1);
  int active = 0;
  for (int fd = 0; fd < FD_SETSIZE; fd++)
    if (fd != msock && FD_ISSET(fd, &afds)) active++;
  EXPECT_EQ(active, 1);
  EXPECT_TRUE(FD_ISSET(served[0], &afds));
  close(c);
}

// Two clients with a request waiting: the first is typed statements, which
// answer the second's request while they run. The second is not served
// again on the readiness polled before: its read would wait out the
// request's deadline and drop it.
TEST_F(StopHook, RequestAnsweredDuringTypedStatementsIsNotReadAgain) {
  stop_answer = 0;
  int a = connect_to(port), b = connect_to(port);
  fd_set ready;
  for (int pass = 0; pass < 20 && nclients < 2; pass++) accept_and_poll(&ready, 100);
  ASSERT_EQ(nclients, 2);
  ASSERT_EQ(write(b, "w", 1), 1);
  ASSERT_EQ(write(a, "t", 1), 1);
  usleep(100000);  // both waiting at the next poll
  std::thread late([&] {
    usleep(300000);
    EXPECT_EQ(write(a, "r", 1), 1);
  });
  hpf_server_(&kLine, "main", "main.f");
  late.join();
  EXPECT_TRUE(stale.empty()) << "a client was served with no request waiting";
  EXPECT_EQ(nclients, 2);
  close(a);
  close(b);
  for (int pass = 0; pass < 5 && nclients > 0; pass++) accept_and_poll(&ready, 100);
}

TEST_F(StopHook, RefusesDescriptorsOutsideTheSet) {
  stop_answer = 0;
  // Fill every free descriptor below msock, so the next accepted one is
  // msock + 1 or above, outside a set of msock + 1 descriptors.
  std::vector<int> fillers;
  for (int fd = dup(0); fd >= 0 && fd < msock; fd = dup(0)) fillers.push_back(fd);
  nfds = msock + 1;
  int refused = connect_to(port);
  std::thread late([&] {
    uint32_t code = 0;
    EXPECT_EQ(read(refused, &code, 4), 4);  // the refusal, then the end
    EXPECT_EQ((int)ntohl(code), CLIENT_REFUSED);
    char b;
    EXPECT_EQ(read(refused, &b, 1), 0);
    nfds = FD_SETSIZE;
    int c = connect_to(port);
    EXPECT_EQ(write(c, "r", 1), 1);
    usleep(200000);
    close(c);
  });
  hpf_server_(&kLine, "main", "main.f");
  late.join();
  EXPECT_EQ(nclients, 1);
  close(refused);
  for (int fd : fillers) close(fd);
}

// More connections than MAX_CLIENTS that never send a request: the oldest
// give their places to the newest, so a new client always gets in.
TEST_F(StopHook, SilentClientsGiveTheirPlacesToNewOnes) {
  std::vector<int> conns;
  fd_set ready;
  for (int k = 0; k < MAX_CLIENTS + 6; k++) {
    conns.push_back(connect_to(port));
    accept_and_poll(&ready, 1000);
  }
  EXPECT_EQ(nclients, MAX_CLIENTS);
  // The first six were dropped: they see the end of their connection.
  for (int k = 0; k < (int)conns.size(); k++) {
    char b;
    ssize_t n = recv(conns[k], &b, 1, MSG_DONTWAIT);
    if (k < 6)
      EXPECT_EQ(n, 0) << k;
    else
      EXPECT_TRUE(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) << k;
  }
  for (int c : conns) close(c);
  for (int pass = 0; pass < 5 && nclients > 0; pass++) accept_and_poll(&ready, 100);
  EXPECT_EQ(nclients, 0) << "closed clients are dropped";
}

// Another thread looks for requests while the program runs: it sees a
// wanted request at the head of a client's input, whether the client was
// taken before or connected since (then it accepts it, and the next poll
// takes it as a client with its request unread); other requests are put
// in other and do not count.
TEST_F(StopHook, WatcherSeesWantedRequestsAndHandsConnectionsOver) {
  auto head = [](int c, uint32_t cmd) {
    uint32_t v = htonl(cmd);
    EXPECT_EQ(write(c, &v, sizeof v), (ssize_t)sizeof v);
  };
  auto wanted = [](int cmd) { return cmd == 10 ? 1 : 0; };
  fd_set ready, other;
  int taken = connect_to(port);
  accept_and_poll(&ready, 1000);
  ASSERT_EQ(nclients, 1);
  int other_client = connect_to(port);
  head(other_client, 3);
  usleep(50000);
  FD_ZERO(&other);
  EXPECT_EQ(client_request_waiting(wanted, &other), 0);
  int in_other = 0;
  for (int fd = 0; fd < FD_SETSIZE; fd++) in_other += FD_ISSET(fd, &other) != 0;
  EXPECT_EQ(in_other, 1) << "the new client whose request is not wanted";
  head(taken, 10);
  usleep(50000);
  EXPECT_EQ(client_request_waiting(wanted, &other), 1) << "a client taken before";
  int fresh = connect_to(port);
  head(fresh, 10);
  usleep(50000);
  FD_ZERO(&other);
  FD_SET(msock, &other);
  EXPECT_EQ(client_request_waiting(wanted, &other), 1) << "a connection made since";
  accept_and_poll(&ready, 1000);
  EXPECT_EQ(nclients, 3) << "the connections it accepted are clients now";
  int with_input = 0;
  for (int fd = 0; fd < FD_SETSIZE; fd++) {
    if (fd == msock || !FD_ISSET(fd, &ready)) continue;
    uint32_t v = 0;
    EXPECT_EQ(recv(fd, &v, sizeof v, MSG_PEEK | MSG_DONTWAIT), (ssize_t)sizeof v) << "its request unread";
    with_input++;
  }
  EXPECT_EQ(with_input, 3);
  for (int c : {taken, other_client, fresh}) close(c);
  for (int pass = 0; pass < 5 && nclients > 0; pass++) accept_and_poll(&ready, 100);
}

TEST(Peers, OwnLoopbackConnectionIsOfThisUser) {
  int port = 0;
  int l = listening(&port);
  int c = connect_to(port);
  int a = accept(l, nullptr, nullptr);
  ASSERT_GE(a, 0);
  int socks[2] = {a, c};
  long uids[2];
  peer_uids(socks, uids, 2);
  EXPECT_EQ(uids[0], (long)geteuid());
  EXPECT_EQ(uids[1], (long)geteuid());
  EXPECT_TRUE(peer_is_loopback(a));
  close(a);
  close(c);
  close(l);
}

// A parse-tree server that answers one table request with a fixed reply.
std::vector<unsigned char> tables_reply() {
  std::vector<unsigned char> b;
  auto put = [&](int v) {
    for (int k = 3; k >= 0; k--) b.push_back((unsigned char)((uint32_t)v >> (8 * k)));
  };
  put(3);
  const char *names[] = {"a.f", "main.f", "late.f"};
  for (int i = 0; i < 3; i++) {
    intermediateFiles r{};
    strcpy(r.fileName, names[i]);
    std::string n = names[i];
    strcpy(r.depFileName, (n.substr(0, n.rfind('.')) + ".dep").c_str());
    r.isIncludeMain = i >= 1;  // two marked: the later wins
    r.mainFuncIndex = 1;
    unsigned char img[FUNC_IMAGE_SIZE];
    encode_file_record(&r, img);
    b.insert(b.end(), img, img + FILE_IMAGE_SIZE);
    put(5);
    put(2);
    for (int u = 0; u < 2; u++) {
      functable t{};
      t.lineNum = 10 * u + 1;
      t.fExecStmt = 10 * u + 4;
      snprintf(t.funcName, sizeof t.funcName, "unit%d", u);
      strcpy(t.fileName, names[i]);
      encode_func_record(&t, img);
      b.insert(b.end(), img, img + FUNC_IMAGE_SIZE);
    }
    for (int k = 0; k < 5; k++) {
      sourceinfo s{};
      s.lineNum = k;
      encode_line_record(&s, img);
      b.insert(b.end(), img, img + LINE_IMAGE_SIZE);
    }
  }
  return b;
}

std::string read_n(int fd, size_t n) {
  std::string out(n, '\0');
  size_t got = 0;
  while (got < n) {
    ssize_t r = read(fd, &out[got], n - got);
    if (r <= 0) break;
    got += (size_t)r;
  }
  out.resize(got);
  return out;
}

std::string blank_padded(const std::string &s, size_t n) { return s + std::string(n - s.size(), ' '); }

TEST(StartUp, PairsTablesCallStackAndListeningSocket) {
  int ptport = 0;
  int pts = listening(&ptport);
  std::string request;
  std::thread ptserver([&] {
    int c = accept(pts, nullptr, nullptr);
    request = read_n(c, 4 + 4 + 8);  // 2, "main.prj"
    std::vector<unsigned char> r = tables_reply();
    EXPECT_EQ(write(c, r.data(), r.size()), (ssize_t)r.size());
    request += read_n(c, 4 + 4 + 8);  // 1, "late.dep"
    close(c);
  });
  int lport = 0;
  close(listening(&lport));

  char dir[] = "/tmp/startupXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  ASSERT_EQ(chdir(dir), 0);
  unsetenv("USERDIR");
  std::string port = blank_padded(std::to_string(lport), 64);
  std::string host = blank_padded("127.0.0.1", 64);
  std::string hport = blank_padded(std::to_string(ptport), 64);
  std::string project = std::string("main.prj") + '\0';
  std::string pairs = blank_padded(std::string("USERDIR=") + dir, 128) + blank_padded("COLOR=red green", 128) +
                      std::string(128 * 14, '\0');
  int argc = 5;
  init_hpf_server_(&port[0], host.data(), hport.data(), project.data(), &argc, pairs.data(), 64, 64,
                   64, project.size(), 128);
  ptserver.join();
  close(pts);

  EXPECT_STREQ(getenv("USERDIR"), dir);
  EXPECT_STREQ(getenv("COLOR"), "red green");  // a value is taken whole, blanks inside it too
  EXPECT_STREQ(projectName, "main.prj");
  EXPECT_EQ(std::string(port.c_str()), std::to_string(lport));  // cut in the caller's buffer
  EXPECT_STREQ(hpf_portnum, std::to_string(lport).c_str());
  EXPECT_STREQ(viri_host, "127.0.0.1");
  EXPECT_EQ(request.substr(8, 8), "main.prj");
  EXPECT_EQ(request.substr(16 + 8, 8), "late.dep");
  ASSERT_EQ(nfiles, 3);
  EXPECT_EQ(indexOfMain, 2);
  EXPECT_EQ(curFile, 2);
  EXPECT_EQ(filesSent[2], 1);
  EXPECT_EQ(filesSent[1], 0);
  EXPECT_EQ(mainFileName, &files[2]);
  EXPECT_STREQ(mainFuncName, "unit1");
  EXPECT_STREQ(cstack.sInfo[0].funcName, "unit1");
  EXPECT_STREQ(cstack.sInfo[0].fileName, "late.f");
  EXPECT_EQ(cstack.sInfo[0].lineNum, 14);
  EXPECT_EQ(cstack.top, 0);
  EXPECT_TRUE(FD_ISSET(msock, &afds));
  EXPECT_EQ(nclients, 0);
  close(connect_to(lport));  // processor 0 listens on the port given

  std::ifstream summary(std::string(dir) + "/VESK_0");
  std::stringstream text;
  text << summary.rdbuf();
  EXPECT_EQ(text.str().rfind("//Number of Files \n3\n", 0), 0u);
  unlink((std::string(dir) + "/VESK_0").c_str());
  rmdir(dir);
}

}  // namespace

extern "C" int DoWeStopHere(int, const char *, const char *, int) {
  stop_tests++;
  uncounted_tests += hpf_hook_uncounted;
  return stop_answer;
}

// Reads one byte from the client; "r" resumes. "t" stands for typed
// statements, during which the requests waiting from the other clients are
// answered (their byte read). A call with no byte waiting is stale.
extern "C" int server(int, const char *, const char *, int fd) {
  served.push_back(fd);
  char b = 0;
  if (recv(fd, &b, 1, MSG_DONTWAIT) != 1) {
    stale.push_back(fd);
    return 0;
  }
  if (b == 't')
    for (int other = 0; other < FD_SETSIZE; other++)
      if (other != fd && other != msock && FD_ISSET(other, &afds)) recv(other, &b, 1, MSG_DONTWAIT);
  return b == 'r' ? SERVER_RESUME : 0;
}
