// Write, read back, write again; and the writes that must fail.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "fixtures.h"
#include "tb_records.h"

namespace {

// A small file: global statement, one assignment under it, one expression,
// one variable.
struct Small {
  // Owns the records that the pointers below refer to, so they are valid as long as the Small is.
  MemFile m;
  bfnd *g, *a;
  llnd *e;
  symb *v;
  file_name *f;
  // Making order fixes the ids that the cases rely on: g is statement 1 and a statement 2, while
  // e, v and f are each number 1 of their kind. Read-back records are indexed by id - 1, so a is
  // head_bfnd[1] and the first expression a case adds is head_llnd[1].
  Small() {
    f = m.fname("main.f");
    g = m.stmt(GLOBAL_STMT);
    a = m.stmt(ASSIGN_STMT);
    g->filename = a->filename = f;
    // child() fills the parent's list but leaves the child's control_parent alone, so the next
    // line sets the link back.
    m.child(g, 1, a);
    a->control_parent = g;
    e = m.expr(INT_VAL_EXPR);
    e->entry.ival = 1;
    // The reader refuses an assignment that lacks either side. One expression may serve as both,
    // since a shared record is not a loop.
    a->entry.Template.ll_ptr1 = e;
    a->entry.Template.ll_ptr2 = e;
    v = m.sym(VARIABLE_SYMB, "v");
    v->scope = a;
  }
};

// setup changes a fresh Small before it is written; check looks at the file object read back from
// those bytes.
struct Case {
  const char *name;
  std::function<void(Small &)> setup;
  std::function<void(file_obj &)> check;
  bool rewrite_same = true;  // the read-back file writes the same bytes
};

const Case cases[] = {
    {"negative integer constant", [](Small &s) { s.e->entry.ival = -123456; },
     [](file_obj &f) { EXPECT_EQ(int(f.head_llnd[0].entry.ival), -123456); }},
    {"characters above 127",
     [](Small &s) {
       // Both values have the top bit set, so they are negative where char is signed and would
       // come back wrong if sign extension leaked into the stored value.
       s.m.expr(CHAR_VAL_EXPR)->entry.cval = char(0xFF);
       s.m.expr(CHAR_VAL_EXPR)->entry.cval = char(0x80);
     },
     [](file_obj &f) {
       // Going through unsigned char makes the comparison independent of the signedness of char.
       EXPECT_EQ(static_cast<unsigned char>(char(f.head_llnd[1].entry.cval)), 0xFF);
       EXPECT_EQ(static_cast<unsigned char>(char(f.head_llnd[2].entry.cval)), 0x80);
     }},
    {"empty and absent strings",
     [](Small &s) {
       // The format does not tell a null string from an empty one: both read back as "", so a
       // reader of the records finds no null here.
       s.v->ident = nullptr;
       s.m.expr(STRING_VAL_EXPR)->entry.string_val = const_cast<char *>("");
       s.m.expr(KEYWORD_VAL_EXPR);
       s.m.comment(nullptr);
     },
     [](file_obj &f) {
       EXPECT_STREQ(f.head_symb[0].ident, "");
       EXPECT_STREQ(f.head_llnd[1].entry.string_val, "");
       EXPECT_STREQ(f.head_llnd[2].entry.string_val, "");
       EXPECT_STREQ(f.head_cmnt[0].string, "");
     }},
    {"labels with and without scope",
     [](Small &s) {
       // 99999 does not fit in 16 bits; cut to them it would come back as 34463.
       Label *l = s.m.label(99999);
       l->scope = s.a;
       l->statbody = s.a;
       s.a->label = l;
       // Keeps the null scope that make() gave it, which must read back as null and not as some
       // statement.
       s.m.label(5)->labtype = 2;
     },
     [](file_obj &f) {
       EXPECT_EQ(f.head_lab[0].scope, &f.head_bfnd[1]);
       EXPECT_EQ(f.head_lab[0].stateno, 99999);
       EXPECT_EQ(f.head_bfnd[1].label, &f.head_lab[0]);
       EXPECT_EQ(f.head_lab[1].scope, nullptr);
       EXPECT_EQ(f.head_lab[1].labtype, 2u);
     }},
    {"pointer flags and indirection",
     [](Small &s) {
       data_type *p = s.m.type(TYPE_POINTER);
       // A negative number, a lone top bit and, below, 0x0001ffff, which needs 17 bits: together
       // they show that these fields keep their sign and all 32 bits.
       p->entry.Template.dummy1 = -3;
       p->entry.Template.dummy5 = int(0x80000000u);
       data_type *r = s.m.type(TYPE_REFERENCE);
       r->entry.Template.base_type = p;
       r->entry.Template.dummy5 = 0x0001ffff;
     },
     [](file_obj &f) {
       EXPECT_EQ(int(f.head_type[0].entry.Template.dummy1), -3);
       EXPECT_EQ(unsigned(int(f.head_type[0].entry.Template.dummy5)), 0x80000000u);
       EXPECT_EQ(f.head_type[1].entry.Template.base_type.get(), &f.head_type[0]);
       EXPECT_EQ(int(f.head_type[1].entry.Template.dummy5), 0x0001ffff);
     }},
    {"line numbers up to 65535 kept",
     [](Small &s) {
       // The largest value the field holds. l_line gets a different number so that swapping the
       // two would show.
       s.a->g_line = 65535;
       s.a->l_line = 65534;
     },
     [](file_obj &f) {
       EXPECT_EQ(f.head_bfnd[1].g_line, 65535);
       EXPECT_EQ(f.head_bfnd[1].l_line, 65534);
     }},
    {"dependences written out of order",
     [](Small &s) {
       // Made in the order 2, 1, so the chain starts with id 2 and d2 refers to a record that
       // comes after it.
       dep *d2 = s.m.dependence(2);
       dep *d1 = s.m.dependence(1);
       d2->type = 'b';
       d2->symbol = s.v;
       d2->from_back = d1;
       d1->type = 'a';
       d1->to.stmt = s.a;
     },
     [](file_obj &f) {
       EXPECT_EQ(f.head_dep[0].id, 1);
       EXPECT_EQ(f.head_dep[0].type, 'a');
       EXPECT_EQ(f.head_dep[0].to.stmt, &f.head_bfnd[1]);
       // The thread now follows the ids, 1 then 2, the reverse of the chain that was written. A
       // second write therefore puts the records in another order, hence no byte comparison for
       // this case.
       EXPECT_EQ(f.head_dep[0].thread, &f.head_dep[1]);
       EXPECT_EQ(f.head_dep[1].type, 'b');
       EXPECT_EQ(f.head_dep[1].symbol, &f.head_symb[0]);
       EXPECT_EQ(f.head_dep[1].from_back, &f.head_dep[0]);
     },
     false},  // read back in id order
    {"file names with ./ parts",
     [](Small &s) {
       // Only a path part that is exactly "." goes away: "./src/./a.f" becomes "src/a.f", while
       // "..", "x.b" and ".c" keep their dots.
       s.f->name = const_cast<char *>("./src/./a.f");
       s.m.fname("../b.f");
       s.m.fname("x.b/./.c");
     },
     [](file_obj &f) {
       EXPECT_STREQ(f.filename, "src/a.f");
       // The same pointer, not an equal copy: the file object borrows the name from its first file
       // record.
       EXPECT_EQ(f.filename, f.head_file[0].name);
       EXPECT_STREQ(f.head_file[1].name, "../b.f");
       EXPECT_STREQ(f.head_file[2].name, "x.b/.c");
     },
     false},
    {"C file", [](Small &s) { s.m.fi.lang = LANG_C; },
     [](file_obj &f) {
       EXPECT_EQ(f.lang, LANG_C);
       // Reading also sets the global language, not just the field of the file object.
       EXPECT_EQ(language, LANG_C);
     }},
    {"symbols of one scope chain in thread order",
     [](Small &s) {
       // Symbol 2 sits between two symbols of scope a. The chain must go from symbol 1 straight to
       // symbol 3, and the second "v" must stay a record of its own in spite of its name.
       s.m.sym(VARIABLE_SYMB, "v")->scope = nullptr;  // same name: own entry
       s.m.sym(VARIABLE_SYMB, "w")->scope = s.a;
     },
     [](file_obj &f) {
       EXPECT_EQ(f.head_symb[0].next_symb, &f.head_symb[2]);
       EXPECT_EQ(f.head_symb[1].next_symb, nullptr);
       EXPECT_STREQ(f.head_symb[1].ident, "v");
     }},
    {"global statement's control parent is written as 0",
     [](Small &s) { s.g->control_parent = s.a; },
     [](file_obj &f) { EXPECT_EQ(f.head_bfnd[0].control_parent, reinterpret_cast<bfnd *>(&f)); }},
};

// Each case goes through four steps: write, write the same object again, read the bytes back, and
// rewrite what was read.
TEST(DepRoundTrip, Table) {
  TempDir dir;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Small s;
    c.setup(s);
    int rc;
    std::vector<uint8_t> first = written(&s.m.fi, dir, &rc);
    ASSERT_EQ(rc, 0);
    // Equal bytes show that the first write left nothing in the records that changes a later one.
    EXPECT_EQ(written(&s.m.fi, dir), first) << "second write differs";
    ReadFile r(first);
    ASSERT_EQ(r.rc, 0);
    c.check(r.fi);
    std::string path = dir.file("again.dep");
    ASSERT_EQ(rewrite_depfile(&r.fi, path.c_str()), 0);
    // The link to the file object must survive the rewrite, although the file itself holds 0 for
    // it.
    EXPECT_EQ(r.fi.global_bfnd->control_parent, reinterpret_cast<bfnd *>(&r.fi));
    if (c.rewrite_same) {
      EXPECT_EQ(slurp(path), first) << "read-back file writes other bytes";
    }
    // The directory serves all cases, so the name is freed for the next one.
    unlink(path.c_str());
  }
}

