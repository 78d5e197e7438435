// Variable registration table.
#include "fixture.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "hpfrt.h"
#include "nodecodes.h"
#include "quick_entries.h"

extern "C" void reg8_(int *x, int *idx);
extern "C" void reg10_(int *a, int *idx);
extern "C" void regchar_(char *c1, char *c2, int *idx, size_t c1len, size_t c2len);

namespace {

// Two call sites of the Fortran entry, each registering v of rec with the
// same literals, as a routine's registration calls do.
template <int Site>
__attribute__((noinline)) void register_v(void *data, std::vector<int> upper) {
  static const char name[] = "v", scope[] = "rec";
  std::vector<int> lower(upper.size(), 1);
  int type = TYPE_DOUBLE, nd = (int)upper.size(), attributes = 0, distributed = 0, index = -1;
  register_var_(&type, &index, data, name, &nd, scope, &attributes, &distributed, lower.data(),
                upper.data(), (size_t)1, (size_t)3);
  asm volatile("");  // a call site of its own in each instance
}

// Two call sites registering the scalar d of rec, as the registrations at a
// unit's header and at its ENTRY do: live at one, absent (a stand-in and
// ATTR_ABSENT) at the other.
template <int Site>
__attribute__((noinline)) void register_d(void *data, int attributes) {
  static const char name[] = "d", scope[] = "rec";
  int type = TYPE_INT, nd = 0, distributed = 0, index = -1;
  register_var_(&type, &index, data, name, &nd, scope, &attributes, &distributed, (size_t)1, (size_t)3);
  asm volatile("");
}

}  // namespace

TEST_F(TableTest, RepeatOfScopeAndNameRefreshesAddressAndShape) {
  int x = 0, i1 = -5, i2 = -5;
  double y[9];
  int a[4], la[4];
  EXPECT_EQ(reg(TYPE_INT, &x, "x", "Foo", {}, {}, 0, 0, &i1), 0);
  EXPECT_EQ(i1, 0);
  EXPECT_EQ(reg(TYPE_DOUBLE, y, "X", "foo", {1}, {9}, 0, 2, &i2), 0);
  EXPECT_EQ(i2, -5) << "index written on a repeat";
  EXPECT_EQ(max_push_id, 1);
  const push_data &e = stack[0];
  EXPECT_STREQ(e.name, "x") << "the first spelling stays";
  EXPECT_EQ(e.buf, y);
  EXPECT_EQ(e.type, TYPE_DOUBLE);
  EXPECT_EQ(e.ndims, 1);
  EXPECT_EQ(e.dim_info[0], 9);
  EXPECT_EQ(e.nelems, 9);
  EXPECT_EQ(e.javabuflen, 72);
  EXPECT_EQ(e.attributes, 2);
  EXPECT_EQ(static_cast<const hpf_desc *>(e.desc)->extent[0], 9);
  // Back to a scalar: the bounds of the old shape do not linger.
  reg(TYPE_INT, &x, "x", "Foo");
  EXPECT_EQ(e.ndims, 0);
  EXPECT_EQ(e.dim_info[0], 0);
  EXPECT_EQ(e.nelems, 1);

  // A distributed array and its serial copy keep their link when both move.
  int ia = reg(TYPE_INT, a, "a", "S", {1}, {4}, 1, 0x20002);
  int il = reg(TYPE_INT, la, "LOCAL_a", "S", {1}, {4});
  int a2[6], la2[6];
  EXPECT_EQ(reg(TYPE_INT, a2, "a", "S", {1}, {6}, 1, 0x20002), ia);
  EXPECT_EQ(reg(TYPE_INT, la2, "LOCAL_a", "S", {1}, {6}), il);
  EXPECT_EQ(stack[ia].localIndex, il);
  EXPECT_EQ(stack[il].distributedIndex, ia);
  EXPECT_EQ(stack[il].buf, la2);
  EXPECT_EQ(stack[il].nelems, 6);
  // A refused repeat leaves the entry as it was.
  EXPECT_EQ(reg(TYPE_INT, a, "a", "S", {1, 1, 1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2, 2, 2}), -1);
  EXPECT_EQ(stack[ia].buf, a2);
}

TEST_F(TableTest, LookupIgnoresCaseAndHonoursGeneratedScopes) {
  int x, z, z2;
  reg(TYPE_INT, &x, "x", "Foo");
  EXPECT_EQ(find_var("FOO", "X"), 0);
  EXPECT_EQ(find_var("bar", "x"), -1);
  EXPECT_EQ(isModuleVar(0), 0);

  reg(TYPE_INT, &z, "z", "newfunction_3");
  EXPECT_EQ(find_var("anything", "Z"), 1);
  EXPECT_EQ(isModuleVar(1), 1);
  EXPECT_EQ(reg(TYPE_INT, &z2, "z", "Other"), 1) << "a generated scope's name is never registered again";
  EXPECT_EQ(stack[1].buf, &z) << "nor moved by another scope";
  EXPECT_EQ(max_push_id, 2);
  EXPECT_EQ(isModuleVar(-1), 0);
}

