// Field tables of every .dep record: fixed parts and per-code payloads.
#include "basicop/depfile_format.h"

#include <cstring>

#include "basicop/depfile_fields.h"
#include "nodecodes.h"

namespace depfmt {
namespace {

using namespace fields;

// Turns the field arrays into layouts, with their entry count and file size, and looks them up by
// record kind and variant code. An E_I32 entry counts 4 bytes and any other 2, so llnd_fields
// comes to 4 * 2 + 2 * 4 = 16. The reader takes the fixed layout first, decodes the variant code
// with it, then asks for the payload layout. Both lookups return references to static data, so
// callers may keep them.
template <size_t N> constexpr int bytesOf(const Field (&f)[N]) {
  int b = 0;
  for (size_t i = 0; i < N; i++) b += f[i].enc == E_I32 ? 4 : 2;
  return b;
}
// Needs the array itself: on a pointer, sizeof would give a wrong count.
#define LAYOUT(a) Layout{a, int(sizeof(a) / sizeof(a[0])), bytesOf(a)}

// With n at 0 the reader stops after the fixed part and consumes no further bytes.
const Layout empty_layout{nullptr, 0, 0};

}  // namespace

// The rows are indexed by Kind and must stay in the order of that enum, with the empty row for
// K_NONE first.
const Layout &fixedLayout(Kind k) {
  static const Layout tab[K_COUNT] = {
      empty_layout,         LAYOUT(bfnd_fields),  LAYOUT(llnd_fields), LAYOUT(symb_fields),
      LAYOUT(type_fields),  LAYOUT(label_fields), LAYOUT(cmnt_fields), LAYOUT(file_fields),
      LAYOUT(dep_fields),
  };
  return k < K_COUNT ? tab[k] : empty_layout;
}

// Does not check that v is a known code; the reader does so before it calls. Statements reach the
// outer default, since their words are all in the fixed part.
const Layout &payloadLayout(Kind k, int v) {
  static const Layout l_int = LAYOUT(ll_int), l_str = LAYOUT(ll_str), l_bool = LAYOUT(ll_bool),
                      l_char = LAYOUT(ll_char), l_label = LAYOUT(ll_label), l_arr = LAYOUT(ll_array_op),
                      l_414 = LAYOUT(ll_misc414), l_lablist = LAYOUT(ll_label_list),
                      l_gen = LAYOUT(ll_generic);
  static const Layout s_const = LAYOUT(sy_constant), s_field = LAYOUT(sy_field), s_var = LAYOUT(sy_variable),
                      s_prog = LAYOUT(sy_program), s_func = LAYOUT(sy_function),
                      s_member = LAYOUT(sy_member_func), s_iface = LAYOUT(sy_interface),
                      s_module = LAYOUT(sy_module);
  static const Layout t_basic = LAYOUT(ty_basic), t_array = LAYOUT(ty_array), t_record = LAYOUT(ty_record),
                      t_func = LAYOUT(ty_function), t_ptr = LAYOUT(ty_pointer), t_kind = LAYOUT(ty_kind);
  switch (k) {
    case K_LLND:
      switch (v) {
        case INT_VAL_EXPR: return l_int;
        // Float and double constants are held as text from the string table, not as binary
        // numbers.
        case FLOAT_VAL_EXPR: case DOUBLE_VAL_EXPR: case STRING_VAL_EXPR: case KEYWORD_VAL_EXPR:
        case STRING_389_EXPR: case STRING_CONST_810_EXPR: case STRING_CONST_811_EXPR:
        case STRING_CONST_812_EXPR:
          return l_str;
        case BOOL_VAL_EXPR: return l_bool;
        case CHAR_VAL_EXPR: return l_char;
        case LABEL_REF_EXPR: case ERR_LABEL_EXPR: case END_LABEL_EXPR: return l_label;
        case ARRAY_OP_326_EXPR: case ARRAY_OP_327_EXPR: return l_arr;
        case MISC_414_EXPR: return l_414;
        case LABEL_LIST_EXPR: return l_lablist;
        // An expression code not listed above still has a 6-byte payload. One with another shape
        // needs its own case, or the records after it are read from the wrong position.
        default: return l_gen;
      }
    case K_SYMB:
      switch (v) {
        case CONSTANT_SYMB: return s_const;
        case ENUM_FIELD_SYMB: case FIELD_SYMB: return s_field;
        case VARIABLE_SYMB: return s_var;
        case PROGRAM_SYMB: return s_prog;
        case PROCEDURE_SYMB: case FUNCTION_SYMB: case PROCESS_SYMB: return s_func;
        case MEMBER_FUNC_SYMB: return s_member;
        case INTERFACE_SYMB: return s_iface;
        case MODULE_SYMB: return s_module;
        // Unlike expressions, unlisted symbol codes have no payload: the next record starts right
        // after the 20-byte fixed part.
        default: return empty_layout;
      }
    case K_TYPE:
      switch (v) {
        case TYPE_INT: case TYPE_FLOAT: case TYPE_DOUBLE: case TYPE_CHAR: case TYPE_BOOL: case TYPE_STRING:
        case TYPE_COMPLEX: case TYPE_DOUBLE_COMPLEX:
          return t_basic;
        case TYPE_ARRAY: return t_array;
        case TYPE_RECORD: return t_record;
        case TYPE_FUNCTION: return t_func;
        case TYPE_POINTER: case TYPE_REFERENCE: return t_ptr;
        case TYPE_KIND: return t_kind;
        default: return empty_layout;
      }
    default:
      return empty_layout;
  }
}
#undef LAYOUT

// Names follow the order of Kind. A value past the end gives "?", so a message can print the
// result without a null check.
const char *kindName(Kind k) {
  static const char *const names[K_COUNT] = {"none",  "bfnd",    "llnd", "symb", "type",
                                             "label", "comment", "file", "dep"};
  return k < K_COUNT ? names[k] : "?";
}

}  // namespace depfmt
