// The template language: flags, conditions and their operands, skipping.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "tb_records.h"
#include "nodecodes.h"
#include "unp_internal.h"

// Interprets the small language inside the unparse templates: literal text, % commands, named
// flags and %IF conditions. unp_next_command steps from command to command, and the Eval_
// functions read two operands and a comparison, then return how far the caller must advance to
// reach the part to print. Flags live in global tables indexed by slot, so a value set while one
// node is printed is visible to conditions in the templates of others. Each routine advances an
// index through the template, and the next one relies on it standing exactly past what was read.
char TabOfFlag[UNP_MAX_FLAGS][UNP_FLAG_NAME];
int FlagLenght[UNP_MAX_FLAGS];
int FlagLevel[UNP_MAX_FLAGS];
// Indexed by level first, then by flag slot. FlagLevel holds the current level of each flag
// separately, so pushing one flag leaves the others alone.
int FlagOn[UNP_FLAG_LEVELS][UNP_MAX_FLAGS];
int Number_Of_Flag = 0;

// Context counters kept outside the named flags. Templates can test the first four through
// operands such as %INWRITE and %INIMPLI; the last two are read directly by the symbol and type
// printing.
int In_Write_Flag = 0, Rec_Port_Decl = 0, In_Param_Flag = 0, In_Impli_Flag = 0, In_Class_Flag = 0,
    In_Operator_Flag = 0;

// The first keyword that is a prefix of text wins, not the longest. A keyword that begins with
// another one must therefore come before it in its table.
int unp_match(const char *text, const char *const *kws) {
  for (int k = 0; kws[k]; k++)
    if (strncmp(text, kws[k], strlen(kws[k])) == 0) return k;
  return -1;
}

int unp_next_command(const char *t, int &i, const char *const *kws, const char *unknown, char stop) {
  while (t[i] && t[i] != stop) {
    if (t[i] != '%') {
      BufPutChar(t[i++]);
      continue;
    }
    // Tested before the keywords, so that a doubled percent sign prints one and the text after it
    // is not taken as a command.
    if (t[i + 1] == '%') {
      BufPutChar('%');
      i += 2;
      continue;
    }
    int k = unp_match(t + i + 1, kws);
    if (k < 0) {
      Message(unknown, 0);
      // Only the percent sign is dropped; the unknown word after it is then printed as ordinary
      // text.
      i++;
      continue;
    }
    i += 1 + static_cast<int>(strlen(kws[k]));
    return k;
  }
  return -1;
}

int unp_operand(const char *str, int *i, const char *const *ops, const char *unknown) {
  int k = str[*i] == '%' ? unp_match(str + *i + 1, ops) : -1;
  // On failure *i stays where it was. eval_condition then trips over the same text and reports the
  // malformed condition as well.
  if (k < 0) {
    Message(unknown, 0);
    return -1;
  }
  *i += 1 + static_cast<int>(strlen(ops[k]));
  return k;
}

void unp_blanks(int n) { BufPutBlanks(n); }

// A statement indented past column 72 is started in column 7 by the line
// filter: deeper indentation than that is never printed, so a deep nest's
// lines stop growing there (and its text with them).
void unp_put_tab() {
  const int deepest = 6 + 3 * 23;  // the first that passes column 72
  // Level 1 gives 6 blanks, level 3 gives 12, and level 24 or more gives 75; level 0 prints none.
  if (TabNumber > 0) unp_blanks(std::min(6 + 3 * (TabNumber - 1), deepest));
}

// ------------------------------------------------------------------- flags

