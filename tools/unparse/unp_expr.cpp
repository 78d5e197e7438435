// The expression, type and symbol interpreters and their keyword tables.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tb_codes.h"
#include "tb_records.h"
#include "unp_internal.h"

// Turns expression, type and symbol nodes back into source text by running the template string
// that unp_template_of gives for a node's code. Tool_Unparse2_LLnode and Tool_Unparse_Type share
// one scheme: unp_next_command prints literal text up to the next % command, and a switch carries
// that command out, often by recursing into a child or into the other interpreter. Conditions and
// named flags are left to the template language routines, which move the same running index i.
// Text is appended to one output buffer, so the order of calls is the order of the output.
// Parser_Initiated decides between C and Fortran for type words, operator precedence and double
// constants.
const char *const ftype_name[33] = {
    "integer", "real", "double precision", "character", "logical", "character", "gate", "event", "sequence",
    "", "", "", "", "complex", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "double complex"};

// Indexed by type code minus 551, like ftype_name: code 553 is entry 2, "double" here and "double
// precision" in the Fortran table. Both tables need their full 33 entries, because
// unp_print_type_word accepts every code from 551 to 583.
const char *const ctype_name[33] = {
    "int",     "float",   "double",  "char",    "logical", "char",    "gate",    "event",       "sequence",
    "error1",  "error2",  "error3",  "error4",  "complex", "void",    "error6",  "error7",      "error8",
    "error9",  "error10", "error11", "error12", "ElementType", "error14", "error15", "error16", "error17",
    "error18", "error19", "error20", "error21", "error22", "error23"};

const char *const ridpointers[31] = {
    "-error1-", "-error2-", "char",     "float",   "double", "void",   "-error3-", "unsigned",
    "short",    "long",     "auto",     "static",  "extern", "register", "typedef", "signed",
    "const",    "volatile", "private",  "future",  "virtual", "inline", "friend",  "-error4-",
    "-error5-", "Sync",     "global",   "atomic",  "__private", "restrict", nullptr};

// These values are positions in ridpointers, so a word inserted in the middle of that table shifts
// every constant behind it. The count restarts at 7 because entries 3 to 6 have no constant;
// RID_RESTRICT comes out as 29, the last word before the null.
enum {
  RID_CHAR = 2, RID_UNSIGNED = 7, RID_SHORT, RID_LONG, RID_AUTO, RID_STATIC, RID_EXTERN, RID_REGISTER,
  RID_TYPEDEF, RID_SIGNED, RID_CONST, RID_VOLATILE, RID_PRIVATE, RID_FUTURE, RID_VIRTUAL, RID_INLINE,
  RID_FRIEND, RID_PUBLIC, RID_PROTECTED, RID_SYNC, RID_GLOBL, RID_ATOMIC, RID_KSRPRIVATE, RID_RESTRICT
};

// Read by prec as code - 328 in Fortran mode, a larger number binding looser. Code 328 has 5 and
// code 334 has 3, so a 328 node as first operand of a 334 node is put in parentheses.
const int precedence[21] = {5, 5, 5, 5, 5, 5, 3, 3, 8, 2, 2, 0, 7, 1, 0, 4, 8, 9, 9, 1, 1};

// The range test also keeps the index inside the 33 entries. For a code outside it the number and
// an error mark go into the output where the word would have stood.
void unp_print_type_word(const char *const *names, int code) {
  if (code >= 551 && code <= 583) {
    BufPutString(names[code - 551], 0);
  } else {
    Message("Error Node not defined", 0);
    BufPutInt(code);
    BufPutError("-----TYPE ERROR--------", "type code", code, 0);
  }
}

// ------------------------------------------------------------- base types

static bool in_list(int code, const int *codes) {
  // The list ends at its first 0, so each stop list needs the trailing 0.
  for (; *codes; codes++)
    if (*codes == code) return true;
  return false;
}

