#!/usr/bin/env bash
# Builds the parse-tree file fuzz target (reader, project store, unparser,
# the handle classes and indent's passes, writer) with clang and libFuzzer
# and runs it for a bounded time.
# Usage: run_fuzz.sh SOURCE_DIR WORK_DIR [SECONDS [GLENPAR]]
# With GLENPAR, the demonstration programs' translated files join the seeds.
set -euo pipefail
src=$1
work=$2
secs=${3:-30}
glenpar=${4:-}
# Translation runs in another directory: a relative path would not be found there.
[ -z "$glenpar" ] || glenpar=$(realpath "$glenpar")
command -v clang++ >/dev/null || { echo "clang++ not found (scripts/setup.sh installs it)"; exit 1; }
rm -rf "$work/corpus" "$work/obj"
mkdir -p "$work/corpus" "$work/obj"
# ccache, when there, keeps the objects from one run to the next.
cxx=(clang++); cc=(clang)
if command -v ccache >/dev/null; then cxx=(ccache clang++); cc=(ccache clang); fi
san=(-g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
flags=(-std=c++17 "${san[@]}" -I"$src/include" -I"$src/toolbox" -I"$src/tools/unparse" -I"$src/classes"
       -I"$src/instrumenter" -I"$src/lexer")
sources=("$src"/toolbox/*.cpp "$src"/toolbox/basicop/depfile_*.cpp "$src"/tools/unparse/unp_*.cpp
         "$src"/classes/*.cpp "$src"/instrumenter/registration.cpp "$src"/instrumenter/shadows.cpp
         "$src"/instrumenter/generator.cpp "$src"/instrumenter/placement.cpp "$src"/instrumenter/kinds.cpp "$src"/instrumenter/progress.cpp
         "$src"/instrumenter/longblocks.cpp)
printf '%s\n' "${sources[@]}" |
  xargs -P 2 -I{} sh -c '"$@" -c "{}" -o "'"$work"'/obj/$(basename "$(dirname "{}")")_$(basename "{}" .cpp).o"' sh "${cxx[@]}" "${flags[@]}"
# The scanner the instrumenter's generator links.
flex -o "$work/scan.c" "$src/lexer/scan.l"
for c in "$work/scan.c" "$src/lexer/words.c"; do
  "${cc[@]}" "${san[@]}" -Wno-unused-function -I"$src/lexer" -I"$src/include" -c "$c" -o "$work/obj/lexer_$(basename "$c" .c).o"
done
clang++ "${flags[@]}" -fsanitize=fuzzer "$src/tests/depfile/fuzz_read.cpp" "$work"/obj/*.o -o "$work/fuzz_read"
# Seeds: the test fixtures' files, and translated programs when glenpar is given.
clang++ -std=c++17 -I"$src/include" "$src/tests/depfile/fuzz_seeds.cpp" -o "$work/fuzz_seeds"
"$work/fuzz_seeds" "$work/corpus"
if [ -n "$glenpar" ]; then
  mkdir -p "$work/translate"
  for f in "$src"/tests/glenpar/heat.f "$src"/demos/laplace/*.hpf "$src"/demos/steertest/*.hpf \
           "$src"/demos/gauss/gauss2d.hpf; do
    [ -f "$f" ] || continue
    cp "$f" "$work/translate/"
    (cd "$work/translate" && ASAN_OPTIONS=detect_leaks=0 "$glenpar" "$(basename "$f")" >/dev/null 2>&1) || true
  done
  cp "$work"/translate/*.dep "$work/corpus/" 2>/dev/null || true
fi
ls "$work/corpus"
"$work/fuzz_read" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -detect_leaks=0 -print_final_stats=1 \
  -close_fd_mask=3 "$work/corpus"