// Reads "(NAME)" at str[*i] (one character skipped, then up to ")" or the
// end; the ")" is consumed). The slot of the name, -1 when unknown, -2 when
// the name cannot be a flag. A new name gets a slot when create is set.
static int flag_slot(const char *str, int *i, bool create) {
  int k = *i;
  if (str[k]) k++;
  int start = k;
  while (str[k] && str[k] != ')') k++;
  int len = k - start;
  if (str[k] == ')') k++;
  *i = k;
  // A name must leave room for its terminator, so UNP_FLAG_NAME - 1 characters is the limit. The
  // index has already moved past the ")" and parsing goes on normally.
  if (len >= UNP_FLAG_NAME) {
    Message("Flag name too long in unparse template", 0);
    return -2;
  }
  for (int f = 0; f < Number_Of_Flag; f++)
    if (static_cast<int>(strlen(TabOfFlag[f])) == len && strncmp(TabOfFlag[f], str + start, len) == 0)
      return f;
  if (!create) return -1;
  if (Number_Of_Flag >= UNP_MAX_FLAGS) {
    Message("Too many flags in unparse templates", 0);
    return -2;
  }
  int f = Number_Of_Flag++;
  memcpy(TabOfFlag[f], str + start, len);
  TabOfFlag[f][len] = '\0';
  FlagLenght[f] = len;
  FlagLevel[f] = 0;
  // Only level 0 needs clearing: the higher levels start at zero as static storage, and
  // PushPop_Flag zeroes each level as it leaves it.
  FlagOn[0][f] = 0;
  return f;
}

// Flags are counters, not switches: two %SETFLAG and one %UNSETFLAG leave 1. Only the current
// level changes, and a name seen for the first time gets its slot here.
void Treat_Flag(const char *str, int *i, int val) {
  int f = flag_slot(str, i, true);
  if (f >= 0) FlagOn[FlagLevel[f]][f] += val;
}

// A push hides the current count behind a fresh 0 and a pop brings it back: with an outer count of
// 1, push, set, pop ends at 1 again. A name that has no slot yet is ignored, and a pop at level 0
// just clears the count.
void PushPop_Flag(const char *str, int *i, int val) {
  int f = flag_slot(str, i, false);
  if (f < 0) return;
  if (val > 0) {
    if (FlagLevel[f] + 1 >= UNP_FLAG_LEVELS) {
      Message("Stack of flag overflow; abort()", 0);
      abort();
    }
    FlagLevel[f]++;
  } else {
    FlagOn[FlagLevel[f]][f] = 0;
    if (FlagLevel[f] > 0) FlagLevel[f]--;
  }
}

// An unknown name reads as 0, the same as a flag that was set and unset again, and gets no slot.
int Get_Flag_val(const char *str, int *i) {
  int f = flag_slot(str, i, false);
  return f >= 0 ? FlagOn[FlagLevel[f]][f] : 0;
}

// ------------------------------------------------------------- conditions

static void skip_blanks(const char *str, int *i) {
  while (str[*i] == ' ') (*i)++;
}

int GetComp(const char *str, int *i) {
  if (str[*i] == '=' && str[*i + 1] == '=') {
    *i += 2;
    return 0;
  }
  if (str[*i] == '!' && str[*i + 1] == '=') {
    *i += 2;
    return 1;
  }
  // The index is not moved, and the -1 makes eval_condition refuse to compare.
  Message(" *** Unknown comparison operator in %IF (condition) *** ", 0);
  return -1;
}

// Text after "%ELSE" up to and including the matching "%ENDIF".
int SkipToEndif(const char *str) {
  // Nested %IF parts raise the depth, so in "a%IF(...)b%ENDIFc%ENDIFd" the offset of d is
  // returned. Without a matching %ENDIF the end of the text is returned.
  int depth = 1;
  int i = 0;
  while (str[i]) {
    if (str[i] == '%') {
      if (strncmp(str + i + 1, "IF", 2) == 0) {
        depth++;
        i += 3;
        continue;
      }
      if (strncmp(str + i + 1, "ENDIF", 5) == 0) {
        i += 6;
        if (depth == 1) return i;
        depth--;
        continue;
      }
    }
    i++;
  }
  return i;
}

// Skips a false part: up to just after the %ELSE of the same depth or the
// %ENDIF closing the %IF.
static int skip_false_part(const char *str, int i) {
  int depth = 1;
  while (str[i]) {
    if (str[i] == '%') {
      if (strncmp(str + i + 1, "IF", 2) == 0) {
        depth++;
        i += 3;
        continue;
      }
      if (strncmp(str + i + 1, "ENDIF", 5) == 0) {
        i += 6;
        if (--depth == 0) return i;
        continue;
      }
      if (strncmp(str + i + 1, "ELSE", 4) == 0) {
        i += 5;
        // An %ELSE of a nested %IF is passed over; only the one at depth 1 starts the part to
        // print.
        if (depth == 1) return i;
        continue;
      }
    }
    i++;
  }
  return i;
}