// Starts at the base of type, never at type itself, and returns the first node whose code is 550
// to 556 or stands in stop. The result is null when there is no base or the chain ends without a
// match, so callers must accept null.
static data_type *find_base(data_type *type, const int *stop) {
  if (!type || !BASE(type)) return nullptr;
  data_type *t = BASE(type);
  for (int steps = 0; t; steps++) {
    if ((t->variant >= 550 && t->variant <= 556) || in_list(t->variant, stop)) return t;
    // Ends the program on a cyclic chain: 100 nodes may be examined, and if the hundredth is no
    // match and still has a base, the search gives up.
    if (steps + 1 >= 100 && BASE(t)) {
      Message("Looping in getting the Basetype; sorry", 0);
      exit(1);
    }
    t = BASE(t);
  }
  return nullptr;
}

// Differs from Find_BaseType2 in three codes: this search stops at 577 and walks through 568 and
// 576, the other one does the reverse.
data_type *Find_BaseType(data_type *type) {
  static const int stop[] = {563, 564, 565, 566, 571, 572, 573, 574, 575, 577, 583, 0};
  return find_base(type, stop);
}

data_type *Find_BaseType2(data_type *type) {
  static const int stop[] = {563, 564, 565, 566, 568, 571, 572, 573, 574, 575, 576, 583, 0};
  return find_base(type, stop);
}

// Collects the storage and qualifier words of the descriptor nodes along the base chain, outermost
// first, and stops at the first node that is neither a wrapper nor a descriptor. With flg at 0 the
// words virtual and atomic are left out; the type interpreter passes In_Class_Flag here.
void DealWith_Rid(data_type *type, int flg) {
  static const struct {
    int bit, rid;
  } loop_words[] = {{0x4, RID_PRIVATE},   {0x8, RID_FUTURE},     {0x10, RID_VIRTUAL},   {0x20, RID_INLINE},
                    {0x40, RID_UNSIGNED}, {0x80, RID_SIGNED},    {0x100, RID_SHORT},    {0x200, RID_LONG},
                    {0x400, RID_VOLATILE}, {0x800, RID_CONST},   {0x4000, RID_FRIEND},  {0x8000, RID_STATIC},
                    {0x10000, RID_REGISTER}, {0x20000, RID_AUTO}, {0x40000, RID_GLOBL}, {0x80000, RID_SYNC},
                    {0x100000, RID_ATOMIC}};
  // A chain longer than the base-type searches accept is not walked further.
  for (int steps = 0; type && steps < 100; steps++) {
    switch (type->variant) {
      case TYPE_ARRAY:
      case TYPE_FUNCTION:
      case TYPE_POINTER:
      case TYPE_REFERENCE:
        type = BASE(type);
        continue;
      case TYPE_COLLBASE:
        type = type->entry.col_decl.base_type;
        continue;
      case TYPE_DESCRIPT: {
        int w = type->entry.descriptive.long_short_flag;
        if (w & 0x400000) BufPutString("restrict ", 0);
        if (w & 0x200000) BufPutString("__private ", 0);
        if (w & 0x2000) BufPutString("extern ", 0);
        if (w & 0x1000) BufPutString("typedef ", 0);
        // Words follow the bit order from low to high: a flag word of 0x840 prints "unsigned const
        // ". The blank comes with every set bit, also with one that has no entry in loop_words,
        // such as 0x1000, whose word was printed before the loop.
        for (int bit = 0x1; bit <= 0x400000; bit <<= 1) {
          if (!(w & bit)) continue;
          for (const auto &lw : loop_words)
            if (lw.bit == bit && (flg || (bit != 0x10 && bit != 0x100000))) BufPutString(ridpointers[lw.rid], 0);
          BufPutChar(' ');
        }
        type = BASE(type);
        continue;
      }
      default:
        return;
    }
  }
}

// ---------------------------------------------------------------- symbols

