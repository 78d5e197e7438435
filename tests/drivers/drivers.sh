#!/bin/bash
# Runs kettrin and mabery over small lists with stand-in children that log
# how they are called: glenpar, unparse and an indent on PATH, and an indent
# in the working directory (which is run first). Each indent writes
# debug.dep naming its input.
set -u
BIN=$1
fails=0
passes=0
check() {  # name expected actual
  if [ "$2" == "$3" ]; then
    passes=$((passes + 1))
  else
    fails=$((fails + 1))
    printf 'FAIL %s\n--- expected\n%s\n--- got\n%s\n' "$1" "$2" "$3"
  fi
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/stubs"
cat > "$work/stubs/glenpar" <<'STUB'
#!/bin/sh
echo "glenpar $*" >> "$PWD/calls.log"
case "$1" in bad*) echo "glenpar: cannot take $1" >&2; exit 1 ;; esac
echo "tree of $1" > "${1%%.*}.dep"
STUB
cat > "$work/stubs/unparse" <<'STUB'
#!/bin/sh
echo "unparse $*" >> "$PWD/calls.log"
echo "source of $1"
[ -n "${FAIL_UNPARSE:-}" ] && exit 1
exit 0
STUB
cat > "$work/stubs/indent" <<'STUB'
#!/bin/sh
echo "path-indent $*" >> calls.log
echo "instrumented $1" > debug.dep
STUB
chmod +x "$work/stubs/"*
export PATH="$work/stubs:$PATH"

newdir() {
  d=$(mktemp -d "$work/run.XXXX")
  cat > "$d/indent" <<'STUB'
#!/bin/sh
if [ -f sources.txt.prj ]; then lines=$(wc -l < sources.txt.prj); else lines=none; fi
echo "indent $* prj_lines=$lines" >> calls.log
case "$1" in fail*) exit 3 ;; esac
echo "instrumented $1" > debug.dep
STUB
  chmod +x "$d/indent"
  touch "$d/heat.f" "$d/setup.f" "$d/last.f" "$d/bad.f" "$d/fail.f"
  echo "$d"
}

# kettrin: trailing text cut, a name listed twice run once, the last line
# without newline read.
d=$(newdir)
printf 'heat.f\nsetup.f  more text\nheat.f\nlast.f' > "$d/sources.txt"
out=$(cd "$d" && "$BIN/kettrin" sources.txt)
check "kettrin status" 0 $?
check "kettrin calls" "glenpar heat.f
glenpar setup.f
glenpar last.f
indent heat.dep sources.txt.prj prj_lines=3
indent setup.dep sources.txt.prj prj_lines=3
indent last.dep sources.txt.prj prj_lines=3
unparse instrumented_heat.f.dep
unparse instrumented_setup.f.dep
unparse instrumented_last.f.dep" "$(cat "$d/calls.log")"
check "kettrin project" "heat.dep
setup.dep
last.dep" "$(cat "$d/sources.txt.prj")"
check "kettrin messages" "depfile:(heat.dep) is processed 
depfile:(setup.dep) is processed 
depfile:(last.dep) is processed " "$out"
check "kettrin keeps each instrumented tree" "instrumented setup.dep" "$(cat "$d/instrumented_setup.f.dep")"
check "kettrin unparse output" "source of instrumented_setup.f.dep" "$(cat "$d/instrumented_setup.hpf")"
check "kettrin leaves no temporary" "" "$(cd "$d" && ls | grep -E '\.hpf\.|debug.dep')"

# The compiler's source-form flags and -I folders go on to the translator
# in the order given; a bad line length is refused before any run.
d=$(newdir)
printf 'heat.f\n' > "$d/sources.txt"
(cd "$d" && "$BIN/kettrin" -ffixed-line-length-132 -I inc -ffree-line-length-none -ffixed-form sources.txt > /dev/null)
check "kettrin form flags: status" 0 $?
check "kettrin form flags: translator" "glenpar -ffixed-line-length-132 -I inc -ffree-line-length-none -ffixed-form heat.f" \
  "$(head -n 1 "$d/calls.log")"
d=$(newdir)
printf 'heat.f\n' > "$d/sources.txt"
err=$(cd "$d" && "$BIN/kettrin" -ffixed-line-length-wide sources.txt 2>&1 > /dev/null)
check "kettrin bad line length: status" 1 $?
check "kettrin bad line length: message" "kettrin: -ffixed-line-length-wide: a line length (a number, or none) is wanted" "$err"
check "kettrin bad line length: no run" "" "$(cat "$d/calls.log" 2>/dev/null)"

