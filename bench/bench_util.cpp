#include "bench_util.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern char **environ;

namespace {

std::string made_dir;

void remove_dir() {
  if (!made_dir.empty()) bench_run({"rm", "-rf", made_dir}, "/");
}

}  // namespace

const std::string &bench_dir() {
  if (made_dir.empty()) {
    const char *t = getenv("TMPDIR");
    std::string tmpl = std::string(t && *t ? t : "/tmp") + "/hpfbench.XXXXXX";
    std::vector<char> b(tmpl.begin(), tmpl.end());
    b.push_back('\0');
    if (!mkdtemp(b.data())) {
      perror("mkdtemp");
      exit(1);
    }
    made_dir = b.data();
    atexit(remove_dir);
  }
  return made_dir;
}

int bench_run(const std::vector<std::string> &argv, const std::string &dir, double *cpu_seconds) {
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<char *> av;
    for (const std::string &s : argv) av.push_back(const_cast<char *>(s.c_str()));
    av.push_back(nullptr);
    execvp(av[0], av.data());
    _exit(127);
  }
  int status;
  struct rusage ru;
  if (wait4(pid, &status, 0, &ru) < 0 || !WIFEXITED(status)) return -1;
  if (cpu_seconds)
    *cpu_seconds = double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
                   double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) * 1e-6;
  return WEXITSTATUS(status);
}

void bench_generate_program(const std::string &path, int units, int stmts) {
  pid_t pid = fork();
  if (pid == 0) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) _exit(127);
    dup2(fd, 1);
    std::string u = std::to_string(units), s = std::to_string(stmts);
    execlp("python3", "python3", GEN_PROGRAM_PATH, u.c_str(), s.c_str(), (char *)nullptr);
    _exit(127);
  }
  int status;
  if (pid < 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "bench: cannot generate %s\n", path.c_str());
    exit(1);
  }
}