char *Tool_Unparse_Symbol(symb *s) {
  // A null symbol returns null, while a symbol without a name prints nothing and still returns the
  // buffer address. The return value therefore does not tell whether text was added.
  if (!s) return nullptr;
  if (!s->ident) return Buf_address;
  if ((s->attr & 0x4000) && s->type && s->type->variant == TYPE_DESCRIPT) {
    data_type *t = s->type;
    // The flag word is compared as a whole, so exactly 0x10 is needed for "virtual ". The step to
    // the base then lets a second descriptor of exactly 0x20 add "inline "; without that step the
    // inline test looks at the first descriptor.
    if (t->entry.descriptive.long_short_flag == 0x10 && In_Class_Flag) {
      BufPutString("virtual ", 0);
      t = BASE(t);
    }
    if (t && t->variant == TYPE_DESCRIPT && t->entry.descriptive.long_short_flag == 0x20)
      BufPutString("inline ", 0);
  }
  // This reserved name stands for a symbol without a printable name and becomes empty text; the
  // operator forms below then print just their parentheses.
  const char *name = strcmp(s->ident, "~~NULL_HEAD") == 0 ? "" : s->ident;
  // A symbol named + with this bit prints as "operator (+)" while In_Operator_Flag is set and as a
  // bare + otherwise. If both attribute bits are set, the operator form wins over the assignment
  // form.
  if (In_Operator_Flag && (s->attr & 0x8000000)) {
    BufPutString("operator (", 0);
    if (*name) BufPutString(name, 0);
    BufPutChar(')');
  } else if (In_Operator_Flag && (s->attr & 0x10000000)) {
    BufPutString("assignment (", 0);
    if (*name) BufPutString(name, 0);
    BufPutChar(')');
  } else if (*name) {
    BufPutString(name, 0);
  }
  return Buf_address;
}

// ------------------------------------------------------------ expressions

const char *const unp_ll_keywords[] = {
    "ERROR",   "NL",      "TAB",     "IF",      "ELSE",      "ENDIF",   "LL1",     "LL2",     "SYMBID",
    "DOPROC",  "TYPE",    "L1SYMBCST", "SYMBCST", "L1L1",    "L1L2",    "INTVAL",  "STATENO", "STRVAL",
    "BOOLVAL", "CHARVAL", "ORBPL1",  "CRBPL1",  "ORBPL2",    "CRBPL2",  "SETFLAG", "UNSETFLAG", "PUSHFLAG",
    "POPFLAG", "PURE",    "CNSTF",   "CNSTCHK", "VARLISTTY", "VARLIST", "STRINGLEN", "FSTRVAL", nullptr};

// Must list the commands in the same order as unp_ll_keywords, since unp_next_command returns the
// position in that table. The table order matters too: the first keyword that is a prefix of the
// text wins, so VARLISTTY has to stay ahead of VARLIST.
enum {
  E_ERROR, E_NL, E_TAB, E_IF, E_ELSE, E_ENDIF, E_LL1, E_LL2, E_SYMBID,
  E_DOPROC, E_TYPE, E_L1SYMBCST, E_SYMBCST, E_L1L1, E_L1L2, E_INTVAL, E_STATENO, E_STRVAL,
  E_BOOLVAL, E_CHARVAL, E_ORBPL1, E_CRBPL1, E_ORBPL2, E_CRBPL2, E_SETFLAG, E_UNSETFLAG, E_PUSHFLAG,
  E_POPFLAG, E_PURE, E_CNSTF, E_CNSTCHK, E_VARLISTTY, E_VARLIST, E_STRINGLEN, E_FSTRVAL
};

// Expressions ask whether C is active, whereas the type words ask unp_fortran_mode; a new value of
// Parser_Initiated would get Fortran expressions but C type words.
static bool c_output() { return Parser_Initiated == PARSER_INIT_C; }

