#include "rewrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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

// The rewritten text without its line markers, and without the USE lines
// of hpf_library unless uses.
std::vector<std::string> original_lines(const std::string &text, bool uses = false) {
    std::vector<std::string> out;
    for (const std::string &l : lines_of(text))
        if (l.rfind("# ", 0) != 0 && (uses || l.find("use hpf_library") == std::string::npos)) out.push_back(l);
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

// A prefix alone on a line: that line becomes blank and the header's next
// line starts the statement, its continuation mark gone (fixed form) or its
// leading '&' gone (free form); a prefix between other lines leaves a blank
// line inside the statement.
TEST(Rewrite, PrefixOnALineOfItsOwn) {
    const std::string fixed =
        "      END\n"
        "      EXTRINSIC(HPF_LOCAL)\n"
        "     & SUBROUTINE S(A,\n"
        "     &   B)\n";
    std::vector<std::string> f = original_lines(rewrite_hpf(fixed, false, "f.hpf"));
    const std::vector<std::string> want_fixed = {"      END", std::string(26, ' '), "       SUBROUTINE S(A,",
                                                 "     &   B)"};
    EXPECT_EQ(f, want_fixed);

    const std::string free =
        "pure &\n"
        "  extrinsic(hpf_local) &\n"
        "  & subroutine t(x)\n"
        "end\n"
        "extrinsic(hpf) &\n"
        "  & subroutine u(x)\n";
    std::vector<std::string> g = original_lines(rewrite_hpf(free, true, "g.f90"));
    const std::vector<std::string> want_free = {"pure &", std::string(24, ' '), "  & subroutine t(x)", "end",
                                                std::string(16, ' '), "    subroutine u(x)"};
    EXPECT_EQ(g, want_free);
}

// The source as the compiler reads it under its line lengths: fixed-form
// lines cut at the length (a card sequence field, code past it, a comment),
// a line that a continuation line follows padded to it; free-form code past
// its length refused on its line, a comment past it kept.
TEST(LineLengths, ReadAsTheCompilerReads) {
    using pghpf::apply_line_lengths;
    const std::string seq = "      IMPLICIT DOUBLE PRECISION (A-H,O-Z)" + std::string(31, ' ') + "00000010";
    const std::string longcode = "      X = 1.0 + 2.0" + std::string(50, ' ') + "+ 3.0 + 4.0";
    const std::string open = "      S = 'A";
    const std::string src = seq + "\n" + longcode + "\n" + open + "\nC a comment line between\n     +B'\n      END\n";
    struct Case {
        size_t length;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {72, {seq.substr(0, 72), longcode.substr(0, 72), open + std::string(72 - open.size(), ' '),
              "C a comment line between", "     +B'", "      END"}},
        {80, {seq, longcode.substr(0, 80), open + std::string(80 - open.size(), ' '), "C a comment line between",
              "     +B'", "      END"}},
        {0, lines_of(src)},
    };
    for (const Case &c : cases) {
        std::vector<std::string> errors;
        EXPECT_EQ(lines_of(apply_line_lengths(src, false, c.length, 0, "f.f", &errors)), c.want) << c.length;
        EXPECT_TRUE(errors.empty());
    }
    // a tab in the label field stands for columns 1 to 6
    EXPECT_EQ(apply_line_lengths("\tX = 1" + std::string(70, ' ') + "+ 2\n", false, 72, 0, "t.f", nullptr),
              "\tX = 1" + std::string(61, ' ') + "\n");
    const std::string free_src = "x = 1.0 + 2.0 + 3.0\ny = 1.0 ! a comment that runs past\nz = 'ab&\n  &cd'\n";
    std::vector<std::string> errors;
    EXPECT_EQ(apply_line_lengths(free_src, true, 72, 12, "g.f90", &errors), free_src);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "g.f90:1: the line runs past column 12 (-ffree-line-length-12), where the compiler cuts it"}));
    errors.clear();
    EXPECT_EQ(apply_line_lengths(free_src, true, 72, 0, "g.f90", &errors), free_src);
    EXPECT_TRUE(errors.empty());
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
    // (the assignment names the distributed array: an exchange point follows)
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[1], "      call hpf_exchange_point()");
    l.erase(l.begin() + 1);
    EXPECT_EQ(l[0], "x = hpf_u__DISTR_a__(i) + b_c + 1_8 ! __c");
    EXPECT_EQ(l[1], "call hpf_u__FILTER_f__('__s', \"__t\")");
    EXPECT_EQ(l[2], "!HPF$ DISTRIBUTE __DISTR_a__(BLOCK)");
    // a unit named so is still a unit header
    EXPECT_TRUE(is_unit_header("subroutine __filter_f__(x)"));
}

// A program's names of the typed statements' module and routine take the
// prefix; in the file of typed statements' module 2 its MODULE and END
// statements and its routine keep theirs, while the program's module of
// that name, used there, is the program's.
TEST(RewriteHpf, TypedStatementNamesAreTheProgramsElsewhere) {
    std::string prog =
        "module NewModule_2\n"
        "contains\n"
        "subroutine newfunction_2(k)\n"
        "call newfunction_10(k, 'newmodule_2', t%newfunction_2, newfunction_2x)\n"
        "end subroutine newfunction_2\n"
        "end module newmodule_2\n";
    std::vector<std::string> l = original_lines(rewrite_hpf(prog, true, "a.f90"));
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0], "module hpf_uNewModule_2");
    EXPECT_EQ(l[2], "subroutine hpf_unewfunction_2(k)");
    EXPECT_EQ(l[3], "call hpf_unewfunction_10(k, 'newmodule_2', t%newfunction_2, newfunction_2x)");
    EXPECT_EQ(l[5], "end module hpf_unewmodule_2");
    std::string typed =
        "      MODULE  newmodule_2\n"
        "      use newmodule_2\n"
        "      use newmodule_1\n"
        "      CONTAINS\n"
        "      subroutine newfunction_2(k)\n"
        "      call newfunction_1(k)\n"
        "      end subroutine newfunction_2\n"
        "      END MODULE newmodule_2\n";
    l = original_lines(rewrite_hpf(typed, true, "foos.f", nullptr, nullptr, true, pghpf::KindFlags(), true, 2));
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[0], "      MODULE  newmodule_2");
    EXPECT_EQ(l[1], "      use hpf_unewmodule_2");
    EXPECT_EQ(l[2], "      use hpf_unewmodule_1");
    EXPECT_EQ(l[4], "      subroutine newfunction_2(k)");
    EXPECT_EQ(l[5], "      call hpf_unewfunction_1(k)");
    EXPECT_EQ(l[6], "      end subroutine newfunction_2");
    EXPECT_EQ(l[7], "      END MODULE newmodule_2");
}

// The tools' CALL HPF_SETJMP compiles to nothing (its lines become
// comments, split ones and those sharing a line too); a labelled one, or one
// under a logical IF, stays. SETJMP, a hand-written hook or the program's
// own routine, stays and is renamed wherever it is the whole name.
TEST(RewriteHpf, SetjmpCallsGoOrAreRenamed) {
    std::string src =
        "      CALL SETJMP (3)\n"
        "      call setjmp(4, 'setjmp'//char(0)) ! setjmp\n"
        "      call\n"
        "     +setjmp (5)\n"
        "      x = 1; call setjmp (6)\n"
        "   10 call setjmp (7)\n"
        "      if (x > 0) call setjmp (8)\n"
        "      x = my_setjmp + setjmpx + t%setjmp\n"
        "      call hpf_setjmp (9)\n"
        "      call hpf_\n"
        "     +setjmp (10)\n"
        "   20 call hpf_setjmp (11)\n";
    std::vector<std::string> l = original_lines(rewrite_hpf(src, false, "a.hpf"));
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[0], "      CALL hpf_uSETJMP (3)");
    EXPECT_EQ(l[1], "      call hpf_usetjmp(4, 'setjmp'//char(0)) ! setjmp");
    EXPECT_EQ(l[2], "      call");
    EXPECT_EQ(l[3], "     +hpf_usetjmp (5)");
    EXPECT_EQ(l[4], "      x = 1; call hpf_usetjmp (6)");
    EXPECT_EQ(l[5], "   10 call hpf_usetjmp (7)");
    EXPECT_EQ(l[6], "      if (x > 0) call hpf_usetjmp (8)");
    EXPECT_EQ(l[7], "      x = my_setjmp + setjmpx + t%setjmp");
    // as the tools insert it
    EXPECT_EQ(l[8], "C      call hpf_setjmp (9)");
    EXPECT_EQ(l[9], "C      call hpf_");
    EXPECT_EQ(l[10], "C     +setjmp (10)");
    EXPECT_EQ(l[11], "   20 call hpf_setjmp (11)");
}

}  // namespace

