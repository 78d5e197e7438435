// The template tables as data: sizes, code sets, the directives each
// template uses, and the generator's output matching the checked-in files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <map>
#include <string>

#include "unp_fixture.h"

namespace {

// The operand words of the three condition readers, as the templates use them.
const char *const bif_operands[] = {"ELSIFBLOB2", "LABEL",  "CHECKFLAG", "BLOB1",  "BLOB2",  "BIFCP",
                                    "VALINT",     "RECURSBIT", "EXPR_LIST", "SPEC_PAIR", "IOACCESS",
                                    "STRCST",     "SYMBOL", "SATTR",     "SYMBID", "NULL",   "LL1",
                                    "LL2",        "LL3",    "LABUSE",    "L1CODE", "L2CODE", "L1L2L1CODE",
                                    "L1L2*L1CODE", "L2L1STR", "CPLABUSE", "PREVCODE", nullptr};
// Closed list for expression templates. tokenise reports any other operand word as unknown, so a
// template that starts using a new one needs it added here. The nullptr ends the scan in
// unp_match.
const char *const ll_operands[] = {"CHECKFLAG", "STRCST", "SYMBOL",  "SYMBID",  "NULL",    "LL1",
                                   "LL2",       "VALINT", "LABUSE",  "L1CODE",  "L2CODE",  "INWRITE",
                                   "RECPORT",   "INPARAM", "INIMPLI", "L1L2*L1CODE", nullptr};
const char *const type_operands[] = {"CHECKFLAG", "STRCST", "NULL", "INIMPLI", nullptr};

// Index of the first word of ws that t begins with, or -1.
int unp_match(const char *t, const char *const *ws) {
  // The first hit wins and only the beginning of t is compared, so a word that begins another one
  // must stand after it in the list. With ll_operands, "LL1)..." passes five words that do not fit
  // and returns 5.
  for (int k = 0; ws[k]; k++)
    if (strncmp(t, ws[k], strlen(ws[k])) == 0) return k;
  return -1;
}

// These keywords take a name in parentheses. CHECKFLAG is also an operand inside conditions, where
// operand() reads the name instead.
bool is_flag_word(const std::string &w) {
  return w == "SETFLAG" || w == "UNSETFLAG" || w == "PUSHFLAG" || w == "POPFLAG" || w == "CHECKFLAG";
}

// Reads "(NAME)" after a flag word; false when it is not there.
bool flag_name(const char *t, size_t *i) {
  if (t[*i] != '(') return false;
  const char *close = strchr(t + *i, ')');
  // Rejects "()" as well as a missing parenthesis. *i moves only on success: for "(PAREN)" at 0
  // the close is at 6 and *i becomes 7.
  if (!close || close == t + *i + 1) return false;
  *i = close - t + 1;
  return true;
}

// Reads one side of a condition at *i, first the % and then a word of ops with its argument, and
// leaves *i just after it. On failure the reason goes into *err; the comma expressions set it and
// return false in one statement.
bool operand(const char *t, size_t *i, const char *const *ops, std::string *err) {
  if (t[*i] != '%') return *err = "operand without %", false;
  int k = unp_match(t + *i + 1, ops);
  if (k < 0) return *err = std::string("unknown operand at ") + (t + *i), false;
  *i += 1 + strlen(ops[k]);
  std::string w = ops[k];
  if (w == "CHECKFLAG" && !flag_name(t, i)) return *err = "flag operand without name", false;
  if (w == "VALINT") {
    // The number follows the word directly and must end in a blank. "%VALINT3 ==" stops at index
    // 8, on the blank. The cast is needed because isdigit is undefined for negative char values.
    if (!isdigit(static_cast<unsigned char>(t[*i]))) return *err = "VALINT without number", false;
    while (isdigit(static_cast<unsigned char>(t[*i]))) (*i)++;
    if (t[*i] != ' ') return *err = "VALINT number not followed by a blank", false;
  }
  // Blanks may stand between the word and its quoted text. "%STRCST 'void'" has its quotes at 8
  // and 13, so *i ends at 14. There is no escape, so the next apostrophe closes the text.
  if (w == "STRCST") {
    while (t[*i] == ' ') (*i)++;
    const char *close = t[*i] == '\'' ? strchr(t + *i + 1, '\'') : nullptr;
    if (!close) return *err = "STRCST without text in apostrophes", false;
    *i = close - t + 1;
  }
  return true;
}

// Empty when every directive of t is a keyword of kws with well-formed
// arguments and conditions, else what is wrong.
std::string tokenise(const char *t, const char *const *kws, const char *const *ops) {
  std::string err;
  for (size_t i = 0; t[i];) {
    if (t[i] != '%') {
      i++;
      continue;
    }
    // Must come before the keyword lookup: "%%" is a literal percent sign, and its second % would
    // otherwise be looked up as a directive.
    if (t[i + 1] == '%') {
      i += 2;
      continue;
    }
    int k = unp_match(t + i + 1, kws);
    if (k < 0) return std::string("unknown directive at ") + (t + i);
    i += 1 + strlen(kws[k]);
    std::string w = kws[k];
    if (is_flag_word(w) && !flag_name(t, &i)) return "flag directive without name: " + w;
    // Only IF carries a condition: "(", operand, == or !=, operand, ")". In "%IF (%LL1 !=
    // %NULL)x%ENDIF" this block stops after the ")", and the outer loop then reads x as plain text
    // and ENDIF as the next directive.
    if (w == "IF") {
      while (t[i] == ' ') i++;
      // The increment steps over the parenthesis. At the end of the text the comparison fails and
      // the function returns, so the scan never goes on past the terminator.
      if (t[i++] != '(') return "IF without (";
      while (t[i] == ' ') i++;
      if (!operand(t, &i, ops, &err)) return err;
      while (t[i] == ' ') i++;
      if (strncmp(t + i, "==", 2) != 0 && strncmp(t + i, "!=", 2) != 0) return "bad comparison";
      i += 2;
      while (t[i] == ' ') i++;
      if (!operand(t, &i, ops, &err)) return err;
      while (t[i] == ' ') i++;
      if (t[i++] != ')') return "condition without )";
    }
  }
  return "";
}

std::map<int, std::string> as_map(const unp_template *set, int count) {
  std::map<int, std::string> m;
  // A code listed twice overwrites its first text, which leaves the map smaller than count.
  // SizesAndCodeSets finds duplicates that way.
  for (int k = 0; k < count; k++) m[set[k].code] = set[k].text;
  return m;
}

}  // namespace

