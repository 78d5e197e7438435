// Tokens, continuation lines, start conditions and robustness of the scanner.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "lexer.h"

extern "C" {
// The scanner reads its input through inf_ptr, and a test sets this before calling yylex.
// input_file is the name that line markers are compared with. The Scanner fixture owns what both
// point to and releases it in TearDown.
FILE *inf_ptr = nullptr;
char *input_file = nullptr;
}

namespace {

using Tokens = std::vector<std::pair<int, std::string>>;

// The length is passed explicitly, so text with an embedded NUL reaches the file whole. Without
// the rewind, reading would start at the end of what was just written. The caller owns the stream,
// and closing it also removes the temporary file.
FILE *open_text(const std::string &text) {
  FILE *f = tmpfile();
  fwrite(text.data(), 1, text.size(), f);
  rewind(f);
  return f;
}

// Scans inf_ptr to its end; frees every token value as a caller must.
Tokens scan_stream() {
  Tokens out;
  // A scanner that stops advancing would loop here forever; the limit of a million tokens turns
  // that into a test failure.
  for (int guard = 0; guard < 1000000; guard++) {
    // Cleared before each call, so that a token which sets no value leaves null here and not a
    // pointer that was already freed.
    yylval.str = nullptr;
    int t = yylex();
    if (yylval.str) free(yylval.str);
    yylval.str = nullptr;
    if (t == 0) return out;
    // The pair copies yytext into its own string, because the next yylex call may overwrite that
    // buffer.
    out.emplace_back(t, yytext);
  }
  ADD_FAILURE() << "scanner does not stop";
  return out;
}

// The scanner is driven by globals that outlive a test, so the fixture puts them back to free form
// with keywords on before each one. It also owns the open stream and the file name.
class Scanner : public ::testing::Test {
 protected:
  void SetUp() override {
    fixedFormat_g = 0;
    keyword_flag = 1;
    debugFlag_g = 0;
    lineNum_g = 1;
    lineNum_l = 0;
  }
  void TearDown() override {
    if (inf_ptr) fclose(inf_ptr);
    inf_ptr = nullptr;
    // The name must come from the malloc family, so a test may not point input_file at a string
    // literal. A test that never sets it passes null, which free accepts.
    free(input_file);
    input_file = nullptr;
  }
  Tokens scan(const std::string &text) {
    // Only the previous stream is closed here. The new one stays open after the scan, so a test
    // can rewind it and read it again; the next scan or TearDown closes it.
    if (inf_ptr) fclose(inf_ptr);
    inf_ptr = open_text(text);
    return scan_stream();
  }
  std::vector<int> codes(const std::string &text) {
    std::vector<int> v;
    for (auto &t : scan(text)) v.push_back(t.first);
    return v;
  }
  // Keeps only T_NAME texts, so words taken as keywords, strings, comments or edit descriptors are
  // absent from the result. Tests use it to show which words survive as names.
  std::vector<std::string> names(const std::string &text) {
    std::vector<std::string> v;
    for (auto &t : scan(text))
      if (t.first == T_NAME) v.push_back(t.second);
    return v;
  }
  // Scans with standard output captured; returns what was printed.
  std::string scan_printing(const std::string &text, Tokens *tokens) {
    testing::internal::CaptureStdout();
    *tokens = scan(text);
    // Messages may still sit in the C library's buffer; flushing moves them into the capture
    // before it is read back.
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
  }
};

using V = std::vector<int>;

// Pins the row positions as well as the words, since a search result is a row number. Row 111
// holds pass_by and KW_PASS_BY is 369, a distance of 258, so moving a row would separate words
// from their codes.
TEST(WordTables, RowsAndComparison) {
  EXPECT_STREQ(KEY_WORD_G[0], "format");
  EXPECT_STREQ(KEY_WORD_G[111], "pass_by");
  EXPECT_STREQ(KEY_WORD_G[112], "");
  EXPECT_STREQ(FUNC_TAB_G[0], "ABS");
  // The tab is part of the stored word, which is why the search for plain "asin" below finds no
  // row.
  EXPECT_STREQ(FUNC_TAB_G[11], "asin\t");
  EXPECT_STREQ(FUNC_TAB_G[175], "hpf_number_mapped");
  EXPECT_EQ(KW_PASS_BY, 369);
  EXPECT_EQ(KW_REAL, 324);
  EXPECT_EQ(KW_DOUBLEPRE, 290);

  // The result says only equal (0) or different (1) and gives no order: "do" against "dox" and
  // "do" against "di" both give 1, where strcmp would give opposite signs.
  EXPECT_EQ(nameCmp_m((char *)"Do", (char *)"dO"), 0);
  EXPECT_EQ(nameCmp_m((char *)"0", (char *)"P"), 0);  // 32 apart
  EXPECT_EQ(nameCmp_m((char *)"do", (char *)"dox"), 1);
  EXPECT_EQ(nameCmp_m((char *)"do", (char *)"di"), 1);

  char *t = &FUNC_TAB_G[0][0];
  // A word in no row yields the row count itself, so a result must be compared with the count
  // before it is used as an index.
  EXPECT_EQ(searchKey_m((char *)"asin", t, HPF_FUNCNAME_ROWS), HPF_FUNCNAME_ROWS);
  EXPECT_EQ(searchKey_m((char *)"cmplx", t, HPF_FUNCNAME_ROWS), HPF_FUNCNAME_ROWS);
  EXPECT_EQ(searchKey_m((char *)"all_suffix", t, HPF_FUNCNAME_ROWS), HPF_FUNCNAME_ROWS);
  int second = searchKey_m((char *)"HPF_ALIGNMENT", t, HPF_FUNCNAME_ROWS);
  // ASSERT rather than EXPECT, because the next line indexes the table with this value and must
  // not run with the not-found result.
  ASSERT_LT(second, HPF_FUNCNAME_ROWS);
  EXPECT_STREQ(FUNC_TAB_G[second], "hpf_alignment");
  EXPECT_STREQ(FUNC_TAB_G[searchKey_m((char *)"SUM", t, HPF_FUNCNAME_ROWS)], "sum");
}

// The word tables are searched through an index: it answers as the row by
// row search of nameCmp_m does, for every row's word in either case, with
// digits and "$" swapped for the characters 32 apart, and for words that
// are in no row.
TEST(WordTables, IndexedSearchAgreesWithRowByRow) {
  // The reference answer: the first matching row wins, so for a word stored twice the index must
  // also return the lower row.
  auto by_rows = [](const std::string &w, char *table, int count) {
    for (int r = 0; r < count; r++) {
      // A word may fill its row with no terminator; the extra zeroed byte ends the copy before
      // nameCmp_m reads it.
      char row[HPF_WORD_ROW + 1] = {};
      memcpy(row, table + (size_t)r * HPF_WORD_ROW, HPF_WORD_ROW);
      if (nameCmp_m(const_cast<char *>(w.c_str()), row) == 0) return r;
    }
    return count;
  };
  // Builds five spellings of a word. For "real" they are "real", "REAL", "2eal", "realx" and "re":
  // the shifted form turns r (114) into 2 (50), a distance of 64, while a digit moves up by 32, so
  // 8 (56) becomes X (88).
  auto variants = [](const std::string &w) {
    std::string up = w, shifted = w;
    for (char &c : up) c = (char)toupper((unsigned char)c);
    for (char &c : shifted) {
      if (c >= '0' && c <= '9') c = (char)(c + 32);
      else if (c == '$') c = 'D';
      else if (c >= 'p' && c <= 'y') c = (char)(c - 64);
    }
    return std::vector<std::string>{w, up, shifted, w + "x", w.substr(0, w.size() / 2)};
  };
  struct Table {
    char *rows;
    int count;
  } tables[] = {{&KEY_WORD_G[0][0], HPF_KEYWORD_ROWS}, {&FUNC_TAB_G[0][0], HPF_FUNCNAME_ROWS}};
  for (const Table &t : tables) {
    std::vector<std::string> words = {"x", "real8", "LOGQP", "hpf_number_mappeD", "a_b$c"};
    for (int r = 0; r < t.count; r++) {
      // strnlen stops at the row width, so a word that fills its row does not run on into the next
      // one.
      std::string w(t.rows + (size_t)r * HPF_WORD_ROW, strnlen(t.rows + (size_t)r * HPF_WORD_ROW, HPF_WORD_ROW));
      for (const std::string &v : variants(w)) words.push_back(v);
    }
    // Words taken from one table are looked up in both, so the index is also tested with words
    // that belong to the other table.
    for (const Table &other : tables)
      for (const std::string &w : words) {
        // Blank rows give empty words, and halving a one-letter word does too (1 / 2 is 0). These
        // are left out of the comparison.
        if (w.empty()) continue;
        EXPECT_EQ(searchKey_m(const_cast<char *>(w.c_str()), other.rows, other.count),
                  by_rows(w, other.rows, other.count))
            << w;
      }
  }
}

// The place of a word decides its code, not only its spelling: "real x" opens a statement and
// gives KW_REAL, while real( after "+" or "=" is a T_NAME. Keywords match as whole words, so
// realvalue stays a name, and case does not matter.
TEST_F(Scanner, WordClassification) {
  struct Case {
    const char *text;
    V want;
  } cases[] = {
      {"x = Real(y) + REAL(z) + real(w)\n", {T_NAME, T_ASSIGN, T_NAME, T_LPAREN, T_NAME, T_RPAREN, T_PLUS,
                                            T_NAME, T_LPAREN, T_NAME, T_RPAREN, T_PLUS, T_NAME, T_LPAREN,
                                            T_NAME, T_RPAREN, T_EOS}},
      {"DO i = 1, n\n", {KW_DO, T_NAME, T_ASSIGN, T_INT_CONST, T_COMMA, T_NAME, T_EOS}},
      {"Do\n", {KW_DO, T_EOS}},
      {"do\n", {KW_DO, T_EOS}},
      {"x = asin(y) + cmplx(a) + all_suffix(b) + hpf_alignment(c)\n",
       {T_NAME, T_ASSIGN, T_NAME, T_LPAREN, T_NAME, T_RPAREN, T_PLUS, T_NAME, T_LPAREN, T_NAME, T_RPAREN,
        T_PLUS, T_NAME, T_LPAREN, T_NAME, T_RPAREN, T_PLUS, T_NAME, T_LPAREN, T_NAME, T_RPAREN, T_EOS}},
      {"real x\n", {KW_REAL, T_NAME, T_EOS}},
      {"  logical :: f\n", {KW_LOGICAL, T_DCOLON, T_NAME, T_EOS}},
      {"   realvalue = 1\n", {T_NAME, T_ASSIGN, T_INT_CONST, T_EOS}},
      {"if (x) goto 10\n", {KW_IF, T_LPAREN, T_NAME, T_RPAREN, KW_GOTO, T_INT_CONST, T_EOS}},
  };
  for (auto &c : cases) EXPECT_EQ(codes(c.text), c.want) << c.text;

  // With the flag off, even a word that opens a statement is a name. SetUp turns it on again for
  // the next test.
  keyword_flag = 0;
  EXPECT_EQ(codes("subroutine do if\n"), (V{T_NAME, T_NAME, T_NAME, T_EOS}));
}

// Many characters have a code that depends on the statement around them. "//" is T_CONCAT in an
// expression but two T_SLASH in COMMON, and the comma before a further block is T_COMMON_COMMA
// there. A comma in a READ control list is T_IO_COMMA, but after the closing parenthesis it is
// T_COMMA. In an array constructor, (I, I=1,3) opens with T_IMPLIED_DO_LPAREN and (1+2) with
// T_LPAREN, so the scanner has to look past the parenthesis before it returns it.
TEST_F(Scanner, StatementTokenSequences) {
  struct Case {
    const char *text;
    V want;
  } cases[] = {
      {"FORMAT (I5, F10.3)\n",
       {KW_FORMAT, T_LPAREN, T_FMT_I, T_INT_CONST, T_COMMA, T_FMT_F, T_REAL_CONST, T_RPAREN, T_EOS}},
      {"FORMAT (5HHELLO, A, 2X, ES12.4)\n",
       {KW_FORMAT, T_LPAREN, T_INT_CONST, T_FMT_H, T_COMMA, T_FMT_A, T_COMMA, T_INT_CONST, T_FMT_X,
        T_COMMA, T_FMT_ES, T_REAL_CONST, T_RPAREN, T_EOS}},
      {"IMPLICIT DOUBLE PRECISION (A-H, O-Z)\n",
       {KW_IMPLICIT, KW_DOUBLEPRE, T_IMPLICIT_LPAREN, T_LETTER, T_MINUS, T_LETTER, T_COMMA, T_LETTER,
        T_MINUS, T_LETTER, T_RPAREN, T_EOS}},
      {"IMPLICIT NONE\n", {KW_IMPLICIT, KW_NONE, T_EOS}},
      {"COMMON /A/ X, /B/ Y\n",
       {KW_COMMON, T_SLASH, T_NAME, T_SLASH, T_NAME, T_COMMON_COMMA, T_SLASH, T_NAME, T_SLASH, T_NAME,
        T_EOS}},
      {"COMMON // X\n", {KW_COMMON, T_SLASH, T_SLASH, T_NAME, T_EOS}},
      {"S = A // B, /C/\n",
       {T_NAME, T_ASSIGN, T_NAME, T_CONCAT, T_NAME, T_COMMA, T_SLASH, T_NAME, T_SLASH, T_EOS}},
      {"X = (/ (I, I=1,3) /)\n",
       {T_NAME, T_ASSIGN, T_ACON_OPEN, T_IMPLIED_DO_LPAREN, T_NAME, T_COMMA, T_NAME, T_ASSIGN,
        T_INT_CONST, T_COMMA, T_INT_CONST, T_RPAREN, T_ACON_CLOSE, T_EOS}},
      {"X = (/ (1+2), 3 /)\n",
       {T_NAME, T_ASSIGN, T_ACON_OPEN, T_LPAREN, T_INT_CONST, T_PLUS, T_INT_CONST, T_RPAREN, T_COMMA,
        T_INT_CONST, T_ACON_CLOSE, T_EOS}},
      {"X = 1; UNIT = 2\n", {T_NAME, T_ASSIGN, T_INT_CONST, T_SEMICOLON, T_SP_UNIT, T_INT_CONST, T_EOS}},
      {"READ (5,*) X\n",
       {KW_READ, T_LPAREN, T_INT_CONST, T_IO_COMMA, T_STAR, T_RPAREN, T_NAME, T_EOS}},
      {"READ *, X\n", {KW_READ, T_STAR, T_COMMA, T_NAME, T_EOS}},
      {"READ\nX\n", {KW_READ, T_EOS, T_NAME, T_EOS}},
      {"READ (UNIT=5, FMT=10, END=99) A(I), B\n",
       {KW_READ, T_LPAREN, T_SP_UNIT, T_INT_CONST, T_IO_COMMA, T_SP_FMT, T_INT_CONST, T_IO_COMMA, T_SP_END,
        T_INT_CONST, T_RPAREN, T_NAME, T_LPAREN, T_NAME, T_RPAREN, T_COMMA, T_NAME, T_EOS}},
      {"WRITE (6, ADVANCE='NO') (A(I), I=1,N)\n",
       {KW_WRITE, T_LPAREN, T_INT_CONST, T_IO_COMMA, T_SP_ADVANCE, T_STRING, T_RPAREN, T_LPAREN, T_NAME,
        T_LPAREN, T_NAME, T_RPAREN, T_COMMA, T_NAME, T_ASSIGN, T_INT_CONST, T_COMMA, T_NAME, T_RPAREN,
        T_EOS}},
      {"OPEN (UNIT=1, FILE='f', STATUS='OLD', IOSTAT=K)\n",
       {KW_OPEN, T_LPAREN, T_SP_UNIT, T_INT_CONST, T_COMMA, T_SP_FILE, T_STRING, T_COMMA, T_SP_STATUS,
        T_STRING, T_COMMA, T_SP_IOSTAT, T_NAME, T_RPAREN, T_EOS}},
      {"INQUIRE (FILE='f', EXIST=E, IOLENGTH=L)\n",
       {KW_INQUIRE, T_LPAREN, T_SP_FILE, T_STRING, T_COMMA, T_SP_EXIST, T_NAME, T_COMMA, T_SP_IOLENGTH,
        T_NAME, T_RPAREN, T_EOS}},
      {"ALLOCATE (A(N), STAT=I)\n",
       {KW_ALLOCATE, T_LPAREN, T_NAME, T_LPAREN, T_NAME, T_RPAREN, T_COMMA, T_SP_STAT, T_NAME, T_RPAREN,
        T_EOS}},
      {"RECURSIVE REAL FUNCTION F(X)\n",
       {KW_RECURSIVE, KW_REAL, KW_FUNCTION, T_NAME, T_LPAREN, T_NAME, T_RPAREN, T_EOS}},
      {"EXTRINSIC(HPF_LOCAL) SUBROUTINE S\n",
       {KW_EXTRINSIC, T_LPAREN, KW_HPF_LOCAL, T_RPAREN, KW_SUBROUTINE, T_NAME, T_EOS}},
      {"X = 1.EQ.2\n", {T_NAME, T_ASSIGN, T_REAL_CONST, T_NAME, T_REAL_CONST, T_EOS}},
      {"X = 1.5_8 + 2.5E-3 + 1D0 + 3.D+2\n",
       {T_NAME, T_ASSIGN, T_REAL_CONST, T_UNDERSCORE, T_INT_CONST, T_PLUS, T_REAL_CONST, T_PLUS,
        T_DOUBLE_CONST, T_PLUS, T_DOUBLE_CONST, T_EOS}},
      {"K = B'101' + O\"17\" + Z'fF'\n",
       {T_NAME, T_ASSIGN, T_BIN_CONST, T_PLUS, T_OCT_CONST, T_PLUS, T_HEX_CONST, T_EOS}},
      // The radix letter after the digits; a string that a name follows
      // stays a string.
      {"K = '101'B + \"17\"O + '00003FFFFFFFFFFF'X + 'fF'Z + X'1F'\n",
       {T_NAME, T_ASSIGN, T_BIN_CONST, T_PLUS, T_OCT_CONST, T_PLUS, T_HEX_CONST, T_PLUS, T_HEX_CONST, T_PLUS,
        T_HEX_CONST, T_EOS}},
      {"S = '12'XY\n", {T_NAME, T_ASSIGN, T_STRING, T_NAME, T_EOS}},
      {"S = 1_'ab' // 'it''s' // \"a\"\"b\"\n",
       {T_NAME, T_ASSIGN, T_INT_CONST, T_KIND_UNDERSCORE, T_STRING, T_CONCAT, T_STRING, T_CONCAT, T_STRING,
        T_EOS}},
      {"IF (A .AND. B .OR. .NOT. C .EQV. D) L = .TRUE.\n",
       {KW_IF, T_LPAREN, T_NAME, T_AND, T_NAME, T_OR, T_NOT, T_NAME, T_EQV, T_NAME, T_RPAREN, T_NAME,
        T_ASSIGN, T_TRUE, T_EOS}},
      {"IF (A == B .AND. C /= D .AND. E <= F) P => Q%R\n",
       {KW_IF, T_LPAREN, T_NAME, T_EQ, T_NAME, T_AND, T_NAME, T_NE, T_NAME, T_AND, T_NAME, T_LE, T_NAME,
        T_RPAREN, T_NAME, T_POINTS_TO, T_NAME, T_PERCENT, T_NAME, T_EOS}},
      {"X = A .CROSS. B ** 2\n", {T_NAME, T_ASSIGN, T_NAME, T_DEFINED_OP, T_NAME, T_POWER, T_INT_CONST, T_EOS}},
      {"ELSE IF (X) THEN\n", {T_ELSEIF, T_LPAREN, T_NAME, T_RPAREN, KW_THEN, T_EOS}},
      {"END DO\n", {T_ENDDO, T_EOS}},
      {"ENDIF\n", {T_ENDIF, T_EOS}},
      {"END BLOCK DATA\n", {T_ENDBLOCKDATA, T_EOS}},
      {"SELECT CASE (I)\n", {KW_SELECTCASE, T_LPAREN, T_NAME, T_RPAREN, T_EOS}},
      {"INTEGER, INTENT(IN OUT) :: N\n",
       {KW_INTEGER, T_COMMA, KW_INTENT, T_LPAREN, KW_INOUT, T_RPAREN, T_DCOLON, T_NAME, T_EOS}},
      {"CHARACTER(LEN=8, KIND=1) C\n",
       {KW_CHARACTER, T_LPAREN, T_SP_LEN, T_INT_CONST, T_COMMA, T_SP_KIND, T_INT_CONST, T_RPAREN, T_NAME,
        T_EOS}},
      {"10 CONTINUE\n", {T_LABEL, KW_CONTINUE, T_EOS}},
      {"CALL SUB(X)\n", {KW_CALL, T_NAME, T_LPAREN, T_NAME, T_RPAREN, T_EOS}},
      {"!HPF$ DISTRIBUTE A(BLOCK) ONTO P\n",
       {KW_DISTRIBUTE, T_NAME, T_LPAREN, KW_BLOCK, T_RPAREN, KW_ONTO, T_NAME, T_EOS}},
      {"  !hpf$ INDEPENDENT, NEW(I)\n", {KW_INDEPENDENT, T_COMMA, KW_NEW, T_LPAREN, T_NAME, T_RPAREN, T_EOS}},
      {"!HPF$ ON HOME(A) BEGIN\n", {T_HPF_ON, KW_HOME, T_LPAREN, T_NAME, T_RPAREN, T_HPF_BEGIN, T_EOS}},
      {"!HPF$ END ON\n", {T_HPF_END_ON, T_EOS}},
      {"!HPF$ ACTIVE X\n", {T_HPF_ACTIVE, T_NAME, T_EOS}},
      {"! just a comment\n", {}},
      {"X = 1 ! note\n", {T_NAME, T_ASSIGN, T_INT_CONST, T_COMMENT}},
      {"X = 1 $ 2\n", {T_NAME, T_ASSIGN, T_INT_CONST, T_INT_CONST, T_EOS}},
  };
  // A trailing comment takes the place of T_EOS as the last token, while a line holding nothing
  // but a comment gives no token at all. A caller that waits for T_EOS to end each statement must
  // accept T_COMMENT too.
  for (auto &c : cases) EXPECT_EQ(codes(c.text), c.want) << c.text;
}

// The text of a token is what the scanner matched, not a cleaned value: the label keeps its
// trailing blanks, the string its quotes and doubled quote, and the comment its newline.
TEST_F(Scanner, TokenTextAndValue) {
  Tokens t = scan("10   S = 'it''s' ! done\n");
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0], (std::pair<int, std::string>{T_LABEL, "10   "}));
  EXPECT_EQ(t[3].second, "'it''s'");
  EXPECT_EQ(t[4], (std::pair<int, std::string>{T_COMMENT, "! done\n"}));

  if (inf_ptr) fclose(inf_ptr);
  inf_ptr = open_text("Alpha = 1\n");
  // yylex is called directly because scan_stream would free the value before it could be examined.
  // The value must be separate storage from yytext, since the caller frees it.
  yylval.str = nullptr;
  ASSERT_EQ(yylex(), T_NAME);
  ASSERT_NE(yylval.str, nullptr);
  EXPECT_STREQ(yylval.str, "Alpha");
  EXPECT_NE(yylval.str, yytext);
  free(yylval.str);
  yylval.str = nullptr;
  // Reads the rest of the statement, so the scanner has reached the end of this input before the
  // stream is closed.
  scan_stream();
}

