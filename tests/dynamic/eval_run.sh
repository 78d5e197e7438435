#!/usr/bin/env bash
# A steered run on 3 processes: the client stops the program at line 32,
# has it run two typed statements and a third that does not compile, reads
# the array back and resumes; every process prints the new sum.
# Usage: eval_run.sh BINDIR SRCDIR MPIRUN...
set -euo pipefail
bin=$1 src=$2
shift 2
mpirun=("$@")
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

fail() { echo "FAIL: $*"; for f in "$work"/*.log; do echo "== $f"; cat "$f"; done; exit 1; }

cp "$src/evaltest.hpf" .
"$bin/glenpar" evaltest.hpf >glenpar.log 2>&1 || fail "glenpar failed"
export HPF_PROGRAM_DEP=$work/evaltest.dep

: >pt.log
echo evaltest.dep >evaltest.prj
"$bin/ptserver" evaltest.prj >pt.log 2>&1 &
pids+=($!)
ptport=
for _ in $(seq 100); do
  ptport=$(sed -n 's/^ptserver: port //p' pt.log || true)
  [ -n "$ptport" ] && break
  sleep 0.1
done
[ -n "$ptport" ] || fail "ptserver did not start"

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
timeout 200 "${mpirun[@]}" -np 3 "$bin/evaltest" "$port" 127.0.0.1 "$ptport" "USERDIR=$work" >prog.log 2>&1 &
prog=$!
pids+=($prog)

timeout 180 "$bin/steerclient" -p "$port" -t 120 break 32 resume where \
  eval $'a(3) = a(3) + 97.0d0\n' eval $'a(8) = 2 * a(8)\ntotal = -1\n' eval $'a(1) = = 2\n' \
  get a resume >client.log 2>&1 || fail "client failed"
wait "$prog" || fail "program failed"

grep -q "stopped at line 32 of evaltest" client.log || fail "no stop at line 32"
[ "$(grep -c '^eval -1 0$' client.log)" = 2 ] || fail "the two statements did not both run"
grep -q '^eval -2 [1-9]' client.log || fail "the bad statement was not refused by the compiler"
grep -q "^a type 553 (8) = 1 2 100 4 5 6 7 16$" client.log || fail "client did not read the new values"
for p in 0 1 2; do
  grep -q "processor *$p: total = *141.00 " prog.log || fail "processor $p did not print total 141"
done
echo "eval_run: ok"
