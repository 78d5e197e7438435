// Parse-tree records: statements, expressions, symbols, types, labels,
// comments, list cells, and the file and project records that own them.
//
// The variant part of a node is an array of pointer-sized words read through
// several named views. Every view is a struct of word accessors over the same
// words, so what one view writes another reads (an int stored in a word reads
// back through a pointer view as that integer, and the other way round).
#ifndef HPF_NODES_H
#define HPF_NODES_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

// The records point at one another in cycles (a statement at its symbol, a symbol at its declaring
// statement), so the names come before any definition. A name is enough for the W_ aliases below
// as well: Ptr<T> stores an integer and needs the full T only where a caller writes -> or
// dereferences.
struct bfnd;
struct llnd;
struct symb;
struct data_type;
struct Label;
struct cmnt;
struct blob;
struct dep;
struct file_obj;
struct file_name;
struct prop_link;
struct hash_entry;
struct cnt;
struct mr_link;
struct proj_obj;

namespace tbw {
using word_t = std::uintptr_t;
// Ptr casts a pointer to word_t and back, which returns the same pointer only when the word is
// wide enough to hold it.
static_assert(sizeof(word_t) == sizeof(void *), "a variant word holds a pointer");
// Dbl copies the 8 bytes of a double into a single word, so a target with 4-byte pointers stops
// here at compile time instead of writing past the word.
static_assert(sizeof(word_t) >= sizeof(double), "a variant word holds a double");

// A word read as a pointer to T.
template <class T> struct Ptr {
  // The word is the sole data member and there is no constructor, which keeps the accessor
  // trivial: it can sit in a union without costing the union its default constructor or its
  // copying. The word therefore starts out indeterminate unless its record is zeroed or assigned.
  // A second member would move the words that follow it in each view that uses the accessor.
  word_t w;
  // Lets an accessor stand where a plain pointer is expected. The conversion needs a target type:
  // "auto p = e.bf_ptr1" declares a copy of the accessor, and a variadic call such as printf
  // receives the struct. get() gives the raw pointer in those places.
  operator T *() const { return reinterpret_cast<T *>(w); }
  T *operator->() const { return reinterpret_cast<T *>(w); }
  T *get() const { return reinterpret_cast<T *>(w); }
  // Accepts a pointer of this view's own target type. Assigning a W_symb to a W_llnd does not
  // compile, since it converts to symb * and not llnd *; moving a word between kinds takes a cast,
  // another view of the union, or a Word.
  Ptr &operator=(T *p) {
    w = reinterpret_cast<word_t>(p);
    return *this;
  }
  Ptr &operator=(std::nullptr_t) {
    // With all bits zero the word reads as empty through the other accessors too: 0 as an Int, 0.0
    // as a Dbl, the null character as a Char.
    w = 0;
    return *this;
  }
};

// void has no members to reach, so this form leaves out operator->. The target's type is not
// recorded, and a reader has to know it from the node's variant before casting.
template <> struct Ptr<void> {
  word_t w;
  operator void *() const { return reinterpret_cast<void *>(w); }
  void *get() const { return reinterpret_cast<void *>(w); }
  // Any pointer to a non-const object converts to void * by itself, so the compiler does not check
  // what kind of record is stored here.
  Ptr &operator=(void *p) {
    w = reinterpret_cast<word_t>(p);
    return *this;
  }
  Ptr &operator=(std::nullptr_t) {
    w = 0;
    return *this;
  }
};

// A word read as a 32-bit int.
struct Int {
  // The int lives in the low 32 bits. The upper bits are its sign extension when the word was
  // written through this accessor, and can be anything when another view wrote it.
  word_t w;
  // Keeps the low 32 bits. A stored pointer such as 0x7f0012345678 reads as 0x12345678 here, so an
  // int view cannot carry a pointer from one place to another.
  operator int() const { return static_cast<int>(static_cast<std::intptr_t>(w)); }
  Int &operator=(int v) {
    // Widening through intptr_t extends the sign: -1 fills the whole word with ones, so a pointer
    // view of it is not null, while 0 reads back as a null pointer.
    w = static_cast<word_t>(static_cast<std::intptr_t>(v));
    return *this;
  }
  // The compound operators read the int, compute in int and store afresh, so leftover upper bits
  // are dropped: a word of 0x100000005 becomes 6 after += 1. Signed overflow is undefined, as for
  // a plain int.
  Int &operator+=(int v) { return *this = int(*this) + v; }
  Int &operator-=(int v) { return *this = int(*this) - v; }
  Int &operator++() { return *this += 1; }
  Int &operator--() { return *this -= 1; }
  // The postfix forms return the old value as a plain int, not as a reference to the word, so the
  // result cannot be assigned through. The prefix forms return the accessor itself.
  int operator++(int) {
    int old = *this;
    *this += 1;
    return old;
  }
  int operator--(int) {
    int old = *this;
    *this -= 1;
    return old;
  }
};

// A word read as one character.
struct Char {
  word_t w;
  // Looks at the low byte alone, so a word written as an int gives its lowest 8 bits: 321 (0x141)
  // reads as 0x41.
  operator char() const { return static_cast<char>(w & 0xff); }
  Char &operator=(char c) {
    // Going through unsigned char leaves the upper bits zero: the character with byte 0xE9 is
    // stored as 233, and an Int view of the word reads 233 even where char is signed. Without this
    // step a signed char would be stored as a negative number.
    w = static_cast<unsigned char>(c);
    return *this;
  }
};

// A word read as an 8-byte float.
struct Dbl {
  word_t w;
  // Copies the bits and does not convert the number. The word for 1.0 is 0x3FF0000000000000, so an
  // Int view of the same word reads 0; the node's variant has to tell which view applies.
  operator double() const {
    double d;
    std::memcpy(&d, &w, sizeof d);
    return d;
  }
  Dbl &operator=(double d) {
    // Clears the word first, so that no old bytes remain should a word be wider than a double.
    w = 0;
    std::memcpy(&w, &d, sizeof d);
    return *this;
  }
};

// A raw word, for code that walks the variant part by position.
struct Word {
  // Uses the same encodings as Ptr and Int, so a loop over w[] can copy or patch a node without
  // knowing its variant. Nothing here tells whether the word holds a pointer, an int or a double.
  word_t w;
  // T is the caller's claim and is not checked: asking for a symb where an int was stored gives a
  // meaningless address.
  template <class T> T *ptr() const { return reinterpret_cast<T *>(w); }
  // Accepts pointers to const and forgets the const, so a later ptr<T>() can hand out a writable
  // pointer to the same object.
  void set(const void *p) { w = reinterpret_cast<word_t>(p); }
  int i() const { return static_cast<int>(static_cast<std::intptr_t>(w)); }
  // Stores the same sign-extended form as Int::operator=, so a word set here reads correctly
  // through a W_int view.
  void seti(int v) { w = static_cast<word_t>(static_cast<std::intptr_t>(v)); }
};
}  // namespace tbw

