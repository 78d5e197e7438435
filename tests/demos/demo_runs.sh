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
  rm -rf "$log.ranks"
  if [ "$np" = 1 ]; then
    HPF_STOP_AT_START=0 timeout 120 "$@" >"$log" 2>&1 || fail "$* failed"
  else
    HPF_STOP_AT_START=0 timeout 120 "${mpirun[@]}" -np "$np" --output-filename "$PWD/$log.ranks" "$@" >"$log" 2>&1 ||
      fail "$* on $np failed"
  fi
}

# start NP LOG PROGRAM ARGS...: starts a run that stops at its first hook.
start() {
  local np=$1 log=$2
  shift 2
  rm -rf "$log.ranks"
  if [ "$np" = 1 ]; then
    timeout 120 "$@" >"$log" 2>&1 &
  else
    timeout 120 "${mpirun[@]}" -np "$np" --output-filename "$PWD/$log.ranks" "$@" >"$log" 2>&1 &
  fi
  prog=$!
  pids+=($prog)
}

client() { timeout 60 "$bin/steerclient" -p "$port" -t 60 "$@"; }

# count LOG PATTERN: number of lines matching. A run on several processes is
# counted from each process's own output: mpirun may cut one process's lines
# with another's in the merged log.
count() {
  if [ -d "$1.ranks" ]; then
    cat "$1".ranks/*/rank.*/stdout | grep -c -- "$2" || true
  else
    grep -c -- "$2" "$1" || true
  fi
}

want() { grep -q -- "$2" "$1" || fail "$1 lacks: $2"; }

# Value of a scalar in a client log ("name type T = V").
value() { sed -n "s/^$2 type [0-9]* = //p" "$1" | tail -1; }

# Client commands that step through N more hooks, each reported by where.
steps() { for _ in $(seq "$1"); do printf '%s\n' step where; done; }

# hooks LOG EXPECTED...: the stops reported in LOG, as routine:line, are the
# expected ones in order.
hooks() {
  local log=$1
  shift
  local got
  got=$(sed -n 's/^stopped at line \([0-9]*\) of \([A-Za-z]*\) in .*/\2:\1/p' "$log" | tr '\n' ' ')
  [ "$got" = "$* " ] || fail "hooks of $log: got $got; expected $*"
}


# vexpo_run FIRST... -- SECOND...: morvash on 2 processes; the client commands
# FIRST bring ndelay from 6000000 to 300 after its default is set, SECOND to
# 0 for the third phase; the fields and the printed sums are then checked.
vexpo_run() {
  local first=() second=()
  while [ "$1" != -- ]; do first+=("$1"); shift; done
  shift
  second=("$@")
  start_ptserver "$bin/vexpo.prj"
  port=$(free_port)
  start 2 prog.log "$bin/morvash" "$port" 127.0.0.1 "$ptport"
  client break 46 resume get ndelay "${first[@]}" break 117 resume get k get sigma \
    "${second[@]}" break 125 resume get timei get c get resulti resume >client.log 2>&1 ||
    fail "client failed"
  wait "$prog" || fail "program failed"
  want client.log "^ndelay type 551 = 6000000$"
  want client.log "^k type 551 = 40$"
  want client.log "^timei type 553 = 140$"
  want client.log "^resulti type 553 = 1$"
  python3 - <<'PY' || fail "sums or fields"
import glob, math, re
log = open("client.log").read()
sigma = float(re.search(r"^sigma type 553 = (.*)$", log, re.M).group(1))
assert abs(sigma - 25.0) < 1e-9, sigma
c = [float(v) for v in re.search(r"^c type 553 \(100\) = (.*)$", log, re.M).group(1).split()]
want = [0.01 * math.sin(40 + i * 0.314) for i in range(1, 101)]
assert all(abs(g - w) <= 1e-9 * abs(w) + 1e-14 for g, w in zip(c, want)), "c"
s = 1.0 + sum(math.sqrt(2.34 + 1.34 * i) / math.sqrt(3.45 * i - 1.34) for i in range(1, 301))
# Each process's own output: mpirun may cut one process's line with another's.
ranks = sorted(glob.glob("prog.log.ranks/*/rank.*/stdout"))
text = "".join(open(f).read() for f in ranks) if ranks else open("prog.log").read()
sums = [float(v) for v in re.findall(r"^ +([0-9.E+-]+) *$", text, re.M)]
assert len(sums) == 2 * 140, len(sums)
assert sums.count(1.0) == 2 * 101, sums
assert all(abs(v - s) < 1e-9 * s for v in sums if v != 1.0), (s, sums[:4])
PY
}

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
  vexpo_run set ndelay 300 -- set ndelay 0
  ;;
