#!/bin/bash
# glenpar over Fortran 95 sources written by others, and over damaged inputs.
# usage: bench/glenpar/run.sh BIN [DIR...]
#   BIN: the build's bin directory (glenpar, unparse); DIRs: where to look for
#   *.f90, *.f95 and *.f files. Without DIRs, three Debian packages that ship
#   Fortran sources (the HDF5 and NetCDF-Fortran examples, NumPy's f2py test
#   sources) are fetched with apt-get download and unpacked in the work
#   directory, not installed.
# Counts the files that gfortran -std=f95 -fsyntax-only accepts, the share
# glenpar translates, the share whose printed text gfortran accepts again,
# crashes and hangs (10 s limit), and the translation speed; then feeds
# glenpar damaged copies of them and of the test programs in tests/glenpar
# (lines cut, swapped, bytes changed) and counts crashes and hangs (any status
# but 0 and 1).
set -u
BIN=$(cd "$1" && pwd); shift
HERE=$(cd "$(dirname "$0")" && pwd)
dirs=("$@")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cd "$work"
if [ ${#dirs[@]} -eq 0 ]; then
  mkdir debs
  (cd debs && apt-get download libhdf5-doc libnetcdff-doc python3-numpy > /dev/null) ||
    { echo "cannot fetch the packages (apt-get update first?)"; exit 1; }
  for d in debs/*.deb; do dpkg-deb -x "$d" debs/tree; done
  dirs=("$work/debs/tree")
fi
std=0 ok=0 printed=0 crash=0 hang=0 lines=0 n=0
t_start=$(date +%s.%N)
while IFS= read -r -d '' f; do
  n=$((n + 1)); cp "$f" "src$n.${f##*.}"
  form=-ffree-form; [ "${f##*.}" = f ] && form=-ffixed-form
  gfortran -std=f95 $form -fsyntax-only "src$n.${f##*.}" > /dev/null 2>&1 || continue
  std=$((std + 1)); lines=$((lines + $(wc -l < "$f")))
  timeout 10 "$BIN/glenpar" "src$n.${f##*.}" > /dev/null 2> err; st=$?
  if [ $st -eq 124 ]; then hang=$((hang + 1)); echo "hang: $f"; continue; fi
  if [ $st -gt 1 ]; then crash=$((crash + 1)); echo "crash ($st): $f"; continue; fi
  if [ $st -ne 0 ]; then echo "refused: $f: $(head -1 err)"; continue; fi
  ok=$((ok + 1))
  "$BIN/unparse" "src$n.dep" > "p$n.f" 2> /dev/null &&
    gfortran -ffixed-form -ffixed-line-length-none -fsyntax-only "p$n.f" > /dev/null 2>&1 &&
    printed=$((printed + 1)) || echo "printed text rejected: $f"
done < <(find "${dirs[@]}" -xdev -type f \( -name '*.f90' -o -name '*.f95' -o -name '*.f' \) -print0 2> /dev/null)
t_end=$(date +%s.%N)
echo "standard-conforming files: $std ($lines lines); translated: $ok; printed text accepted: $printed;" \
     "crashes: $crash; hangs: $hang; time $(echo "$t_end - $t_start" | bc) s including gfortran"

# Speed: one typed-statement sized source, many times.
printf 'subroutine newfunction_0(x, y)\n  integer x\n  real y(4)\n  x = x + 1\n  y(2) = 7.5\nend subroutine\n' > typed.f90
t0=$(date +%s.%N)
for i in $(seq 200); do "$BIN/glenpar" typed.f90 > /dev/null; done
t1=$(date +%s.%N)
echo "typed-statement source: $(echo "($t1 - $t0) * 1000 / 200" | bc -l | cut -c1-6) ms a run"

# Damaged inputs: 25 from each of the test programs tests/glenpar/{relax,lang,
# oldstyle}, 5 from each accepted source.
fcrash=0 fhang=0 runs=0
fixtures=$HERE/../../tests/glenpar
for s in "$fixtures"/relax.hpf "$fixtures"/lang.f90 "$fixtures"/oldstyle.f src*.*; do
  [ -e "$s" ] || continue
  seeds="1 2 3 4 5"; [[ "$s" == "$fixtures"/* ]] && seeds=$(seq 25)
  for k in $seeds; do
    runs=$((runs + 1))
    python3 "$HERE/../../tests/support/damage.py" "$s" "$k" > fuzz.f90
    timeout 10 "$BIN/glenpar" fuzz.f90 > /dev/null 2>&1; st=$?
    if [ $st -eq 124 ]; then fhang=$((fhang + 1)); cp fuzz.f90 "/tmp/glenpar_hang_$runs.f90"
    elif [ $st -gt 1 ]; then fcrash=$((fcrash + 1)); cp fuzz.f90 "/tmp/glenpar_crash_$runs.f90"; fi
  done
done
echo "damaged inputs: $runs runs, crashes: $fcrash, hangs: $fhang"
