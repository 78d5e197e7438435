// Files the reader must refuse: damaged headers, hostile ids, indexes and
// counts, truncation anywhere.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "fixtures.h"

namespace {

// Stores the low 16 bits of v with the high byte first, so set16(b, 8, 0x0111) puts 01 at offset 8
// and 11 at offset 9. at() throws when a row aims past the end, so a wrong offset fails the test
// instead of writing outside the vector.
void set16(std::vector<uint8_t> &b, size_t at, unsigned v) {
  b.at(at) = uint8_t(v >> 8);
  b.at(at + 1) = uint8_t(v);
}
// Same byte order as set16 over four bytes: the shifts run 24, 16, 8, 0, so 70 is stored as 00 00
// 00 46 in hex.
void set32(std::vector<uint8_t> &b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) b.at(at + size_t(i)) = uint8_t(v >> (24 - 8 * i));
}

// The word with index 2 lies at 42 + 2 * 2 = 46. The rows below add bytes, not indexes: PRE + 4 is
// word 2 and PRE + 22 is word 11.
constexpr size_t PRE = 42;  // preamble words: PRE + 2 * index

// One way to spoil a good file, with the result the reader must then give.
struct Reject {
  const char *name;
  // Gets the bytes to change and the DepBytes they were made from, which tells where a named
  // record or a section starts, so rows need no absolute offsets for records.
  std::function<void(std::vector<uint8_t> &, const DepBytes &)> damage;
  // -2 for contents that are refused, -1 for bytes that run out before the reader has what a count
  // or length promises.
  int rc;
  // Matched as a substring of the reason, so a row may give just the part that matters.
  const char *message;
};

