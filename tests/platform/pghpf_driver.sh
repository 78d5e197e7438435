#!/usr/bin/env bash
# The pghpf driver on small sources: compile, shared library, full link and
# runs alone and under mpirun, options passed on, the quick entries' choice,
# and a source with an error.
# usage: pghpf_driver.sh PGHPF DLOPEN_CHECK MPIEXEC FIXTURES
set -u
pghpf=$1 dlopen_check=$2 mpiexec=$3 fix=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail=0 pass=0
check() {  # check NAME COMMAND...: the command must succeed
  local name=$1; shift
  if "$@" >"$name.out" 2>&1; then pass=$((pass + 1)); else
    echo "FAILED: $name"; cat "$name.out"; fail=$((fail + 1)); fi
}
contains() {  # contains NAME FILE REGEX
  if grep -Eq "$3" "$2"; then pass=$((pass + 1)); else
    echo "FAILED: $1: no /$3/ in"; cat "$2"; fail=$((fail + 1)); fi
}

check compile "$pghpf" -Mfree -c "$fix/hello.hpf"
check object test -s hello.o
check fixed-form "$pghpf" -c "$fix/fixed.hpf"
check fixed-object test -s fixed.o
check shared "$pghpf" -Mfree -G "$fix/answer.hpf" -o "$work/libanswer.so"
check dlopen "$dlopen_check" "$work/libanswer.so" answer_
check link "$pghpf" -Mfree -o hello hello.o
check run-alone ./hello
contains alone-count run-alone.out '^nprocs 1$'
contains alone-local run-alone.out '^processor 0 sum 36$'
check run-mpi "$mpiexec" --allow-run-as-root --oversubscribe -np 2 ./hello
contains mpi-local run-mpi.out '^processor 1 sum 36$'
contains mpi-count run-mpi.out '^nprocs 2$'
# a run-time error inside an output statement (its unit locked) ends every
# process with the error's status; the output before it still comes
check ioerror-build "$pghpf" -Mfree -fcheck=bounds -o ioerror "$fix/ioerror.hpf"
timeout 60 "$mpiexec" --allow-run-as-root --oversubscribe -np 3 ./ioerror >ioerror-run.out 2>&1
rc=$?
[ $rc -eq 2 ] && pass=$((pass + 1)) || { echo "FAILED: ioerror-run ended with $rc"; cat ioerror-run.out; fail=$((fail + 1)); }
contains ioerror-message ioerror-run.out "Index '9' of dimension 1 of array 'a' above upper bound of 4"
contains ioerror-output ioerror-run.out '^nprocs 3$'
check one-step "$pghpf" -Mfree -o hello2 "$fix/hello.hpf"
check one-step-run ./hello2
contains one-step-output one-step-run.out '^nprocs 1$'

# "ab\0" literals, names beginning with an underscore (alone and across two
# files), fixed-form lines as the unparser prints them
check names-alone "$pghpf" -c "$fix/shadows.f"
check literals "$pghpf" -Mfree -c "$fix/literals.hpf"
check two-files "$pghpf" -Mfree -o literals shadows.o literals.o
check literals-run ./literals
contains nul-literal literals-run.out '^len 3 last 0 first 97$'
contains shadow-sum literals-run.out '^sum +16.0$'
contains quote literals-run.out "^it's$"

# exchange points: a program with them in every place pghpf writes them
# builds and prints the same alone and on 3 processes as without its
# directives (no points)
check exchange-sub "$pghpf" -c "$fix/exchange_sub.f"
check exchange-build "$pghpf" -Mfree -o exchange "$fix/exchange.hpf" exchange_sub.o
contains exchange-points <(grep -c hpf_exchange_point_ <(nm exchange)) '^[1-9]'
grep -iv '^[!c]hpf\$' "$fix/exchange.hpf" >plainx.hpf
grep -iv '^[!c]hpf\$' "$fix/exchange_sub.f" >plainx_sub.f
check exchange-plain-sub "$pghpf" -c plainx_sub.f
check exchange-plain-build "$pghpf" -Mfree -o plainx plainx.hpf plainx_sub.o
check exchange-plain ./plainx
check exchange-alone ./exchange
check exchange-mpi "$mpiexec" --allow-run-as-root --oversubscribe -np 3 ./exchange
contains exchange-printed exchange-alone.out '^it +[0-9]+ '
check exchange-same-alone cmp exchange-plain.out exchange-alone.out
check exchange-same-mpi cmp <(cat exchange-plain.out exchange-plain.out exchange-plain.out) exchange-mpi.out
# a plain program whose only calls into the run time are exchange points
# loads neither the run time nor MPI (so starts none); one that asks the
# processor count still loads both
check exchange-loads-no-mpi bash -c '! readelf -d exchange | grep -Eq "lib(hpfrt|mpi)\."'
contains count-loads-runtime <(readelf -d hello) 'libhpfrt\.so'

# Programs as gfortran builds them, with the source-form flags: built by
# pghpf, each prints alone and on 3 processes what the plain gfortran build
# prints (DO CONCURRENT in each spelling and continued character constants
# among exchange points; cards with sequence numbers; text past column 72
# read or not as the line length says).
while IFS='|' read -r src flags <&3; do
  name=form-${src%%.*}$(echo "$flags" | tr -d ' ')
  # shellcheck disable=SC2086
  gfortran $flags -w -o "$name.gf" "$fix/$src" >"$name.gfc" 2>&1 || { echo "FAILED: gfortran $flags $src"; cat "$name.gfc"; fail=$((fail + 1)); continue; }
  ./"$name.gf" >"$name.want" 2>&1
  # shellcheck disable=SC2086
  check "$name-build" "$pghpf" $flags -o "$name" "$fix/$src"
  check "$name-alone" ./"$name"
  check "$name-mpi" "$mpiexec" --allow-run-as-root --oversubscribe -np 3 ./"$name"
  check "$name-same-alone" cmp "$name.want" "$name-alone.out"
  check "$name-same-mpi" cmp <(cat "$name.want" "$name.want" "$name.want" | sort) <(sort "$name-mpi.out")