// A start condition outlives a statement that ends in a comment, but not the
// end of a plain statement.
TEST_F(Scanner, StartConditionLifetime) {
  // The comment token replaced T_EOS, so the FORMAT rules still hold on the second line and I5
  // splits into T_FMT_I and T_INT_CONST. In the next case T_EOS ends them and the same I5 is one
  // T_NAME.
  EXPECT_EQ(codes("FORMAT (I5) ! c\nY = I5\n"),
            (V{KW_FORMAT, T_LPAREN, T_FMT_I, T_INT_CONST, T_RPAREN, T_COMMENT, T_NAME, T_ASSIGN, T_FMT_I,
               T_INT_CONST, T_EOS}));
  EXPECT_EQ(codes("FORMAT (I5)\nY = I5\n"),
            (V{KW_FORMAT, T_LPAREN, T_FMT_I, T_INT_CONST, T_RPAREN, T_EOS, T_NAME, T_ASSIGN, T_NAME, T_EOS}));
  // A control list left open does not leak into the next READ.
  EXPECT_EQ(codes("READ (5,\nREAD (5,*) X, Y\n"),
            (V{KW_READ, T_LPAREN, T_INT_CONST, T_IO_COMMA, T_EOS, KW_READ, T_LPAREN, T_INT_CONST, T_IO_COMMA,
               T_STAR, T_RPAREN, T_NAME, T_COMMA, T_NAME, T_EOS}));
}

