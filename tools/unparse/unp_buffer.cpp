// The unparser's entry points, its output buffer, the template table and the
// fixed-form line filter.
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "hollerith.h"
#include "tb_alloc.h"
#include "tb_records.h"
#include "unp_internal.h"

char UnpBuf[UNP_BUF_SIZE];
char *Buf_address = UnpBuf;
int Buf_pointer = 0;
int Unp_Buffer_Overflow = 0;
long Unp_Buffer_Limit = 1L << 30;
// A text past UnpBuf moves to a zeroed heap block twice as large (and again,
// up to Unp_Buffer_Limit); the next reset returns to UnpBuf.
static char *grown = nullptr;
static long room = UNP_BUF_SIZE;      // bytes at Buf_address
static long unpbuf_used = 0;          // bytes of UnpBuf written since the last reset
int Unp_Error_Count = 0;
static char error_reason[160];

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

void BufPutError(const char *text, const char *what, int code, int line) {
  if (Unp_Error_Count++ == 0) {
    int n = snprintf(error_reason, sizeof error_reason, "%s %d cannot be printed", what, code);
    if (line > 0 && n > 0 && size_t(n) < sizeof error_reason)
      snprintf(error_reason + n, sizeof error_reason - size_t(n), " (line %d)", line);
  }
  BufPutString(text, 0);
}

const char *UnparseErrorReason() { return Unp_Error_Count ? error_reason : ""; }

// Whether len more characters fit, the zero after them included; grows the
// buffer when they do not fit where it is.
static bool fits(long len) {
  long need = static_cast<long>(Buf_pointer) + len + 1;
  if (need <= room) return true;
  if (need > Unp_Buffer_Limit || need > static_cast<long>(INT_MAX)) return false;
  long size = room;
  while (size < need) size *= 2;
  if (size > Unp_Buffer_Limit) size = Unp_Buffer_Limit;
  char *p = static_cast<char *>(calloc(static_cast<size_t>(size), 1));
  if (!p) return false;
  memcpy(p, Buf_address, static_cast<size_t>(Buf_pointer));
  if (Buf_address == UnpBuf) unpbuf_used = Buf_pointer;
  free(grown);
  grown = p;
  Buf_address = p;
  room = size;
  return true;
}

int BufPutChar(char c) {
  if (!fits(1)) return buffer_full();
  Buf_address[Buf_pointer++] = c;
  return 1;
}

// n blanks as n BufPutChar calls write them, at once: a deep nest's
// indentation costs one copy a line, and nothing once the buffer is full.
int BufPutBlanks(int n) {
  if (n <= 0) return 1;
  long k = fits(n) ? n : room - 1 - Buf_pointer;
  if (k > n) k = n;
  if (k > 0) {
    memset(Buf_address + Buf_pointer, ' ', static_cast<size_t>(k));
    Buf_pointer += static_cast<int>(k);
  } else {
    k = 0;
  }
  if (k == n) return 1;
  buffer_full();
  Unp_Buffer_Overflow += static_cast<int>(n - k - 1);
  return 0;
}

int BufPutString(const char *s, int len) {
  if (!s) {
    Message("Null String in BufPutString", 0);
    return 0;
  }
  if (len < 1) len = static_cast<int>(strlen(s));
  if (!fits(len)) return buffer_full();
  memcpy(Buf_address + Buf_pointer, s, static_cast<size_t>(len));
  Buf_pointer += len;
  return 1;
}