namespace {

// The source as pghpf gives it to the compiler, without line markers.
std::vector<std::string> without_markers(const std::string &src, bool free_form,
                                         std::vector<std::string> *errors = nullptr) {
    return original_lines(rewrite_hpf(src, free_form, "c.hpf", errors), true);
}

const std::string kUseCopy = "      use hpf_copy, only: ";

// Each unit that refers to a copy routine gets the USE of its name right
// after its header, whatever stands before the call; what the unit itself
// declares of the name gives way.
TEST(RewriteCopy, UnitsGetTheUseOfTheNamesTheyCall) {
    struct Case {
        const char *what;
        bool free_form;
        std::string src, want;
    };
    const Case cases[] = {
        {"an interface block before the call", true,
         "subroutine s(a, b)\n"
         "  interface\n"
         "    subroutine show(x)\n"
         "      integer :: x(:)\n"
         "    end subroutine show\n"
         "  end interface\n"
         "  integer :: a(4), b(4)\n"
         "  call copy1dint(a, b)\n"
         "end subroutine s\n",
         "subroutine s(a, b)\n" + kUseCopy + "copy1dint\n"
         "  interface\n"
         "    subroutine show(x)\n"
         "      integer :: x(:)\n"
         "    end subroutine show\n"
         "  end interface\n"
         "  integer :: a(4), b(4)\n"
         "  call copy1dint(a, b)\n"
         "end subroutine s\n"},
        {"EXTERNAL statements and the unit's own interface body", true,
         "subroutine s(a, b)\n"
         "  external copy1dint\n"
         "  external :: show, pscopy1dint, other\n"
         "  EXTERNAL PSCOPY1DINT, COPY2DINT\n"
         "  interface\n"
         "    subroutine copy2dint(p, q)\n"
         "      integer :: p(:, :), q(:, :)\n"
         "    end subroutine copy2dint\n"
         "  end interface\n"
         "  call copy1dint(a, b)\n"
         "end\n",
         "subroutine s(a, b)\n" + kUseCopy + "copy1dint\n" + kUseCopy + "pscopy1dint\n" + kUseCopy +
             "copy2dint\n"
             "!  external copy1dint\n"
             "  external :: show,              other\n"
             "!  EXTERNAL PSCOPY1DINT, COPY2DINT\n"
             "  interface\n"
             "!    subroutine copy2dint(p, q)\n"
             "!      integer :: p(:, :), q(:, :)\n"
             "!    end subroutine copy2dint\n"
             "  end interface\n"
             "  call copy1dint(a, b)\n"
             "end\n"},
        {"names over continuation lines, mixed case, after a semicolon or a logical IF", true,
         "program p\n"
         "  call copy1d&\n"
         "    &int(a, b)\n"
         "  x = 1; CALL PsCopy2DInt(c, d)\n"
         "  if (x > 0) call copy3dint(e, f)\n"
         "contains\n"
         "  subroutine inner()\n"
         "    call copytotemp(g, h)\n"
         "  end subroutine inner\n"
         "end program p\n",
         "program p\n" + kUseCopy + "copy1dint\n" + kUseCopy + "pscopy2dint\n" + kUseCopy +
             "copy3dint\n"
             "  call copy1d&\n"
             "    &int(a, b)\n"
             "  x = 1; CALL PsCopy2DInt(c, d)\n"
             "  if (x > 0) call copy3dint(e, f)\n"
             "contains\n"
             "  subroutine inner()\n" + kUseCopy + "copytotemp\n"
             "    call copytotemp(g, h)\n"
             "  end subroutine inner\n"
             "end program p\n"},
        {"fixed form: blanks inside names, a name over two lines", false,
         "      SUBROUTINE S(D, DS)\n"
         "      EXTERNAL PS COPY 1D INT\n"
         "      CALL COPY 2D DOUBLE (D, DS)\n"
         "      CALL PSCOPY1D\n"
         "     &INT(A, B)\n"
         "      END\n",
         "      SUBROUTINE S(D, DS)\n" + kUseCopy + "pscopy1dint\n" + kUseCopy + "copy2ddouble\n"
         "C      EXTERNAL PS COPY 1D INT\n"
         "      CALL COPY 2D DOUBLE (D, DS)\n"
         "      CALL PSCOPY1D\n"
         "     &INT(A, B)\n"
         "      END\n"},
        {"a main program without PROGRAM statement", true, "call distribute_item(i)\nend\n",
         kUseCopy + "distribute_item\ncall distribute_item(i)\nend\n"},
        {"other names, strings and comments are no calls", true,
         "subroutine s(a)\n"
         "  integer :: xcopy1dint, copy1dints\n"
         "  call mycopy1dint(a) ! call copy1dint(a, b)\n"
         "  print *, 'call copy1dint(a, b)', t%copy1dint\n"
         "end subroutine s\n",
         "subroutine s(a)\n"
         "  integer :: xcopy1dint, copy1dints\n"
         "  call mycopy1dint(a) ! call copy1dint(a, b)\n"
         "  print *, 'call copy1dint(a, b)', t%copy1dint\n"
         "end subroutine s\n"},
        {"a file that defines a routine of that name keeps it", true,
         "subroutine copy1dint(a, b)\n"
         "  integer :: a(*), b(*)\n"
         "end subroutine copy1dint\n"
         "subroutine s(a, b)\n"
         "  external copy1dint\n"
         "  call copy1dint(a, b)\n"
         "end subroutine s\n",
         "subroutine copy1dint(a, b)\n"
         "  integer :: a(*), b(*)\n"
         "end subroutine copy1dint\n"
         "subroutine s(a, b)\n"
         "  external copy1dint\n"
         "  call copy1dint(a, b)\n"
         "end subroutine s\n"},
    };
    for (const Case &c : cases) {
        std::vector<std::string> errors;
        EXPECT_EQ(without_markers(c.src, c.free_form, &errors), lines_of(c.want)) << c.what;
        EXPECT_TRUE(errors.empty()) << c.what;
    }
}

// A routine named as a copy routine that another source of the program
// defines is the program's own there too: no USE of that name, its
// EXTERNAL kept; interface bodies define nothing.
TEST(RewriteCopy, ARoutineAnotherSourceDefinesIsTheProgramsOwn) {
    const std::string other = "subroutine copy1dint(a, b)\n"
                              "  integer :: a(*), b(*)\n"
                              "end subroutine copy1dint\n"
                              "module m\n"
                              "contains\n"
                              "  integer function distribute_item(i)\n"
                              "    integer :: i\n"
                              "    distribute_item = i\n"
                              "  end function distribute_item\n"
                              "end module m\n"
                              "subroutine s\n"
                              "  interface\n"
                              "    subroutine copy2dint(p, q)\n"
                              "      integer :: p(:, :), q(:, :)\n"
                              "    end subroutine copy2dint\n"
                              "  end interface\n"
                              "end subroutine s\n";
    std::vector<std::string> own = pghpf::copy_routines_defined(other, true);
    EXPECT_EQ(own, (std::vector<std::string>{"copy1dint", "distribute_item"}));

    const std::string src = "subroutine t(a, b, c, d)\n"
                            "  external copy1dint\n"
                            "  call copy1dint(a, b)\n"
                            "  call copy2dint(c, d)\n"
                            "end subroutine t\n";
    std::vector<std::string> errors;
    EXPECT_EQ(original_lines(rewrite_hpf(src, true, "t.hpf", &errors, nullptr, true, pghpf::KindFlags(), true, -1,
                                         own),
                             true),
              lines_of("subroutine t(a, b, c, d)\n" + kUseCopy + "copy2dint\n"
                       "  external copy1dint\n"
                       "  call copy1dint(a, b)\n"
                       "  call copy2dint(c, d)\n"
                       "end subroutine t\n"));
    EXPECT_TRUE(errors.empty());
}

// A call in an included file counts for the unit that includes it, through
// the reader the driver gives; included files may include others.
TEST(RewriteCopy, IncludedCallsCount) {
    const std::map<std::string, std::string> files = {{"a.inc", "  include 'b.inc'\n"},
                                                      {"b.inc", "  call copy1dint(a, b)\n"}};
    std::vector<std::string> asked;
    pghpf::IncludeReader reader = [&](const std::string &name, std::string *text) {
        asked.push_back(name);
        auto f = files.find(name);
        if (f == files.end()) return false;
        *text = f->second;
        return true;
    };
    const std::string src = "subroutine s(a, b)\n  include \"a.inc\"\n  include 'none.inc'\nend\n";
    std::vector<std::string> out = original_lines(rewrite_hpf(src, true, "s.hpf", nullptr, reader), true);
    EXPECT_EQ(out, lines_of("subroutine s(a, b)\n" + kUseCopy + "copy1dint\n  include \"a.inc\"\n"
                            "  include 'none.inc'\nend\n"));
    EXPECT_EQ(asked, std::vector<std::string>({"a.inc", "b.inc", "none.inc"}));
}

// Inserted lines keep the compiler's line numbers those of the source.
TEST(RewriteCopy, LineMarkersFollowTheUse) {
    std::vector<std::string> out =
        lines_of(rewrite_hpf("! c\nsubroutine s\n  interface\n  end interface\n  call copy1dint(a, b)\nend\n",
                             true, "c.hpf"));
    ASSERT_GE(out.size(), 5u);
    EXPECT_EQ(out[3], kUseCopy + "copy1dint");
    EXPECT_EQ(out[4], "# 3 \"c.hpf\"");
}

// A copy routine's interface body in a generic block cannot give way: the
// driver says so, with file and line, instead of compiling a wrong call.
TEST(RewriteCopy, AGenericInterfaceOfACopyRoutineIsRefused) {
    const std::string src =
        "subroutine s(a, b)\n"
        "  interface gather\n"
        "    subroutine copy1dint(p, q)\n"
        "      integer :: p(:), q(:)\n"
        "    end subroutine copy1dint\n"
        "  end interface\n"
        "  call gather(a, b)\n"
        "  call copy1dint(a, b)\n"
        "end subroutine s\n";
    std::vector<std::string> errors;
    without_markers(src, true, &errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("c.hpf:3: an interface body for copy1dint in a generic", 0), 0u) << errors[0];
    // a call through the generic name alone would reach the routine's other
    // form just the same
    errors.clear();
    without_markers("      SUBROUTINE S(A, B)\n      INTERFACE GATHER\n      SUBROUTINE COPY1DINT(P, Q)\n"
                    "      END SUBROUTINE\n      END INTERFACE\n      CALL GATHER(A, B)\n      END\n",
                    false, &errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("c.hpf:3: ", 0), 0u) << errors[0];
}

}  // namespace

