// The statement interpreter.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tb_codes.h"
#include "tb_records.h"
#include "unp_internal.h"

// Prints a statement by running the template string stored for its variant. Tool_Unparse_Bif
// fetches the template, unp_next_command returns one command at a time as an index into this
// table, and the switch carries it out by appending to the shared output buffer. Commands for
// child statements call Tool_Unparse_Bif again, so indentation, mode flags and buffer are common
// to the whole nest. The table has to end in nullptr, since it is passed without a count.
const char *const unp_bif_keywords[] = {
    "CMNT",      "DECLSPEC",  "SETFLAG",    "UNSETFLAG",  "PUSHFLAG",   "POPFLAG",    "ERROR",
    "NL",        "NOTABNL",   "TAB",        "PUTTAB",     "INCTAB",     "DECTAB",     "IF",
    "ELSE",      "ENDIF",     "BLOB1",      "BLOB2",      "LL1",        "LL2",        "LL3",
    "L2L2",      "FUNHD",     "SYMBIDFUL",  "SYMBID",     "SYMBSCOPE",  "SYMBDC",     "STATENO",
    "LABELENDIF", "LABNAME",  "LABEL",      "LABUSE",     "SYMBTYPE",   "CNSTF",      "VARLISTTY",
    "TMPLARGS",  "CONSTRU",   "L1SYMBID",   "VARLIST",    "RIDPT",      "INCLASSON",  "INCLASSOFF",
    "INWRITEON", "INWRITEOFF", "RECPORTON", "RECPORTOFF", "INPARAMON",  "INPARAMOFF", "INIMPLION",
    "INIMPLIOFF", "OPERATORON", "OPERATOROFF", "TYPE",    "PROTECTION", "DUMMY",      nullptr};

// The values are positions in unp_bif_keywords: "CMNT" is 0 and "NL" is 7. An entry added to one
// list but not at the same place in the other would shift the commands after it to wrong cases.
enum {
  B_CMNT, B_DECLSPEC, B_SETFLAG, B_UNSETFLAG, B_PUSHFLAG, B_POPFLAG, B_ERROR,
  B_NL, B_NOTABNL, B_TAB, B_PUTTAB, B_INCTAB, B_DECTAB, B_IF,
  B_ELSE, B_ENDIF, B_BLOB1, B_BLOB2, B_LL1, B_LL2, B_LL3,
  B_L2L2, B_FUNHD, B_SYMBIDFUL, B_SYMBID, B_SYMBSCOPE, B_SYMBDC, B_STATENO,
  B_LABELENDIF, B_LABNAME, B_LABEL, B_LABUSE, B_SYMBTYPE, B_CNSTF, B_VARLISTTY,
  B_TMPLARGS, B_CONSTRU, B_L1SYMBID, B_VARLIST, B_RIDPT, B_INCLASSON, B_INCLASSOFF,
  B_INWRITEON, B_INWRITEOFF, B_RECPORTON, B_RECPORTOFF, B_INPARAMON, B_INPARAMOFF, B_INIMPLION,
  B_INIMPLIOFF, B_OPERATORON, B_OPERATOROFF, B_TYPE, B_PROTECTION, B_DUMMY
};

static symb *base_name(const symb *s) { return s ? s->entry.Template.base_name.get() : nullptr; }

// The formal parameters of s: in_list, then each parameter's next_in.
static symb *first_param(const symb *s) { return s ? s->entry.Template.in_list.get() : nullptr; }
static symb *next_param(const symb *p) { return p->entry.var_decl.next_in; }

// The comma depends on there being a next parameter, not on the name, so an unnamed parameter
// still keeps its place between commas.
void unp_print_varlist(const symb *s) {
  for (symb *p = first_param(s); p; p = next_param(p)) {
    if (p->ident) BufPutString(p->ident, 0);
    if (next_param(p)) BufPutString(", ", 0);
  }
}

static void print_blobs(blob *b) {
  for (; b; b = b->next) Tool_Unparse_Bif(b->ref);
}

// Peels wrappers until another kind of type appears: an array of pointers to int gives int. The
// limit of 100 layers ends a cyclic chain, and a wrapper without a base gives null.
data_type *unp_strip_type(data_type *t) {
  for (int steps = 0; t && steps < 100; steps++) {
    if (t->variant == TYPE_ARRAY || t->variant == TYPE_FUNCTION || t->variant == TYPE_REFERENCE ||
        t->variant == TYPE_POINTER)
      t = BASE(t);
    else if (t->variant == TYPE_COLLBASE)
      t = t->entry.col_decl.base_type;
    else
      break;
  }
  return t;
}

