#!/usr/bin/env bash
# Runs of the demonstration programs, alone and on several processes, plain
# and steered. Usage: demo_runs.sh CASE BINDIR MPIRUN...
set -euo pipefail
case_name=$1 bin=$2
here=$(cd "$(dirname "$0")" && pwd)
shift 2
mpirun=("$@")
source "$(dirname "$0")/../support/run_lib.sh"
export USERDIR=$work

# run NP LOG PROGRAM ARGS...: runs to the end without stopping (NP 1: alone).
run() {
  local np=$1 log=$2
  shift 2
  if [ "$np" = 1 ]; then
    HPF_STOP_AT_START=0 timeout 120 "$@" >"$log" 2>&1 || fail "$* failed"
  else
    HPF_STOP_AT_START=0 timeout 120 "${mpirun[@]}" -np "$np" "$@" >"$log" 2>&1 || fail "$* on $np failed"
  fi
}

# start NP LOG PROGRAM ARGS...: starts a run that stops at its first hook.
start() {
  local np=$1 log=$2
  shift 2
  timeout 120 "${mpirun[@]}" -np "$np" "$@" >"$log" 2>&1 &
  prog=$!
  pids+=($prog)
}

client() { timeout 60 "$bin/steerclient" -p "$port" -t 60 "$@"; }

# count LOG PATTERN: number of lines matching.
count() { grep -c -- "$2" "$1" || true; }

want() { grep -q -- "$2" "$1" || fail "$1 lacks: $2"; }

# Value of a scalar in a client log ("name type T = V").
value() { sed -n "s/^$2 type [0-9]* = //p" "$1" | tail -1; }

case $case_name in
laplace)
  # The two-argument start-up needs the parse-tree server's port setting.
  set +e
  "$bin/laplace" "$(free_port)" >noport.log 2>&1
  status=$?
  set -e
  [ "$status" != 0 ] || fail "start-up without HPF_PTSERVER_PORT ended with status 0"
  want noport.log "HPF_PTSERVER_PORT is not set"
  start_ptserver "$bin/laplace.prj"
  export HPF_PTSERVER_PORT=$ptport
  for np in 1 3; do
    run $np l$np.log "$bin/laplace" "$(free_port)"
    [ "$(count l$np.log '^ *6 \*\* *6$')" = $np ] || fail "size line on $np"
    for line in 'Init - rand OK' 'init done' 'end of loop' '^ ITERATION: *0$' '^ *0  '; do
      [ "$(count l$np.log "$line")" = $np ] || fail "$line: not once per process on $np"
    done
    iters=$(count l$np.log '^ ITERATION:')
    [ $((iters % np)) = 0 ] && [ "$iters" -gt $((50 * np)) ] || fail "$iters sweeps on $np processes"
  done
  ;;
laplace_steered)
  # Stopped after epsilon is set: a looser tolerance ends the relaxation
  # early; the borders stay 0 and the result is gathered from 3 processes.
  start_ptserver "$bin/laplace.prj"
  export HPF_PTSERVER_PORT=$ptport
  port=$(free_port)
  start 3 prog.log "$bin/laplace" "$port"
  client where break 51 resume get epsilon set epsilon 1 break 78 resume where \
    get count get maxErr get surface get dummy list - resume >client.log 2>&1 || fail "client failed"
  wait "$prog" || fail "program failed"
  want client.log "stopped at line 41 of Laplace in laplace.f"
  want client.log "^epsilon type 553 = 9.99999997"
  want client.log "stopped at line 78 of Laplace in laplace.f"
  want client.log "^variables: count X Y Z U Q R T k S_ID s_id1 surface temp dummy epsilon maxErr"
  err=$(value client.log maxErr)
  n=$(value client.log count)
  python3 - "$err" "$n" <<'PY' || fail "maxErr $err after $n sweeps"
import sys
err, n = float(sys.argv[1]), int(sys.argv[2])
assert 1e-3 < err <= 1.0 and 1 <= n < 80, (err, n)
PY
  [ "$(count prog.log '^ ITERATION:')" = $((3 * n)) ] || fail "not $n sweeps per process"
  python3 - <<'PY' || fail "gathered arrays"
import re
log = open("client.log").read()
s = [float(v) for v in re.search(r"^surface type 552 \(6,6\) = (.*)$", log, re.M).group(1).split()]
grid = lambda i, j: s[(i - 1) + 6 * (j - 1)]
assert all(grid(i, j) == 0 for i in range(1, 7) for j in (1, 6)), "border"
assert all(grid(i, j) == 0 for i in (1, 6) for j in range(1, 7)), "border"
assert all(0 < grid(i, j) < 10000 for i in range(2, 6) for j in range(2, 6)), "interior"
d = [float(v) for v in re.search(r"^dummy type 552 \(7,5,5\) = (.*)$", log, re.M).group(1).split()]
want = [i + j + k for k in range(-3, 2) for j in range(1, 6) for i in range(-2, 5)]
assert d == want, "dummy"
PY
  ;;