// The call sets' hooks and scalar registrations become tests in the program:
// a hook counts down and calls only past the count or near a breakpoint's
// line (the next hook of straight-line code tests that line only); a registration of a unit that is not RECURSIVE calls only while its
// site is not settled (a scalar, whose address the program stores), or when
// its site's words do not hold the array's address and shape; a RECURSIVE
// unit's scalar stores its address in a slot of the frame's own, and its
// hook names the frame's slots while it calls; a
// labelled hook, which may end a DO, stays one statement; an array dummy's
// address is its first element's, and one that may be a section (its
// attribute computed) calls while it is not contiguous. Others (a RECURSIVE
// unit's array, the once block's) stay calls.
TEST(QuickCalls, HooksAndScalarRegistrationsBecomeTests) {
    const std::string src =
        "      function f(x, a, n, s)\n"
        "      integer :: hpf_ind_0,hpf_ind_1,hpf_ind_2,hpf_regonce\n"
        "      real x, a(n), loc, s(:)\n"
        "      data hpf_regonce /0/\n"
        "      if (hpf_regonce .eq. 0) then\n"
        "         call hpf_register_var (551,hpf_ind_2,k,\"k\"//hpf_char(0),0,\"f\"//hpf_char(0),536871424,0)\n"
        "         hpf_regonce = 1\n"
        "      endif\n"
        "      call hpf_register_var (553,hpf_ind_0,x,\"x\"//hpf_char(0),0,\"f\"//hpf_char(0),536871168,0)\n"
        "      call hpf_register_var (553,hpf_ind_1,a,\"a\"//hpf_char(0),1,\"f\"//hpf_char(0),536871170,0,hpf_lbound (a),\n"
        "     +hpf_ubound (a))\n"
        "      call hpf_register_var (553,hpf_ind_2,s,\"s\"//hpf_char(0),1,\"f\"//hpf_char(0),hpf_merge (536871170,1610612994,\n"
        "     +hpf_is_contiguous (s)),0,hpf_lbound (s),hpf_ubound (s))\n"
        "      call hpf_server (70,\"f\"//hpf_char(0),\"f.f\"//hpf_char(0))\n"
        "      f = x\n"
        "   10 call hpf_server (71,\"f\"//hpf_char(0),\"f.f\"//hpf_char(0))\n"
        "      end\n"
        "      recursive subroutine r(y, w)\n"
        "      call hpf_register_var (553,hpf_ind_0,y,\"y\"//hpf_char(0),0,\"r\"//hpf_char(0),256,0)\n"
        "      call hpf_register_var (553,hpf_ind_1,w,\"w\"//hpf_char(0),1,\"r\"//hpf_char(0),2,0,hpf_lbound (w),hpf_ubound (w))\n"
        "      call hpf_server (80,\"r\"//hpf_char(0),\"f.f\"//hpf_char(0))\n"
        "   20 call hpf_server (81,\"r\"//hpf_char(0),\"f.f\"//hpf_char(0))\n"
        "      end\n"
        "      subroutine b(z)\n"
        "      use hpf_batch_calls\n"
        "      implicit real(kind=8) (a-h)\n"
        "      real z, v(2, 3)\n"
        "      user = 1\n"
        "      call hpf_register_var (4,hpf_ivar_id,z,'z',0,hpf_shape (z),19)\n"
        "      call hpf_configure (hpf_ivar_id,HPF_PORT)\n"
        "      call hpf_register_var (4,hpf_ivar_id,v,'v',2,hpf_shape (v),19)\n"
        "      call hpf_configure (hpf_ivar_id,HPF_PORT)\n"
        "      call hpf_server (20,-3,0)\n"
        "      call hpf_server (21,(-1000019),0)\n"
        "      end\n"
        "      recursive subroutine c(z)\n"
        "      use hpf_batch_calls\n"
        "      call hpf_register_var (4,hpf_ivar_id,z,'z',0,hpf_shape (z),25)\n"
        "      call hpf_configure (hpf_ivar_id,HPF_PORT)\n"
        "      end\n";
    const std::string use =
        "      use hpf_quick_state, only: hpf_run_count, hpf_ask_at, hpf_break_bits, hpf_reg_word, hpf_reg_kept, hpf_loc => loc";
    // the newer set's registrations go through a pointer; the batch set's
    // have their interface
    const std::string pointer_use = "      use hpf_call_names, only: hpf_reg_entry => hpf_register_var";
    const std::string pointer = "      procedure(), pointer :: hpf_register_var => hpf_reg_entry";
    const std::vector<std::string> want = {
        "      function f(x, a, n, s)",
        use,
        pointer_use,
        pointer,
        "      integer(8), save :: hpf_regw(8) = -2",
        "      integer :: hpf_ind_0,hpf_ind_1,hpf_ind_2,hpf_regonce",
        "      real x, a(n), loc, s(:)",
        "      data hpf_regonce /0/",
        "      if (hpf_regonce .eq. 0) then",
        "         call hpf_register_var (551,hpf_ind_2,k,\"k\"//hpf_char(0),0,\"f\"//hpf_char(0),536871424,0)",
        "         hpf_regonce = 1",
        "      endif",
        "      hpf_regw(2) = hpf_loc(x)",
        "      if (hpf_regw(1) .ne. 1) then",
        "      hpf_reg_word = hpf_loc(hpf_regw(1))",
        "      call hpf_register_var (553,hpf_ind_0,x,\"x\"//hpf_char(0),0,\"f\"//hpf_char(0),536871168,0)",
        "      end if",
        "      if (hpf_regw(3) .ne. hpf_loc(a(hpf_lbound(a, 1))) .or. hpf_regw(4) .ne. hpf_lbound(a, 1) .or. hpf_regw(5) .ne. hpf_ubound(a, 1)) then",
        "      hpf_reg_word = hpf_loc(hpf_regw(3))",
        "      call hpf_register_var (553,hpf_ind_1,a,\"a\"//hpf_char(0),1,\"f\"//hpf_char(0),536871170,0,hpf_lbound (a),",
        "     +hpf_ubound (a))",
        "      end if",
        "      if (hpf_regw(6) .ne. hpf_loc(s(hpf_lbound(s, 1))) .or. hpf_regw(7) .ne. hpf_lbound(s, 1) .or. hpf_regw(8) .ne. hpf_ubound(s, 1) .or. .not. hpf_is_contiguous(s)) then",
        "      hpf_reg_word = hpf_loc(hpf_regw(6))",
        "      call hpf_register_var (553,hpf_ind_2,s,\"s\"//hpf_char(0),1,\"f\"//hpf_char(0),hpf_merge (536871170,1610612994,",
        "     +hpf_is_contiguous (s)),0,hpf_lbound (s),hpf_ubound (s))",
        "      end if",
        "      if (hpf_run_count .ge. hpf_ask_at .or. hpf_break_bits(1) .ne. 0) call hpf_server_due (70,\"f\"//hpf_char(0),\"f.f\"//hpf_char(0))",
        "      hpf_run_count = hpf_run_count + 1",
        "      f = x",
        "      hpf_run_count = hpf_run_count + 1",
        "   10 if (hpf_run_count .ge. hpf_ask_at .or. hpf_break_bits(1) .ne. 0) call hpf_server_due (71,\"f\"//hpf_char(0),\"f.f\"//hpf_char(0))",
        "      hpf_run_count = hpf_run_count + 1",
        "      end",
        "      recursive subroutine r(y, w)",
        use,
        "      use hpf_quick_state, only: hpf_stop_slots",
        pointer_use,
        pointer,
        "      integer(8), save :: hpf_regw(3) = -2",
        "      integer(8), volatile :: hpf_regf(3)",
        "      hpf_regf(1) = hpf_loc(hpf_regf(1))",
        "      hpf_regf(2) = hpf_loc(hpf_regw(1))",
        "      hpf_regf(3) = hpf_loc(y)",
        "      if (hpf_regw(1) .ne. 1) then",
        "      hpf_regw(2) = hpf_loc(hpf_regf(1))",
        "      hpf_regw(3) = 3",
        "      hpf_reg_word = -hpf_loc(hpf_regw(1))",
        "      call hpf_register_var (553,hpf_ind_0,y,\"y\"//hpf_char(0),0,\"r\"//hpf_char(0),256,0)",
        "      end if",
        "      call hpf_register_var (553,hpf_ind_1,w,\"w\"//hpf_char(0),1,\"r\"//hpf_char(0),2,0,hpf_lbound (w),hpf_ubound (w))",
        "      if (hpf_run_count .ge. hpf_ask_at .or. hpf_break_bits(1) .ne. 0) then",
        "      hpf_stop_slots = hpf_loc(hpf_regf(1))",
        "      call hpf_server_due (80,\"r\"//hpf_char(0),\"f.f\"//hpf_char(0))",
        "      hpf_stop_slots = 0",
        "      end if",
        "      hpf_run_count = hpf_run_count + 1",
        "      hpf_run_count = hpf_run_count + 1",
        "   20 if (hpf_run_count .ge. hpf_ask_at .or. hpf_break_bits(1) .ne. 0) call hpf_server_due (81,\"r\"//hpf_char(0),\"f.f\"//hpf_char(0))",
        "      hpf_run_count = hpf_run_count + 1",
        "      end",
        "      subroutine b(z)",
        use,
        "      use hpf_batch_calls",
        "      implicit real(kind=8) (a-h)",
        "      integer(8), save :: hpf_regw(5) = -2",
        "      real z, v(2, 3)",
        "      user = 1",
        "      hpf_regw(2) = hpf_loc(z)",
        "      if (hpf_regw(1) .ne. 1) then",
        "      hpf_reg_word = hpf_loc(hpf_regw(1))",
        "      call hpf_register_var (4,hpf_ivar_id,z,'z',0,hpf_shape (z),19)",
        "      call hpf_configure (hpf_ivar_id,HPF_PORT)",
        "      end if",
        "      if (hpf_regw(3) .ne. hpf_loc(v) .or. hpf_regw(4) .ne. hpf_size(v, 1) .or. hpf_regw(5) .ne. hpf_size(v, 2) .or. .not. hpf_is_contiguous(v)) then",
        "      hpf_reg_word = hpf_loc(hpf_regw(3))",
        "      hpf_reg_kept = hpf_loc(v)",
        "      call hpf_register_var (4,hpf_ivar_id,v,'v',2,hpf_shape (v),19)",
        "      call hpf_configure (hpf_ivar_id,HPF_PORT)",
        "      end if",
        "      if (hpf_run_count .ge. hpf_ask_at .or. hpf_break_bits(0) .ne. 0) call hpf_bserver_due (20,-3,0)",
        "      hpf_run_count = hpf_run_count + 1",
        "      if (hpf_run_count .ge. hpf_ask_at .or. hpf_break_bits(0) .ne. 0) call hpf_bserver_due (21,(-1000019),0)",
        "      hpf_run_count = hpf_run_count + 1",
        "      end",
        "      recursive subroutine c(z)",
        use,
        "      use hpf_quick_state, only: hpf_stop_slots",
        "      use hpf_batch_calls",
        "      integer(8), save :: hpf_regw(3) = -2",
        "      integer(8), volatile :: hpf_regf(3)",
        "      hpf_regf(1) = hpf_loc(hpf_regf(1))",
        "      hpf_regf(2) = hpf_loc(hpf_regw(1))",
        "      hpf_regf(3) = hpf_loc(z)",
        "      if (hpf_regw(1) .ne. 1) then",
        "      hpf_regw(2) = hpf_loc(hpf_regf(1))",
        "      hpf_regw(3) = 3",
        "      hpf_reg_word = -hpf_loc(hpf_regw(1))",
        "      call hpf_register_var (4,hpf_ivar_id,z,'z',0,hpf_shape (z),25)",
        "      call hpf_configure (hpf_ivar_id,HPF_PORT)",
        "      end if",
        "      end",
    };
    std::string out = rewrite_hpf(src, false, "q.f");
    EXPECT_EQ(original_lines(out), want) << out;
}