// A failed write leaves neither the file nor a temporary behind, and an
// existing file keeps its contents. A limit of the format is not printed but
// told to the caller, which names the file.
void expect_write_fails(file_obj *fi, const char *why, bool limit = false) {
  TempDir dir;
  std::string path = dir.file("keep.dep");
  FILE *old = fopen(path.c_str(), "w");
  fputs("old", old);
  fclose(old);
  testing::internal::CaptureStderr();
  EXPECT_EQ(writeNodes(fi, path.c_str()), -1);
  std::string err = testing::internal::GetCapturedStderr();
  std::string told = writeNodesLimit();
  // A failure is reported in one of two ways, and the other must stay empty: a limit through
  // writeNodesLimit(), anything else on stderr.
  if (limit) {
    EXPECT_EQ(err, "");
    EXPECT_NE(told.find(why), std::string::npos) << told;
  } else {
    EXPECT_EQ(told, "");
    EXPECT_NE(err.find(why), std::string::npos) << err;
  }
  EXPECT_EQ(dir.list(), std::vector<std::string>{"keep.dep"});
  std::vector<uint8_t> want{'o', 'l', 'd'};
  EXPECT_EQ(slurp(path), want);
}

// A line past the field is refused, never written modulo 65536.
TEST(DepWriteFails, LinePastTheField) {
  for (int which = 0; which < 2; which++) {
    Small s;
    (which ? s.a->l_line : s.a->g_line) = 70000;
    expect_write_fails(&s.m.fi, "line 70000, past the 65535 lines a parse-tree file holds", true);
  }
}