typed)
  # morvash on 2 processes, steered by typed statements: they change ndelay
  # as vexpo's settings do, and the printed sums follow it.
  export TMPDIR=$work
  cp "$here/../../demos/vexpo/vexpo.hpf" .
  "$bin/glenpar" vexpo.hpf >glenpar.log 2>&1 || fail "glenpar vexpo.hpf"
  export HPF_PROGRAM_DEP=$work/vexpo.dep PATH=$bin:$PATH
  vexpo_run eval $'ndelay = ndelay / 20000\n' get ndelay -- eval $'ndelay = ndelay - 300\n'
  [ "$(count client.log '^eval -1 0$')" = 2 ] || fail "the typed statements did not both run"
  want client.log "^ndelay type 551 = 300$"
  # Every other program with the newer call set, on 2 processes, runs a
  # typed statement at its first stop: program, source, tables, statement,
  # variable and the value then read back.
  while read -r p src tables stmt var val; do
    cp "$here/../../demos/$src" .
    b=$(basename "$src")
    "$bin/glenpar" "$b" >glenpar.log 2>&1 || fail "glenpar $b"
    export HPF_PROGRAM_DEP=$work/${b%%.*}.dep
    start_ptserver "$bin/$tables"
    port=$(free_port)
    if [ "$p" = beps1k ]; then
      HPF_PTSERVER_PORT=$ptport start 2 $p.log "$bin/$p" "$port"
    else
      start 2 $p.log "$bin/$p" "$port" 127.0.0.1 "$ptport"
    fi
    client eval "$stmt"$'\n' get "$var" resume >c_$p.log 2>&1 || fail "client of $p failed"
    wait "$prog" || fail "$p failed"
    want c_$p.log '^eval -1 0$'
    want c_$p.log "^$var type [0-9]* = $val\$"
  done <<'CASES'
steertest steertest/steertest.hpf steertest.prj n=5 n 5
pellick gauss/gauss3d.hpf gauss3d.prj sigma=2.5d0 sigma 2.5
dornby gauss/new_gauss2d.hpf new_gauss2d.prj sigma=2.5d0 sigma 2.5
saffrel gauss/gauss2d.hpf gauss2d.prj sigma=2.5d0 sigma 2.5
beps1k pic/pic1d.f pic1d.tables j=7 j 7
CASES
  ;;
halvor)
  # halvor's own main program, alone and on 3 processes, stepped through its
  # 24 hooks: its grid starts as zeros, so one sweep ends the relaxation.
  start_ptserver "$bin/halvor.prj"
  export HPF_PTSERVER_PORT=$ptport
  for np in 1 3; do
    port=$(free_port)
    start $np h$np.log "$bin/halvor" "$port"
    # shellcheck disable=SC2046
    client where list - get X get surface $(steps 23) get count get maxErr get surface resume \
      >c$np.log 2>&1 || fail "client on $np failed"
    wait "$prog" || fail "halvor on $np failed"
    hooks c$np.log Laplace:{43,44,45,46,47,48,50,51,53,61,62,63,64,65,69,70,71,72,74,76,77,78,79,81}
    want c$np.log "^variables: yyless count X Y Z U Q R T k S_ID s_id1 surface temp dummy epsilon maxErr ndims useless uint dims xcoor i j tempval$"
    want c$np.log "^X type 552 (100) = 0 0 0 "
    [ "$(count c$np.log "^surface type 552 (6,6) = 0\( 0\)\{35\}$")" = 2 ] || fail "grid not zero on $np"
    [ "$(value c$np.log count)" = 1 ] && [ "$(value c$np.log maxErr)" = 0 ] || fail "not one sweep on $np"
    [ "$(count h$np.log '^ ITERATION:')" = $np ] || fail "sweeps on $np"
    for line in '^ *6 \*\* *6$' '^ ITERATION: *0$' '^ *0  *0.0*  *$' 'end of loop'; do
      [ "$(count h$np.log "$line")" = $np ] || fail "$line: not once per process on $np"
    done
    [ "$(count h$np.log 'init done')" = 0 ] || fail "Init called on $np"
  done
  ;;