// C operator precedence, lower binding tighter; 0 for codes that are no
// operator of this kind.
static int c_prec(int code) {
  switch (code) {
    case UMINUS_OP_EXPR: case NOT_OP_EXPR: case DEREF_OP_EXPR: case BIT_COMPF_OP_EXPR: case UPLUS_OP_EXPR:
    case ADDR_OP_EXPR:
      return 2;
    case MULT_OP_EXPR: case DIV_OP_EXPR: case MOD_OP_EXPR: case C_DIV_OP_EXPR: return 3;
    case ADD_OP_EXPR: case SUBTRACT_OP_EXPR: case C_SUBTRACT_OP_EXPR: return 4;
    case LEFT_SHIFT_OP_EXPR: case RIGHT_SHIFT_OP_EXPR: return 5;
    case LT_OP_EXPR: case GT_OP_EXPR: case LE_OP_EXPR: case GE_OP_EXPR: case C_LE_OP_EXPR: case C_GE_OP_EXPR:
      return 6;
    case EQ_OP_EXPR: case NE_OP_EXPR: case C_NE_OP_EXPR: return 7;
    case BITAND_OP_EXPR: return 8;
    case BITOR_OP_EXPR: return 10;
    case AND_OP_EXPR: return 11;
    case OR_OP_EXPR: return 12;
    default: return 0;
  }
}

// In Fortran mode a 0 does not prove that the code is no operator, as the table itself holds 0 for
// codes 339 and 342. The parenthesis tests therefore check the code from operand_code for 0, not
// its precedence.
static int prec(int code) {
  if (c_output()) return c_prec(code);
  return (code >= 328 && code <= 346) ? precedence[code - 328] : 0;
}

// Effective operator code of an operand: a two-operand unary minus is a
// subtraction. 0 when the operand does not count.
static int operand_code(const llnd *e) {
  if (!e) return 0;
  int c = e->variant;
  // In C this lifts the rank from 2 to 4. Without it the minus in a*(b-c) would seem to bind
  // tighter than the product, and the parentheses would be lost.
  if (c == UMINUS_OP_EXPR && L1(e) && L2(e)) c = SUBTRACT_OP_EXPR;
  if (c_output()) return c_prec(c) ? c : 0;
  return (c >= 328 && c <= 346) ? c : 0;
}

// The node's own precedence; in C a two-operand unary minus is a subtraction.
static int own_prec(const llnd *ll) {
  if (c_output()) return prec(operand_code(ll));
  return prec(ll->variant);
}

// A first operand needs parentheses only if it binds looser than its parent: in C, (a+b)*c
// compares 3 with 4 and gets them, a-b-c compares 4 with 4 and does not. A parent that is no
// operator ranks 0, so in C every operator operand below it is enclosed.
static bool paren_first(const llnd *ll) {
  int c = operand_code(L1(ll));
  return c && own_prec(ll) < prec(c);
}

// Equal rank counts here, because operators group from the left: a-(b-c) compares 4 with 4 and
// keeps its parentheses, without which it would read as (a-b)-c.
static bool paren_second(const llnd *ll) {
  int c = operand_code(L2(ll));
  return c && prec(c) >= own_prec(ll);
}

// A double-precision constant in Fortran carries the kind letter d: the
// exponent letter e becomes d, and a text without exponent gets "d0".
static void print_fortran_double(const char *t) {
  if (!t) return;
  bool exponent = false;
  for (const char *p = t; *p; p++) {
    char c = *p;
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == 'q' || c == 'Q') {
      exponent = true;
      // The quadruple letter q is kept, since d would lower the precision. Thus 1.5E3 becomes
      // 1.5d3 and 1.5q3 stays as it is.
      c = c == 'q' || c == 'Q' ? c : 'd';
    }
    BufPutChar(c);
  }
  // 2.5 becomes 2.5d0. A text containing n or i, such as nan or inf, is no digit string and gets
  // no exponent; neither does an empty one.
  if (!exponent && t[0] && t[strcspn(t, "nNiI")] == '\0') BufPutString("d0", 0);
}

