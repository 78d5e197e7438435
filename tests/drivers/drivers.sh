#!/bin/bash
# Runs kettrin and mabery over small lists with stand-in children that log
# how they are called: glenpar and unparse found on PATH, indent in the
# working directory.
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
for tool in glenpar unparse; do
  cat > "$work/stubs/$tool" <<STUB
#!/bin/sh
echo "$tool \$*" >> "\$PWD/calls.log"
[ "$tool" = unparse ] && echo "source of \$1"
exit 0
STUB
  chmod +x "$work/stubs/$tool"
done
export PATH="$work/stubs:$PATH"

newdir() {
  d=$(mktemp -d "$work/run.XXXX")
  cat > "$d/indent" <<'STUB'
#!/bin/sh
if [ -f sources.txt.prj ]; then lines=$(wc -l < sources.txt.prj); else lines=none; fi
echo "indent $* prj_lines=$lines" >> calls.log
exit 0
STUB
  chmod +x "$d/indent"
  echo "$d"
}

# kettrin: two sources, the second line with trailing text.
d=$(newdir)
printf 'heat.f\nsetup.f  more text\n' > "$d/sources.txt"
out=$(cd "$d" && "$BIN/kettrin" sources.txt)
check "kettrin status" 0 $?
check "kettrin calls" "glenpar heat.f
glenpar setup.f
indent heat.dep sources.txt.prj prj_lines=2
indent setup.dep sources.txt.prj prj_lines=2
unparse instrumented_heat.f.dep
unparse instrumented_setup.f.dep" "$(cat "$d/calls.log")"
check "kettrin project" "heat.dep
setup.dep" "$(cat "$d/sources.txt.prj")"
check "kettrin messages" "depfile:(heat.dep) is processed 
depfile:(setup.dep) is processed " "$out"
check "kettrin unparse output" "source of instrumented_setup.f.dep" "$(cat "$d/instrumented_setup.hpf")"

# A last line without a newline is left out.
d=$(newdir)
printf 'heat.f\nsetup.f' > "$d/sources.txt"
(cd "$d" && "$BIN/kettrin" sources.txt > /dev/null)
check "kettrin last line" "heat.dep" "$(cat "$d/sources.txt.prj")"

# Missing argument and unreadable list.
check "kettrin no argument" "Give the project file including .dep files " "$("$BIN/kettrin")"
check "kettrin missing list" "I could not open the file : /nonexistent/list" "$("$BIN/kettrin" /nonexistent/list)"

# A missing indent: the wait still happens and the driver goes on.
d=$(newdir)
rm "$d/indent"
printf 'heat.f\n' > "$d/sources.txt"
out=$(cd "$d" && "$BIN/kettrin" sources.txt 2>/dev/null)
check "kettrin without indent" "depfile:(heat.dep) is processed " "$out"

# Too many names is refused before anything runs past the translator.
d=$(newdir)
for i in $(seq 1 65); do echo "f$i.f"; done > "$d/sources.txt"
(cd "$d" && "$BIN/kettrin" sources.txt > /dev/null 2>&1)
check "kettrin over 64 names" 1 $?
check "kettrin over 64 names: no project" no "$([ -e "$d/sources.txt.prj" ] && echo yes || echo no)"

# mabery: summary file truncated, one indent run per complete line.
d=$(newdir)
echo stale > "$d/summary_dep_files"
printf 'heat.dep\nsetup.dep extra\nlast.dep' > "$d/deps.txt"
out=$(cd "$d" && "$BIN/mabery" deps.txt)
check "mabery status" 0 $?
check "mabery messages" "filename = heat.dep strlen = 8 
filename = setup.dep strlen = 9 " "$out"
check "mabery calls" "indent heat.dep prj_lines=none
indent setup.dep prj_lines=none" "$(cat "$d/calls.log")"
check "mabery summary emptied" 0 "$(stat -c %s "$d/summary_dep_files")"
check "mabery no argument" "Give the project file including .dep files " "$("$BIN/mabery")"
d=$(newdir)
check "mabery missing list" "I could not open the file : nope.txt" "$(cd "$d" && "$BIN/mabery" nope.txt)"
check "mabery missing list: summary made" yes "$([ -e "$d/summary_dep_files" ] && echo yes || echo no)"

echo "$passes passed, $fails failed"
[ "$fails" -eq 0 ]
