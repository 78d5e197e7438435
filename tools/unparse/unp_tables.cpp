// The Fortran and C template sets and the changes made to Fortran templates.
#include <cstring>
#include <string>

#include "tb_alloc.h"
#include "tb_records.h"
#include "nodecodes.h"
#include "unp_internal.h"

const unp_template unp_fortran_templates[] = {
#include "templates_fortran.inc"
#include "templates_fortran_own.inc"
};
const int unp_fortran_count = sizeof unp_fortran_templates / sizeof unp_fortran_templates[0];

const unp_template unp_c_templates[] = {
#include "templates_c.inc"
#include "templates_c_hand.inc"
};
const int unp_c_count = sizeof unp_c_templates / sizeof unp_c_templates[0];

const unp_mend unp_fortran_mends[] = {
    // A DO loop without end label whose body does not end with an END_DO
    // statement closes with "enddo" at its control end; a labelled control
    // end of a labelled DO keeps its label.
    {CONTROL_END_STMT, "%IF ( %VALINT107  == %BIFCP)%ENDIF",
     "%IF ( %VALINT107  == %BIFCP)%IF (%CPLABUSE == %NULL)%IF (%PREVCODE != %VALINT194 )%DECTAB"
     "%IF(%LABEL != %NULL)%LABEL%ENDIF%PUTTABenddo%INCTAB%NL%ENDIF"
     "%ELSE%IF(%LABEL != %NULL)%LABEL%PUTTABcontinue%NL%ENDIF%ENDIF%ENDIF"},
    // Character constants between apostrophes, not backslashes.
    {CHAR_VAL_EXPR, "\\%ENDIF%CHARVAL%IF (%INIMPLI == %NULL)\\%ENDIF",
     "'%ENDIF%CHARVAL%IF (%INIMPLI == %NULL)'%ENDIF"},
    // String constants as Fortran character literals, quoted or not.
    {STRING_VAL_EXPR, "%STRVAL%ELSE\\%STRVAL\\%ENDIF", "%FSTRVAL%ELSE%FSTRVAL%ENDIF"},
    // An I/O implied DO separates its bounds and step with commas.
    {IOACCESS, "%SYMBID = %LL2", "%SYMBID = %SETFLAG(IMPDO)%LL2%UNSETFLAG(IMPDO)"},
    {SEQ_EXPR, "%IF (%INWRITE != %NULL),%ELSE:%ENDIF",
     "%IF (%INWRITE != %NULL),%ELSE%IF(%CHECKFLAG(IMPDO)!=%NULL),%ELSE:%ENDIF%ENDIF"},
    // A section keeps the colon of a missing bound: "lo:" (a pair with no
    // upper bound, not a lo:hi pair with no stride) and ":hi".
    {DDOT_EXPR, "%ELSE%IF (%LL2 != %NULL)%IF(%CHECKFLAG(IMPDO)!=%NULL),%ELSE:%ENDIF%ENDIF",
     "%ELSE%IF (%LL2 != %NULL)%IF(%CHECKFLAG(IMPDO)!=%NULL),%ELSE:%ENDIF"
     "%ELSE%IF (%LL1 != %NULL)%IF (%L1CODE != %VALINT324 )%IF (%L1CODE != %VALINT325 ):%ENDIF%ENDIF%ENDIF%ENDIF"},
    {RANGE_EXPR, "%IF(%LL1==%NULL)%IF(%LL2==%NULL):%ENDIF%ENDIF", "%IF(%LL1==%NULL):%ENDIF"},
    // ELEMENTAL is a pure prefix holding its keyword.
    {PURE_PREFIX_EXPR, "pure", "%IF (%LL1 != %NULL)%LL1%ELSEpure%ENDIF"},
    // ENTRY with its dummy arguments; RESULT needs the parentheses.
    {ENTRY_STMT, "entry %SYMBID%IF(%LL1 != %NULL) result(%LL1)%ENDIF",
     "entry %SYMBID%IF(%LL2 != %NULL) (%LL2)%ELSE%IF(%LL1 != %NULL) ()%ENDIF%ENDIF%IF(%LL1 != %NULL) result(%LL1)%ENDIF"},
    // INQUIRE (IOLENGTH=n) with its output list.
    {INQUIRE_STMT, "inquire (%LL1)", "inquire (%LL1)%IF (%LL2 != %NULL) %LL2%ENDIF"},
    // A main program without a name has no PROGRAM statement.
    {PROG_HEDR_STMT, "%PUTTABprogram%IF(%SYMBID != %STRCST'_MAIN') %SYMBID%ENDIF%NL",
     "%IF(%SYMBID != %STRCST'_MAIN')%PUTTABprogram %SYMBID%NL%ENDIF"},
};
const int unp_fortran_mend_count = sizeof unp_fortran_mends / sizeof unp_fortran_mends[0];

