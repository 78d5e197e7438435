#!/usr/bin/env bash
# Names a unit has that are no variables of it (notvars/*.f90, one case a
# file): EXTERNAL in both forms, a typed name used as a function, typed
# intrinsics, a statement function, a procedure dummy, module variables seen
# under a rename, implicitly typed variables named as intrinsics, the calls
# the instrumenters insert in a unit with no variable. Each case goes through kettrin (and steerpass for the newer
# call set), is printed, compiled and linked by pghpf and run alone; it must
# print what the plain program prints. A case with a "! steer: COMMANDS"
# line ("! steer batch:" or "! steer later:" for one call set) is run
# stopped at its first hook and steered with them; each
# "! want: REGEX" must match a line of the client's output, no "! never:
# REGEX" may.
# Usage: notvars.sh batch|later BINDIR SRCDIR LINK...
set -uo pipefail
mode=$1 bin=$2 src=$3
shift 3
link=("$@")
source "$(dirname "$0")/../support/run_lib.sh"
use_build_tools

for case_file in "$src"/notvars/*.f90; do
  name=$(basename "$case_file" .f90)
  mkdir "$work/$name" && cd "$work/$name" || fail "no directory for $name"
  cp "$case_file" . && echo "$name.f90" >list
  pghpf -o plain "$name.f90" >plain_build.log 2>&1 || fail "$name: the plain program did not build"
  timeout "$(scaled 120)" ./plain >plain.out 2>&1 || fail "$name: the plain program failed"
  kettrin list >kettrin.log 2>&1 || { cp kettrin.log "$work/${name}_kettrin.log"; fail "$name: kettrin failed"; }
  if [ "$mode" = later ]; then
    steerpass list.prj >steerpass.log 2>&1 || { cp steerpass.log "$work/${name}_steerpass.log"; fail "$name: steerpass failed"; }
  fi
  cp "instrumented_$name.hpf" "$work/${name}_source.log"
  pghpf -o prog "instrumented_$name.hpf" "${link[@]}" >"$work/${name}_pghpf.log" 2>&1 ||
    fail "$name ($mode): the instrumented program does not compile"
  start_ptserver list.prj
  ptpid=${pids[-1]}
  port=$(free_port)
  mapfile -t steer < <(sed -En "s/^! steer( $mode)?: //p" "$name.f90")
  if [ ${#steer[@]} -gt 0 ]; then
    # Stopped at its first hook: the client's commands, then the run's end.
    timeout "$(scaled 200)" ./prog "$port" 127.0.0.1 "$ptport" "USERDIR=$PWD" >run.out 2>&1 &
    prog=$!
    pids+=($prog)
    read -r -a args <<<"${steer[0]}"
    timeout "$(scaled 180)" steerclient -p "$port" -t "$(scaled 90)" "${args[@]}" resume >client.out 2>&1 ||
      { cp client.out "$work/${name}_client.log"; fail "$name ($mode): the client failed"; }
    wait "$prog" || { cp run.out "$work/${name}_run.log"; fail "$name ($mode): the steered run failed"; }
    cp client.out "$work/${name}_client.log"
    while read -r want; do
      grep -Eq -- "$want" client.out || fail "$name ($mode): no client line matches '$want'"
    done < <(sed -n 's/^! want: //p' "$name.f90")
    while read -r never; do
      grep -Ev '^(where|stopped at|resumed)' client.out | grep -Eq -- "$never" &&
        fail "$name ($mode): a client line matches '$never'"
    done < <(sed -n 's/^! never: //p' "$name.f90")
  else
    HPF_STOP_AT_START=0 timeout "$(scaled 200)" ./prog "$port" 127.0.0.1 "$ptport" "USERDIR=$PWD" >run.out 2>&1 ||
      { cp run.out "$work/${name}_run.log"; fail "$name: the instrumented program failed"; }
  fi
  program_lines run.out >got
  diff plain.out got >"$work/${name}_diff.log" || fail "$name ($mode): output differs from the plain program's"
  kill "$ptpid" 2>/dev/null
  cd "$work" || exit 1
done
echo "notvars $mode: ok"
