// treeshape FILE.dep: prints the shape of a parse tree without ids or line
// numbers: per statement its depth, code, label, symbol and expressions; per
// symbol its code, name and attribute word. Two translations of one program
// print the same text.
#include <cstdio>
#include <string>

#include "sg.h"
#include "tb_records.h"

// Loads a .dep file as a one-file project and follows the thread links from the first statement,
// printing each statement with its label, symbol and three expressions. sym and expr turn symbols
// and expression trees into text built from codes, names and values, so nothing printed depends on
// ids or addresses.
extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }

namespace {

// A symbol x with variant 5, attribute word 2 and a type of variant 3 gives "x<5/0x2 t3>"; a null
// symbol gives "-".
std::string sym(symb *s) {
  if (!s) return "-";
  char buf[64];
  snprintf(buf, sizeof buf, "%d/%#x", s->variant, s->attr);
  std::string t = std::string(s->ident ? s->ident : "?") + "<" + buf;
  if (s->type) t += " t" + std::to_string(s->type->variant);
  return t + ">";
}

std::string expr(llnd *e, int depth = 0) {
  if (!e) return "";
  // Bounds the recursion, so a very deep or cyclic tree still ends, with "..." in place of the
  // rest.
  if (depth > 200) return "...";
  std::string t = "(" + std::to_string(e->variant);
  switch (e->variant) {
    case INT_VAL_EXPR: t += " " + std::to_string(e->entry.ival); break;
    case BOOL_VAL_EXPR: t += e->entry.bval ? " T" : " F"; break;
    case CHAR_VAL_EXPR: t += std::string(" '") + static_cast<char>(e->entry.cval) + "'"; break;
    case FLOAT_VAL_EXPR:
    case DOUBLE_VAL_EXPR:
    case STRING_VAL_EXPR:
    case KEYWORD_VAL_EXPR:
      t += std::string(" \"") + (e->entry.string_val ? e->entry.string_val.get() : "") + "\"";
      break;
    case LABEL_REF_EXPR:
      t += " L";
      break;
    default:
      if (e->entry.Template.symbol) t += " " + sym(e->entry.Template.symbol);
      // Both operands are printed when either exists; a missing one leaves only its separating
      // space, so left and right stay distinguishable.
      if (e->entry.Template.ll_ptr1 || e->entry.Template.ll_ptr2)
        t += " " + expr(e->entry.Template.ll_ptr1, depth + 1) + " " + expr(e->entry.Template.ll_ptr2, depth + 1);
  }
  return t + ")";
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: treeshape FILE.dep\n");
    return 2;
  }
  char *pargv[] = {nullptr, argv[1], nullptr};
  SgProject project("shape.prj", 2, pargv);
  SgFile *file = project.file(0);
  if (!file) return 1;
  for (bfnd *b = file->firstStatement()->thebif; b; b = b->thread) {
    int depth = 0;
    // Depth is the number of control parents above the statement; at depth 3 the line is indented
    // by 6 spaces.
    for (bfnd *p = b->control_parent; p; p = p->control_parent) depth++;
    printf("%*s%d", depth * 2, "", b->variant);
    if (b->label) printf(" L%d", b->label->stateno);
    if (b->entry.Template.lbl_ptr) printf(" ->L%d", b->entry.Template.lbl_ptr->stateno);
    printf(" %s", sym(b->entry.Template.symbol).c_str());
    printf(" %s | %s | %s\n", expr(b->entry.Template.ll_ptr1).c_str(), expr(b->entry.Template.ll_ptr2).c_str(),
           expr(b->entry.Template.ll_ptr3).c_str());
  }
  return 0;
}