// Numbers added to offset_of() are bytes from the start of the record. In a statement record, +2
// holds the node code, +4 the control parent, +10 the symbol, +12 and +14 the first two
// expressions, +36 the length of a child list and +38 onwards its ids. A row that needs a wrong id
// takes one past the last record of its kind, or 0 where a reference may not be absent.
const Reject rejects[] = {
    {"first magic byte", [](auto &b, auto &) { b[0] = 'w'; }, -2, "not a parse-tree file"},
    {"last magic byte", [](auto &b, auto &) { b[7] = 'q'; }, -2, "not a parse-tree file"},
    {"mark", [](auto &b, auto &) { set16(b, 8, 0x0111); }, -2, "byte-order mark 1101"},
    {"pointer size", [](auto &b, auto &) { set16(b, PRE, 64); }, -2, "created on a 64 bit machine"},
    {"language field", [](auto &b, auto &) { set16(b, PRE + 2, 0xffff); }, -2,
     "language field 65535 is neither Fortran (0) nor C (1)"},
    {"language field one past C", [](auto &b, auto &) { set16(b, PRE + 2, 2); }, -2, "language field 2"},
    {"section offsets out of order", [](auto &b, auto &) { set32(b, 14, 70); }, -2, "offsets out of order"},
    {"statement's symbol id", [](auto &b, auto &d) { set16(b, d.offset_of("b2") + 10, 10); }, -2,
     "symbol id 10 out of range"},
    {"control parent id", [](auto &b, auto &d) { set16(b, d.offset_of("b2") + 4, 5); }, -2, "cp id 5"},
    {"child id 0", [](auto &b, auto &d) { set16(b, d.offset_of("b1") + 38, 0); }, -2, "child id 0"},
    {"child id past the statements", [](auto &b, auto &d) { set16(b, d.offset_of("b1") + 38, 5); }, -2,
     "child id 5"},
    {"child lists past the cells", [](auto &b, auto &) { set16(b, PRE + 4, 2); }, -2, "exceeds the cells"},
    {"child list over its limit",
     [](auto &b, auto &d) {
       // Raises the cell count first; with the file's own count, a list of 2000 could be refused
       // for exceeding the cells and the limit on one list would go untested.
       set16(b, PRE + 4, 0xffff);
       // One more than the 1999 children a list may hold.
       set16(b, d.offset_of("b1") + 36, 2000);
     },
     -2, "child list of 2000"},
    {"string index", [](auto &b, auto &d) { set16(b, d.offset_of("s1") + 16, 13); }, -2, "string index 13"},
    {"label id in an expression", [](auto &b, auto &d) { set16(b, d.offset_of("e5") + 16, 3); }, -2,
     "lab_ptr id 3"},
    {"dependence id 0", [](auto &b, auto &d) { set16(b, d.offset_of("d1"), 0); }, -2, "dependence id 0"},
    {"dependence id past the count", [](auto &b, auto &d) { set16(b, d.offset_of("d1"), 2); }, -2,
     "dependence id 2"},
    {"dependence reference", [](auto &b, auto &d) { set16(b, d.offset_of("d1") + 18, 2); }, -2,
     "from_fwd id 2"},
    {"global statement id 0", [](auto &b, auto &) { set16(b, PRE + 22, 0); }, -2, "global statement id 0"},
    {"global statement that is none", [](auto &b, auto &) { set16(b, PRE + 22, 2); }, -2,
     "statement 2 is not the global statement"},
    {"count larger than its section", [](auto &b, auto &) { set16(b, PRE + 8, 0xffff); }, -2,
     "65535 llnd records do not fit"},
    // Node codes that the node-code table does not hold.
    {"variant code outside the table", [](auto &b, auto &d) { set16(b, d.offset_of("b2") + 2, 5000); }, -2,
     "bfnd 2: node code 5000 is not in the node-code table"},
    {"statement code 0", [](auto &b, auto &d) { set16(b, d.offset_of("b3") + 2, 0); }, -2,
     "bfnd 3: node code 0 is not in"},
    {"expression code 0", [](auto &b, auto &d) { set16(b, d.offset_of("e7") + 2, 0); }, -2,
     "llnd 7: node code 0 is not in"},
    {"symbol code without a row or a name", [](auto &b, auto &d) { set16(b, d.offset_of("s1") + 2, 599); }, -2,
     "symb 1: node code 599 is not in"},
    {"type code 0", [](auto &b, auto &d) { set16(b, d.offset_of("t1") + 2, 0); }, -2,
     "type 1: node code 0 is not in"},
    // Links that a node code always has.
    {"assignment without its left side", [](auto &b, auto &d) { set16(b, d.offset_of("b3") + 12, 0); }, -2,
     "bfnd 3 (ASSIGN_STMT) has no ll_ptr1 (its left side)"},
    {"assignment without its right side", [](auto &b, auto &d) { set16(b, d.offset_of("b3") + 14, 0); }, -2,
     "bfnd 3 (ASSIGN_STMT) has no ll_ptr2"},
    // Only the global statement stands without control parent.
    {"control end without control parent", [](auto &b, auto &d) { set16(b, d.offset_of("b4") + 4, 0); }, -2,
     "bfnd 4: a statement other than the global statement without control parent"},
    {"unit header without control parent", [](auto &b, auto &d) { set16(b, d.offset_of("b2") + 4, 0); }, -2,
     "bfnd 2: a statement other than"},
    {"second global statement inside a unit", [](auto &b, auto &d) { set16(b, d.offset_of("b4") + 2, GLOBAL_STMT); },
     -2, "bfnd 4: a second global statement (the file's is statement 1)"},
    // References that loop: every tool walking the tree would recurse without end.
    {"statement listed as its own child", [](auto &b, auto &d) { set16(b, d.offset_of("b2") + 38, 2); }, -2,
     "bfnd 2 refers back"},
    {"child list reaching the global statement",
     [](auto &b, auto &d) { set16(b, d.offset_of("b2") + 40, 1); }, -2, "bfnd 1 refers back"},
    {"operand pointing at its own expression",
     [](auto &b, auto &d) { set16(b, d.offset_of("e7") + 18, 7); }, -2, "llnd 7 refers back"},
    {"operands looping through two expressions",
     [](auto &b, auto &d) { set16(b, d.offset_of("e7") + 20, 9); set16(b, d.offset_of("e9") + 18, 7); }, -2,
     "refers back"},
    {"expression type whose bounds hold the expression",
     [](auto &b, auto &d) { set16(b, d.offset_of("t1") + 6, 1); }, -2, "refers back"},
    {"type that is its own base type", [](auto &b, auto &d) { set16(b, d.offset_of("t4") + 6, 4); }, -2,
     "type 4 refers back"},
    {"symbol chain that loops", [](auto &b, auto &d) { set16(b, d.offset_of("s3") + 12, 1); }, -2,
     "next chain loops"},
    {"member chain that loops", [](auto &b, auto &d) { set16(b, d.offset_of("s5") + 42, 7); }, -2,
     "next chain loops"},
    {"comment chain that loops", [](auto &b, auto &d) { set16(b, d.offset_of("c2") + 4, 1); }, -2,
     "comment 1: its next chain loops"},
    {"control parent chain that loops", [](auto &b, auto &d) { set16(b, d.offset_of("b2") + 4, 3); }, -2,
     "cp chain loops"},
    {"string count past the end",
     [](auto &b, auto &d) { set16(b, d.section_start(DepBytes::NSECT), 0xffff); }, -1, "cut short"},
    {"string length past the end",
     [](auto &b, auto &d) { set16(b, d.section_start(DepBytes::NSECT) + 2, 0xffff); }, -1, "cut short"},
};