// An array's test takes its first element's address only where that is
// the array's own, without a copy, and bounds are not checked: a dummy that
// is neither POINTER nor ALLOCATABLE; a local, a POINTER or ALLOCATABLE
// dummy (unassociated, unallocated) and a checked build keep its LOC.
TEST(QuickCalls, AnArrayDummysAddressIsItsFirstElements) {
    struct Case {
        const char *decl;
        bool checked;
        const char *at;
    } cases[] = {
        {"      real a(:, :)\n", false, "a(hpf_lbound(a, 1), hpf_lbound(a, 2))"},
        {"      REAL A(N, 2)\n", false, "a(hpf_lbound(a, 1), hpf_lbound(a, 2))"},
        {"      real a(:, :)\n", true, "a"},
        {"      real, pointer :: a(:, :)\n", false, "a"},
        {"      real a(:, :)\n      allocatable a\n", false, "a"},
        {"      real a(:, :)\n      pointer :: a\n", false, "a"},
    };
    for (const Case &c : cases) {
        std::string src = std::string("      subroutine g(n, a)\n") + c.decl +
                          "      real b(2, 2)\n"
                          "      call hpf_register_var (553,hpf_ind_0,a,\"a\"//hpf_char(0),2,\"g\"//hpf_char(0),536871170,0,hpf_lbound (a),\n"
                          "     +hpf_ubound (a))\n"
                          "      call hpf_register_var (553,hpf_ind_1,b,\"b\"//hpf_char(0),2,\"g\"//hpf_char(0),536871170,0,hpf_lbound (b),\n"
                          "     +hpf_ubound (b))\n"
                          "      end\n";
        std::string out = rewrite_hpf(src, false, "g.f", nullptr, nullptr, true, pghpf::KindFlags(), !c.checked);
        EXPECT_NE(out.find(std::string("if (hpf_regw(1) .ne. hpf_loc(") + c.at + ") .or. hpf_regw(2) .ne. hpf_lbound(a, 1)"),
                  std::string::npos) << c.decl << out;
        EXPECT_NE(out.find("if (hpf_regw(6) .ne. hpf_loc(b) .or."), std::string::npos) << out;
    }
}

