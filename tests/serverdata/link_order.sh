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

# A program of the newer form linked against the older form's library:
# each shape of registration (scalar, array, CHARACTER) and the
# six-argument start-up end the program with status 2 and the reason,
# before it goes on.
calls=(
  "call register_var(551, idx, n, 'n'//char(0), 0, 'newf'//char(0), 0, 0)"
  "call register_var(551, idx, a, 'a'//char(0), 1, 'newf'//char(0), 0, 0, 1, 3)"
  "call register_var(554, idx, c, 'c'//char(0), 0, 'newf'//char(0), 0, 0)"
  "call init_hpf_server(c, c, c, 'newf.prj'//char(0), n, c)")
for k in "${!calls[@]}"; do
  printf '%s\n' "program newf" "integer :: n, idx, a(3)" "character(len=4) :: c" \
    "n = 3; a = 7; c = 'abcd'; idx = -1" "${calls[$k]}" "print *, 'registered', idx" "end program" > "new$k.f90"
  "$bin/pghpf" -o "new$k" "new$k.f90" -lbrisel -lmossrin -ltokrane > "new${k}_build.log" 2>&1 || fail "pghpf new$k"
  "./new$k" > "new$k.log" 2>&1
  status=$?
  [ $status -eq 2 ] || fail "${calls[$k]}: ended with status $status against -lmossrin"
  grep -q "link a program of the newer form with -lbrisel -lquorlis, not -lmossrin" "new$k.log" ||
    fail "${calls[$k]}: no reason given"
  grep -q registered "new$k.log" && fail "${calls[$k]}: the program went on"
done
# A program of the older form linked with -lbrisel -lquorlis alone (the
# newer form's libraries): each shape of registration and the two-argument
# start-up end the program with status 2 and the reason, before it goes on.
calls=(
  "call register_var(551, idx, n, 'n'//char(0), 0, 'oldf'//char(0), 0)"
  "call register_var(551, idx, a, 'a'//char(0), 1, 'oldf'//char(0), 0, 1, 3)"
  "call register_var(554, idx, c, 'c'//char(0), 0, 'oldf'//char(0), 0)"
  "call init_hpf_server('0'//char(0), 'oldf.prj'//char(0))")
for k in "${!calls[@]}"; do
  printf '%s\n' "program oldf" "integer :: n, idx, a(3)" "character(len=4) :: c" \
    "n = 3; a = 7; c = 'abcd'; idx = -1" "${calls[$k]}" "print *, 'registered', idx" "end program" > "old$k.f90"
  "$bin/pghpf" -o "old$k" "old$k.f90" -lbrisel -lquorlis -ltokrane > "old${k}_build.log" 2>&1 || fail "pghpf old$k"
  USERDIR=$work "./old$k" > "old$k.log" 2>&1
  status=$?
  [ $status -eq 2 ] || fail "${calls[$k]}: ended with status $status against -lquorlis"
  grep -q "link a program of the older form with -lbrisel -lmossrin, not -lbrisel -lquorlis" "old$k.log" ||
    fail "${calls[$k]}: no reason given"
  grep -q registered "old$k.log" && fail "${calls[$k]}: the program went on"
done
echo "link order: ok"
