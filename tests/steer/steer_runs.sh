#!/usr/bin/env bash
# Runs of the steered test program, the parse-tree server, the client and the
# echo server. Usage: steer_runs.sh CASE BINDIR MPIRUN...
set -euo pipefail
case_name=$1 bin=$2
shift 2
mpirun=("$@")
source "$(dirname "$0")/../support/run_lib.sh"

here=$(cd "$(dirname "$0")" && pwd)
faults=("python3" "$here/fault_clients.py")

# Starts EXE on 3 processes in the background, writing LOG, on a port that
# was free; when another process takes the port first, tries another one.
# Sets port and prog.
start_exe() {
  local exe=$1 log=$2
  shift 2
  for _ in 1 2 3 4 5; do
    port=$(free_port)
    timeout 180 "${mpirun[@]}" -np 3 "$exe" "$port" 127.0.0.1 "$ptport" "USERDIR=$work" "$@" \
      >"$log" 2>&1 &
    prog=$!
    pids+=($prog)
    for _ in $(seq 600); do
      grep -q "after passivesock" "$log" && return 0
      kill -0 "$prog" 2>/dev/null || break
      sleep 0.1
    done
    grep -q "can't bind" "$log" || return 0
    wait "$prog" || true
  done
  fail "no free port for $exe"
}

# Starts the test program on 3 processes in the background.
start_program() { start_exe "$bin/steertest" prog.log "$@"; }

client() { echo "client $* at $(date +%s.%N)" >>times.log; timeout 60 "$bin/steerclient" -p "$port" -t 60 "$@"; }

# Runs a client and fails unless it is served within SECONDS.
served_within() {
  local seconds=$1 log=$2
  shift 2
  local t0=$SECONDS
  client "$@" >"$log" 2>&1 || fail "client $* failed"
  [ $((SECONDS - t0)) -le "$seconds" ] || fail "client $* took $((SECONDS - t0)) s"
}

# Runs a 3-process start that must fail: non-zero within 30 s, with MESSAGE.
fails_quickly() {
  local name=$1 message=$2
  shift 2
  local t0=$SECONDS status
  set +e
  timeout 120 "${mpirun[@]}" -np 3 "$@" >"$name.log" 2>&1
  status=$?
  set -e
  [ "$status" != 0 ] || fail "$name: status 0"
  [ "$status" != 124 ] || fail "$name: still running after 120 s"
  [ $((SECONDS - t0)) -le 30 ] || fail "$name: took $((SECONDS - t0)) s"
  grep -q "$message" "$name.log" || fail "$name: no message: $message"
}

# Starts a background helper of fault_clients.py that prints a port; sets hport.
start_helper() {
  : >helper.log
  "${faults[@]}" "$@" >>helper.log 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    hport=$(head -1 helper.log)
    [ -n "$hport" ] && return 0
    sleep 0.1
  done
  fail "helper $* did not start"
}

# log_shows PATTERN LOG: waits up to 10 s for PATTERN in LOG; a running
# program's output reaches its log through the launcher.
log_shows() {
  for _ in $(seq 100); do
    grep -q -- "$1" "$2" && return 0
    sleep 0.1
  done
  return 1
}