typedef void (*operand_reader)(const char *str, int *i, void *node, operand *op);

// Returns the offset where printing goes on. For "(%NULL == %NULL)yes%ELSEno%ENDIF" that is 16,
// the start of yes; with != it would be 24, the start of no. read must be the reader that matches
// the real type of node, since node is passed untyped.
static int eval_condition(const char *str, void *node, operand_reader read, char digit, bool skip_bad) {
  int i = 0;
  skip_blanks(str, &i);
  if (str[i] != '(') {
    Message(" *** Missing (condition) after %IF *** ", 0);
    return 0;
  }
  i++;
  operand a{}, b{};
  skip_blanks(str, &i);
  read(str, &i, node, &a);
  skip_blanks(str, &i);
  int comp = GetComp(str, &i);
  skip_blanks(str, &i);
  read(str, &i, node, &b);
  skip_blanks(str, &i);
  if (str[i] != ')') {
    Message(" *** Missing ')' after %IF (condition *** ", 0);
    // Nothing is skipped as a false part here: the text from the offending character on, or from
    // the one after it with skip_bad, is interpreted as normal template text.
    return (skip_bad && str[i]) ? i + 1 : i;
  }
  i++;
  bool holds = true;
  // Both operands must be of the same kind, 1 for text and 2 for numbers and pointers. %SYMBID
  // against %NULL mixes the two; such a condition is reported and counts as true.
  if (a.typ == b.typ && a.typ != 0 && comp != -1) {
    bool eq;
    if (a.typ == 1) {
      // Two null strings are equal and a null differs from any text, so a node without a symbol
      // never matches a %STRCST name.
      if (a.val.S && b.val.S)
        eq = strcmp(a.val.S, b.val.S) == 0;
      else
        eq = a.val.S == b.val.S;
    } else {
      eq = a.val.I == b.val.I;
    }
    holds = comp == 0 ? eq : !eq;
  } else {
    char msg[64];
    snprintf(msg, sizeof msg, " *** Error in condition for %%IF command *** %c", digit);
    Message(msg, 0);
  }
  return holds ? i : skip_false_part(str, i);
}

// ---------------------------------------------------------------- operands

static void set_int(operand *op, std::intptr_t v) {
  op->typ = 2;
  op->val.I = v;
}
// Pointers are compared as integers, which lets %NULL, a plain 0, serve as the test for a missing
// child.
static void set_ptr(operand *op, const void *p) { set_int(op, reinterpret_cast<std::intptr_t>(p)); }
static void set_str(operand *op, char *s) {
  op->typ = 1;
  op->val.S = s;
}

// Number after %VALINT, up to the next blank.
static std::intptr_t read_valint(const char *str, int *i) {
  // The digits must follow the keyword directly and end with a blank, as in "%VALINT5 )". Written
  // as "%VALINT5)", the ")" would be skipped along with the number.
  std::intptr_t v = strtol(str + *i, nullptr, 10);
  while (str[*i] && str[*i] != ' ') (*i)++;
  return v;
}

// Text in apostrophes after %STRCST; a new string.
static char *read_strcst(const char *str, int *i) {
  skip_blanks(str, i);
  if (str[*i] != '\'') Message(" *** Missing \"'\" after %STRCST *** ", 0);
  if (str[*i]) (*i)++;
  int start = *i;
  while (str[*i] && str[*i] != '\'') (*i)++;
  // No terminator is written here, so the later strcmp depends on alloc_str to provide one.
  char *s = alloc_str(*i - start);
  if (s) memcpy(s, str + start, *i - start);
  if (str[*i] == '\'') (*i)++;
  return s;
}

static int code_of(const llnd *e) { return e ? e->variant : 0; }

