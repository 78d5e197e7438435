#include "rewrite.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using pghpf::is_unit_header;
using pghpf::rewrite_hpf;

namespace {

std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// The rewritten text without the lines the rewrite adds.
std::vector<std::string> original_lines(const std::string &text) {
    std::vector<std::string> out;
    for (const std::string &l : lines_of(text))
        if (l.rfind("# ", 0) != 0 && l.find("use hpf_library") == std::string::npos) out.push_back(l);
    return out;
}

const char *const kUse = "      use hpf_library, only: number_of_processors";

}  // namespace

TEST(UnitHeader, RecognisesHeadersOnly) {
    struct Case { const char *stmt; bool header; };
    const Case cases[] = {
        {"program p", true},
        {"subroutine s(a, b)", true},
        {"100 subroutine s", true},
        {"recursive integer function f(x) result(r)", true},
        {"integer*8 function f()", true},
        {"character*(*) function f()", true},
        {"real(kind=8) function f(x)", true},
        {"double precision function g()", true},
        {"pure elemental subroutine e(x)", true},
        {"type(t) function f()", true},
        {"module subroutine s()", true},
        {"module m", true},
        {"block data", true},
        {"blockdata bd", true},
        {"module procedure foo", false},
        {"integer function_count", false},
        {"call subroutine(1)", false},
        {"end subroutine s", false},
        {"type point", false},
        {"program = 1", false},
        {"subroutine", false},
        {"x = 1", false},
    };
    for (const Case &c : cases) EXPECT_EQ(is_unit_header(c.stmt), c.header) << c.stmt;
}

TEST(Rewrite, BlanksExtrinsicPrefixesOnly) {
    const std::string src =
        "EXTRINSIC(HPF_LOCAL) SUBROUTINE a(x)\n"
        "  INTEGER :: x, extrinsic(3)\n"
        "  extrinsic(1) = 2   ! EXTRINSIC(HPF_LOCAL) SUBROUTINE\n"
        "  PRINT *, 'EXTRINSIC(HPF_LOCAL) SUBROUTINE b'\n"
        "END SUBROUTINE a\n"
        "  INTEGER extrinsic ( 'HPF_LOCAL' ) FUNCTION f()\n"
        "  END\n";
    std::vector<std::string> out = original_lines(rewrite_hpf(src, true, "a.hpf"));
    std::vector<std::string> in = lines_of(src);
    ASSERT_EQ(out.size(), in.size());
    EXPECT_EQ(out[0], std::string(21, ' ') + "SUBROUTINE a(x)");
    for (int k : {1, 2, 3, 4}) EXPECT_EQ(out[k], in[k]) << k;
    EXPECT_EQ(out[5], "  INTEGER " + std::string(25, ' ') + " FUNCTION f()");
}

TEST(Rewrite, MarksTheOriginalName) {
    std::string out = rewrite_hpf("x = 1\n", true, "dir/my \"file\".hpf");
    EXPECT_EQ(lines_of(out)[0], "# 1 \"dir/my \\\"file\\\".hpf\"");
}

TEST(Rewrite, UsesTheLibraryWhereTheCountIsAsked) {
    const std::string src =
        "! NUMBER_OF_PROCESSORS() in a comment does not count\n"  // 1
        "SUBROUTINE s(a, &\n"                                     // 2
        "             b)\n"                                       // 3
        "  IMPLICIT NONE\n"                                       // 4
        "  INTEGER :: a, b\n"                                     // 5
        "  a = NUMBER_OF_PROCESSORS ()\n"                         // 6
        "END SUBROUTINE s\n"                                      // 7
        "INTEGER FUNCTION f()\n"                                  // 8
        "  f = 1\n"                                               // 9
        "END FUNCTION f\n";                                       // 10
    std::vector<std::string> out = lines_of(rewrite_hpf(src, true, "s.hpf"));
    const std::vector<std::string> want = {
        "# 1 \"s.hpf\"", lines_of(src)[0], "SUBROUTINE s(a, &", "             b)",
        kUse, "# 4 \"s.hpf\"", "  IMPLICIT NONE", "  INTEGER :: a, b",
        "  a = NUMBER_OF_PROCESSORS ()", "END SUBROUTINE s", "INTEGER FUNCTION f()",
        kUse, "# 9 \"s.hpf\"", "  f = 1", "END FUNCTION f"};
    EXPECT_EQ(out, want);

    // only a comment or a string mentions it: nothing is added
    const std::string quiet = "SUBROUTINE q()\n  PRINT *, 'NUMBER_OF_PROCESSORS()'\nEND\n";
    EXPECT_EQ(original_lines(rewrite_hpf(quiet, true, "q.hpf")).size(), lines_of(quiet).size());
    EXPECT_EQ(rewrite_hpf(quiet, true, "q.hpf").find("use hpf_library"), std::string::npos);

    // a main program without PROGRAM statement gets it first
    std::vector<std::string> main = lines_of(rewrite_hpf("! m\nn = NUMBER_OF_PROCESSORS()\nEND\n", true, "m"));
    EXPECT_EQ(main[2], kUse);
    EXPECT_EQ(main[3], "# 2 \"m\"");
}