using W_bfnd = tbw::Ptr<bfnd>;
using W_llnd = tbw::Ptr<llnd>;
using W_symb = tbw::Ptr<symb>;
using W_type = tbw::Ptr<data_type>;
using W_label = tbw::Ptr<Label>;
using W_cmnt = tbw::Ptr<cmnt>;
using W_blob = tbw::Ptr<blob>;
using W_dep = tbw::Ptr<dep>;
using W_cnt = tbw::Ptr<cnt>;
using W_mr = tbw::Ptr<mr_link>;
using W_str = tbw::Ptr<char>;
using W_void = tbw::Ptr<void>;
using W_int = tbw::Int;
using W_char = tbw::Char;
using W_dbl = tbw::Dbl;
using W_word = tbw::Word;

// Plain int values, as file_obj::lang is an int. Zero means Fortran, so a record whose bytes were
// cleared has that language.
enum { LANG_FORTRAN = 0, LANG_C = 1 };

// Number of words of each variant part.
enum {
  // The static_asserts after the unions tie these counts to the views. With 8-byte words the parts
  // take 96, 32, 224 and 56 bytes. A view that grows past its count enlarges its union and fails
  // the build; a view that merely has its words in the wrong order does not.
  BFND_WORDS = 12,
  LLND_WORDS = 4,
  SYMB_WORDS = 28,
  TYPE_WORDS = 7
};

// ---------------------------------------------------------------- statements