done 3<<'CASES'
dcon.f90|
dconf.f|
cards.f|
cards.f|-ffixed-line-length-72
cardsinc.f|
longsum.f|
longsum.f|-ffixed-line-length-132
longsum.f|-ffixed-line-length-none
longsum.f|-ffixed-line-length-100 -ffixed-form
CASES
contains form-sum-72 form-longsum-alone.out '^ +55\.00 +2\.00$'
contains form-sum-132 form-longsum-ffixed-line-length-132-alone.out '^ +91\.00 +2\.00$'
contains form-dcon-points <(nm form-dcon) 'hpf_exchange_point'
# code past the free-form line length: refused with its file and line, as
# gfortran refuses it
printf 'program p\n  x = 1.0 + 2.0 + 3.0 + 4.0\nend program\n' >longfree.f90
if "$pghpf" -ffree-line-length-20 -c longfree.f90 >longfree.out 2>&1; then
  echo "FAILED: a line past the free-form length compiled"; fail=$((fail + 1))
else
  pass=$((pass + 1))
fi
contains longfree-message longfree.out '^pghpf: longfree\.f90:2: the line runs past column 20 \(-ffree-line-length-20\)'
check longfree-none "$pghpf" -ffree-line-length-none -c longfree.f90

# options for gfortran reach its compiler as given (gfortran -### shows its
# commands without running them), and a program built with them runs
case $(uname -m) in ppc* | powerpc*) cpu=-mcpu=native ;; *) cpu=-march=native ;; esac
for o in -O1 -O2 -O3; do
  check "opt$o" "$pghpf" -### -Mfree -c "$fix/hello.hpf" $o -g $cpu
  contains "opt$o-passed" "opt$o.out" "f951 .*\"?${cpu%%=*}=[^ ]+.* -g .*$o( |$)"
done
check optimised "$pghpf" -Mfree -O3 -g $cpu -o hello3 "$fix/hello.hpf"
check optimised-run ./hello3
contains optimised-output optimised-run.out '^processor 0 sum 36$'

# an instrumented source (the unparser's parentheses) is compiled without
# gfortran's protection of parentheses, unless an option lets the compiler
# reassociate or contract across them; a source without hooks keeps it
while IFS='|' read -r src flags want <&3; do
  name=parens-${src%%.*}$(echo "$flags" | tr -d ' =')
  # shellcheck disable=SC2086
  check "$name" "$pghpf" -### -O2 $flags -c "$fix/$src"
  got=$(grep -c 'fno-protect-parens' "$name.out")
  [ "$((got > 0))" = "$want" ] && pass=$((pass + 1)) || { echo "FAILED: $name: -fno-protect-parens $got times"; fail=$((fail + 1)); }
done 3<<'CASES'
hooked.f||1
hooked.f|-ffast-math|0
hooked.f|-march=native|0
hooked.f|-fprotect-parens|0
hello.hpf|-Mfree|0
CASES

# the quick entries a program with the newer run time links: PGHPF_QUICK
# chooses their portable twin, and a value that names none is refused
check quick "$pghpf" -### -o q hello.o -lbrisel -lquorlis
contains quick-default quick.out '/libhpfquick\.a"? .*-lbrisel'
check quick-portable env PGHPF_QUICK=portable "$pghpf" -### -o q hello.o -lbrisel -lquorlis
contains quick-portable-lib quick-portable.out '/libhpfquick_portable\.a"? .*-lbrisel'
PGHPF_QUICK=fast "$pghpf" -o q hello.o -lbrisel -lquorlis >quick-bad.out 2>&1
[ $? -ne 0 ] && pass=$((pass + 1)) || { echo "FAILED: PGHPF_QUICK=fast taken"; fail=$((fail + 1)); }
contains quick-bad-message quick-bad.out 'PGHPF_QUICK=fast'

# a compile error: the compiler's message names the source, status non-zero
if "$pghpf" -Mfree -c "$fix/bad.hpf" >bad.out 2>bad.err; then
  echo "FAILED: bad source compiled"; fail=$((fail + 1))
else
  pass=$((pass + 1))
fi
contains bad-message bad.err "bad.hpf:3:.*|Error"
contains bad-line bad.err "bad.hpf:3"
test ! -e bad.o && pass=$((pass + 1)) || { echo "FAILED: object of a bad source"; fail=$((fail + 1)); }

# no input, and an unreadable one
"$pghpf" >none.out 2>&1; [ $? -ne 0 ] && pass=$((pass + 1)) || { echo "FAILED: no input"; fail=$((fail + 1)); }
"$pghpf" -c "$work/missing.hpf" >missing.out 2>&1
[ $? -ne 0 ] && pass=$((pass + 1)) || { echo "FAILED: missing source"; fail=$((fail + 1)); }
contains missing-message missing.out "cannot read .*missing.hpf"

echo "pghpf driver: $pass passed, $fail failed"
[ "$fail" -eq 0 ]
