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
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "interp_tables.h"
#include "server_control.h"
#include "server_peers.h"
#include "server_tables.h"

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

bool write_all(int fd, const void *data, size_t n) {
  const char *p = static_cast<const char *>(data);
  while (n > 0) {
    ssize_t w = send(fd, p, n, MSG_NOSIGNAL);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= (size_t)w;
  }
  return true;
}

bool read_all(int fd, void *data, size_t n) {
  char *p = static_cast<char *>(data);
  while (n > 0) {
    ssize_t r = recv(fd, p, n, 0);
    if (r < 0 && errno == EINTR) continue;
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

bool read_int(int fd, int *v) {
  uint32_t n;
  if (!read_all(fd, &n, 4)) return false;
  *v = (int)ntohl(n);
  return true;
}

bool read_text(int fd, std::string *text) {
  int len;
  if (!read_int(fd, &len) || len < 0 || len > 4096) return false;
  std::vector<char> b((size_t)(len + 3) & ~(size_t)3);
  if (!read_all(fd, b.data(), b.size())) return false;
  text->assign(b.data(), (size_t)len);
  return true;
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

// One request from fd; false when the connection is to be closed.
bool serve(int fd, const std::vector<unsigned char> &reply) {
  int req;
  std::string text;
  if (!read_int(fd, &req)) return false;
  if (req == PT_PROJECT_TABLES_REQUEST && read_text(fd, &text)) {
    printf("ptserver: tables of %s sent to client %d\n", text.c_str(), fd);
    return write_all(fd, reply.data(), reply.size());
  }
  if (req == PT_SOURCE_FILE_REQUEST && read_text(fd, &text)) {
    printf("ptserver: client %d asks for %s\n", fd, text.c_str());
    return true;
  }
  printf("ptserver: bad request %d from client %d\n", req, fd);
  return false;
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

int main(int argc, char **argv) {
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

  fd_set active;
  FD_ZERO(&active);
  FD_SET(ls, &active);
  long closed = 0;
  while (exit_after < 0 || closed < exit_after) {
    fd_set ready = active;
    if (select(FD_SETSIZE, &ready, nullptr, nullptr, nullptr) < 0) {
      if (errno == EINTR) continue;
      die(std::string("select: ") + strerror(errno));
    }
    if (FD_ISSET(ls, &ready)) {
      int c = accept(ls, nullptr, nullptr);
      if (c >= FD_SETSIZE) {
        close(c);
      } else if (c >= 0) {
        // Only the user who runs the server gets the program's tables.
        long uid = -1;
        char why[128];
        peer_uids(&c, &uid, 1);
        if (peer_refused(c, uid, why, sizeof why)) {
          printf("ptserver: client refused: %s\n", why);
          close(c);
        } else {
          FD_SET(c, &active);
        }
      }
    }
    for (int fd = 0; fd < FD_SETSIZE; fd++) {
      if (fd == ls || !FD_ISSET(fd, &ready)) continue;
      if (!serve(fd, reply)) {
        close(fd);
        FD_CLR(fd, &active);
        closed++;
      }
    }
    fflush(stdout);
  }
  return 0;
}