union bfnd_entry {
  // Position access to the twelve words. All the statement views below declare the same accessor
  // types in the same order and differ only in names: 0 a statement, 1 a comment, 2 a symbol, 3 to
  // 5 expressions, 6 a label, 7 and 8 lists, 9 and 10 dependences, 11 untyped. A new view must
  // keep that order, or generic walks will follow a word as the wrong kind of record.
  W_word w[BFND_WORDS];
  // The neutral names for the words, usable with any statement. For example w[3],
  // Template.ll_ptr1, assign.l_value and if_node.condition are one and the same word, so code that
  // rewrites expressions can treat ll_ptr1 to ll_ptr3 alike for all variants.
  struct bf_generic_view {
    W_bfnd bf_ptr1; W_cmnt cmnt_ptr; W_symb symbol; W_llnd ll_ptr1; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } Template;
  // Word 7 is named control here and in many of the views below: it is bl_ptr1, the first child
  // list.
  struct bf_Global_view {
    W_bfnd proc_list; W_cmnt cmnt_ptr; W_symb list; W_llnd ll_ptr1; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } Global;
  struct bf_program_view {
    W_bfnd next_prog; W_cmnt cmnt_ptr; W_symb prog_symb; W_llnd ll_ptr1; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control; W_blob format_group; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } program;
  struct bf_procedure_view {
    W_bfnd next_proc; W_cmnt cmnt_ptr; W_symb proc_symb; W_llnd ll_ptr1; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control; W_blob format_group; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } procedure;
  // The result type is reached through an expression node in word 3 (ftype), not through a
  // data_type. func_stmt uses the same word for it and adds prefix in word 4.
  struct bf_function_view {
    W_bfnd next_func; W_cmnt cmnt_ptr; W_symb func_symb; W_llnd ftype; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control; W_blob format_group; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } function;
  struct bf_basic_block_view {
    W_bfnd next_bif; W_cmnt cmnt_ptr; W_symb symbol; W_llnd ll_ptr1; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } basic_block;
  // Not to be confused with contol_end further down, whose name differs by one letter. Both lay
  // out the same words; that one calls word 2 control_name.
  struct bf_control_end_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd ll_ptr1; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } control_end;
  struct bf_miscell_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd ll_ptr1; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } miscell;
  struct bf_cntinue_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd ll_ptr1; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } cntinue;
  // This form has two child lists, control_true in word 7 and control_false in word 8. Code that
  // walks children through bl_ptr1 alone misses the second branch.
  struct bf_if_node_view {
    W_bfnd true_branch; W_cmnt cmnt_ptr; W_symb symbol; W_llnd condition; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control_true; W_blob control_false; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } if_node;
  struct bf_where_node_view {
    W_bfnd true_branch; W_cmnt cmnt_ptr; W_symb symbol; W_llnd condition; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control_true; W_blob control_false; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } where_node;
  struct bf_where_block_view {
    W_bfnd true_branch; W_cmnt cmnt_ptr; W_symb symbol; W_llnd condition; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control_true; W_blob control_false; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } where_block;
  // A conditional form with two child lists. exit_stmt below is a separate view that names word 2
  // construct_name and gives neither a condition nor lists.
  struct bf_exit_node_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd condition; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control_true; W_blob control_false; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } exit_node;
  struct bf_loop_node_view {
    W_bfnd loop_end; W_cmnt cmnt_ptr; W_symb symbol; W_llnd ll_ptr1; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } loop_node;
  // The label in word 6 is called doend here, and do_stmt calls the same word do_label. Word 5
  // differs in meaning as well: where_cond here, construct_name in do_stmt, so a shared loop
  // routine must look at the variant before using ll_ptr3.
  struct bf_for_node_view {
    W_bfnd for_end; W_cmnt cmnt_ptr; W_symb control_var; W_llnd range; W_llnd increment; W_llnd where_cond;
    W_label doend; W_blob control; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } for_node;
  struct bf_forall_nd_view {
    W_bfnd forall_end; W_cmnt cmnt_ptr; W_symb control_var; W_llnd range; W_llnd increment; W_llnd where_cond;
    W_label lbl_ptr; W_blob control; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } forall_nd;
  struct bf_alldo_nd_view {
    W_bfnd alldo_end; W_cmnt cmnt_ptr; W_symb control_var; W_llnd range; W_llnd increment; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } alldo_nd;
  struct bf_while_node_view {
    W_bfnd while_end; W_cmnt cmnt_ptr; W_symb symbol; W_llnd condition; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } while_node;
  // identify, assign_s and assign_label below use these same names for words 3 and 4, so code
  // written for one of the four works on the others.
  struct bf_assign_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd l_value; W_llnd r_value; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } assign;
  struct bf_identify_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd l_value; W_llnd r_value; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } identify;
  struct bf_assign_s_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd l_value; W_llnd r_value; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } assign_s;
  struct bf_assign_label_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd l_value; W_llnd r_value; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } assign_label;
  struct bf_format_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd spec_string; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } format;
  // The three transfer views keep format in word 3 and the items in word 4 (expr_list here and in
  // print_stat, var_list in read_stat). Only print_stat has no control_list: its word 5 stays
  // generic and its word 6 is fomt_label.
  struct bf_write_stat_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd format; W_llnd expr_list; W_llnd control_list;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } write_stat;
  struct bf_read_stat_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd format; W_llnd var_list; W_llnd control_list;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } read_stat;
  struct bf_print_stat_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd format; W_llnd expr_list; W_llnd ll_ptr3;
    W_label fomt_label; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } print_stat;
  // The member symb hides the type of that name inside this struct. The declaration still works
  // because the alias W_symb was bound to the type before.
  struct bf_include_view {
    W_bfnd next_prog; W_cmnt cmnt_ptr; W_symb symb; W_llnd ll_ptr1; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } include;
  struct bf_struct_decl_view {
    W_bfnd type_end; W_cmnt cmnt_ptr; W_symb symbol; W_llnd attribute; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } struct_decl;
  // Here type is an expression node and not a data_type, so the declared type has to be reached
  // through that node.
  struct bf_var_decl_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd entities; W_llnd type; W_llnd attributes;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } var_decl;
  struct bf_intent_view {
    W_bfnd last_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd list; W_llnd attr_expr; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } intent;
  struct bf_var_list_decl_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd list; W_llnd access_expr; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } var_list_decl;
  struct bf_implicit_decl_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd list; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } implicit_decl;
  struct bf_nest_decl_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd list; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } nest_decl;
  struct bf_nullify_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd list; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } nullify;
  struct bf_heap_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd list; W_llnd stat; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } heap;
  // The construct name is an expression in word 5 for the two DO views. The IF, CASE, CYCLE and
  // EXIT views keep theirs as a symbol in word 2, so looking up a name by construct takes two
  // different words.
  struct bf_do_stmt_view {
    W_bfnd do_end; W_cmnt cmnt_ptr; W_symb control_var; W_llnd range; W_llnd increment; W_llnd construct_name;
    W_label do_label; W_blob control; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } do_stmt;
  struct bf_do_while_view {
    W_bfnd do_end; W_cmnt cmnt_ptr; W_symb symbol; W_llnd conditional; W_llnd ll_ptr2; W_llnd construct_name;
    W_label do_label; W_blob control; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } do_while;
  // Unlike if_then_else, this view names just one child list, control_true; word 8 keeps its
  // generic name.
  struct bf_if_stmt_view {
    W_bfnd true_branch; W_cmnt cmnt_ptr; W_symb symbol; W_llnd condition; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control_true; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } if_stmt;
  struct bf_where_stmt_view {
    W_bfnd true_branch; W_cmnt cmnt_ptr; W_symb symbol; W_llnd condition; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control_true; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } where_stmt;
  struct bf_if_then_else_view {
    W_bfnd true_branch; W_cmnt cmnt_ptr; W_symb construct_name; W_llnd condition; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control_true; W_blob control_false; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } if_then_else;
  struct bf_if_else_if_view {
    W_bfnd true_branch; W_cmnt cmnt_ptr; W_symb construct_name; W_llnd condition; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control_true; W_blob control_false; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } if_else_if;
  // Has no named child list: the branch targets are in the expression of word 4.
  struct bf_arith_if_view {
    W_bfnd true_branch; W_cmnt cmnt_ptr; W_symb symbol; W_llnd condition; W_llnd label_list; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } arith_if;
  struct bf_case_stmt_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb construct_name; W_llnd selector; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob case_option_stmt_list; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } case_stmt;
  struct bf_case_option_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb construct_name; W_llnd case_option_expr_list; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } case_option;
  // The target is an expression in word 5, not the label of word 6. The other GOTO views hold
  // their labels in word 3 (label_list), and computed_goto has its selecting expression in word 4.
  struct bf_goto_stmt_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd ll_ptr1; W_llnd ll_ptr2; W_llnd target_label;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } goto_stmt;
  struct bf_assign_goto_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb goto_variable; W_llnd label_list; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } assign_goto;
  struct bf_computed_goto_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd label_list; W_llnd goto_expr; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } computed_goto;
  struct bf_stop_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd stop_code; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } stop;
  struct bf_cycle_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb construct_name; W_llnd ll_ptr1; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } cycle;
  struct bf_exit_stmt_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb construct_name; W_llnd ll_ptr1; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } exit_stmt;
  struct bf_contol_end_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb control_name; W_llnd ll_ptr1; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } contol_end;
  // The prefix is in word 4 here and in subroutine_stmt, so one piece of code can handle both
  // kinds of header; the result type in word 3 exists for functions alone.
  struct bf_func_stmt_view {
    W_bfnd next_func; W_cmnt cmnt_ptr; W_symb func_symb; W_llnd ftype; W_llnd prefix; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control; W_blob format_group; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } func_stmt;
  struct bf_prog_stmt_view {
    W_bfnd next_prog; W_cmnt cmnt_ptr; W_symb prog_symb; W_llnd ll_ptr1; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control; W_blob format_group; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } prog_stmt;
  struct bf_subroutine_stmt_view {
    W_bfnd next_proc; W_cmnt cmnt_ptr; W_symb proc_symb; W_llnd ll_ptr1; W_llnd prefix; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control; W_blob format_group; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } subroutine_stmt;
  struct bf_block_data_view {
    W_bfnd blockdata_end; W_cmnt cmnt_ptr; W_symb blockdata_symb; W_llnd ll_ptr1; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } block_data;
  struct bf_module_stmt_view {
    W_bfnd module_end; W_cmnt cmnt_ptr; W_symb module_symb; W_llnd ll_ptr1; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control; W_blob format_group; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } module_stmt;
  struct bf_interface_view {
    W_bfnd interface_end; W_cmnt cmnt_ptr; W_symb interface_symb; W_llnd ll_ptr1; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } interface;
  struct bf_entry_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb entry_name; W_llnd result; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } entry;
  struct bf_stmt_func_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb func_symb; W_llnd return_value; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } stmt_func;
  struct bf_return_stmt_view {
    W_bfnd next_bif; W_cmnt cmnt_ptr; W_symb symbol; W_llnd expr; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } return_stmt;
  // The two forms of USE list have separate words: useonly_expr in word 3 and userename_expr in
  // word 4.
  struct bf_use_stmt_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb module_symb; W_llnd useonly_expr; W_llnd userename_expr; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } use_stmt;
  struct bf_call_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd call_exp; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } call;
  // In this view and in close_stat, control is an expression in word 3. In the block and loop
  // views the name control means the child list in word 7, so the same spelling gives a different
  // word and type.
  struct bf_open_stat_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd control; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } open_stat;
  struct bf_close_stat_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd control; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } close_stat;
  struct bf_format_stat_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd format; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } format_stat;
  struct bf_inquire_stat_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd spec_list; W_llnd length; W_llnd output_item;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } inquire_stat;
  // backspace_stat, rewind_stat and end_file_stat share file_expr and posit_list in words 3 and 4
  // and can be handled by the same code.
  struct bf_backspace_stat_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd file_expr; W_llnd posit_list; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } backspace_stat;
  struct bf_rewind_stat_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd file_expr; W_llnd posit_list; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } rewind_stat;
  struct bf_end_file_stat_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd file_expr; W_llnd posit_list; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } end_file_stat;
  struct bf_redistribute_stat_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd distributees; W_llnd attr_node; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } redistribute_stat;
  struct bf_realign_stat_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd alignees; W_llnd attr_node; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } realign_stat;
  // The mask is in word 4 (scalar_mask_expr), while forall_nd has its condition in word 5
  // (where_cond) and its increment in word 4. The two FORALL views cannot be read through one
  // another.
  struct bf_forall_Stat_view {
    W_bfnd for_end; W_cmnt cmnt_ptr; W_symb symbol; W_llnd head_exp_list; W_llnd scalar_mask_expr; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } forall_Stat;
  // Word 0 is called do_stmt here; in most neighbouring views it is a next or end statement. A
  // walk along bf_ptr1 therefore means something different for this variant.
  struct bf_independent_view {
    W_bfnd do_stmt; W_cmnt cmnt_ptr; W_symb symbol; W_llnd new_varible_list; W_llnd ll_ptr2; W_llnd ll_ptr3;
    W_label lbl_ptr; W_blob control; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } independent;
  struct bf_associated_stat_view {
    W_bfnd next_stat; W_cmnt cmnt_ptr; W_symb symbol; W_llnd pointer_object; W_llnd target_pointer; W_llnd result;
    W_label lbl_ptr; W_blob bl_ptr1; W_blob bl_ptr2; W_dep dep_ptr1; W_dep dep_ptr2; W_void sets;
  } associated_stat;
};
// With 8-byte words this is 96 bytes. It catches a view with too many words; one with too few
// passes unnoticed because the array sets the size.
static_assert(sizeof(bfnd_entry) == BFND_WORDS * sizeof(tbw::word_t), "statement variant part");