TEST_F(Scanner, FreeFormContinuation) {
  Tokens t;
  std::string out = scan_printing("A = B + &\n! comment\n\n& C\n", &t);
  Tokens want = {{T_NAME, "A"}, {T_ASSIGN, "="}, {T_NAME, "B"}, {T_PLUS, "+"}, {T_NAME, "C"}, {T_EOS, "\n"}};
  EXPECT_EQ(t, want);
  // rfind with position 0 can match only at the start, so this checks a prefix and leaves the rest
  // of the message free.
  EXPECT_EQ(out.rfind("Warning : This blank line is not permitted. line:", 0), 0u) << out;
  // The first newline is also the last character, so exactly one message line was printed: the
  // blank line is reported and the comment line is not.
  EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
  // Four source lines became one statement with a single T_EOS, yet the counter stands at the last
  // line joined.
  EXPECT_EQ(lineNum_g, 4);
  EXPECT_EQ(lineNum_l, 3);

  // A string continued inside its quotes; an "&" in a closed string.
  t = scan("X = 'AB&\n  &CD'\nY = 'A&B'\n");
  ASSERT_EQ(t.size(), 8u);
  // The "&" pair and the blanks before the second one vanish, so AB and CD meet directly.
  EXPECT_EQ(t[2], (std::pair<int, std::string>{T_STRING, "'ABCD'"}));
  EXPECT_EQ(t[6], (std::pair<int, std::string>{T_STRING, "'A&B'"}));

  // An "&" in a trailing comment joins the next line into the comment.
  t = scan("X = 1 ! note &\nY\nZ\n");
  // The tokens are X, =, 1, the comment, Z and T_EOS; the statement Y is lost inside the comment.
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[3], (std::pair<int, std::string>{T_COMMENT, "! note Y\n"}));
  EXPECT_EQ(t[4].second, "Z");

  // Directive lines join; other "!" lines stay comments.
  EXPECT_EQ(codes("!HPF$ DISTRIBUTE A(BLOCK) &\n!HPF$ ONTO P\n! plain &\nX\n"),
            (V{KW_DISTRIBUTE, T_NAME, T_LPAREN, KW_BLOCK, T_RPAREN, KW_ONTO, T_NAME, T_EOS, T_NAME, T_EOS}));

  // The first line is joined like any other: "&" opening the next line.
  EXPECT_EQ(names("A = B &\n   & + CDE\nF = 1\n"), (std::vector<std::string>{"A", "B", "CDE", "F"}));

  // A string that its line leaves open: reported, dropped, the next line joined.
  out = scan_printing("X = 'AB\nY = 1\n", &t);
  EXPECT_EQ(out.rfind(" Syntax error:String is missing a Delimiter. line : ", 0), 0u) << out;
  EXPECT_EQ(names("X = \"AB\nY = 1\n"), (std::vector<std::string>{"X", "Y"}));
}

