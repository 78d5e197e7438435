#!/usr/bin/env bash
# Runs of the particle-in-cell program with the parse-tree server stand-in:
# alone, on three processes, and steered through the front-end client.
# Usage: pic_runs.sh CASE BINDIR MPIRUN...
set -euo pipefail
case_name=$1 bin=$2
shift 2
mpirun=("$@")
source "$(dirname "$0")/../support/run_lib.sh"
start_ptserver "$bin/pic1d.tables"
export HPF_PTSERVER_PORT=$ptport USERDIR=$work

# Runs the program; $1 log file, $2 process count (0: alone), rest env.
run() {
  local log=$1 np=$2
  shift 2
  if [ "$np" = 0 ]; then
    env "$@" timeout 120 "$bin/beps1k" "$(free_port)" >"$log" 2>&1 || fail "run $log failed"
  else
    env "$@" timeout 120 "${mpirun[@]}" -np "$np" "$bin/beps1k" "$(free_port)" >"$log" 2>&1 ||
      fail "run $log failed"
  fi
}

# Output lines of one whole run of one process: 8 set-up lines, 10 per step,
# the closing line; energy conserved; no particle lost.
check_run() {
  local log=$1 n=$2
  [ "$(grep -c '^ *beg ' "$log")" = "$n" ] || fail "$log: beg lines"
  for want in "after decomp:1" "after fft:1" "after loop:1" "after pistr1:2" "after ppois:26" \
    "after cppfp:50" "after ifft:25" "after dfft:25" "after ppush:25" "after pmove:25" \
    "after pdost:26" "t = :25" "energies =:25" "total elapsed time:1"; do
    local text=${want%:*} count=${want##*:}
    [ "$(grep -c "$text" "$log")" = $((count * n)) ] || fail "$log: $text not $((count * n)) times"
  done
  for t in $(seq 0 24); do grep -q "^ *t = *$t$" "$log" || fail "$log: no step $t"; done
  ! grep -q "number error\|overflow error" "$log" || fail "$log: particles lost"
  grep "energies =" "$log" | awk '
    { w = $6; k = $7; t = $8
      if (NR == 1) { t0 = t; if (w > 1e-6 || w < 0) bad = "field energy at step 0: " w }
      if (w + k - t > 1e-2 || t - w - k > 1e-2) bad = "total is not field + kinetic"
      d = (t - t0) / t0; if (d < 0) d = -d; if (d > 1e-4) bad = "total energy drifts: " t " from " t0
      if (k < 8900 || k > 9100) bad = "kinetic energy " k }
    END { if (bad != "") { print bad; exit 1 } }' || fail "$log: energies"
}

case $case_name in
alone_and_three)
  run alone.log 0 HPF_STOP_AT_START=0
  check_run alone.log 1
  # The field grows from the beam: the last step has far more field energy.
  grep "energies =" alone.log | awk 'END { if ($6 < 1.0) exit 1 }' ||
    fail "no field energy from the beam"
  # Each process's output apart: mpirun may cut lines of several processes.
  mpirun+=(--output-filename "$work/ranks")
  run three.log 3 HPF_STOP_AT_START=0
  for r in 0 1 2; do
    cp "$work/ranks/1/rank.$r/stdout" "rank$r.log"
    check_run "rank$r.log" 1
    diff <(grep "energies =" alone.log) <(grep "energies =" "rank$r.log") ||
      fail "energies of process $r differ from those of one process"
  done
  ;;
steered)
  port=$(free_port)
  timeout 120 "${mpirun[@]}" --output-filename "$work/ranks" -np 2 "$bin/beps1k" "$port" >prog.log 2>&1 &
  prog=$!
  pids+=($prog)
  client() { timeout 60 "$bin/steerclient" -p "$port" -t 60 "$@"; }
  client where break 364 resume where get itime_1 get nx >client.log 2>&1 || fail "client failed"
  # A named constant cannot be set; the program stays stopped.
  ! client set nx 5 >refused.log 2>&1 || fail "a constant was set"
  grep -q "set nx refused" refused.log || fail "no refusal message"
  client set itime_1 24 get itime_1 resume where get itime_1 get velocity resume >>client.log 2>&1 ||
    fail "second client failed"
  wait "$prog" || fail "program failed"
  for want in "stopped at line 200 of beps1k in pic1d.f" "stopped at line 364 of beps1k" \
    "^itime_1 type 551 = 1$" "^nx type 551 = 128$" "^itime_1 type 551 = 24$" "^itime_1 type 551 = 25$" \
    "^velocity type 552 (3094,2) = "; do
    grep -q "$want" client.log || fail "client output lacks: $want"
  done
  # Steps 1 to 23 were skipped: two steps on each process.
  for r in 0 1; do
    out=$work/ranks/1/rank.$r/stdout
    cp "$out" "rank$r.log"
    [ "$(grep -c "energies =" "$out")" = 2 ] || fail "process $r did not skip the steps"
    grep -q "^ *t = *24$" "$out" || fail "no step 24 on process $r"
    ! grep -q "^ *t = *1$" "$out" || fail "step 1 ran on process $r"
  done
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "PASS: $case_name"
