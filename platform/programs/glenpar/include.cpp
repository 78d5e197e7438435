// INCLUDE lines: finding and reading the file, and the file-name records
// that the statements read from it carry.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdio>

#include "builder.h"
#include "tb_curfile.h"

namespace glenpar {

namespace {

// name in folder, as the tables name a file: "x.h" in "." is "x.h".
std::string within(const std::string &folder, const std::string &name) {
  if (name.empty() || name[0] == '/' || folder.empty() || folder == ".") return name;
  return folder + (folder.back() == '/' ? "" : "/") + name;
}

}  // namespace

// The places a compiler looks for name: the source's folder, then the -I
// folders in order (a nested INCLUDE too: its own folder is not searched).
// The first that opens is read, if it is a regular file no larger than
// kMaxInclude; opened without blocking, so a FIFO or device never hangs.
Builder::IncludeFile Builder::readInclude(const std::string &name) {
  IncludeFile r;
  if (name.empty()) {
    r.why = "an empty file name";
    return r;
  }
  std::vector<std::string> places;
  if (name[0] == '/') {
    places.push_back(name);
  } else {
    places.push_back(within(folder, name));
    for (const std::string &d : includeDirs) places.push_back(within(d, name));
  }
  int fd = -1;
  int err = ENOENT;
  for (const std::string &p : places) {
    fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
      r.path = p;
      break;
    }
    err = errno;
  }
  if (fd < 0) {
    r.missing = err == ENOENT;
    r.why = "cannot read " + places.front() + ": " + std::strerror(err);
    return r;
  }
  r.found = true;
  struct stat st;
  if (fstat(fd, &st) != 0) {
    r.why = r.path + ": " + std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    r.why = r.path + " is a directory, not a regular file";
  } else if (!S_ISREG(st.st_mode)) {
    r.why = r.path + " is not a regular file";
  } else if (st.st_size > static_cast<off_t>(kMaxInclude)) {
    r.why = r.path + " has " + std::to_string(st.st_size) + " bytes, more than the " + std::to_string(kMaxInclude) +
            " an included file may hold";
  } else {
    // Read to the end, never past the bound, however the file grows.
    char buf[65536];
    for (;;) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        r.why = r.path + ": " + std::strerror(errno);
        break;
      }
      if (n == 0) break;
      if (r.text.size() + static_cast<size_t>(n) > kMaxInclude) {
        r.why = r.path + " grew past the " + std::to_string(kMaxInclude) + " bytes an included file may hold";
        break;
      }
      r.text.append(buf, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  if (!r.why.empty()) r.text.clear();
  return r;
}

// The file-name record of path, made on its first use; the source's own is
// the first of the file.
file_name *Builder::fileRecord(const std::string &path) {
  std::string p = path;
  while (p.compare(0, 2, "./") == 0) p.erase(0, 2);
  file_name *last = nullptr;
  for (file_name *f = cur_file->head_file; f; f = f->next) {
    if (f->name && p == f->name) return f;
    last = f;
  }
  if (cur_file->num_files >= kMaxRecords) fail("more than " + std::to_string(kMaxRecords) + " included files");
  file_name *f = static_cast<file_name *>(std::calloc(1, sizeof(file_name)));
  if (!f) fail("out of memory");
  f->id = ++cur_file->num_files;
  f->name = keep(p);
  if (last)
    last->next = f;
  else
    cur_file->head_file = f;
  return f;
}

// Reads the statements of an included file in place of the INCLUDE, each
// carrying the file's name and its own line.
void Builder::readIncluded(const std::string &name, const std::string &path, const std::vector<SourceStmt> &stmts) {
  if (includeDepth >= kMaxIncludeDepth) fail("INCLUDE \"" + name + "\" nested too deeply");
  file_name *outer = curFile;
  int at = line;
  includeDepth++;
  try {
    curFile = fileRecord(path);
    for (const SourceStmt &st : stmts) {
      statement(st);
      checkCounts();
    }
  } catch (const Fail &f) {
    int inner = line;
    line = at;
    curFile = outer;
    includeDepth--;
    throw Fail{"in " + name + ":" + std::to_string(inner) + ": " + f.msg, true};
  }
  curFile = outer;
  includeDepth--;
  line = at;
}

// The statements of an included file, read under the source's flags; one
// whose line runs past the free-form length is refused there.
std::vector<SourceStmt> Builder::includedStatements(const std::string &name, const std::string &text, int prefer) {
  int overlong = 0;
  std::vector<SourceStmt> stmts = splitSource(text, prefer, form, &overlong);
  if (overlong)
    fail("INCLUDE \"" + name + "\": line " + std::to_string(overlong) + " runs past column " +
         std::to_string(form.freeLength) + " (-ffree-line-length-" + std::to_string(form.freeLength) +
         "), where the compiler cuts it");
  return stmts;
}

// INCLUDE inside a unit (or before the first): its lines are read as the
// unit's own, in the form of the file that includes it.
void Builder::includeHere() {
  pos++;
  if (peek().kind != T_STRING) fail("expected a file name");
  std::string name = tk[pos++].text;
  expectEnd();
  if (pendingLabel) fail("a label on an INCLUDE line");
  IncludeFile inc = readInclude(name);
  if (inc.missing) {
    // A file of the compiler's own folders (MPI's mpif.h): the INCLUDE
    // stays for the compiler to read; the tools do not know its names.
    const char *src = cur_file && cur_file->head_file && cur_file->head_file->name ? cur_file->head_file->name : "";
    std::fprintf(stderr, "glenpar: %s:%d: INCLUDE \"%s\" is in no folder searched (%s): kept as an INCLUDE line\n",
                 src, line, name.c_str(), inc.why.c_str());
    add(make(INCLUDE_STMT, nullptr, new SgKeywordValExp(keep(name))));
    return;
  }
  if (!inc.why.empty()) fail("INCLUDE \"" + name + "\": " + inc.why);
  readIncluded(name, inc.path, includedStatements(name, inc.text, fixedForm ? 1 : 2));
}

}  // namespace glenpar