TEST(TemplateTables, SizesAndCodeSets) {
  InitNodeCodeTable();
  auto f = as_map(unp_fortran_templates, unp_fortran_count);
  auto c = as_map(unp_c_templates, unp_c_count);
  // 399 from the text and DO CONCURRENT's
  EXPECT_EQ(unp_fortran_count, 400);
  EXPECT_EQ(unp_c_count, 261);
  EXPECT_EQ(f.size(), 400u) << "a Fortran code is listed twice";
  EXPECT_EQ(c.size(), 261u) << "a C code is listed twice";
  for (auto *m : {&f, &c})
    for (auto &e : *m) {
      EXPECT_TRUE(e.first >= 0 && e.first < UNP_TABLE_SIZE) << e.first;
      EXPECT_NE(nodeCodeName(e.first), nullptr) << "code " << e.first << " has no name";
    }
  int errors = 0;
  // Counts templates that are exactly %ERROR, not those that merely contain it. The sizes and
  // these counts are taken before the spot checks because operator[] on a map adds any code it
  // does not find.
  for (auto &e : f) errors += e.second == "%ERROR";
  EXPECT_EQ(errors, 142);
  errors = 0;
  for (auto &e : c) errors += e.second == "%ERROR";
  EXPECT_EQ(errors, 87);
  // Spot checks of each source of entries.
  EXPECT_EQ(f[102].substr(0, 12), "%CMNT%PUTTAB");
  EXPECT_EQ(f[583], f[551]);
  EXPECT_EQ(f[856], "%SYMBID (%LL1)");
  EXPECT_EQ(c[337], "%PUSHFLAG(PAREN)%SETFLAG(PAREN)%LL1 * %LL2%UNSETFLAG(PAREN)%POPFLAG(PAREN)");
  EXPECT_EQ(c[573], "%SYMBID");
  EXPECT_EQ(c[564], "%TABNAME");
  EXPECT_EQ(c[207], "%CMNT%PUTTABextern \"C\" %IF (%BLOB1!=%NULL){%INCTAB%NL%BLOB1%DECTAB%PUTTAB}%NL%ENDIF");
  EXPECT_EQ(c[305], "%IF (%CHECKFLAG(QUOTE) != %NULL)\"%STRVAL\"%ELSE\"%STRVAL\"%ENDIF");
  EXPECT_EQ(c[550], "");
  // count() asks without inserting, whereas c[576] would create the entry being tested for.
  EXPECT_EQ(c.count(576), 1u);
  EXPECT_EQ(f.count(576), 0u);
}

