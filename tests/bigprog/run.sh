#!/usr/bin/env bash
# A generated program of many routines (gen.py) through the chain with one
# call set, steered on 3 processes: at a breakpoint in the routine entered
# last, whose variables are the last registered, get must show what the
# program printed, and a set and a typed statement (in a routine past the
# 300th) must reach what every process prints after it.
# Usage: run.sh batch|later BINDIR SRCDIR ROUTINES VARS "MPIRUN..." LINK...
set -uo pipefail
nroutines=$4 nvars=$5
source "$(dirname "$0")/../support/run_lib.sh"
chain_args "$1" "$2" "$3" "${@:6}"
SECONDS=0
stamp() { echo "$1: ${SECONDS}s" >>times.log; }

# Files of at most ten routines, shorter than the main program (gen.py), so
# that the breakpoint's line is in no other file.
python3 "$src/gen.py" . "$nroutines" "$nvars" $(( (nroutines + 9) / 10 )) || fail "the generator failed"
mapfile -t files <list
kettrin list >kettrin.log 2>&1 || fail "kettrin failed"
stamp kettrin
if [ "$mode" = later ]; then
  steerpass list.prj >steerpass.log 2>&1 || fail "steerpass failed"
  stamp steerpass
fi
inst=()
for f in "${files[@]}"; do inst+=("instrumented_${f%%.*}.hpf"); done
pghpf -o prog "${inst[@]}" "${link[@]}" >pghpf.log 2>&1 || fail "pghpf failed"
stamp pghpf
nreg=$(cat "${inst[@]}" | grep -ci 'call hpf_register_var')
[ "$nreg" -gt 2000 ] || fail "only $nreg registrations"

start_ptserver list.prj
line=$(grep -n '! stop here' main.f90 | cut -d: -f1)
port=$(free_port)
timeout 400 "${mpirun[@]}" -np 3 ./prog "$port" 127.0.0.1 "$ptport" "USERDIR=$PWD" >run.log 2>&1 &
prog=$!
pids+=($prog)
timeout 380 steerclient -p "$port" -t 120 break "$line" resume where get lv_1 get lv_2 set lv_1 1234 \
  eval 'lv_2 = lv_2 + 100' resume \
  >client.log 2>&1 || fail "the client failed"
wait "$prog" || fail "the steered run failed"
stamp run
grep -q "stopped at line $line of last_unit in main.f90" client.log || fail "no stop at line $line"
printed=$(sed -En 's/^value_before +([0-9]+)$/\1/p' run.log | sort -u)
[ "$printed" = 41 ] || fail "the program printed '$printed' before the stop"
grep -Eq "^lv_1 type 551 = $printed\$" client.log || fail "get lv_1 does not show the printed $printed"
grep -Eq '^lv_2 type 551 = 7$' client.log || fail "get lv_2 wrong"
grep -Eq '^eval -1 0$' client.log || fail "the typed statement did not run"
[ "$(grep -Ec '^value_after +1234 +108$' run.log)" = 3 ] || fail "the set value and the typed statement's did not reach every process"
grep -q 'register_var' run.log && fail "registration messages in the program's output"
[ "$(grep -Ec '^acc ' run.log)" = 3 ] || fail "the program's sum is missing"
echo "bigprog $mode: $nreg registrations, ok"
cat times.log
