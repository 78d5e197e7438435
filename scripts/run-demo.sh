#!/usr/bin/env bash
# Runs the demonstration from a built tree ($1, default build): a program
# of one's own (demos/heat: heat.f90 and relax.f90, plain HPF source) from
# source to a steered run on 3 processes, with no hand edits.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-build}" && pwd)"
export PATH="$build/bin:$PATH"
bin=$build/bin
source "$root/tests/support/run_lib.sh"
cp "$root/demos/heat/heat.f90" "$root/demos/heat/relax.f90" .
printf 'heat.f90\nrelax.f90\n' >heat.list

echo "1. kettrin heat.list   (glenpar, indent, unparse over the list)"
kettrin heat.list >kettrin.log 2>&1 || { cat kettrin.log; exit 1; }
ls heat.dep relax.dep heat.list.prj instrumented_heat.hpf instrumented_relax.hpf
echo "   instrumented_relax.hpf:"
sed 's/^/   | /' instrumented_relax.hpf

echo "2. pghpf -o heatprog instrumented_*.hpf -lbrisel -lquorlis"
pghpf -o heatprog instrumented_*.hpf -lbrisel -lquorlis >pghpf.log 2>&1 || { cat pghpf.log; exit 1; }

echo "3. ptserver heat.list.prj"
start_ptserver heat.list.prj

port=$(free_port)
echo "4. mpirun -np 3 heatprog $port 127.0.0.1 $ptport USERDIR=$work"
timeout 180 mpirun --allow-run-as-root --oversubscribe -np 3 \
  ./heatprog "$port" 127.0.0.1 "$ptport" "USERDIR=$work" >program.log 2>&1 &
prog=$!
line=$(grep -n 'call relax' heat.f90 | cut -d: -f1)
echo "5. steerclient -p $port where break $line resume get rod set rate 1.0 resume eval 'rate = 0.25' resume resume"
timeout 150 steerclient -p "$port" -t 120 where break "$line" resume where get rod get rate set rate 1.0 \
  resume where eval $'rate = 0.25\n' get rate resume resume | sed 's/^/   | /'
wait "$prog" || { tail -40 program.log; exit 1; }
echo "the program's output (every process prints each line):"
grep -E 'sweep|heat left' program.log | sed 's/^/   | /'
