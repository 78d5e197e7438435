#!/bin/bash
# What the printer writes of a type means what the source meant under each
# flag that changes default kinds: kindforms/forms.f (REAL*8, COMPLEX*16,
# COMPLEX*8, INTEGER*4, LOGICAL*4, a REAL*8 function, IMPLICIT REAL*8 beside
# the default and DOUBLE forms) goes through the translator and the printer;
# the printed program must compile with each flag and print the kinds the
# original prints with it.
# usage: kindforms.sh BIN SRCDIR
set -u
BIN=$1 SRC=$2
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
cd "$W" || exit 1
cp "$SRC/forms.f" .
"$BIN/glenpar" forms.f > glenpar.log 2>&1 || { echo "FAIL glenpar"; cat glenpar.log; exit 1; }
"$BIN/unparse" forms.dep > printed.f || { echo "FAIL unparse"; exit 1; }
pass=0 fail=0
for flags in "" "-fdefault-real-8" "-fdefault-real-8 -fdefault-double-8" "-freal-4-real-8" \
             "-freal-8-real-4" "-fdefault-integer-8" "-finteger-4-integer-8" "-freal-8-real-16"; do
  # (flags: words, split on purpose)
  # shellcheck disable=SC2086
  gfortran $flags -o plain forms.f 2> plain.log || { echo "FAIL the original with '$flags' does not compile"; fail=$((fail+1)); continue; }
  # shellcheck disable=SC2086
  if ! gfortran $flags -ffixed-line-length-none -o printed printed.f 2> printed.log; then
    echo "FAIL the printed program does not compile with '$flags'"; cat printed.log; fail=$((fail+1)); continue
  fi
  if [ "$(./plain)" = "$(./printed)" ]; then
    pass=$((pass+1))
  else
    echo "FAIL with '$flags' the original prints"; ./plain; echo "and the printed program"; ./printed
    fail=$((fail+1))
  fi
done
if [ $fail -ne 0 ]; then echo "the printed program:"; cat printed.f; fi
echo "$pass passed, $fail failed"
[ $fail -eq 0 ]
