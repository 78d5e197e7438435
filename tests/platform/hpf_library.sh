#!/usr/bin/env bash
# The HPF library (fixtures/library.hpf, results worked out by hand) built
# by pghpf, run alone and on 3 processes; a scatter index out of the base's
# bounds ends the run with the reason, and a program that names
# PROCESSORS_SHAPE as an intrinsic (no USE) gets it.
# usage: hpf_library.sh PGHPF MPIEXEC FIXTURES
set -u
pghpf=$1 mpiexec=$2 fix=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail=0 pass=0
expect() {  # expect NAME STATUS REGEX COMMAND...: the status, and a line matching
  local name=$1 status=$2 regex=$3; shift 3
  timeout 120 "$@" >"$name.out" 2>&1
  local rc=$?
  if [ "$rc" -ne "$status" ]; then echo "FAILED: $name ended with $rc"; cat "$name.out"; fail=$((fail + 1))
  elif [ -n "$regex" ] && ! grep -Eq "$regex" "$name.out"; then echo "FAILED: $name: no /$regex/ in"; cat "$name.out"; fail=$((fail + 1))
  else pass=$((pass + 1)); fi
}
mpirun=("$mpiexec" --allow-run-as-root --oversubscribe -np 3)

expect build 0 '' "$pghpf" -Mfree -o library "$fix/library.hpf"
expect alone 0 '^hpf library: all [0-9]+ checks hold$' ./library 1
expect three 0 '^hpf library: all [0-9]+ checks hold$' "${mpirun[@]}" ./library 3
[ "$(grep -c 'checks hold' three.out)" -eq 3 ] && pass=$((pass + 1)) || { echo "FAILED: not every process"; fail=$((fail + 1)); }
expect badindex 1 'hpf_library: SUM_SCATTER: INDX1 holds 4, outside 1:3' ./library 1 badindex
expect shortmap 1 'hpf_library: HPF_MAP_ARRAY: MAP_ARRAY is shorter than the axis' ./library 1 shortmap
expect baddim 1 'hpf_library: HPF_NUMBER_MAPPED: DIM is 4, outside 1:3' ./library 1 baddim

cat >shape.hpf <<'HPF'
program shape
  integer :: s(1)
  s = PROCESSORS_SHAPE()
  print '(a,i0,a,i0)', 'shape ', s(1), ' of ', number_of_processors()
end program shape
HPF
expect shape-build 0 '' "$pghpf" -Mfree -o shape shape.hpf
expect shape-three 0 '^shape 3 of 3$' "${mpirun[@]}" ./shape

echo "hpf library: $pass passed, $fail failed"
[ "$fail" -eq 0 ]
