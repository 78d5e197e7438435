// The Fortran and C template sets and the changes made to Fortran templates.
#include <cstring>
#include <string>

#include "tb_alloc.h"
#include "tb_records.h"
#include "nodecodes.h"
#include "unp_internal.h"

const unp_template unp_fortran_templates[] = {
#include "templates_fortran.inc"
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
};
const int unp_fortran_mend_count = sizeof unp_fortran_mends / sizeof unp_fortran_mends[0];

char *unp_mended_fortran(int code, const char *text) {
  if (!text) return nullptr;
  std::string t = text;
  for (int k = 0; k < unp_fortran_mend_count; k++) {
    const unp_mend &m = unp_fortran_mends[k];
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
