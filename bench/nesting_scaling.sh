#!/usr/bin/env bash
# Every tool of the chain on a main program of N nested DO loops (1,250 to
# 5,000) and of N nested IF blocks (5,000 to 20,000): processor seconds of
# the lexer (hpflex), the translator (glenpar), the batch instrumenter
# (indent), the printer (unparse), kettrin (translate, instrument, print),
# the later set (steerpass), mabery, and pghpf's rewrites of kettrin's
# output (-###: no compile), each beside a baseline build's where one is
# given; then the time per level at the deepest nest over that at the
# shallowest (1.0 when linear). A tool that fails shows its time with "!".
# Usage: bench/nesting_scaling.sh [BUILD_DIR] [BASELINE_BIN_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build}" && pwd)/bin
base=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
source "$root/bench/cpu_of.sh"

nest() {  # nest do|if N
  python3 - "$1" "$2" <<'PY'
import sys
shape, n = sys.argv[1], int(sys.argv[2])
L = ["program p", "  integer k"]
if shape == "do":
    L += ["  integer " + ", ".join("i%d" % i for i in range(s, min(n, s + 50))) for s in range(0, n, 50)]
    L += ["  k = 0"] + ["  do i%d = 1, 1" % i for i in range(n)]
    L += ["  k = k + 1"] + ["  end do"] * n
else:
    L += ["  k = 0"] + ["  if (k < %d) then" % i for i in range(n)]
    L += ["  k = k + 1"] + ["  end if"] * n
print("\n".join(L + ["  print *, k", "end program p"]))
PY
}

tools=(hpflex glenpar indent unparse kettrin steerpass mabery pghpf)
# one tool on the nest in the current folder: its processor seconds
run_tool() {  # run_tool BIN TOOL
  local b=$1 t=$2 s
  case $t in
    hpflex) s=$(PATH=$b:$PATH cpu_of "$b/hpflex" n.f90) ;;
    glenpar) s=$(PATH=$b:$PATH cpu_of "$b/glenpar" n.f90) ;;
    indent) s=$(PATH=$b:$PATH cpu_of "$b/indent" n.dep one.prj) ;;
    unparse) s=$(PATH=$b:$PATH cpu_of "$b/unparse" n.dep) ;;
    kettrin) s=$(PATH=$b:$PATH cpu_of "$b/kettrin" list) ;;
    steerpass) s=$(PATH=$b:$PATH cpu_of "$b/steerpass" list.prj) ;;
    mabery) s=$(PATH=$b:$PATH cpu_of "$b/mabery" list.prj) ;;
    pghpf) s=$(PATH=$b:$PATH cpu_of "$b/pghpf" -### -c instrumented_n.hpf) ;;
  esac && echo "$s" || echo "$s!"
}

one() {  # one BIN SHAPE N: every tool, in a fresh folder
  local b=$1 d="$work/$2$3.$(basename "$(dirname "$b")")"
  rm -rf "$d" && mkdir "$d" && cd "$d"
  nest "$2" "$3" >n.f90
  echo n.f90 >list
  echo n.dep >one.prj
  "$b/glenpar" n.f90 >/dev/null 2>&1 || true
  local row=""
  for t in "${tools[@]}"; do row+=" $(run_tool "$b" "$t")"; done
  cd "$work"
  echo "$row"
}

printf '%-4s %6s' shape depth
for t in "${tools[@]}"; do printf ' %9s' "$t"; done
echo
declare -A total
for shape_depths in "do 1250 2500 5000" "if 5000 10000 20000"; do
  set -- $shape_depths
  shape=$1; shift
  for n in "$@"; do
    for b in "$bin" ${base:+"$base"}; do
      row=($(one "$b" "$shape" "$n"))
      label=$([ "$b" = "$bin" ] && echo "" || echo " (baseline)")
      printf '%-4s %6d' "$shape" "$n"
      for v in "${row[@]}"; do printf ' %9s' "$v"; done
      echo "$label"
      [ "$b" = "$bin" ] && total[$shape$n]=$(python3 -c "print(sum(float(v.rstrip('!')) for v in '${row[*]}'.split()))")
    done
  done
done
echo
printf '%-52s %8s %12s\n' figure value goal
printf '%-52s %8.2f %12s\n' "time per level, all tools: DO depth 5,000 / 1,250" \
  "$(python3 -c "print((${total[do5000]} / 5000) / max(${total[do1250]} / 1250, 1e-9))")" "1 (linear)"
printf '%-52s %8.2f %12s\n' "time per level, all tools: IF depth 20,000 / 5,000" \
  "$(python3 -c "print((${total[if20000]} / 20000) / max(${total[if5000]} / 5000, 1e-9))")" "1 (linear)"
