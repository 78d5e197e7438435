#include "listfile.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace drivers {

std::string firstToken(const char *line) { return std::string(line, std::strcspn(line, "\r\n ")); }

std::string baseName(const std::string &name) { return name.substr(0, name.find('.')); }

void readNames(FILE *fp, const std::function<void(const std::string &)> &each_name) {
  char line[LINE_SIZE];
  if (!std::fgets(line, sizeof line, fp)) return;
  do {
    std::string name = firstToken(line);
    if (!name.empty()) each_name(name);
    if (!std::fgets(line, sizeof line, fp)) break;
  } while (!std::feof(fp));
}

void runAndWait(const std::vector<std::string> &argv, bool search, const char *out_path) {
  std::vector<char *> args;
  for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);
  std::fflush(nullptr);  // nothing buffered may be written twice
  pid_t pid = fork();
  if (pid == 0) {
    if (out_path) {
      int fd = open(out_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0) {
        std::perror(out_path);
        _exit(0);
      }
      dup2(fd, STDOUT_FILENO);
      close(fd);
    }
    if (search)
      execvp(args[0], args.data());
    else
      execv(args[0], args.data());
    std::perror(args[0]);
    _exit(0);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) < 0) std::printf("waitpid error \n");
}

}  // namespace drivers
