/* hpflex: prints the tokens of an HPF source, one line each: code and text.
 * Usage: hpflex [-F] [-n] [-d] [FILE]   (-F fixed form, -n no keywords,
 * -d trace); standard input when no file is named. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "lexer.h"
#include "tool_usage.h"

/* Runs the scanner on its own and dumps its token stream. main turns the options into scanner
   globals and opens inf_ptr, both before the first yylex call, then prints each token's code and
   escaped text until yylex returns 0. */
static const char help[] =
    "usage: hpflex [-F] [-n] [-d] [FILE]\n"
    "Prints the tokens of an HPF source, one line each: the token's code and\n"
    "its text. Reads standard input when no file is named.\n"
    "\n"
    "options:\n"
    "  -F          fixed form\n"
    "  -n          no keywords\n"
    "  -d          trace the scanner\n";
static const char example[] =
    "  hpflex heat.f90 | head\n";

FILE *inf_ptr;
char *input_file;

static void print_text(const char *s) {
  for (; *s; s++) {
    /* A raw newline would break the rule of one output line per token. A backslash is not escaped
       itself, so a backslash followed by n in the source prints the same as a newline. */
    if (*s == '\n')
      fputs("\\n", stdout);
    else if (*s == '\t')
      fputs("\\t", stdout);
    else
      putchar(*s);
  }
}

int main(int argc, char **argv) {
  if (tool_info(argc, argv, "hpflex", help, example)) return 0;
  const char *name = NULL;
  for (int i = 1; i < argc; i++) {
    if (strcmp(argv[i], "-F") == 0)
      fixedFormat_g = 1;
    else if (strcmp(argv[i], "-n") == 0)
      keyword_flag = 0;
    else if (strcmp(argv[i], "-d") == 0)
      debugFlag_g = 1;
    else if (argv[i][0] == '-' && argv[i][1] != '\0') {
      fprintf(stderr, "usage: hpflex [-F] [-n] [-d] [FILE]\n");
      return 2;
    } else
      name = argv[i];
  }
  if (name) {
    inf_ptr = fopen(name, "r");
    if (!inf_ptr) {
      fprintf(stderr, "hpflex: cannot open %s\n", name);
      tool_input_ok("hpflex", name, "an HPF source", 1);
      return 1;
    }
    input_file = copys(name);
  } else {
    inf_ptr = stdin;
    /* A copy here too, not the bare literal, so that the single free at the end fits both
       branches. */
    input_file = copys("-");
  }
  int t;
  while ((t = yylex()) != 0) {
    printf("%d ", t);
    print_text(yytext);
    putchar('\n');
    if (yylval.str) {
      free(yylval.str);
      /* Cleared so that a following token that sets no value cannot cause a second free of the
         same copy. */
      yylval.str = NULL;
    }
  }
  if (inf_ptr != stdin) fclose(inf_ptr);
  free(input_file);
  return 0;
}