int BufPutInt(int i) {
  char text[16];
  int len = snprintf(text, sizeof text, "%d", i);
  if (!fits(len)) return buffer_full();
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
  long used = Buf_address == UnpBuf ? static_cast<long>(Buf_pointer) + 1 : unpbuf_used + 1;
  if (used < 1 || used > UNP_BUF_SIZE) used = UNP_BUF_SIZE;
  free(grown);
  grown = nullptr;
  room = UNP_BUF_SIZE;
  unpbuf_used = 0;
  Buf_pointer = 0;
  Buf_address = UnpBuf;
  Unp_Buffer_Overflow = 0;
  Unp_Error_Count = 0;
  memset(UnpBuf, 0, static_cast<size_t>(used));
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

static bool alnum(char c) { return isalnum(static_cast<unsigned char>(c)) != 0; }
static bool word_char(char c) { return alnum(c) || c == '_'; }

// Length of the dot operator or logical constant at l[i] (".and.", ".true."),
// or 0.
static size_t dot_word(const char *l, size_t i, size_t n) {
  size_t k = i + 1;
  while (k < n && isalpha(static_cast<unsigned char>(l[k]))) k++;
  return k > i + 1 && k < n && l[k] == '.' ? k + 1 - i : 0;
}

// Length of the Hollerith constant at l[i] ("5HA!B;C": its count, H and the
// characters it counts, up to the line's end), or 0: digits and an H after
// "(", ",", "/" or a repeat count's "*", blanks between.
static size_t hollerith(const char *l, size_t i, size_t n) {
  auto before = [&](size_t p) {  // the last character before p that is no blank
    while (p > 6 && l[p - 1] == ' ') p--;
    return p;
  };
  // (a count begins with a digit: the look back is for digits only, so that
  // a deep indentation is not walked again at each of its blanks)
  if (i < 7 || i >= n || !isdigit(static_cast<unsigned char>(l[i]))) return 0;
  size_t p = before(i);
  if (p <= 6) return 0;
  size_t q = before(p - 1);
  long rest = hollerith_lead(l[p - 1], q > 6 ? l[q - 1] : '\0') ? hollerith_rest(l, i, n) : 0;
  if (rest <= 0) return 0;
  size_t end = i + 1 + static_cast<size_t>(rest);
  return (end < n ? end : n) - i;
}

// Marks in cut[i] where a line of n characters may be cut before l[i]: between
// two tokens of the statement field, never inside a name, a number, an
// operator or a character constant (in_text[i]: l[i] lies inside one). A
// comment ends the line's code: the returned length.
static size_t line_cuts(const char *l, size_t n, std::vector<char> &cut, std::vector<char> &in_text) {
  cut.assign(n + 1, 0);
  in_text.assign(n + 1, 0);
  size_t i = 6;
  while (i < n) {
    cut[i] = 1;
    char c = l[i];
    size_t k = i + 1;
    if (size_t h = hollerith(l, i, n)) {
      // Hollerith text, "!" and quotes included: one constant.
      for (k = i + 1; k < i + h && k < n; k++) in_text[k] = 1;
    } else if (c == '\'' || c == '"') {
      // A quote after a letter or "_" belongs to a kind or a BOZ prefix.
      if (i > 6 && word_char(l[i - 1])) cut[i] = 0;
      while (k < n) {
        if (l[k] == c && (k + 1 >= n || l[k + 1] != c)) break;
        in_text[k++] = 1;
        if (l[k - 1] == c) in_text[k++] = 1;  // a doubled quote
      }
      if (k < n) in_text[k++] = 1;
    } else if (c == '!') {
      cut[i] = 0;
      return i;
    } else if (isalpha(static_cast<unsigned char>(c)) || c == '_') {
      while (k < n && word_char(l[k])) k++;
    } else if (isdigit(static_cast<unsigned char>(c)) || (c == '.' && i + 1 < n && isdigit(static_cast<unsigned char>(l[i + 1])))) {
      while (k < n && isdigit(static_cast<unsigned char>(l[k]))) k++;
      if (k < n && l[k] == '.' && !dot_word(l, k, n)) {
        k++;
        while (k < n && isdigit(static_cast<unsigned char>(l[k]))) k++;
      }
      if (k < n && strchr("eEdDqQ", l[k])) {
        size_t e = k + 1;
        if (e < n && (l[e] == '+' || l[e] == '-')) e++;
        if (e < n && isdigit(static_cast<unsigned char>(l[e]))) {
          k = e;
          while (k < n && isdigit(static_cast<unsigned char>(l[k]))) k++;
        }
      }
      if (k + 1 < n && l[k] == '_' && word_char(l[k + 1]))
        while (k < n && word_char(l[k])) k++;
    } else if (c == '.' && dot_word(l, i, n)) {
      k = i + dot_word(l, i, n);
      if (k + 1 < n && l[k] == '_' && word_char(l[k + 1]))
        while (k < n && word_char(l[k])) k++;
    } else if (k < n) {
      static const char *const pairs[] = {"**", "//", "==", "/=", "<=", ">=", "=>", "(/", "/)", "::"};
      for (const char *p : pairs)
        if (c == p[0] && l[k] == p[1]) {
          k++;
          break;
        }
    }
    i = k;
  }
  cut[n] = 0;
  return n;
}

// Cuts statement lines longer than 72 columns into continuation lines, each
// piece between two tokens; only a character constant longer than a
// continuation line holds is cut inside, at column 72, as fixed form
// continues it.
char *filter(char *s) {
  if (!s) return nullptr;
  if (!*s) return s;
  size_t n = strlen(s);
  std::string out;
  out.reserve(n + n / 8);
  std::vector<char> cut, in_text;
  for (size_t b = 0; b < n;) {
    size_t len = strcspn(s + b, "\n");
    size_t next = b + len + 1;
    std::string line(s + b, len);
    size_t code = 0;  // length of the code, when the line is too long
    if (len > 72 && !comment_mark(line[0])) {
      code = line_cuts(line.c_str(), len, cut, in_text);
      // A statement indented so deep that its first token passes column 72
      // starts in column 7: a first line of blanks would be a blank line.
      size_t f = line.find_first_not_of(' ', 6);
      size_t g = f + 1;
      while (g < code && !cut[g]) g++;
      if (f > 6 && f < code && g > 72) {
        line.erase(6, f - 6);
        len = line.size();
        code = line_cuts(line.c_str(), len, cut, in_text);
      }
    }
    const char *l = line.c_str();
    size_t at = 0, col = 0;
    while (code > 72 && code - at + col > 72) {
      size_t limit = at + 72 - col;
      size_t c = limit;
      while (c > at && c > 6 && !cut[c]) c--;
      if (in_text[limit]) {
        // A constant that a line cannot hold is cut inside, at column 72.
        size_t e = limit;
        while (e < code && in_text[e]) e++;
        if (e - c > 66) c = limit;
      }
      if (c <= at || c <= 6) c = limit;
      out.append(l + at, c - at);
      out += "\n     +";
      at = c;
      col = 6;
    }
    out.append(l + at, len - at);
    // A statement line that ends in column 72 is followed by an empty
    // continuation line.
    if (!comment_mark(l[0]) && len - at + col == 72) out += "\n     +";
    if (next <= n) out += '\n';
    b = next;
  }
  make_a_malloc_stack();
  char *text = static_cast<char *>(mymalloc(static_cast<int>(out.size() + 1)));
  memcpy(text, out.c_str(), out.size() + 1);
  return text;
}

// ------------------------------------------------------------ entry points

static int text_status() { return Unp_Buffer_Overflow || Unp_Error_Count ? -1 : 0; }

int UnparseProgram(FILE *fout) {
  Init_Unparser();
  bfnd *head = pointer_on_file_proj ? pointer_on_file_proj->head_bfnd : nullptr;
  char *text = Tool_Unparse_Bif(head);
  int status = text_status();
  // A cut text is refused whole: it is not worth its lines' continuations.
  if (text && !Unp_Buffer_Overflow && Check_Lang_Fortran(cur_proj)) text = filter(text);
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
  // A cut text is refused whole: it is not worth its lines' continuations.
  if (text && !Unp_Buffer_Overflow && Check_Lang_Fortran(cur_proj)) text = filter(text);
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