// A registration whose address nothing of the program keeps stores it in
// hpf_reg_kept first (so the compiler keeps the variable in memory that a
// hook may read and write): a main program's variables, with PROGRAM or
// without, in both call sets; not a named constant, a dummy, a POINTER or
// an ALLOCATABLE.
TEST(QuickCalls, RegisteredAddressesAreKept) {
    const std::string src =
        "      program p\n"
        "      parameter (n = 3)\n"
        "      real, pointer :: q(:)\n"
        "      real, allocatable :: r(:)\n"
        "      call hpf_register_var (551,hpf_ind_0,n,\"n\"//hpf_char(0),0,\"p\"//hpf_char(0),536871424,0)\n"
        "      call hpf_register_var (551,hpf_ind_1,i,\"i\"//hpf_char(0),0,\"p\"//hpf_char(0),536870912,0)\n"
        "      call hpf_register_var (553,hpf_ind_2,q,\"q\"//hpf_char(0),1,\"p\"//hpf_char(0),536870914,0,hpf_lbound (q),\n"
        "     +hpf_ubound (q))\n"
        "      call hpf_register_var (553,hpf_ind_3,r,\"r\"//hpf_char(0),1,\"p\"//hpf_char(0),536870914,0,hpf_lbound (r),\n"
        "     +hpf_ubound (r))\n"
        "      call hpf_register_var (553,hpf_ind_4,_t,\"t\"//hpf_char(0),0,\"p\"//hpf_char(0),536870912,0)\n"
        "      do i = 1, n\n"
        "      call hpf_server (9,\"p\"//hpf_char(0),\"p.f\"//hpf_char(0))\n"
        "      end do\n"
        "      end\n";
    std::string out = rewrite_hpf(src, false, "p.f");
    std::vector<std::string> lines = original_lines(out);
    std::vector<std::string> kept;
    for (const std::string &l : lines)
        if (l.find("hpf_reg_kept =") != std::string::npos) kept.push_back(l);
    EXPECT_EQ(kept, (std::vector<std::string>{"      hpf_reg_kept = hpf_loc(i)", "      hpf_reg_kept = hpf_loc(hpf_u_t)"}))
        << out;
    EXPECT_NE(out.find("      program p\n      use hpf_quick_state, only:"), std::string::npos) << out;

    const std::string batch =
        "      use hpf_batch_calls\n"
        "      real v(2)\n"
        "      call hpf_register_var (4,hpf_ivar_id,v,'v',1,hpf_shape (v),5)\n"
        "      call hpf_configure (hpf_ivar_id,HPF_PORT)\n"
        "      call hpf_register_var (1,hpf_ivar_id,0,'m',(-7),hpf_shape (0),5)\n"
        "      call hpf_configure (hpf_ivar_id,HPF_PORT)\n"
        "      end\n";
    lines = original_lines(out = rewrite_hpf(batch, false, "b.f"));
    auto at = std::find(lines.begin(), lines.end(), "      hpf_reg_kept = hpf_loc(v)");
    ASSERT_NE(at, lines.end()) << out;
    EXPECT_EQ(*(at + 1), "      call hpf_register_var (4,hpf_ivar_id,v,'v',1,hpf_shape (v),5)") << out;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string &l) { return l.find("hpf_reg_kept =") != std::string::npos; }),
              1) << out;
    EXPECT_EQ(lines.front().rfind("      use hpf_quick_state, only:", 0), 0u) << out;
}

// Every hook outside a nest or unit written twice counts: it tests the
// run's count and adds one to it (the flags below once told the hooks at
// loop heads and branches from the others, which tested their line's word
// only). Every loop, by DO or by GO TO, passes a counted hook.
TEST(QuickCalls, EveryLoopPassesACountedHook) {
    const std::vector<std::pair<std::string, bool>> body = {
        {"      s = 0", true},                 // hook 1: the unit's first
        {"      do 10 i = 1, n", false},
        {"         s = s + a(i)", true},       // hook 3: after DO
        {"         a(i) = s", false},
        {"   10 continue", false},
        {"   20 s = s - 1", true},             // hook 6: after a labelled statement
        {"      if (s .gt. 0) go to 20", true},  // hook 7: after label 20, where GO TO 20 goes
        {"      if (s .lt. 0) then", false},
        {"         s = 1", false},
        {"         call g(s)", false},
        {"      else", false},                 // (no hook of its own)
        {"         s = 3", false},
        {"      end if", false},
        {"      outer: do while (s .gt. 0)", false},
        {"         s = s - 1", true},          // hook 15: after a named DO
        {"      end do outer", false},
        {"      write (*,*) s", false},
        {"   40 if (s .lt. (0)) then", false},  // GO TO 40 comes here, past its hook
        {"         s = 1", true},              // hook 19: the first of each branch from label 40
        {"         s = 2", false},
        {"      else if (s .gt. 5) then", false},
        {"         s = 3", true},              // hook 22
        {"      end if", false},
        {"      if (s .gt. 9) go to 40", true},  // hook 24: the branches may have passed no hook
        {"      s = s + 1", false},
    };
    std::string src = "      subroutine g(a, n)\n      real a(n)\n";
    std::vector<std::pair<int, bool>> want;
    int line = 0;
    for (const auto &b : body) {
        ++line;
        bool hooked = b.first.find("else") == std::string::npos && b.first.find("end ") == std::string::npos;
        if (hooked) {
            src += "      call hpf_server (" + std::to_string(line) + ",\"g\"//hpf_char(0),\"g.f\"//hpf_char(0))\n";
            want.push_back({line, b.second});
        }
        src += b.first + "\n";
    }
    // A labelled hook (here a DO's last statement) stays one statement
    // that keeps its label, and counts.
    auto hook = [](int n) { return "call hpf_server (" + std::to_string(n) + ",\"g\"//hpf_char(0),\"g.f\"//hpf_char(0))\n"; };
    src += "      do 30 k = 1, n\n      " + hook(100) + "         s = s + 1\n   30 " + hook(101) + "      " +
           hook(102) + "      s = 0\n";
    want.insert(want.end(), {{100, true}, {101, true}, {102, false}});
    src += "      end\n";
    std::string out = rewrite_hpf(src, false, "q.f");
    // (the count grows before it too, inside the DO it ends)
    EXPECT_NE(out.find("\n      hpf_run_count = hpf_run_count + 1\n# 51 \"q.f\"\n"
                       "   30 if (hpf_run_count .ge. hpf_ask_at .or. hpf_break_bits(1) .ne. 0) call hpf_server_due (101,"),
              std::string::npos) << out;
    for (const auto &w : want) {
        std::string n = " (" + std::to_string(w.first) + ",";
        bool due = out.find("call hpf_server_due" + n) != std::string::npos;
        bool marked = out.find("call hpf_server_marked" + n) != std::string::npos;
        // (every hook outside a nest or unit written twice counts now)
        EXPECT_TRUE(due && !marked) << "hook " << w.first << "\n" << out;
    }
}

// Where the test that picks a plain copy stands, from `from` on; npos when
// none.
size_t plain_head(const std::string &out, size_t from = 0) {
    return out.find("      if (hpf_run_count .lt. hpf_ask_at", from);
}

// A counted DO nest whose statements call nothing runs a plain copy, its
// hooks left out, while the run time asks nothing of its lines (the words
// of its hooks' lines; all ones while stepping) and no look is due; one
// that calls a routine (a CALL, or a function: a name with arguments that
// the unit does not register and no intrinsic) keeps its hooks only, its
// inner nests are copied;
// DO WHILE, DO CONCURRENT, labels and construct names keep a nest whole.
TEST(QuickCalls, LoopNestsRunAPlainCopy) {
    auto hook = [](int n) { return "      call hpf_server (" + std::to_string(n) + ",10,1)\n"; };
    std::string src = "      subroutine g(a, n, s)\n      real a(n)\n"
                      "      call hpf_register_var (4,hpf_ivar_id,a,'a',1,hpf_shape (a),10)\n"
                      "      call hpf_configure (hpf_ivar_id,HPF_PORT)\n" + hook(3) +
                      "      do j = 1, n\n" + hook(4) + "      do i = 1, n\n" + hook(5) +
                      "      a(i) = a(i) + j\n      end do\n" + hook(70) + "      s = s + a(j)\n      end do\n" +
                      hook(9) + "      do k = 1, n\n" + hook(10) + "      call h(k)\n" + hook(11) +
                      "      do i = 1, n\n" + hook(12) + "      s = s + a(i)\n      end do\n      end do\n" +
                      hook(15) + "      do while (s .gt. 0)\n" + hook(16) + "      s = s - 1\n      end do\n" +
                      hook(18) + "      do i = 1, n\n" + hook(19) + "   20 s = s + 1\n      end do\n" +
                      hook(21) + "      outer: do i = 1, n\n" + hook(22) + "      s = s + 2\n      end do outer\n" +
                      hook(24) + "      do concurrent (i = 1:n)\n" + hook(25) + "      a(i) = 0\n      end do\n" +
                      hook(27) + "      do i = 1, n\n" + hook(28) + "      s = s - sqrt(a(i))\n      end do\n" +
                      hook(30) + "      do i = 1, n\n" + hook(31) + "      s = s + f(i)\n      end do\n      end\n";
    std::string out = rewrite_hpf(src, false, "q.f");
    const std::string head = "      if (hpf_run_count .lt. hpf_ask_at";
    // the first nest (hooks on lines 4, 5, 70: words 0 and 1) and the inner
    // nest of the loop that calls h
    size_t first = plain_head(out);
    ASSERT_NE(first, std::string::npos) << out;
    const std::string copied = head + " .and. hpf_break_bits(0) .eq. 0 .and. hpf_break_bits(1) .eq. 0) then\n"
               "# 6 \"q.f\"\n      do j = 1, n\n# 8 \"q.f\"\n      do i = 1, n\n"
               "# 10 \"q.f\"\n      a(i) = a(i) + j\n      end do\n"
               "# 13 \"q.f\"\n      s = s + a(j)\n      end do\n      else\n# 6 \"q.f\"\n      do j = 1, n\n";
    EXPECT_EQ(out.substr(first, copied.size()), copied)
        << out;
    size_t second = plain_head(out, first + 1);
    ASSERT_NE(second, std::string::npos) << out;
    // (the nest after the named DO and DO CONCURRENT; not the last, whose
    // f(i) is no variable of the unit's nor an intrinsic: it may call)
    size_t third = plain_head(out, second + 1);
    ASSERT_NE(third, std::string::npos) << out;
    EXPECT_EQ(plain_head(out, third + 1), std::string::npos) << out;
    EXPECT_LT(out.find("do concurrent"), third) << out;
    EXPECT_EQ(out.find("do concurrent", third), std::string::npos) << out;
    EXPECT_NE(out.find("      do i = 1, n\n# 22 \"q.f\"\n      s = s + a(i)\n      end do\n      else\n", second), std::string::npos)
        << out;
    EXPECT_LT(out.find("call h(k)"), second) << out;  // the loop that calls stays one copy
    // the copy holds no hook; the hooked copy is the call sets'
    std::string plain = out.substr(first, out.find("      else\n", first) - first);
    EXPECT_EQ(plain.find("hpf_bserver"), std::string::npos) << plain;
    // the hooked copy's hooks test their line's word only: both copies pass
    // the same count
    EXPECT_NE(out.find("call hpf_bserver_marked (5,10,1)"), std::string::npos) << out;
    EXPECT_EQ(out.find("call hpf_bserver_due (5,10,1)"), std::string::npos) << out;
    EXPECT_NE(out.find("call hpf_bserver_due (10,10,1)"), std::string::npos) << out;
    EXPECT_LT(out.find("      end if\n", first), second) << out;
}