TEST_F(Scanner, FixedFormContinuation) {
  fixedFormat_g = 1;
  // Columns 73 to 80 are cut.
  std::string line = "      X = A" + std::string(61, ' ') + "BBBBBBBB\n";
  // Guards the layout of the input: 6 blanks, 5 characters of statement and 61 blanks fill columns
  // 1 to 72, so the eight B's lie exactly in the columns that are cut.
  ASSERT_EQ(line.size(), 81u);
  EXPECT_EQ(names(line), (std::vector<std::string>{"X", "A"}));

  // Column 6 continues; a tab in columns 1 to 6 counts four columns.
  EXPECT_EQ(names("      X = A\n     + + B\n"), (std::vector<std::string>{"X", "A", "B"}));
  EXPECT_EQ(lineNum_g, 2);
  // The tab fills columns 1 to 4 and the blank column 5, which puts "+" in column 6 as the
  // continuation mark. B then follows A with nothing between them and the two become one name, AB.
  EXPECT_EQ(names("      X = A\n\t +B\n"), (std::vector<std::string>{"X", "AB"}));
  // After the tab Y stands in column 5, column 6 is blank, and so the line starts a new statement.
  EXPECT_EQ(names("      X = A\n\tY = B\n"), (std::vector<std::string>{"X", "A", "Y", "B"}));

  // Directive lines: blank column 6 starts a new one, non-blank continues.
  EXPECT_EQ(codes("CHPF$ ALIGN A WITH B\nCHPF$+ ONTO P\n"),
            (V{KW_ALIGN, T_NAME, KW_WITH, T_NAME, KW_ONTO, T_NAME, T_EOS}));
  EXPECT_EQ(codes("CHPF$ ALIGN A WITH B\n*HPF$ ALIGN C WITH D\n"),
            (V{KW_ALIGN, T_NAME, KW_WITH, T_NAME, T_EOS, KW_ALIGN, T_NAME, KW_WITH, T_NAME, T_EOS}));

  // Upper-case C comments; lower-case c is statement text. A continuation
  // line right after a comment line goes with the comment.
  lineNum_g = 1;
  // Both counters are put back to their SetUp values, so that the counts checked below do not
  // depend on the scans before.
  lineNum_l = 0;
  EXPECT_EQ(names("C note\n     + X\n      Y = 1\nc two\n"), (std::vector<std::string>{"Y", "c", "two"}));
  EXPECT_EQ(lineNum_g, 3);
  EXPECT_EQ(lineNum_l, 2);

  // A line-final "&" is the scanner's own: REAL opening the next line is 508.
  EXPECT_EQ(codes("      X = 1 &\n      REAL Y\n"), (V{T_NAME, T_ASSIGN, T_INT_CONST, T_CONT_TYPE, T_NAME, T_EOS}));
}

