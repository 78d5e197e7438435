#!/bin/bash
# The translator as a whole process, started once per file, against two
# baselines over the same files in the same loop, alternating: cat (starting
# a process and reading the file) and gfortran -fsyntax-only (another
# front end). Files: LAPACK's SRC folder (fixed and free form).
#   bench/glenpar/speed.sh BIN [FILES [ROUNDS]]
# BIN: a bin folder with glenpar (a Release build); FILES: how many files
# (default 300); ROUNDS: passes over them (default 3). Prints lines per
# second of each and the translator's time over each baseline's.
set -u
BIN=$(cd "$1" && pwd)
nfiles=${2:-300}
rounds=${3:-3}
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
lapack=$(bash "$ROOT/scripts/fetch_corpus.sh" lapack) || exit 1
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cd "$work"
# Files the translator takes, copied so that its output lands here.
n=0 lines=0
for f in $(find "$lapack/SRC" -maxdepth 1 \( -name '*.f' -o -name '*.f90' \) | sort); do
  [ $n -ge "$nfiles" ] && break
  b=$(basename "$f")
  cp "$f" "$b"
  if "$BIN/glenpar" "$b" > /dev/null 2>&1; then
    n=$((n + 1)); lines=$((lines + $(wc -l < "$b"))); echo "$b" >> files
  fi
done
now() { date +%s.%N; }
declare -A total=([glenpar]=0 [cat]=0 [gfortran]=0)
for r in $(seq "$rounds"); do
  for tool in glenpar cat gfortran; do
    t0=$(now)
    while read -r b; do
      case $tool in
        glenpar) "$BIN/glenpar" "$b" > /dev/null ;;
        cat) cat "$b" > /dev/null ;;
        gfortran) gfortran -fsyntax-only -w "$b" > /dev/null 2>&1 ;;
      esac
    done < files
    t1=$(now)
    total[$tool]=$(echo "${total[$tool]} + $t1 - $t0" | bc -l)
  done
done
echo "files: $n ($lines lines), $rounds rounds, each tool started once per file"
for tool in glenpar cat gfortran; do
  printf "%-9s %8.0f lines/s  %6.2f ms a file\n" "$tool" "$(echo "$lines * $rounds / ${total[$tool]}" | bc -l)" \
    "$(echo "${total[$tool]} * 1000 / ($n * $rounds)" | bc -l)"
done
printf "glenpar over cat: %.2fx; glenpar over gfortran -fsyntax-only: %.2fx\n" \
  "$(echo "${total[glenpar]} / ${total[cat]}" | bc -l)" "$(echo "${total[glenpar]} / ${total[gfortran]}" | bc -l)"
