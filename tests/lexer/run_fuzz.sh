#!/usr/bin/env bash
# Builds the scanner's fuzz target with clang and libFuzzer and runs it for a
# bounded time. Usage: run_fuzz.sh SOURCE_DIR SCAN_C WORK_DIR [SECONDS]
set -euo pipefail
src=$1
scan_c=$2
work=$3
secs=${4:-30}
command -v clang >/dev/null || { echo "clang not found (scripts/setup.sh installs it)"; exit 1; }
mkdir -p "$work/corpus"
clang -std=gnu11 -g -O1 -w -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$src/lexer" "$scan_c" "$src/lexer/words.c" "$src/tests/lexer/fuzz_scan.c" -o "$work/fuzz_scan"
# Seeds: the sample in free form, and a fixed-form unit.
{ printf '\000'; cat "$src/tests/lexer/sample.f90"; } >"$work/corpus/free"
printf '\001C comment\n   10 FORMAT (I5, 5HHELLO)\n      X = (/ (I, I=1,3) /)\n     + + B\nCHPF$ ALIGN A WITH B\n' \
  >"$work/corpus/fixed"
"$work/fuzz_scan" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$work/corpus"
