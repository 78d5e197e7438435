/* libFuzzer target: the scanner over arbitrary text, both forms. The first
 * byte selects fixed form (bit 0) and no keywords (bit 1). */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "lexer.h"

FILE *inf_ptr;
char *input_file;

char *copys(const char *s) {
  size_t n = strlen(s);
  char *p = calloc(n + 1, 1);
  if (!p) abort();
  memcpy(p, s, n);
  return p;
}

int LLVMFuzzerInitialize(int *argc, char ***argv) {
  (void)argc;
  (void)argv;
  if (!freopen("/dev/null", "w", stdout)) abort(); /* the scanner's messages */
  return 0;
}

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 2) return 0;
  fixedFormat_g = data[0] & 1;
  keyword_flag = !(data[0] & 2);
  char name[] = "x.f";
  input_file = name;
  FILE *f = fmemopen((void *)(data + 1), size - 1, "r");
  if (!f) return 0;
  inf_ptr = f;
  size_t tokens = 0;
  for (;;) {
    yylval.str = NULL;
    int t = yylex();
    free(yylval.str);
    if (t == 0) break;
    if (++tokens > 8 * size + 1000) abort(); /* the scanner stopped advancing */
  }
  fclose(f);
  inf_ptr = NULL;
  input_file = NULL;
  return 0;
}
