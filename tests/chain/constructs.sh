#!/usr/bin/env bash
# Programs with the constructs an instrumenter must place its calls around
# (modules with USE ... ONLY, SELECT CASE, FORALL, WHERE, NAMELIST, DATA,
# FORMAT, statement functions, internal and module procedures, interface
# blocks, labelled jump targets, a filter_ unit, mapped arrays of one name
# in several units and in a contained procedure), each built plainly and
# through the chain with one call set, then run alone and on 3 processes:
# the instrumented program must print what the plain one prints and end with
# its status. Two of them are steered: a module integer read and set, and
# breakpoints on the targets of an arithmetic IF.
# Usage: constructs.sh batch|later BINDIR SRCDIR "MPIRUN..." LINK...
set -uo pipefail
source "$(dirname "$0")/../support/run_lib.sh"
chain_args "$@"

# build NAME: plain program "plain", instrumented program "prog" (sources in
# the order of the list, so modules come before their users).
build() {
  local name=$1 d=$src/constructs/$1
  rm -rf "$work/$name" && mkdir "$work/$name" && cd "$work/$name" || fail "no directory for $name"
  cp "$d"/* .
  mapfile -t files <list
  pghpf -o plain "${files[@]}" >plain_build.log 2>&1 || fail "$name: the plain program did not build"
  kettrin list >kettrin.log 2>&1 || fail "$name: kettrin failed"
  if [ "$mode" = later ]; then
    steerpass list.prj >steerpass.log 2>&1 || fail "$name: steerpass failed"
  fi
  local inst=()
  for f in "${files[@]}"; do inst+=("instrumented_${f%%.*}.hpf"); done
  cat "${inst[@]}" >"$work/${name}_sources.log"
  pghpf -o prog "${inst[@]}" "${link[@]}" >"$work/${name}_pghpf.log" 2>&1 || fail "$name: pghpf failed"
}

# compare NAME: the same lines and status as the plain program, alone and on
# 3 processes.
compare() {
  local name=$1 rc_plain rc
  timeout "$(scaled 60)" ./plain >plain.out 2>&1
  rc_plain=$?
  for np in 1 3; do
    local port
    # A port another test took between its choice and the bind: run again
    # on a new one.
    for _ in 1 2 3; do
      port=$(free_port)
      if [ $np = 1 ]; then
        HPF_STOP_AT_START=0 timeout "$(scaled 120)" ./prog "$port" 127.0.0.1 "$ptport" "USERDIR=$PWD" >run$np.out 2>&1
      else
        HPF_STOP_AT_START=0 timeout "$(scaled 120)" "${mpirun[@]}" -np 3 ./prog "$port" 127.0.0.1 "$ptport" "USERDIR=$PWD" \
          >run$np.out 2>&1
      fi
      rc=$?
      grep -q "can't bind to $port port" run$np.out || break
    done
    [ "$rc" = "$rc_plain" ] || { cp run$np.out "$work/${name}_run$np.log"; fail "$name on $np: status $rc, plain $rc_plain"; }
    for _ in $(seq $np); do cat plain.out; done | sort >want$np
    program_lines run$np.out | sort >got$np
    diff want$np got$np >"$work/${name}_diff$np.log" || fail "$name on $np: output differs from the plain program's"
  done
}

# steer NAME CLIENT-ARGS...: a 3-process run stopped at its first hook, the
# client's commands, then the run's end; client.out and run.out stay.
steer() {
  local name=$1 port prog
  shift
  port=$(free_port)
  timeout "$(scaled 200)" "${mpirun[@]}" -np 3 ./prog "$port" 127.0.0.1 "$ptport" "USERDIR=$PWD" >run.out 2>&1 &
  prog=$!
  pids+=($prog)
  timeout "$(scaled 150)" steerclient -p "$port" -t "$(scaled 60)" "$@" >client.out 2>&1 || {
    cp client.out "$work/${name}_client.log"
    fail "$name: the client failed"
  }
  wait "$prog" || { cp run.out "$work/${name}_run.log"; fail "$name: the steered run failed"; }
  cp client.out "$work/${name}_client.log"
}

for name in modules fixed contains filter procs mapped; do
  build "$name"
  start_ptserver list.prj
  ptpid=${pids[-1]}
  compare "$name"
  case $name in
    modules)
      # A module integer seen through USE: read as an integer, set, and the
      # set value used by every process.
      line=$(grep -n 'call accum' main.f90 | cut -d: -f1)
      named=()
      [ "$mode" = later ] && named=(get nx)
      steer modules break "$line" resume where get counter set counter 5 "${named[@]}" resume
      grep -q "stopped at line $line of modmain" client.out || fail "modules: no stop at line $line"
      grep -Eq '^counter type 551 = 21$' client.out || fail "modules: counter not read as an integer"
      if [ "$mode" = later ]; then
        grep -Eq '^nx type 551 = 8$' client.out || fail "modules: the named constant nx not read"
      fi
      [ "$(grep -Ec 'counter +105 ' run.out)" = 3 ] || fail "modules: the set counter did not reach every process"
      ;;
    fixed)
      # Labels reached only by jumps (arithmetic IF, GO TO): a breakpoint on
      # each is taken every time the jump is.
      l20=$(grep -n '^   20 PRINT' fix.f | cut -d: -f1)
      l25=$(grep -n '^   25 PRINT' fix.f | cut -d: -f1)
      steer fixed break "$l20" break "$l25" resume where resume where resume where resume
      [ "$(grep -E '^stopped at line' client.out | tr '\n' ' ')" = \
        "stopped at line $l25 of fix in fix.f stopped at line $l20 of fix in fix.f stopped at line $l20 of fix in fix.f " ] ||
        fail "fixed: the breakpoints on jump targets were not taken in order"
      ;;
  esac
  kill "$ptpid" 2>/dev/null
  cd "$work" || exit 1
done
echo "constructs $mode: ok"