TEST(DepWriteFails, TooManyRecordsOfOneKind) {
  Small s;
  for (int i = 0; i < 65535; i++) s.m.expr(INT_VAL_EXPR);  // 65536 with the first
  expect_write_fails(&s.m.fi, "65536 expressions, more than the 65535 a parse-tree file holds", true);
}

TEST(DepWriteFails, ChildListLimit) {
  Small s;
  // Adds one more child under a, linked both ways, so that the length of the list is the one thing
  // that can be wrong.
  auto add = [&] {
    bfnd *c = s.m.stmt(CONTROL_END_STMT);
    c->control_parent = s.a;
    s.m.child(s.a, 1, c);
  };
  for (int i = 0; i < 1999; i++) add();
  TempDir dir;
  int rc;
  std::vector<uint8_t> ok = written(&s.m.fi, dir, &rc);
  ASSERT_EQ(rc, 0) << "a list of 1,999 is the longest";
  {
    ReadFile r(ok);
    ASSERT_EQ(r.rc, 0);
    // 1999 cells for the children of a, plus the one that lists a under the global statement.
    EXPECT_EQ(r.fi.num_blobs, 2000);
  }
  // The 2000th child, one past the longest list.
  add();
  expect_write_fails(&s.m.fi, "2000 statements in one block, more than the 1999 a parse-tree file holds", true);
}