gauss)
  # pellick on 3 processes, steered: offset moved before the fields are
  # computed; every gathered field at the end follows the formulas with it.
  start_ptserver "$bin/gauss3d.prj"
  port=$(free_port)
  start 3 prog.log "$bin/pellick" "$port" 127.0.0.1 "$ptport"
  client where break 34 resume get offset set offset 7.5 >client.log 2>&1 || fail "client failed"
  # a named constant cannot be set
  ! client set asize 3 >refused.log 2>&1 || fail "asize was set"
  want refused.log "set asize refused"
  client break 100 resume where get sigma get k get timei get asize get a get b get c \
    get p1x get p1y get p1z resume >>client.log 2>&1 || fail "client failed"
  wait "$prog" || fail "program failed"
  want client.log "stopped at line 29 of test2d_gauss3d in gauss3d.f"
  want client.log "^offset type 553 = 12.5$"
  want client.log "stopped at line 100 of test2d_gauss3d in gauss3d.f"
  want client.log "^k type 551 = 31$"
  want client.log "^timei type 553 = 31$"
  want client.log "^asize type 551 = 25$"
  python3 "$here/gauss_check.py" pellick client.log || fail "fields of pellick"
  # saffrel alone and on 3 processes; dornby on 2, stopped at its end.
  start_ptserver "$bin/gauss2d.prj"
  for np in 1 3; do
    run $np s$np.log "$bin/saffrel" "$(free_port)" 127.0.0.1 "$ptport"
    for l in $(seq 1 19); do
      [ "$(count s$np.log "^ l  *$l$")" = $np ] || fail "saffrel on $np: line l $l"
    done
  done
  start_ptserver "$bin/new_gauss2d.prj"
  port=$(free_port)
  start 2 dornby.log "$bin/dornby" "$port" 127.0.0.1 "$ptport"
  client break 67 resume get k get sigma get timei get a get b get c resume >dclient.log 2>&1 ||
    fail "dornby client failed"
  wait "$prog" || fail "dornby failed"
  want dclient.log "^k type 551 = 31$"
  python3 "$here/gauss_check.py" dornby dclient.log || fail "fields of dornby"
  ;;
oldserver)
  # Requests to the built-in server, alone and on 3 processes; the program
  # serves until it is stopped (unbuffered, so that its output survives).
  export GFORTRAN_UNBUFFERED_PRECONNECTED=y
  for np in 1 3; do
    export HPF_OLDSERVER_PORT=$(free_port)
    if [ $np = 1 ]; then
      timeout 120 "$bin/quennet" >q$np.log 2>&1 &
    else
      timeout 120 "${mpirun[@]}" -np $np "$bin/quennet" >q$np.log 2>&1 &
    fi
    q=$!
    pids+=($q)
    python3 "$here/oldserver_client.py" "$HPF_OLDSERVER_PORT" >c$np.log 2>&1 || fail "client on $np"
    kill $q
    wait $q || true
    [ "$(count q$np.log '^ *16 \*\* *16$')" = $np ] || fail "size line on $np"
    want q$np.log "variable =Surface with scope = 0 id= 0 was registered totalsize=1024 javalen = 1024"
    want q$np.log "I could'nt find the variable = surface with scope=0"
    want q$np.log "I am here in copy2DFloat size(a)  *16  *16"
    want q$np.log "item\[255\] = 256.000000"
  done
  ;;
vexpo)
  # morvash on 2 processes: the delay is steered down after its default is
  # set, and to 0 for the third phase; the printed sums follow ndelay.
  start_ptserver "$bin/vexpo.prj"
  port=$(free_port)
  start 2 prog.log "$bin/morvash" "$port" 127.0.0.1 "$ptport"
  client break 46 resume get ndelay set ndelay 300 break 117 resume get k get sigma \
    set ndelay 0 break 125 resume get timei get c get resulti resume >client.log 2>&1 ||
    fail "client failed"
  wait "$prog" || fail "program failed"
  want client.log "^ndelay type 551 = 6000000$"
  want client.log "^k type 551 = 40$"
  want client.log "^timei type 553 = 140$"
  want client.log "^resulti type 553 = 1$"
  python3 - <<'PY' || fail "sums or fields"
import math, re
log = open("client.log").read()
sigma = float(re.search(r"^sigma type 553 = (.*)$", log, re.M).group(1))
assert abs(sigma - 25.0) < 1e-9, sigma
c = [float(v) for v in re.search(r"^c type 553 \(100\) = (.*)$", log, re.M).group(1).split()]
want = [0.01 * math.sin(40 + i * 0.314) for i in range(1, 101)]
assert all(abs(g - w) <= 1e-9 * abs(w) + 1e-14 for g, w in zip(c, want)), "c"
s = 1.0 + sum(math.sqrt(2.34 + 1.34 * i) / math.sqrt(3.45 * i - 1.34) for i in range(1, 301))
sums = [float(v) for v in re.findall(r"^ +([0-9.E+-]+) *$", open("prog.log").read(), re.M)]
assert len(sums) == 2 * 140, len(sums)
assert sums.count(1.0) == 2 * 101, sums
assert all(abs(v - s) < 1e-9 * s for v in sums if v != 1.0), (s, sums[:4])
PY
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "PASS: $case_name"