// The bits mean the same as in the flag word that DealWith_Rid reads, for example 0x800 for const.
// Each word brings its own blanks on both sides, so callers add none.
static void print_qualifiers(int a) {
  if (a & 0x400000) BufPutString(" restrict ", 0);
  if (a & 0x800) BufPutString(" const ", 0);
  if (a & 0x40000) BufPutString(" global ", 0);
  if (a & 0x80000) BufPutString(" Sync ", 0);
  if (a & 0x400) BufPutString(" volatile ", 0);
}

static void print_charval(char c) {
  static const char esc[] = "abtnvfr";
  // Codes 7 to 13 map to the letters of esc in order: a newline, code 10, takes entry 3 and prints
  // as \n.
  if (c >= 7 && c <= 13) {
    BufPutChar('\\');
    BufPutChar(esc[c - 7]);
  } else {
    BufPutChar(c);
  }
}

// A text as a Fortran character literal: as it stands when it is already
// enclosed in apostrophes or double quotes, else between apostrophes with
// each apostrophe doubled.
static void print_fortran_string(const char *s) {
  if (!s) s = "";
  size_t n = strlen(s);
  // At least two characters are required so that a lone apostrophe is not taken for both the
  // opening and closing mark; it goes through the doubling below and prints as four apostrophes.
  if (n >= 2 && (s[0] == '\'' || s[0] == '"') && s[n - 1] == s[0]) {
    BufPutString(s, static_cast<int>(n));
    return;
  }
  BufPutChar('\'');
  for (; *s; s++) {
    if (*s == '\'') BufPutChar('\'');
    BufPutChar(*s);
  }
  BufPutChar('\'');
}

// Prints each declarator with its type in front, as in a parameter list. The items are the cells
// of the first child, or of the second for FUNC_PNTR_EXPR; a CAST_EXPR has a single item, its
// second child, which is used directly and ends the loop after one pass.
static void print_varlistty(llnd *ll) {
  bool cast = ll->variant == CAST_EXPR;
  llnd *cells = ll->variant == FUNC_PNTR_EXPR ? L2(ll) : L1(ll);
  for (llnd *cell = cast ? L2(ll) : cells; cell; cell = cast ? nullptr : L2(cell)) {
    llnd *item = cast ? cell : L1(cell);
    llnd *ref = cast ? item : unp_find_ref(item);
    if (!ref) {
      printf("unp could not find var ref!\n");
    } else {
      symb *s = SYM(ref);
      data_type *t = ref->type ? ref->type : (s ? s->type : nullptr);
      // Only the stripped type goes in front, because the declarator printed after it supplies its
      // own stars and brackets. A reference without a symbol keeps its type whole, except in a
      // cast.
      if (cast || s) t = unp_strip_type(t);
      if (t) {
        Tool_Unparse_Type(t);
        BufPutChar(' ');
      }
    }
    Tool_Unparse2_LLnode(item);
    if (!cast && L2(cell)) BufPutString(", ", 0);
  }
}

static bool holds_label(int code) {
  return code == LABEL_REF_EXPR || code == ERR_LABEL_EXPR || code == END_LABEL_EXPR || code == LABEL_LIST_EXPR;
}

