#!/usr/bin/env bash
# A user's program from source to a steered run, with no hand edits.
# Usage: chain_run.sh batch|later BINDIR SRCDIR "MPIRUN..." LINK...
#   batch: kettrin LIST (the batch instrumenter's older call set)
#   later: kettrin LIST, then steerpass LIST.prj (the newer call set)
# Then pghpf links instrumented_*.hpf, ptserver serves LIST.prj, the program
# runs on 3 processes and the client stops it at a breakpoint in the main
# program, lists its variables, gets and sets the distributed array and the
# scalar, calls a visualisation routine, resumes to a second breakpoint, runs
# a typed statement there and steps into the subroutine.
set -uo pipefail
source "$(dirname "$0")/../support/run_lib.sh"
chain_args "$@"

cp "$src/main.f90" "$src/sub.f90" .
printf 'main.f90\nsub.f90' >chain.list # the last line has no newline
kettrin chain.list >kettrin.log 2>&1 || fail "kettrin failed"
for f in main.dep sub.dep chain.list.prj instrumented_main.hpf instrumented_sub.hpf; do
  [ -s "$f" ] || fail "kettrin left no $f"
done
if [ "$mode" = later ]; then
  steerpass chain.list.prj >steerpass.log 2>&1 || fail "steerpass failed"
  grep -q 'hpf_start_server' instrumented_main.hpf || fail "no start-up call in the main program"
  grep -qi 'LOCAL_a' instrumented_main.hpf || fail "no serial copy of a"
  grep -qi 'lbound' instrumented_main.hpf || fail "arrays registered without bounds"
  grep -q '"chain"//hpf_char(0)' instrumented_main.hpf || fail "unit names not NUL-terminated"
else
  grep -q 'use hpf_batch_calls' instrumented_sub.hpf || fail "the call set's module is not used"
  grep -qi '__DISTR_a__' instrumented_main.hpf || fail "no shadow of a"
fi
grep -qi 'implicit none' instrumented_main.hpf || fail "IMPLICIT NONE was lost"
[ -z "$(sed -n '/^ *forall/,/^ *end *forall/p' instrumented_main.hpf | grep -i 'call ')" ] ||
  fail "a call inside the FORALL construct"
cat instrumented_main.hpf instrumented_sub.hpf >sources.log
pghpf -o chainprog instrumented_*.hpf "${link[@]}" >pghpf.log 2>&1 || fail "pghpf failed"

start_ptserver chain.list.prj
# Lines of the main program: the first CALL, the second CALL.
l1=$(grep -n 'call total' main.f90 | sed -n '1s/:.*//p')
l2=$(grep -n 'call total' main.f90 | sed -n '2s/:.*//p')
# The batch call set registers variables only; the newer one named constants too.
named=()
[ "$mode" = later ] && named=(get n)
port=$(free_port)
timeout "$(scaled 240)" "${mpirun[@]}" -np 3 ./chainprog "$port" 127.0.0.1 "$ptport" "USERDIR=$work" \
  >program.log 2>&1 &
prog=$!
pids+=($prog)
timeout "$(scaled 60)" "$bin/steerclient" -p "$port" -t "$(scaled 60)" where >first.log 2>&1 || fail "no first stop"
timeout "$(scaled 200)" "$bin/steerclient" -p "$port" -t "$(scaled 120)" break "$l1" break "$l2" resume where list - \
  get a set a 10,20,30,40,50,60,70,80 get a set scale 2 "${named[@]}" get big get done get label \
  get small set small 300 get small \
  vis 'call java_ser_("w", a, a, a, a)' resume where \
  eval $'scale = 3\n' get scale step where resume >client.log 2>&1 || fail "client failed"
wait "$prog" || fail "program failed"

grep -q "stopped at line 12 of chain in main" first.log || fail "no stop at the first statement"
grep -q "stopped at line $l1 of chain" client.log || fail "no stop at line $l1"
grep -q "stopped at line $l2 of chain" client.log || fail "no stop at line $l2"
grep -Eq '^a type 552 \(8\) = 1 2 3 4 5 6 7 8$' client.log || fail "a was not read"
grep -Eq '^a type 552 \(8\) = 10 20 30 40 50 60 70 80$' client.log || fail "a was not set"
if [ "$mode" = later ]; then
  grep -Eq '^n type 551 = 8$' client.log || fail "the named constant was not read"
fi
grep -Eq '^big type 553 = 2.5$' client.log || fail "big was not read"
grep -Eq '^done type 555 = T$' client.log || fail "done was not read"
grep -Eq "^label type 554 = 'chain'$" client.log || fail "label was not read"
# A 2-byte integer is read and written as two bytes.
grep -Eq '^small type 588 = 7$' client.log || fail "small was not read"
grep -Eq '^small type 588 = 300$' client.log || fail "small was not set"
[ "$(grep -Ec 'small +300$' program.log)" = 3 ] || fail "the set value of small did not reach every process"
grep -Eq '^variables: .*\ba\b.*\bscale\b' client.log || fail "no variable list"
grep -q 'java_ser_ window=w' vis_calls.log || fail "no visualisation call"
grep -q "stopped at line 7 of total in sub" client.log || fail "no step into total"
grep -Eq '^eval -1 0$' client.log || fail "the typed statement did not run"
grep -Eq '^scale type 552 = 3$' client.log || fail "the typed statement did not change scale"
[ "$(grep -Ec 'total +720\.' program.log)" = 3 ] || fail "the set values did not reach every process"
[ "$(grep -Ec 'total +1080\.' program.log)" = 3 ] || fail "the typed statement did not reach every process"
echo "chain_run $mode: ok"
