#!/usr/bin/env bash
# CPU time of a stopped steered program on 3 processes, and how fast it
# answers while stopped. Usage: bench/stopped_idle.sh [BINDIR] (default
# build/bin). Prints the CPU used by the 3 processes over 10 s of waiting,
# and the round-trip time of requests on one connection: WHERE (three
# writes back) and BREAK (one), median and largest of 200; and a GET of a
# 300,000-element distributed array.
set -euo pipefail
bin=$(cd "${1:-build/bin}" && pwd)
source "$(dirname "$0")/../tests/support/run_lib.sh"
start_ptserver "$bin/steerfault.tables"
port=$(free_port)
: >prog.log
mpirun --allow-run-as-root --oversubscribe -np 3 "$bin/steerfault" "$port" 127.0.0.1 "$ptport" \
  "USERDIR=$work" >prog.log 2>&1 &
pids+=($!)
for _ in $(seq 300); do [ "$(grep -c ' pid ' prog.log)" = 3 ] && break; sleep 0.1; done
sleep 2  # stopped at its first hook by now
ranks=$(sed -n 's/^processor [0-9] pid //p' prog.log)
ticks() { for p in $ranks; do awk '{print $14 + $15}' "/proc/$p/stat"; done | awk '{s += $1} END {print s}'; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
sleep 10
t1=$(ticks)
awk -v t=$((t1 - t0)) -v hz="$hz" 'BEGIN {printf "stopped, 3 processes, 10 s: %.3f s of CPU (%.2f%% of one core)\n", t / hz, 100 * t / hz / 10}'
python3 - "$port" <<'PY'
import socket, struct, sys, time
s = socket.create_connection(("127.0.0.1", int(sys.argv[1])))
s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
def recv(n):
    b = b""
    while len(b) < n:
        c = s.recv(n - len(b))
        if not c:
            raise SystemExit("closed")
        b += c
    return b
def text():
    n = struct.unpack(">i", recv(4))[0]
    return recv((n + 3) & ~3)[:n]
times = []
for _ in range(200):
    t = time.perf_counter()
    s.sendall(struct.pack(">i", 1))
    recv(4); text(); text()
    times.append(time.perf_counter() - t)
    time.sleep(0.01)
times.sort()
print("WHERE round trip (three writes): median %.3f ms, largest %.3f ms" % (times[100] * 1e3, times[-1] * 1e3))
times = []
for _ in range(200):
    t = time.perf_counter()
    s.sendall(struct.pack(">ii", 6, 52))  # BREAK 52: one integer back
    assert struct.unpack(">i", recv(4))[0] == 0
    times.append(time.perf_counter() - t)
    time.sleep(0.01)
times.sort()
print("BREAK round trip (one write): median %.3f ms, largest %.3f ms" % (times[100] * 1e3, times[-1] * 1e3))
big = []
for _ in range(10):
    t = time.perf_counter()
    s.sendall(struct.pack(">i", 3) + struct.pack(">i", 3) + b"big\0")
    assert struct.unpack(">i", recv(4))[0] == 0
    recv(4); text(); recv(4 * 3); recv(4)
    recv(300000 * 8)
    big.append(time.perf_counter() - t)
big.sort()
print("GET big (300,000 doubles, distributed): median %.1f ms" % (big[5] * 1e3))
PY
"$bin/steerclient" -p "$port" resume set go 0 resume >/dev/null