// Registrations and lookups in a long mixed sequence give the entries that a
// scan of the table from its newest entry gives: names and scopes in either
// case, generated scopes arriving late, one buffer whose text changes under
// the same address, and names cut at a blank or by their length.
// With the typed-statement path's test installed, a program routine named
// newfunction_1 is a scope like any other: its variables are not found from
// elsewhere and another routine's of the same name are their own.
TEST_F(TableTest, AProgramRoutineNamedAsAGeneratedOneIsItsOwnScope) {
  set_generated_scope_test([](const char *scope) { return strcmp(scope, "newfunction_3") == 0 ? 1 : 0; });
  int k, k2, z;
  EXPECT_EQ(reg(TYPE_INT, &k, "k", "newfunction_1"), 0);
  EXPECT_EQ(find_var("tally", "k"), -1);
  EXPECT_EQ(isModuleVar(0), 0);
  EXPECT_EQ(reg(TYPE_INT, &k2, "k", "tally"), 1);
  EXPECT_EQ(stack[1].buf, &k2);
  EXPECT_EQ(reg(TYPE_INT, &z, "z", "newfunction_3"), 2);
  EXPECT_EQ(find_var("tally", "z"), 2);
  EXPECT_EQ(isModuleVar(2), 1);
  set_generated_scope_test(nullptr);
}

TEST_F(TableTest, LookupsAgreeWithAScanFromTheNewest) {
  struct Ref {
    std::string scope, name;
  };
  std::vector<Ref> ref;
  auto same = [](const std::string &a, const std::string &b) { return strcasecmp(a.c_str(), b.c_str()) == 0; };
  auto ref_find = [&](const std::string &scope, const std::string &name) {
    for (int i = (int)ref.size() - 1; i >= 0; i--)
      if (same(ref[i].name, name) &&
          (same(ref[i].scope, scope) || strncasecmp(ref[i].scope.c_str(), "newfunction_", 12) == 0))
        return i;
    return -1;
  };
  const char *scopes[] = {"Foo", "foo", "BAR", "s1", "S2", "a_long_routine_name_x", "newfunction_1", "NEWFUNCTION_2"};
  const char *names[] = {"x", "X", "y", "ab", "AB", "local_a", "LOCAL_A", "v1", "v2", "v3", "a_much_longer_name", "q"};
  char buffer[32];  // reused: one address, changing texts
  unsigned seed = 12345;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  int value = 0;
  for (int step = 0; step < 3000; step++) {
    // Generated scopes only after the first thousand steps.
    const char *scope = scopes[next(step < 1000 ? 6 : 8)];
    std::string name = names[next(12)];
    const char *arg = name.c_str();
    size_t len = name.size();
    switch (next(4)) {
      case 0:  // the reused buffer
        snprintf(buffer, sizeof buffer, "%s", name.c_str());
        arg = buffer;
        len = strlen(buffer);
        break;
      case 1:  // a trailing blank and NUL inside the hidden length
        memcpy(buffer, name.c_str(), name.size());
        memcpy(buffer + name.size(), " \0zz", 4);
        arg = buffer;
        len = name.size() + 4;
        break;
      default:
        break;
    }
    int want = ref_find(scope, name);
    int dummy;
    int got = register_variable(TYPE_INT, &dummy, &value, arg, len, 0, scope, strlen(scope), 0, 0, nullptr, nullptr);
    if (want < 0) {
      want = (int)ref.size();
      ref.push_back({scope, name});
    }
    ASSERT_EQ(got, want) << "step " << step << ": " << scope << " " << name;
    const char *qscope = scopes[next(8)], *qname = names[next(12)];
    ASSERT_EQ(find_var(qscope, qname), ref_find(qscope, qname)) << "step " << step;
  }
  EXPECT_EQ(max_push_id, (int)ref.size());
}