# The pids that the fault program printed, by processor.
pid_of() { sed -n "s/^processor $1 pid //p" fault.log | head -1; }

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
startup_failures)
  # Every start-up failure on processor 0 ends the whole job with a message.
  start_ptserver "$bin/steerfault.tables"
  exe="$bin/steerfault"
  start_helper hold
  fails_quickly busy "can't bind to $hport port" "$exe" "$hport" 127.0.0.1 "$ptport" USERDIR=/tmp
  fails_quickly name "can't get \"abc\" service entry" "$exe" abc 127.0.0.1 "$ptport" USERDIR=/tmp
  fails_quickly addr "can't use listen address" "$exe" "$(free_port)" 127.0.0.1 "$ptport" USERDIR=/tmp \
    HPF_LISTEN_ADDR=no-such-address
  fails_quickly far "can't bind to" "$exe" "$(free_port)" 127.0.0.1 "$ptport" USERDIR=/tmp \
    HPF_LISTEN_ADDR=192.0.2.1
  # USERDIR must name a folder the program can write in.
  fails_quickly nodir "userdir /nonexistent/dir cannot be written: No such file or directory" \
    "$exe" "$(free_port)" 127.0.0.1 "$ptport" USERDIR=/nonexistent/dir
  : >plain_file
  fails_quickly notdir "userdir $work/plain_file cannot be written: not a folder" \
    "$exe" "$(free_port)" 127.0.0.1 "$ptport" "USERDIR=$work/plain_file"
  if [ "$(id -u)" != 0 ]; then
    mkdir -m 500 readonly
    fails_quickly rodir "cannot be written: Permission denied" \
      "$exe" "$(free_port)" 127.0.0.1 "$ptport" "USERDIR=$work/readonly"
  fi
  start_helper silent
  fails_quickly silent "no reply from the parse-tree server in time" \
    "$exe" "$(free_port)" 127.0.0.1 "$hport" USERDIR=/tmp HPF_PTSERVER_TIMEOUT=2
  # A client whose request goes unanswered gives up at its deadline and
  # names the request.
  set +e
  timeout 60 "$bin/steerclient" -p "$hport" -t 2 where list - >mute.log 2>&1
  status=$?
  set -e
  [ "$status" = 1 ] || fail "steerclient on a port that never answers: status $status"
  grep -q "no reply to 'where' (command 1) within 2 s" mute.log || fail "unanswered request not named"
  ;;
hostile_clients)
  # A never-reading client, a trickling client and 1,100 idle connections
  # leave a normal client served within seconds.
  start_ptserver "$bin/steerfault.tables"
  start_exe "$bin/steerfault" fault.log
  "${faults[@]}" never_reader "$port" >never.log 2>&1 &
  pids+=($!)
  sleep 1
  served_within 20 c1.log where get go
  grep -q "stopped at line 40" c1.log || fail "not served after the never-reading client"
  log_shows "client .* dropped: send_registered_data failed" fault.log || fail "never-reading client kept"
  "${faults[@]}" trickle "$port" >trickle.log 2>&1 &
  pids+=($!)
  sleep 0.5
  served_within 15 c2.log where
  "${faults[@]}" idle "$port" 1100 >idle.log 2>&1 &
  pids+=($!)
  for _ in $(seq 300); do grep -q "connections open" idle.log && break; sleep 0.1; done
  grep -q "1100 connections open" idle.log || fail "idle connections not opened"
  served_within 15 c3.log where get word
  log_shows "its place goes to a new client" fault.log || fail "no idle client gave its place"
  client break 52 resume set go 0 resume >end.log 2>&1 || fail "last client failed"
  wait "$prog" || fail "program failed"
  [ "$(grep -c "total = *45000150000.0 word = hello" fault.log)" = 3 ] || fail "no result on 3 processes"
  ;;
steering_cases)
  # CHARACTER variables by name, a refused breakpoint, pause and resume by
  # request and by SIGUSR1, every process in step.
  start_ptserver "$bin/steerfault.tables"
  start_exe "$bin/steerfault" fault.log
  ! client break 45 >refused.log 2>&1 || fail "breakpoint on a line without a hook accepted"
  grep -q "break refused" refused.log || fail "no refusal for the client"
  log_shows "no breakpoint at line 45: no hook there in steerfault.hpf" fault.log || fail "no refusal message"
  client break 48 resume get c1 get word get letters resume >chars.log 2>&1 || fail "character client"
  for want in "^c1 type 554 = 'x'$" "^word type 554 = 'hello   '$" "^letters type 554 (4) = 'a' 'b' 'c' 'd'$"; do
    grep -q "$want" chars.log || fail "chars.log lacks: $want"
  done
  sleep 1
  client pause where get steps >pause.log 2>&1 || fail "pause client failed"
  grep -q "^paused$" pause.log || fail "not paused"
  grep -Eq "stopped at line (50|52) of steerfault" pause.log || fail "paused outside the loop"
  steps1=$(sed -n 's/^steps type 551 = //p' pause.log)
  client resume >resume.log 2>&1 || fail "resume failed"
  sleep 1
  kill -USR1 "$(pid_of 0)"
  client where get steps >usr1.log 2>&1 || fail "client after SIGUSR1 failed"
  grep -Eq "stopped at line (50|52) of steerfault" usr1.log || fail "not stopped by SIGUSR1"
  steps2=$(sed -n 's/^steps type 551 = //p' usr1.log)
  [ "$steps2" -gt "$steps1" ] || fail "steps did not grow: $steps1 then $steps2"
  # The processes exchange nothing and drift apart in a loop of a few
  # instructions, which a pause may leave parted: a breakpoint ends the run.
  client break 52 resume set go 0 resume >end.log 2>&1 || fail "last client failed"
  wait "$prog" || fail "program failed"
  [ "$(grep -c "total = *45000150000.0 word = hello" fault.log)" = 3 ] || fail "no result on 3 processes"
  ;;
