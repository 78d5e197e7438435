// The template language: "%%", conditions and skipping, flags and their
// stacks, operands, warnings, indentation.
#include <gtest/gtest.h>

#include "unp_fixture.h"

namespace {

class Language : public UnpTest {
 protected:
  bfnd *s = nullptr;  // LL1 present, LL2 absent, symbol "abc", parent code 111
  void SetUp() override {
    use(LANG_FORTRAN);
    bfnd *parent = stmt(ASSIGN_STMT);
    s = stmt(CONTINUE_STMT, sym("abc"), num(1));
    // Just the upward link is set; that is enough for %BIFCP to read the parent's code.
    s->control_parent = parent;
  }
};

struct Case {
  const char *tmpl;
  const char *out;
  const char *warning;  // expected on stderr, or null for none
};

// The templates all run on the same s. In the flag case two sets and one unset leave LOOP at 1, so
// s prints; the push hides that value and h prints; the pop brings it back and p prints. After an
// unknown command the scan goes on behind the percent sign, so the name itself comes out as text:
// %FOO. gives FOO.
TEST_F(Language, SyntheticStatementTemplates) {
  const Case cases[] = {
      {"a%%b", "a%b", nullptr},
      {"%IF (%LL2 != %NULL)x%ELSEIN=%ENDIF.", "IN=.", nullptr},
      {"a%IF (%LL2 != %NULL)xyz", "a", nullptr},
      {"%IF(%LL1!=%NULL)y%ENDIF|%IF (  %LL1   !=   %NULL )y%ENDIF", "y|y", nullptr},
      {"%IF (%LL1 != %NULL)t%ELSEf%ENDIF.", "t.", nullptr},
      // An %ELSE inside a skipped %IF does not end the skip.
      {"%IF (%LL1 == %NULL)%IF (%LL2 == %NULL)a%ELSEb%ENDIF%ELSEc%ENDIF.", "c.", nullptr},
      {"%IF (%LL1 != %NULL)%IF (%LL2 != %NULL)a%ELSEb%ENDIF%ELSEc%ENDIF.", "b.", nullptr},
      {"%IF (%LL1 != %NULL)%IF (%LL2 == %NULL)a%ENDIF%ENDIF.", "a.", nullptr},
      // Flags count, and a push hides the value until the pop.
      {"%SETFLAG(LOOP)%SETFLAG(LOOP)%UNSETFLAG(LOOP)%IF(%CHECKFLAG(LOOP) != %NULL)s%ENDIF"
       "%PUSHFLAG(LOOP)%IF(%CHECKFLAG(LOOP) == %NULL)h%ENDIF%POPFLAG(LOOP)"
       "%IF(%CHECKFLAG(LOOP) != %NULL)p%ENDIF",
       "shp", nullptr},
      // Pushing a new name does nothing; popping level 0 clears it; unsetting
      // a new name sets it to -1.
      {"%PUSHFLAG(X)%SETFLAG(X)%IF(%CHECKFLAG(X) != %NULL)x%ENDIF%POPFLAG(X)"
       "%IF(%CHECKFLAG(X) == %NULL)z%ENDIF%UNSETFLAG(Y)%IF(%CHECKFLAG(Y) != %NULL)y%ENDIF",
       "xzy", nullptr},
      {"%IF(%SYMBID == %STRCST'abc')m%ENDIF%IF(%SYMBID != %STRCST 'abd')n%ENDIF", "mn", nullptr},
      {"%IF ( %VALINT111  == %BIFCP)p%ENDIF%IF(%L1CODE == %VALINT300 )i%ENDIF", "pi", nullptr},
      {"%IF (%SYMBID == %NULL)t%ELSEf%ENDIF", "t", " *** Error in condition for %IF command *** 3"},
      {"%IF (%LL1 <> %NULL)t%ENDIF", "<> NULL)t", " *** Unknown comparison operator in %IF (condition) *** "},
      {"%IF (%BOGUS == %NULL)t%ENDIF", "BOGUS == NULL)t", " *** Unknown operand in %IF (condition) for Bif Node *** "},
      {"%IF %LL1", " 1", " *** Missing (condition) after %IF *** "},
      {"%IF (%LL1 != %NULL x", "x", " *** Missing ')' after %IF (condition *** "},
      {"%FOO.", "FOO.", " *** Unknown bif node COMMAND *** "},
      {"%ERROR", " *** UNPARSING ERROR OCCURRED HERE ***\n", "--- stmt unparsing error[1] : "},
      {"ab\ncd", "ab", nullptr},
  };
  for (const Case &c : cases) {
    // Captured afresh for each case, so a warning is tied to its own template.
    testing::internal::CaptureStderr();
    std::string out = with_template(c.tmpl, s);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, c.out) << c.tmpl;
    if (c.warning)
      EXPECT_NE(err.find(c.warning), std::string::npos) << c.tmpl << " gave: " << err;
    else
      EXPECT_EQ(err, "") << c.tmpl;
  }
}