// The batch set's serial and local copies of a registered array (the
// instrumenter's __DISTR_x__ and __LOCAL_x__, kept beside each assignment)
// are arrays of the unit: a nest that writes them is copied, its plain copy
// keeping those assignments; another name beginning with an underscore may
// still call.
TEST(QuickCalls, NestsWritingSerialCopiesRunAPlainCopy) {
    struct Case {
        const char *store;
        bool copied;
    } cases[] = {{"      __DISTR_a__(i) = a(i)\n", true},
                 {"      __LOCAL_a__(i) = a(i)\n", true},
                 {"      __DISTR_b__(i) = a(i)\n", false},  // b is not registered
                 {"      s = __filter_a(i)\n", false}};
    for (const Case &c : cases) {
        std::string src = "      subroutine g(a, n, s)\n      real a(n)\n"
                          "      call hpf_register_var (4,hpf_ivar_id,a,'a',1,hpf_shape (a),10)\n"
                          "      call hpf_configure (hpf_ivar_id,HPF_PORT)\n"
                          "      call hpf_server (5,10,1)\n      do i = 1, n\n"
                          "      call hpf_server (7,10,1)\n      a(i) = a(i) + 1\n" +
                          std::string(c.store) + "      end do\n      end\n";
        std::string out = rewrite_hpf(src, false, "q.f");
        size_t head = plain_head(out);
        EXPECT_EQ(head != std::string::npos, c.copied) << c.store << out;
        if (head == std::string::npos) continue;
        std::string plain = out.substr(head, out.find("      else\n", head) - head);
        std::string store = c.store + 6;
        EXPECT_NE(plain.find(store.substr(0, 2) == "__" ? "hpf_u" + store : store), std::string::npos) << plain;
        EXPECT_EQ(plain.find("hpf_bserver"), std::string::npos) << plain;
    }
}

// A unit that calls nothing runs a plain copy from its registrations on,
// without them or its hooks, while nothing is asked of its lines; a main
// program, a RECURSIVE unit, a host, and a unit that calls, loops without
// count or holds a label keep one copy.
TEST(QuickCalls, SmallUnitsRunAPlainCopy) {
    auto hook = [](int n) { return "      call hpf_server (" + std::to_string(n) + ",10,0)\n"; };
    auto unit = [&](const std::string &header, const std::string &body, const std::string &end) {
        return header + "      real a(n)\n      integer hpf_regonce\n      data hpf_regonce /0/\n"
               "      if (hpf_regonce .eq. 0) then\n"
               "         call hpf_register_var (1,hpf_ivar_id,0,'dp',(-7),hpf_shape (0),10)\n"
               "         call hpf_configure (hpf_ivar_id,HPF_PORT)\n         hpf_regonce = 1\n      endif\n"
               "      call hpf_register_var (4,hpf_ivar_id,a,'a',1,hpf_shape (a),10)\n"
               "      call hpf_configure (hpf_ivar_id,HPF_PORT)\n"
               "      call hpf_register_var (1,hpf_ivar_id,n,'n',0,hpf_shape (n),10)\n"
               "      call hpf_configure (hpf_ivar_id,HPF_PORT)\n" +
               hook(14) + body + hook(70) + end;
    };
    const std::string head = "      if (hpf_run_count .lt. hpf_ask_at";
    const std::string body = "      s = 0\n      if (n .gt. 1) then\n      s = a(1)\n      end if\n";
    std::string out = rewrite_hpf(unit("      subroutine g(a, n, s)\n", body, "      end\n"), false, "q.f");
    size_t at = plain_head(out);
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_EQ(out.substr(at, out.find("      else\n", at) - at),
              head + " .and. hpf_break_bits(0) .eq. 0 .and. hpf_break_bits(1) .eq. 0) then\n"
                     "# 15 \"q.f\"\n" + body) << out;
    EXPECT_LT(out.find("      integer hpf_regonce"), at) << out;
    // the hooked copy: registrations and hooks as the call sets wrote them
    size_t hooked = out.find("      else\n", at);
    EXPECT_NE(out.find("if (hpf_regonce .eq. 0)", hooked), std::string::npos) << out;
    EXPECT_NE(out.find("call hpf_bserver_marked (14,10,0)", hooked), std::string::npos) << out;
    EXPECT_NE(out.find("      end if\n# 20 \"q.f\"\n      end\n", hooked), std::string::npos) << out;
    const struct {
        const char *why, *header, *body;
    } kept[] = {
        {"main program", "      program g\n", "      s = 1\n"},
        {"RECURSIVE", "      recursive subroutine g(a, n, s)\n", "      s = 1\n"},
        {"a call", "      subroutine g(a, n, s)\n", "      call h(s)\n"},
        {"a function of the program", "      subroutine g(a, n, s)\n", "      s = f(n)\n"},
        {"DO WHILE", "      subroutine g(a, n, s)\n", "      do while (s .gt. 0)\n      s = s - 1\n      end do\n"},
        {"a label", "      subroutine g(a, n, s)\n", "   20 s = 1\n"},
        {"a labelled hook", "      subroutine g(a, n, s)\n", "   20 call hpf_server (15,10,0)\n      s = 1\n"},
        {"ALLOCATE", "      subroutine g(a, n, s)\n", "      allocate(b(n))\n"},
    };
    for (const auto &k : kept) {
        std::string o = rewrite_hpf(unit(k.header, k.body, "      end\n"), false, "q.f");
        EXPECT_EQ(plain_head(o), std::string::npos) << k.why << "\n" << o;
    }
    std::string host = unit("      subroutine g(a, n, s)\n", "      s = 1\n",
                            "      contains\n      subroutine h\n      end subroutine\n      end\n");
    EXPECT_EQ(plain_head(rewrite_hpf(host, false, "q.f")), std::string::npos) << host;
}

