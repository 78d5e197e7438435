#!/usr/bin/env bash
# A program past the parse-tree file's 16-bit counts: the translator says
# in one line which file and which limit; one that only its instrumentation
# takes past them is printed by indent all the same.
# Usage: large_file_message.sh SOURCE_DIR GLENPAR INDENT
set -euo pipefail
src=$1
glenpar=$2
indent=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export ASAN_OPTIONS=detect_leaks=0

# expect_one_line STATUS_FILE ERR_FILE PATTERN
expect_one_line() {
  local lines
  lines=$(wc -l <"$2")
  if [ "$1" -eq 0 ] || [ "$lines" -ne 1 ] || ! grep -q -- "$3" "$2"; then
    echo "expected status 1 and one line matching '$3'; got status $1 and:"
    cat "$2"
    exit 1
  fi
  cat "$2"
}

# Too large for the translator's own file.
python3 "$src/tests/support/gen_program.py" 80 150 >big.hpf
rc=0
"$glenpar" big.hpf >/dev/null 2>err.txt || rc=$?
expect_one_line "$rc" err.txt '^glenpar: big.hpf:[0-9]*: .*[0-9]* expressions, more than the 65535 a parse-tree file holds$'

# Fits the translator's file, not once instrumented: printed from memory,
# with no parse tree, and said so in one line.
python3 "$src/tests/support/gen_program.py" 68 150 >near.hpf
"$glenpar" near.hpf >/dev/null
"$indent" near.dep >/dev/null 2>err.txt
if [ "$(wc -l <err.txt)" -ne 1 ] || ! grep -q '^indent: near.dep: debug.hpf printed without debug.dep ([0-9]* expressions, more than the 65535 a parse-tree file holds)$' err.txt ||
   [ ! -s debug.hpf ] || [ -e debug.dep ]; then
  echo "indent near.dep: expected debug.hpf alone and one line; got:"
  cat err.txt
  ls
  exit 1
fi
cat err.txt
# The same with the project's other files read too: the message names the
# file past the counts, not the project's first.
printf 'program small\nprint *, 1\nend program small\n' >small.hpf
"$glenpar" small.hpf >/dev/null
printf 'small.dep\nnear.dep\n' >p.prj
rm -f debug.hpf
"$indent" near.dep p.prj >/dev/null 2>err.txt
if ! grep -q '^indent: near.dep: debug.hpf printed without debug.dep' err.txt || [ ! -s debug.hpf ]; then
  echo "indent near.dep p.prj: expected the message to name near.dep; got:"
  cat err.txt
  exit 1
fi

# Past the line field: refused where it is met, never with lines taken
# modulo 65536 (a statement on line 70003 would be read as line 4467).
{
  echo "      program long"
  echo "      integer k"
  for _ in $(seq 70000); do echo "c     a comment line"; done
  echo "      k = 1"
  echo "      print *, k"
  echo "      end"
} >long.f
rc=0
"$glenpar" long.f >/dev/null 2>err.txt || rc=$?
expect_one_line "$rc" err.txt '^glenpar: long.f: cannot write long.dep: line 70003, past the 65535 lines a parse-tree file holds$'
test ! -e long.dep || { echo "long.dep written"; exit 1; }