// A routine entered again repeats its registrations in their order: each
// finds its own entry, whether the caller passes the same literals or one
// buffer whose text changes, in the same order or another, and a name that
// a generated scope takes over afterwards goes to that scope's entry.
TEST_F(TableTest, RepeatsInOrderFindTheirOwnEntries) {
  const char *names[] = {"a", "b", "c", "d"};
  int v[4], moved[4];
  for (int k = 0; k < 4; k++) ASSERT_EQ(reg(TYPE_INT, &v[k], names[k], "S"), k);
  for (int k = 0; k < 4; k++) {
    ASSERT_EQ(reg(TYPE_INT, &moved[k], names[k], "S"), k);
    EXPECT_EQ(stack[k].buf, &moved[k]);
  }
  char buffer[8];
  struct {
    const char *order;
    int want[4];
  } rounds[] = {{"abcd", {0, 1, 2, 3}}, {"acbd", {0, 2, 1, 3}}, {"dcba", {3, 2, 1, 0}}, {"abcd", {0, 1, 2, 3}}};
  for (const auto &r : rounds)
    for (int k = 0; k < 4; k++) {
      buffer[0] = r.order[k];
      buffer[1] = '\0';
      ASSERT_EQ(reg(TYPE_INT, &moved[r.want[k]], buffer, "S"), r.want[k]) << r.order << " " << k;
    }
  for (int k = 0; k < 4; k++) ASSERT_EQ(reg(TYPE_INT, &moved[k], names[k], "S"), k);
  int z;
  ASSERT_EQ(reg(TYPE_INT, &z, "b", "newfunction_1"), 4);
  int want[] = {0, 4, 2, 3};
  for (int k = 0; k < 4; k++) EXPECT_EQ(reg(TYPE_INT, &moved[k], names[k], "S"), want[k]) << names[k];
  EXPECT_EQ(stack[4].buf, &z);
}

// A CHARACTER entry's length, set after each registration, holds through
// repeats and is set again when a repeat moves the variable; length 0 (a
// text of no characters) is a length like any other.
TEST_F(TableTest, CharacterLengthHoldsThroughRepeats) {
  char c[3][7], d[3][7];
  int x;
  int i = reg(TYPE_CHAR, c, "c", "S", {1}, {3});
  int ix = reg(TYPE_INT, &x, "x", "S");
  struct {
    void *buf;
    int length, elsize;
  } steps[] = {{c, 5, 5}, {c, 5, 5}, {d, 5, 5}, {d, 7, 7}, {c, 7, 7}, {c, 0, 0},
                {c, 3, 3}, {d, 0, 0}, {c, 0, 0}, {c, 7, 7}};
  for (const auto &s : steps) {
    ASSERT_EQ(reg(TYPE_CHAR, s.buf, "c", "S", {1}, {3}), i);
    var_set_char_length(i, s.length);
    var_set_char_length(ix, s.length);
    EXPECT_EQ(stack[i].buf, s.buf);
    EXPECT_EQ(stack[i].elsize, s.elsize) << s.length;
    EXPECT_EQ(stack[i].sizeof_data, 3 * s.elsize);
    EXPECT_EQ(stack[i].javabuflen, 12 * s.elsize);
    EXPECT_EQ(stack[ix].elsize, 4) << "not a CHARACTER entry";
  }
}

// A scalar still holding, where its first registration found it, what it
// held then has not been set: its leftovers tell no point of a run.
TEST_F(TableTest, NeverSetUntilTheValueOrStorageChanges) {
  int n = 7, other = 7, arr[2] = {0, 0};
  char word[6] = "calm ", late = 'x';
  int in = reg(TYPE_INT, &n, "n", "S");
  int ia = reg(TYPE_INT, arr, "arr", "S", {1}, {2});
  int iw = reg(TYPE_CHAR, word, "word", "S");
  var_set_char_length(iw, 5);
  EXPECT_TRUE(var_never_set(in));
  EXPECT_FALSE(var_never_set(ia)) << "an array";
  EXPECT_TRUE(var_never_set(iw));
  n = 8;
  EXPECT_FALSE(var_never_set(in));
  n = 7;
  EXPECT_TRUE(var_never_set(in)) << "set back to the same value";
  // A repeat at other storage (another frame) holding the same bytes.
  EXPECT_EQ(reg(TYPE_INT, &other, "n", "S"), in);
  EXPECT_FALSE(var_never_set(in));
  EXPECT_EQ(reg(TYPE_INT, &n, "n", "S"), in);
  EXPECT_TRUE(var_never_set(in));
  // Every character counts, the last one too.
  word[4] = 'y';
  EXPECT_FALSE(var_never_set(iw));
  word[4] = ' ';
  var_set_char_length(iw, 4);
  EXPECT_FALSE(var_never_set(iw)) << "another length";
  // A CHARACTER whose length never came keeps nothing.
  int il = reg(TYPE_CHAR, &late, "late", "S");
  EXPECT_FALSE(var_never_set(il));
  EXPECT_FALSE(var_never_set(-1));
  EXPECT_FALSE(var_never_set(max_push_id));
}