TEST(TemplateTables, BlanksAtTheEndsAreKept) {
  auto f = as_map(unp_fortran_templates, unp_fortran_count);
  auto c = as_map(unp_c_templates, unp_c_count);
  // A blank at either end is output like any other plain text. Trimming the tables would join
  // neighbouring words, for example "void " with whatever is printed after it.
  for (int code : {551, 552, 553, 554, 555, 556, 564, 583}) EXPECT_EQ(f[code].back(), ' ') << code;
  EXPECT_EQ(f[462], " parameter");
  EXPECT_EQ(f[465], " allocatable");
  EXPECT_EQ(c[565], "void ");
  EXPECT_EQ(c[578], "%COLLBASE ");
  EXPECT_EQ(c[104], " ");
  EXPECT_EQ(c[350].front(), ' ');
  EXPECT_NE(c[330].find("%LL1 >  %LL2"), std::string::npos);
}

TEST(TemplateTables, EveryTemplateTokenisesWithItsInterpreter) {
  InitNodeCodeTable();
  struct Set {
    const unp_template *t;
    int n;
    bool fortran;
  };
  for (Set s : {Set{unp_fortran_templates, unp_fortran_count, true}, Set{unp_c_templates, unp_c_count, false}})
    for (int k = 0; k < s.n; k++) {
      int code = s.t[k].code;
      std::string text = s.t[k].text;
      // The Fortran texts are checked after their changes are applied, so a change that introduces
      // a malformed directive fails here too.
      if (s.fortran) {
        char *m = unp_mended_fortran(code, text.c_str());
        text = m;
      }
      std::string err;
      // The kind of the code picks the keyword and operand lists, because the readers differ:
      // BLOB1 is an operand for statements but not for expressions or types.
      switch (nodeCodeKind(code)) {
        case BIFNODE: err = tokenise(text.c_str(), unp_bif_keywords, bif_operands); break;
        case LLNODE: err = tokenise(text.c_str(), unp_ll_keywords, ll_operands); break;
        case TYPENODE: err = tokenise(text.c_str(), unp_type_keywords, type_operands); break;
        default: continue;  // symbol templates are never read
      }
      EXPECT_EQ(err, "") << (s.fortran ? "Fortran" : "C") << " code " << code << ": " << text;
    }
}

TEST(TemplateTables, FortranChangesApply) {
  for (int k = 0; k < unp_fortran_mend_count; k++) {
    const unp_mend &m = unp_fortran_mends[k];
    const char *orig = nullptr;
    for (int j = 0; j < unp_fortran_count; j++)
      if (unp_fortran_templates[j].code == m.code) orig = unp_fortran_templates[j].text;
    // Stops the test for a code that is not in the table, since strstr must not be given a null
    // text.
    ASSERT_NE(orig, nullptr) << m.code;
    EXPECT_NE(strstr(orig, m.find), nullptr) << "change for code " << m.code << " finds nothing";
  }
}

// Running the generator again on the design text gives the checked-in files.
TEST(TemplateTables, GeneratorReproducesCheckedInFiles) {
  std::string src = HPF_SOURCE_DIR;
  std::string dir = temp_dir();
  ASSERT_FALSE(dir.empty());
  int rc = run_program({"python3", src + "/scripts/gen_templates.py", "--out", dir});
  // GTEST_SKIP returns from the test, so the directory has to go first. 127 is what run_program's
  // child exits with when python3 cannot be executed; 3 comes from the script itself.
  if (rc == 127 || rc == 3) rmdir(dir.c_str());
  if (rc == 127) GTEST_SKIP() << "python3 not available";
  if (rc == 3) GTEST_SKIP() << "the design text is not beside the repository";
  ASSERT_EQ(rc, 0);
  for (const char *f : {"templates_fortran.inc", "templates_c.inc"}) {
    std::string fresh = read_file(dir + "/" + f);
    // read_file returns an empty string for a file it cannot open, so without this check two
    // absent files would compare as equal.
    EXPECT_FALSE(fresh.empty()) << f;
    EXPECT_EQ(fresh, read_file(src + "/tools/unparse/" + f)) << f << " differs from a fresh generation";
    unlink((dir + "/" + f).c_str());
  }
  // rmdir removes only an empty directory, hence the unlink of each file in the loop above.
  rmdir(dir.c_str());
}
