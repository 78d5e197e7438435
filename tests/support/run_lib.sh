# Shared pieces of the scripted runs. Source it with bin set to the build's
# bin directory: it makes a private work directory (the current directory
# from then on), removed at exit together with every process in pids.
support_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

# Reports a failure with the end of every log, then exits 1.
fail() {
  echo "FAIL: $*"
  cat times.log 2>/dev/null || true
  for f in "$work"/*.log; do echo "== $f"; tail -c 4000 "$f"; done
  exit 1
}

free_port() { python3 "$support_dir/free_port.py"; }

# scaled SECONDS: SECONDS as long as a loaded machine needs (times
# HPF_TEST_TIME_SCALE, as runs.py takes it).
scaled() { awk -v s="$1" -v f="${HPF_TEST_TIME_SCALE:-1}" 'BEGIN { f += 0; if (f < 1) f = 1; printf "%d", s * f }'; }

# Starts the parse-tree server on a tables file; sets ptport.
start_ptserver() {
  : >pt.log  # exists before the server writes to it
  "$bin/ptserver" "$1" >pt.log 2>&1 &
  pids+=($!)
  for _ in $(seq "$(scaled 300)"); do
    ptport=$(sed -n 's/^ptserver: port //p' pt.log || true)
    [ -n "$ptport" ] && return 0
    sleep 0.1
  done
  fail "ptserver did not start"
}

# The build's tools first on the command path; tree records stay until exit.
use_build_tools() { export PATH="$bin:$PATH" ASAN_OPTIONS=detect_leaks=0; }

# The arguments of a run through the chain, MODE BINDIR SRCDIR "MPIRUN..."
# LINK..., into mode, bin, src, mpirun and link; then the build's tools.
chain_args() {
  mode=$1 bin=$2 src=$3
  read -r -a mpirun <<<"$4"
  shift 4
  link=("$@")
  use_build_tools
}

# The lines of output FILE (standard output and error) that the program
# printed: without the run time's lines (steerfilter) and its notices on
# standard error (runs.py, merged_lines).
program_lines() {
  python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); from runs import merged_lines
print("".join(l + "\n" for l in merged_lines(open(sys.argv[2], encoding="latin-1").read(), False)), end="")' \
    "$support_dir" "$1"
}