TEST_F(TableTest, SerialCopyLinksOnlyWhenRegisteredAfter) {
  int a[4], la[4], b[4], lb[4];
  int ia = reg(TYPE_INT, a, "a", "S", {1}, {4}, 1, 0x20002);
  EXPECT_EQ(stack[ia].localIndex, NO_INDEX);
  int il = reg(TYPE_INT, la, "LOCAL_a", "S", {1}, {4});
  EXPECT_EQ(stack[ia].localIndex, il);
  EXPECT_EQ(stack[il].distributedIndex, ia);
  EXPECT_EQ(stack[il].localIndex, NO_INDEX);

  int ilb = reg(TYPE_INT, lb, "LOCAL_b", "S", {1}, {4});
  int ib = reg(TYPE_INT, b, "b", "S", {1}, {4}, 1, 0x20002);
  EXPECT_EQ(stack[ib].localIndex, NO_INDEX);
  EXPECT_EQ(stack[ilb].distributedIndex, NO_INDEX);
  EXPECT_EQ(stack[0].localIndex, il) << "entry 0 keeps its own link only";
}

TEST_F(TableTest, LengthsPerTypeCode) {
  struct Case {
    int type;
    std::vector<int> lo, hi;
    int elsize, nelems, sizeof_data, javabuflen;
  } cases[] = {
      {TYPE_INT, {0, 1}, {9, 5}, 4, 50, 200, 200},
      {TYPE_INT, {}, {}, 4, 1, 4, 4},
      {TYPE_FLOAT, {1}, {3}, 4, 3, 12, 12},
      {TYPE_DOUBLE, {1}, {3}, 8, 3, 24, 24},
      {TYPE_CHAR, {1}, {5}, 1, 5, 5, 20},
      {TYPE_BOOL, {}, {}, 4, 1, 4, 4},
      {TYPE_LONG, {1}, {2}, 8, 2, 16, 16},
      {TYPE_SHORT, {1}, {10}, 2, 10, 20, 40},
      {TYPE_BYTE, {-2}, {2}, 1, 5, 5, 20},
      {TYPE_RECORD, {}, {}, 0, 1, 0, 0},
      {TYPE_INT, {1, 5}, {3, 4}, 4, 0, 0, 0}, // empty dimension
  };
  static char storage[1024];
  int n = 0;
  for (const Case &c : cases) {
    std::string name = "v" + std::to_string(n++);
    int i = reg(c.type, storage, name.c_str(), "S", c.lo, c.hi);
    ASSERT_GE(i, 0) << name;
    const push_data &e = stack[i];
    EXPECT_EQ(e.elsize, c.elsize) << name;
    EXPECT_EQ(e.nelems, c.nelems) << name;
    EXPECT_EQ(e.sizeof_data, c.sizeof_data) << name;
    EXPECT_EQ(e.javabuflen, c.javabuflen) << name;
    for (size_t k = 0; k < c.lo.size(); k++) {
      EXPECT_EQ(e.lbounds[k], c.lo[k]);
      EXPECT_EQ(e.ubounds[k], c.hi[k]);
      EXPECT_EQ(e.dim_info[k], c.hi[k] - c.lo[k] + 1 < 0 ? 0 : c.hi[k] - c.lo[k] + 1);
    }
    const hpf_desc *d = static_cast<const hpf_desc *>(e.desc);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->type, c.type);
    EXPECT_EQ(d->rank, (int)c.lo.size());
  }
}

TEST_F(TableTest, NamesEndAtBlankNulOrHiddenLength) {
  int x;
  int idx = -1;
  register_variable(TYPE_INT, &idx, &x, "abc def", 7, 0, "Sub routine", 11, 0, 0, nullptr, nullptr);
  EXPECT_STREQ(stack[0].name, "abc");
  EXPECT_STREQ(stack[0].funcName, "Sub");
  register_variable(TYPE_INT, &idx, &x, "q\0junk", 6, 0, "S", 1, 0, 0, nullptr, nullptr);
  EXPECT_STREQ(stack[1].name, "q");
  register_variable(TYPE_INT, &idx, &x, "longname", 4, 0, "Sxyz", 1, 0, 0, nullptr, nullptr);
  EXPECT_STREQ(stack[2].name, "long");
  EXPECT_STREQ(stack[2].funcName, "S");
}

TEST_F(TableTest, RefusesWhatDoesNotFit) {
  int x = 0;
  std::string big(VAR_NAME_SIZE, 'n');
  EXPECT_EQ(reg(TYPE_INT, &x, big.c_str(), "S"), -1);
  EXPECT_EQ(reg(TYPE_INT, &x, "s", big.c_str()), -1);
  EXPECT_EQ(reg(TYPE_INT, &x, std::string(VAR_NAME_SIZE - 1, 'n').c_str(), "S"), 0);
  std::vector<int> lo8(8, 1), hi8(8, 2);
  EXPECT_EQ(reg(TYPE_INT, &x, "r8", "S", lo8, hi8), -1);
  EXPECT_EQ(reg(TYPE_BYTE, &x, "huge", "S", {1, 1}, {100000, 100000}), -1);
  EXPECT_EQ(max_push_id, 1);
}

