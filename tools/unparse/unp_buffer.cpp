// The unparser's entry points, its output buffer, the template table and the
// fixed-form line filter.
#include <cstdio>
#include <cstring>

#include "tb_alloc.h"
#include "tb_records.h"
#include "unp_internal.h"

char UnpBuf[UNP_BUF_SIZE];
char *Buf_address = UnpBuf;
int Buf_pointer = 0;
int Unp_Buffer_Overflow = 0;

UNP_EXPR Unparse_Def[UNP_TABLE_SIZE];
int Parser_Initiated = PARSER_INIT_NONE;
int TabNumber = 0;
int CommentOut = 0;

// ------------------------------------------------------------------ buffer

// Warns once per text: every later write to the full buffer is only counted.
static int buffer_full() {
  if (Unp_Buffer_Overflow == 0) Message("Unparse Buffer Full", 0);
  Unp_Buffer_Overflow++;
  return 0;
}

int BufPutChar(char c) {
  if (Buf_pointer >= UNP_BUF_SIZE - 1) return buffer_full();
  Buf_address[Buf_pointer++] = c;
  return 1;
}

int BufPutString(const char *s, int len) {
  if (!s) {
    Message("Null String in BufPutString", 0);
    return 0;
  }
  if (len < 1) len = static_cast<int>(strlen(s));
  if (static_cast<long>(Buf_pointer) + len >= UNP_BUF_SIZE) return buffer_full();
  memcpy(Buf_address + Buf_pointer, s, static_cast<size_t>(len));
  Buf_pointer += len;
  return 1;
}

int BufPutInt(int i) {
  char text[16];
  int len = snprintf(text, sizeof text, "%d", i);
  if (Buf_pointer + len > UNP_BUF_SIZE - 1) return buffer_full();
  memcpy(Buf_address + Buf_pointer, text, static_cast<size_t>(len));
  Buf_pointer += len;
  return 1;
}

// ------------------------------------------------------------------- table

char *create_unp_str(const char *str) {
  if (!str) return nullptr;
  size_t n = strlen(str) + 1;
  char *p = static_cast<char *>(xmalloc(static_cast<int>(n)));
  if (p) memcpy(p, str, n);
  return p;
}

char *alloc_str(int size) {
  if (size <= 0) return nullptr;
  char *p = static_cast<char *>(xmalloc(size + 1));
  if (p) memset(p, 0, static_cast<size_t>(size) + 1);
  return p;
}

static const char error_template[] = "%ERROR";

const char *unp_template_of(int code) {
  if (code < 0 || code >= UNP_TABLE_SIZE) return error_template;
  return Unparse_Def[code].str;
}

static void store_set(const unp_template *set, int count, bool fortran) {
  for (int k = 0; k < count; k++) {
    int code = set[k].code;
    if (code < 0 || code >= UNP_TABLE_SIZE) continue;
    Unparse_Def[code].str = unp_mended(code, set[k].text, fortran);
    Unparse_Def[code].fct = nullptr;
  }
}

void Reset_Unparser() {
  Number_Of_Flag = 0;
  memset(TabOfFlag, 0, sizeof TabOfFlag);
  memset(FlagLenght, 0, sizeof FlagLenght);
  memset(FlagLevel, 0, sizeof FlagLevel);
  memset(FlagOn, 0, sizeof FlagOn);
  // Writes only append: the bytes past the last text are still zero.
  size_t used = Buf_pointer >= 0 && Buf_pointer < UNP_BUF_SIZE ? static_cast<size_t>(Buf_pointer) + 1 : sizeof UnpBuf;
  Buf_pointer = 0;
  Buf_address = UnpBuf;
  Unp_Buffer_Overflow = 0;
  memset(UnpBuf, 0, used);
}

void Init_Unparser() {
  if (Check_Lang_Fortran(cur_proj)) {
    if (Parser_Initiated != PARSER_INIT_FORTRAN) {
      store_set(unp_fortran_templates, unp_fortran_count, true);
      Parser_Initiated = PARSER_INIT_FORTRAN;
      TabNumber = 1;
    }
  } else if (Parser_Initiated != PARSER_INIT_C) {
    store_set(unp_c_templates, unp_c_count, false);
    Parser_Initiated = PARSER_INIT_C;
  }
  Reset_Unparser();
}

// ------------------------------------------------------------------ filter

static bool comment_mark(char c) { return c != '\0' && c != ' ' && c != '\n' && !(c >= '0' && c <= '9'); }

char *filter(char *s) {
  if (!s) return nullptr;
  if (!*s) return s;
  size_t n = strlen(s);
  make_a_malloc_stack();
  // A continuation adds 7 characters for every 66 taken from s.
  size_t room = 2 * n + 8;
  char *out = static_cast<char *>(mymalloc(static_cast<int>(room)));
  memset(out, 0, room);
  size_t o = 0;
  int col = 0;
  bool comment = comment_mark(s[0]);
  for (size_t k = 0; k < n; k++) {
    char c = s[k];
    out[o++] = c;
    if (c == '\n') {
      col = 0;
      comment = comment_mark(s[k + 1]);
      continue;
    }
    if (++col == 72 && !comment) {
      memcpy(out + o, "\n     +", 7);
      o += 7;
      col = 6;
    }
  }
  return out;
}

// ------------------------------------------------------------ entry points

static int text_status() { return Unp_Buffer_Overflow ? -1 : 0; }

int UnparseProgram(FILE *fout) {
  Init_Unparser();
  bfnd *head = pointer_on_file_proj ? pointer_on_file_proj->head_bfnd : nullptr;
  char *text = Tool_Unparse_Bif(head);
  int status = text_status();
  if (text && Check_Lang_Fortran(cur_proj)) text = filter(text);
  // A cut text is not written as if it were the whole file.
  if (status == 0 && text && fout) {
    if (fprintf(fout, "%s", text) < 0 || fflush(fout) != 0) status = -1;
  }
  if (status != 0) Message("Unparse: the text is incomplete", 0);
  return status;
}

char *UnparseBifToBuf(bfnd *bif) {
  Init_Unparser();
  char *text = Tool_Unparse_Bif(bif);
  if (text && Check_Lang_Fortran(cur_proj)) text = filter(text);
  return text;
}

void UnparseBif(bfnd *bif) {
  char *text = UnparseBifToBuf(bif);
  if (text) printf("%s", text);
}

void UnparseLLND(llnd *ll) {
  Init_Unparser();
  char *text = Tool_Unparse2_LLnode(ll);
  if (text) printf("%s", text);
}

char *UnparseTypeBuffer(data_type *type) {
  Init_Unparser();
  Tool_Unparse_Type(type);
  return Buf_address;
}