// The number ending the condition warning tells which interpreter spoke: 3 for statements in the
// table above, 2 for expressions, 1 for types.
TEST_F(Language, ExpressionAndTypeConditionsReportTheirOwnKind) {
  llnd *e = expr(VAR_REF_EXPR, num(1), nullptr, sym("v"));
  testing::internal::CaptureStderr();
  EXPECT_EQ(with_template("%IF (%SYMBID == %NULL)t%ENDIF", e), "t");
  EXPECT_EQ(with_template("%IF (%LL1 != %NULL !x", e), "x");  // the offending character is skipped
  EXPECT_EQ(with_template("%IF (%INIMPLI == %NULL)i%ENDIF%FOO", e), "iFOO");
  data_type *t = make_type(F, TYPE_INT);
  // %LL1 is no operand for a type, so the rest of that condition prints as text.
  EXPECT_EQ(with_template("%IF (%STRCST'a' == %NULL)t%ENDIF%IF (%LL1 == %NULL)u%ENDIF", t), "tLL1 == NULL)u");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("*** Error in condition for %IF command *** 2"), std::string::npos);
  EXPECT_NE(err.find("*** Unknown low level node COMMAND ***"), std::string::npos);
  EXPECT_NE(err.find("*** Error in condition for %IF command *** 1"), std::string::npos);
  EXPECT_NE(err.find("*** Unknown operand in %IF (condition) for Type Node ***"), std::string::npos);
}

TEST_F(Language, IndentationLevelsAndTheFortranFloor) {
  // Level 0 prints no blanks, level 1 six, and each further level three more, so level 2 gives 9.
  // Six blanks put Fortran code in column 7, after the label and continuation columns.
  const char *expect[] = {"|", "      |", "         |", "            |"};
  for (int level = 0; level <= 3; level++) {
    TabNumber = level;
    EXPECT_EQ(with_template("%PUTTAB|", s), expect[level]) << level;
  }
  // Already at the floor: in Fortran %DECTAB leaves level 1 alone, which keeps code out of the
  // label field.
  TabNumber = 1;
  with_template("%DECTAB", s);
  EXPECT_EQ(TabNumber, 1);
  with_template("%INCTAB%INCTAB%DECTAB", s);
  EXPECT_EQ(TabNumber, 2);
  // TabNumber is a global that outlives the test, so it is put back to 1.
  TabNumber = 1;
}

class LanguageC : public UnpTest {};

TEST_F(LanguageC, DectabGoesBelowOneInC) {
  use(LANG_C);
  // The same start as in the Fortran test, but C has no label columns and the level may reach 0.
  TabNumber = 1;
  with_template("%DECTAB", stmt(CONTINUE_STMT));
  EXPECT_EQ(TabNumber, 0);
}

TEST_F(Language, FlagTableLimitsWarnInsteadOfOverflowing) {
  std::string many;
  // One name more than the table holds. The last is F64, so the check below for the refused flag
  // rests on a limit of 64.
  for (int k = 0; k < UNP_MAX_FLAGS + 1; k++) many += "%SETFLAG(F" + std::to_string(k) + ")";
  many += "%IF(%CHECKFLAG(F0) != %NULL)a%ENDIF%IF(%CHECKFLAG(F64) == %NULL)b%ENDIF";
  testing::internal::CaptureStderr();
  EXPECT_EQ(with_template(many.c_str(), s), "ab");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Too many flags"), std::string::npos);
  EXPECT_EQ(Number_Of_Flag, UNP_MAX_FLAGS);

  // The overlong name is refused but still scanned to its closing bracket, so x prints.
  std::string long_name = "%SETFLAG(" + std::string(300, 'N') + ")x";
  testing::internal::CaptureStderr();
  EXPECT_EQ(with_template(long_name.c_str(), s), "x");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Flag name too long"), std::string::npos);
}

TEST_F(Language, PushingAFlagPast255LevelsAborts) {
  // The flag has to exist first, as pushing a new name does nothing. 255 pushes fit and the 256th
  // aborts.
  std::string t = "%SETFLAG(P)";
  for (int k = 0; k < 256; k++) t += "%PUSHFLAG(P)";
  // The message is matched as a regular expression, hence the escaped brackets.
  EXPECT_DEATH(with_template(t.c_str(), s), "Stack of flag overflow; abort\\(\\)");
}

}  // namespace