// C operators print parentheses where the tree's grouping needs them, and a
// two-operand unary minus (what operator- builds) prints as a subtraction.
#define C_BINARY(code)                                                             \
  {code, "%SETFLAG(PAREN)%LL1", "%SETFLAG(PAREN)%ORBPL1%LL1%CRBPL1"},              \
  {code, "%LL2%UNSETFLAG(PAREN)", "%ORBPL2%LL2%CRBPL2%UNSETFLAG(PAREN)"}
const unp_mend unp_c_mends[] = {
    C_BINARY(EQ_OP_EXPR),       C_BINARY(LT_OP_EXPR),        C_BINARY(GT_OP_EXPR),
    C_BINARY(NE_OP_EXPR),       C_BINARY(LE_OP_EXPR),        C_BINARY(GE_OP_EXPR),
    C_BINARY(ADD_OP_EXPR),      C_BINARY(SUBTRACT_OP_EXPR),  C_BINARY(OR_OP_EXPR),
    C_BINARY(MULT_OP_EXPR),     C_BINARY(DIV_OP_EXPR),       C_BINARY(MOD_OP_EXPR),
    C_BINARY(AND_OP_EXPR),      C_BINARY(BITAND_OP_EXPR),    C_BINARY(BITOR_OP_EXPR),
    C_BINARY(C_DIV_OP_EXPR),    C_BINARY(C_SUBTRACT_OP_EXPR), C_BINARY(C_LE_OP_EXPR),
    C_BINARY(C_GE_OP_EXPR),     C_BINARY(C_NE_OP_EXPR),
    {LEFT_SHIFT_OP_EXPR, "%LL1 << %LL2", "%ORBPL1%LL1%CRBPL1 << %ORBPL2%LL2%CRBPL2"},
    {RIGHT_SHIFT_OP_EXPR, "%LL1 >> %LL2", "%ORBPL1%LL1%CRBPL1 >> %ORBPL2%LL2%CRBPL2"},
    {UMINUS_OP_EXPR, " %PUSHFLAG(PAREN)%SETFLAG(PAREN)-%LL1%UNSETFLAG(PAREN)",
     "%PUSHFLAG(PAREN)%SETFLAG(PAREN)%IF (%LL2 != %NULL)%ORBPL1%LL1%CRBPL1 - %ORBPL2%LL2%CRBPL2"
     "%ELSE-%ORBPL1%LL1%CRBPL1%ENDIF%UNSETFLAG(PAREN)"},
};
#undef C_BINARY
const int unp_c_mend_count = sizeof unp_c_mends / sizeof unp_c_mends[0];

char *unp_mended_fortran(int code, const char *text) { return unp_mended(code, text, true); }

char *unp_mended(int code, const char *text, bool fortran) {
  if (!text) return nullptr;
  const unp_mend *mends = fortran ? unp_fortran_mends : unp_c_mends;
  int count = fortran ? unp_fortran_mend_count : unp_c_mend_count;
  std::string t = text;
  for (int k = 0; k < count; k++) {
    const unp_mend &m = mends[k];
    if (m.code != code) continue;
    size_t at = t.find(m.find);
    if (at == std::string::npos) {
      Message("Unparse: a template change does not apply", code);
      continue;
    }
    t.replace(at, strlen(m.find), m.replace);
  }
  return create_unp_str(t.c_str());
}