struct bfnd {
  int variant;
  int id;
  int index;  // 0 selects the first child list for the generic list operations
  int g_line;
  int l_line;
  int decl_specs;
  int checked;
  // A field of its own, apart from the label in word 6 of entry (lbl_ptr, do_label, doend). A loop
  // can thus carry one label on the statement and refer to another.
  Label *label;
  bfnd *thread;  // next statement of the file in pre-order
  file_name *filename;
  // Kept outside entry, so the enclosing statement can be read without knowing the variant. Moving
  // a statement to another child list means updating this link together with the list cells and
  // the thread order.
  bfnd *control_parent;
  prop_link *prop_list;
  // variant decides which view's names apply, and no accessor checks it. Writing through the wrong
  // view compiles and silently replaces another meaning of the same word.
  bfnd_entry entry;
};

// --------------------------------------------------------------- expressions

union llnd_entry {
  W_word w[LLND_WORDS];
  // value forms
  W_str string_val;
  // A constant's value sits in word 0, the word the generic view calls symbol. A walk that follows
  // symbol without checking the variant would take the number 5 for address 0x5. Storing a value
  // leaves words 1 to 3 as they were.
  W_int ival;
  W_dbl dval;
  W_char cval;
  W_int bval;
  // The generic order is symbol, two operands, one untyped word. Most of the views below just
  // rename words 1 and 2, so a recursive walk can go down ll_ptr1 and ll_ptr2, apart from the
  // exceptions noted at array_op and the label views.
  struct ll_generic_view { W_symb symbol; W_llnd ll_ptr1; W_llnd ll_ptr2; W_void ll_word3; } Template;
  // The exception in word 1: dim is an int, so Template.ll_ptr1 of such a node with dim 2 yields
  // the address 0x2 and must not be followed.
  struct ll_array_op_view { W_symb symbol; W_int dim; W_llnd ll_ptr2; W_void ll_word3; } array_op;
  struct ll_complex_view { W_symb symbol; W_llnd real_part; W_llnd imag_part; W_void ll_word3; } complex;
  struct ll_complex_s_view { W_symb symbol; W_llnd real_part; W_llnd imag_part; W_void ll_word3; } complex_s;
  // Word 0 holds a Label here, in label_list_s and in label_ref, where the other structured views
  // have a symbol. Code that renames or collects symbols has to skip these variants.
  struct ll_label_list_view { W_label lab_ptr; W_llnd ll_ptr1; W_llnd next; W_void ll_word3; } label_list;
  struct ll_label_list_s_view { W_label lab_ptr; W_llnd ll_ptr1; W_llnd next; W_void ll_word3; } label_list_s;
  // A list is a chain of such nodes: item in word 1 is the element, next in word 2 the rest, null
  // at the end. label_list has its next in the same word.
  struct ll_list_view { W_symb symbol; W_llnd item; W_llnd next; W_void ll_word3; } list;
  struct ll_list_s_view { W_symb symbol; W_llnd item; W_llnd next; W_void ll_word3; } list_s;
  struct ll_cons_view { W_symb symbol; W_llnd size; W_llnd list; W_void ll_word3; } cons;
  struct ll_access_view { W_symb control_var; W_llnd array; W_llnd range; W_void ll_word3; } access;
  struct ll_ioaccess_view { W_symb control_var; W_llnd array; W_llnd range; W_void ll_word3; } ioaccess;
  struct ll_const_ref_view { W_symb symbol; W_llnd ll_ptr1; W_llnd ll_ptr2; W_void ll_word3; } const_ref;
  struct ll_var_ref_view { W_symb symbol; W_llnd ll_ptr1; W_llnd ll_ptr2; W_void ll_word3; } var_ref;
  struct ll_var_ref_s_view { W_symb symbol; W_llnd ll_ptr1; W_llnd ll_ptr2; W_void ll_word3; } var_ref_s;
  struct ll_symbol_ref_view { W_symb symbol; W_llnd ll_ptr1; W_llnd ll_ptr2; W_void ll_word3; } symbol_ref;
  // Here index is word 1, but in access_ref and cons_ref below it is word 2, where word 1 holds
  // the reference being indexed. The name alone does not identify the word.
  struct ll_array_ref_view { W_symb symbol; W_llnd index; W_llnd array_elt; W_void ll_word3; } array_ref;
  struct ll_array_ref_s_view { W_symb symbol; W_llnd subscripts; W_llnd ll_ptr2; W_void ll_word3; } array_ref_s;
  struct ll_access_ref_view { W_symb symbol; W_llnd access; W_llnd index; W_void ll_word3; } access_ref;
  struct ll_cons_ref_view { W_symb symbol; W_llnd cons; W_llnd index; W_void ll_word3; } cons_ref;
  struct ll_record_ref_view { W_symb symbol; W_llnd ll_ptr1; W_llnd rec_field; W_void ll_word3; } record_ref;
  struct ll_record_ref_s_view { W_symb symbol; W_llnd rec; W_llnd field; W_void ll_word3; } record_ref_s;
  // The arguments hang from word 1 for proc and func_call alike, with next_call in word 2.
  struct ll_proc_view { W_symb symbol; W_llnd param_list; W_llnd next_call; W_void ll_word3; } proc;
  struct ll_func_call_view { W_symb symbol; W_llnd param_list; W_llnd next_call; W_void ll_word3; } func_call;
  struct ll_unary_op_view { W_symb symbol; W_llnd operand; W_llnd ll_ptr2; W_void ll_word3; } unary_op;
  struct ll_unary_op_s_view { W_symb symbol; W_llnd operand; W_llnd ll_ptr2; W_void ll_word3; } unary_op_s;
  // l_operand is the word unary_op calls operand, so a test on the first operand serves unary and
  // binary nodes; r_operand exists for the binary ones alone.
  struct ll_binary_op_view { W_symb symbol; W_llnd l_operand; W_llnd r_operand; W_void ll_word3; } binary_op;
  struct ll_binary_op_s_view { W_symb symbol; W_llnd l_operand; W_llnd r_operand; W_void ll_word3; } binary_op_s;
  struct ll_def_binary_op_view { W_symb symbol; W_llnd l_operand; W_llnd r_operand; W_void ll_word3; } def_binary_op;
  struct ll_def_unary_op_view { W_symb symbol; W_llnd operand; W_llnd ll_ptr2; W_void ll_word3; } def_unary_op;
  struct ll_seq_view { W_symb symbol; W_llnd ddot; W_llnd stride; W_void ll_word3; } seq;
  // range is word 1 in this view and word 2 in substring, whose word 1 is the parent being cut.
  struct ll_subscript_view { W_symb symbol; W_llnd range; W_llnd stride; W_void ll_word3; } subscript;
  struct ll_range_view { W_symb symbol; W_llnd lower; W_llnd upper; W_void ll_word3; } range;
  struct ll_spec_pair_view { W_symb symbol; W_llnd sp_label; W_llnd sp_value; W_void ll_word3; } spec_pair;
  struct ll_literal_view { W_symb symbol; W_llnd value; W_llnd kind; W_void ll_word3; } literal;
  struct ll_struct_const_view { W_symb symbol; W_llnd type; W_llnd values; W_void ll_word3; } struct_const;
  struct ll_constructor_view { W_symb symbol; W_llnd values; W_llnd ll_ptr2; W_void ll_word3; } constructor;
  struct ll_implied_do_view { W_symb symbol; W_llnd objects; W_llnd range_stride; W_void ll_word3; } implied_do;
  struct ll_type_op_view { W_symb symbol; W_llnd selector; W_llnd ll_ptr2; W_void ll_word3; } type_op;
  struct ll_kind_op_view { W_symb symbol; W_llnd exp; W_llnd ll_ptr2; W_void ll_word3; } kind_op;
  struct ll_string_length_view { W_symb symbol; W_llnd len; W_llnd ll_ptr2; W_void ll_word3; } string_length;
  struct ll_atribute_view { W_symb symbol; W_llnd subscripts; W_llnd ll_ptr2; W_void ll_word3; } atribute;
  struct ll_vector_sub_view { W_symb symbol; W_llnd vector; W_llnd ll_ptr2; W_void ll_word3; } vector_sub;
  struct ll_data_stmt_set_view { W_symb symbol; W_llnd objects; W_llnd values; W_void ll_word3; } data_stmt_set;
  // value is in word 2 here because repeat comes first, whereas literal has its value in word 1.
  struct ll_data_value_view { W_symb symbol; W_llnd repeat; W_llnd value; W_void ll_word3; } data_value;
  struct ll_implicit_type_view { W_symb symbol; W_llnd list; W_llnd type_spec; W_void ll_word3; } implicit_type;
  struct ll_object_list_view { W_symb symbol; W_llnd list; W_llnd ll_ptr2; W_void ll_word3; } object_list;
  struct ll_substring_view { W_symb symbol; W_llnd parent; W_llnd range; W_void ll_word3; } substring;
  struct ll_rename_node_view { W_symb symbol; W_llnd lname; W_llnd uname; W_void ll_word3; } rename_node;
  struct ll_label_ref_view { W_label lab_ptr; W_llnd ll_ptr1; W_llnd ll_ptr2; W_void ll_word3; } label_ref;
  // The value comes first, in word 1, and the keyword second. spec_pair has the opposite order,
  // sp_label in word 1 and sp_value in word 2.
  struct ll_keyword_view { W_symb symbol; W_llnd expr; W_llnd keyword; W_void ll_word3; } keyword;
  struct ll_distribute_exp_view { W_symb symbol; W_llnd dist_format; W_llnd dist_target; W_void ll_word3; } distribute_exp;
  struct ll_datadist_exp_view { W_symb symbol; W_llnd int_expa; W_llnd ll_ptr2; W_void ll_word3; } datadist_exp;
  struct ll_alignattr_exp_view { W_symb symbol; W_llnd align_source; W_llnd align_with; W_void ll_word3; } alignattr_exp;
};
static_assert(sizeof(llnd_entry) == LLND_WORDS * sizeof(tbw::word_t), "expression variant part");

