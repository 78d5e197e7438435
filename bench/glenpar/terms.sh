#!/bin/bash
# One long statement, x = x + x + ... with N terms on one line, through the
# translator, against two baselines on the same file in the same run: cat
# (starting a process and reading the file) and gfortran -fsyntax-only
# (another front end, on the smallest only: it grows much faster). Up to 32,000 terms the statement fits a parse-tree
# file (two expressions a term) and is translated; 10^5 and 10^6 terms pass
# the file's 65,535 expressions and are refused on their line.
#   bench/glenpar/terms.sh BIN [ROUNDS]
# BIN: a bin folder with glenpar (a Release build); ROUNDS: runs of each,
# the fastest counts (default 3). Prints the load before and after.
set -u
BIN=$(cd "$1" && pwd)
rounds=${2:-3}
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cd "$work"
now() { date +%s.%N; }
# best_of CMD...: the fastest of $rounds runs, in seconds; the last status
# goes to the file rc, its standard error to err.txt.
best_of() {
  local best="" t0 t1 d
  for _ in $(seq "$rounds"); do
    t0=$(now)
    timeout 300 "$@" > /dev/null 2> err.txt
    echo $? > rc
    t1=$(now)
    d=$(echo "$t1 - $t0" | bc -l)
    if [ -z "$best" ] || [ "$(echo "$d < $best" | bc -l)" = 1 ]; then best=$d; fi
  done
  printf '%.3f' "$best"
}
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)  cores: $(nproc)"
printf '%9s %10s %9s %9s %9s %9s  %s\n' terms bytes glenpar cat gfortran "per term" "translator's result"
for n in 4000 16000 32000 100000 1000000; do
  python3 -c "import sys; n=int(sys.argv[1]); print('program p\n  real x\n  x = ' + ' + '.join(['x'] * n) + '\nend program')" "$n" > t.f90
  g=$(best_of "$BIN/glenpar" t.f90); grc=$(cat rc)
  why=$(head -c 120 err.txt)
  c=$(best_of cat t.f90)
  # gfortran takes about a minute on the smallest: only there, once.
  f=-
  if [ "$n" -le 4000 ]; then
    f=$(rounds=1 best_of gfortran -fsyntax-only -ffree-line-length-none -w t.f90)
    [ "$(cat rc)" -eq 0 ] || f="$f(rc $(cat rc))"
  fi
  per=$(echo "$g * 1000000 / $n" | bc -l)
  printf '%9d %10d %9s %9s %9s %8.2fus  %s\n' "$n" "$(stat -c %s t.f90)" "$g" "$c" "$f" "$per" \
    "$([ $grc -eq 0 ] && echo translated || echo "refused: ${why#glenpar: }")"
done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