// A small unit that calls nothing hooked and needs no explicit interface
// gets a twin, its plain copy alone (a function's result keeps the
// unit's name); a nest and a single statement whose calls all go to
// twins run a plain copy that calls the twins, under the test of the
// twins' words too, and the twins' hooks count in neither copy. A unit
// with an assumed-shape dummy gets none, and its callers keep one copy.
TEST(QuickCalls, SmallUnitsHaveTwins) {
    auto hook = [](int n) { return "      call hpf_server (" + std::to_string(n) + ",10,0)\n"; };
    auto reg = [](const char *v) {
        return std::string("      call hpf_register_var (1,hpf_ivar_id,") + v + ",'" + v + "',0,hpf_shape (" + v +
               "),10)\n      call hpf_configure (hpf_ivar_id,HPF_PORT)\n";
    };
    std::string src = "      subroutine bump(c, k)\n      real c\n      integer k\n" + reg("c") + hook(5) +
                      "      c = c + k\n      end\n"
                      "      real function f(x)\n      real x\n" + reg("x") + hook(70) + "      f = 2 * x\n      end\n"
                      "      subroutine shaped(a)\n      real a(:)\n" + reg("a") + hook(200) +
                      "      a(1) = 0\n      end\n"
                      "      subroutine g(a, n, s)\n      real a(n)\n      real, external :: f\n" + reg("s") + hook(130) +
                      "      do i = 1, n\n" + hook(131) + "      call bump(s, i)\n      end do\n" + hook(133) +
                      "      s = s + f(s)\n" + hook(134) + "      call shaped(a)\n" + hook(135) +
                      "      do i = 1, n\n" + hook(136) + "      call shaped(a)\n      end do\n      end\n";
    std::string out = rewrite_hpf(src, false, "q.f");
    const std::string head = "      if (hpf_run_count .lt. hpf_ask_at";
    size_t bump = out.find("\n      subroutine hpf_p_bump(c, k)\n");
    ASSERT_NE(bump, std::string::npos) << out;
    std::string twin = out.substr(bump, out.find("\n      end\n", bump) - bump);
    EXPECT_NE(twin.find("\n      c = c + k"), std::string::npos) << twin;
    EXPECT_EQ(twin.find("hpf_server"), std::string::npos) << twin;
    EXPECT_EQ(twin.find("hpf_register_var"), std::string::npos) << twin;
    EXPECT_NE(out.find("\n      real function hpf_p_f(x) result(f)\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("hpf_p_shaped"), std::string::npos) << out;
    EXPECT_EQ(out.find("hpf_p_g"), std::string::npos) << out;
    // the nest that calls bump: its words (2) and bump's (0)
    EXPECT_NE(out.find(head + " .and. hpf_break_bits(0) .eq. 0 .and. hpf_break_bits(2) .eq. 0) then\n"
                              "# 29 \"q.f\"\n      do i = 1, n\n# 31 \"q.f\"\n      call hpf_p_bump(s, i)\n"
                              "      end do\n      else\n"),
              std::string::npos) << out;
    EXPECT_NE(out.find("call hpf_bserver_marked (131,10,0)"), std::string::npos) << out;
    // the statement that calls f: f's word (1); the twin's type declared
    EXPECT_NE(out.find(head + " .and. hpf_break_bits(1) .eq. 0) then\n# 34 \"q.f\"\n      s = s + hpf_p_f(s)\n"
                              "      else\n"),
              std::string::npos) << out;
    EXPECT_NE(out.find("\n      real, external :: f\n      real, external :: hpf_p_f\n"), std::string::npos) << out;
    for (int counted : {130, 133, 134, 135, 136})
        EXPECT_NE(out.find("call hpf_bserver_due (" + std::to_string(counted) + ",10,0)"), std::string::npos)
            << counted << "\n" << out;
}

// Under flags that change kinds, a registration's code is the variable's
// kind's (a shadow's name keeps its prefix inside), and where the default
// integer is 8 bytes the call's integers are made kind 4; a user's calls
// of other routines are left alone, and so is everything without flags.
TEST(Rewrite, RegistrationCodesByKindUnderKindFlags) {
    const std::string src =
        "      subroutine s(x, n)\n"
        "      call hpf_register_var (2,hpf_ivar_id,x,'x',1,hpf_shape (x),1)\n"
        "      call hpf_register_var (4,hpf_ivar_id,_y,'_y',0,hpf_shape (_y),1)\n"
        "      call hpf_register_var (0,hpf_ivar_id,c,'c',0,hpf_shape (c),1)\n"
        "      call hpf_register_var (1,hpf_ivar_id,0,'n',-1,hpf_shape (0),1)\n"
        "      call hpf_register_var (1,hpf_ivar_id,0,'m',(-7),hpf_shape (0),1)\n"
        "      call hpf_server (3,1,0)\n"
        "      call timer_start (1)\n"
        "      end\n";
    std::string none = rewrite_hpf(src, false, "s.f", nullptr, nullptr, false);
    std::string reals = rewrite_hpf(src, false, "s.f", nullptr, nullptr, false, pghpf::kind_flags({"-fdefault-real-8"}));
    std::string ints = rewrite_hpf(src, false, "s.f", nullptr, nullptr, false,
                                   pghpf::kind_flags({"-finteger-4-integer-8"}));
    EXPECT_NE(none.find("call hpf_register_var (2,hpf_ivar_id,x,"), std::string::npos) << none;
    EXPECT_NE(reals.find("call hpf_register_var (hpf_merge(2, hpf_merge(4, -1, hpf_kind(x) == 8), hpf_kind(x) == 4),hpf_ivar_id,x,'x',1,"
                         "hpf_shape (x),1)"),
              std::string::npos)
        << reals;
    EXPECT_NE(reals.find("hpf_kind(hpf_u_y) == 8"), std::string::npos) << reals;
    EXPECT_NE(reals.find("call hpf_register_var (0,hpf_ivar_id,c,"), std::string::npos) << reals;
    EXPECT_NE(reals.find("call hpf_register_var (1,hpf_ivar_id,0,'n',-1,"), std::string::npos) << reals;  // an absent dummy
    EXPECT_NE(reals.find("call hpf_server (3,1,0)"), std::string::npos) << reals;
    EXPECT_NE(ints.find("hpf_int(1, 4),hpf_int(hpf_shape (x), 4),hpf_int(1, 4))"), std::string::npos) << ints;
    EXPECT_NE(ints.find("'m',hpf_int((-7), 4),hpf_int(hpf_shape (0), 4),hpf_int(1, 4))"), std::string::npos) << ints;  // a named constant
    EXPECT_NE(ints.find("call hpf_server (hpf_int(3, 4),hpf_int(1, 4),hpf_int(0, 4))"), std::string::npos) << ints;
    EXPECT_NE(ints.find("call timer_start (1)"), std::string::npos) << ints;
    EXPECT_FALSE(pghpf::kind_flags({"-O2", "-fcheck=all"}).changed);
    EXPECT_TRUE(pghpf::kind_flags({"-freal-8-real-4"}).changed);
    EXPECT_FALSE(pghpf::kind_flags({"-freal-8-real-4"}).integer);
    // The block data that keeps them in a program: only the kind flags, none
    // that could change what the name says.
    EXPECT_EQ(pghpf::kind_flags_unit({"-O2", "-Wall"}), "");
    EXPECT_EQ(pghpf::kind_flags_unit({"-fdefault-real-8'x"}), "");
    std::string unit = pghpf::kind_flags_unit({"-O2", "-fdefault-real-8", "-I/x", "-fdefault-integer-8"});
    EXPECT_NE(unit.find("      common /hpf_kind_flags/ text\n"), std::string::npos) << unit;
    EXPECT_NE(unit.find("      data text /'-fdefault-real-8 -fdefault-integer-8'/\n"), std::string::npos) << unit;
}

// A variable whose ALLOCATE or DEALLOCATE its unit runs is registered again
// after the statement by a copy of the unit's registration of it (the batch
// set's with its configure call), once per variable it names, where that
// registration came before the statement; other items, a labelled
// statement and units without such a registration are left.
TEST(Reregister, AllocateAndDeallocateRegisterAgain) {
    const std::string src =
        "      subroutine s(n)\n"
        "      use heat\n"
        "      real, allocatable :: g(:)\n"
        "      call hpf_register_var (2,hpf_ivar_id,h,'h',1,hpf_shape (h),9)\n"
        "      call hpf_configure (hpf_ivar_id,HPF_PORT)\n"
        "      call hpf_register_var (2,hpf_ivar_id,g,'g',1,hpf_shape (g),9)\n"
        "      call hpf_configure (hpf_ivar_id,HPF_PORT)\n"
        "      allocate (h(n), t(2), g(0:n), stat=ierr)\n"
        "      deallocate (h)\n"
        "   10 allocate (h(n))\n"
        "      end\n"
        "      subroutine u\n"
        "      use heat\n"
        "      allocate (h(3))\n"
        "      call hpf_register_var (2,hpf_ivar_id,h,'h',1,hpf_shape (h),9)\n"
        "      deallocate (h)\n"
        "      end\n";
    const std::vector<std::string> want = {
        "      subroutine s(n)",
        "      use heat",
        "      real, allocatable :: g(:)",
        "      call hpf_register_var (2,hpf_ivar_id,h,'h',1,hpf_shape (h),9)",
        "      call hpf_configure (hpf_ivar_id,HPF_PORT)",
        "      call hpf_register_var (2,hpf_ivar_id,g,'g',1,hpf_shape (g),9)",
        "      call hpf_configure (hpf_ivar_id,HPF_PORT)",
        "      allocate (h(n), t(2), g(0:n), stat=ierr)",
        "      call hpf_register_var (2,hpf_ivar_id,h,'h',1,hpf_shape (h),9)",
        "      call hpf_configure (hpf_ivar_id,HPF_PORT)",
        "      call hpf_register_var (2,hpf_ivar_id,g,'g',1,hpf_shape (g),9)",
        "      call hpf_configure (hpf_ivar_id,HPF_PORT)",
        "      deallocate (h)",
        "      call hpf_register_var (2,hpf_ivar_id,h,'h',1,hpf_shape (h),9)",
        "      call hpf_configure (hpf_ivar_id,HPF_PORT)",
        "   10 allocate (h(n))",
        "      end",
        "      subroutine u",
        "      use heat",
        "      allocate (h(3))",
        "      call hpf_register_var (2,hpf_ivar_id,h,'h',1,hpf_shape (h),9)",
        "      deallocate (h)",
        "      call hpf_register_var (2,hpf_ivar_id,h,'h',1,hpf_shape (h),9)",
        "      end"};
    EXPECT_EQ(original_lines(rewrite_hpf(src, false, "r.f", nullptr, nullptr, false)), want);
}

namespace {

// The lines a call of hpf_exchange_point follows (the original's text,
// markers dropped).
std::vector<std::string> exchanged_after(const std::string &out) {
    std::vector<std::string> lines = original_lines(out), at;
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i] == "      call hpf_exchange_point()") at.push_back(lines[i - 1]);
    return at;
}

}  // namespace