other_user)
  # A client of another local user is refused; the program's own user is served.
  # The system's python, which every user may run.
  if [ "$(id -u)" != 0 ] || ! command -v setpriv >/dev/null || [ ! -x /usr/bin/python3 ]; then
    echo "SKIP: needs root, setpriv and /usr/bin/python3 to run a client as another user"
    exit 0
  fi
  start_ptserver "$bin/steerfault.tables"
  start_exe "$bin/steerfault" fault.log
  other=$(cd / && setpriv --reuid=nobody --regid=nogroup --clear-groups /usr/bin/python3 - probe "$port" \
    <"$here/fault_clients.py")
  [ "$other" = -1000 ] || [ "$other" = closed ] || fail "client of user nobody got $other"
  log_shows "client refused: user $(id -u nobody) is not the program's user 0" fault.log || fail "no refusal message"
  [ "$("${faults[@]}" probe "$port")" = 40 ] || fail "own user not served"
  # The parse-tree server, too, answers its own user alone.
  other=$(cd / && setpriv --reuid=nobody --regid=nogroup --clear-groups /usr/bin/python3 - tables "$ptport" \
    <"$here/fault_clients.py")
  [ "$other" = 0 ] || fail "parse-tree server sent $other bytes to user nobody"
  log_shows "ptserver: client refused: user $(id -u nobody) is not the program's user 0" pt.log ||
    fail "no refusal message of the parse-tree server"
  [ "$("${faults[@]}" tables "$ptport")" -gt 1000 ] || fail "parse-tree server did not serve its own user"
  client break 52 resume set go 0 resume >end.log 2>&1 || fail "last client failed"
  wait "$prog" || fail "program failed"
  ;;
compute_r_moves)
  # compute_r registers its arrays on every call: at its second call a get
  # of r gathers into the current storage and returns the current values.
  start_ptserver "$bin/gauss3d.prj"
  start_exe "$bin/pellick" prog.log
  client break 129 resume resume where get r get sigma get x resume >r.log 2>&1 || fail "client failed"
  grep -q "stopped at line 129 of compute_r in gauss3d.f" r.log || fail "not stopped in compute_r"
  python3 - r.log <<'PY' || fail "r is not the field of the second call"
import math, re, sys
text = open(sys.argv[1]).read()
def values(name):
    m = re.search(r"^%s type 553 [^=]*= (.*)$" % name, text, re.M)
    return [float(v) for v in m.group(1).split()]
sigma = values("sigma")[0]
assert abs(sigma - 20.0 * 1.25 ** 2) < 1e-9, sigma
assert values("x") == [float(i) for i in range(1, 26)]
r = values("r")
assert len(r) == 25 ** 3
for k in range(1, 26):
    for j in range(1, 26):
        for i in range(1, 26):
            want = 0.01 * math.sin((k + i) * 0.1) * math.exp(-((j - 12) ** 2) / sigma) * math.exp(-((k - 12) ** 2) / sigma)
            got = r[(i - 1) + 25 * (j - 1) + 625 * (k - 1)]
            assert abs(got - want) <= 1e-12 + 1e-9 * abs(want), (i, j, k, got, want)
PY
  ;;
*)
  fail "unknown case $case_name"
  ;;
esac
echo "PASS: $case_name"