// Descends through first operands, except at a scope operator, where the named entity is the
// second. Null means the path ended without a reference.
llnd *unp_find_ref(llnd *e) {
  while (e && e->variant != VAR_REF_EXPR && e->variant != ARRAY_REF_EXPR)
    e = e->variant == SCOPE_OP_EXPR ? L2(e) : L1(e);
  return e;
}

static void print_tmplargs(bfnd *bif) {
  // A function header keeps its template arguments in the third expression, other statements in
  // the first.
  llnd *list = bif->variant == FUNC_HEDR_STMT ? L3(bif) : L1(bif);
  for (llnd *cell = list; cell; cell = L2(cell)) {
    llnd *item = L1(cell);
    if (!item) {
      printf("MAJOR TEMPLATE UNPARSE ERROR.\n");
      continue;
    }
    llnd *ref = unp_find_ref(item);
    if (ref) {
      symb *s = SYM(ref);
      // The type on the reference takes precedence; the symbol's type is the fallback.
      data_type *t = ref->type ? ref->type : (s ? s->type : nullptr);
      if (s && s->ident && !*s->ident) {
        BufPutString("class ", 0);
        Tool_Unparse_Type(t);
      } else {
        Tool_Unparse_Type(unp_strip_type(t));
      }
      BufPutChar(' ');
    }
    Tool_Unparse2_LLnode(item);
    if (L2(cell)) BufPutString(", ", 0);
  }
}

// The first item of the declaration list decides for the whole statement. Operators around the
// name are stepped through, so for "int *p, q" the walk goes from the dereference to p and returns
// the type of p's symbol. A statement whose first expression is not a list gives null.
data_type *Find_Type_For_Bif(bfnd *bif) {
  if (!bif || !L1(bif) || L1(bif)->variant != EXPR_LIST) return nullptr;
  llnd *e = L1(L1(bif));
  while (e) {
    switch (e->variant) {
      case VAR_REF_EXPR:
      case ARRAY_REF_EXPR:
      case FUNC_DECLARATOR_EXPR:
        // A reference without a symbol has no type to give, and this ends the program instead of
        // returning.
        if (!SYM(e)) {
          printf("syntax error at line %d\n", bif->g_line);
          exit(1);
        }
        return SYM(e)->type;
      case ASSIGN_OP_EXPR:
      case DEREF_OP_EXPR:
      case FUNC_PNTR_EXPR:
      case INDIRECT_CALL_EXPR:
      case ADDR_OP_EXPR:
      case BIT_NUMB_OP_EXPR:
      case PNTR_ARR_REF_EXPR:
        e = L1(e);
        break;
      case SCOPE_OP_EXPR:
        e = L2(e);
        break;
      default:
        // Other expression kinds are not searched further: their own type is the answer, and it
        // may be null.
        return e->type;
    }
  }
  return nullptr;
}

// The first symbol met along the first operands decides, even if a deeper one has the bit set. The
// TYPE command prints no type when this returns 1.
int is_overloaded_type(bfnd *bif) {
  if (!bif) return 0;
  for (llnd *e = L1(bif); e; e = L1(e))
    if (SYM(e)) return (SYM(e)->attr & 0x4000) ? 1 : 0;
  return 0;
}

int Find_Protection_For_Bif(bfnd *) { return 0; }

static void print_protection(int p) {
  if (p & 0x80)
    BufPutString("public:\n", 0);
  else if (p == 16)
    BufPutString("private:\n", 0);
  else if (p == 32)
    BufPutString("protected:\n", 0);
  else if (p == 64)
    BufPutString("public:\n", 0);
}

