// Two files, each made twice: as records in memory and as the bytes the
// layout prescribes for them.
#ifndef TESTS_DEPFILE_FIXTURES_H
#define TESTS_DEPFILE_FIXTURES_H

#include "dep_bytes.h"
#include "mem_file.h"

// One global statement, one file-name record and its text.
inline void build_minimal(MemFile &m) {
  file_name *f = m.fname("a.f");
  bfnd *g = m.stmt(GLOBAL_STMT);
  g->filename = f;
}

inline DepBytes expected_minimal() {
  DepBytes b;
  // DepBytes does not count records, so these counts are set by hand and must match the sections
  // filled below.
  b.pre[3] = 1;   // statements
  b.pre[10] = 1;  // file names
  b.pre[11] = 1;  // global
  // Eighteen fixed words, where the 1 near the end is the file name's number, then the two child
  // lists. Each list is a count followed by that many statement numbers, so two empty lists are 0,
  // 0.
  b.in(DepBytes::STMT).words({1, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}).words({0, 0});
  b.in(DepBytes::FILES).words({1, b.str("a.f")});
  return b;
}

// One record of every payload form, with references between all kinds.
inline void build_all(MemFile &m) {
  file_name *f1 = m.fname("a.f");
  cmnt *c1 = m.comment("! hi");
  // A comment without text is expected in the file as an empty string.
  cmnt *c2 = m.comment(nullptr);
  c1->type = 1;
  c1->next = c2;

  bfnd *b1 = m.stmt(GLOBAL_STMT), *b2 = m.stmt(PROC_HEDR_STMT), *b3 = m.stmt(ASSIGN_STMT),
       *b4 = m.stmt(CONTROL_END_STMT);
  // Slot 0 is left unset in these arrays so that an index equals the record's number in the file,
  // where 0 means no reference.
  llnd *e[10];
  const int ecode[10] = {0, INT_VAL_EXPR, FLOAT_VAL_EXPR, BOOL_VAL_EXPR, CHAR_VAL_EXPR, LABEL_REF_EXPR,
                         ARRAY_OP_326_EXPR, MISC_414_EXPR, LABEL_LIST_EXPR, EXPR_LIST};
  for (int i = 1; i <= 9; i++) e[i] = m.expr(ecode[i]);
  symb *s[10];
  const int scode[10] = {0, CONSTANT_SYMB, FIELD_SYMB, VARIABLE_SYMB, PROGRAM_SYMB, FUNCTION_SYMB,
                         MEMBER_FUNC_SYMB, INTERFACE_SYMB, MODULE_SYMB, MISC_504_SYMB};
  const char *sname[10] = {nullptr, "c", "f", "x", "p", "fn", "m", "i", "mod", nullptr};
  for (int i = 1; i <= 9; i++) s[i] = m.sym(scode[i], sname[i]);
  data_type *t[8];
  const int tcode[8] = {0, TYPE_INT, TYPE_ARRAY, TYPE_RECORD, TYPE_FUNCTION, TYPE_POINTER, TYPE_KIND, TYPE_STRUCT};
  for (int i = 1; i <= 7; i++) t[i] = m.type(tcode[i]);
  Label *l1 = m.label(99999), *l2 = m.label(10);
  dep *d1 = m.dependence(1);

  b1->control_parent = reinterpret_cast<bfnd *>(&m.fi);  // as after a read
  b1->filename = f1;
  m.child(b1, 1, b2);
  b2->control_parent = b1;
  b2->entry.Template.bf_ptr1 = b4;
  b2->entry.Template.cmnt_ptr = c1;
  b2->entry.Template.symbol = s[5];
  b2->g_line = 7;
  b2->l_line = 3;
  b2->filename = f1;
  m.child(b2, 1, b3);
  m.child(b2, 1, b4);
  b3->control_parent = b2;
  b3->entry.Template.ll_ptr1 = e[9];
  b3->entry.Template.ll_ptr2 = e[1];
  b3->entry.Template.ll_ptr3 = e[7];
  b3->entry.Template.dep_ptr1 = d1;
  b3->label = l1;
  b3->entry.Template.lbl_ptr = l2;
  b3->g_line = 8;
  b3->l_line = 4;
  b3->decl_specs = 3;
  b3->checked = 1;
  b3->filename = f1;
  b4->control_parent = b2;
  b4->filename = f1;

  e[1]->type = t[1];
  // Four different bytes, so swapped bytes or halves cannot go unnoticed.
  e[1]->attr = 0x12345678;
  e[1]->const_val = -1;
  e[1]->entry.ival = -5;
  e[2]->entry.string_val = const_cast<char *>("1.5");
  e[3]->entry.bval = 1;
  // Negative where char is signed; the expected 16-bit word is the sign-extended 0xFFE9.
  e[4]->entry.cval = char(0xE9);
  e[5]->entry.label_ref.lab_ptr = l1;
  e[6]->entry.array_op.symbol = s[3];
  e[6]->entry.array_op.dim = 2;
  e[7]->entry.w[0].seti(7);
  e[7]->entry.Template.ll_ptr1 = e[1];
  e[7]->entry.Template.ll_ptr2 = e[3];
  e[8]->entry.label_list.lab_ptr = l2;
  e[8]->entry.label_list.ll_ptr1 = e[5];
  e[9]->entry.Template.symbol = s[3];
  e[9]->entry.Template.ll_ptr1 = e[1];
  e[9]->entry.Template.ll_ptr2 = e[8];

  s[1]->type = t[1];
  s[1]->scope = b2;
  s[1]->entry.Template.const_value = e[1];
  s[2]->entry.field.tag = 3;
  s[2]->entry.field.base_name = s[1];
  s[3]->type = t[2];
  s[3]->attr = 4;
  s[3]->scope = b2;
  s[3]->entry.var_decl.local = 1;
  // The symbol refers to itself, and other records refer to ones with higher numbers, so a reader
  // cannot resolve references by looking only at earlier records.
  s[3]->entry.Template.declared_name = s[3];
  s[3]->entry.Template.const_value = e[1];
  s[3]->entry.var_decl.hpfattr = e[9];
  s[4]->entry.prog_decl.symb_list = s[3];
  s[4]->entry.prog_decl.prog_hedr = b2;
  s[4]->entry.prog_decl.use_list = e[9];
  s[4]->entry.prog_decl.interface_list = e[7];
  auto &fd = s[5]->entry.func_decl;
  fd.num_input = 1;
  fd.num_ouput = 2;
  fd.num_io = 3;
  fd.in_list = s[3];
  fd.out_list = s[3];
  fd.symb_list = s[3];
  fd.func_hedr = b2;
  fd.local_size = 9;
  fd.use_list = e[9];
  fd.declared_name = s[5];
  fd.next = s[4];
  auto &mf = s[6]->entry.member_func;
  mf.num_input = 4;
  mf.num_ouput = 5;
  mf.num_io = 6;
  mf.in_list = s[3];
  mf.symb_list = s[3];
  mf.func_hedr = b2;
  mf.next = s[5];
  mf.base_name = s[1];
  mf.declared_name = s[6];
  mf.local_size = 10;
  s[7]->entry.Template.declared_name = s[7];
  s[7]->entry.Template.next = s[6];
  s[8]->entry.Template.use_list = e[9];
  s[8]->entry.Template.interface_list = e[8];

  t[1]->entry.Template.ranges = e[2];
  t[2]->entry.ar_decl.num_dimensions = 2;
  t[2]->entry.ar_decl.base_type = t[1];
  t[2]->entry.ar_decl.ranges = e[9];
  t[3]->entry.re_decl.num_fields = 1;
  t[3]->entry.re_decl.first = s[2];
  t[3]->entry.re_decl.mapped_flag = 1;
  t[4]->entry.Template.base_type = t[1];
  t[5]->entry.Template.base_type = t[1];
  t[5]->entry.Template.dummy1 = -2;
  // Needs all 32 bits, with both the top and the bottom bit set, so losing either half shows.
  t[5]->entry.Template.dummy5 = int(0x80000001u);
  t[6]->entry.kind_decl.base_type = t[1];
  t[6]->entry.kind_decl.kindexp = e[1];
  t[7]->name = s[9];

  l1->labtype = 1;
  l1->statbody = b3;
  l1->scope = b2;
  l2->labtype = 3;
  l2->label_name = s[3];

  d1->type = char(0x80);
  d1->symbol = s[3];
  d1->from = {b3, e[9]};
  d1->to = {b3, e[1]};
  d1->from_fwd = d1;
  d1->direct[0] = 1;
  d1->direct[1] = 2;
  d1->direct[2] = char(0xFF);
}