TEST(DepWriteFails, ValuesOutsideTheFormat) {
  {
    Small s;  // a reference to a record not in the file
    // The stray records in this test are never appended to a chain, so their ids name no record of
    // the file.
    static symb stray{};
    stray.id = 9;
    s.a->entry.Template.symbol = &stray;
    expect_write_fails(&s.m.fi, "outside the file");
  }
  {
    Small s;  // ids must run 1..n along the chain
    // g keeps id 1, so the second record is the first whose id is not its position.
    s.a->id = 7;
    expect_write_fails(&s.m.fi, "bfnd record 2 has id 7");
  }
  {
    Small s;  // references checked once every chain is counted
    static llnd stray_expr{};
    // The file has one expression, so id 2 is the first past the end.
    stray_expr.id = 2;
    s.a->entry.Template.ll_ptr2 = &stray_expr;
    expect_write_fails(&s.m.fi, "bfnd 2: ll_ptr2 refers to llnd 2 outside the file");
  }
  {
    Small s;
    static bfnd stray_stmt{};
    stray_stmt.id = 3;
    s.v->scope = &stray_stmt;
    expect_write_fails(&s.m.fi, "symb 1: scope refers to bfnd 3 outside the file");
  }
  // The ids just outside the valid 1 to 2 on either side. 0 stands for "no reference" elsewhere,
  // but a child list may not hold it.
  for (int id : {0, 3}) {
    Small s;
    static bfnd child{};
    child.id = id;
    s.m.child(s.a, 2, &child);
    expect_write_fails(&s.m.fi, ("child list refers to statement " + std::to_string(id) + " outside the file").c_str());
  }
  {
    // A file refused by the chain checks keeps its symbols' links as they were.
    Small s;
    // v and w share scope a, so the pair could be linked through next_symb. The label's wrong id
    // must stop the write before that happens.
    symb *w = s.m.sym(VARIABLE_SYMB, "w");
    w->scope = s.a;
    s.m.label(10)->id = 5;
    expect_write_fails(&s.m.fi, "label record 1 has id 5");
    EXPECT_EQ(s.v->next_symb, nullptr);
  }
  {
    Small s;
    static std::string long_name(70000, 'n');
    s.v->ident = &long_name[0];
    expect_write_fails(&s.m.fi, "70000 characters in one text, more than the 65535", true);
  }
  {
    Small s;
    // A single dependence must have id 1. Order along the chain is free, as the case with ids 2, 1
    // shows, but the ids must cover 1 to n.
    s.m.dependence(3);
    expect_write_fails(&s.m.fi, "dependence ids do not run");
  }
  {
    MemFile m;  // no global statement
    m.fname("a.f");
    m.stmt(ASSIGN_STMT);
    expect_write_fails(&m.fi, "no global statement");
  }
}

// The counts the file object keeps need not match its chains: the file is
// the same, and a reference past a chain's end is refused all the same.
TEST(DepWrite, CountsOfTheFileObjectOffTheChains) {
  TempDir dir;
  Small s;
  // Gives the file two expressions beside its two statements, so one offset suits both counts in
  // the loop.
  s.a->entry.Template.ll_ptr2 = s.m.expr(INT_VAL_EXPR);
  int rc;
  std::vector<uint8_t> want = written(&s.m.fi, dir, &rc);
  ASSERT_EQ(rc, 0);
  // The true counts are 2, so the kept ones become 5 and then 1: too many and too few.
  for (int off : {3, -1}) {
    SCOPED_TRACE(off);
    s.m.fi.num_bfnds = 2 + off;
    s.m.fi.num_llnds = 2 + off;
    EXPECT_EQ(written(&s.m.fi, dir), want);
  }
  static llnd stray{};
  stray.id = 3;
  s.a->entry.Template.ll_ptr3 = &stray;  // within the kept count 5, past the chain's 2
  s.m.fi.num_llnds = 5;
  expect_write_fails(&s.m.fi, "ll_ptr3 refers to llnd 3 outside the file");
}

