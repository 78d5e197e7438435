// Program-table records, the reply check of the parse-tree server client and
// the summary file.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "server_state.h"
#include "server_tables.h"

namespace {

// Checks the big-endian images of the program tables, the reading of a whole reply from a socket,
// and the summary text written from the result. Replies are built in memory from FileSpec values
// by reply(), sent through a socket pair by receive(), and decoded by recv_project_tables, so a
// test can damage chosen bytes before sending. The Summary test receives into the shared globals
// files and nfiles, which must be filled before write_summary runs.
typedef std::vector<unsigned char> Bytes;

void put_int(Bytes &b, int v) {
  // Most significant byte first: 0x01020304 becomes 1, 2, 3, 4. The cast to unsigned keeps the
  // shift well defined for negative values, so -3 becomes FF FF FF FD.
  for (int k = 3; k >= 0; k--) b.push_back((unsigned char)((uint32_t)v >> (8 * k)));
}

// A program unit as the tests state it: header becomes the record's lineNum and first its
// fExecStmt.
struct Unit {
  int header, first;
  std::string name;
};

// One file of a ProjectTables reply; counts may differ from the image's.
struct FileSpec {
  std::string name = "main.f";
  // The image counts of 99 disagree on purpose with the 4 lines and 1 unit below, so a reader that
  // took its counts from the image would fail.
  int isMain = 1, mainIndex = 0, imageSize = 99, imageUnits = 99;
  std::vector<Unit> units = {{1, 3, "prog"}};
  int lines = 4;
};

// Lays out a reply as the file count, then for each file its record image, line count, unit count,
// unit images and line images. The counts are written as given: with lines at -1 the count goes
// out as -1 and no line image follows.
Bytes reply(const std::vector<FileSpec> &files) {
  Bytes b;
  put_int(b, (int)files.size());
  for (const FileSpec &f : files) {
    intermediateFiles r{};
    strcpy(r.fileName, f.name.c_str());
    strcpy(r.depFileName, "main.dep");
    r.isIncludeMain = f.isMain;
    r.mainFuncIndex = f.mainIndex;
    r.fileSize = f.imageSize;
    r.nfuncs = f.imageUnits;
    // One buffer serves the file, unit and line images in turn, so FUNC_IMAGE_SIZE must be at
    // least as large as the other two sizes.
    unsigned char img[FUNC_IMAGE_SIZE];
    encode_file_record(&r, img);
    b.insert(b.end(), img, img + FILE_IMAGE_SIZE);
    put_int(b, f.lines);
    put_int(b, (int)f.units.size());
    for (const Unit &u : f.units) {
      functable t{};
      t.lineNum = u.header;
      t.fExecStmt = u.first;
      strcpy(t.funcName, u.name.c_str());
      strcpy(t.fileName, f.name.c_str());
      encode_func_record(&t, img);
      b.insert(b.end(), img, img + FUNC_IMAGE_SIZE);
    }
    for (int k = 0; k < f.lines; k++) {
      sourceinfo s{};
      s.lineNum = k;
      s.stmtID = 111;
      s.isExecutable = k % 2;
      encode_line_record(&s, img);
      b.insert(b.end(), img, img + LINE_IMAGE_SIZE);
    }
  }
  return b;
}

// Runs recv_project_tables over a socket pair fed with bytes.
int receive(const Bytes &bytes, intermediateFiles **fs, int *n, std::string *why) {
  int sv[2];
  EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sv), 0);
  // Writing happens on its own thread because a reply larger than the socket buffer would block
  // write until the other end is read.
  std::thread writer([&] {
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t w = write(sv[1], bytes.data() + done, bytes.size() - done);
      if (w <= 0) break;
      done += (size_t)w;
    }
    // Closing marks the end of the reply; without it a reply cut short would leave the reader
    // waiting for more bytes.
    close(sv[1]);
  });
  char buf[256] = "";
  int r = recv_project_tables(sv[0], fs, n, buf, sizeof buf);
  // The reading end stays open until the writer is done, since writing to a socket whose peer is
  // closed raises SIGPIPE.
  writer.join();
  close(sv[0]);
  *why = buf;
  return r;
}

TEST(Records, ImagesAreBigEndianAtTheirOffsets) {
  sourceinfo s{};
  s.lineNum = 0x01020304;
  s.next = -1;
  s.elapsed_time = 1.5;
  s.funcIndex = 7;
  memcpy(s.jmpbuffer, "jb", 2);
  unsigned char img[LINE_IMAGE_SIZE];
  encode_line_record(&s, img);
  EXPECT_EQ(img[0], 1);
  EXPECT_EQ(img[3], 4);
  // The next field starts at offset 76, and -1 is FF in each of its four bytes.
  EXPECT_EQ(img[76], 0xFF);
  EXPECT_EQ(img[96], 0x3F);  // 1.5 = 3FF8 0000 0000 0000
  EXPECT_EQ(img[97], 0xF8);
  // A small value sits in the last byte of its four-byte field, so funcIndex occupies offsets 108
  // to 111. The checks at 7, 139 and 151 below work the same way.
  EXPECT_EQ(img[111], 7);
  EXPECT_EQ(img[28], 'j');
  sourceinfo back{};
  decode_line_record(img, &back);
  EXPECT_EQ(back.lineNum, s.lineNum);
  EXPECT_EQ(back.next, -1);
  EXPECT_EQ(back.elapsed_time, 1.5);
  EXPECT_EQ(back.funcIndex, 7);

  functable u{};
  u.fExecStmt = 12;
  strcpy(u.funcName, "solve");
  unsigned char fimg[FUNC_IMAGE_SIZE];
  encode_func_record(&u, fimg);
  EXPECT_EQ(fimg[7], 12);
  EXPECT_STREQ(reinterpret_cast<char *>(fimg + 12), "solve");

  intermediateFiles f{};
  f.fileSize = 58;
  f.nfuncs = 2;
  unsigned char rimg[FILE_IMAGE_SIZE];
  encode_file_record(&f, rimg);
  EXPECT_EQ(rimg[139], 58);
  EXPECT_EQ(rimg[151], 2);
}