struct llnd {
  int variant;
  int id;
  llnd *thread;  // next expression of the file in creation order
  data_type *type;
  int attr;
  int const_val;
  // The union is stored inline, 32 bytes with 8-byte words, so copying an llnd copies the links
  // and not the operands: both copies then share their subtrees.
  llnd_entry entry;
};

// ------------------------------------------------------------------- symbols

struct symb_common_link {
  // Five words, embedded at words 18 to 22 of the generic symbol view and at 7 to 11 of var_decl.
  // Adding a member shifts what follows in both views.
  W_symb previouse; W_symb next; W_cnt common_item; W_int offset; W_symb group_next;
};
struct symb_eq_link {
  // Has an offset of its own: in var_decl there are three, the view's in word 3, common_link's in
  // word 10 and this one's in word 12.
  W_int offset; W_symb next;
};

union symb_entry {
  // Unlike the statement views, these do not all agree by position. The routine views follow the
  // generic numbering, but field and var_decl number their words from 0 in an order of their own,
  // so a member must be read through the view that wrote it, even where the names are equal.
  W_word w[SYMB_WORDS];
  struct sy_generic_view {
    W_int seen; W_int num_input; W_int num_ouput; W_int num_io;          // 0-3
    W_symb in_list; W_symb out_list; W_symb symb_list;                   // 4-6
    W_int local_size; W_label label_list; W_bfnd func_hedr;              // 7-9
    W_llnd call_list; W_int tag; W_int offset;                           // 10-12
    W_symb declared_name; W_symb next; W_symb base_name;                 // 13-15
    W_llnd use_list; W_llnd interface_list;                              // 16-17
    symb_common_link common_link;                                        // 18-22
    symb_eq_link eq_link;                                                // 23-24
    W_mr MR; W_cnt common_table; W_llnd const_value;                     // 25-27
  } Template;
  struct sy_field_view {
    // A compact layout that does not follow Template: next is word 3 here and word 14 there, where
    // word 3 is num_io. Following Template.next on a field symbol reads restricted words that
    // belong to something else.
    W_int tag; W_int offset; W_symb declared_name; W_symb next; W_symb base_name;
    W_llnd restricted_bit;
  } field;
  struct sy_proc_decl_view {
    // The members named w with a number are fillers that hold the named ones at their Template
    // positions: proc_hedr at 9, next at 14, common_table at 26. Removing one would shift the
    // rest. func_decl and prog_decl are padded in the same way, so the header statement is word 9
    // in all three.
    W_int seen; W_int num_input; W_int num_ouput; W_int num_io;
    W_symb in_list; W_symb out_list; W_symb symb_list;
    W_int local_size; W_label label_list; W_bfnd proc_hedr;
    W_llnd call_list; W_word w11; W_word w12;
    W_symb declared_name; W_symb next; W_word w15;
    W_llnd use_list; W_llnd interface_list;
    W_word w18; W_word w19; W_word w20; W_word w21; W_word w22;
    W_word w23; W_word w24; W_word w25; W_cnt common_table;
  } proc_decl;
  struct sy_func_decl_view {
    W_int seen; W_int num_input; W_int num_ouput; W_int num_io;
    W_symb in_list; W_symb out_list; W_symb symb_list;
    W_int local_size; W_label label_list; W_bfnd func_hedr;
    W_llnd call_list; W_word w11; W_word w12;
    W_symb declared_name; W_symb next; W_word w15;
    W_llnd use_list; W_llnd interface_list;
    W_word w18; W_word w19; W_word w20; W_word w21; W_word w22;
    W_word w23; W_word w24; W_word w25; W_cnt common_table;
  } func_decl;
  struct sy_prog_decl_view {
    W_word w0; W_word w1; W_word w2; W_word w3; W_word w4; W_word w5;
    W_symb symb_list; W_word w7; W_label label_list; W_bfnd prog_hedr;
    W_word w10; W_word w11; W_word w12;
    W_symb declared_name; W_symb next; W_word w15;
    W_llnd use_list; W_llnd interface_list;
    W_word w18; W_word w19; W_word w20; W_word w21; W_word w22;
    W_word w23; W_word w24; W_word w25; W_cnt common_table;
  } prog_decl;
  struct sy_member_func_view {
    // Matches Template word for word over its 16 words, including tag, offset and base_name, which
    // the procedure and function views leave as fillers.
    W_int seen; W_int num_input; W_int num_ouput; W_int num_io;
    W_symb in_list; W_symb out_list; W_symb symb_list;
    W_int local_size; W_label label_list; W_bfnd func_hedr;
    W_llnd call_list; W_int tag; W_int offset;
    W_symb declared_name; W_symb next; W_symb base_name;
  } member_func;
  struct sy_var_decl_view {
    // The most different view. Its common_link covers words 7 to 11, which Template calls
    // local_size, label_list, func_hedr, call_list and tag, and its const_value is word 15 against
    // Template's 27. Setting a routine field on a variable would thus damage its common-block
    // links.
    W_int local; W_symb next_in; W_symb next_out;                        // 0-2
    W_int offset; W_int dovar; W_int associated;                         // 3-5
    W_llnd hpfattr;                                                      // 6
    symb_common_link common_link;                                        // 7-11
    symb_eq_link eq_link;                                                // 12-13
    W_mr MR; W_llnd const_value;                                         // 14-15
  } var_decl;
};
static_assert(sizeof(symb_entry) == SYMB_WORDS * sizeof(tbw::word_t), "symbol variant part");

