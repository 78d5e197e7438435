#!/usr/bin/env bash
# Builds the reader's fuzz target with clang and libFuzzer and runs it for a
# bounded time. Usage: run_fuzz.sh SOURCE_DIR WORK_DIR [SECONDS]
set -euo pipefail
src=$1
work=$2
secs=${3:-30}
command -v clang++ >/dev/null || { echo "clang++ not found (scripts/setup.sh installs it)"; exit 1; }
mkdir -p "$work/corpus"
clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$src/include" -I"$src/toolbox" \
  "$src/tests/depfile/fuzz_read.cpp" "$src/toolbox/basicop/depfile_read.cpp" \
  "$src/toolbox/basicop/depfile_format.cpp" -o "$work/fuzz_read"
# Seeds: the test fixtures' files.
clang++ -std=c++17 -I"$src/include" "$src/tests/depfile/fuzz_seeds.cpp" -o "$work/fuzz_seeds"
"$work/fuzz_seeds" "$work/corpus"
"$work/fuzz_read" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -close_fd_mask=3 "$work/corpus"