// Item code of the last cell of the list l; with need_second, only when the
// list has a second cell.
static int last_item_code(const llnd *l, bool need_second) {
  // Without need_second a list of one cell yields the code of its only item; with it the result is
  // 0.
  if (!l || (need_second && !L2(l))) return 0;
  while (L2(l)) l = L2(l);
  return code_of(L1(l));
}

// Code of the statement before s in its control parent's child list; 0 when
// s comes first or stands in no list.
static int previous_code(const bfnd *s) {
  const bfnd *p = s->control_parent;
  if (!p) return 0;
  // The two child lists are searched separately, and prev starts empty in each, so the first
  // statement of the second list also gives 0.
  for (blob *b : {p->entry.Template.bl_ptr1.get(), p->entry.Template.bl_ptr2.get()})
    for (blob *prev = nullptr; b; prev = b, b = b->next)
      if (b->ref == s) return prev && prev->ref ? prev->ref->variant : 0;
  return 0;
}

// The position in this table is the case number in Get_Bif_Operand, so new operands go at the end,
// before the null, or the cases must be renumbered.
static const char *const bif_operands[] = {
    "ELSIFBLOB2", "LABEL",  "CHECKFLAG", "BLOB1", "BLOB2",  "BIFCP",  "VALINT",     "RECURSBIT",
    "EXPR_LIST",  "SPEC_PAIR", "IOACCESS", "STRCST", "SYMBOL", "SATTR", "SYMBID",    "NULL",
    "LL1",        "LL2",    "LL3",       "LABUSE", "L1CODE", "L2CODE", "L1L2L1CODE", "L1L2*L1CODE",
    "L2L1STR",    "CPLABUSE", "PREVCODE", nullptr};

// An operand that cannot be read leaves typ at 0, which eval_condition never accepts as
// comparable.
void Get_Bif_Operand(const char *str, int *i, bfnd *bif, operand *op) {
  op->typ = 0;
  op->val.I = 0;
  int k = unp_operand(str, i, bif_operands, " *** Unknown operand in %IF (condition) for Bif Node *** ");
  if (k < 0) return;
  symb *s = SYM(bif);
  switch (k) {
    case 0: {
      blob *b2 = bif->entry.Template.bl_ptr2;
      set_int(op, b2 && b2->ref && b2->ref->variant == ELSE_IF_STMT);
      break;
    }
    case 1: set_ptr(op, bif->label); break;
    // The "(NAME)" after the keyword is still unread here; Get_Flag_val consumes it through the
    // index.
    case 2: set_int(op, Get_Flag_val(str, i)); break;
    case 3: set_ptr(op, bif->entry.Template.bl_ptr1); break;
    case 4: set_ptr(op, bif->entry.Template.bl_ptr2); break;
    case 5: set_int(op, bif->control_parent ? bif->control_parent->variant : 0); break;
    case 6: set_int(op, read_valint(str, i)); break;
    case 7: set_int(op, 0x8000); break;
    case 8: set_int(op, EXPR_LIST); break;
    case 9: set_int(op, SPEC_PAIR); break;
    case 10: set_int(op, IOACCESS); break;
    case 11: set_str(op, read_strcst(str, i)); break;
    case 12: set_ptr(op, s); break;
    case 13: set_int(op, s ? s->attr : 0); break;
    case 14: set_str(op, s ? s->ident : nullptr); break;
    case 15: set_int(op, 0); break;
    case 16: set_ptr(op, L1(bif)); break;
    case 17: set_ptr(op, L2(bif)); break;
    case 18: set_ptr(op, L3(bif)); break;
    case 19: set_ptr(op, bif->entry.Template.lbl_ptr.get()); break;
    case 20: set_int(op, code_of(L1(bif))); break;
    case 21: set_int(op, code_of(L2(bif))); break;
    case 22: {
      llnd *l = L1(bif);
      set_int(op, l && L2(l) ? code_of(L1(L2(l))) : 0);
      break;
    }
    case 23: set_int(op, last_item_code(L1(bif), true)); break;
    case 24: {
      llnd *l = L2(bif);
      // The item's entry is read as a string without a check of its code, so a template may use
      // this operand only where that item holds text.
      set_str(op, l && L1(l) ? L1(l)->entry.string_val.get() : nullptr);
      break;
    }
    case 25: {  // the label used by the control parent (a DO's end label)
      bfnd *p = bif->control_parent;
      set_ptr(op, p ? p->entry.Template.lbl_ptr.get() : nullptr);
      break;
    }
    case 26: set_int(op, previous_code(bif)); break;
  }
}