// A refusal met at every entry of a routine is told once, on the standard
// error; the program's standard output gets nothing.
TEST_F(TableTest, RefusalToldOnceOnStandardError) {
  int x = 0;
  std::vector<int> lo8(8, 1), hi8(8, 2);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  for (int k = 0; k < 100; k++) {
    EXPECT_EQ(reg(TYPE_INT, &x, "rank8", "Sub", lo8, hi8), -1);
    EXPECT_EQ(reg(TYPE_BYTE, &x, "huge", "Sub", {1, 1}, {100000, 100000}), -1);
  }
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
  EXPECT_NE(err.find("register_var: rank8 in Sub: rank 8 refused"), std::string::npos) << err;
}

// Thousands of variables over hundreds of routines: every one is entered,
// an entry's index and address (and its descriptor's) never change as the
// table grows, and every lookup and repeat finds its own entry.
TEST_F(TableTest, GrowsKeepingIndicesAndAddresses) {
  const int kScopes = 300, kPerScope = 20;
  std::vector<std::string> names, scopes;
  for (int s = 0; s < kScopes; s++) scopes.push_back("routine_" + std::to_string(s));
  for (int v = 0; v < kPerScope; v++) names.push_back("var_" + std::to_string(v));
  std::vector<double> values(kScopes * kPerScope);
  int id = -1;
  ASSERT_EQ(reg(TYPE_DOUBLE, &values[0], names[0].c_str(), scopes[0].c_str(), {}, {}, 0, 0, &id), 0);
  const push_data *first = &stack[0];
  const void *firstDesc = stack[0].desc;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  for (int s = 0; s < kScopes; s++)
    for (int v = 0; v < kPerScope; v++) {
      int want = s * kPerScope + v;
      ASSERT_EQ(reg(TYPE_DOUBLE, &values[want], names[v].c_str(), scopes[s].c_str(), {}, {}, 0, 0, &id), want);
      ASSERT_EQ(id, want);
    }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(max_push_id, kScopes * kPerScope);
  EXPECT_EQ(&stack[0], first);
  EXPECT_EQ(stack[0].desc, firstDesc);
  for (int s = kScopes - 1; s >= 0; s--)
    for (int v = 0; v < kPerScope; v++) {
      int want = s * kPerScope + v;
      ASSERT_EQ(find_var(scopes[s].c_str(), names[v].c_str()), want);
      ASSERT_EQ(stack[want].buf, &values[want]);
      ASSERT_EQ(static_cast<const hpf_desc *>(stack[want].desc)->rank, 0);
      // A repeat from a routine entered again finds the same entry.
      ASSERT_EQ(reg(TYPE_DOUBLE, &values[want], names[v].c_str(), scopes[s].c_str()), want);
    }
  EXPECT_EQ(find_var("routine_300", "var_0"), -1);
  // A generated scope made after them still takes its names over.
  EXPECT_EQ(reg(TYPE_INT, &id, "var_3", "newfunction_1"), kScopes * kPerScope);
  EXPECT_EQ(find_var("routine_7", "var_3"), kScopes * kPerScope);
}

TEST_F(TableTest, AttributesAreKept) {
  int x;
  int i = reg(TYPE_INT, &x, "k", "S", {}, {}, 0, 512);
  EXPECT_EQ(symbAttributes(i), 512);
  EXPECT_EQ(symbAttributes(-1), 0);
}

// The Fortran calling convention: 8 arguments for a scalar, 10 with bounds,
// hidden lengths behind them.
TEST_F(TableTest, FortranCallForms) {
  int x = 0, idx = -1, a[50];
  reg8_(&x, &idx);
  int xs = find_var("fsub", "XS");
  ASSERT_GE(xs, 0);
  EXPECT_EQ(stack[xs].buf, &x);
  EXPECT_EQ(stack[xs].attributes, 8192);
  EXPECT_GE(find_var("Fsub", "plain"), 0);
  EXPECT_EQ(max_push_id, 2);

  reg10_(a, &idx);
  ASSERT_EQ(idx, 2);
  const push_data &e = stack[idx];
  EXPECT_STREQ(e.name, "arr");
  EXPECT_EQ(e.buf, a);
  EXPECT_EQ(e.ndims, 2);
  EXPECT_EQ(e.dim_info[0], 10);
  EXPECT_EQ(e.dim_info[1], 5);
  EXPECT_EQ(e.lbounds[0], 0);
  EXPECT_EQ(e.javabuflen, 200);
}

// A CHARACTER variable's own hidden length comes before those of name and
// scope: each registration keeps its own name and scope.
TEST_F(TableTest, CharacterVariablesKeepTheirNames) {
  char c1 = 'q', c2[15];
  memset(c2, 'z', sizeof c2);
  int idx = -1;
  regchar_(&c1, c2, &idx, 1, 5);
  ASSERT_EQ(max_push_id, 2);
  EXPECT_STREQ(stack[0].name, "c1");
  EXPECT_STREQ(stack[0].funcName, "typ");
  EXPECT_EQ(stack[0].buf, &c1);
  EXPECT_EQ(stack[0].javabuflen, 4);
  EXPECT_STREQ(stack[1].name, "c2");
  EXPECT_STREQ(stack[1].funcName, "typ");
  EXPECT_EQ(stack[1].buf, c2);
  EXPECT_EQ(stack[1].nelems, 3);
  EXPECT_EQ(idx, 1);
}

