#!/usr/bin/env bash
# A program past the parse-tree file's 16-bit counts: the translator and
# indent each say in one line which file and which limit, indent in a
# project of several files too.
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
expect_one_line "$rc" err.txt '^glenpar: big.hpf: line [0-9]*: [0-9]* expressions, more than the 65535 a parse-tree file holds$'

# Fits the translator's file, not once instrumented.
python3 "$src/tests/support/gen_program.py" 68 150 >near.hpf
"$glenpar" near.hpf >/dev/null
rc=0
"$indent" near.dep >/dev/null 2>err.txt || rc=$?
expect_one_line "$rc" err.txt '^indent: near.dep: cannot write debug.dep: [0-9]* expressions, more than the 65535 a parse-tree file holds$'

# The same file named after another in its project, as kettrin runs indent:
# the message names the file past the count.
printf 'program small\n  x = 1\nend program\n' >small.hpf
"$glenpar" small.hpf >/dev/null
printf 'small.dep\nnear.dep\n' >two.prj
rc=0
"$indent" near.dep two.prj >/dev/null 2>err.txt || rc=$?
expect_one_line "$rc" err.txt '^indent: near.dep: cannot write debug.dep: [0-9]* expressions, more than the 65535 a parse-tree file holds$'