// Record memory given back by a release serves later reads: what they read
// is what a first read gives.
TEST(DepRead, ReleasedMemoryServesTheNextRead) {
  TempDir dir;
  // Files on disk let the same bytes be read several times through ordinary streams.
  auto save = [&](const char *name, const std::vector<uint8_t> &b) {
    std::string path = dir.file(name);
    FILE *f = fopen(path.c_str(), "wb");
    fwrite(b.data(), 1, b.size(), f);
    fclose(f);
    return path;
  };
  std::string all = save("all.dep", expected_all().bytes()), little = save("little.dep", expected_all().bytes(true)),
              minimal = save("minimal.dep", expected_minimal().bytes());
  // Starts from an empty file object and does not release what fi held before; in the loop below
  // that is done by the caller.
  auto read = [](const std::string &path, file_obj &fi) {
    fi = file_obj{};
    fi.fid = fopen(path.c_str(), "rb");
    int rc = readNodes(&fi);
    fclose(fi.fid);
    fi.fid = nullptr;
    return rc;
  };
  file_obj first{};
  ASSERT_EQ(read(minimal, first), 0);
  std::string want_minimal = dump(&first);
  ASSERT_EQ(read(all, first), 0);
  std::string want_all = dump(&first);
  // "little" must give the same dump as "all", so byte order leaves no trace in the records. The
  // small file comes after larger ones, and "all" returns last to use memory that the small one
  // had.
  for (const std::string &path : {all, little, minimal, all}) {
    releaseReadNodes(&first);
    ASSERT_EQ(read(path, first), 0);
    EXPECT_EQ(dump(&first), path == minimal ? want_minimal : want_all) << path;
    // A file refused in its statements leaves the records it did not reach
    // empty, holding nothing of an earlier file.
    DepBytes d = expected_all();
    std::vector<uint8_t> bad = d.bytes();
    // The low byte of the first child id, which is stored high byte first at +38.
    bad.at(d.offset_of("b2") + 39) = 9;  // a child id past the statements
    testing::internal::CaptureStderr();
    ReadFile half(bad);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(half.rc, -2);
    // The records are already allocated and threaded when the statements are refused, which is why
    // the chains can be walked.
    ASSERT_NE(half.fi.head_symb, nullptr);
    for (symb *s = half.fi.head_symb; s; s = s->thread) EXPECT_EQ(s->ident, nullptr);
    for (llnd *e = half.fi.head_llnd; e; e = e->thread) EXPECT_EQ(e->variant, 0);
  }
  // first is a bare file_obj without ReadFile's destructor, so its last records are given back by
  // hand.
  releaseReadNodes(&first);
}

TEST(DepWriteFails, UnwritableDirectory) {
  Small s;
  testing::internal::CaptureStderr();
  EXPECT_EQ(writeNodes(&s.m.fi, "/nonexistent-dir/x.dep"), -1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Could not open /nonexistent-dir/x.dep for write"),
            std::string::npos);
}

TEST(DepWrite, FileModeFollowsTheUmask) {
  Small s;
  TempDir dir;
  std::string path = dir.file("m.dep");
  // Umask 022 takes the write bit from group and others: 0666 & ~022 = 0644. It belongs to the
  // whole process, so it is put back right after the write.
  mode_t old = umask(022);
  ASSERT_EQ(writeNodes(&s.m.fi, path.c_str()), 0);
  umask(old);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // The mask drops the file type bits. A file left with a private mode such as 0600 would fail
  // here.
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

}  // namespace
