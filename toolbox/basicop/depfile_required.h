// References that a record of a node code always holds (or the one that
// stands in for it: a call names its callee in its own symbol or in a call
// expression): a tree in which one
// is 0 cannot be printed as source. Only links that no tool leaves empty
// are listed (a declaration may lack its type expression, a function
// reference its arguments, a negative literal the left operand of its
// subtraction).
#ifndef HPF_DEPFILE_REQUIRED_H
#define HPF_DEPFILE_REQUIRED_H

#include "nodecodes.h"

namespace depfmt {

struct RequiredLink {
  int code;
  const char *field;  // a reference field of the code's layout
  const char *alt;    // another that may stand for it, or null
  const char *what;   // what the link stands for, in the refusal
};

inline constexpr RequiredLink required_links[] = {
    // statements
    {ASSIGN_STMT, "ll_ptr1", nullptr, "its left side"},
    {ASSIGN_STMT, "ll_ptr2", nullptr, "its right side"},
    {POINTER_ASSIGN_STMT, "ll_ptr1", nullptr, "its pointer"},
    {POINTER_ASSIGN_STMT, "ll_ptr2", nullptr, "its target"},
    {CALL_STMT, "symbol", "ll_ptr1", "the name called"},
    {VAR_DECL_STMT, "ll_ptr1", nullptr, "its list of names"},
    {IF_THEN_ELSE_STMT, "ll_ptr1", nullptr, "its condition"},
    {LOG_IF_STMT, "ll_ptr1", nullptr, "its condition"},
    // names
    {CONST_REF_EXPR, "symbol", nullptr, "its name"},
    {VAR_REF_EXPR, "symbol", nullptr, "its name"},
    {ARRAY_REF_EXPR, "symbol", nullptr, "its name"},
    {FUNC_CALL_EXPR, "symbol", nullptr, "the name called"},
    {PROC_CALL_EXPR, "symbol", nullptr, "the name called"},
    // operators
    {SUBTRACT_OP_EXPR, "ll_ptr2", nullptr, "its right operand"},
    {MULT_OP_EXPR, "ll_ptr1", nullptr, "its left operand"},
    {MULT_OP_EXPR, "ll_ptr2", nullptr, "its right operand"},
    {DIV_OP_EXPR, "ll_ptr1", nullptr, "its left operand"},
    {DIV_OP_EXPR, "ll_ptr2", nullptr, "its right operand"},
    {POWER_OP_EXPR, "ll_ptr1", nullptr, "its left operand"},
    {POWER_OP_EXPR, "ll_ptr2", nullptr, "its right operand"},
    {CONCAT_OP_EXPR, "ll_ptr1", nullptr, "its left operand"},
    {CONCAT_OP_EXPR, "ll_ptr2", nullptr, "its right operand"},
    {EQ_OP_EXPR, "ll_ptr1", nullptr, "its left operand"},
    {EQ_OP_EXPR, "ll_ptr2", nullptr, "its right operand"},
    {LT_OP_EXPR, "ll_ptr1", nullptr, "its left operand"},
    {LT_OP_EXPR, "ll_ptr2", nullptr, "its right operand"},
    {GT_OP_EXPR, "ll_ptr1", nullptr, "its left operand"},
    {GT_OP_EXPR, "ll_ptr2", nullptr, "its right operand"},
    {NE_OP_EXPR, "ll_ptr1", nullptr, "its left operand"},
    {NE_OP_EXPR, "ll_ptr2", nullptr, "its right operand"},
    {LE_OP_EXPR, "ll_ptr1", nullptr, "its left operand"},
    {LE_OP_EXPR, "ll_ptr2", nullptr, "its right operand"},
    {GE_OP_EXPR, "ll_ptr1", nullptr, "its left operand"},
    {GE_OP_EXPR, "ll_ptr2", nullptr, "its right operand"},
    {AND_OP_EXPR, "ll_ptr1", nullptr, "its left operand"},
    {AND_OP_EXPR, "ll_ptr2", nullptr, "its right operand"},
    {OR_OP_EXPR, "ll_ptr1", nullptr, "its left operand"},
    {OR_OP_EXPR, "ll_ptr2", nullptr, "its right operand"},
    {EQV_OP_EXPR, "ll_ptr1", nullptr, "its left operand"},
    {EQV_OP_EXPR, "ll_ptr2", nullptr, "its right operand"},
    {NEQV_OP_EXPR, "ll_ptr1", nullptr, "its left operand"},
    {NEQV_OP_EXPR, "ll_ptr2", nullptr, "its right operand"},
    {NOT_OP_EXPR, "ll_ptr1", nullptr, "its operand"},
};

}  // namespace depfmt

#endif
