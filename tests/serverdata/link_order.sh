#!/bin/bash
# The older registration form whatever the link order: pghpf binds the
# form a program's libraries carry (-lbrisel -lmossrin runs as -lmossrin
# -lbrisel does); a program linked past pghpf in that order ends at start
# with the reason, not at its first registration. A program of the newer
# form linked against the older form's library ends at its first
# registration or its start-up with the reason, and so does a program of
# the older form linked with the newer form's libraries alone.
# usage: link_order.sh BIN LIB SRCDIR
set -u
bin=$1 lib=$2 src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
cp "$src/storage/oldform.f90" .
fail() { echo "FAIL: $*"; for f in *.log; do echo "== $f"; cat "$f"; done; exit 1; }

for order in "-lbrisel -lmossrin" "-lmossrin -lbrisel"; do
  # shellcheck disable=SC2086
  "$bin/pghpf" -o good oldform.f90 $order -ltokrane > build.log 2>&1 || fail "pghpf $order"
  ./good > run.log 2>&1 || fail "$order: status $?"
  grep -q "registered *1$" run.log || fail "$order: the registrations went wrong"
done

# a sanitizers' build: the program carries their run time first, as pghpf links it
san=""
ldd "$lib/libbrisel.so" | grep -q libasan && san="-fsanitize=address,undefined"
# shellcheck disable=SC2086
gfortran $san -fallow-argument-mismatch -o bad oldform.f90 -L"$lib" -Wl,-rpath,"$lib" -Wl,--no-as-needed \
  -lbrisel -lmossrin -ltokrane -lhpfrt > bad_build.log 2>&1 || fail "gfortran"
./bad > bad.log 2>&1
status=$?
[ $status -eq 2 ] || fail "the wrong pairing ended with status $status"
grep -q "the program binds the registration with attribute word (from .*libbrisel.so) ahead of the form without it (from .*libmossrin.so)" bad.log ||
  fail "no reason given"
grep -q registered bad.log && fail "the wrong pairing ran"

# Each call, in a program of its own (prog) linked with libs, must end it
# with status 2 and the reason, before it goes on.
refused() {
  local prog=$1 libs=$2 reason=$3 k=0 call status
  shift 3
  for call in "$@"; do
    printf '%s\n' "program $prog" "integer :: n, idx, a(3)" "character(len=4) :: c" \
      "n = 3; a = 7; c = 'abcd'; idx = -1" "$call" "print *, 'registered', idx" "end program" > "$prog$k.f90"
    # shellcheck disable=SC2086
    "$bin/pghpf" -o "$prog$k" "$prog$k.f90" $libs -ltokrane > "$prog${k}_build.log" 2>&1 || fail "pghpf $prog$k"
    USERDIR=$work "./$prog$k" > "$prog$k.log" 2>&1
    status=$?
    [ $status -eq 2 ] || fail "$call: ended with status $status against $libs"
    grep -q "$reason" "$prog$k.log" || fail "$call: no reason given"
    grep -q registered "$prog$k.log" && fail "$call: the program went on"
    k=$((k + 1))
  done
}

# A program of the newer form linked against the older form's library:
# each shape of registration (scalar, array, CHARACTER) and the
# six-argument start-up.
refused newf "-lbrisel -lmossrin" "link a program of the newer form with -lbrisel -lquorlis, not -lmossrin" \
  "call register_var(551, idx, n, 'n'//char(0), 0, 'newf'//char(0), 0, 0)" \
  "call register_var(551, idx, a, 'a'//char(0), 1, 'newf'//char(0), 0, 0, 1, 3)" \
  "call register_var(554, idx, c, 'c'//char(0), 0, 'newf'//char(0), 0, 0)" \
  "call init_hpf_server(c, c, c, 'newf.prj'//char(0), n, c)"
# A program of the older form linked with the newer form's libraries
# alone: each shape of registration and the two-argument start-up.
refused oldf "-lbrisel -lquorlis" "link a program of the older form with -lbrisel -lmossrin, not -lbrisel -lquorlis" \
  "call register_var(551, idx, n, 'n'//char(0), 0, 'oldf'//char(0), 0)" \
  "call register_var(551, idx, a, 'a'//char(0), 1, 'oldf'//char(0), 0, 1, 3)" \
  "call register_var(554, idx, c, 'c'//char(0), 0, 'oldf'//char(0), 0)" \
  "call init_hpf_server('0'//char(0), 'oldf.prj'//char(0))"
# The same registrations on the portable quick entries.
PGHPF_QUICK=portable refused oldp "-lbrisel -lquorlis" \
  "link a program of the older form with -lbrisel -lmossrin, not -lbrisel -lquorlis" \
  "call register_var(551, idx, n, 'n'//char(0), 0, 'oldp'//char(0), 0)" \
  "call register_var(551, idx, a, 'a'//char(0), 1, 'oldp'//char(0), 0, 1, 3)" \
  "call register_var(554, idx, c, 'c'//char(0), 0, 'oldp'//char(0), 0)"
echo "link order: ok"
