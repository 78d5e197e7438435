#!/usr/bin/env bash
# Whole-process figures of steering: small front-end commands through
# steerclient, and GET of distributed double arrays of 1e6 and 4e6 elements
# from 4 processes against a plain loopback transfer of the same bytes by
# another process, the two alternating in one loop.
# Usage: bench/steer_bench.sh [BUILD_DIR]   (a build with -DHPF_BENCH=ON)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
bin=$build/bin
np=${NP:-4}
rounds=${ROUNDS:-21}
source "$root/tests/support/run_lib.sh"
mpirun=(mpirun --allow-run-as-root --oversubscribe)

now() { date +%s.%N; }

# Starts steerbench on np processes, stopped at its first hook; sets port.
start_program() {
  port=$(free_port)
  timeout 600 "${mpirun[@]}" -np "$np" "$bin/steerbench" "$port" 127.0.0.1 "$ptport" "USERDIR=$work" \
    >prog.log 2>&1 &
  prog=$!
  pids+=($prog)
  timeout 60 "$bin/steerclient" -p "$port" -t 60 where >/dev/null || fail "program did not start"
}

start_ptserver "$bin/steerbench.tables"

# Small commands: one steerclient run of 1 where against one of 1 + n
# commands; the difference is n commands on an open connection.
start_program
n=400
cmds=()
for _ in $(seq $((n / 4))); do cmds+=(where list - get n "break" 34); done
t0=$(now); "$bin/steerclient" -p "$port" where >/dev/null; t1=$(now)
"$bin/steerclient" -p "$port" where "${cmds[@]}" >/dev/null; t2=$(now)
small=$(python3 -c "print('%.3f' % ((($t2 - $t1) - ($t1 - $t0)) / $n * 1e3))")
echo "steerclient: $n small commands (where, list, get n, break) on one connection: $small ms each (goal 1)"

load=$(uptime | sed 's/.*load average: //')
"$bin/steer_get_bench" "$port" "$rounds" | tee get.log
wait "$prog" || fail "program failed"
grep -q "sum = *7500000.0" prog.log || fail "program did not finish"
field() { sed -n "s/^$1 //p" get.log; }
echo
echo "load average before the GET rounds: $load"
printf '%-52s %-20s %6s\n' figure "min / median / max" goal
printf '%-52s %-20s %6s\n' "small front-end command (ms)" "$small" 1
printf '%-52s %-20s %6s\n' "where on an open connection (ms)" "$(field WHERE_MS | tr ' ' /)" 1
printf '%-52s %-20s %6s\n' "GET 1e6 doubles, $np processes / loopback" "$(field RATIO_1E6 | tr ' ' /)" 1.3
printf '%-52s %-20s %6s\n' "GET 4e6 doubles, $np processes / loopback" "$(field RATIO_4E6 | tr ' ' /)" 1.3
printf '%-52s %-20s %6s\n' "growth 1e6 to 4e6: GET, loopback (medians)" "$(field GROWTH | tr ' ' /)" 4
