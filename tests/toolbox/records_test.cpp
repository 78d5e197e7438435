/*
 * Checks three contracts the rest of the toolbox rests on: the text and counter of warnings, the
 * language tests over a project's files, and the overlap of differently typed views of one node
 * record. Projects and nodes are built on the stack, so no file is read.
 */
#include "fixture.h"

TEST(Message, PrintsWithOrWithoutLineAndCounts) {
  // Earlier tests may have raised this global counter, so the test compares the difference.
  int before = Warning_count;
  EXPECT_EQ(stderr_of([] { Message("bad thing", 12); }), "Warning : bad thing line 12\n");
  EXPECT_EQ(stderr_of([] { Message("plain", 0); }), "Warning : plain\n");
  EXPECT_EQ(Warning_count, before + 2);
}

namespace {
struct LangCase {
  std::vector<int> langs;  // empty with no_project: no project at all
  bool no_project;
  // C needs two columns because a mixed project gives 0 from Check_Lang_C but 1 from LibClanguage;
  // the Fortran pair agrees in all rows.
  int fortran, c, lib_c;
};
}  // namespace

TEST(LanguageTests, ByTheFilesOfTheProject) {
  const LangCase cases[] = {
      {{}, true, 0, 1, 1},
      {{LANG_FORTRAN, LANG_FORTRAN}, false, 1, 0, 0},
      {{LANG_C}, false, 0, 1, 1},
      {{LANG_FORTRAN, LANG_C}, false, 0, 0, 1},
  };
  for (const LangCase &k : cases) {
    proj_obj proj{};
    std::vector<file_obj> files(k.langs.size());
    std::vector<blob> cells(k.langs.size());
    for (size_t i = 0; i < k.langs.size(); i++) {
      files[i] = file_obj{};
      files[i].lang = k.langs[i];
      // A cell's ref is typed as a statement, so a file goes in through a cast.
      cells[i].ref = reinterpret_cast<bfnd *>(&files[i]);
      cells[i].next = i + 1 < cells.size() ? &cells[i + 1] : nullptr;
    }
    proj.file_chain = cells.empty() ? nullptr : &cells[0];
    proj_obj *p = k.no_project ? nullptr : &proj;
    cur_proj = p;
    EXPECT_EQ(Check_Lang_Fortran(p), k.fortran);
    EXPECT_EQ(Check_Lang_C(p), k.c);
    EXPECT_EQ(LibFortranlanguage(), k.fortran);
    EXPECT_EQ(LibClanguage(), k.lib_c);
    // proj dies with this iteration, and cur_proj would be left pointing at it.
    cur_proj = nullptr;
  }
}

// What one view of a variant word writes, every other view reads.
TEST(VariantViews, ShareTheirWords) {
  bfnd b{};
  symb s{};
  b.entry.for_node.control_var = &s;
  EXPECT_EQ(b.entry.Template.symbol, &s);
  EXPECT_EQ(b.entry.do_stmt.control_var.get(), &s);
  b.entry.Template.bl_ptr1 = reinterpret_cast<blob *>(&s);
  EXPECT_EQ(b.entry.w[7].ptr<symb>(), &s);

  llnd e{};
  // A negative value shows that the sign survives the word view.
  e.entry.array_op.dim = -3;
  EXPECT_EQ(e.entry.w[1].i(), -3);
  EXPECT_EQ(int(e.entry.array_op.dim), -3);
  e.entry.Template.symbol = &s;
  EXPECT_EQ(e.entry.var_ref.symbol, &s);
  e.entry.dval = 2.5;
  EXPECT_EQ(double(e.entry.dval), 2.5);
  e.entry.ival = 42;
  EXPECT_EQ(int(e.entry.bval), 42);

  symb v{};
  // The same field name lies on different words in the two views, so each store is read back
  // through a different neighbour.
  v.entry.var_decl.const_value = &e;  // word 15
  EXPECT_EQ(v.entry.Template.base_name.get(), reinterpret_cast<symb *>(&e));
  v.entry.Template.const_value = &e;  // word 27
  EXPECT_EQ(v.entry.w[27].ptr<llnd>(), &e);
  v.entry.func_decl.func_hedr = &b;
  EXPECT_EQ(v.entry.prog_decl.prog_hedr, &b);

  data_type t{};
  t.entry.ar_decl.num_dimensions = 2;
  EXPECT_EQ(int(t.entry.descriptive.signed_flag), 2);
  t.entry.re_decl.first = &s;
  EXPECT_EQ(t.entry.Template.ranges.get(), reinterpret_cast<llnd *>(&s));
}
