#!/usr/bin/env bash
# The whole corpus of self-checking Fortran programs written by others (gcc's
# gfortran run tests, through scripts/fetch_corpus.sh) built plainly and
# through the build chain with each call set, run alone and on 3 processes,
# compared with the plain run. Prints the figures; writes summary.txt,
# failures.txt (one line per program and call set: class, first message) and
# results.json into REPORT_DIR when given.
#   bash bench/corpus/run.sh BIN [REPORT_DIR] [JOBS]
# The selection rule is in tests/corpus/diffrun.py.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:?usage: run.sh BIN [REPORT_DIR] [JOBS]}" && pwd)
report=${2:-}
jobs=${3:-$(( $(nproc) > 1 ? $(nproc) - 1 : 1 ))}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
exec python3 "$here/../../tests/corpus/diffrun.py" --bin "$bin" --jobs "$jobs" \
  ${report:+--report "$report"}