# A source in another folder: its tree beside it, the outputs here.
d=$(newdir)
mkdir "$d/src" && touch "$d/src/wave.f90"
printf 'src/wave.f90\n' > "$d/sources.txt"
(cd "$d" && "$BIN/kettrin" sources.txt > /dev/null)
check "kettrin folder: status" 0 $?
check "kettrin folder: project" "src/wave.dep" "$(cat "$d/sources.txt.prj")"
check "kettrin folder: output" "source of instrumented_wave.f90.dep" "$(cat "$d/instrumented_wave.hpf")"

# Failures: a message and status 1, and a good earlier output is kept.
fail_case() {  # name list-text expected-log-line [env]
  local name=$1 text=$2
  d=$(newdir)
  printf "$text" > "$d/sources.txt"
  echo "good" > "$d/instrumented_heat.hpf"
  err=$(cd "$d" && env ${4:-} "$BIN/kettrin" sources.txt 2>&1 >/dev/null)
  check "$name: status" 1 $?
  check "$name: message" yes "$([ -n "$err" ] && echo yes || echo "no message")"
  check "$name: earlier output kept" "good" "$(cat "$d/instrumented_heat.hpf")"
  check "$name: leaves no temporary" "" "$(cd "$d" && ls | grep -E '\.hpf\.')"
  check "$name: last call" "$3" "$(tail -n 1 "$d/calls.log" 2>/dev/null)"
}
fail_case "kettrin failing translator" 'heat.f\nbad.f\n' "glenpar bad.f"
fail_case "kettrin missing source" 'heat.f\nnowhere.f\n' "glenpar heat.f"
fail_case "kettrin failing instrumenter" 'heat.f\nfail.f\n' "indent fail.dep sources.txt.prj prj_lines=2"
fail_case "kettrin failed unparse" 'heat.f\n' "unparse instrumented_heat.f.dep" FAIL_UNPARSE=1
long=$(printf 'x%.0s' $(seq 1 300))
fail_case "kettrin over-long line" "heat.f\n$long.f\n" ""

# indent found on PATH when the working directory has none.
d=$(newdir)
rm "$d/indent"
printf 'heat.f\n' > "$d/sources.txt"
(cd "$d" && "$BIN/kettrin" sources.txt > /dev/null)
check "kettrin indent on PATH: status" 0 $?
check "kettrin indent on PATH" "path-indent heat.dep sources.txt.prj" "$(grep indent "$d/calls.log")"

# Missing argument and unreadable list.
out=$("$BIN/kettrin")
check "kettrin no argument: status" 1 $?
check "kettrin no argument" "Give the project file including .dep files " "$out"
out=$("$BIN/kettrin" /nonexistent/list)
check "kettrin missing list: status" 1 $?
check "kettrin missing list" "I could not open the file : /nonexistent/list" "$out"

# Too many names is refused before anything runs.
d=$(newdir)
for i in $(seq 1 65); do echo "f$i.f"; done > "$d/sources.txt"
(cd "$d" && "$BIN/kettrin" sources.txt > /dev/null 2>&1)
check "kettrin over 64 names" 1 $?
check "kettrin over 64 names: nothing run" no "$([ -e "$d/calls.log" ] && echo yes || echo no)"

# mabery: summary file truncated, every line read, each output kept.
d=$(newdir)
echo stale > "$d/summary_dep_files"
printf 'heat.dep\nsetup.dep extra\nheat.dep\nlast.dep' > "$d/deps.txt"
out=$(cd "$d" && "$BIN/mabery" deps.txt)
check "mabery status" 0 $?
check "mabery messages" "filename = heat.dep strlen = 8 
filename = setup.dep strlen = 9 
filename = last.dep strlen = 8 " "$out"
check "mabery calls" "indent heat.dep prj_lines=none
indent setup.dep prj_lines=none
indent last.dep prj_lines=none" "$(cat "$d/calls.log")"
check "mabery keeps each output" "instrumented heat.dep
instrumented setup.dep
instrumented last.dep" "$(cd "$d" && cat instrumented_heat.dep instrumented_setup.dep instrumented_last.dep)"
check "mabery summary emptied" 0 "$(stat -c %s "$d/summary_dep_files")"
d=$(newdir)
printf 'heat.dep\nfail.dep\nlast.dep\n' > "$d/deps.txt"
(cd "$d" && "$BIN/mabery" deps.txt > /dev/null 2>&1)
check "mabery failing instrumenter: status" 1 $?
check "mabery failing instrumenter: stops" "indent fail.dep prj_lines=none" "$(tail -n 1 "$d/calls.log")"
out=$("$BIN/mabery")
check "mabery no argument: status" 1 $?
check "mabery no argument" "Give the project file including .dep files " "$out"
d=$(newdir)
out=$(cd "$d" && "$BIN/mabery" nope.txt)
check "mabery missing list: status" 1 $?
check "mabery missing list" "I could not open the file : nope.txt" "$out"

echo "$passes passed, $fails failed"
[ "$fails" -eq 0 ]