inline DepBytes expected_all() {
  DepBytes b;
  // The 3 is the number of child cells: statement 1 has one child and statement 2 has two.
  const unsigned pre[12] = {32, 0, 3, 4, 9, 9, 7, 2, 1, 2, 1, 1};
  for (int i = 0; i < 12; i++) b.pre[i] = pre[i];

  b.in(DepBytes::STMT);
  b.mark_here("b1").words({1, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}).words({1, 2, 0});
  // The list part 2, 3, 4, 0 reads as two children, statements 3 and 4, then an empty second list.
  b.mark_here("b2").words({2, 102, 1, 4, 1, 5, 0, 0, 0, 0, 0, 0, 0, 7, 3, 0, 1, 0}).words({2, 3, 4, 0});
  b.mark_here("b3").words({3, 111, 2, 0, 0, 0, 9, 1, 7, 1, 0, 1, 2, 8, 4, 3, 1, 1}).words({0, 0});
  b.mark_here("b4").words({4, 104, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}).words({0, 0});

  b.in(DepBytes::LLND);
  // Writes the part common to all expressions, four words and two 32-bit values. The caller
  // appends the payload that belongs to the code.
  auto ll = [&](unsigned id, unsigned code, unsigned type = 0, int32_t attr = 0, int32_t cv = 0) {
    b.words({id, code, type, 0}).i32(attr).i32(cv);
  };
  ll(1, 300, 1, 0x12345678, -1);
  b.i32(-5);
  // Strings are numbered in the order of the str calls, so these calls must follow the order in
  // which the writer stores texts: "1.5" is 0, "c" is 1. Equal texts are not merged; the empty
  // string takes both 9 and 11.
  unsigned s_15 = b.str("1.5");
  ll(2, 301);
  b.u16(s_15);
  ll(3, 303);
  b.u16(1);
  ll(4, 304);
  b.u16(0xFFE9);
  b.mark_here("e5");
  ll(5, 318);
  b.u16(1);
  ll(6, 326);
  b.words({3, 2});
  b.mark_here("e7");
  ll(7, 414);
  b.words({7, 1, 3});
  ll(8, 820);
  b.words({2, 5, 0});
  b.mark_here("e9");
  ll(9, 312);
  b.words({3, 1, 8});

  b.in(DepBytes::SYMB);
  // Writes the common part of a symbol and marks its start as s1 to s9 for offset_of. The payload
  // words follow from the caller.
  auto sy = [&](unsigned id, unsigned code, const char *name, unsigned type = 0, int32_t attr = 0,
                unsigned next = 0, unsigned scope = 0) {
    b.mark_here("s" + std::to_string(id));
    b.words({id, code, type, 0}).i32(attr).words({next, scope, b.str(name), 0});
  };
  // build_all sets no next for symbol 1. The 3 is the following symbol with the same scope,
  // statement 2.
  sy(1, 500, "c", 1, 0, 3, 2);
  b.u16(1);
  sy(2, 502, "f");
  b.words({3, 0, 1});
  sy(3, 503, "x", 2, 4, 0, 2);
  // In order: local 1, two zeros, declared_name 3 (the symbol itself), const_value 1 and hpfattr
  // 9.
  b.words({1, 0, 0, 3, 1, 9});
  sy(4, 505, "p");
  b.words({3, 2, 9, 7});
  sy(5, 509, "fn");
  b.words({1, 2, 3, 3, 3, 3, 2, 9, 9, 0, 5, 4});
  sy(6, 510, "m");
  b.words({4, 5, 6, 3, 0, 3, 2, 5, 1, 6, 10});
  sy(7, 518, "i");
  b.words({7, 6});
  sy(8, 519, "mod");
  b.words({9, 8});
  // Symbol 9 was made with a null name, expected here as an empty string, and has no payload
  // words.
  sy(9, 504, "");

  b.in(DepBytes::TYPE);
  b.mark_here("t1").words({1, 551, 0, 2});
  b.words({2, 560, 0, 2, 1, 9});
  b.words({3, 561, 0, 1, 2, 1});
  b.mark_here("t4").words({4, 567, 0, 1});
  // -2 becomes 0xFFFE in one word, while 0x80000001 takes two words with the high half first. As
  // they are separate 16-bit items, that order stays the same in a little-endian file.
  b.words({5, 568, 0, 1, 0xFFFE, 0x8000, 0x0001});
  b.words({6, 586, 0, 1, 1});
  b.words({7, 570, 9});

  b.in(DepBytes::LABS);
  // The statement number is a 32-bit item because 99999 does not fit in 16 bits.
  b.words({1, 1, 3, 0}).i32(99999).words({2, 0});
  b.words({2, 3, 0, 3}).i32(10).words({0, 0});

  b.in(DepBytes::CMNT);
  b.words({1, 1, 2, b.str("! hi")});
  b.mark_here("c2").words({2, 0, 0, b.str("")});

  b.in(DepBytes::FILES);
  b.words({1, b.str("a.f")});

  b.in(DepBytes::DEPS);
  // The type byte 0x80 is sign-extended to 0xFF80. The two ends follow as statement and expression
  // pairs, 3, 9 and 3, 1, and the later 1 is from_fwd, the dependence itself.
  b.mark_here("d1").words({1, 0xFF80, 3, 3, 9, 3, 1, 0, 0, 1, 0, 0, 0});
  // The direct array takes one word per element, eleven in all, and its 0xFF is sign-extended as
  // well.
  b.words({1, 2, 0xFFFF, 0, 0, 0, 0, 0, 0, 0, 0});
  return b;
}

#endif
