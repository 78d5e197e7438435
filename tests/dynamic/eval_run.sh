#!/usr/bin/env bash
# A steered run on 3 processes: the client stops the program at line 32,
# reads the array, has it run three typed statements (the first reads the
# serial copy that reading filled) and a fourth that does not compile, reads
# the array back and resumes; every process prints the new sum.
# Usage: eval_run.sh BINDIR SRCDIR MPIRUN...
set -euo pipefail
bin=$1 src=$2
shift 2
mpirun=("$@")
source "$(dirname "$0")/../support/run_lib.sh"

cp "$src/evaltest.hpf" .
"$bin/glenpar" evaltest.hpf >glenpar.log 2>&1 || fail "glenpar failed"
export HPF_PROGRAM_DEP=$work/evaltest.dep

echo evaltest.dep >evaltest.prj
start_ptserver evaltest.prj

port=$(free_port)
timeout 200 "${mpirun[@]}" -np 3 "$bin/evaltest" "$port" 127.0.0.1 "$ptport" "USERDIR=$work" >prog.log 2>&1 &
prog=$!
pids+=($prog)

timeout 180 "$bin/steerclient" -p "$port" -t 120 break 32 resume where \
  get a eval $'a(4) = LOCAL_a(4) + LOCAL_a(5)\n' eval $'a(3) = a(3) + 97.0d0\n' eval $'a(8) = 2 * a(8)\ntotal = -1\n' \
  >client.log 2>&1 || fail "client failed"
# A refused statement fails the client: the command after it is not sent.
st=0
timeout 180 "$bin/steerclient" -p "$port" -t 120 eval $'a(1) = = 2\n' resume >>client.log 2>&1 || st=$?
[ "$st" = 1 ] || fail "the client ended with $st after a refused statement"
grep -q '^steerclient: eval refused' client.log || fail "no message for the refused statement"
timeout 180 "$bin/steerclient" -p "$port" -t 120 get a resume >>client.log 2>&1 || fail "client failed"
wait "$prog" || fail "program failed"

grep -q "stopped at line 32 of evaltest" client.log || fail "no stop at line 32"
[ "$(grep -c '^eval -1 0$' client.log)" = 3 ] || fail "the three statements did not all run"
grep -q '^eval -2 [1-9]' client.log || fail "the bad statement was not refused by the compiler"
grep -q "^a type 553 (8) = 1 2 100 9 5 6 7 16$" client.log || fail "client did not read the new values"
for p in 0 1 2; do
  grep -q "processor *$p: total = *146.00 " prog.log || fail "processor $p did not print total 146"
done
echo "eval_run: ok"