// A call site's repeats follow its entry: unchanged, moved (a deeper call
// of a recursive routine), reshaped, refilled by another registration, held
// by a generated scope, or gone with the table.
// A site whose repeat returns at the quick test still finds the entry as
// it left it: whatever another site, a deeper call or the table's put-back
// changed is made again.
TEST_F(TableTest, AbsentAndLiveSitesAreNotConfused) {
  int live = 5, other = 6;
  static const int standin = 0;
  void *s = const_cast<int *>(&standin);
  char why[512];
  for (int frames : {0, ATTR_ONE_FRAME}) {
    reset_var_table();
    // Each call twice, so that the second may be settled by its site's memo.
    for (int round = 0; round < 3; round++) {
      void *at = round == 1 ? &other : &live;
      for (int k = 0; k < 2; k++) register_d<1>(at, frames);
      ASSERT_EQ(max_push_id, 1);
      EXPECT_EQ(stack[0].buf, at) << frames << " " << round;
      EXPECT_EQ(var_refusal(0, why, sizeof why), nullptr) << frames << " " << round;
      for (int k = 0; k < 2; k++) register_d<2>(s, frames | ATTR_ABSENT);
      EXPECT_EQ(stack[0].buf, s) << frames << " " << round;
      ASSERT_NE(var_refusal(0, why, sizeof why), nullptr) << frames << " " << round;
      EXPECT_STREQ(why, "d is not an argument of the entry rec was called through (a dummy of another of "
                        "its entries): this call has no storage for it");
    }
  }
}

TEST_F(TableTest, QuickRepeatsFollowTheEntry) {
  double a[12], b[12], c[12];
  for (int k = 0; k < 3; k++) register_v<1>(a, {12});
  ASSERT_EQ(max_push_id, 1);
  const push_data &e = stack[0];
  EXPECT_EQ(e.buf, a);
  register_v<2>(b, {12});  // another site moves the entry
  EXPECT_EQ(e.buf, b);
  register_v<1>(a, {12});
  EXPECT_EQ(e.buf, a) << "the first site's repeat skipped";
  register_v<1>(a, {12});
  register_v<2>(b, {3, 4});  // and changes its shape
  EXPECT_EQ(e.ndims, 2);
  register_v<1>(a, {12});
  EXPECT_EQ(e.buf, a);
  EXPECT_EQ(e.ndims, 1);
  // A deeper call and back.
  register_v<1>(b, {12});
  EXPECT_EQ(e.buf, b);
  register_v<1>(a, {12});
  EXPECT_EQ(e.buf, a);
  // The same storage with another extent.
  register_v<1>(a, {6});
  EXPECT_EQ(e.nelems, 6);
  register_v<1>(a, {12});
  EXPECT_EQ(e.nelems, 12);
  // Kept, changed by the same site, put back: the site's next call changes
  // it again.
  var_table_state kept;
  var_table_keep(kept);
  register_v<1>(c, {6});
  register_v<1>(c, {6});
  EXPECT_EQ(e.buf, c);
  var_table_restore(kept);
  EXPECT_EQ(e.buf, a);
  register_v<1>(c, {6});
  EXPECT_EQ(e.buf, c);
  EXPECT_EQ(e.nelems, 6);
  // A new table: the site's entry is made anew.
  reset_var_table();
  register_v<1>(c, {6});
  EXPECT_EQ(max_push_id, 1);
  EXPECT_EQ(stack[0].buf, c);
}