// Appends to whatever the buffer already holds and returns the start of the whole buffer, not of
// this statement's text. Callers that want the statement alone run Init_Unparser first, as
// UnparseBifToBuf does. Null means there was no usable template.
char *Tool_Unparse_Bif(bfnd *bif) {
  if (!bif) return nullptr;
  if (nodeCodeKind(bif->variant) != BIFNODE) Message("Error in Unparse, not a bif node", 0);
  const char *t = unp_template_of(bif->variant);
  if (!t) return nullptr;
  // The template "n" marks a statement kind with no printed form: it is reported and nothing is
  // written.
  if (strcmp(t, "n") == 0) {
    Message("Node not define for unparse", bif->g_line);
    return nullptr;
  }
  symb *s = SYM(bif);
  // use is the label this statement refers to, such as the end label of a DO; its own label is
  // bif->label, printed by LABEL.
  Label *use = bif->entry.Template.lbl_ptr;
  // i is the read position in the template. Flag commands get its address, and IF and ELSE add the
  // number of characters to skip.
  int i = 0;
  for (int k; (k = unp_next_command(t, i, unp_bif_keywords, " *** Unknown bif node COMMAND *** ", '\n')) >= 0;) {
    switch (k) {
      case B_CMNT: {
        cmnt *c = bif->entry.Template.cmnt_ptr;
        if (CommentOut == 0 && c && c->string) {
          BufPutChar('\n');
          BufPutString(c->string, 0);
          // A Fortran comment without its newline would swallow the statement.
          size_t n = strlen(c->string);
          // In Fortran mode the comment's own final newline is enough; in C mode one more is added
          // in either case.
          if (!unp_fortran_mode() || n == 0 || c->string[n - 1] != '\n') BufPutChar('\n');
        }
        break;
      }
      case B_DECLSPEC:
        // The bits are tested one by one, so several words can appear, in this fixed order: 0x8020
        // gives "static inline ".
        if (bif->decl_specs & 0x2000) BufPutString("extern ", 0);
        if (bif->decl_specs & 0x8000) BufPutString("static ", 0);
        if (bif->decl_specs & 0x20) BufPutString("inline ", 0);
        if (bif->decl_specs & 0x4000) BufPutString("friend ", 0);
        break;
      case B_SETFLAG: Treat_Flag(t, &i, 1); break;
      case B_UNSETFLAG: Treat_Flag(t, &i, -1); break;
      case B_PUSHFLAG: PushPop_Flag(t, &i, 1); break;
      case B_POPFLAG: PushPop_Flag(t, &i, -1); break;
      case B_ERROR:
        Message("--- stmt unparsing error[1] : ", bif->g_line);
        // BufPutError also raises the error count, so UnparseProgram returns -1 and does not write
        // the text to its file.
        BufPutError(" *** UNPARSING ERROR OCCURRED HERE ***\n", "statement code", bif->variant, bif->g_line);
        break;
      case B_NL:
      case B_NOTABNL:
        // An INDEPENDENT's ON HOME clause, the second expression.
        if (bif->variant == HPF_INDEPENDENT_STMT && L2(bif)) {
          // This must come before the newline below, so that the clause stays on the directive's
          // line.
          BufPutString(", on home (", 0);
          Tool_Unparse2_LLnode(L2(bif));
          BufPutChar(')');
        }
        BufPutChar('\n');
        break;
      // Six blanks whatever the nesting depth, which puts the next character in column 7, where
      // the fixed-form statement field begins.
      case B_TAB: unp_blanks(6); break;
      case B_PUTTAB:
        unp_put_tab();
        // ERROR STOP: a STOP whose second expression is the keyword.
        if (bif->variant == STOP_STMT && L2(bif)) BufPutString("error ", 0);
        break;
      case B_INCTAB: TabNumber++; break;
      case B_DECTAB:
        // Init_Unparser starts Fortran at level 1, and this test keeps surplus DECTABs from going
        // below it: 2 becomes 1, and 1 stays 1.
        if (!(unp_fortran_mode() && TabNumber <= 1)) TabNumber--;
        break;
      case B_IF: i += Eval_Bif_Condition(t + i, bif); break;
      // ELSE is met after the IF part has been carried out, so the alternative is skipped up to
      // its end.
      case B_ELSE: i += SkipToEndif(t + i); break;
      case B_ENDIF: break;
      case B_BLOB1: print_blobs(bif->entry.Template.bl_ptr1); break;
      case B_BLOB2: print_blobs(bif->entry.Template.bl_ptr2); break;
      case B_LL1: Tool_Unparse2_LLnode(L1(bif)); break;
      case B_LL2: Tool_Unparse2_LLnode(L2(bif)); break;
      case B_LL3: Tool_Unparse2_LLnode(L3(bif)); break;
      case B_L2L2:
        if (L2(bif)) Tool_Unparse2_LLnode(L2(L2(bif)));
        break;
      case B_FUNHD: {
        llnd *e = L1(bif);
        while (e && e->variant != FUNC_DECLARATOR_EXPR) e = L1(e);
        if (e)
          Tool_Unparse2_LLnode(e);
        else
          printf("unparse error in FUNHD!!\n");
        break;
      }
      case B_SYMBIDFUL:
        // A symbol f with base name C prints as C::f.
        if (base_name(s)) {
          Tool_Unparse_Symbol(base_name(s));
          BufPutString("::", 0);
        }
        Tool_Unparse_Symbol(s);
        break;
      case B_SYMBID:
        // An unnamed BLOCK DATA carries the name _BLOCK, which no source can
        // write: it prints without a name.
        if (bif->variant == BLOCK_DATA_STMT && s && s->ident && strcmp(s->ident, "_BLOCK") == 0) break;
        Tool_Unparse_Symbol(s);
        break;
      case B_SYMBSCOPE:
        if (base_name(s)) Tool_Unparse_Symbol(base_name(s));
        break;
      case B_SYMBDC:
        // The separator is written if there is a third expression or a base name to stand before
        // it.
        if (L3(bif) || base_name(s)) BufPutString("::", 0);
        break;
      case B_STATENO:
      case B_LABUSE:
        if (use) BufPutInt(use->stateno);
        break;
      case B_LABELENDIF: {
        // When there is a second branch its list is searched instead of the first, not in addition
        // to it. The first labelled end statement supplies the number, and without one nothing is
        // printed.
        blob *b = bif->entry.Template.bl_ptr2 ? bif->entry.Template.bl_ptr2.get() : bif->entry.Template.bl_ptr1.get();
        for (; b; b = b->next)
          if (b->ref && b->ref->variant == CONTROL_END_STMT && b->ref->label) {
            BufPutInt(b->ref->label->stateno);
            break;
          }
        break;
      }
      case B_LABNAME:
        if (!use)
          printf("label error\n");
        else if (!use->label_name)
          printf("label-symbol error\n");
        else if (use->label_name->ident)
          BufPutString(use->label_name->ident, 0);
        break;
      case B_LABEL:
        if (bif->label) BufPutInt(bif->label->stateno);
        break;
      case B_SYMBTYPE:
        if (s && s->type) {
          // Fortran needs just the word for the type's variant. Otherwise the full type is
          // printed, unless the attribute bit 0x4000 suppresses it.
          if (unp_fortran_mode()) {
            unp_print_type_word(ftype_name, s->type->variant);
          } else if (!(s->attr & 0x4000)) {
            bfnd *cp = bif->control_parent;
            // Directly under a template statement, the type on the first expression takes
            // precedence over the symbol's type.
            if (cp && cp->variant == TEMPLATE_STMT && L1(bif) && L1(bif)->type)
              Tool_Unparse_Type(L1(bif)->type);
            else
              Tool_Unparse_Type(s->type);
          }
        }
        break;
      case B_CNSTF: break;
      case B_VARLISTTY:
        for (symb *p = first_param(s); p; p = next_param(p)) {
          Tool_Unparse_Type(p->type);
          BufPutChar(' ');
          if (p->ident) BufPutString(p->ident, 0);
          if (next_param(p)) BufPutString(", ", 0);
        }
        break;
      case B_TMPLARGS: print_tmplargs(bif); break;
      case B_CONSTRU: {
        llnd *item = L1(bif) ? L1(L1(bif)) : nullptr;
        // The colon is written together with the initializer, so an item without a second operand
        // leaves no stray colon.
        if (item && L2(item)) {
          BufPutChar(':');
          Tool_Unparse2_LLnode(L2(item));
        }
        break;
      }
      case B_L1SYMBID:
        if (L1(bif)) Tool_Unparse_Symbol(SYM(L1(bif)));
        break;
      case B_VARLIST: unp_print_varlist(s); break;
      case B_RIDPT: {
        data_type *ty = Find_Type_For_Bif(bif);
        // A class statement may declare no items to take a type from; its own symbol's type is
        // used then.
        if (!ty && bif->variant == CLASS_STMT && s) ty = s->type;
        DealWith_Rid(ty, In_Class_Flag);
        break;
      }
      // These switches are plain globals, not a stack: statements and expressions printed between
      // ON and OFF see the setting, and an inner OFF clears it for the outer statement too.
      case B_INCLASSON: In_Class_Flag = 1; break;
      case B_INCLASSOFF: In_Class_Flag = 0; break;
      case B_INWRITEON: In_Write_Flag = 1; break;
      case B_INWRITEOFF: In_Write_Flag = 0; break;
      case B_RECPORTON: Rec_Port_Decl = 1; break;
      case B_RECPORTOFF: Rec_Port_Decl = 0; break;
      case B_INPARAMON: In_Param_Flag = 1; break;
      case B_INPARAMOFF: In_Param_Flag = 0; break;
      case B_INIMPLION: In_Impli_Flag = 1; break;
      case B_INIMPLIOFF: In_Impli_Flag = 0; break;
      case B_OPERATORON: In_Operator_Flag = 1; break;
      case B_OPERATOROFF: In_Operator_Flag = 0; break;
      case B_TYPE: {
        data_type *ty = Find_Type_For_Bif(bif);
        // A missing type is an error that marks the text as incomplete, whereas an overloaded one
        // is left out silently.
        if (!ty) {
          Message("TYPE not found", bif->g_line);
          BufPutError("------TYPE ERROR----", "the type of statement code", bif->variant, bif->g_line);
        } else if (!is_overloaded_type(bif)) {
          Tool_Unparse_Type(ty);
        }
        break;
      }
      case B_PROTECTION: print_protection(Find_Protection_For_Bif(bif)); break;
      case B_DUMMY: break;
    }
  }
  // Read at the end because the buffer may have moved to a larger block while the statement was
  // printed; a pointer taken earlier could be stale.
  return Buf_address;
}
