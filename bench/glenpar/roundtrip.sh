#!/bin/bash
# The translator and the printer over real Fortran written by others: LAPACK
# (SRC, BLAS, TESTING; fixed and free form) and gfortran's own test folder
# (the files gfortran takes with -std=f95). Each file goes translate -> print
# -> gfortran -> translate again (same tree); gfortran's run tests are run from
# both texts and their status and output compared; of the other files one in
# four is compiled at -O0 from both texts and the objects' symbols compared,
# the rest checked with -fsyntax-only.
#   bench/glenpar/roundtrip.sh BIN [EVERY [JOBS]]
# BIN: the build's bin folder (glenpar, unparse, treeshape); EVERY: take one
# file in EVERY (1: all); JOBS: parallel workers (default: nproc, at most 4).
# Prints the failures, one a line, then the figures. Exits 1 when a file
# crashes the translator or a printed text that compiles means another program.
set -u
BIN=$(cd "$1" && pwd)
every=${2:-1}
jobs=${3:-$(n=$(nproc); echo $((n > 4 ? 4 : n)))}
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$HERE/../..
lapack=$(bash "$ROOT/scripts/fetch_corpus.sh" lapack) || exit 1
gft=$(bash "$ROOT/scripts/fetch_corpus.sh" gfortran-tests) || exit 1
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
# LAPACK's modules, for the files that use them.
mkdir "$work/mod"
(cd "$work/mod" && gfortran -c "$lapack/SRC/la_constants.f90" "$lapack/SRC/la_xisnan.F90" > /dev/null 2>&1)
{
  find "$lapack/SRC" "$lapack/BLAS" "$lapack/TESTING" -type f \( -name '*.f' -o -name '*.f90' \) | sort |
    awk '{print "lib -", $0}'
  find "$gft" -maxdepth 1 -type f \( -name '*.f90' -o -name '*.f' \) -print0 | xargs -0 grep -l 'dg-do  *run' > "$work/runs"
  find "$gft" -maxdepth 1 -type f \( -name '*.f90' -o -name '*.f' \) | sort |
    awk -v runs="$work/runs" 'BEGIN { while ((getline l < runs) > 0) run[l] = 1 }
      { print (($0 in run) ? "run" : "lib"), "-std=f95", $0 }'
} | awk -v e="$every" 'NR % e == 0 { if ($1 == "lib") $1 = (++n % 4 == 1) ? "obj" : "syn"; print }' > "$work/list"
t0=$(date +%s)
awk -v b="$BIN" -v m="$work/mod" '{print b, m, $1, $2, $3}' "$work/list" |
  xargs -P "$jobs" -L 1 "$HERE/../../tests/support/roundtrip_one.sh" > "$work/out"
t1=$(date +%s)
grep -v '^ok \|^skip ' "$work/out" | sort
awk -v secs=$((t1 - t0)) '
  { n[$1]++; if ($1 != "skip") { taken++; if ($3 ~ /\/lapack\//) lt++; else if ($3 ~ /\.f$/) gfix++; else gfree++ } }
  $1 == "ok" || $1 == "symdiff" || $1 == "rundiff" { cmp[$2]++ }
  $1 == "symdiff" || $1 == "rundiff" { differ[$2]++ }
  END {
    tr = taken - n["refused"] - n["crash"]
    printed = tr - n["unprinted"] - n["rejected"]
    printf "files gfortran takes: %d (LAPACK %d; gfortran tests %d fixed form, %d free form); not taken %d\n", taken, lt, gfix, gfree, n["skip"]
    printf "translated: %d of %d (%.2f%%); refused %d, crashes %d\n", tr, taken, taken ? 100 * tr / taken : 0, n["refused"], n["crash"]
    printf "printed text gfortran takes: %d of %d (%.2f%%); not printed %d, rejected %d\n", printed, tr, tr ? 100 * printed / tr : 0, n["unprinted"], n["rejected"]
    printf "printed text translates to the same tree: %d of %d\n", printed - n["retree"], printed
    printf "objects with the same symbols at -O0: %d of %d\n", cmp["obj"] - differ["obj"], cmp["obj"]
    printf "runs alike, bit for bit (status and output) at -O0: %d of %d (%d did not build or run alone)\n", cmp["run"] - differ["run"], cmp["run"], n["noexe"]
    printf "time %d s, %d workers\n", secs, '"$jobs"'
    exit (n["crash"] + differ["obj"] + differ["run"] > 0)
  }' "$work/out"