halvor_other)
  # halvor's other link, alone and on 3 processes: stepped through the main
  # program's first hooks, the whole of Init and two sweeps, then from a
  # breakpoint behind the loop to its end. Init's SAVEd distributed tempx
  # starts as zeros and ends as the grid.
  start_ptserver "$bin/halvor_other.prj"
  export HPF_PTSERVER_PORT=$ptport
  init_fill=""
  for _ in 1 2 3 4; do init_fill+="20 21 22 23 21 22 23 21 22 23 21 22 23 24 "; done
  expect=(Laplace:{41,42,43,44,45,46,48,49,51,55})
  for l in 16 17 19 $init_fill 26 27 28 29 30 31 32 33; do expect+=("Init:$l"); done
  expect+=(Laplace:{58,59,60} Laplace:{61,62,66,67,68,69,71,73} Laplace:{61,62,66,67,68,71,73} Laplace:{74,75,76,78})
  for np in 1 3; do
    port=$(free_port)
    start $np o$np.log "$bin/halvor_other" "$port"
    # shellcheck disable=SC2046
    client where $(steps 10) get tempx $(steps 65) get tempx get surface $(steps 19) \
      break 74 resume where $(steps 3) get count get surface resume >c$np.log 2>&1 ||
      fail "client on $np failed"
    wait "$prog" || fail "halvor_other on $np failed"
    hooks c$np.log "${expect[@]}"
    python3 - c$np.log <<'PY' || fail "tempx and the grid on $np"
import re, sys
log = open(sys.argv[1]).read()
arrays = lambda name: [[float(v) for v in m.split()] for m in re.findall(r"^%s type 552 \(6,6\) = (.*)$" % name, log, re.M)]
tempx, surface = arrays("tempx"), arrays("surface")
assert tempx[0] == [0.0] * 36, "tempx does not start as zeros"
assert tempx[1] == surface[0], "tempx is not the grid"
grid = lambda s, i, j: s[(i - 1) + 6 * (j - 1)]
for s in surface:
    assert all(grid(s, i, j) == 0 for i in range(1, 7) for j in (1, 6)), "border"
    assert all(grid(s, i, j) == 0 for i in (1, 6) for j in range(1, 7)), "border"
    assert all(0 < grid(s, i, j) < 10000 for i in range(2, 6) for j in range(2, 6)), "interior"
PY
    n=$(value c$np.log count)
    [ "$(count o$np.log '^ ITERATION:')" = $((np * n)) ] || fail "not $n sweeps per process on $np"
    for line in '^ *6 \*\* *6$' 'Init - rand OK' 'init done' 'end of loop' '^ ITERATION: *0$'; do
      [ "$(count o$np.log "$line")" = $np ] || fail "$line: not once per process on $np"
    done
  done
  ;;
shared_runtime)
  # Every demonstration program binds the run-time entry points at load time
  # from the shared libraries of the build, and defines none of them itself
  # (beps1k keeps the older two-argument start-up in its own link), but for
  # the quick paths of the hook and the registration, which a program linked
  # with -lbrisel -lquorlis takes into its own code.
  lib=$(cd "$bin/../lib" && pwd)
  loads() { ldd "$bin/$1" >ldd.out && grep -q "lib$2.so => $lib/lib$2.so" ldd.out || fail "$1 does not load lib$2.so"; }
  defines() { nm -D --defined-only "$1" >nm.out && grep -q " [TW] $2\$" nm.out; }
  for p in steertest beps1k pellick dornby saffrel morvash laplace halvor halvor_other; do
    case $p in
    laplace | halvor*) libs="mossrin brisel tokrane" ;;
    *) libs="brisel quorlis tokrane" ;;
    esac
    for l in $libs; do loads $p $l; done
    for sym in hpf_server_ register_var_ init_hpf_server_ setjmp_ callFuncDynamic distribute_oneitem_; do
      [ "$p:$sym" = beps1k:init_hpf_server_ ] && continue
      case "$libs:$sym" in
      brisel*:hpf_server_ | brisel*:register_var_)
        defines "$bin/$p" $sym || fail "$p lacks the quick $sym"
        continue
        ;;
      esac
      ! defines "$bin/$p" $sym || fail "$p defines $sym"
    done
  done
  for sym in hpf_server_ register_var_ init_hpf_server_ callFuncDynamic distribute_oneitem_ copys; do
    defines "$lib/libbrisel.so" $sym || fail "libbrisel.so lacks $sym"
  done
  defines "$lib/libbrisel.so" yylex && fail "libbrisel.so has its own lexer"
  for l in quorlis mossrin; do
    for sym in server DoWeStopHere setjmp_ connectsock java_ser_; do
      defines "$lib/lib$l.so" $sym || fail "lib$l.so lacks $sym"
    done
  done
  for sym in init_hpf_server_ register_var_; do
    defines "$lib/libmossrin.so" $sym || fail "libmossrin.so lacks the older $sym"
    ! defines "$lib/libquorlis.so" $sym || fail "libquorlis.so has $sym"
  done
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "PASS: $case_name"
