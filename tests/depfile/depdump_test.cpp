// The depdump program: dump, rewrite, refusal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "fixtures.h"

namespace {

// Runs the depdump program as a child process and checks its exit status and both output streams.
// Each test saves fixture bytes in a temporary directory, passes the path to depdump(), and
// compares the Outcome with the record lines, the rewritten bytes or the refusal message it
// expects. A status of -1 stands for a child that did not exit normally, for example one ended by
// a signal.
struct Outcome {
  int status;
  std::string out, err;
};

// Runs depdump with args, without a shell, collecting its output.
Outcome depdump(const std::vector<std::string> &args, const TempDir &dir) {
  std::string out = dir.file("stdout"), err = dir.file("stderr");
  pid_t pid = fork();
  if (pid == 0) {
    int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(o, 1);
    dup2(e, 2);
    std::vector<char *> argv{const_cast<char *>(DEPDUMP)};
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    execv(DEPDUMP, argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and the stdio buffers that the
    // child inherited from the test process.
    _exit(127);
  }
  int st = 0;
  waitpid(pid, &st, 0);
  auto text = [](const std::string &p) {
    std::vector<uint8_t> b = slurp(p);
    // Removed once read, so the directory holds no capture files after the call.
    unlink(p.c_str());
    return std::string(b.begin(), b.end());
  };
  return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, text(out), text(err)};
}

void save(const std::string &path, const std::vector<uint8_t> &b) {
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before depdump opens it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(b.data()), long(b.size()));
}

TEST(DepDump, PrintsEveryRecord) {
  TempDir dir;
  std::string in = dir.file("all.dep");
  save(in, expected_all().bytes());
  Outcome r = depdump({in}, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string line;
  int n = 0;
  while (std::getline(lines, line)) n++;
  // One line more than the 35 records of the fixture: 4 statements, 9 expressions, 9 symbols, 7
  // types, 2 labels, 2 comments, 1 file name and 1 dependence.
  EXPECT_EQ(n, 1 + 4 + 9 + 9 + 7 + 2 + 2 + 1 + 1);
  EXPECT_NE(r.out.find("num_bfnds=4 num_llnds=9"), std::string::npos);
  EXPECT_NE(r.out.find("symb 3: variant=503(VARIABLE_SYMB) type=2 attr=4 next=0 scope=2 ident=\"x\" local=1"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("bl_ptr1=[3 4] bl_ptr2=[]"), std::string::npos);
  unlink(in.c_str());
}

TEST(DepDump, RewriteGivesTheSameBytes) {
  TempDir dir;
  std::string in = dir.file("all.dep"), out = dir.file("copy.dep");
  save(in, expected_all().bytes(true));  // little-endian in, big-endian out
  Outcome r = depdump({"--rewrite", in, out}, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(slurp(out), expected_all().bytes());
  unlink(in.c_str());
  unlink(out.c_str());
}

TEST(DepDump, RefusedFile) {
  TempDir dir;
  std::string in = dir.file("bad.dep"), out = dir.file("copy.dep");
  std::vector<uint8_t> b = expected_all().bytes();
  // Spoils the first byte of the mark and leaves the rest of the file valid.
  b[0] = 'X';
  save(in, b);
  for (auto args : {std::vector<std::string>{in}, std::vector<std::string>{"--rewrite", in, out}}) {
    Outcome r = depdump(args, dir);
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.err, in + ": not a parse-tree file (its first bytes are not the mark)\n");
  }
  // A refused input must not leave an output file behind.
  EXPECT_EQ(access(out.c_str(), F_OK), -1);
  EXPECT_NE(depdump({dir.file("missing.dep")}, dir).status, 0);
  EXPECT_NE(depdump({}, dir).status, 0);
  unlink(in.c_str());
}

}  // namespace