// A distributed array's statements are followed by an exchange point, once
// for a nest: after the outermost DO loop (of any kind), WHERE or FORALL
// construct that holds one, or after the assignment itself outside them; a
// run of such statements and nests shares one point after its last. Arrays
// the directives do not name, PURE units and the typed statements' modules
// get none.
TEST(ExchangePoints, FollowTheNestsOfDistributedArrays) {
    const std::string free_src =
        "program p\n"
        "  real :: u(10, 10), v(10, 10), w(10), err\n"
        "!HPF$ DISTRIBUTE u(*, BLOCK)\n"
        "!hpf$ align v(i, j) with u(i, j)\n"
        "  integer :: i, j, it\n"
        "  w = 0\n"
        "  u = 1.0\n"
        "  v(1, 1) = 2.0\n"
        "  w(2) = 1.0\n"
        "  do it = 1, 5\n"
        "    do j = 2, 9\n"
        "      do i = 2, 9\n"
        "        v(i, j) = 0.25 * (u(i - 1, j) + u(i + 1, j))\n"
        "      end do\n"
        "    end do\n"
        "    err = maxval(abs(v - u))\n"
        "    where (v > 1.0)\n"
        "      u = 1.0\n"
        "    elsewhere\n"
        "      u = v\n"
        "    end where\n"
        "    forall (i = 1:10) u(i, 1) = 0.0\n"
        "    if (err < 0.1) exit\n"
        "  end do\n"
        "  do while (w(1) < 3.0)\n"
        "    w(1) = w(1) + 1.0\n"
        "    u(1, 1) = w(1)\n"
        "  end do\n"
        "  w(1) = 2.0\n"
        "  do i = 1, 3\n"
        "    w(i) = 0.0\n"
        "  end do\n"
        "contains\n"
        "  pure real function f(x)\n"
        "    real, intent(in) :: x\n"
        "    f = x + sum(u)\n"
        "  end function f\n"
        "end program p\n";
    std::string out = rewrite_hpf(free_src, true, "p.f90", nullptr, nullptr, false);
    std::vector<std::string> want = {"  v(1, 1) = 2.0", "  end do"};
    EXPECT_EQ(exchanged_after(out), want) << out;
    // after the second nest, the DO WHILE; the compiler's lines stay the
    // original's
    EXPECT_NE(out.find("  end do\n      call hpf_exchange_point()\n# 29 \"p.f90\"\n  w(1) = 2.0"), std::string::npos)
        << out;
    EXPECT_TRUE(exchanged_after(rewrite_hpf(free_src, true, "p.f90", nullptr, nullptr, false, {}, true, 3)).empty());

    // fixed form: labelled loops, a DISTRIBUTE with "::", a terminal
    // statement that names the array
    const std::string fixed_src =
        "      subroutine s(a, b, n)\n"
        "      real a(n), b(n), f\n"
        "CHPF$ DISTRIBUTE (BLOCK) :: a, b\n"
        "      f(i) = a(i) * 2\n"
        "      a(1) = f(2)\n"
        "      call g(a)\n"
        "      a(::2) = 0\n"
        "      do 10 k = 1, 3\n"
        "      do 10 i = 1, n\n"
        "   10 a(i) = b(i) + k\n"
        "      print *, a(1)\n"
        "      b(1) = a(n)\n"
        "      end\n";
    out = rewrite_hpf(fixed_src, false, "s.f", nullptr, nullptr, false);
    // (not after the statement function, which an assignment to an array
    // of the directives' is not)
    want = {"      a(1) = f(2)", "   10 a(i) = b(i) + k", "      b(1) = a(n)"};
    EXPECT_EQ(exchanged_after(out), want) << out;
    // and none in a file without directives
    EXPECT_TRUE(exchanged_after(rewrite_hpf("      a = b\n      end\n", false, "t.f")).empty());
}

// No exchange point stands inside a DO CONCURRENT, however it is spelled
// (with a label, the optional comma, a construct name; free and fixed
// form), nor between the lines of a character constant continued in an
// assignment to a distributed array: each follows the whole construct or
// statement.
TEST(ExchangePoints, NeverInsideDoConcurrentOrAContinuedConstant) {
    struct Case {
        const char *name;
        bool free_form;
        std::string src;
        std::vector<std::string> want;  // the lines a point follows
    };
    const std::string head = "program p\n  real :: a(4)\n  character(len=8) :: s(4)\n!hpf$ distribute (block) :: a, s\n";
    const std::string fhead = "      program p\n      real a(4)\n      character*8 s(4)\nCHPF$ DISTRIBUTE (BLOCK) :: a, s\n";
    const Case cases[] = {
        {"plain", true, head + "  do concurrent (i = 1:4)\n    a(i) = i\n  end do\nend program\n", {"  end do"}},
        {"label", true, head + "  do 10 concurrent (i = 1:4)\n    a(i) = i\n10 end do\nend program\n", {"10 end do"}},
        {"label and comma", true, head + "  do 10, concurrent (i = 1:4)\n    a(i) = i\n10 continue\nend program\n",
         {"10 continue"}},
        {"comma", true, head + "  do, concurrent (i = 1:4)\n    a(i) = i\n  end do\nend program\n", {"  end do"}},
        {"named", true, head + "  lbl: do concurrent (i = 1:4)\n    a(i) = i\n  end do lbl\nend program\n", {"  end do lbl"}},
        {"nested in a loop", true,
         head + "  do j = 1, 2\n    do , concurrent (i = 1:4)\n      a(i) = i\n    end do\n  end do\nend program\n",
         {"  end do"}},
        {"fixed label", false, fhead + "      do 10 concurrent (i = 1:4)\n        a(i) = i\n   10 continue\n      end\n",
         {"   10 continue"}},
        {"fixed comma", false, fhead + "      do, concurrent (i = 1:4)\n        a(i) = i\n      end do\n      end\n",
         {"      end do"}},
        {"continued constant", true,
         head + "  s(1) = 'abc&\n  &def'\n  print *, s(1)\n  s(2) = 'gh&\n    ij'\nend program\n",
         {"  &def'", "    ij'"}},
        // (statements that share a line get none: a run's point follows
        // its last statement with a line of its own)
        {"continued constant, semicolons inside", true, head + "  a = 1; s(3) = 'a;b&\n  &c'\nend program\n", {}},
        {"run ending on a shared line", true, head + "  s(1) = 'a&\n  &b'\n  a(1) = 1; a(2) = 2\nend program\n",
         {"  &b'"}},
        {"fixed continued constant", false, fhead + "      s(1) = 'abc\n     +def'\n      end\n", {"     +def'"}},
    };
    for (const Case &c : cases) {
        std::string out = rewrite_hpf(c.src, c.free_form, c.free_form ? "p.f90" : "p.f", nullptr, nullptr, false);
        EXPECT_EQ(exchanged_after(out), c.want) << c.name << "\n" << out;
    }
}