TEST_F(TableTest, SiteRepeatsFollowTheEntry) {
  static const char name[] = "v", scope[] = "rec";  // a site's literals
  int site1, site2;                                  // two call sites
  auto at = [&](const void *site, int type, void *data, std::vector<int> upper) {
    std::vector<int> lower(upper.size(), 1);
    int dummy = -1;
    return register_at_site(site, type, &dummy, data, name, 1, (int)upper.size(), scope, 3, 0, 0,
                            lower.data(), upper.data());
  };
  double a[12], b[12], c[12];
  int i = at(&site1, TYPE_DOUBLE, a, {12});
  ASSERT_EQ(i, 0);
  EXPECT_EQ(at(&site1, TYPE_DOUBLE, a, {12}), i);
  EXPECT_EQ(at(&site1, TYPE_DOUBLE, b, {12}), i);
  EXPECT_EQ(stack[i].buf, b) << "a deeper call's storage";
  EXPECT_EQ(stack[i].nelems, 12);
  EXPECT_EQ(at(&site1, TYPE_DOUBLE, a, {3, 4}), i);
  EXPECT_EQ(stack[i].buf, a);
  EXPECT_EQ(stack[i].ndims, 2);
  EXPECT_EQ(stack[i].dim_info[1], 4);
  // Another site gives the entry another type: this site's next repeat
  // makes it its own again.
  int n;
  EXPECT_EQ(at(&site2, TYPE_INT, &n, {}), i);
  EXPECT_EQ(stack[i].type, TYPE_INT);
  EXPECT_EQ(at(&site1, TYPE_DOUBLE, c, {3, 4}), i);
  EXPECT_EQ(stack[i].type, TYPE_DOUBLE);
  EXPECT_EQ(stack[i].buf, c);
  EXPECT_EQ(stack[i].nelems, 12);
  // A generated routine takes the name: the site no longer moves it.
  int z;
  int g = reg(TYPE_INT, &z, "v", "newfunction_2");
  EXPECT_EQ(at(&site1, TYPE_DOUBLE, a, {3, 4}), g);
  EXPECT_EQ(stack[g].buf, &z);
  EXPECT_EQ(stack[i].buf, c);
  // A new table: the site's entry is made anew.
  reset_var_table();
  int x;
  reg(TYPE_INT, &x, "x", "rec");
  EXPECT_EQ(at(&site1, TYPE_DOUBLE, b, {12}), 1);
  EXPECT_EQ(stack[1].buf, b);
  EXPECT_EQ(stack[0].buf, &x);
  // A CHARACTER entry that moves takes its length again.
  char s1[3][5], s2[3][9];
  int k = at(&site2, TYPE_CHAR, s1, {3});
  var_set_char_length(k, 5);
  EXPECT_EQ(at(&site2, TYPE_CHAR, s2, {3}), k);
  var_set_char_length(k, 9);
  EXPECT_EQ(stack[k].buf, s2);
  EXPECT_EQ(stack[k].sizeof_data, 27);
}

// A registration from a deeper frame keeps the shallower frames'; a stop
// puts back the deepest live frame's, with its shape; a registration from
// a shallower frame drops what the ended deeper frames left.
TEST_F(TableTest, EachLiveFrameKeepsItsOwnStorageAndShape) {
  int a4[4], a3[3], a2[2], b3[3];
  auto at = [](uintptr_t frame, int *data, int n) {
    var_frame_scope scope(frame);
    return reg(TYPE_INT, data, "w", "f", {1}, {n});
  };
  int i = at(4000, a4, 4);
  at(3000, a3, 3);
  at(2000, a2, 2);
  const push_data &e = stack[i];
  const unsigned v = var_entry_quick(i)->version;
  struct Step {
    uintptr_t live;  // 0: no stop
    uintptr_t frame;
    int *data, n;    // a registration when data is set
    int *buf;
    int nelems;
  } steps[] = {
      {2000, 0, nullptr, 0, a2, 2},  // stopped in the deepest frame: as it is
      {3000, 0, nullptr, 0, a3, 3},  // its caller, once it has returned
      {2000, 2000, a2, 2, a2, 2},    // called again, stopped there
      {4000, 0, nullptr, 0, a4, 4},  // two frames ended at once
      {0, 3000, b3, 3, b3, 3},       // a new call of depth 3
      {0, 4000, a4, 4, a4, 4},       // back at the top: depth 3 has ended
      {4000, 0, nullptr, 0, a4, 4},
      {9000, 0, nullptr, 0, a4, 4},  // above every frame: the last one stays
  };
  for (const Step &s : steps) {
    if (s.data) at(s.frame, s.data, s.n);
    if (s.live) var_frames_pop_to(s.live);
    EXPECT_EQ(e.buf, s.buf) << "live " << s.live << " frame " << s.frame;
    EXPECT_EQ(e.nelems, s.nelems);
    EXPECT_EQ(e.ubounds[0], s.nelems);
    EXPECT_EQ(static_cast<const hpf_desc *>(e.desc)->extent[0], s.nelems);
  }
  EXPECT_NE(var_entry_quick(i)->version, v) << "memos of the entry must not hold across a put-back";
  // The explicit form, frames unknown: as before, the last registration.
  reg(TYPE_INT, b3, "w", "f", {1}, {3});
  var_frames_pop_to(1);
  EXPECT_EQ(e.buf, b3);
}

// Typed statements keep the frames with the entries and put both back.
TEST_F(TableTest, KeptStateHoldsTheFrames) {
  int top, deep, typed;
  int i;
  {
    var_frame_scope scope(4000);
    i = reg(TYPE_INT, &top, "n", "f");
  }
  {
    var_frame_scope scope(3000);
    reg(TYPE_INT, &deep, "n", "f");
  }
  var_table_state kept;
  var_table_keep(kept);
  {
    var_frame_scope scope(100);
    reg(TYPE_INT, &typed, "n", "f");
  }
  var_table_restore(kept);
  EXPECT_EQ(stack[i].buf, &deep);
  var_frames_pop_to(4000);
  EXPECT_EQ(stack[i].buf, &top);
}