// Runs the template of one expression node. At each case i already stands just past the command,
// so commands with an argument read it from t + i and move i on. A null node or a node of another
// kind returns null, the latter after an error mark.
char *Tool_Unparse2_LLnode(llnd *ll) {
  if (!ll) return nullptr;
  if (nodeCodeKind(ll->variant) != LLNODE) {
    Message("Error in Unparse, not a llnd node", 0);
    BufPutInt(ll->variant);
    BufPutError("------ERROR--------", "expression code", ll->variant, 0);
    return nullptr;
  }
  const char *t = unp_template_of(ll->variant);
  if (!t || strcmp(t, "n") == 0) return nullptr;
  symb *s = SYM(ll);
  int i = 0;
  for (int k; (k = unp_next_command(t, i, unp_ll_keywords, " *** Unknown low level node COMMAND *** ")) >= 0;) {
    switch (k) {
      case E_ERROR:
        Message("--- unparsing error[0] : ", 0);
        BufPutInt(ll->variant);
        BufPutError("------ERROR--------", "expression code", ll->variant, 0);
        break;
      case E_NL: BufPutChar('\n'); break;
      case E_TAB: unp_blanks(6); break;
      // The returned offset leads to the true part, or past the matching %ELSE or %ENDIF when the
      // condition fails.
      case E_IF: i += Eval_LLND_Condition(t + i, ll); break;
      // Reached only after a true part has been printed, since a false condition jumps past its
      // %ELSE; the alternative is skipped here.
      case E_ELSE: i += SkipToEndif(t + i); break;
      case E_ENDIF: break;
      case E_LL1: Tool_Unparse2_LLnode(L1(ll)); break;
      case E_LL2: Tool_Unparse2_LLnode(L2(ll)); break;
      case E_SYMBID: Tool_Unparse_Symbol(s); break;
      // Several access words can appear together, and a descriptor with none of these bits prints
      // none. Only a node without a descriptor type falls back to public.
      case E_DOPROC: {
        data_type *ty = ll->type;
        if (ty && ty->variant == TYPE_DESCRIPT) {
          int a = ty->entry.descriptive.access_flag;
          if (a & 0x10) BufPutString(" virtual ", 0);
          if (a & 0x100000) BufPutString(" atomic ", 0);
          if (a & 0x4) BufPutString(" private ", 0);
          if (a & 0x1) BufPutString(" protected ", 0);
          if (a & 0x2) BufPutString(" public ", 0);
        } else {
          BufPutString(" public ", 0);
        }
        break;
      }
      case E_TYPE:
        if (!(s && (s->attr & 0x4000))) Tool_Unparse_Type(ll->type);
        break;
      case E_L1SYMBCST:
        if (L1(ll) && SYM(L1(ll))) Tool_Unparse2_LLnode(SYM(L1(ll))->entry.Template.const_value);
        break;
      case E_SYMBCST:
        if (s) Tool_Unparse2_LLnode(s->entry.Template.const_value);
        break;
      case E_L1L1:
        if (L1(ll)) Tool_Unparse2_LLnode(L1(L1(ll)));
        break;
      case E_L1L2:
        if (L1(ll)) Tool_Unparse2_LLnode(L2(L1(ll)));
        break;
      case E_INTVAL: {
        int v = ll->entry.ival;
        // Parentheses keep a sign from meeting a preceding operator: subtracting -3 gives a-(-3)
        // and not a--3.
        if (v < 0) BufPutChar('(');
        BufPutInt(v);
        if (v < 0) BufPutChar(')');
        break;
      }
      case E_STATENO:
        // The entry is read as a label reference only for the four codes that carry one; the code
        // decides which view of entry is valid.
        if (holds_label(ll->variant) && ll->entry.label_ref.lab_ptr)
          BufPutInt(ll->entry.label_ref.lab_ptr->stateno);
        break;
      case E_STRVAL:
        if (ll->variant == DOUBLE_VAL_EXPR && !c_output())
          print_fortran_double(ll->entry.string_val);
        else if (ll->entry.string_val)
          BufPutString(ll->entry.string_val, 0);
        break;
      case E_FSTRVAL: print_fortran_string(ll->entry.string_val); break;
      case E_BOOLVAL: BufPutString(int(ll->entry.bval) ? ".TRUE." : ".FALSE.", 0); break;
      case E_CHARVAL: print_charval(ll->entry.cval); break;
      case E_ORBPL1:
        // The opening and closing commands repeat the same test independently. They balance
        // because printing the operand in between changes neither the nodes nor the language; a
        // template must use both or neither.
        if (paren_first(ll)) BufPutChar('(');
        break;
      case E_CRBPL1:
        if (paren_first(ll)) BufPutChar(')');
        break;
      case E_ORBPL2:
        if (paren_second(ll)) BufPutChar('(');
        break;
      case E_CRBPL2:
        if (paren_second(ll)) BufPutChar(')');
        break;
      case E_SETFLAG: Treat_Flag(t, &i, 1); break;
      case E_UNSETFLAG: Treat_Flag(t, &i, -1); break;
      case E_PUSHFLAG: PushPop_Flag(t, &i, 1); break;
      case E_POPFLAG: PushPop_Flag(t, &i, -1); break;
      case E_PURE:
        if (s && (s->entry.Template.local_size & 0x80)) BufPutString("= 0", 0);
        break;
      case E_CNSTF:
        if (s && (s->entry.Template.local_size & 0x40)) BufPutString(" const", 0);
        break;
      case E_CNSTCHK:
        if (ll->type && (ll->type->variant == TYPE_POINTER || ll->type->variant == TYPE_REFERENCE))
          print_qualifiers(ll->type->entry.descriptive.access_flag);
        break;
      case E_VARLISTTY: print_varlistty(ll); break;
      case E_VARLIST: unp_print_varlist(s); break;
      case E_STRINGLEN: {
        data_type *ty = s ? s->type : nullptr;
        // For an array of strings the length belongs to the element type, so the array is first
        // reduced to its base. Nothing is printed if no length is recorded.
        if (ty && ty->variant == TYPE_ARRAY) ty = Find_BaseType(ty);
        if (ty && ty->variant == TYPE_STRING && ty->entry.Template.ranges)
          Tool_Unparse2_LLnode(ty->entry.Template.ranges);
        break;
      }
    }
  }
  return Buf_address;
}