TEST(ProjectTables, CountsAfterTheRecordWinAndLinesGetTables) {
  FileSpec lib;
  lib.name = "lib.f";
  lib.isMain = 0;
  // No units together with main index 0 is accepted here because the file is not marked as main;
  // the same combination in a main file is refused in BadRepliesAreRefused.
  lib.units.clear();  // a file without units
  lib.lines = 3;
  FileSpec main;
  main.units = {{1, 3, "helper"}, {10, 12, "prog"}};
  main.mainIndex = 1;
  intermediateFiles *fs = nullptr;
  int n = 0;
  std::string why;
  ASSERT_EQ(receive(reply({lib, main}), &fs, &n, &why), 0) << why;
  ASSERT_EQ(n, 2);
  EXPECT_EQ(fs[0].nfuncs, 0);
  EXPECT_EQ(fs[0].fileSize, 3);
  EXPECT_EQ(fs[1].fileSize, 4);
  EXPECT_EQ(fs[1].nfuncs, 2);
  EXPECT_STREQ(fs[1].functab[1].funcName, "prog");
  EXPECT_EQ(fs[1].lineInfo[3].lineNum, 3);
  EXPECT_EQ(fs[1].lineInfo[3].isExecutable, 1);
  ASSERT_NE(fs[1].lineInfo[2].attachedFcalls, nullptr);
  // Lines must not share one attachedFcalls table, or a change made for one line would show up in
  // another.
  EXPECT_NE(fs[1].lineInfo[2].attachedFcalls, fs[1].lineInfo[3].attachedFcalls);
}

TEST(ProjectTables, BadRepliesAreRefused) {
  struct Case {
    const char *what;
    std::function<Bytes()> make;
    const char *why;
  };
  const std::vector<Case> cases = {
      {"no file", [] { return reply({}); }, "file count 0"},
      {"negative file count", [] { Bytes b; put_int(b, -3); return b; }, "file count -3"},
      {"empty reply", [] { return Bytes(); }, "before the file count"},
      {"negative line count", [] { FileSpec f; f.lines = -1; Bytes b = reply({f}); return b; },
       "out of range"},
      {"main index past the units", [] { FileSpec f; f.mainIndex = 1; return reply({f}); },
       "main routine index 1"},
      {"negative main index", [] { FileSpec f; f.mainIndex = -1; return reply({f}); },
       "main routine index -1"},
      {"main file without units", [] { FileSpec f; f.units.clear(); return reply({f}); },
       "main routine index 0, 0 units"},
      {"cut inside the lines", [] { Bytes b = reply({FileSpec()}); b.resize(b.size() - 5); return b; },
       "ended inside line 3"},
      {"file name without terminator",
       [] { Bytes b = reply({FileSpec()}); memset(&b[4], 'x', 64); return b; },
       "name without terminator"},
      {"unit name without terminator",
       [] { Bytes b = reply({FileSpec()}); memset(&b[4 + 152 + 8 + 12], 'x', 128); return b; },
       "unit 0: name without terminator"},
  };
  for (const Case &c : cases) {
    intermediateFiles *fs = nullptr;
    // An arbitrary start value: finding it unchanged afterwards shows that a refused reply leaves
    // the caller's count alone, just as fs must stay null.
    int n = -7;
    std::string why;
    EXPECT_EQ(receive(c.make(), &fs, &n, &why), -1) << c.what;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
    EXPECT_EQ(fs, nullptr) << c.what;
    EXPECT_EQ(n, -7) << c.what;
  }
}

TEST(Summary, WritesEveryFileUnitAndLine) {
  FileSpec main;
  main.units = {{1, 3, "prog"}};
  main.lines = 2;
  std::string why;
  // Received straight into the globals, because write_summary is passed only the base name and the
  // file count and takes the tables themselves from files.
  ASSERT_EQ(receive(reply({main}), &files, &nfiles, &why), 0) << why;
  char dir[] = "/tmp/summaryXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  std::string base = std::string(dir) + "/VESK";
  ASSERT_EQ(write_summary(base.c_str(), nfiles), 0);
  // write_summary appends "_0" to the base name it is given.
  std::ifstream in(base + "_0");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(),
            "//Number of Files \n1\n"
            "// LineNumber  stmtID parent isExecutable isInLoop isReturnPoint\n"
            "// number of functions \n1\n"
            "//LineNumber  FunctionName FileName \n"
            "1   prog  main.f\n"
            "//File name \nmain.f\n"
            "//Length of File \n2\n"
            "    0      111       0       0       0      0\n"
            "    1      111       0       1       0      0\n");
  unlink((base + "_0").c_str());
  rmdir(dir);
  // A directory that does not exist makes the file impossible to create, which must come back as
  // -1.
  EXPECT_EQ(write_summary("/nonexistent-dir/VESK", nfiles), -1);
}

}  // namespace