TEST(Rewrite, FixedForm) {
    const std::string src =
        "C     EXTRINSIC(HPF_LOCAL) SUBROUTINE in a comment\n"
        "      EXTRINSIC(HPF_LOCAL) SUBROUTINE S(A,\n"
        "     &                                  B)\n"
        "      A = NUMBER_OF_PROCESSORS()\n"
        "      END\n";
    std::vector<std::string> out = lines_of(rewrite_hpf(src, false, "f.hpf"));
    ASSERT_EQ(out.size(), 8u);
    EXPECT_EQ(out[1], lines_of(src)[0]);
    EXPECT_EQ(out[2], std::string(27, ' ') + "SUBROUTINE S(A,");
    EXPECT_EQ(out[3], lines_of(src)[2]);
    EXPECT_EQ(out[4], kUse);
    EXPECT_EQ(out[5], "# 4 \"f.hpf\"");

    // tab format: a digit after the tab continues the statement
    const std::string tabbed = "\tSUBROUTINE T(X,\n\t1 Y)\n\tX = NUMBER_OF_PROCESSORS()\n\tEND\n";
    std::vector<std::string> t = lines_of(rewrite_hpf(tabbed, false, "t.hpf"));
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[3], kUse);
    EXPECT_EQ(t[4], "# 3 \"t.hpf\"");
}

// Text past column 72 after ten blank columns is a card sequence field and
// goes; code that runs on past column 72, and blanks inside a string, stay.
TEST(Rewrite, FixedFormSequenceField) {
    const std::string seq = "      IMPLICIT DOUBLE PRECISION (A-H,O-Z)" + std::string(35, ' ') + "DP";
    const std::string longcode = "      X = 1.0 + 2.0" + std::string(50, ' ') + "+ 3.0 + 4.0";
    const std::string instring = "      S = 'A" + std::string(70, ' ') + "B'";
    const std::string src = seq + "\n" + longcode + "\n" + instring + "\n      END\n";
    std::vector<std::string> out = original_lines(rewrite_hpf(src, false, "f.f"));
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], seq.substr(0, 72));
    EXPECT_EQ(out[1], longcode);
    EXPECT_EQ(out[2], instring);
    // free form has no sequence field
    EXPECT_EQ(original_lines(rewrite_hpf(seq + "\n", true, "f.f90"))[0], seq);
}

namespace {

// Names beginning with an underscore get one fixed prefix in code, and only
// there: not in strings, comments, kind suffixes or directives.
TEST(RewriteHpf, UnderscoreNamesTakeOnePrefix) {
    std::string src =
        "x = __DISTR_a__(i) + b_c + 1_8 ! __c\n"
        "call __FILTER_f__('__s', \"__t\")\n"
        "!HPF$ DISTRIBUTE __DISTR_a__(BLOCK)\n";
    std::vector<std::string> l = original_lines(rewrite_hpf(src, true, "a.hpf"));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], "x = hpf_u__DISTR_a__(i) + b_c + 1_8 ! __c");
    EXPECT_EQ(l[1], "call hpf_u__FILTER_f__('__s', \"__t\")");
    EXPECT_EQ(l[2], "!HPF$ DISTRIBUTE __DISTR_a__(BLOCK)");
    // a unit named so is still a unit header
    EXPECT_TRUE(is_unit_header("subroutine __filter_f__(x)"));
}

// The hooks' SETJMP is renamed in code wherever it is the whole name.
TEST(RewriteHpf, SetjmpIsRenamed) {
    std::string src =
        "      CALL SETJMP (3)\n"
        "      call setjmp(4, 'setjmp'//char(0)) ! setjmp\n"
        "      x = my_setjmp + setjmpx + t%setjmp\n";
    std::vector<std::string> l = original_lines(rewrite_hpf(src, false, "a.hpf"));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], "      CALL hpf_SETJMP (3)");
    EXPECT_EQ(l[1], "      call hpf_setjmp(4, 'setjmp'//char(0)) ! setjmp");
    EXPECT_EQ(l[2], "      x = my_setjmp + setjmpx + t%setjmp");
}

}  // namespace