struct symb {
  int variant;
  int id;
  char *ident;
  hash_entry *parent;
  symb *outer;
  symb *next_symb;  // next symbol declared in the same scope
  symb *id_list;
  symb *thread;     // next symbol of the file in creation order
  data_type *type;
  bfnd *scope;      // declaring statement
  blob *ud_chain;
  int attr;
  // An ordinary int of the record, separate from var_decl.dovar in word 4 of entry. Setting one
  // leaves the other unchanged.
  int dovar;
  int decl;
  // With 224 bytes for 8-byte words this is the bulk of a symbol, whichever view is in use.
  symb_entry entry;
};

// --------------------------------------------------------------------- types

union type_entry {
  // Seven words, used up completely by the generic and descriptive views; the others cover just
  // the first few. Word 0 is the base type in several views but not in all, as noted below.
  W_word w[TYPE_WORDS];
  struct ty_generic_view {
    W_type base_type; W_int dummy1; W_llnd ranges; W_int dummy2; W_int dummy3; W_int dummy4; W_int dummy5;
  } Template;
  struct ty_base_type_view { W_type base_type; } base_type;
  struct ty_ar_decl_view { W_type base_type; W_int num_dimensions; W_llnd ranges; } ar_decl;
  // Word 1 is an expression here, while Template, ar_decl and descriptive treat it as an int. The
  // kind must be read through this view, since an int read would cut the pointer.
  struct ty_kind_decl_view { W_type base_type; W_llnd kindexp; } kind_decl;
  // Word 0 is a count of fields and not a type. A loop that strips base types through
  // Template.base_type must stop at such a node: with 3 fields it would follow address 0x3.
  // derived_class also starts with a count and has its base_type in word 4.
  struct ty_re_decl_view { W_int num_fields; W_int recordize; W_symb first; W_int mapped_flag; } re_decl;
  // The base type is in word 1 because the collection's symbol takes word 0.
  struct ty_col_decl_view { W_symb collection_name; W_type base_type; } col_decl;
  struct ty_descriptive_view {
    W_type base_type; W_int signed_flag; W_llnd ranges; W_int long_short_flag; W_int mod_flag;
    W_int storage_flag; W_int access_flag;
  } descriptive;
  struct ty_derived_type_view { W_symb symbol; W_symb scope_symbol; } derived_type;
  struct ty_templ_decl_view { W_symb templ_name; W_llnd args; } templ_decl;
  struct ty_derived_class_view {
    W_int num_fields; W_int record_size; W_symb first; W_bfnd original_class; W_type base_type;
  } derived_class;
  // lower and upper take words 1 and 2, so upper shares the word that ar_decl calls ranges.
  struct ty_subrange_view { W_type base_type; W_llnd lower; W_llnd upper; } subrange;
};
static_assert(sizeof(type_entry) == TYPE_WORDS * sizeof(tbw::word_t), "type variant part");

