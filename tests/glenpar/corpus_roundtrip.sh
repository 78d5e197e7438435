#!/bin/bash
# A fixed sample of the printing corpus that bench/glenpar/roundtrip.sh runs
# whole: each file of corpus_sample.txt goes through
# tests/support/roundtrip_one.sh (translate -> print -> gfortran -> translate
# again, same tree; run tests run from both texts, objects compared) and must
# come out ok, or as corpus_known_failures.txt says. The corpora come from
# scripts/fetch_corpus.sh; the test fails when they cannot be had.
#   corpus_roundtrip.sh BIN JOBS
set -u
BIN=$1
JOBS=$2
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$HERE/../..
lapack=$(bash "$ROOT/scripts/fetch_corpus.sh" lapack) || { echo "FAIL: LAPACK cannot be fetched"; exit 1; }
gft=$(bash "$ROOT/scripts/fetch_corpus.sh" gfortran-tests) || { echo "FAIL: gfortran's tests cannot be fetched"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/mod"
# Lines "MODE CORPUS PATH": LAPACK files are taken as they are, gfortran's
# tests with -std=f95.
grep -v '^#' "$HERE/corpus_sample.txt" | while read -r mode corpus path; do
  case "$corpus" in
    lapack) echo "$BIN $work/mod $mode - $lapack/$path" ;;
    gfortran-tests) echo "$BIN $work/mod $mode -std=f95 $gft/$path" ;;
  esac
done > "$work/list"
xargs -P "$JOBS" -L 1 "$ROOT/tests/support/roundtrip_one.sh" < "$work/list" |
  sed -e "s|$lapack/|lapack/|" -e "s|$gft/|gfortran-tests/|" > "$work/out"
# Known failures: "CORPUS/PATH<TAB>RESULT<TAB># why".
awk -F'\t' -v want="$(wc -l < "$work/list")" '
  FNR == NR { if ($0 !~ /^#/ && NF >= 2) known[$1] = $2; next }
  { n++; split($0, w, " "); f = w[3]
    if (w[1] == "ok") { passed++; if (f in known) print "now passes (drop it from the known failures): " f; next }
    if (known[f] == w[1]) { waited++; next }
    print "FAIL " $0; failed++ }
  END {
    if (n != want) { print "FAIL " want - n " files gave no result"; failed++ }
    printf "corpus round trip: %d ok, %d known failures, %d failed\n", passed, waited, failed
    exit failed > 0 }' "$HERE/corpus_known_failures.txt" "$work/out"