static const char *const ll_operands[] = {
    "CHECKFLAG", "STRCST", "SYMBOL",  "SYMBID",  "NULL",    "LL1",     "LL2",         "VALINT",
    "LABUSE",    "L1CODE", "L2CODE",  "INWRITE", "RECPORT", "INPARAM", "INIMPLI",     "L1L2*L1CODE",
    nullptr};

// Works like Get_Bif_Operand with its own table and numbering: the same operand can have a
// different case number in each reader.
void Get_LL_Operand(const char *str, int *i, llnd *ll, operand *op) {
  op->typ = 0;
  op->val.I = 0;
  int k = unp_operand(str, i, ll_operands, " *** Unknown operand in %IF (condition) for LL Node *** ");
  if (k < 0) return;
  symb *s = SYM(ll);
  switch (k) {
    case 0: set_int(op, Get_Flag_val(str, i)); break;
    case 1: set_str(op, read_strcst(str, i)); break;
    case 2: set_ptr(op, s); break;
    case 3: set_str(op, s ? s->ident : nullptr); break;
    case 4: set_int(op, 0); break;
    case 5: set_ptr(op, L1(ll)); break;
    case 6: set_ptr(op, L2(ll)); break;
    case 7: set_int(op, read_valint(str, i)); break;
    case 8: set_ptr(op, ll->entry.w[0].ptr<void>()); break;
    case 9: set_int(op, code_of(L1(ll))); break;
    case 10: set_int(op, code_of(L2(ll))); break;
    case 11: set_int(op, In_Write_Flag); break;
    case 12: set_int(op, Rec_Port_Decl); break;
    case 13: set_int(op, In_Param_Flag); break;
    case 14: set_int(op, In_Impli_Flag); break;
    case 15: set_int(op, last_item_code(L1(ll), false)); break;
  }
}

static const char *const type_operands[] = {"CHECKFLAG", "STRCST", "NULL", "INIMPLI", nullptr};

// The node is not looked at: conditions in type templates depend only on flags, constants and
// In_Impli_Flag.
void Get_Type_Operand(const char *str, int *i, data_type *, operand *op) {
  op->typ = 0;
  op->val.I = 0;
  int k = unp_operand(str, i, type_operands, " *** Unknown operand in %IF (condition) for Type Node *** ");
  if (k < 0) return;
  switch (k) {
    case 0: set_int(op, Get_Flag_val(str, i)); break;
    case 1: set_str(op, read_strcst(str, i)); break;
    case 2: set_int(op, 0); break;
    case 3: set_int(op, In_Impli_Flag); break;
  }
}

// Restores the node type that eval_condition passes on as a void pointer; each reader may only be
// paired with the Eval_ function of its own node kind.
static void bif_reader(const char *str, int *i, void *node, operand *op) {
  Get_Bif_Operand(str, i, static_cast<bfnd *>(node), op);
}
static void ll_reader(const char *str, int *i, void *node, operand *op) {
  Get_LL_Operand(str, i, static_cast<llnd *>(node), op);
}
static void type_reader(const char *str, int *i, void *node, operand *op) {
  Get_Type_Operand(str, i, static_cast<data_type *>(node), op);
}

// The digit ends the error message and tells the kind of node whose condition failed: 3 for
// statements, 2 for expressions, 1 for types.
int Eval_Bif_Condition(const char *str, bfnd *bif) { return eval_condition(str, bif, bif_reader, '3', false); }
int Eval_LLND_Condition(const char *str, llnd *ll) { return eval_condition(str, ll, ll_reader, '2', true); }
int Eval_Type_Condition(const char *str, data_type *type) {
  return eval_condition(str, type, type_reader, '1', false);
}