// ------------------------------------------------------------------ types

const char *const unp_type_keywords[] = {
    "ERROR",    "NL",     "NOTABNL", "RIDPT",  "TABNAME", "TAB",    "SETFLAG", "UNSETFLAG",
    "PUSHFLAG", "POPFLAG", "PUTTAB", "IF",     "ELSE",    "ENDIF",  "SUBTYPE", "BASETYPE",
    "FBASETYPE", "STAR",  "RANGES",  "NAMEID", "SYMBID",  "RANGLL1", "COLLBASE", "TMPLARGS", nullptr};

// Parallel to unp_type_keywords, position by position. TABNAME must stay ahead of TAB there, or
// TAB would match first and leave NAME as literal text.
enum {
  T_ERROR, T_NL, T_NOTABNL, T_RIDPT, T_TABNAME, T_TAB, T_SETFLAG, T_UNSETFLAG,
  T_PUSHFLAG, T_POPFLAG, T_PUTTAB, T_IF, T_ELSE, T_ENDIF, T_SUBTYPE, T_BASETYPE,
  T_FBASETYPE, T_STAR, T_RANGES, T_NAMEID, T_SYMBID, T_RANGLL1, T_COLLBASE, T_TMPLARGS
};

// A collection base without a symbol prints nothing; other types without one leave an error mark
// in the output.
static void print_type_symbol(data_type *type) {
  symb *s = type->entry.derived_type.symbol;
  if (!s) {
    if (type->variant == TYPE_COLLBASE) return;
    printf("node = %d, variant = %d\n", type->id, type->variant);
    BufPutError("-------TYPE ERROR (ISYMBD)------", "the unnamed derived type", type->id, 0);
    return;
  }
  // The struct, class or union word is added only when the symbol has no type of its own and lives
  // in the global scope; elsewhere the bare name is printed.
  if (type->variant == TYPE_DERIVED && !s->type && s->scope && s->scope->variant == GLOBAL_STMT) {
    if (s->variant == STRUCT_SYMB) BufPutString("struct ", 0);
    if (s->variant == CLASS_SYMB) BufPutString("class ", 0);
    if (s->variant == UNION_SYMB) BufPutString("union ", 0);
  }
  symb *scope = type->entry.derived_type.scope_symbol;
  if (scope && type->variant != TYPE_DERIVED_TEMPLATE) {
    Tool_Unparse_Symbol(scope);
    BufPutString("::", 0);
  }
  Tool_Unparse_Symbol(s);
}