TEST(DepReject, Table) {
  DepBytes d = expected_all();
  for (const Reject &c : rejects) {
    SCOPED_TRACE(c.name);
    // Every row starts from fresh bytes, so damage does not add up. d itself stays unchanged and
    // its offsets remain valid for the next row.
    std::vector<uint8_t> b = d.bytes();
    c.damage(b, d);
    // Capture has to start before ReadFile, whose constructor does the reading.
    testing::internal::CaptureStderr();
    ReadFile r(b);
    std::string printed = testing::internal::GetCapturedStderr();
    std::string err = readNodesReason();
    EXPECT_EQ(r.rc, c.rc);
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_EQ(printed, "");  // the caller names the file
  }
}

// Cuts the file inside the header, the preamble, the middle of each section and just before the
// last byte. Each must give -1 and a "cut short" reason, not a refusal of the contents.
TEST(DepReject, TruncationInEverySection) {
  DepBytes d = expected_all();
  std::vector<uint8_t> whole = d.bytes();
  // 5 falls in the magic bytes, 9 splits the byte-order mark, 20 lies among the section offsets,
  // and 50 and 65 lie in the preamble. 65 keeps the first byte of word 11, at 64, and drops its
  // second.
  std::vector<size_t> cuts = {0, 5, 9, 20, 50, 65};
  // Runs through NSECT itself: that index gives the start of the strings, which follow the
  // numbered sections and end with the file.
  for (int s = 0; s <= DepBytes::NSECT; s++) {
    size_t start = d.section_start(s);
    size_t end = s < DepBytes::NSECT ? d.section_start(s + 1) : whole.size();
    cuts.push_back(start + (end - start) / 2);
  }
  // With a single byte missing, all that comes before the end can be read, so the last read has to
  // notice the shortage.
  cuts.push_back(whole.size() - 1);
  for (size_t cut : cuts) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    std::vector<uint8_t> b(whole.begin(), whole.begin() + long(cut));
    ReadFile r(b);
    EXPECT_EQ(r.rc, -1);
    EXPECT_NE(std::string(readNodesReason()).find("cut short"), std::string::npos) << readNodesReason();
  }
}

// A header refused early leaves the file object as it was; a pointer-size
// refusal has set the language.
TEST(DepReject, WhatIsLeftInTheFileObject) {
  std::vector<uint8_t> b = expected_all().bytes();
  b[3] = 'X';
  testing::internal::CaptureStderr();
  ReadFile bad_magic(b);
  file_obj zero{};
  // Compares the whole object, so any field set before the magic check would show. ReadFile has
  // put fid back to null by now, otherwise the stream pointer alone would make the two differ.
  EXPECT_EQ(memcmp(&bad_magic.fi, &zero, sizeof zero), 0);

  DepBytes d = expected_minimal();
  // pre[] has the indexes used with PRE above: word 0 is the pointer size, word 1 the language.
  // LANG_C differs from the zero of an empty file object, so the check below can tell that the
  // field was set.
  d.pre[0] = 16;
  d.pre[1] = LANG_C;
  ReadFile bad_size(d.bytes());
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(bad_size.rc, -2);
  EXPECT_EQ(bad_size.fi.lang, LANG_C);
  EXPECT_EQ(bad_size.fi.head_bfnd, nullptr);
}

}  // namespace
