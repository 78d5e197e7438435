#!/usr/bin/env bash
# tokrane leaves copys, inf_ptr and input_file to the program that loads it and
# exports the scanner; hpflex, linked that way, dumps a sample's tokens.
# Usage: check_tokrane.sh LIBTOKRANE HPFLEX SAMPLE
set -euo pipefail
lib=$1
prog=$2
sample=$3
syms=$(nm -D "$lib")
fail=0
for s in copys inf_ptr input_file; do
  grep -Eq "^ +U $s\$" <<<"$syms" || { echo "not undefined in tokrane: $s"; fail=1; }
done
for s in yylex yywrap nameCmp_m searchKey_m keynameDeal_m continued_line put_back_input; do
  grep -Eq " T $s\$" <<<"$syms" || { echo "entry point not exported: $s"; fail=1; }
done
for s in yytext yyleng yylineno yylval lineNum_g lineNum_l debugFlag_g fixedFormat_g \
         keyword_flag common namelist cont branu acimp acimp1 KEY_WORD_G FUNC_TAB_G; do
  grep -Eq " [BD] $s\$" <<<"$syms" || { echo "global not exported: $s"; fail=1; }
done

expected="${sample%.f90}.expected"
diff -u "$expected" <("$prog" "$sample") || { echo "hpflex FILE differs"; fail=1; }
diff -u "$expected" <("$prog" <"$sample") || { echo "hpflex on standard input differs"; fail=1; }
if "$prog" /nonexistent/file >/dev/null 2>&1; then echo "hpflex succeeded on a missing file"; fail=1; fi
[ $fail -eq 0 ] && echo "tokrane and hpflex: ok"
exit $fail
