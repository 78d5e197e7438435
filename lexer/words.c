/* The keyword and intrinsic-name tables of the scanner. */
#include "lexer.h"

char KEY_WORD_G[HPF_KEYWORD_ROWS][HPF_WORD_ROW] = {
#define KEYWORD(id, text) text,
#define FUNCNAME(text)
#include "words.def"
#undef KEYWORD
#undef FUNCNAME
};

char FUNC_TAB_G[HPF_FUNCNAME_ROWS][HPF_WORD_ROW] = {
#define KEYWORD(id, text)
#define FUNCNAME(text) text,
#include "words.def"
#undef KEYWORD
#undef FUNCNAME
};

/* The last keyword row stays empty; every intrinsic row is filled. */
_Static_assert(KW_END_ROWS_ == 258 + HPF_KEYWORD_ROWS - 1, "keyword rows");
enum { FUNCNAME_COUNT_ = 0
#define KEYWORD(id, text)
#define FUNCNAME(text) + 1
#include "words.def"
#undef KEYWORD
#undef FUNCNAME
};
_Static_assert((int)FUNCNAME_COUNT_ == (int)HPF_FUNCNAME_ROWS, "intrinsic-name rows");
