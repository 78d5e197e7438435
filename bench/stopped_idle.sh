#!/usr/bin/env bash
# A stopped steered program on 3 processes: the CPU each process uses while
# it waits for the front end and how often it wakes, paired in the same
# windows with a sleeping process (the baseline); how fast it answers a
# request after a long wait and the next stop after a resume (goal: 50 ms),
# alternated with the same request made at once; and the round trips of
# small requests and a GET of a 300,000-element distributed array. The
# machine's load is printed before and after.
# Usage: bench/stopped_idle.sh [BINDIR] (default build/bin).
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
sleep 600 &
sleeper=$!
pids+=($sleeper)
ranks=$(sed -n 's/^processor \([0-9]\) pid \([0-9]*\)/\1:\2/p' prog.log | sort | tr '\n' ' ')
echo "load: $(uptime)"
python3 - "$port" "$sleeper" $ranks <<'PY'
import glob, socket, statistics, struct, sys, time

port, sleeper = int(sys.argv[1]), int(sys.argv[2])
ranks = [tuple(int(x) for x in r.split(":")) for r in sys.argv[3:]]

def cpu_ns(pid):
    """CPU time of every thread of pid, in ns."""
    total = 0
    for f in glob.glob("/proc/%d/task/*/schedstat" % pid):
        try:
            total += int(open(f).read().split()[0])
        except (OSError, ValueError):
            pass
    return total

def switches(pid):
    """Voluntary context switches of the main thread of pid: its wake-ups."""
    try:
        for line in open("/proc/%d/task/%d/status" % (pid, pid)):
            if line.startswith("voluntary_ctxt_switches:"):
                return int(line.split()[1])
    except OSError:
        pass
    return 0

# CPU while stopped, every process and the sleeping process in the same window.
WINDOW, ROUNDS = 5.0, 3
print("stopped, 3 processes: CPU over %g s windows (share of one core), wake-ups of the main thread a second" % WINDOW)
for r in range(ROUNDS):
    pids = [p for _, p in ranks] + [sleeper]
    t0 = time.monotonic()
    c0 = [cpu_ns(p) for p in pids]
    w0 = [switches(p) for p in pids]
    time.sleep(WINDOW)
    c1 = [cpu_ns(p) for p in pids]
    w1 = [switches(p) for p in pids]
    dt = time.monotonic() - t0
    share = ["%.3f%% (%.1f/s)" % (100 * (b - a) / (dt * 1e9), (y - x) / dt)
             for a, b, x, y in zip(c0, c1, w0, w1)]
    print("  round %d: %s; sleeping process %s" % (
        r + 1, ", ".join("processor %d %s" % (n, s) for (n, _), s in zip(ranks, share)), share[-1]))

s = socket.create_connection(("127.0.0.1", port))
s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

def recv(n):
    b = bytearray(n)
    view, got = memoryview(b), 0
    while got < n:
        k = s.recv_into(view[got:])
        if not k:
            raise SystemExit("closed")
        got += k
    return bytes(b)

def text():
    n = struct.unpack(">i", recv(4))[0]
    return recv((n + 3) & ~3)[:n]

def where():
    s.sendall(struct.pack(">i", 1))
    line = struct.unpack(">i", recv(4))[0]
    text(); text()
    return line

def timed(f):
    t = time.perf_counter()
    f()
    return (time.perf_counter() - t) * 1e3

def resume_to_next_stop():
    s.sendall(struct.pack(">i", 8))  # RESUME: one integer back
    assert struct.unpack(">i", recv(4))[0] == 0
    assert where() == 52  # answered once every process stopped again

# f after 2 s of waiting, alternated with f made at once.
def paired(what, f):
    idle, at_once = [], []
    for _ in range(5):
        time.sleep(2)
        idle.append(timed(f))
        at_once.append(timed(f))
    print("%s: after 2 s stopped: median %.2f ms, largest %.2f ms; at once: median %.2f ms, largest %.2f ms (goal: 50 ms)"
          % (what, statistics.median(idle), max(idle), statistics.median(at_once), max(at_once)))

paired("WHERE", where)
s.sendall(struct.pack(">ii", 6, 52))  # BREAK 52
assert struct.unpack(">i", recv(4))[0] == 0
paired("RESUME, then WHERE at the next stop", resume_to_next_stop)

times = []
for _ in range(200):
    times.append(timed(where))
    time.sleep(0.01)
print("WHERE round trip (three writes): median %.3f ms, largest %.3f ms" % (statistics.median(times), max(times)))
times = []
for _ in range(200):
    t = time.perf_counter()
    s.sendall(struct.pack(">ii", 6, 52))  # BREAK 52: one integer back
    assert struct.unpack(">i", recv(4))[0] == 0
    times.append((time.perf_counter() - t) * 1e3)
    time.sleep(0.01)
print("BREAK round trip (one write): median %.3f ms, largest %.3f ms" % (statistics.median(times), max(times)))
big = []
for _ in range(10):
    t = time.perf_counter()
    s.sendall(struct.pack(">i", 3) + struct.pack(">i", 3) + b"big\0")
    assert struct.unpack(">i", recv(4))[0] == 0
    recv(4); text(); recv(4 * 3); recv(4)
    recv(300000 * 8)
    big.append((time.perf_counter() - t) * 1e3)
print("GET big (300,000 doubles, distributed): median %.1f ms" % statistics.median(big))
PY
"$bin/steerclient" -p "$port" resume set go 0 resume >/dev/null
echo "load: $(uptime)"