// A directive may start with "*" in column one in free form too, but a C there does not make a
// comment: CALL remains a keyword.
TEST_F(Scanner, FreeFormColumnOneLetters) {
  EXPECT_EQ(codes("CALL X\n*HPF$ ALIGN A WITH B\n"),
            (V{KW_CALL, T_NAME, T_EOS, KW_ALIGN, T_NAME, KW_WITH, T_NAME, T_EOS}));
}

// A marker gives the number of the line after it. It counts only when its name matches input_file,
// ignoring case; another name sets the counter to 0, and a marker without a number leaves it
// alone.
TEST_F(Scanner, LineMarkers) {
  // Allocated by copys because TearDown frees it.
  input_file = copys("foo.f90");
  scan("# 42 \"FOO.F90\"\nX\n");
  EXPECT_EQ(lineNum_g, 42);
  scan("# 7 \"other.f90\"\nX\n");
  EXPECT_EQ(lineNum_g, 0);
  lineNum_g = 5;
  scan("#  \"foo.f90\"\n");
  EXPECT_EQ(lineNum_g, 5);
  std::string longname(700, 'n');
  scan("# 99999999999999 \"" + longname + "\"\n");
  EXPECT_EQ(lineNum_g, 0);
  // The name only begins with foo.f90 and still matches. The number does not fit an int and is
  // held at the largest 32-bit value, where the unmatched name above gave 0 for the same digits.
  scan("# 99999999999999 \"foo.f90" + longname + "\"\n");
  EXPECT_EQ(lineNum_g, 2147483647);
}

