#!/usr/bin/env bash
# Runs of the steered test program, the parse-tree server, the client and the
# echo server. Usage: steer_runs.sh CASE BINDIR MPIRUN...
set -euo pipefail
case_name=$1 bin=$2
shift 2
mpirun=("$@")
source "$(dirname "$0")/../support/run_lib.sh"

# Starts the program on 3 processes in the background; sets port and prog.
start_program() {
  port=$(free_port)
  timeout 180 "${mpirun[@]}" -np 3 "$bin/steertest" "$port" 127.0.0.1 "$ptport" "USERDIR=$work" "$@" \
    >prog.log 2>&1 &
  prog=$!
  pids+=($prog)
}

client() { echo "client $* at $(date +%s.%N)" >>times.log; timeout 60 "$bin/steerclient" -p "$port" -t 60 "$@"; }

# Waits for the program and checks that every process printed total.
expect_result() {
  wait "$prog" || fail "program failed"
  for p in 0 1 2; do
    grep -q "processor *$p: total = *$1 " prog.log || fail "processor $p did not print total $1"
  done
}

case $case_name in
steered_run)
  start_ptserver "$bin/steertest.prj"
  start_program
  client where list - break 33 resume where get n get a vis 'call java_ser_("w", a, a, a, a)' \
    set a 10,20,30,40,50,60,70,80 get a resume \
    >client.log 2>&1 || fail "client failed"
  expect_result 360.00
  grep -q "processor *1: total = *360.00 a = *10.0 *20.0 *30.0 *40.0 *50.0 *60.0 *70.0 *80.0" prog.log ||
    fail "new values not printed"
  for want in "stopped at line 27 of steertest in steertest.hpf" "variables: n a total" \
    "stopped at line 33 of steertest" "^n type 551 = 8$" "^a type 553 (8) = 1 2 3 4 5 6 7 8$" \
    "^a type 553 (8) = 10 20 30 40 50 60 70 80$"; do
    grep -q "$want" client.log || fail "client output lacks: $want"
  done
  grep -q "java_ser_ window=w arrays=LOCAL_a,LOCAL_a,LOCAL_a,LOCAL_a" vis_calls.log || fail "no visualisation call"
  for p in 0 1 2; do [ -s "VESK_$p" ] || fail "no summary file VESK_$p"; done
  cmp VESK_0 VESK_1 && cmp VESK_0 VESK_2 || fail "summary files differ"
  # The tables come from the source: line 36 is a hooked assignment, the
  # END on line 38 the unit's return point.
  grep -q "^   36      111       4       1       0      0$" VESK_0 || fail "summary lacks line 36"
  grep -q "^   38      104       4       1       0      1$" VESK_0 || fail "summary lacks line 38"
  ;;
robust_run)
  start_ptserver "$bin/steertest.prj"
  start_program
  client getpart a >c1.log 2>&1 || fail "getpart client failed"
  client setpart a >c2.log 2>&1 || fail "setpart client failed"
  client cycle 200 >c3.log 2>&1 || fail "cycle client failed"
  client where get n break 33 resume where get a resume >client.log 2>&1 || fail "last client failed"
  grep -q "stopped at line 33" client.log || fail "program did not stop at the breakpoint"
  grep -q "^a type 553 (8) = 1 2 3 4 5 6 7 8$" client.log || fail "array not served after the failures"
  expect_result 36.00
  ;;
startup_checks)
  start_ptserver "$bin/steertest.prj"
  port=$(free_port)
  set +e
  "$bin/steertest" "$port" 127.0.0.1 "$ptport" >alone.log 2>&1
  status=$?
  timeout 120 "${mpirun[@]}" -np 3 "$bin/steertest" "$port" 127.0.0.1 "$ptport" >np3.log 2>&1
  status3=$?
  set -e
  [ "$status" = 2 ] || fail "alone without USERDIR: status $status, not 2"
  [ "$status3" != 0 ] || fail "3 processes without USERDIR: status 0"
  grep -q "ME:0,userdir NULL !!!. Exiting" alone.log || fail "no USERDIR message"
  grep -q "userdir NULL !!!. Exiting" np3.log || fail "no USERDIR message on 3 processes"
  start_program HPF_STOP_AT_START=0
  expect_result 36.00
  grep -q "ME:2: OK:I set env-pair : USERDIR=$work" prog.log || fail "no pair line of processor 2"
  # A reply whose main file has no unit fails start-up (a parse-tree
  # server of the test's own sends it to each process).
  python3 - >bad_pt.log 2>&1 <<'PY' &
import socket, struct
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("127.0.0.1", 0))
s.listen(8)
print("ptserver: port", s.getsockname()[1], flush=True)
s.settimeout(100)
image = b"bad.hpf".ljust(64, b"\0") + b"bad.dep".ljust(64, b"\0") + struct.pack(">iiiiii", 1, 0, 4, 0, 0, 0)
reply = struct.pack(">i", 1) + image + struct.pack(">ii", 4, 0) + bytes(4 * 112)
for _ in range(3):
    c, _ = s.accept()
    c.recv(4096)
    c.sendall(reply)
PY
  pids+=($!)
  for _ in $(seq 100); do
    ptport=$(sed -n 's/^ptserver: port //p' bad_pt.log || true)
    [ -n "$ptport" ] && break
    sleep 0.1
  done
  set +e
  timeout 120 "${mpirun[@]}" -np 3 "$bin/steertest" "$(free_port)" 127.0.0.1 "$ptport" USERDIR=/tmp \
    >bad.log 2>&1
  status=$?
  set -e
  [ "$status" != 0 ] || fail "a bad table reply ended with status 0"
  grep -q "bad reply from the parse-tree server: main file bad.hpf: main routine index 0, 0 units" bad.log ||
    fail "no message for the bad reply"
  ;;
echo_server)
  set +e
  "$bin/lorrow" 1 2 >usage.log 2>&1
  status=$?
  set -e
  [ "$status" = 1 ] || fail "usage: status $status"
  grep -q "^usage: lorrowd \[port\]$" usage.log || fail "no usage line"
  port=$(free_port)
  "$bin/lorrow" "$port" >echo.log 2>&1 &
  pids+=($!)
  echo_pid=$!
  python3 - "$port" <<'PY' || fail "echo client"
import socket, struct, sys, time
port = int(sys.argv[1])
def connect():
    for _ in range(100):
        try:
            return socket.create_connection(("127.0.0.1", port), timeout=20)
        except ConnectionRefusedError:
            time.sleep(0.1)
    raise SystemExit("no echo server")
def roundtrip(n):
    s = connect()
    data = bytes((k * 7) % 256 for k in range(n))
    s.sendall(data)
    back = b""
    while len(back) < n:
        chunk = s.recv(4096)
        if not chunk:
            raise SystemExit("echo server closed")
        back += chunk
    s.close()
    if back != data:
        raise SystemExit("echo differs")
roundtrip(3000)
r = connect()
r.sendall(b"reset me")
r.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
r.close()
time.sleep(0.3)
roundtrip(3000)
PY
  kill -0 "$echo_pid" || fail "echo server ended"
  grep -q "I am clearing" echo.log || fail "no client cleared"
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "PASS: $case_name"
