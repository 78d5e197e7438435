// The function generator over a saved parse-tree file and a filled variable
// table.
#include <algorithm>
#include <map>
#include <cstring>

#include "interp_fixture.h"
#include "jessop.h"
#include "lexer.h"
#include "server_vars.h"

namespace {

int reg(const char *name, const char *scope, int attributes = 0) {
  static int data[16];
  int index = -1;
  return register_variable(TYPE_INT, &index, data, name, strlen(name), 0, scope, strlen(scope), attributes, 0,
                           nullptr, nullptr);
}

// solve(a, n): the declarations of a and n; integer k; parameter (np = 4);
// k = n. And a main program "main" without declarations.
struct Program {
  TempDir dir;
  std::string dep = dir.file("prog.dep");
  Program() {
    memoryFile("prog.f");
    SgProcHedrStmt *sub = subroutine("solve", 1);
    sub->AddArg("a", *arrayOf(atomic(TYPE_FLOAT), {10}));
    sub->AddArg("n", *atomic(TYPE_INT));
    SgSymbol *k = new SgVariableSymb("k", *atomic(TYPE_INT), *sub);
    SgSymbol *np = new SgVariableSymb("np", *atomic(TYPE_INT), *sub);
    declare(sub, {k}, atomic(TYPE_INT), 4);
    append(sub, at(new SgParameterStmt(*new SgVarRefExp(*np), *new SgValueExp(4)), 5));
    append(sub, assignStmt(k, 1, 6));
    SgStatement *g = BfndMapping(cur_file->global_bfnd);
    SgStatement *last = g;
    for (SgStatement *t = g->lexNext(); t; t = t->lexNext()) last = t;
    SgStatement *main = new SgProgHedrStmt("main");
    last->insertStmtAfter(*main, *g);
    SgFile f("prog.f");
    f.saveDepFile(dep.c_str());
    openNewProject(const_cast<char *>(dep.c_str()));
    generatorDir = dir.path.c_str();
    dir.made.push_back(dir.path + "/tmpFile_0");

    reset_var_table();
    // q as a generated routine registers it, outside a run
    set_generated_scope_test(nullptr);
    reg("n", "solve");
    reg("a", "solve");
    reg("k", "solve");
    reg("np", "solve", ATTR_NAMED_CONSTANT);
    reg("q", "newfunction_0");
  }
  ~Program() { generatorDir = nullptr; }
};

struct Result {
  std::string text, name, log;
  std::vector<std::string> used;
  int ndecls = -1;
  bool ok = false;
};

Result generate(const char *typed, const char *routine, int module) {
  Result r;
  char name[128] = "";
  char *used[160];
  int nused = 0, ndecls = -1;
  testing::internal::CaptureStdout();
  char *text = generateNewFunction(const_cast<char *>(typed), const_cast<char *>(routine), name, used, &nused,
                                   module, &ndecls, 0);
  r.log = testing::internal::GetCapturedStdout();
  r.ok = text != nullptr;
  if (text) r.text = text;
  free(text);
  r.name = name;
  for (int i = 0; i < nused; i++) r.used.push_back(used[i]);
  r.ndecls = ndecls;
  return r;
}

TEST(Generator, OnlyTheNamesTheTextUsesBecomeParameters) {
  Program p;
  Result r = generate("k = np + q + K + k + zz\n", "solve", 3);
  ASSERT_TRUE(r.ok) << r.log;
  EXPECT_EQ(r.name, "newfunction_3");
  // First occurrences in order, whatever their case; np is a constant, zz
  // unknown; the formals the text does not name stay out.
  EXPECT_EQ(r.used, (std::vector<std::string>{"k", "q"}));
  // IMPLICIT NONE, a type for np (untyped in its PARAMETER statement) and
  // for q (a variable of an earlier module), then the declarations of k
  // and np.
  EXPECT_EQ(r.ndecls, 5);
  std::string t = flat(r.text);
  EXPECT_EQ(t.rfind("subroutinenewfunction_3(k,q)\n\nimplicitnone\ninteger::np\ninteger::q\n", 0), 0u)
      << r.text;
  size_t decl = t.find("parameter(np=4)");
  size_t typed = t.find("k=np+q+K+k+zz\n");
  size_t end = t.find("endsubroutine");
  ASSERT_NE(decl, std::string::npos) << r.text;
  ASSERT_NE(typed, std::string::npos) << r.text;
  EXPECT_LT(decl, typed);
  EXPECT_LT(typed, end);
  EXPECT_EQ(t.find("::a"), std::string::npos) << r.text;
  EXPECT_NE(r.log.find("usedvars[1] = q\n"), std::string::npos);
  // A dummy the text names comes with its declaration.
  r = generate("a(2) = n\n", "solve", 4);
  ASSERT_TRUE(r.ok) << r.log;
  EXPECT_EQ(r.used, (std::vector<std::string>{"a", "n"}));
  EXPECT_EQ(flat(r.text).find("::k"), std::string::npos) << r.text;
}

TEST(Generator, MainProgramWithUnknownNamesHasNoParameters) {
  Program p;
  Result r = generate("print *, zz", "main", 0);
  ASSERT_TRUE(r.ok) << r.log;
  EXPECT_TRUE(r.used.empty());
  EXPECT_EQ(r.ndecls, 1);
  std::string t = flat(r.text);
  EXPECT_EQ(t.rfind("subroutinenewfunction_0()\n\nimplicitnone\n", 0), 0u) << r.text;
  // A text without a final newline still leaves END on a line of its own.
  EXPECT_NE(r.text.find("print *, zz\n"), std::string::npos) << r.text;
}

TEST(Generator, NamedConstantsAreNeverParameters) {
  Program p;
  // np registered without its named-constant bit, as a translator may leave it.
  reg("np", "newfunction_9");
  Result r = generate("k = np\n", "solve", 4);
  ASSERT_TRUE(r.ok) << r.log;
  EXPECT_EQ(r.used, (std::vector<std::string>{"k"}));
}

TEST(Generator, CommentsAndLongStatementsAsTheCompilerSeesThem) {
  struct {
    const char *typed, *compiled, *scanned;
  } cases[] = {
      // A comment's "&" continues nothing.
      {"t = 1 ! step &\nn = 2\n", "t = 1 \nn = 2\n", "t = 1 \nn = 2\n"},
      // "!" in a string; a doubled quote; directive lines stay.
      {"s = 'a!b''c' ! c\n!HPF$ INDEPENDENT\n", "s = 'a!b''c' \n!HPF$ INDEPENDENT\n", "s = '' \n!HPF$ INDEPENDENT\n"},
      // Continued statements are joined; a name split over the lines too.
      {"x = a + &\n   b\ny = ab&\n  &cd\n", "x = a + &\n   b\ny = ab&\n  &cd\n", "x = a +  b\ny = abcd\n"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(withoutComments(c.typed), c.compiled) << c.typed;
    EXPECT_EQ(scannerText(c.typed), c.scanned) << c.typed;
  }
  // No scanned line comes near the scanner's limit; every name survives.
  std::string longLine = "x = v0";
  for (int i = 1; i < 300; i++) longLine += " + v" + std::to_string(i);
  std::string s = scannerText(longLine + " ! " + std::string(1000, 'c') + "\n");
  size_t widest = 0, start = 0;
  for (size_t nl; (nl = s.find('\n', start)) != std::string::npos; start = nl + 1) widest = std::max(widest, nl - start);
  EXPECT_LT(widest, static_cast<size_t>(HPF_JOIN_MAX));
  EXPECT_NE(s.find("v299"), std::string::npos);
  EXPECT_EQ(s.find('c'), std::string::npos);

  Program p;
  Result r = generate((longLine + " + k\n").c_str(), "solve", 5);
  ASSERT_TRUE(r.ok) << r.log;
  EXPECT_EQ(r.used.front(), "k");
}

TEST(Generator, UnknownRoutineIsRefused) {
  Program p;
  Result r = generate("k = 1\n", "nosuch", 0);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.log.find("I could not find file : nosuch\n"), std::string::npos);
}

TEST(Generator, TextThatCannotRunAsWrittenIsRefusedWithItsLine) {
  struct {
    const char *text;
    const char *reason;  // null: accepted
  } cases[] = {
      {"x = 1\ncount = 2\n", nullptr},
      // Outside strings and comments only.
      {"s = 'c\xc3\xb6unt' ! \xc3\xb6\n", nullptr},
      {"x = 1\nc\xc3\xb6unt = 1\n", "line 2: the character '\xc3\xb6' (0xc3)"},
      {"x = 1\x01\n", "line 1: the character 0x01"},
      // Statements that close the routine or open a unit, however spelt.
      {"x = 1\nend subroutine\nsubroutine other()\n", "line 2: \"end subroutine\""},
      {"x = 1; END\n", "line 1: \"end\""},
      {"x = 1\n10 endsubroutine foo\n", "line 2:"},
      {"x = 1\n  contains\n", "line 2: \"contains\""},
      {"x = 1\nrecursive integer(kind=4) function f(y)\n", "line 2:"},
      {"x = 1\n&\n& ; program p\n", "line 3:"},
      {"x = 1\nblock data\n", "line 2:"},
      {"x = 1\nentry e(y)\n", "line 2:"},
      // Split by a continuation: the closer after the lines are joined.
      {"x = 1\ncon&\n  &tains\n", "line 2: \"contains\""},
      {"ent&\n&ry zz\n", "line 1: \"entry zz\""},
      {"x = 1\nend sub&\n  &routine\n", "line 2: \"end subroutine\""},
      {"x = con&\n  &tains\n", nullptr},
      // Constructs, names and interface bodies that only look alike.
      {"do i = 1, 2\nend do\nif (x > 0) then\nend if\nendif\nend forall\nend = 1\nfunction = 2\n", nullptr},
      {"interface\n  subroutine ext(y)\n    real y\n  end subroutine ext\nend interface\n", nullptr},
      {"x = 'end subroutine'\ncall subroutine_x(1) ! program p\n", nullptr},
  };
  for (const auto &c : cases) {
    std::string why = typedTextProblem(c.text);
    if (!c.reason) EXPECT_EQ(why, "") << c.text;
    else EXPECT_NE(why.find(c.reason), std::string::npos) << c.text << " -> " << why;
  }
}

TEST(Generator, UsedListHelpers) {
  memoryFile("h.f");
  char *list[4];
  int n = 0;
  insertList(list, &n, const_cast<char *>("x"));
  insertList(list, &n, const_cast<char *>("X"));
  insertList(list, &n, const_cast<char *>("x"));
  ASSERT_EQ(n, 2);
  SgVariableSymb x("x");
  SgVariableSymb y("y");
  EXPECT_EQ(inUsedList(list, n, &x), 1);
  EXPECT_EQ(inUsedList(list, n, &y), 0);
  EXPECT_EQ(isParamOrModuleVar(-1), 0);
}

TEST(Generator, SubstringsOfCharacterVariablesGetACheckedEnd) {
  std::map<std::string, int> chars{{"label", 0}, {"words", 1}};
  auto end = [](const std::string &lo, const std::string &hi, const std::string &n) {
    return "hpf_substring_end(" + lo + "," + hi + ",int(len(" + n + "),8),'" + n + "')";
  };
  struct Case {
    const char *text;
    std::string want;
  } cases[] = {
      {"label(7:e12) = 'x'", "label(7:" + end("int(7,8)", "int(e12,8)", "label") + ") = 'x'"},
      {"LABEL(:n) = s", "LABEL(:hpf_substring_end(1_8,int(n,8),int(len(LABEL),8),'label')) = s"},
      {"label(k:) = s", "label(k:" + end("int(k,8)", "int(len(label),8)", "label") + ") = s"},
      {"words(i)(2:3) = 'ab'", "words(i)(2:" + end("int(2,8)", "int(3,8)", "words") + ") = 'ab'"},
      // Not substrings: an array section, a component, a string, another name.
      {"words(1:2) = 'ab'", "words(1:2) = 'ab'"},
      {"q%label(1:2) = 'ab'", "q%label(1:2) = 'ab'"},
      {"print *, 'label(1:9)'", "print *, 'label(1:9)'"},
      {"mylabel(1:9) = 0", "mylabel(1:9) = 0"},
      {"x = len(label)", "x = len(label)"},
  };
  for (const Case &c : cases) EXPECT_EQ(guardSubstrings(c.text, chars), c.want) << c.text;
  // A bound that holds a substring is checked too.
  std::string nested = guardSubstrings("label(1:ichar(label(2:2)))", chars);
  EXPECT_EQ(std::count(nested.begin(), nested.end(), '\''), 4) << nested;
  EXPECT_NE(nested.find("ichar(label(2:hpf_substring_end("), std::string::npos) << nested;
}

TEST(Generator, ModuleStepReportsAMissingTranslator) {
  TempDir dir;
  std::string src = dir.file("foos.f");
  FILE *f = fopen(src.c_str(), "w");
  fputs("      subroutine s\n      end\n", f);
  fclose(f);
  char m0[] = "newmodule_0";
  char *names[] = {m0};
  std::string path = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", dir.path.c_str(), 1);  // no glenpar there
  testing::internal::CaptureStdout();
  int st = createInterpretFunc(0, names, 0, const_cast<char *>(src.c_str()));
  testing::internal::GetCapturedStdout();
  setenv("PATH", path.c_str(), 1);
  EXPECT_NE(st, 0);
}

} // namespace
