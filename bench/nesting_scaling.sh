#!/usr/bin/env bash
# The instrumenters (indent: batch set, steerpass: newer set) on a main
# program of N nested IF blocks, N from 1,000 to 20,000: processor seconds
# of each, beside those of a baseline build's tools on the same trees, and
# the time per level at 20,000 over that at 5,000 (1.0 when linear). The
# tools print nothing past what a parse-tree file or the printer holds:
# the time is what they spend before they refuse, or before they finish.
# Usage: bench/nesting_scaling.sh [BUILD_DIR] [BASELINE_BIN_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build}" && pwd)/bin
base=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# (a deep nest is refused: the status does not matter)
source "$root/bench/cpu_of.sh"

nest() {
  python3 - "$1" <<'PY'
import sys
n = int(sys.argv[1])
L = ["program p", "  integer k", "  k = 0"]
L += ["  if (k < %d) then" % i for i in range(n)]
L += ["  k = k + 1"] + ["  end if"] * n + ["  print *, k", "end program p"]
print("\n".join(L))
PY
}

printf '%8s %10s %10s %14s %14s\n' depth indent "baseline" steerpass "baseline"
declare -A per
for n in 1000 2000 5000 10000 20000; do
  mkdir "d$n" && cd "d$n"
  nest "$n" >n.f90
  "$bin/glenpar" n.f90 >/dev/null
  echo n.dep >n.prj
  i=$(cpu_of "$bin/indent" n.dep) || true
  s=$(cpu_of "$bin/steerpass" n.prj) || true
  ib=-; sb=-
  if [ -n "$base" ]; then
    ib=$(PATH=$base:$PATH cpu_of "$base/indent" n.dep) || true
    sb=$(PATH=$base:$PATH cpu_of "$base/steerpass" n.prj) || true
  fi
  per[$n]=$(python3 -c "print(($i + $s) / $n)")
  printf '%8d %10s %10s %14s %14s\n' "$n" "$i" "$ib" "$s" "$sb"
  cd ..
done
echo
printf '%-48s %8s %12s\n' figure value goal
printf '%-48s %8.2f %12s\n' "time per level, depth 20,000 / depth 5,000" \
  "$(python3 -c "print(${per[20000]} / max(${per[5000]}, 1e-9))")" "1 (linear)"
