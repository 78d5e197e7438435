/*
 * Turns a list file into an ordered set of names and supplies the steps a build driver runs on
 * them, one child process at a time. The instrumenter writes under fixed names in the working
 * directory, so its output is moved away after each run, before the next run starts. Captured and
 * refitted text is written under a temporary name beside its target and renamed over it once
 * complete. No state is kept between calls: results travel through arguments, files and exit
 * statuses.
 */
#include "listfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tool_usage.h"

namespace drivers {

std::string firstToken(const char *line) { return std::string(line, std::strcspn(line, "\r\n ")); }

// Folders stay in the result and only dots after the last slash count: a.b/heat.f90 gives
// a.b/heat. A name without a dot comes back whole.
std::string baseName(const std::string &name) {
  size_t slash = name.rfind('/');
  size_t from = slash == std::string::npos ? 0 : slash + 1;
  return name.substr(0, name.find('.', from));
}

std::string fileName(const std::string &name) {
  size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool readNames(FILE *fp, const char *list, std::vector<std::string> *names) {
  char line[LINE_SIZE];
  int n = 0;
  while (std::fgets(line, sizeof line, fp)) {
    n++;
    size_t len = std::strlen(line);
    // A full buffer holds 255 characters. If a newline or the end of the file comes next, the line
    // is exactly that long and is accepted; a 256th character means the name could be cut, so the
    // list is refused.
    if (len == sizeof line - 1 && line[len - 1] != '\n') {
      int c = std::fgetc(fp);  // what follows the part read
      if (c != '\n' && c != EOF) {
        std::fprintf(stderr, "%s:%d: line of %d characters or more refused\n", list, n, LINE_SIZE);
        return false;
      }
    }
    std::string name = firstToken(line);
    if (name.empty()) continue;
    bool seen = false;
    for (const std::string &s : *names) seen = seen || s == name;
    if (!seen) names->push_back(name);
  }
  // fgets returns null both at the end of the file and on a read error; only ferror tells them
  // apart.
  if (std::ferror(fp)) {
    std::fprintf(stderr, "%s: %s\n", list, std::strerror(errno));
    return false;
  }
  return true;
}

bool readList(const char *list, std::vector<std::string> *names) {
  FILE *fp = std::fopen(list, "r");
  if (!fp) {
    std::printf("I could not open the file : %s\n", list);
    return false;
  }
  bool ok = readNames(fp, list, names);
  std::fclose(fp);
  return ok;
}

bool readToolList(const char *tool, const char *list, const char *expected, const char *instead,
                  std::vector<std::string> *names) {
  std::string why;
  if (tool_is_source(list)) {
    why = std::string(list) + " is a Fortran source; expected " + expected + " (" + instead + ")";
  } else if (!readList(list, names)) {
    // A readable list means that readNames refused it and has reported that; otherwise access has
    // just set the errno used below.
    if (access(list, R_OK) == 0) return false;  // said why already
    why = std::string(list) + ": " + std::strerror(errno) + "; expected " + expected;
  } else {
    return true;
  }
  tool_wrong(tool, why.c_str());
  return false;
}

namespace {

bool executableHere(const std::string &name) {
  // Directories can pass the X_OK test too, hence the regular file test.
  struct stat st;
  return name.find('/') == std::string::npos && stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         access(name.c_str(), X_OK) == 0;
}

std::string commandText(const std::vector<std::string> &argv) {
  std::string t;
  for (const std::string &a : argv) t += (t.empty() ? "" : " ") + a;
  return t;
}

}  // namespace

int runAndWait(const std::vector<std::string> &argv, const char *out_path) {
  std::vector<char *> args;
  // The pointers borrow the strings of argv, which must outlive the exec; the null added below
  // ends the array as exec requires.
  for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);
  std::string tmp;
  int fd = -1;
  if (out_path) {
    // Being in the target's folder keeps the later rename within one file system. mkstemp writes
    // the real name into tmp.
    tmp = std::string(out_path) + ".XXXXXX";
    fd = mkstemp(&tmp[0]);
    if (fd < 0) {
      std::fprintf(stderr, "%s: %s\n", tmp.c_str(), std::strerror(errno));
      return 1;
    }
    // mkstemp creates the file readable by its owner only.
    fchmod(fd, 0644);
  }
  std::string here = "./" + argv[0];
  bool local = executableHere(argv[0]);
  std::fflush(nullptr);  // nothing buffered may be written twice
  pid_t pid = fork();
  if (pid == 0) {
    if (fd >= 0) {
      dup2(fd, STDOUT_FILENO);
      close(fd);
    }
    if (local)
      execv(here.c_str(), args.data());
    else
      execvp(args[0], args.data());
    // Reached only when exec fails. _exit skips the exit handlers and stdio buffers copied from
    // the parent, and 127 reaches the parent as an ordinary failing status.
    std::fprintf(stderr, "cannot run %s: %s\n", args[0], std::strerror(errno));
    _exit(127);
  }
  if (fd >= 0) close(fd);
  int status = 0;
  int rc = 1;
  if (pid < 0) {
    std::printf("fork error \n");
  } else {
    pid_t w;
    // A signal can interrupt the wait while the child still runs, so it is repeated.
    while ((w = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    if (w < 0)
      std::printf("waitpid error \n");
    else if (WIFEXITED(status))
      rc = WEXITSTATUS(status);
    else
      rc = 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  }
  if (rc != 0) std::fprintf(stderr, "failed (status %d): %s\n", rc, commandText(argv).c_str());
  if (out_path) {
    // A failed rename also sets rc, so the temporary file is removed below on every failure.
    if (rc == 0 && std::rename(tmp.c_str(), out_path) != 0) {
      std::fprintf(stderr, "%s: %s\n", out_path, std::strerror(errno));
      rc = 1;
    }
    if (rc != 0) unlink(tmp.c_str());
  }
  return rc;
}

bool moveOutput(const std::string &name) {
  if (std::rename(kInstrumenterOutput, name.c_str()) == 0) return true;
  std::fprintf(stderr, "%s -> %s: %s\n", kInstrumenterOutput, name.c_str(), std::strerror(errno));
  return false;
}

// The tree wins when both outputs exist. With neither, text is false and moveOutput reports the
// failure.
bool takeOutput(const std::string &dep, const std::string &hpf, bool *text) {
  *text = access(kInstrumenterOutput, F_OK) != 0 && access(kInstrumenterText, F_OK) == 0;
  if (!*text) return moveOutput(dep);
  if (std::remove(dep.c_str()) != 0 && errno != ENOENT) {
    std::fprintf(stderr, "%s: %s\n", dep.c_str(), std::strerror(errno));
    return false;
  }
  if (std::rename(kInstrumenterText, hpf.c_str()) == 0) return true;
  std::fprintf(stderr, "%s -> %s: %s\n", kInstrumenterText, hpf.c_str(), std::strerror(errno));
  return false;
}

namespace {

bool fixedCode(const std::string &l) {
  return !l.empty() && std::strchr("cC*!#", l[0]) == nullptr && l.find_first_not_of(' ') != std::string::npos &&
         l[l.find_first_not_of(' ')] != '!';
}

// Fixed-form continuation: columns 1 to 5 blank, column 6 neither blank nor zero.
bool continues(const std::string &l) { return l.size() > 5 && l.compare(0, 5, "     ") == 0 && l[5] != ' ' && l[5] != '0'; }

}  // namespace

std::string refitPrinted(const std::string &text, size_t length) {
  if (length <= 72) return text;
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    size_t nl = text.find('\n', at);
    if (nl == std::string::npos) nl = text.size();
    lines.push_back(text.substr(at, nl - at));
    at = nl + 1;
  }
  std::string out;
  for (size_t i = 0; i < lines.size();) {
    // a statement: a code line and the continuation lines after it
    size_t end = i + 1;
    if (fixedCode(lines[i]))
      while (end < lines.size() && continues(lines[end])) end++;
    // The open quote character, or 0 outside a constant. A doubled quote inside a constant closes
    // and reopens it, which leaves the state right.
    char quote = 0;
    bool cutInText = false;
    std::string joined;
    for (size_t k = i; k < end; k++) {
      // continues guarantees at least six characters, so dropping columns 1 to 6 is in range.
      std::string part = k == i ? lines[k] : lines[k].substr(6);
      // A quote still open where a continuation line starts means the constant itself was cut;
      // other statements are copied unchanged.
      if (k > i && quote) cutInText = true;
      for (char c : part)
        if (quote ? c == quote : (c == '\'' || c == '"')) quote = quote ? 0 : c;
      joined += part;
    }
    if (!cutInText) {
      for (size_t k = i; k < end; k++) out += lines[k] + "\n";
    } else {
      out += joined.substr(0, length) + "\n";
      // Each continuation line spends six columns on its prefix. With length 132, 300 joined
      // characters become pieces of 132, 126 and 42.
      for (size_t at = length; at < joined.size(); at += length - 6)
        out += "     +" + joined.substr(at, length - 6) + "\n";
      // (a statement line that ends at the length is followed by an empty
      // continuation line, as the printer does at column 72)
      if (joined.size() >= length && (joined.size() - length) % (length - 6) == 0) out += "     +\n";
    }
    i = end;
  }
  // Every line above got a newline, so the last is dropped when the text had none.
  if (!text.empty() && text.back() != '\n' && !out.empty()) out.pop_back();
  return out;
}

bool refitPrintedFile(const std::string &path, size_t length) {
  if (length <= 72) return true;
  FILE *in = std::fopen(path.c_str(), "rb");
  if (!in) {
    std::perror(path.c_str());
    return false;
  }
  std::string text;
  char buf[65536];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) text.append(buf, n);
  bool bad = std::ferror(in);
  std::fclose(in);
  if (bad) {
    std::perror(path.c_str());
    return false;
  }
  std::string fitted = refitPrinted(text, length);
  if (fitted == text) return true;
  std::string tmp = path + ".fit";
  FILE *out = std::fopen(tmp.c_str(), "wb");
  bool ok = out && std::fwrite(fitted.data(), 1, fitted.size(), out) == fitted.size();
  // Buffered data may fail to reach the disk only at the close, so its result counts before the
  // rename.
  if (out && std::fclose(out) != 0) ok = false;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::perror(tmp.c_str());
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace drivers
