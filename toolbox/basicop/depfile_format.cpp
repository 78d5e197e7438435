// Field tables of every .dep record: fixed parts and per-code payloads.
#include "basicop/depfile_format.h"

#include <cstring>

#include "nodecodes.h"

namespace depfmt {
namespace {

constexpr uint16_t W = sizeof(tbw::word_t);
#define OFF(T, m) static_cast<uint16_t>(offsetof(T, m))
#define BW(i) static_cast<uint16_t>(offsetof(bfnd, entry) + (i) * W)
#define LW(i) static_cast<uint16_t>(offsetof(llnd, entry) + (i) * W)
#define SW(i) static_cast<uint16_t>(offsetof(symb, entry) + (i) * W)
#define TW(i) static_cast<uint16_t>(offsetof(data_type, entry) + (i) * W)

#define ID {"id", E_ID, K_NONE, S_NONE, 0, false}
#define PAD {"pad", E_PAD, K_NONE, S_NONE, 0, false}
#define REF(name, kind, off) {name, E_REF, kind, S_WORD, off, false}
#define NUM(name, store, off) {name, E_NUM, K_NONE, store, off, false}

const Field bfnd_fields[] = {
    ID,
    NUM("variant", S_INT, OFF(bfnd, variant)),
    {"cp", E_REF, K_BFND, S_WORD, OFF(bfnd, control_parent), true},
    REF("bf_ptr1", K_BFND, BW(0)),
    REF("cmnt_ptr", K_CMNT, BW(1)),
    REF("symbol", K_SYMB, BW(2)),
    REF("ll_ptr1", K_LLND, BW(3)),
    REF("ll_ptr2", K_LLND, BW(4)),
    REF("ll_ptr3", K_LLND, BW(5)),
    REF("dep_ptr1", K_DEP, BW(9)),
    REF("dep_ptr2", K_DEP, BW(10)),
    REF("label", K_LABEL, OFF(bfnd, label)),
    REF("lbl_ptr", K_LABEL, BW(6)),
    NUM("g_line", S_INT, OFF(bfnd, g_line)),
    NUM("l_line", S_INT, OFF(bfnd, l_line)),
    NUM("decl_specs", S_INT, OFF(bfnd, decl_specs)),
    REF("filename", K_FILE, OFF(bfnd, filename)),
    NUM("checked", S_INT, OFF(bfnd, checked)),
};

const Field llnd_fields[] = {
    ID,
    NUM("variant", S_INT, OFF(llnd, variant)),
    REF("type", K_TYPE, OFF(llnd, type)),
    PAD,
    {"attr", E_I32, K_NONE, S_INT, OFF(llnd, attr), false},
    {"const_val", E_I32, K_NONE, S_INT, OFF(llnd, const_val), false},
};

const Field symb_fields[] = {
    ID,
    NUM("variant", S_INT, OFF(symb, variant)),
    REF("type", K_TYPE, OFF(symb, type)),
    PAD,
    {"attr", E_I32, K_NONE, S_INT, OFF(symb, attr), false},
    REF("next", K_SYMB, OFF(symb, next_symb)),
    REF("scope", K_BFND, OFF(symb, scope)),
    {"ident", E_STR, K_NONE, S_WORD, OFF(symb, ident), false},
    PAD,
};

const Field type_fields[] = {
    ID,
    NUM("variant", S_INT, OFF(data_type, variant)),
    REF("name", K_SYMB, OFF(data_type, name)),
};

const Field label_fields[] = {
    ID,
    NUM("labtype", S_LABTYPE, 0),
    REF("body", K_BFND, OFF(Label, statbody)),
    REF("name", K_SYMB, OFF(Label, label_name)),
    {"stat_no", E_I32, K_NONE, S_INT, OFF(Label, stateno), false},
    REF("scope", K_BFND, OFF(Label, scope)),
    PAD,
};

const Field cmnt_fields[] = {
    ID,
    NUM("type", S_INT, OFF(cmnt, type)),
    REF("next", K_CMNT, OFF(cmnt, next)),
    {"str", E_STR, K_NONE, S_WORD, OFF(cmnt, string), false},
};

const Field file_fields[] = {
    ID,
    {"name", E_STR, K_NONE, S_WORD, OFF(file_name, name), false},
};

#define DIRE(j) {"dire" #j, E_CHAR, K_NONE, S_CHAR, static_cast<uint16_t>(offsetof(dep, direct) + (j)), false}
const Field dep_fields[] = {
    ID,
    {"type", E_CHAR, K_NONE, S_CHAR, OFF(dep, type), false},
    REF("sym", K_SYMB, OFF(dep, symbol)),
    REF("from_stmt", K_BFND, OFF(dep, from.stmt)),
    REF("from_ref", K_LLND, OFF(dep, from.refer)),
    REF("to_stmt", K_BFND, OFF(dep, to.stmt)),
    REF("to_ref", K_LLND, OFF(dep, to.refer)),
    {"from_hook", E_PAD, K_NONE, S_NONE, 0, false},
    {"to_hook", E_PAD, K_NONE, S_NONE, 0, false},
    REF("from_fwd", K_DEP, OFF(dep, from_fwd)),
    REF("from_back", K_DEP, OFF(dep, from_back)),
    REF("to_fwd", K_DEP, OFF(dep, to_fwd)),
    REF("to_back", K_DEP, OFF(dep, to_back)),
    DIRE(0), DIRE(1), DIRE(2), DIRE(3), DIRE(4), DIRE(5), DIRE(6), DIRE(7), DIRE(8), DIRE(9), DIRE(10),
};

// Expression payloads.
const Field ll_int[] = {{"ival", E_I32, K_NONE, S_WORD, LW(0), false}};
const Field ll_str[] = {{"string_val", E_STR, K_NONE, S_WORD, LW(0), false}};
const Field ll_bool[] = {NUM("bval", S_WORD, LW(0))};
const Field ll_char[] = {{"cval", E_CHAR, K_NONE, S_WORD, LW(0), false}};
const Field ll_label[] = {REF("lab_ptr", K_LABEL, LW(0))};
const Field ll_array_op[] = {REF("symbol", K_SYMB, LW(0)), NUM("dim", S_WORD, LW(1))};
const Field ll_misc414[] = {NUM("num", S_WORD, LW(0)), REF("ll_ptr1", K_LLND, LW(1)),
                            REF("ll_ptr2", K_LLND, LW(2))};
const Field ll_label_list[] = {REF("lab_ptr", K_LABEL, LW(0)), REF("ll_ptr1", K_LLND, LW(1)),
                               REF("ll_ptr2", K_LLND, LW(2))};
const Field ll_generic[] = {REF("symbol", K_SYMB, LW(0)), REF("ll_ptr1", K_LLND, LW(1)),
                            REF("ll_ptr2", K_LLND, LW(2))};

// Symbol payloads; word numbers are those of the generic view unless noted.
const Field sy_constant[] = {REF("const_value", K_LLND, SW(27))};
const Field sy_field[] = {NUM("tag", S_WORD, SW(0)),  // field view: tag, offset, declared_name, next, base_name
                          REF("next", K_SYMB, SW(3)), REF("base_name", K_SYMB, SW(4))};
const Field sy_variable[] = {NUM("local", S_WORD, SW(0)),  // var_decl view but words 4 and 5
                             REF("next_in", K_SYMB, SW(1)),         REF("next_out", K_SYMB, SW(2)),
                             REF("declared_name", K_SYMB, SW(13)),  REF("const_value", K_LLND, SW(27)),
                             REF("hpfattr", K_LLND, SW(6))};
const Field sy_program[] = {REF("symb_list", K_SYMB, SW(6)), REF("prog_hedr", K_BFND, SW(9)),
                            REF("use_list", K_LLND, SW(16)), REF("interface_list", K_LLND, SW(17))};
const Field sy_function[] = {
    NUM("num_input", S_WORD, SW(1)),       NUM("num_output", S_WORD, SW(2)),
    NUM("num_io", S_WORD, SW(3)),          REF("in_list", K_SYMB, SW(4)),
    REF("out_list", K_SYMB, SW(5)),        REF("symb_list", K_SYMB, SW(6)),
    REF("func_hedr", K_BFND, SW(9)),       NUM("local_size", S_WORD, SW(7)),
    REF("use_list", K_LLND, SW(16)),       REF("interface_list", K_LLND, SW(17)),
    REF("declared_name", K_SYMB, SW(13)),  REF("next", K_SYMB, SW(14)),
};
const Field sy_member_func[] = {
    NUM("num_input", S_WORD, SW(1)),       NUM("num_output", S_WORD, SW(2)),
    NUM("num_io", S_WORD, SW(3)),          REF("in_list", K_SYMB, SW(4)),
    REF("out_list", K_SYMB, SW(5)),        REF("symb_list", K_SYMB, SW(6)),
    REF("func_hedr", K_BFND, SW(9)),       REF("next", K_SYMB, SW(14)),
    REF("base_name", K_SYMB, SW(15)),      REF("declared_name", K_SYMB, SW(13)),
    NUM("local_size", S_WORD, SW(7)),
};
const Field sy_interface[] = {REF("declared_name", K_SYMB, SW(13)), REF("next", K_SYMB, SW(14))};
const Field sy_module[] = {REF("use_list", K_LLND, SW(16)), REF("interface_list", K_LLND, SW(17))};

// Type payloads (generic view: base_type, dummy1, ranges, dummy2 .. dummy5).
const Field ty_basic[] = {REF("ranges", K_LLND, TW(2))};
const Field ty_array[] = {NUM("num_dimensions", S_WORD, TW(1)), REF("base_type", K_TYPE, TW(0)),
                          REF("ranges", K_LLND, TW(2))};
const Field ty_record[] = {NUM("num_fields", S_WORD, TW(0)), REF("first", K_SYMB, TW(2)),
                           NUM("mapped_flag", S_WORD, TW(3))};
const Field ty_function[] = {REF("base_type", K_TYPE, TW(0))};
const Field ty_pointer[] = {REF("base_type", K_TYPE, TW(0)),
                            {"dummy1", E_SNUM, K_NONE, S_WORD, TW(1), false},
                            {"flags_hi", E_HI, K_NONE, S_WORD, TW(6), false},
                            {"flags_lo", E_LO, K_NONE, S_WORD, TW(6), false}};
const Field ty_kind[] = {REF("base_type", K_TYPE, TW(0)), REF("kindexp", K_LLND, TW(1))};

#undef OFF
#undef BW
#undef LW
#undef SW
#undef TW
#undef ID
#undef PAD
#undef REF
#undef NUM
#undef DIRE

template <size_t N> constexpr int bytesOf(const Field (&f)[N]) {
  int b = 0;
  for (size_t i = 0; i < N; i++) b += f[i].enc == E_I32 ? 4 : 2;
  return b;
}
#define LAYOUT(a) Layout{a, int(sizeof(a) / sizeof(a[0])), bytesOf(a)}

const Layout empty_layout{nullptr, 0, 0};

}  // namespace

const Layout &fixedLayout(Kind k) {
  static const Layout tab[K_COUNT] = {
      empty_layout,         LAYOUT(bfnd_fields),  LAYOUT(llnd_fields), LAYOUT(symb_fields),
      LAYOUT(type_fields),  LAYOUT(label_fields), LAYOUT(cmnt_fields), LAYOUT(file_fields),
      LAYOUT(dep_fields),
  };
  return k < K_COUNT ? tab[k] : empty_layout;
}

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

const char *kindName(Kind k) {
  static const char *const names[K_COUNT] = {"none",  "bfnd",    "llnd", "symb", "type",
                                             "label", "comment", "file", "dep"};
  return k < K_COUNT ? names[k] : "?";
}

}  // namespace depfmt
