// Scans one HPF source to its end and ends: the lexer as a whole process,
// as lexer_bench times it against wc.
#include <cstdio>
#include <cstdlib>

#include "lexer.h"

FILE *inf_ptr;
char *input_file;

int main(int argc, char **argv) {
  if (argc != 2) return 2;
  inf_ptr = fopen(argv[1], "r");
  if (!inf_ptr) return 2;
  input_file = argv[1];
  long tokens = 0;
  while (yylex() != 0) {
    tokens++;
    free(yylval.str);  // the copy belongs to the caller
    yylval.str = nullptr;
  }
  return tokens > 0 ? 0 : 1;
}
