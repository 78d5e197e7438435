#!/usr/bin/env bash
# Runs the newest demonstration that works end to end, from a built tree ($1):
# a small Fortran unit built in memory, saved as a .dep file, printed back by
# the unparse program.
set -euo pipefail
bin="$(cd "${1:-build}" && pwd)/bin"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
"$bin/unparsedemo" "$tmp/solve.dep" >/dev/null
echo "unparse solve.dep:"
"$bin/unparse" "$tmp/solve.dep"

# The steered run: the test program on 3 processes, its tables served by the
# parse-tree server stand-in, steered by the front-end client: it stops at a
# breakpoint, gets a scalar and a distributed array, sets the array and
# resumes; every process prints the sum of the new values.
work="$tmp/steer"
mkdir -p "$work"
cd "$work"
: >pt.log
"$bin/ptserver" "$bin/steertest.tables" >pt.log 2>&1 &
pt=$!
trap 'kill $pt 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 100); do
  ptport=$(sed -n 's/^ptserver: port //p' pt.log || true)
  [ -n "$ptport" ] && break
  sleep 0.1
done
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
timeout 180 mpirun --allow-run-as-root --oversubscribe -np 3 \
  "$bin/steertest" "$port" 127.0.0.1 "$ptport" "USERDIR=$work" >program.log 2>&1 &
prog=$!
echo
echo "steerclient -p $port where list - break 33 resume where get n get a set a 10,20,...,80 resume"
timeout 120 "$bin/steerclient" -p "$port" where list - break 33 resume where get n get a \
  set a 10,20,30,40,50,60,70,80 resume
wait "$prog"
echo "the program's result:"
grep "^processor" program.log | sort