// Storage not allocated where the registration is made (a null address,
// its bounds whatever the descriptor held) is kept with no elements and
// refused with the reason; the next registration with storage serves it,
// and one without again refuses it rather than keep the storage before.
TEST_F(TableTest, StorageNotAllocatedIsRefused) {
  double a[4] = {1, 2, 3, 4};
  char why[512];
  for (std::vector<int> garbage : {std::vector<int>{0}, {INT32_MAX}, {-7}}) {
    reset_var_table();
    register_v<1>(nullptr, garbage);
    ASSERT_EQ(max_push_id, 1);
    EXPECT_EQ(stack[0].nelems, 0);
    ASSERT_NE(var_refusal(0, why, sizeof why), nullptr);
    EXPECT_STREQ(why, "v is not allocated (a POINTER: not associated; an OPTIONAL dummy: not present) "
                      "where its unit registered it: the registration holds no storage for it");
    register_v<1>(a, {4});
    EXPECT_EQ(stack[0].buf, a);
    EXPECT_EQ(stack[0].nelems, 4);
    EXPECT_EQ(var_refusal(0, why, sizeof why), nullptr);
    register_v<1>(nullptr, garbage);
    EXPECT_EQ(stack[0].buf, nullptr);
    EXPECT_NE(var_refusal(0, why, sizeof why), nullptr);
  }
}

// The descriptor of a module's array, as a program exports it (module
// vtmod, variable grid).
extern "C" {
gfc_array __vtmod_MOD_grid;
}

// A registration that names its module variable takes, at each refresh,
// the storage and bounds the descriptor holds then, or is refused with the
// reason; one that names none keeps what it registered.
TEST_F(TableTest, ModuleVariableFollowsItsDescriptor) {
  float cells[6] = {1, 2, 3, 4, 5, 6}, old[6] = {};
  int lo[2] = {1, 1}, up[2] = {3, 2}, idx = -1;
  const char text[] = "g vtmod grid";
  int i = register_variable(TYPE_FLOAT, &idx, old, text, sizeof text - 1, 2, "main", 4, 0, 0, lo, up);
  int plain = register_variable(TYPE_FLOAT, &idx, old, "f", 1, 2, "main", 4, 0, 0, lo, up);
  ASSERT_GE(i, 0);
  EXPECT_STREQ(stack[i].name, "g");
  auto &d = __vtmod_MOD_grid;
  struct Case {
    void *base;
    int rank;
    size_t elem;
    intptr_t stride2, lower1, upper2;
    const char *refused;  // null: served
  } cases[] = {
      {nullptr, 2, 4, 2, 0, 3, "g is not allocated"},
      {cells, 2, 4, 2, 0, 3, nullptr},  // g(0:1, 1:3)
      {cells, 2, 4, 2, 5, 1, nullptr},  // g(5:6, 1:1)
      {cells, 2, 4, 3, 0, 2, "g is a POINTER to a non-contiguous array section"},
      {cells, 1, 4, 2, 0, 3, "another rank than the registration"},
      {cells, 2, 8, 2, 0, 3, "another element length than the registration"},
      {nullptr, 0, 0, 0, 0, 0, "g is not allocated"},  // a pointer never associated
  };
  for (const Case &c : cases) {
    d.base = c.base;
    d.dtype.rank = (signed char)c.rank;
    d.dtype.elem_len = c.elem;
    d.span = (intptr_t)c.elem;
    d.dim[0] = {1, c.lower1, c.lower1 + 1};
    d.dim[1] = {c.stride2, 1, c.upper2};
    d.offset = -(c.lower1 + c.stride2);
    unsigned version = var_entry_quick(i)->version;
    var_modules_refresh();
    char why[512];
    const char *r = var_refusal(i, why, sizeof why);
    if (c.refused) {
      ASSERT_NE(r, nullptr) << c.refused;
      EXPECT_NE(std::string(why).find(c.refused), std::string::npos) << why;
      continue;
    }
    EXPECT_EQ(r, nullptr) << why;
    EXPECT_NE(var_entry_quick(i)->version, version);  // a repeat's quick test sees the move
    EXPECT_EQ(stack[i].buf, (void *)cells);
    EXPECT_EQ(stack[i].lbounds[0], c.lower1);
    EXPECT_EQ(stack[i].ubounds[1], c.upper2);
    EXPECT_EQ(stack[i].nelems, 2 * c.upper2);
  }
  EXPECT_EQ(stack[plain].buf, (void *)old);
}
