// The fixed-form line filter and the output buffer's limits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "unp_fixture.h"

namespace {

std::string filtered(const std::string &s) {
  std::string copy = s;
  char *out = filter(&copy[0]);
  return out ? out : "<null>";
}

TEST(Filter, CutsStatementLinesAt72Columns) {
  const std::string l100 = "      " + std::string(94, 'x');
  const std::string l72 = "      " + std::string(66, 'y');
  const std::string hpf = "!HPF$      distribute " + std::string(120, 'a') + "\n";
  const std::string letter = "c" + std::string(150, 'z') + "\n";
  const std::string label = "10    " + std::string(70, 'q') + "\n";
  struct {
    std::string in, out;
  } cases[] = {
      {l100 + "\n", l100.substr(0, 72) + "\n     +" + l100.substr(72) + "\n"},
      {l72 + "\n", l72 + "\n     +\n"},
      {hpf, hpf},
      {letter, letter},
      {label, label.substr(0, 72) + "\n     +" + label.substr(72)},
      {"      a = 1\n      b", "      a = 1\n      b"},
      // A long continuation is cut again after 66 characters of text.
      {"      " + std::string(140, 'k'),
       "      " + std::string(66, 'k') + "\n     +" + std::string(66, 'k') + "\n     +" + std::string(8, 'k')},
      // The comment mark is taken per line.
      {hpf + l100 + "\n", hpf + l100.substr(0, 72) + "\n     +" + l100.substr(72) + "\n"},
  };
  for (auto &c : cases) EXPECT_EQ(filtered(c.in), c.out) << c.in;
}

// A line is cut between tokens: names, numbers, operators and constants that
// reach column 72 go whole to the next line; a character constant too long for
// a line is cut at column 72, and a comment after the code is never cut.
TEST(Filter, CutsBetweenTokens) {
  const std::string lead = "      x = f(" + std::string(53, 'a') + ",";  // 66 columns
  // Each tail reaches past column 72; "|" marks the cut, none: no cut.
  const char *tails[] = {
      "|n_obstype)",       "ab,|n_obstype)", "|1.5e-10_8)",     "x |.and. y)",     "p |.eqv. .true._1)",
      "a2,22|**3)",        "1,2, |bb**3)",   "1,22,|(/ 1,2 /))", "bbbbb|//'q')",    "1,2,|z'ff', 1)",
      "|'abcd''gh')",      "|__DISTR_u__)",  "b)  ! a comment past column 72",
      // Hollerith text: one constant, "!", ";", quotes and blanks included.
      "4hab!d|)",          "1,|3ha b)",      "2*|4h!;'x)",
  };
  for (std::string tail : tails) {
    size_t bar = tail.find('|');
    std::string line = lead + (bar == std::string::npos ? tail : tail.substr(0, bar) + tail.substr(bar + 1));
    std::string want = bar == std::string::npos ? line : lead + tail.substr(0, bar) + "\n     +" + tail.substr(bar + 1);
    EXPECT_EQ(filtered(line), want) << line;
  }
  // No cut between tokens before column 72 but inside the label field.
  std::string text = "      x = '" + std::string(100, 't') + "'";
  EXPECT_EQ(filtered(text), text.substr(0, 72) + "\n     +" + text.substr(72));
  text = "      x = '" + std::string(60, 't') + "''" + std::string(70, 'u') + "'";
  EXPECT_EQ(filtered(text), text.substr(0, 72) + "\n     +" + text.substr(72, 66) + "\n     +" + text.substr(138));
  // A statement indented past its first token's room starts in column 7.
  std::string deep = "      " + std::string(64, ' ') + "info = (-26)";
  EXPECT_EQ(filtered(deep), "      info = (-26)");
  deep = "10    " + std::string(63, ' ') + "value = 1";
  EXPECT_EQ(filtered(deep), "10    value = 1");
  deep = "      " + std::string(60, ' ') + "info = (-26)";
  EXPECT_EQ(filtered(deep), deep.substr(0, 72) + "\n     +" + deep.substr(72));
  std::string name = "      " + std::string(70, 'n') + " = 1";
  EXPECT_EQ(filtered(name), name.substr(0, 72) + "\n     +" + name.substr(72));
}

TEST(Filter, NullAndEmptyText) {
  EXPECT_EQ(filter(nullptr), nullptr);
  char empty[] = "";
  EXPECT_EQ(filter(empty), empty);
}

// A limit the test sets: the unparser's own is 1 GiB.
struct BufferLimit {
  long saved = Unp_Buffer_Limit;
  explicit BufferLimit(long limit) { Unp_Buffer_Limit = limit; }
  ~BufferLimit() { Unp_Buffer_Limit = saved; }
};

TEST(Buffer, WritesStopAtTheLimitAndTheOverflowIsVisible) {
  BufferLimit limit(UNP_BUF_SIZE);
  Reset_Unparser();
  EXPECT_EQ(BufPutInt(-5), 1);
  EXPECT_STREQ(Buf_address, "-5");
  Reset_Unparser();
  std::string block(UNP_BUF_SIZE - 11, 'b');
  ASSERT_EQ(BufPutString(block.c_str(), 0), 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(BufPutString("0123456789ab", 0), 0);  // does not fit: nothing written
  EXPECT_EQ(Buf_pointer, UNP_BUF_SIZE - 11);
  EXPECT_EQ(BufPutString("0123456789", 0), 1);  // fits exactly: 749,999 held
  EXPECT_EQ(BufPutChar('c'), 0);
  EXPECT_EQ(BufPutInt(7), 0);
  EXPECT_EQ(BufPutString(nullptr, 0), 0);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Buf_pointer, UNP_BUF_SIZE - 1);
  EXPECT_EQ(strlen(Buf_address), static_cast<size_t>(UNP_BUF_SIZE - 1));
  EXPECT_EQ(Unp_Buffer_Overflow, 3);
  // one warning for the three refused writes
  size_t first = err.find("Unparse Buffer Full");
  EXPECT_NE(first, std::string::npos);
  EXPECT_EQ(err.find("Unparse Buffer Full", first + 1), std::string::npos) << err;
  EXPECT_NE(err.find("Null String in BufPutString"), std::string::npos);
  Reset_Unparser();
  EXPECT_EQ(Unp_Buffer_Overflow, 0);
  EXPECT_EQ(Buf_address[0], '\0');
}

// A text past UnpBuf moves to a larger buffer, whole and zero-terminated,
// through each kind of write; up to the limit, and back to UnpBuf, zeroed,
// at the next reset.
TEST(Buffer, ATextPastUnpBufGrowsTheBuffer) {
  BufferLimit limit(3L * UNP_BUF_SIZE);
  Reset_Unparser();
  std::string block(UNP_BUF_SIZE - 3, 'b');
  ASSERT_EQ(BufPutString(block.c_str(), 0), 1);
  EXPECT_EQ(BufPutChar('c'), 1);
  EXPECT_EQ(BufPutInt(-42), 1);
  EXPECT_EQ(BufPutString("tail", 4), 1);
  EXPECT_NE(Buf_address, UnpBuf);
  EXPECT_EQ(Unp_Buffer_Overflow, 0);
  std::string want = block + "c-42tail";
  EXPECT_EQ(Buf_pointer, static_cast<int>(want.size()));
  EXPECT_EQ(std::string(Buf_address), want);
  for (int k = 0; k < 2; k++) ASSERT_EQ(BufPutString(block.c_str(), 0), 1);
  EXPECT_EQ(strlen(Buf_address), want.size() + 2 * block.size());
  // Past the limit: refused as before, the text kept.
  testing::internal::CaptureStderr();
  EXPECT_EQ(BufPutString(block.c_str(), 0), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(Unp_Buffer_Overflow, 1);
  EXPECT_EQ(strlen(Buf_address), want.size() + 2 * block.size());
  Reset_Unparser();
  EXPECT_EQ(Buf_address, UnpBuf);
  EXPECT_EQ(Unp_Buffer_Overflow, 0);
  for (size_t i = 0; i < sizeof UnpBuf; i++) ASSERT_EQ(UnpBuf[i], '\0') << i;
}

class FullBuffer : public UnpTest {};

// A file whose text does not fit is reported as failed, not written as whole.
TEST_F(FullBuffer, UnparseProgramFailsWhenTheTextIsCut) {
  use(LANG_FORTRAN);
  bfnd *global = stmt(GLOBAL_STMT);
  F->head_bfnd = global;
  std::string comment = "!" + std::string(100000, 'c') + "\n";
  for (int k = 0; k < 8; k++) {
    bfnd *s = stmt(CONTINUE_STMT);
    s->entry.Template.cmnt_ptr = make_comment(F, comment.c_str(), 0);
    child(global, s);
  }
  // Past the unparser's limit (here 750,000 bytes): nothing written.
  {
    BufferLimit limit(UNP_BUF_SIZE);
    FILE *out = tmpfile();
    ASSERT_NE(out, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(UnparseProgram(out), -1);
    EXPECT_EQ(ftell(out), 0L);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Unparse Buffer Full"), std::string::npos);
    fclose(out);
  }
  // Within it, the same file prints whole, past UnpBuf.
  FILE *out = tmpfile();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(UnparseProgram(out), 0);
  EXPECT_GT(ftell(out), 800000L);
  fclose(out);

  // The same file with fewer statements prints whole.
  global->entry.Template.bl_ptr1->next->next = nullptr;
  BufferLimit limit(UNP_BUF_SIZE);
  out = tmpfile();
  EXPECT_EQ(UnparseProgram(out), 0);
  long size = ftell(out);
  EXPECT_GT(size, 200000);
  fclose(out);
}

}  // namespace
