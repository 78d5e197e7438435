#!/bin/bash
# The older registration form whatever the link order: pghpf binds the
# form a program's libraries carry (-lbrisel -lmossrin runs as -lmossrin
# -lbrisel does); a program linked past pghpf in that order ends at start
# with the reason, not at its first registration.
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
echo "link order: ok"