// One program unit with words in each place where they must not count as names: comments, strings
// with doubled quotes, Hollerith text and edit descriptors. sum is a word of FUNC_TAB_G and still
// comes out as a name.
TEST_F(Scanner, NameCollection) {
  const char *unit =
      "      subroutine foo(a, b)\n"
      "      ! not these: x y z\n"
      "      real a, b   ! nor c\n"
      "      character*10 s\n"
      "      s = 'alpha beta' // \"gamma\" // 'd''e'\n"
      "      write (6, 100) a, &\n"
      "   &      b + delta\n"
      "  100 format (5Hhello, i3)\n"
      "      total = sum(a) + b\n"
      "      end subroutine\n";
  EXPECT_EQ(names(unit), (std::vector<std::string>{"foo", "a", "b", "a", "b", "s", "s", "a", "b", "delta",
                                                   "total", "sum", "a", "b"}));
}

TEST_F(Scanner, TwoInputsInARow) {
  // The first input ends inside a FORMAT and a COMMON statement.
  EXPECT_EQ(codes("FORMAT (I5) ! c"), (V{KW_FORMAT, T_LPAREN, T_FMT_I, T_INT_CONST, T_RPAREN, T_COMMENT}));
  // I5 is a whole name again: the end of an input drops the FORMAT rules that the trailing comment
  // had kept alive.
  EXPECT_EQ(codes("I5 = 1\n"), (V{T_NAME, T_ASSIGN, T_INT_CONST, T_EOS}));
  EXPECT_EQ(codes("COMMON /A/ X ! c\n"), (V{KW_COMMON, T_SLASH, T_NAME, T_SLASH, T_NAME, T_COMMENT}));
  // The comma is T_COMMA and not T_COMMON_COMMA, so nothing of the COMMON statement carried over.
  EXPECT_EQ(codes("X = A, /B/\n"), (V{T_NAME, T_ASSIGN, T_NAME, T_COMMA, T_SLASH, T_NAME, T_SLASH, T_EOS}));

  // Switching streams in the middle of one drops what is left of it.
  if (inf_ptr) fclose(inf_ptr);
  inf_ptr = open_text("READ (5, X\nY = 1\n");
  EXPECT_EQ(yylex(), KW_READ);
  // scan_stream left yylval.str null, so this frees either the value of KW_READ or nothing.
  free(yylval.str);
  EXPECT_EQ(yylex(), T_LPAREN);
  // The fixture knows only the stream in inf_ptr, so the first one is kept here and closed by hand
  // once the scanner has moved to the second.
  FILE *first = inf_ptr;
  inf_ptr = open_text("A, B\n");
  EXPECT_EQ(scan_stream(), (Tokens{{T_NAME, "A"}, {T_COMMA, ","}, {T_NAME, "B"}, {T_EOS, "\n"}}));
  fclose(first);

  // The same stream, read again after its end, is a new input.
  rewind(inf_ptr);
  EXPECT_EQ(scan_stream().size(), 4u);
}