struct data_type {
  int variant;
  int id;
  int length;
  data_type *thread;  // next type of the file in creation order
  symb *name;
  blob *ud_chain;
  // That count goes by the name Template.dummy1, and descriptive uses the same word as
  // signed_flag; the variant settles which of them applies.
  type_entry entry;  // word 1 of a pointer or reference type: indirection count
};

// ------------------------------------------------------ labels, comments ...

struct Label {
  int id;
  bfnd *scope;      // unit the label belongs to
  blob *ud_chain;   // statements that use the label
  // The named bits take 5 and the unnamed field the other 27 of a 32-bit unsigned. labtype holds 0
  // to 3, and a larger value loses its upper bits: 4 is stored as 0.
  unsigned labused : 1;
  unsigned labinacc : 1;
  unsigned labdefined : 1;
  unsigned labtype : 2;
  unsigned : 27;
  int stateno;      // label number as written, 1..99999; 0 when out of range
  Label *next;      // next label of the file
  bfnd *statbody;   // labelled statement
  symb *label_name;
};

struct cmnt {
  int id;
  int type;  // comment kind; 0 for comments made here
  int counter;
  char *string;
  // A comment can be on two chains at once: this one and the file-wide thread. Taking a comment
  // out of one does not take it out of the other.
  cmnt *next;    // following comment of a chain of comments
  cmnt *thread;  // next comment of the file
};

