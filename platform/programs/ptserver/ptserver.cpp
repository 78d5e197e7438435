// ptserver: a parse-tree server that serves a project's program tables.
//
//   ptserver [-p PORT] [-x N] PROJECT.prj | TABLES
//
// Builds the file, routine and line tables with the project's table builder
// from the parse-tree files the project file names (paths relative to the
// project file's folder); a file not ending in ".prj" holds the tables as
// text (below). Listens on PORT (default: a free port) of the
// loopback address, prints "ptserver: port N", answers table requests and
// notes source-file requests. Connections of other local users are refused,
// as the steering server refuses them. With -x N it ends once N connections have
// closed.
//
// Each client is served on a thread of its own, so no client waits on
// another. A client's first request must begin within FIRST_REQUEST_MS of
// its connection; a request, once begun, must arrive whole within
// REQUEST_MS, and its reply leave within REQUEST_MS plus 1 ms per kilobyte;
// a client that misses a deadline is closed. At most PT_MAX_CLIENTS are
// served at once; more are closed unanswered.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "interp_tables.h"
#include "server_control.h"
#include "server_peers.h"
#include "server_tables.h"
#include "tool_usage.h"

// Tree records of the project live until the program ends.
extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }

namespace {

struct File {
  intermediateFiles rec{};
  std::vector<functable> units;
  std::vector<sourceinfo> lines;
};

[[noreturn]] void die(const std::string &msg) {
  fprintf(stderr, "ptserver: %s\n", msg.c_str());
  exit(1);
}

template <size_t N, size_t M>
void copy_text(char (&out)[N], const char (&in)[M]) {
  static_assert(N <= M, "field sizes");
  memcpy(out, in, N);
  out[N - 1] = '\0';
}

bool copy_name(const std::string &s, char *out, size_t size) {
  if (s.size() >= size) return false;
  memset(out, 0, size);
  memcpy(out, s.data(), s.size());
  return true;
}

// Tables written out as text, for programs whose hooks name the lines of a
// source that is not at hand: one record a line ('#' starts a comment):
//   file NAME [main]              a source file; later records belong to it
//   unit HEADER FIRSTEXEC NAME [main]
//   line NUM STMTID PARENT EXEC INLOOP RETURN NEXT PREV FUNCINDEX
//   size N                        line records of the file (default: last line + 1)
std::vector<File> load_text(const char *path) {
  std::ifstream in(path);
  if (!in) die(std::string("cannot read ") + path);
  std::vector<File> files;
  std::map<size_t, int> sizes;  // line records of a file, when given
  std::string text;
  int n = 0;
  while (std::getline(in, text)) {
    n++;
    size_t hash = text.find('#');
    if (hash != std::string::npos) text.erase(hash);
    std::istringstream ls(text);
    std::string kind;
    if (!(ls >> kind)) continue;
    std::string where = std::string(path) + ":" + std::to_string(n) + ": ";
    if (kind == "file") {
      File f;
      std::string name, flag;
      ls >> name >> flag;
      if (!copy_name(name, f.rec.fileName, FILE_NAME_SIZE)) die(where + "bad file name");
      std::string dep = name.substr(0, name.rfind('.')) + ".dep";
      if (!copy_name(dep, f.rec.depFileName, FILE_NAME_SIZE)) die(where + "file name too long");
      f.rec.isIncludeMain = flag == "main";
      files.push_back(f);
      continue;
    }
    if (files.empty()) die(where + "record before the first file");
    File &f = files.back();
    if (kind == "unit") {
      functable u{};
      std::string name, flag;
      if (!(ls >> u.lineNum >> u.fExecStmt >> name) || !copy_name(name, u.funcName, FUNC_NAME_SIZE))
        die(where + "bad unit");
      ls >> flag;
      memcpy(u.fileName, f.rec.fileName, FILE_NAME_SIZE);
      if (flag == "main") {
        f.rec.isIncludeMain = 1;
        f.rec.mainFuncIndex = (int)f.units.size();
      }
      f.units.push_back(u);
    } else if (kind == "line") {
      sourceinfo s{};
      if (!(ls >> s.lineNum >> s.stmtID >> s.parent >> s.isExecutable >> s.isInLoop >>
            s.isReturnPoint >> s.next >> s.prev >> s.funcIndex) ||
          s.lineNum < 0 || s.lineNum >= PT_MAX_LINES)
        die(where + "bad line");
      if ((int)f.lines.size() <= s.lineNum) f.lines.resize((size_t)s.lineNum + 1);
      f.lines[(size_t)s.lineNum] = s;
    } else if (kind == "size") {
      int size = -1;
      if (!(ls >> size) || size < 0 || size > PT_MAX_LINES) die(where + "bad size");
      sizes[files.size() - 1] = size;
    } else {
      die(where + "unknown record " + kind);
    }
  }
  for (size_t k = 0; k < files.size(); k++) {
    File &f = files[k];
    if (sizes.count(k)) f.lines.resize((size_t)sizes[k]);
    f.rec.fileSize = (int)f.lines.size();
    f.rec.nfuncs = (int)f.units.size();
  }
  if (files.empty()) die(std::string(path) + ": no file");
  return files;
}

// The tables of the project, from its parse-tree files.
std::vector<File> load(const char *path) {
  std::string project = path;
  size_t slash = project.rfind('/');
  if (slash != std::string::npos) {
    std::string dir = project.substr(0, slash + 1);
    if (chdir(dir.c_str()) != 0) die(dir + ": " + strerror(errno));
    project = project.substr(slash + 1);
  }
  int n = 0;
  varrow::readParseTree(&project[0], &n, nullptr, nullptr);
  std::vector<File> files;
  for (int i = 0; i < n; i++) {
    const varrow::FILES &v = varrow::files[i];
    File f;
    copy_text(f.rec.fileName, v.fileName);
    copy_text(f.rec.depFileName, v.depFileName);
    f.rec.isIncludeMain = v.isIncludeMain;
    f.rec.mainFuncIndex = v.mainFuncIndex;
    for (int k = 0; k < v.nfuncs; k++) {
      const varrow::functable &vu = v.functab[k];
      functable u{};
      u.lineNum = vu.lineNum;
      u.fExecStmt = vu.fExecStmt;
      u.isVisited = vu.isVisited;
      copy_text(u.funcName, vu.funcName);
      copy_text(u.fileName, vu.fileName);
      f.units.push_back(u);
    }
    if (v.fileSize > PT_MAX_LINES) die(std::string(v.fileName) + ": too many lines");
    for (int k = 0; k < v.fileSize; k++) {
      const varrow::sourceinfo &vl = v.lineInfo[k];
      sourceinfo l{};
      l.lineNum = vl.lineNum;
      l.stmtID = vl.stmtID;
      l.parent = vl.parent;
      l.isExecutable = vl.isExecutable;
      l.isInLoop = vl.isInLoop;
      l.onbreak = vl.onbreak;
      l.isReturnPoint = vl.isReturnPoint;
      l.next = vl.next;
      l.prev = vl.prev;
      l.numOfAttachedFcalls = 0;
      l.elapsed_time = vl.elapsed_time;
      l.nexecution = vl.nexecution;
      l.funcIndex = vl.funcIndex;
      f.lines.push_back(l);
    }
    f.rec.fileSize = (int)f.lines.size();
    f.rec.nfuncs = (int)f.units.size();
    files.push_back(f);
  }
  if (files.empty()) die(std::string(path) + ": no file");
  return files;
}

enum {
  FIRST_REQUEST_MS = 10000,
  REQUEST_MS = 5000,
  PT_MAX_CLIENTS = 256
};
constexpr long long NS_PER_BYTE = 1000;  // time a reply's bytes add to its deadline

long long now_ns() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

long long after_ms(long long ms) { return now_ns() + ms * 1000000LL; }

// Waits until fd is ready for events before deadline (monotonic ns;
// LLONG_MAX: no deadline).
bool ready_by(int fd, short events, long long deadline) {
  for (;;) {
    long long left = deadline - now_ns();
    if (left <= 0) return false;
    pollfd p = {fd, events, 0};
    int r = poll(&p, 1, deadline == LLONG_MAX ? -1 : (int)std::min(left / 1000000 + 1, 1LL << 30));
    if (r > 0) return true;
    if (r < 0 && errno != EINTR) return false;
  }
}

bool write_all(int fd, const void *data, size_t n, long long deadline) {
  const char *p = static_cast<const char *>(data);
  while (n > 0) {
    if (!ready_by(fd, POLLOUT, deadline)) return false;
    ssize_t w = send(fd, p, n, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (w < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
    if (w <= 0) return false;
    p += w;
    n -= (size_t)w;
  }
  return true;
}

bool read_all(int fd, void *data, size_t n, long long deadline) {
  char *p = static_cast<char *>(data);
  while (n > 0) {
    if (!ready_by(fd, POLLIN, deadline)) return false;
    ssize_t r = recv(fd, p, n, MSG_DONTWAIT);
    if (r < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
    if (r <= 0) return false;
    p += r;
    n -= (size_t)r;
  }
  return true;
}

void put_int(std::vector<unsigned char> &out, int v) {
  uint32_t n = htonl((uint32_t)v);
  const unsigned char *b = reinterpret_cast<const unsigned char *>(&n);
  out.insert(out.end(), b, b + 4);
}

bool read_int(int fd, int *v, long long deadline) {
  uint32_t n;
  if (!read_all(fd, &n, 4, deadline)) return false;
  *v = (int)ntohl(n);
  return true;
}

bool read_text(int fd, std::string *text, long long deadline) {
  int len;
  if (!read_int(fd, &len, deadline) || len < 0 || len > 4096) return false;
  std::vector<char> b((size_t)(len + 3) & ~(size_t)3);
  if (!read_all(fd, b.data(), b.size(), deadline)) return false;
  text->assign(b.data(), (size_t)len);
  return true;
}

// Lines of the clients' threads, whole and at once.
void say(const char *format, ...) __attribute__((format(printf, 1, 2)));
void say(const char *format, ...) {
  static std::mutex m;
  std::lock_guard<std::mutex> hold(m);
  va_list ap;
  va_start(ap, format);
  vprintf(format, ap);
  va_end(ap);
  fflush(stdout);
}

std::vector<unsigned char> tables_reply(const std::vector<File> &files) {
  std::vector<unsigned char> out;
  put_int(out, (int)files.size());
  unsigned char img[FUNC_IMAGE_SIZE];
  for (const File &f : files) {
    encode_file_record(&f.rec, img);
    out.insert(out.end(), img, img + FILE_IMAGE_SIZE);
    put_int(out, (int)f.lines.size());
    put_int(out, (int)f.units.size());
    for (const functable &u : f.units) {
      encode_func_record(&u, img);
      out.insert(out.end(), img, img + FUNC_IMAGE_SIZE);
    }
    for (const sourceinfo &s : f.lines) {
      encode_line_record(&s, img);
      out.insert(out.end(), img, img + LINE_IMAGE_SIZE);
    }
  }
  return out;
}

// One request from fd, which begins by first_by; false when the connection
// is to be closed.
bool serve(int fd, const std::vector<unsigned char> &reply, long long first_by) {
  int req;
  std::string text;
  if (!ready_by(fd, POLLIN, first_by)) {
    if (first_by > 0) say("ptserver: client %d sent no request in time\n", fd);
    return false;
  }
  long long by = after_ms(REQUEST_MS);
  if (!read_int(fd, &req, by)) return false;
  if (req == PT_PROJECT_TABLES_REQUEST && read_text(fd, &text, by)) {
    say("ptserver: tables of %s sent to client %d\n", text.c_str(), fd);
    bool sent = write_all(fd, reply.data(), reply.size(),
                          after_ms(REQUEST_MS) + (long long)reply.size() * NS_PER_BYTE);
    if (!sent) say("ptserver: client %d did not take its tables in time\n", fd);
    return sent;
  }
  if (req == PT_SOURCE_FILE_REQUEST && read_text(fd, &text, by)) {
    say("ptserver: client %d asks for %s\n", fd, text.c_str());
    return true;
  }
  say("ptserver: bad or incomplete request %d from client %d\n", req, fd);
  return false;
}

std::atomic<int> clients{0};
std::atomic<long> closed{0};

// A client's thread: its requests until it goes, fails or misses a
// deadline. The first must begin soon; later ones may wait for long.
void serve_client(int fd, const std::vector<unsigned char> *reply) {
  long long first_by = after_ms(FIRST_REQUEST_MS);
  while (serve(fd, *reply, first_by)) first_by = LLONG_MAX;
  close(fd);
  clients--;
  closed++;
}

int listen_socket(const char *port) {
  if (port) return passivesock(port, "tcp", 16);
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in sin{};
  sin.sin_family = AF_INET;
  sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (s < 0 || bind(s, reinterpret_cast<sockaddr *>(&sin), sizeof sin) != 0 || listen(s, 16) != 0)
    die(std::string("cannot listen: ") + strerror(errno));
  return s;
}

}  // namespace

const char kHelp[] =
    "usage: ptserver [-p PORT] [-x N] PROJECT.prj|TABLES\n"
    "The parse-tree server: serves the program tables (files, routines,\n"
    "lines) of a project to the steered program. PROJECT.prj is the project\n"
    "file kettrin writes; a file not ending in .prj holds the tables as text.\n"
    "Listens on the loopback address and prints \"ptserver: port N\".\n"
    "\n"
    "options:\n"
    "  -p PORT     the port to listen on (default: a free one)\n"
    "  -x N        end once N connections have closed\n";
const char kExample[] =
    "  ptserver heat.list.prj &         # ptserver: port 40123\n"
    "  mpirun -np 3 ./heat 5555 127.0.0.1 40123 USERDIR=$PWD\n";

int main(int argc, char **argv) {
  if (tool_info(argc, argv, "ptserver", kHelp, kExample)) return 0;
  const char *port = nullptr;
  long exit_after = -1;
  int opt;
  while ((opt = getopt(argc, argv, "p:x:")) != -1) {
    if (opt == 'p') port = optarg;
    else if (opt == 'x') exit_after = strtol(optarg, nullptr, 10);
    else die("usage: ptserver [-p PORT] [-x N] PROJECT.prj|TABLES");
  }
  if (optind + 1 != argc) die("usage: ptserver [-p PORT] [-x N] PROJECT.prj|TABLES");
  const char *input = argv[optind];
  if (!tool_input_ok("ptserver", input, "a project file (.prj), as kettrin writes it, or a tables file", 0)) return 2;
  size_t n = strlen(input);
  bool project = n > 4 && strcmp(input + n - 4, ".prj") == 0;
  std::vector<unsigned char> reply = tables_reply(project ? load(input) : load_text(input));
  signal(SIGPIPE, SIG_IGN);

  int ls = listen_socket(port);
  sockaddr_in sin{};
  socklen_t sl = sizeof sin;
  getsockname(ls, reinterpret_cast<sockaddr *>(&sin), &sl);
  printf("ptserver: port %d\n", ntohs(sin.sin_port));
  fflush(stdout);

  while (exit_after < 0 || closed < exit_after) {
    pollfd p = {ls, POLLIN, 0};
    int r = poll(&p, 1, exit_after < 0 ? -1 : 100);
    if (r < 0 && errno != EINTR) die(std::string("poll: ") + strerror(errno));
    if (r <= 0) continue;
    int c = accept(ls, nullptr, nullptr);
    if (c < 0) continue;
    // Only the user who runs the server gets the program's tables.
    long uid = -1;
    char why[128];
    peer_uids(&c, &uid, 1);
    if (peer_refused(c, uid, why, sizeof why)) {
      say("ptserver: client refused: %s\n", why);
      close(c);
    } else if (clients >= PT_MAX_CLIENTS) {
      say("ptserver: client refused: %d clients served already\n", (int)PT_MAX_CLIENTS);
      close(c);
    } else {
      clients++;
      std::thread(serve_client, c, &reply).detach();
    }
  }
  return 0;
}