// Works like Tool_Unparse2_LLnode, but on type nodes. Nested types are printed by recursion from
// SUBTYPE, BASETYPE, FBASETYPE and COLLBASE, and array bounds or template arguments go back to the
// expression interpreter.
char *Tool_Unparse_Type(data_type *type) {
  if (!type) return nullptr;
  if (nodeCodeKind(type->variant) != TYPENODE) Message("Error in Unparse, not a type node", 0);
  const char *t = unp_template_of(type->variant);
  if (!t) return nullptr;
  if (strcmp(t, "n") == 0) {
    Message("Node not define for unparse", 0);
    return nullptr;
  }
  llnd *ranges = type->entry.Template.ranges;
  int i = 0;
  for (int k; (k = unp_next_command(t, i, unp_type_keywords, " *** Unknown type node COMMAND *** ")) >= 0;) {
    switch (k) {
      case T_ERROR:
        Message("Error Node not defined", 0);
        BufPutInt(type->variant);
        BufPutError("-----TYPE ERROR--------", "type code", type->variant, 0);
        break;
      case T_NL:
      case T_NOTABNL: BufPutChar('\n'); break;
      case T_RIDPT: DealWith_Rid(type, In_Class_Flag); break;
      case T_TABNAME: unp_print_type_word(unp_fortran_mode() ? ftype_name : ctype_name, type->variant); break;
      case T_TAB: unp_blanks(6); break;
      case T_SETFLAG: Treat_Flag(t, &i, 1); break;
      case T_UNSETFLAG: Treat_Flag(t, &i, -1); break;
      case T_PUSHFLAG: PushPop_Flag(t, &i, 1); break;
      case T_POPFLAG: PushPop_Flag(t, &i, -1); break;
      case T_PUTTAB: unp_put_tab(); break;
      case T_IF: i += Eval_Type_Condition(t + i, type); break;
      case T_ELSE: i += SkipToEndif(t + i); break;
      case T_ENDIF: break;
      case T_SUBTYPE: Tool_Unparse_Type(BASE(type)); break;
      case T_BASETYPE:
        // Fortran takes the word of the direct base and looks no deeper, whereas C searches down
        // the chain and unparses the node it finds, which may itself have a template with
        // qualifiers or a name.
        if (unp_fortran_mode()) {
          if (BASE(type)) unp_print_type_word(ftype_name, BASE(type)->variant);
        } else {
          Tool_Unparse_Type(Find_BaseType(type));
        }
        break;
      case T_FBASETYPE: Tool_Unparse_Type(Find_BaseType2(type)); break;
      case T_STAR:
        // access_flag is read only for pointers and references. The qualifiers come after the
        // star, so they apply to the pointer and not to what it points at.
        if (type->variant == TYPE_POINTER || type->variant == TYPE_REFERENCE) {
          BufPutChar(type->variant == TYPE_POINTER ? '*' : '&');
          print_qualifiers(type->entry.descriptive.access_flag);
        }
        break;
      case T_RANGES: Tool_Unparse2_LLnode(ranges); break;
      case T_NAMEID:
        if (type->name && type->name->ident)
          BufPutString(type->name->ident, 0);
        else
          BufPutError("-------TYPE ERROR (NAMEID)------", "the unnamed type", type->id, 0);
        break;
      case T_SYMBID: print_type_symbol(type); break;
      case T_RANGLL1:
        if (ranges) Tool_Unparse2_LLnode(L1(ranges));
        break;
      case T_COLLBASE: Tool_Unparse_Type(type->entry.col_decl.base_type); break;
      case T_TMPLARGS: Tool_Unparse2_LLnode(type->entry.templ_decl.args); break;
    }
  }
  return Buf_address;
}
