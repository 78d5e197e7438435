// steerclient: a front-end client for a running instrumented program.
//
//   steerclient [-H HOST] -p PORT [-t SECONDS] COMMAND...
//
// Commands, run in order on one connection: the table kCommands below, which
// --help lists. where also prints the place of every process that is not
// stopped where processor 0 is.
// For tests: "cycle N" opens and closes N connections first; "getpart NAME"
// and "setpart NAME" leave in the middle of a transfer.
//
// -t SECONDS (default 30) bounds the reply to each request: a reply that does
// not come in time ends the client with status 1 and names the request. A
// port where nothing listens is tried again for a program still starting:
// for START_WAIT_S (saying so at once), or for SECONDS when -t is given. The first failing
// command ends the client the same way, with the program's reason when it
// refused the request, and says so when the program is left stopped.
//
// Values: a CHARACTER variable's elements as text (blank-padded to its
// length, longer text refused), a logical's as T or F (.true., .false.,
// true and false too), numbers as numbers (a real's exponent marked E or
// D); a number its variable cannot hold is refused with the range, and so
// are inf and nan. get prints a logical as T or F whatever its bytes.
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "element_range.h"
#include "element_types.h"
#include "steer_protocol.h"
#include "tool_usage.h"

namespace {

// The commands: name, arguments, what it does. The parser takes the number of
// arguments from here; those without a text are for tests and not listed:
// "getpart NAME" and "setpart NAME" leave in the middle of a transfer.
struct Command {
  const char *name;
  int nargs;
  const char *args;
  const char *what;
};
const Command kCommands[] = {
    {"where", 0, "", "line, routine and file where the program stopped"},
    {"list", 1, "SCOPE", "variables of a routine (\"-\": the stopped routine)"},
    {"get", 1, "NAME", "a variable's shape and values"},
    {"set", 2, "NAME V[,V...]", "new values: one for every element, or one for all"},
    {"vis", 1, "TEXT", "a visualisation call"},
    {"eval", 1, "TEXT", "typed statements run at the stop"},
    {"break", 1, "[FILE:]LINE", "stop before LINE of FILE (by default the file stopped in)"},
    {"unbreak", 1, "[FILE:]LINE", "remove that breakpoint"},
    {"breaks", 0, "", "the breakpoints, one a line"},
    {"procs", 0, "", "where each process is (stopped, running, ended)"},
    {"step", 0, "", "run on to the next hook"},
    {"resume", 0, "", "run on to the next breakpoint"},
    {"pause", 0, "", "stop the running program at its next hook"},
    {"getpart", 1, nullptr, nullptr},
    {"setpart", 1, nullptr, nullptr},
};

const Command *command(const std::string &name) {
  for (const Command &c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

// How long a port where nothing listens is tried again without -t.
constexpr double START_WAIT_S = 10;

// in_step: the connection is still in step with the program (a refusal was
// read whole, or nothing was sent), so that it can be asked more.
struct Failure {
  std::string what;
  bool in_step = true;
};

[[noreturn]] void fail(const std::string &what) { throw Failure{what}; }
// A failure that leaves the connection out of step (or closed).
[[noreturn]] void lost(const std::string &what) { throw Failure{what, false}; }

// Connects to host:port, trying again for a program still starting while
// nothing listens there (for wait seconds); tell: say so at the first try.
int connect_to(const std::string &host, const std::string &port, double wait, bool tell) {
  auto start = std::chrono::steady_clock::now();
  auto until = start + std::chrono::duration<double>(wait);
  for (;;) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *res = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &res) != 0) fail("unknown host " + host);
    int s = -1, err = 0;
    for (addrinfo *a = res; a && s < 0; a = a->ai_next) {
      s = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
      if (s < 0) err = errno;
      if (s >= 0 && connect(s, a->ai_addr, a->ai_addrlen) != 0) {
        err = errno;
        close(s);
        s = -1;
      }
    }
    freeaddrinfo(res);
    if (s >= 0) {
      // Requests are small: no wait for the acknowledgement of the last one.
      int one = 1;
      setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      return s;
    }
    auto now = std::chrono::steady_clock::now();
    if (tell && err == ECONNREFUSED && now <= until) {
      fprintf(stderr, "steerclient: nothing is listening on %s:%s yet; trying again for %.0f s (a program still starting)\n",
              host.c_str(), port.c_str(), wait);
      tell = false;
    }
    if (now > until) {
      char tried[64];
      snprintf(tried, sizeof tried, "tried for %.0f s", std::chrono::duration<double>(now - start).count());
      if (err != ECONNREFUSED)
        fail("cannot connect to " + host + ":" + port + ": " + strerror(err) + " (" + tried + ")");
      fail("nothing is listening on " + host + ":" + port + " (connection refused, " + tried +
           ").\nCheck that the program was started and is still running (an ended program's port is closed),\n"
           "that " + port + " is the port given to it (its first argument: not the parse-tree server's),\n"
           "and the host (-H HOST). For a program still starting, wait longer with -t SECONDS.");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

class Conn {
public:
  Conn(int fd, double seconds) : fd_(fd), seconds_(seconds) {}
  ~Conn() { close(fd_); }
  // The command whose replies are awaited next.
  void begin(const std::string &what) { what_ = what; }
  void set_seconds(double seconds) { seconds_ = seconds; }
  void send_bytes(const std::vector<unsigned char> &b) {
    size_t done = 0;
    while (done < b.size()) {
      wait_for(POLLOUT, "could not send");
      ssize_t w = send(fd_, b.data() + done, b.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (w < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
      if (w <= 0) lost("connection lost while sending");
      done += (size_t)w;
    }
  }
  void recv_bytes(void *p, size_t n) {
    char *c = static_cast<char *>(p);
    while (n > 0) {
      wait_for(POLLIN, "no reply to");
      ssize_t r = recv(fd_, c, n, MSG_DONTWAIT);
      if (r < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
      if (r <= 0) lost("connection closed by the program");
      c += r;
      n -= (size_t)r;
    }
  }
  int get_int() {
    uint32_t v;
    recv_bytes(&v, 4);
    int i = (int)ntohl(v);
    if (first_ && i == STEER_REFUSED) lost("refused by the program (its log says why)");
    first_ = false;
    return i;
  }
  std::string get_text() {
    int n = get_int();
    if (n < 0 || n > (1 << 20)) lost("bad text length");
    std::vector<char> b((size_t)(n + 3) & ~(size_t)3);
    recv_bytes(b.data(), b.size());
    return std::string(b.data(), (size_t)n);
  }
  // A request goes out in one write: the command and its argument.
  void request(int cmd) {
    arm();
    send_bytes(int_bytes(cmd));
  }
  void request(int cmd, int arg) {
    arm();
    std::vector<unsigned char> b = int_bytes(cmd), a = int_bytes(arg);
    b.insert(b.end(), a.begin(), a.end());
    send_bytes(b);
  }
  void request(int cmd, const std::string &t) {
    arm();
    send_bytes(text_bytes(cmd, t));
  }
  void request(int cmd, const std::string &t, int arg) {
    arm();
    std::vector<unsigned char> b = text_bytes(cmd, t), a = int_bytes(arg);
    b.insert(b.end(), a.begin(), a.end());
    send_bytes(b);
  }
  static std::vector<unsigned char> int_bytes(int v) {
    uint32_t n = htonl((uint32_t)v);
    const unsigned char *p = reinterpret_cast<const unsigned char *>(&n);
    return std::vector<unsigned char>(p, p + 4);
  }

private:
  // The command and an XDR string.
  static std::vector<unsigned char> text_bytes(int cmd, const std::string &t) {
    std::vector<unsigned char> b = int_bytes(cmd), n = int_bytes((int)t.size());
    b.insert(b.end(), n.begin(), n.end());
    b.insert(b.end(), t.begin(), t.end());
    b.resize((b.size() + 3) & ~(size_t)3, 0);
    return b;
  }

  // Each request's replies must come within the deadline.
  void arm() {
    deadline_ = std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(seconds_));
  }

  // Waits until the socket is ready for events, or fails past the deadline.
  void wait_for(short events, const char *what) {
    for (;;) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                      deadline_ - std::chrono::steady_clock::now())
                      .count();
      if (left <= 0) {
        char secs[32];
        snprintf(secs, sizeof secs, "%g", seconds_);
        lost(std::string(what) + " " + what_ + " within " + secs + " s");
      }
      pollfd p = {fd_, events, 0};
      int r = poll(&p, 1, (int)std::min<long long>(left, 1000));
      if (r > 0) return;
      if (r < 0 && errno != EINTR) lost(std::string("poll: ") + strerror(errno));
    }
  }

  int fd_;
  double seconds_;
  std::string what_ = "the connection";
  std::chrono::steady_clock::time_point deadline_;
  bool first_ = true;
};

// Bytes of one element on the wire by type code; 0: no encoding.
int wire_size(int type) {
  const element_type *t = element_by_code(type);
  return t ? t->wire : 0;
}

// A whole number from 1 to max given as text, or a failure naming what.
int number(const std::string &text, const char *what, long max = INT32_MAX) {
  char *end = nullptr;
  errno = 0;
  long v = strtol(text.c_str(), &end, 10);
  if (text.empty() || errno != 0 || *end != '\0' || v < 1 || v > max)
    fail(std::string("bad ") + what + " " + text + ": give a number from 1 to " + std::to_string(max));
  return (int)v;
}

// Text of one element at p: a number, T or F for a logical.
std::string decode(int type, const unsigned char *p) {
  uint32_t hi = ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | p[3];
  char buf[64];
  if (type == TYPE_FLOAT) {
    float f;
    memcpy(&f, &hi, 4);
    // the fewest digits that read back as the value the process holds
    for (int prec = 6; prec <= 9; prec++) {
      snprintf(buf, sizeof buf, "%.*g", prec, f);
      if (strtof(buf, nullptr) == f || f != f) break;
    }
  } else if (type == TYPE_DOUBLE || type == TYPE_LONG) {
    uint32_t lo = ((uint32_t)p[4] << 24) | ((uint32_t)p[5] << 16) | ((uint32_t)p[6] << 8) | p[7];
    uint64_t bits = ((uint64_t)hi << 32) | lo;
    if (type == TYPE_LONG) {
      snprintf(buf, sizeof buf, "%lld", (long long)(int64_t)bits);
    } else {
      double d;
      memcpy(&d, &bits, 8);
      for (int prec = 15; prec <= 17; prec++) {
        snprintf(buf, sizeof buf, "%.*g", prec, d);
        if (strtod(buf, nullptr) == d || d != d) break;
      }
    }
  } else if (type == TYPE_BOOL) {
    return hi ? "T" : "F";  // any nonzero value is true
  } else {
    snprintf(buf, sizeof buf, "%d", (int)hi);
  }
  return buf;
}

// A CHARACTER element of len characters at p (one XDR integer each), quoted;
// a quote is doubled, other bytes outside printable ASCII are written \xHH.
std::string decode_text(const unsigned char *p, int len) {
  std::string r = "'";
  for (int k = 0; k < len; k++) {
    unsigned char ch = p[4 * k + 3];
    if (ch == '\'') {
      r += "''";
    } else if (ch >= 32 && ch < 127) {
      r += (char)ch;
    } else {
      char hex[8];
      snprintf(hex, sizeof hex, "\\x%02X", ch);
      r += hex;
    }
  }
  return r + "'";
}

// A number in Fortran's form of a real constant: digits with or without a
// decimal point, and an exponent marked E or D (2.5, .5, 1e3, 2.5d0,
// 1.0D-3), as C reads it (the D made an E); false for any other text.
bool real_text(const std::string &text, std::string &c) {
  size_t k = 0, n = text.size();
  c.clear();
  if (k < n && (text[k] == '+' || text[k] == '-')) c += text[k++];
  size_t digits = 0;
  for (; k < n && isdigit((unsigned char)text[k]); k++, digits++) c += text[k];
  if (k < n && text[k] == '.') c += text[k++];
  for (; k < n && isdigit((unsigned char)text[k]); k++, digits++) c += text[k];
  if (digits == 0) return false;
  if (k < n && strchr("eEdD", text[k])) {
    c += 'e';
    k++;
    if (k < n && (text[k] == '+' || text[k] == '-')) c += text[k++];
    size_t e = 0;
    for (; k < n && isdigit((unsigned char)text[k]); k++, e++) c += text[k];
    if (e == 0) return false;
  }
  return k == n;
}

// True for the texts of an infinity or a NaN, which C would read.
bool non_finite_text(const std::string &text) {
  std::string t;
  for (char ch : text)
    if (ch != '+' && ch != '-') t += (char)tolower((unsigned char)ch);
  return t == "inf" || t == "infinity" || t == "nan";
}

// The XDR items of element k of variable name given as text; fails with the
// reason. A number the element cannot hold is refused with its range, as
// the program would refuse it.
void encode(const std::string &name, int type, int len, int k, const std::string &text,
            std::vector<unsigned char> &out) {
  auto word = [&](uint64_t bits, int n) {
    for (int b = n - 1; b >= 0; b--) out.push_back((unsigned char)(bits >> (8 * b)));
  };
  auto out_of_range = [&]() {
    char why[512];
    element_range_reason(why, sizeof why, name.c_str(), type, k, text.c_str());
    fail("set " + name + " refused: " + why);
  };
  if (type == TYPE_CHAR) {
    // A text of no characters takes the empty value only: nothing is written.
    if (len == 0 && !text.empty())
      fail("set " + name + " refused: " + name + " has length 0, '" + text + "' does not fit");
    if ((int)text.size() > len)
      fail("'" + text + "' is longer than " + std::to_string(len) + " characters");
    for (int c = 0; c < len; c++) word(c < (int)text.size() ? (unsigned char)text[(size_t)c] : ' ', 4);
    return;
  }
  if (type == TYPE_BOOL) {
    std::string t;
    for (char ch : text) t += (char)tolower((unsigned char)ch);
    if (t == "t" || t == ".true." || t == "true") return word(1, 4);
    if (t == "f" || t == ".false." || t == "false") return word(0, 4);
    fail(text + " is not a logical value (give T or F)");
  }
  char *end = nullptr;
  errno = 0;
  uint64_t bits;
  if (type == TYPE_FLOAT || type == TYPE_DOUBLE) {
    std::string c;
    if (non_finite_text(text)) out_of_range();
    if (!real_text(text, c)) fail("bad value " + text);
    double d = strtod(c.c_str(), &end);
    if (errno == ERANGE && std::fabs(d) > 1) out_of_range();
    // A non-zero value that the kind would hold as zero is refused.
    bool underflow = errno == ERANGE && d == 0;
    if (type == TYPE_FLOAT) {
      float f = (float)d;
      if (!element_real_fits(type, f)) out_of_range();
      underflow = underflow || (f == 0 && d != 0);
      uint32_t b;
      memcpy(&b, &f, 4);
      bits = b;
    } else {
      if (!element_real_fits(type, d)) out_of_range();
      memcpy(&bits, &d, 8);
    }
    if (underflow) {
      char why[512];
      element_underflow_reason(why, sizeof why, name.c_str(), type, k, text.c_str());
      fail("set " + name + " refused: " + why);
    }
  } else {
    long long v = strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0') fail("bad value " + text);
    if (errno == ERANGE || !element_int_fits(type, v)) out_of_range();
    bits = (uint64_t)v;
  }
  word(bits, wire_size(type));
}

struct Var {
  int type = 0;
  int elements = 0;  // elements of the variable
  int len = 1;       // characters of each element of a CHARACTER variable
};

// The reason of a refusal, after its -1.
[[noreturn]] void refused(Conn &c, const std::string &what) { fail(what + " refused: " + c.get_text()); }

// Reads the reply of a GET; prints it unless quiet. A refusal names what
// asked: the get, or the set that needs the variable's shape.
Var read_variable(Conn &c, bool quiet, const std::string &what) {
  if (c.get_int() != 0) refused(c, what);
  Var v;
  c.get_int();  // tag
  std::string sent = c.get_text();
  v.type = c.get_int();
  int ndims = c.get_int();
  int items = c.get_int();  // elements; characters for a CHARACTER variable
  if (ndims < 0 || ndims > 7 || items < 0 || wire_size(v.type) == 0) lost("bad RegistrationInfo");
  std::string shape;
  long long elements = 1;
  for (int k = 0; k < ndims; k++) {
    int e = c.get_int();
    elements *= e < 0 ? 0 : e;
    if (elements > INT32_MAX) lost("bad RegistrationInfo");
    shape += (k ? "," : "") + std::to_string(e);
  }
  // A count of the elements its extents give; of a CHARACTER variable, a
  // multiple of them (none for a text of no characters).
  v.elements = (int)elements;
  if (v.type == TYPE_CHAR) v.len = elements > 0 ? (int)(items / elements) : 0;
  if (v.type == TYPE_CHAR ? (elements > 0 ? items % elements != 0 : items != 0) : items != elements)
    lost("bad RegistrationInfo");
  int w = wire_size(v.type);
  std::vector<unsigned char> data((size_t)items * (size_t)w);
  c.recv_bytes(data.data(), data.size());
  if (quiet) return v;
  printf("%s type %d", sent.c_str(), v.type);
  if (ndims) printf(" (%s)", shape.c_str());
  printf(" =");
  for (int k = 0; k < v.elements; k++) {
    if (v.type == TYPE_CHAR)
      printf(" %s", decode_text(data.data() + (size_t)k * (size_t)v.len * 4, v.len).c_str());
    else
      printf(" %s", decode(v.type, data.data() + (size_t)k * (size_t)w).c_str());
  }
  printf("\n");
  return v;
}

// The values of a set of name: one for every element or one for all,
// separated by commas; a CHARACTER scalar takes the whole text.
std::vector<unsigned char> values_for(const std::string &name, const Var &v, const std::string &list) {
  std::vector<std::string> items;
  if (v.type == TYPE_CHAR && v.elements == 1) {
    items.push_back(list);
  } else {
    std::stringstream ss(list);
    for (std::string t; std::getline(ss, t, ',');) items.push_back(t);
    if (list.empty() || list.back() == ',') items.push_back("");
  }
  if (items.size() != 1 && (int)items.size() != v.elements)
    fail("give one value or " + std::to_string(v.elements) + " values");
  std::vector<unsigned char> out;
  for (int k = 0; k < v.elements; k++)
    encode(name, v.type, v.len, items.size() == 1 || v.elements == 1 ? -1 : k,
           items.size() == 1 ? items[0] : items[(size_t)k], out);
  return out;
}

void expect_ok(Conn &c, const std::string &what) {
  if (c.get_int() != 0) refused(c, what);
}

// The place of each process (all: every one; else only those not stopped
// where processor 0 is).
void print_procs(Conn &c, bool all) {
  c.request(STEER_PROCS);
  int n = c.get_int();
  if (n < 0 || n > 1 << 20) lost("bad process count");
  for (int p = 0; p < n; p++) {
    int state = c.get_int(), line = c.get_int();
    std::string routine = c.get_text(), file = c.get_text();
    if (!all && (state == STEER_PROC_STOPPED || p == 0)) continue;  // where said processor 0's place
    if (state == STEER_PROC_RUNNING)
      printf("processor %d is running\n", p);
    else if (state == STEER_PROC_ENDED)
      printf("processor %d has ended\n", p);
    else
      printf("processor %d stopped at line %d of %s in %s\n", p, line, routine.c_str(), file.c_str());
  }
}

// Runs the commands from argv[i]; returns the index after the last one used.
void run(Conn &c, const std::vector<std::string> &cmds) {
  for (size_t i = 0; i < cmds.size(); i++) {
    const std::string &cmd = cmds[i];
    {
      const Command *known = command(cmd);
      size_t nargs = known ? (size_t)known->nargs : 0;
      std::string label = cmd;
      for (size_t k = 1; k <= nargs && i + k < cmds.size(); k++) label += " " + cmds[i + k];
      c.begin("'" + label + "' (command " + std::to_string(i + 1) + ")");
    }
    auto arg = [&]() -> std::string {
      if (i + 1 >= cmds.size()) {
        const Command *known = command(cmd);
        fail(cmd + " needs an argument" + (known && known->args ? std::string(": ") + cmd + " " + known->args : ""));
      }
      return cmds[++i];
    };
    if (cmd == "where") {
      c.request(STEER_WHERE);
      int line = c.get_int();
      std::string routine = c.get_text();
      std::string file = c.get_text();
      if (line < 0)
        printf("processor 0 has ended its run\n");
      else
        printf("stopped at line %d of %s in %s\n", line, routine.c_str(), file.c_str());
      print_procs(c, false);
    } else if (cmd == "procs") {
      print_procs(c, true);
    } else if (cmd == "breaks") {
      c.request(STEER_BREAKS);
      int n = c.get_int();
      if (n < 0 || n > 4096) lost("bad breakpoint count");
      if (n == 0) printf("no breakpoints\n");
      for (int k = 0; k < n; k++) {
        std::string file = c.get_text();
        int line = c.get_int();
        printf("breakpoint at line %d of %s\n", line, file.c_str());
      }
    } else if (cmd == "list") {
      std::string scope = arg();
      c.request(STEER_LIST, scope == "-" ? std::string() : scope);
      int n = c.get_int();
      if (n == -1) refused(c, "list " + scope);
      if (n < 0 || n > 4096) lost("bad variable count");
      printf("variables:");
      for (int k = 0; k < n; k++) printf(" %s", c.get_text().c_str());
      printf("\n");
    } else if (cmd == "get" || cmd == "getpart") {
      std::string name = arg();
      c.request(STEER_GET, name);
      if (cmd == "getpart") {
        c.get_int();
        c.get_int();
        printf("left in the middle of get %s\n", name.c_str());
        return;
      }
      read_variable(c, false, "get " + name);
    } else if (cmd == "set" || cmd == "setpart") {
      std::string name = arg();
      std::string list = cmd == "set" ? arg() : "0";
      c.request(STEER_GET, name);
      Var v = read_variable(c, true, cmd + " " + name);
      std::vector<unsigned char> data = values_for(name, v, list);
      c.request(STEER_SET, name);
      if (c.get_int() < 0) refused(c, "set " + name);
      if (cmd == "setpart") {
        data.resize(data.size() / 2);
        c.send_bytes(data);
        printf("left in the middle of set %s\n", name.c_str());
        return;
      }
      c.send_bytes(data);
      expect_ok(c, "set " + name);
      printf("set %s\n", name.c_str());
    } else if (cmd == "vis") {
      std::string text = arg();
      c.request(STEER_VIS, text);
      expect_ok(c, "vis");
      printf("called %s\n", text.c_str());
    } else if (cmd == "eval") {
      std::string text = arg();
      c.request(STEER_EVAL, text);
      int kind = c.get_int();
      int status = c.get_int();
      std::string why = c.get_text();
      printf("eval %d %d\n", kind, status);
      // The reason of a refusal, each line marked.
      for (size_t p = 0; p < why.size();) {
        size_t eol = why.find('\n', p);
        if (eol == std::string::npos) eol = why.size();
        printf("eval: %s\n", why.substr(p, eol - p).c_str());
        p = eol + 1;
      }
      // Refused (-2), or ended before its end (a negative status).
      if (kind == -2 || status < 0)
        fail(std::string("eval ") + (kind == -2 ? "refused" : "ended") + " (" + std::to_string(kind) + " " +
             std::to_string(status) + ")");
    } else if (cmd == "break" || cmd == "unbreak") {
      // LINE, or FILE:LINE for a file the program did not stop in.
      std::string where = arg(), file;
      size_t colon = where.rfind(':');
      if (colon != std::string::npos) {
        file = where.substr(0, colon);
        where = where.substr(colon + 1);
      }
      int line = number(where, "line");
      if (colon != std::string::npos && file.empty()) fail(cmd + ": no file before the ':'");
      bool set = cmd == "break";
      if (file.empty())
        c.request(set ? STEER_BREAK : STEER_UNBREAK, line);
      else
        c.request(set ? STEER_BREAK_IN : STEER_UNBREAK_IN, file, line);
      expect_ok(c, cmd);
      printf("%s at line %d%s\n", set ? "breakpoint" : "removed the breakpoint", line,
             file.empty() ? "" : (" of " + file).c_str());
    } else if (cmd == "pause") {
      c.request(STEER_PAUSE);
      expect_ok(c, cmd);
      printf("paused\n");
    } else if (cmd == "step" || cmd == "resume") {
      c.request(cmd == "step" ? STEER_STEP : STEER_RESUME);
      expect_ok(c, cmd);
      printf("%s\n", cmd == "step" ? "stepping" : "resumed");
    } else {
      fail("unknown command " + cmd + " ('steerclient --help' lists the commands)");
    }
    fflush(stdout);
  }
}

const char kUsage[] = "usage: steerclient [-H HOST] -p PORT [-t SECONDS] COMMAND...\n";

// The commands of the table, one a line.
std::string commands_text() {
  std::string t = "commands, run in order on one connection:\n";
  for (const Command &c : kCommands) {
    if (!c.what) continue;
    char line[160];
    snprintf(line, sizeof line, "  %-24s%s\n", (std::string(c.name) + (*c.args ? " " : "") + c.args).c_str(), c.what);
    t += line;
  }
  return t;
}

std::string help_text() {
  return std::string(kUsage) +
         "Steers a running instrumented program: connects to its steering server\n"
         "(processor 0, on the port given to the program) and runs the commands.\n"
         "The first failing command ends the client with status 1 and its reason.\n"
         "\n" +
         commands_text() +
         "\n"
         "options:\n"
         "  -H HOST     the program's host (default 127.0.0.1)\n"
         "  -p PORT     the port given to the program (its first argument)\n"
         "  -t SECONDS  how long a reply is waited for (default 30), and a port\n"
         "              where nothing listens yet (default 10)\n";
}

void usage() {
  fputs(kUsage, stderr);
  fputs(commands_text().c_str(), stderr);
  fputs("'steerclient --help' tells more\n", stderr);
  exit(2);
}

// Whether processor 0 is stopped: asked after a failure on a connection
// still in step, within a few seconds; false when that cannot be told.
bool left_stopped(Conn &c, double seconds) {
  try {
    c.set_seconds(std::min(seconds, 5.0));
    c.begin("'procs'");
    c.request(STEER_PROCS);
    int n = c.get_int();
    if (n < 1) return false;
    int state = c.get_int();
    return state == STEER_PROC_STOPPED || state == STEER_PROC_ELSEWHERE;
  } catch (const Failure &) {
    return false;
  }
}

}  // namespace

int main(int argc, char **argv) {
  if (tool_info(argc, argv, "steerclient", help_text().c_str(),
                "  steerclient -p 5555 where list - get niter set niter 50 resume\n")) return 0;
  std::string host = "127.0.0.1", port;
  double seconds = 30, wait = START_WAIT_S;
  bool tell = true;  // of a port where nothing listens yet, without -t
  int opt;
  while ((opt = getopt(argc, argv, "+H:p:t:")) != -1) {
    if (opt == 'H') host = optarg;
    else if (opt == 'p') port = optarg;
    else if (opt == 't') {
      seconds = wait = atof(optarg);
      tell = false;
      if (!(seconds > 0)) usage();
    }
    else usage();
  }
  if (port.empty() || optind >= argc) usage();
  std::vector<std::string> cmds(argv + optind, argv + argc);
  std::unique_ptr<Conn> c;
  try {
    number(port, "port", 65535);
    if (cmds.size() >= 2 && cmds[0] == "cycle") {
      int n = atoi(cmds[1].c_str());
      for (int k = 0; k < n; k++) close(connect_to(host, port, wait, tell));
      printf("%d connections opened and closed\n", n);
      cmds.erase(cmds.begin(), cmds.begin() + 2);
    }
    if (!cmds.empty()) {
      c.reset(new Conn(connect_to(host, port, wait, tell), seconds));
      run(*c, cmds);
    }
  } catch (const Failure &f) {
    fflush(stdout);
    fprintf(stderr, "steerclient: %s\n", f.what.c_str());
    // A refused or failed command leaves a stopped program stopped.
    if (c && f.in_step && left_stopped(*c, seconds))
      fprintf(stderr, "steerclient: the program is still stopped; send `resume` to let it go on (steerclient%s -p %s resume)\n",
              host == "127.0.0.1" ? "" : (" -H " + host).c_str(), port.c_str());
    return 1;
  }
  return 0;
}