// List cell: child lists, label use chains, a project's files (ref holds a
// file_obj there).
struct blob {
  // Declared as a statement whatever it holds, and the cell carries no tag. Cells of a project's
  // file chain must go through blob_file; for those, -> on ref would read a file_obj as a
  // statement.
  bfnd *ref;
  blob *next;
};

struct file_name {
  int id;
  char *name;
  file_name *next;
};

struct prop_link {
  char *prop_name;
  char *prop_val;
  prop_link *next;
};

struct hash_entry {
  char *ident;
  // Links entries to one another; file_obj::hash_tbl is an array of pointers to such entries, and
  // symb::parent leads back from a symbol to its entry.
  hash_entry *next_entry;
  symb *id_attr;
};

// Common-block item.
struct cnt {
  symb *symbol;
  cnt *next_common_item;
  int attr;
  int size;
  symb *ft;
  symb *lt;
};

// Memory-reference link.
struct mr_link {
  // The members here, like those of cnt, are ordinary fields and not word accessors; a symbol
  // reaches the record through a W_mr word.
  int offset;
  symb *next_object;
  mr_link *next;
  int code;
  int line_number;
};

struct dep_end {
  bfnd *stmt;
  llnd *refer;
};

// Data dependence between two references.
struct dep {
  int id;
  dep *thread;
  char type;
  char direct[11];  // direction vector
  symb *symbol;
  dep_end from;
  dep_end to;
  bfnd *from_hook;
  bfnd *to_hook;
  // Two pairs of links, one for each end of the dependence, in addition to thread. Deleting a
  // record means mending each list it is on, not just the file-wide one.
  dep *from_fwd;
  dep *from_back;
  dep *to_fwd;
  dep *to_back;
};

// ------------------------------------------------------------ file, project

struct file_obj {
  char *filename;
  FILE *fid;
  int lang;
  hash_entry **hash_tbl;
  bfnd *global_bfnd;
  // The head pointers start the file-wide chains. Statements, expressions, symbols, types,
  // dependences and comments are linked by their thread field and labels by next. A blob has no
  // thread, so next is the one link its cells have.
  bfnd *head_bfnd, *cur_bfnd;
  llnd *head_llnd, *cur_llnd;
  symb *head_symb, *cur_symb;
  data_type *head_type, *cur_type;
  blob *head_blob, *cur_blob;
  dep *head_dep, *cur_dep;
  Label *head_lab, *cur_lab;
  cmnt *head_cmnt, *cur_cmnt;
  // The one list without a cur partner, so this record does not give its end; reaching the last
  // name takes a walk along next.
  file_name *head_file;
  int num_blobs;
  int num_bfnds;
  int num_llnds;
  int num_symbs;
  int num_label;
  int num_types;
  int num_files;
  int num_dep;
  int num_cmnt;
};

struct proj_obj {
  char *proj_name;
  // The cells are typed as statement cells, so read them with blob_file below instead of using ref
  // directly.
  blob *file_chain;  // cells whose ref is a file_obj
  blob **hash_tbl;   // the project's unit headers
  proj_obj *next;
};

// Plain pointers to the records, not one-word accessors. A W_bfnd converts to a PTR_BFND on
// assignment, but a PTR_BFND * cannot point at a word of a variant part, since the word is a Ptr
// object.
typedef bfnd *PTR_BFND;
typedef llnd *PTR_LLND;
typedef symb *PTR_SYMB;
typedef data_type *PTR_TYPE;
typedef Label *PTR_LABEL;
typedef cmnt *PTR_CMNT;
typedef blob *PTR_BLOB;
typedef dep *PTR_DEP;
typedef file_obj *PTR_FILE;
typedef file_name *PTR_FNAME;
typedef prop_link *PTR_PLNK;
typedef hash_entry *PTR_HASH;
typedef proj_obj *PTR_PROJ;

// The file_obj a list cell of a project's file chain holds.
inline file_obj *blob_file(const blob *b) { return reinterpret_cast<file_obj *>(b->ref); }

#endif