TEST_F(Scanner, OverlongAndUnterminatedInputs) {
  Tokens t;
  // A statement longer than the join buffer is reported and skipped.
  std::string out = scan_printing("X = " + std::string(3000, 'A') + "\nY = 1\n", &t);
  EXPECT_NE(out.find("Statement too long, limit 800"), std::string::npos);
  EXPECT_EQ(t, (Tokens{{T_NAME, "Y"}, {T_ASSIGN, "="}, {T_INT_CONST, "1"}, {T_EOS, "\n"}}));

  std::string many;
  for (int i = 0; i < 300; i++) many += "A = A + &\n";
  out = scan_printing(many + "1\nZ = 2\n", &t);
  // No single line is long here. The joined text is: 300 pieces of about 8 characters make some
  // 2400, three times the limit. The whole statement goes, including its last line, so Z is the
  // first token.
  EXPECT_NE(out.find("Statement too long"), std::string::npos);
  EXPECT_EQ(t.front().second, "Z");

  // A token longer than yytext (a fixed-form string over many lines).
  fixedFormat_g = 1;
  std::string lines = "      X = 'open\n";
  // 40 lines of 60 letters put 2400 characters into one open string, above the limit of 1024,
  // while each line ends at column 66 and loses nothing to the column cut.
  for (int i = 0; i < 40; i++) lines += "      " + std::string(60, 'q') + "\n";
  out = scan_printing(lines + "'\n      Y = 2\n", &t);
  EXPECT_NE(out.find("Input string too long, limit 1024"), std::string::npos);
  EXPECT_EQ(t.back(), (std::pair<int, std::string>{T_EOS, "\n"}));
  // The inputs that follow begin in column one, as free form allows.
  fixedFormat_g = 0;

  // A Hollerith edit descriptor that runs to the end of the input.
  EXPECT_EQ(codes("FORMAT (5Hhello"), (V{KW_FORMAT, T_LPAREN, T_INT_CONST, T_FMT_H}));

  // Unterminated array constructors, with and without a newline.
  EXPECT_EQ(codes("X = (/ (I"), (V{T_NAME, T_ASSIGN, T_ACON_OPEN, T_LPAREN, T_NAME, T_EOS}));
  // X, "=" and "(/" are 3 tokens, the 4 + 200 parentheses 204, and T_EOS makes 208, so no
  // parenthesis is lost or merged.
  EXPECT_EQ(codes("X = (/ ((((" + std::string(200, '(') + "\n").size(), 208u);
  // With 300 letters before the "=", the parenthesis is returned as a plain T_LPAREN and not as
  // the start of an implied DO.
  EXPECT_EQ(codes("X = (/ (" + std::string(300, 'I') + "=1)\n")[3], T_LPAREN);

  // Long runs of blanks, comments and unmatched characters.
  EXPECT_EQ(codes(std::string(5000, ' ') + "X\n"), (V{T_NAME, T_EOS}));
  EXPECT_EQ(codes("!" + std::string(5000, 'c') + "\nX\n"), (V{T_NAME, T_EOS}));
  EXPECT_EQ(codes(std::string(700, '@') + "X\n"), (V{T_NAME, T_EOS}));
  // The explicit length 4 keeps the NUL and what follows it; built from the literal alone, the
  // string would end after X. The NUL gives no token but separates the two names.
  EXPECT_EQ(codes(std::string("X\0Y\n", 4)), (V{T_NAME, T_NAME, T_EOS}));

  // No input at all.
  FILE *keep = inf_ptr;
  // A null stream reads as the end of input. The real one is put back afterwards so that TearDown
  // can close it.
  inf_ptr = nullptr;
  EXPECT_EQ(yylex(), 0);
  inf_ptr = keep;
}

}  // namespace
