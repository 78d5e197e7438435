#!/usr/bin/env bash
# A whole corpus of Fortran programs written by others, through
# scripts/fetch_corpus.sh, built plainly and through the build chain with each
# call set, run alone and on 3 processes, compared with the plain run:
#   gfortran-tests  gcc's self-checking gfortran run tests (the default)
#   numerical       test and example programs of MINPACK, L-BFGS-B, the BLAS
#                   (LAPACK's, OpenBLAS's), LAPACK and CBLAS, each with the
#                   library routines it calls, that print their results
#   apps            example programs of application libraries (MUMPS's
#                   drivers, the library built plainly), printing results
# Prints the figures; writes summary.txt, failures.txt (one line per program
# and call set: class, first message) and results.json into REPORT_DIR when
# given.
#   bash bench/corpus/run.sh BIN [REPORT_DIR] [JOBS] [SET]
# The selection rules are in tests/corpus/diffrun.py.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:?usage: run.sh BIN [REPORT_DIR] [JOBS] [SET]}" && pwd)
report=${2:-}
jobs=${3:-$(( $(nproc) > 1 ? $(nproc) - 1 : 1 ))}
set=${4:-gfortran-tests}
# every program on 3 processes too; every eighth of the numerical ones (a
# LAPACK test program runs for seconds)
np3=1
[ "$set" = numerical ] && np3=8
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
exec python3 "$here/../../tests/corpus/diffrun.py" --bin "$bin" --jobs "$jobs" --set "$set" --np3 "$np3" \
  ${report:+--report "$report"}
