// A translated file with a few bits flipped: the store either refuses it or
// opens it, and then the tree walks and the printer finish.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "nodecodes.h"
#include "tb_alloc.h"
#include "tb_curfile.h"
#include "tb_project.h"
#include "tb_records.h"
#include "temp_dir.h"
#include "unparse.h"

namespace {

// Runs GLENPAR on src in a child process and returns its exit status, or -1 if fork or waitpid
// fails or the child dies by a signal. A failed execl ends in _exit(127), which skips the exit
// handlers and stdio buffers copied from the test process.
int translate(const std::string &src) {
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    execl(GLENPAR, GLENPAR, src.c_str(), static_cast<char *>(nullptr));
    _exit(127);
  }
  int st = 0;
  if (waitpid(pid, &st, 0) < 0 || !WIFEXITED(st)) return -1;
  return WEXITSTATUS(st);
}

// Counts expression nodes by recursion. The listed variants count as 1 and their ll_ptr fields are
// not read; a null pointer or a depth above 100000 adds 0.
long walk(llnd *e, int depth) {
  if (!e || depth > 100000) return 0;
  switch (e->variant) {
    case INT_VAL_EXPR: case FLOAT_VAL_EXPR: case DOUBLE_VAL_EXPR: case STRING_VAL_EXPR: case BOOL_VAL_EXPR:
    case CHAR_VAL_EXPR: case KEYWORD_VAL_EXPR: case LABEL_REF_EXPR: case ARRAY_OP_326_EXPR:
    case ARRAY_OP_327_EXPR:
      return 1;
    default:
      return 1 + walk(e->entry.Template.ll_ptr1, depth + 1) + walk(e->entry.Template.ll_ptr2, depth + 1);
  }
}

// Counts a statement, its three expressions and, recursively, the statements on both blob lists. b
// must not be null, and nothing here stops a looping list.
long walk(bfnd *b) {
  long n = 1 + walk(b->entry.Template.ll_ptr1, 0) + walk(b->entry.Template.ll_ptr2, 0) +
           walk(b->entry.Template.ll_ptr3, 0);
  for (blob *l : {b->entry.Template.bl_ptr1.get(), b->entry.Template.bl_ptr2.get()})
    for (; l; l = l->next) n += walk(l->ref);
  return n;
}

TEST(DamagedFiles, FlippedBitsAreRefusedOrWalkedAndPrinted) {
  TempDir dir;
  std::string src = dir.file("heat.f");
  std::string dep = dir.file("heat.dep"), bad = dir.file("bad.dep");
  {
    std::ifstream in(std::string(HPF_SOURCE_DIR) + "/tests/glenpar/heat.f");
    std::ofstream(src) << in.rdbuf();
  }
  ASSERT_EQ(translate(src), 0);
  std::ifstream in(dep, std::ios::binary);
  std::vector<char> good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(good.size(), 66u);

  proj_obj *proj = OpenProj("damaged", 0, nullptr);
  ASSERT_NE(proj, nullptr);
  proj->file_chain = alloc_blob();
  FILE *sink = tmpfile();
  ASSERT_NE(sink, nullptr);
  // The fixed seed gives the same damage on each run, so a failing round can be repeated.
  std::mt19937 rng(21);
  int opened = 0, refused = 0;
  std::string reasons;  // one line a refused file
  testing::internal::CaptureStderr();
  for (int round = 0; round < 1500; round++) {
    std::vector<char> b = good;
    int flips = 1 + int(rng() % 4);
    for (int k = 0; k < flips; k++) {
      // Picks a bit across the whole file: bit 19 is byte 2, mask 1 << 3. Two flips may hit the
      // same bit and cancel out.
      size_t bit = rng() % (b.size() * 8);
      b[bit / 8] = char(b[bit / 8] ^ (1 << (bit % 8)));
    }
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before open_file reads them.
    std::ofstream(bad, std::ios::binary | std::ios::trunc).write(b.data(), long(b.size()));
    file_obj *fi = open_file(bad.c_str());
    if (!fi) {
      refused++;
      reasons += std::string(unreadableFile()) + "\n";
      continue;
    }
    opened++;
    proj->file_chain->ref = reinterpret_cast<bfnd *>(fi);
    cur_proj = proj;
    cur_file = pointer_on_file_proj = fi;
    Init_Tool_Box();
    if (fi->global_bfnd) walk(fi->global_bfnd);
    rewind(sink);
    UnparseProgram(sink);
    // Drop the references to fi before it is freed, so none dangles into the next round.
    proj->file_chain->ref = nullptr;
    cur_file = pointer_on_file_proj = nullptr;
    dealloc(fi);
  }
  testing::internal::GetCapturedStderr();
  const std::string &err = reasons;
  // Some of the refused files had references that loop (the walks above
  // would recurse without end on them).
  int loops = 0;
  for (size_t at = 0, end; at < err.size(); at = end + 1) {
    end = err.find('\n', at);
    if (end == std::string::npos) end = err.size();
    std::string line = err.substr(at, end - at);
    if (line.find("refers back") != std::string::npos || line.find("chain loops") != std::string::npos) loops++;
  }
  cur_proj = nullptr;
  ToolBOX_INIT = 0;
  fclose(sink);
  // Without both outcomes and at least one loop refusal, the rounds would have missed cases this
  // test is meant to cover.
  EXPECT_GT(opened, 0);
  EXPECT_GT(refused, 0);
  EXPECT_GT(loops, 0);
}

}  // namespace
