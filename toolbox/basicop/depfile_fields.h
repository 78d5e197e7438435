// The fields of every .dep record, in file order: one array per fixed part
// and per payload. Constant data, so coders can be built over it at compile
// time; depfile_format.cpp makes the layouts of them.
#ifndef HPF_DEPFILE_FIELDS_H
#define HPF_DEPFILE_FIELDS_H

#include <cstddef>

#include "basicop/depfile_format.h"

namespace depfmt {
namespace fields {

// Describes how the values of a .dep record map to memory: an entry gives a value's encoding, the
// kind it refers to, how it is stored and its byte offset. The reader's decode walks an array from
// front to back and moves on by the entry's file size, so array order is file order, whatever the
// order in memory. For statements, expressions, symbols and types it takes entry 1 of the fixed
// part as the variant code, and that code picks the payload array. The cycle and required-link
// checks find fields by their name strings, so a renamed entry can drop out of them.
inline constexpr uint16_t WORD = sizeof(tbw::word_t);
// Field::off has 16 bits and the cast cuts silently, so a member must start within the first 65536
// bytes of its record.
#define OFF(T, m) static_cast<uint16_t>(offsetof(T, m))
// The index counts words of the variant part, not bytes: with an 8-byte word, BW(3) is 24 bytes
// past entry. LW, SW and TW work alike.
#define BW(i) static_cast<uint16_t>(offsetof(bfnd, entry) + (i) * WORD)
#define LW(i) static_cast<uint16_t>(offsetof(llnd, entry) + (i) * WORD)
#define SW(i) static_cast<uint16_t>(offsetof(symb, entry) + (i) * WORD)
#define TW(i) static_cast<uint16_t>(offsetof(data_type, entry) + (i) * WORD)

// Takes two bytes in the file but decode stores nothing; the reader's prepare has already set the
// id from the record's position.
#define ID {"id", E_ID, K_NONE, S_NONE, 0, false}
#define PAD {"pad", E_PAD, K_NONE, S_NONE, 0, false}
// A nonzero id becomes a pointer into the array of the given kind, after a check against that
// kind's count; 0 becomes null.
#define REF(name, kind, off) {name, E_REF, kind, S_WORD, off, false}
// The 16 bits are widened with zeros, so an int of -1 comes back as 65535. Where the sign matters,
// use E_SNUM or E_I32.
#define NUM(name, store, off) {name, E_NUM, K_NONE, store, off, false}

// Eighteen entries of 2 bytes, 36 in all; the two child lists follow in the file and are read
// apart from this table. cp is flagged because the global statement's control parent points to the
// file object after a read, which has no statement id.
inline constexpr Field bfnd_fields[] = {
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

// 16 bytes: four 2-byte entries, then two 4-byte ones. Without the PAD, attr and const_val would
// be read two bytes early.
inline constexpr Field llnd_fields[] = {
    ID,
    NUM("variant", S_INT, OFF(llnd, variant)),
    REF("type", K_TYPE, OFF(llnd, type)),
    PAD,
    {"attr", E_I32, K_NONE, S_INT, OFF(llnd, attr), false},
    {"const_val", E_I32, K_NONE, S_INT, OFF(llnd, const_val), false},
};

inline constexpr Field symb_fields[] = {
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

inline constexpr Field type_fields[] = {
    ID,
    NUM("variant", S_INT, OFF(data_type, variant)),
    REF("name", K_SYMB, OFF(data_type, name)),
};

// labtype is reached through the member itself, so its offset 0 goes unused. setNum keeps two
// bits: a 5 in the file is stored as 1.
inline constexpr Field label_fields[] = {
    ID,
    NUM("labtype", S_LABTYPE, 0),
    REF("body", K_BFND, OFF(Label, statbody)),
    REF("name", K_SYMB, OFF(Label, label_name)),
    {"stat_no", E_I32, K_NONE, S_INT, OFF(Label, stateno), false},
    REF("scope", K_BFND, OFF(Label, scope)),
    PAD,
};

inline constexpr Field cmnt_fields[] = {
    ID,
    NUM("type", S_INT, OFF(cmnt, type)),
    REF("next", K_CMNT, OFF(cmnt, next)),
    {"str", E_STR, K_NONE, S_WORD, OFF(cmnt, string), false},
};

inline constexpr Field file_fields[] = {
    ID,
    {"name", E_STR, K_NONE, S_WORD, OFF(file_name, name), false},
};

// A direction is one byte in memory but two in the file, of which the low one is kept.
#define DIRE(j) {"dire" #j, E_CHAR, K_NONE, S_CHAR, static_cast<uint16_t>(offsetof(dep, direct) + (j)), false}
// 24 entries make 48 bytes. The reader copies this part into a 64-byte buffer, so there is room
// for eight more 2-byte entries at most. The two hooks are read past and not stored.
inline constexpr Field dep_fields[] = {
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
inline constexpr Field ll_int[] = {{"ival", E_I32, K_NONE, S_WORD, LW(0), false}};
inline constexpr Field ll_str[] = {{"string_val", E_STR, K_NONE, S_WORD, LW(0), false}};
// S_WORD makes setNum write the whole word, not just an int's share of it.
inline constexpr Field ll_bool[] = {NUM("bval", S_WORD, LW(0))};
// Only the low byte is kept and it is not sign-extended here: 0xFFE9 in the file gives 233 in the
// word.
inline constexpr Field ll_char[] = {{"cval", E_CHAR, K_NONE, S_WORD, LW(0), false}};
inline constexpr Field ll_label[] = {REF("lab_ptr", K_LABEL, LW(0))};
inline constexpr Field ll_array_op[] = {REF("symbol", K_SYMB, LW(0)), NUM("dim", S_WORD, LW(1))};
// Word 0 is a plain number. Under ll_generic it would be taken for a symbol id and range-checked
// as one.
inline constexpr Field ll_misc414[] = {NUM("num", S_WORD, LW(0)), REF("ll_ptr1", K_LLND, LW(1)),
                            REF("ll_ptr2", K_LLND, LW(2))};
// Same shape as ll_generic, but the first id counts in the label table, not the symbol table.
inline constexpr Field ll_label_list[] = {REF("lab_ptr", K_LABEL, LW(0)), REF("ll_ptr1", K_LLND, LW(1)),
                               REF("ll_ptr2", K_LLND, LW(2))};
inline constexpr Field ll_generic[] = {REF("symbol", K_SYMB, LW(0)), REF("ll_ptr1", K_LLND, LW(1)),
                            REF("ll_ptr2", K_LLND, LW(2))};

// Symbol payloads; word numbers are those of the generic view unless noted.
inline constexpr Field sy_constant[] = {REF("const_value", K_LLND, SW(27))};
inline constexpr Field sy_field[] = {NUM("tag", S_WORD, SW(0)),  // field view: tag, offset, declared_name, next, base_name
                          REF("next", K_SYMB, SW(3)), REF("base_name", K_SYMB, SW(4))};
// File order differs from word order: words 13 and 27 come before word 6. Sorting the entries
// would misread the payload.
inline constexpr Field sy_variable[] = {NUM("local", S_WORD, SW(0)),  // var_decl view but words 4 and 5
                             REF("next_in", K_SYMB, SW(1)),         REF("next_out", K_SYMB, SW(2)),
                             REF("declared_name", K_SYMB, SW(13)),  REF("const_value", K_LLND, SW(27)),
                             REF("hpfattr", K_LLND, SW(6))};
inline constexpr Field sy_program[] = {REF("symb_list", K_SYMB, SW(6)), REF("prog_hedr", K_BFND, SW(9)),
                            REF("use_list", K_LLND, SW(16)), REF("interface_list", K_LLND, SW(17))};
// Here next is word 14, while in sy_field it is word 3; the cycle check follows each such offset
// as a chain of its own.
inline constexpr Field sy_function[] = {
    NUM("num_input", S_WORD, SW(1)),       NUM("num_output", S_WORD, SW(2)),
    NUM("num_io", S_WORD, SW(3)),          REF("in_list", K_SYMB, SW(4)),
    REF("out_list", K_SYMB, SW(5)),        REF("symb_list", K_SYMB, SW(6)),
    REF("func_hedr", K_BFND, SW(9)),       NUM("local_size", S_WORD, SW(7)),
    REF("use_list", K_LLND, SW(16)),       REF("interface_list", K_LLND, SW(17)),
    REF("declared_name", K_SYMB, SW(13)),  REF("next", K_SYMB, SW(14)),
};
// Not interchangeable with sy_function: 22 bytes against 24, and the order differs from the eighth
// entry on.
inline constexpr Field sy_member_func[] = {
    NUM("num_input", S_WORD, SW(1)),       NUM("num_output", S_WORD, SW(2)),
    NUM("num_io", S_WORD, SW(3)),          REF("in_list", K_SYMB, SW(4)),
    REF("out_list", K_SYMB, SW(5)),        REF("symb_list", K_SYMB, SW(6)),
    REF("func_hedr", K_BFND, SW(9)),       REF("next", K_SYMB, SW(14)),
    REF("base_name", K_SYMB, SW(15)),      REF("declared_name", K_SYMB, SW(13)),
    NUM("local_size", S_WORD, SW(7)),
};
inline constexpr Field sy_interface[] = {REF("declared_name", K_SYMB, SW(13)), REF("next", K_SYMB, SW(14))};
inline constexpr Field sy_module[] = {REF("use_list", K_LLND, SW(16)), REF("interface_list", K_LLND, SW(17))};

// Type payloads (generic view: base_type, dummy1, ranges, dummy2 .. dummy5).
inline constexpr Field ty_basic[] = {REF("ranges", K_LLND, TW(2))};
inline constexpr Field ty_array[] = {NUM("num_dimensions", S_WORD, TW(1)), REF("base_type", K_TYPE, TW(0)),
                          REF("ranges", K_LLND, TW(2))};
// Word 2 is a symbol here but an expression in ty_array, so the wrong layout would leave a pointer
// to the wrong kind of record.
inline constexpr Field ty_record[] = {NUM("num_fields", S_WORD, TW(0)), REF("first", K_SYMB, TW(2)),
                           NUM("mapped_flag", S_WORD, TW(3))};
inline constexpr Field ty_function[] = {REF("base_type", K_TYPE, TW(0))};
// flags_hi must come before flags_lo: the high half overwrites the word, then the low half is
// or-ed in. Halves 1 and 2 give 0x00010002. dummy1 keeps its sign, so 0xFFFF reads as -1.
inline constexpr Field ty_pointer[] = {REF("base_type", K_TYPE, TW(0)),
                            {"dummy1", E_SNUM, K_NONE, S_WORD, TW(1), false},
                            {"flags_hi", E_HI, K_NONE, S_WORD, TW(6), false},
                            {"flags_lo", E_LO, K_NONE, S_WORD, TW(6), false}};
inline constexpr Field ty_kind[] = {REF("base_type", K_TYPE, TW(0)), REF("kindexp", K_LLND, TW(1))};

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

}  // namespace fields
}  // namespace depfmt

#endif
