/*
 * Checks the node-code table and what is built on it: the table is empty until InitNodeCodeTable
 * fills it, its counts and chosen rows are as expected, and the predicates answer for the right
 * codes and warn on a code of the wrong kind. The table is shared by the whole process, so each
 * test that reads it fills it first and can run alone, while the empty state is looked at in a new
 * process. The last test runs the generator script into a temporary directory and compares both
 * outputs with the checked-in sources.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <set>
#include <sstream>

#include "fixture.h"

extern char **environ;

// Checked in a new process (the binary run again for this test alone), so
// that the tests run before it, which fill the table, do not matter.
TEST(NodeCodeTable, EmptyUntilFilled) {
  // The threadsafe style starts the binary again for the child. The fast style only forks, and the
  // child would inherit a table that an earlier test had filled.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // In an unfilled table a code reads as BIFNODE with length 0, so TYPE_INT passes for a statement
  // code before the fill and for a type code after it. The child prints both results, so a failure
  // shows which half was wrong.
  EXPECT_EXIT(
      {
        bool empty = node_code_kind[TYPE_INT] == BIFNODE && node_code_length[FOR_STMT] == 0;
        InitNodeCodeTable();
        bool filled = node_code_kind[TYPE_INT] == TYPENODE && node_code_length[FOR_STMT] == 1;
        fprintf(stderr, "empty %d filled %d", int(empty), int(filled));
        exit(empty && filled ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "empty 1 filled 1");
  // The flag holds for the whole process, so it is set back for the tests that follow.
  GTEST_FLAG_SET(death_test_style, "fast");
}

TEST(NodeCodeTable, RowCountsPerKind) {
  InitNodeCodeTable();
  // Indexed by kind. Codes with class 0 have no row and are skipped; they read as BIFNODE and
  // would otherwise swell that count.
  int rows[4] = {0, 0, 0, 0};
  for (int c = 0; c < NODE_CODE_TABLE_SIZE; c++)
    if (node_code_type[c]) rows[node_code_kind[c]]++;
  EXPECT_EQ(rows[BIFNODE], 113);
  EXPECT_EQ(rows[LLNODE], 234);
  EXPECT_EQ(rows[SYMBNODE], 23);
  EXPECT_EQ(rows[TYPENODE], 38);
  // Names outnumber rows, 454 to 408 (113 + 234 + 23 + 38), because a code may be named without
  // having a row; the last entries in SpotRows are examples.
  EXPECT_EQ(node_code_name_count, 454);  // the design text's 453 and DO CONCURRENT
}

TEST(NodeCodeTable, SpotRows) {
  InitNodeCodeTable();
  struct Row {
    int code;
    typenode kind;
    char cls;
    int length;
    const char *general, *type_info;
  };
  // TYPE_DEFAULT is listed as an expression code in spite of its prefix, which the kind tests
  // further down rely on.
  const Row rows[] = {
      {GLOBAL_STMT, BIFNODE, 's', 1, "d____", "_____"},
      {IF_THEN_ELSE_STMT, BIFNODE, 's', 2, "e____", "_____"},
      {CONTROL_END_STMT, BIFNODE, 's', 0, "c____", "_____"},
      {ENUM_STMT, BIFNODE, 'd', 1, "de___", "_____"},
      {SEND_STMT, BIFNODE, 's', 2, "e-___", "_____"},
      {BIT_IOR_EXPR, LLNODE, 'e', 2, "_____", "_____"},
      {INT_VAL_EXPR, LLNODE, 'c', 0, "_c___", "_____"},
      {CONST_REF_EXPR, LLNODE, 'r', 2, "_____", "_____"},
      {ARRAY_REF_EXPR, LLNODE, 'r', 1, "__s__", "_____"},
      {EXPR_LIST, LLNODE, 'e', 2, "_____", "_____"},
      {TYPE_DEFAULT, LLNODE, 'e', 2, "_____", "a____"},
      {DECL_1046_EXPR, LLNODE, 'd', 2, "_____", "_____"},
      {VARIABLE_SYMB, SYMBNODE, 'r', 0, "_____", "_____"},
      {MISC_1002_SYMB, SYMBNODE, 'r', 0, "_____", "_____"},
      {TYPE_ARRAY, TYPENODE, 't', 0, "_____", "t_b__"},
      {TYPE_ENUM, TYPENODE, 't', 0, "_____", "e___f"},
      {TYPE_DERIVED, TYPENODE, 't', 0, "_____", "ds___"},
      {TYPE_KIND, TYPENODE, 't', 0, "_____", ""},
      // named without a row
      {WHERE_BLOCK_STMT, BIFNODE, 0, 0, "", ""},
      {TYPE_LONG, BIFNODE, 0, 0, "", ""},
      {HPF_LOCAL_ATTR_EXPR, BIFNODE, 0, 0, "", ""},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(nodeCodeName(r.code));
    EXPECT_EQ(node_code_kind[r.code], r.kind);
    EXPECT_EQ(node_code_type[r.code], r.cls);
    EXPECT_EQ(node_code_length[r.code], r.length);
    EXPECT_STREQ(general_info[r.code], r.general);
    EXPECT_STREQ(info_type[r.code], r.type_info);
    // The texts are at most five characters long, but the entry is wider and its tenth character
    // must be zero too.
    EXPECT_EQ(general_info[r.code][9], 0);
  }
  EXPECT_STREQ(nodeCodeName(107), "FOR_STMT");
  EXPECT_STREQ(nodeCodeName(873), "HPF_LOCAL_ATTR_EXPR");
  // A code without a name gives a null pointer, not an empty string, so callers must check before
  // printing it.
  EXPECT_EQ(nodeCodeName(45), nullptr);
}

// Every code for which a predicate answers 1.
static std::set<int> codes_where(int (*pred)(int), typenode kind) {
  // The kind is compared before the predicate is called, so a predicate never sees a code of the
  // wrong kind and stays silent. The unchanged Warning_count at the end of the next test depends
  // on that order.
  std::set<int> out;
  for (int c = 0; c < NODE_CODE_TABLE_SIZE; c++)
    if (node_code_kind[c] == kind && pred(c)) out.insert(c);
  return out;
}

TEST(NodePredicates, AnswerExactlyForTheirCodes) {
  InitNodeCodeTable();
  int before = Warning_count;
  EXPECT_EQ(codes_where(isAControlEnd, BIFNODE),
            (std::set<int>{CONTROL_END_STMT, CONTINUE_STMT, END_PROCESSES_STMT}));
  EXPECT_EQ(codes_where(hasNodeASymb, LLNODE),
            (std::set<int>{VAR_REF_EXPR, ARRAY_REF_EXPR, PROC_CALL_EXPR, FUNC_CALL_EXPR,
                           FUNC_DECLARATOR_EXPR, TYPE_REF_EXPR, THROW_EXPR, PROCESSORS_REF_EXPR,
                           CALL_496_EXPR}));
  // Statement codes are accepted without a warning, but none of them counts as having a symbol.
  EXPECT_EQ(codes_where(hasNodeASymb, BIFNODE), std::set<int>{});
  EXPECT_EQ(codes_where(hasTypeBaseType, TYPENODE),
            (std::set<int>{TYPE_ARRAY, TYPE_DESCRIPT, TYPE_FUNCTION, TYPE_POINTER, TYPE_REFERENCE}));
  EXPECT_EQ(codes_where(isPointerType, TYPENODE), (std::set<int>{TYPE_POINTER, TYPE_REFERENCE}));
  EXPECT_EQ(codes_where(isAStructDeclBif, BIFNODE),
            (std::set<int>{CLASS_STMT, STRUCT_STMT, COLLECTION_STMT, DECL_191_STMT, TEMPLATE_STMT,
                           TECLASS_STMT}));
  EXPECT_EQ(codes_where(isAUnionDeclBif, BIFNODE), std::set<int>{UNION_STMT});
  EXPECT_EQ(codes_where(isAEnumDeclBif, BIFNODE), std::set<int>{ENUM_STMT});
  EXPECT_EQ(codes_where(isUnionType, TYPENODE), std::set<int>{TYPE_UNION});
  EXPECT_EQ(codes_where(isEnumType, TYPENODE), std::set<int>{TYPE_ENUM});
  EXPECT_EQ(codes_where(hasTypeSymbol, TYPENODE),
            (std::set<int>{TYPE_DERIVED_CLASS, TYPE_DERIVED, TYPE_DERIVED_COLLECTION,
                           TYPE_DERIVED_TEMPLATE}));
  // Only two codes are probed for this predicate, one on each side, instead of its full set.
  EXPECT_EQ(codes_where(isNodeAConst, LLNODE).count(INT_VAL_EXPR), 1u);
  EXPECT_EQ(codes_where(isNodeAConst, LLNODE).count(CONST_REF_EXPR), 0u);
  EXPECT_EQ(isAtomicType(TYPE_INT), 1);
  EXPECT_EQ(isAtomicType(TYPE_ARRAY), 0);
  EXPECT_EQ(isStructType(TYPE_RECORD), 1);
  EXPECT_EQ(isADeclBif(VAR_DECL_STMT), 1);
  EXPECT_EQ(isADeclBif(ASSIGN_STMT), 0);
  // A code without a row is a statement code without properties.
  EXPECT_EQ(isABifNode(WHERE_BLOCK_STMT), 1);
  EXPECT_EQ(isADeclBif(WHERE_BLOCK_STMT), 0);
  EXPECT_EQ(isAControlEnd(WHERE_BLOCK_STMT), 0);
  EXPECT_EQ(Warning_count, before);
}

TEST(NodePredicates, WrongKindWarnsAndAnswersZero) {
  InitNodeCodeTable();
  struct Case {
    int (*pred)(int);
    int code;
    const char *warning;
  };
  // Each row hands a predicate a code of another kind, in several cases a near namesake such as
  // ENUM_STMT for isEnumType, so a mix-up between statement, symbol and type codes is caught.
  const Case cases[] = {
      {isAtomicType, TYPE_DEFAULT, "isAtomicType not applied to a type node"},
      {isStructType, VARIABLE_SYMB, "isStructType not applied to a type node"},
      {isPointerType, FOR_STMT, "isPointerType not applied to a type node"},
      {isUnionType, EXPR_LIST, "isUnionType not applied to a type node"},
      {isEnumType, ENUM_STMT, "EnumType not applied to a type node"},
      {hasTypeSymbol, CONSTANT_SYMB, "hasTypeSymbol not applied to a type node"},
      {hasTypeBaseType, VAR_REF_EXPR, "hasTypeBaseType not applied to a type node"},
      {hasNodeASymb, VARIABLE_SYMB, "hasNodeASymb not applied to a bif or low level node"},
      {isNodeAConst, TYPE_INT, "isNodeAConst not applied to a bif or low level node"},
      {isAStructDeclBif, TYPE_STRUCT, "isAStructDeclBif not applied to a bif"},
      {isAUnionDeclBif, UNION_SYMB, "isAUnionDeclBif not applied to a bif"},
      {isAEnumDeclBif, TYPE_ENUM, "isAEnumDeclBif not applied to a bif"},
      {isADeclBif, VAR_REF_EXPR, "isADeclBif not applied to a bif"},
      {isAControlEnd, INT_VAL_EXPR, "isAControlEnd not applied to a bif"},
  };
  for (const Case &k : cases) {
    int before = Warning_count;
    // Set to -1 so that the 0 expected below must have come from the predicate.
    int answer = -1;
    std::string err = stderr_of([&] { answer = k.pred(k.code); });
    EXPECT_EQ(answer, 0) << k.warning;
    // The whole of stderr is compared, so a second message or a missing newline fails as well.
    EXPECT_EQ(err, std::string("Warning : ") + k.warning + "\n");
    EXPECT_EQ(Warning_count, before + 1);
  }
  // Kind tests never warn, whatever the code.
  int before = Warning_count;
  EXPECT_EQ(isASymbNode(VARIABLE_SYMB), 1);
  EXPECT_EQ(isATypeNode(TYPE_DEFAULT), 0);
  EXPECT_EQ(isALoNode(TYPE_DEFAULT), 1);
  // A negative code cannot index the table, yet it gets an answer: it counts as a statement code,
  // like one without a row. The same goes for 5000, which isADeclBif then answers with 0 and no
  // warning.
  EXPECT_EQ(isABifNode(-7), 1);
  EXPECT_EQ(isABifNode(5000), 1);
  EXPECT_EQ(isADeclBif(5000), 0);
  EXPECT_EQ(Warning_count, before);
}

// A file that cannot be opened reads as an empty string, so a missing output shows up as a
// difference from the checked-in text.
static std::string slurp(const std::string &path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The checked-in table sources are what the generator makes today.
TEST(NodeCodeGenerator, RerunChangesNothing) {
  std::string src = HPF_SOURCE_DIR;
  // mkdtemp overwrites the X characters in place, so the template has to be a writable array.
  char tmpl[] = "/tmp/nodecodes.XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  std::string out = tmpl;
  std::string script = src + "/scripts/gen_nodecodes.py";
  std::string py = HPF_PYTHON;
  if (py.empty()) py = "/usr/bin/python3";
  // The list holds pointers into py, script and out, which must stay unchanged until the spawn is
  // done; the null ends it. posix_spawn does not search PATH, hence the full path in the fallback
  // above.
  const char *argv[] = {py.c_str(), script.c_str(), "--out", out.c_str(), nullptr};
  pid_t pid;
  ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char **>(argv), environ), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  // Exit status 3 is the script's sign that its input is absent, which skips the test. It has to
  // be looked at before the check for 0, which would report a failure.
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "the generator's source text is not beside the repository";
  ASSERT_EQ(WEXITSTATUS(status), 0);
  for (const char *rel : {"/include/nodecodes.h", "/toolbox/nodecodes_table.cpp"}) {
    EXPECT_EQ(slurp(out + rel), slurp(src + rel)) << rel;
    // The files go first and then the directories from the inside out, since rmdir removes only
    // empty ones.
    unlink((out + rel).c_str());
  }
  rmdir((out + "/include").c_str());
  rmdir((out + "/toolbox").c_str());
  rmdir(out.c_str());
}
