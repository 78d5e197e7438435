// The writer's bytes against the layout, and the reader on the same bytes.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "tb_records.h"

namespace {

// Compares what the writer produces from records in memory with bytes built independently from the
// layout, then reads those same bytes back and checks the records. Going through fixed bytes keeps
// a mistake shared by writer and reader from cancelling out. The later tests cover linked members,
// the global language setting and a section that does not start where the previous one ended.
TEST(DepFormat, MinimalFileBytes) {
  MemFile m;
  build_minimal(m);
  TempDir dir;
  int rc;
  std::vector<uint8_t> got = written(&m.fi, dir, &rc);
  ASSERT_EQ(rc, 0);
  EXPECT_EQ(got, expected_minimal().bytes());

  ReadFile r(got);
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(r.fi.num_bfnds, 1);
  EXPECT_EQ(r.fi.global_bfnd, r.fi.head_bfnd);
  EXPECT_EQ(r.fi.global_bfnd->control_parent, reinterpret_cast<bfnd *>(&r.fi));
  EXPECT_STREQ(r.fi.filename, "a.f");
  EXPECT_EQ(r.fi.global_bfnd->filename, r.fi.head_file);
  // No expressions, symbols or comments: null heads and currents.
  EXPECT_EQ(r.fi.head_llnd, nullptr);
  EXPECT_EQ(r.fi.cur_symb, nullptr);
  EXPECT_EQ(r.fi.head_cmnt, nullptr);
  EXPECT_EQ(r.fi.global_bfnd->entry.Template.bl_ptr1.get(), nullptr);
  EXPECT_EQ(r.fi.global_bfnd->entry.Template.bl_ptr2.get(), nullptr);
}

TEST(DepFormat, EveryPayloadFormBytes) {
  MemFile m;
  build_all(m);
  TempDir dir;
  int rc;
  std::vector<uint8_t> got = written(&m.fi, dir, &rc);
  ASSERT_EQ(rc, 0);
  std::vector<uint8_t> want = expected_all().bytes();
  // Sizes first, and fatally, so the loop below cannot index past the end of got.
  ASSERT_EQ(got.size(), want.size());
  // Stops at the first difference and names its offset; the casts make the bytes print as numbers.
  for (size_t i = 0; i < want.size(); i++) ASSERT_EQ(int(got[i]), int(want[i])) << "byte " << i;

  // The same records come back, in either byte order.
  std::string mem = dump(&m.fi);
  for (bool little : {false, true}) {
    SCOPED_TRACE(little ? "little-endian" : "big-endian");
    // The big-endian and little-endian files carry the same values, so both must dump like the
    // records in memory.
    ReadFile r(expected_all().bytes(little));
    ASSERT_EQ(r.rc, 0);
    EXPECT_EQ(dump(&r.fi), mem);
  }
}

// What the dump does not show: the members as the rest of the toolbox sees them.
TEST(DepFormat, ReadRecordsHoldTheirValues) {
  ReadFile r(expected_all().bytes());
  ASSERT_EQ(r.rc, 0);
  file_obj &fi = r.fi;
  // Records of a kind lie in one array in file order, so record number n is element n - 1:
  // statement 2 is b[1].
  bfnd *b = fi.head_bfnd;
  llnd *e = fi.head_llnd;
  symb *s = fi.head_symb;
  data_type *t = fi.head_type;

  EXPECT_EQ(language, LANG_FORTRAN);
  // Child lists take consecutive cells; the next free cell follows them.
  EXPECT_EQ(b[0].entry.Template.bl_ptr1.get(), &fi.head_blob[0]);
  // Statement 1 uses cell 0 for its one child, so the two children of statement 2 take cells 1 and
  // 2.
  EXPECT_EQ(b[1].entry.Template.bl_ptr1.get(), &fi.head_blob[1]);
  EXPECT_EQ(fi.head_blob[1].next, &fi.head_blob[2]);
  EXPECT_EQ(fi.head_blob[2].ref, &b[3]);
  EXPECT_EQ(fi.head_blob[2].next, nullptr);
  // The three cells counted in the header are all in use, so no free one is left.
  EXPECT_EQ(fi.cur_blob, nullptr);
  EXPECT_EQ(b[2].control_parent, &b[1]);
  EXPECT_EQ(b[2].label, &fi.head_lab[0]);
  EXPECT_EQ(b[2].entry.Template.dep_ptr1.get(), &fi.head_dep[0]);

  EXPECT_EQ(int(e[0].entry.ival), -5);
  EXPECT_EQ(e[0].attr, 0x12345678);
  EXPECT_EQ(e[0].const_val, -1);
  EXPECT_STREQ(e[1].entry.string_val, "1.5");
  // Compared as unsigned char, since a signed char would hold 0xE9 as -23.
  EXPECT_EQ(static_cast<unsigned char>(char(e[3].entry.cval)), 0xE9);
  EXPECT_EQ(int(e[6].entry.w[0].i()), 7);
  EXPECT_EQ(e[7].entry.label_list.lab_ptr.get(), &fi.head_lab[1]);

  EXPECT_EQ(s[0].next_symb, &s[2]);
  EXPECT_EQ(s[0].entry.Template.const_value.get(), &e[0]);
  EXPECT_EQ(s[2].entry.var_decl.hpfattr.get(), &e[8]);
  EXPECT_EQ(s[2].entry.Template.declared_name.get(), &s[2]);
  EXPECT_EQ(int(s[4].entry.func_decl.local_size), 9);
  EXPECT_EQ(s[4].entry.func_decl.func_hedr.get(), &b[1]);
  // The null name given in build_all comes back as an empty text, not as a null pointer.
  EXPECT_STREQ(s[8].ident, "");

  EXPECT_EQ(int(t[4].entry.Template.dummy1), -2);
  EXPECT_EQ(unsigned(int(t[4].entry.Template.dummy5)), 0x80000001u);
  EXPECT_EQ(t[6].name, &s[8]);

  EXPECT_EQ(fi.head_lab[0].stateno, 99999);
  EXPECT_EQ(fi.head_lab[0].labtype, 1u);
  EXPECT_EQ(fi.head_lab[1].scope, nullptr);
  EXPECT_STREQ(fi.head_cmnt[1].string, "");
  EXPECT_EQ(fi.head_cmnt[0].next, &fi.head_cmnt[1]);
  EXPECT_EQ(static_cast<unsigned char>(fi.head_dep[0].type), 0x80);
  EXPECT_EQ(static_cast<unsigned char>(fi.head_dep[0].direct[2]), 0xFF);
  EXPECT_EQ(fi.head_dep[0].from.refer, &e[8]);
  EXPECT_EQ(fi.head_dep[0].from_hook, nullptr);
}

TEST(DepFormat, LanguageOfTheFileReadLast) {
  DepBytes b = expected_minimal();
  b.pre[1] = LANG_C;
  ReadFile r(b.bytes());
  ASSERT_EQ(r.rc, 0);
  EXPECT_EQ(r.fi.lang, LANG_C);
  EXPECT_EQ(language, LANG_C);
  // Read only for its effect on the global language, which must change back while the first file
  // is still open.
  ReadFile f(expected_minimal().bytes());
  EXPECT_EQ(language, LANG_FORTRAN);
}

// Stray bytes after a section: the header's offset wins, after a message.
TEST(DepFormat, StrayBytesBeforeASection) {
  DepBytes b = expected_all();
  // DepBytes adds these 4 bytes to the offsets of all later sections, but the expression count
  // stays 9. The reader therefore finishes the expressions 4 bytes before the symbol offset in the
  // header.
  b.in(DepBytes::LLND).words({0xDEAD, 0xBEEF});  // after the last expression
  // Read before the capture starts, so that err holds only messages from the altered file.
  ReadFile plain(expected_all().bytes());
  testing::internal::CaptureStderr();
  ReadFile r(b.bytes());
  std::string err = testing::internal::GetCapturedStderr();
  ASSERT_EQ(r.rc, 0);
  EXPECT_NE(err.find("readNodes: wrong location of symbol nodes"), std::string::npos);
  EXPECT_EQ(dump(&r.fi), dump(&plain.fi));
}

}  // namespace
