// ptserver: a parse-tree server that serves fixed program tables.
//
//   ptserver [-p PORT] [-x N] TABLES
//
// TABLES is a text file, one record a line ('#' starts a comment):
//   file NAME [main]              a source file; later records belong to it
//   unit HEADER FIRSTEXEC NAME [main]
//   line NUM STMTID PARENT EXEC INLOOP RETURN NEXT PREV FUNCINDEX
//   size N                        line records of the file (default: last line + 1)
// Listens on PORT (default: a free port) of the loopback address, prints
// "ptserver: port N", answers table requests and notes source-file
// requests. With -x N it ends once N connections have closed.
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
#include <sstream>
#include <string>
#include <vector>

#include "server_control.h"
#include "server_tables.h"

namespace {

struct File {
  intermediateFiles rec{};
  std::vector<functable> units;
  std::vector<sourceinfo> lines;
  int size = -1;
};

[[noreturn]] void die(const std::string &msg) {
  fprintf(stderr, "ptserver: %s\n", msg.c_str());
  exit(1);
}

bool copy_name(const std::string &s, char *out, size_t size) {
  if (s.size() >= size) return false;
  memset(out, 0, size);
  memcpy(out, s.data(), s.size());
  return true;
}

std::vector<File> load(const char *path) {
  std::ifstream in(path);
  if (!in) die(std::string("cannot read ") + path);
  std::vector<File> files;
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
      if (!(ls >> f.size) || f.size < 0 || f.size > PT_MAX_LINES) die(where + "bad size");
    } else {
      die(where + "unknown record " + kind);
    }
  }
  for (File &f : files) {
    if (f.size >= 0) f.lines.resize((size_t)f.size);
    f.rec.fileSize = (int)f.lines.size();
    f.rec.nfuncs = (int)f.units.size();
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
    else die("usage: ptserver [-p PORT] [-x N] TABLES");
  }
  if (optind + 1 != argc) die("usage: ptserver [-p PORT] [-x N] TABLES");
  std::vector<unsigned char> reply = tables_reply(load(argv[optind]));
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
      if (c >= FD_SETSIZE) close(c);
      else if (c >= 0) FD_SET(c, &active);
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
