#!/usr/bin/env bash
# indent (the batch instrumenter) on generated programs of growing size:
# time per statement at each size, and that of the largest program over
# that of one a quarter its size (1.0 when the cost grows linearly).
# Usage: bench/indent_scaling.sh [BUILD_DIR]   (a build with -DHPF_BENCH=ON)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
bin=$build/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

source "$root/bench/cpu_of.sh"

printf '%8s %10s %12s %14s\n' units statements "indent s" "us/statement"
per=()
for units in 4 8 16 32 64; do
  python3 "$root/tests/support/gen_program.py" "$units" 50 >"p$units.hpf"
  "$bin/glenpar" "p$units.hpf" >/dev/null
  stmts=$(grep -cv '^ *!\|^ *$' "p$units.hpf")
  best=""
  for _ in 1 2 3; do
    t=$(cpu_of "$bin/indent" "p$units.dep") || { echo "command failed: $bin/indent p$units.dep" >&2; exit 1; }
    best=$(python3 -c "print(min(float('$t'), float('${best:-1e9}')))")
  done
  us=$(python3 -c "print('%.2f' % ($best / $stmts * 1e6))")
  per+=("$us")
  printf '%8d %10d %12.3f %14s\n' "$units" "$stmts" "$best" "$us"
done
# 64 units against 16: a linear cost gives the same time per statement
# (the smallest sizes carry the program's start-up).
ratio=$(python3 -c "print('%.2f' % (float('${per[4]}') / float('${per[2]}')))")
echo
printf '%-44s %10s %6s\n' figure value goal
printf '%-44s %10s %6s\n' "indent time per statement, 4x size / 1x" "$ratio" "1 (linear)"
