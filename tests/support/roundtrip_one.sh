#!/bin/bash
# One source through the round trip; prints one line "RESULT RUN file [detail]".
#   roundtrip_one.sh BIN MODDIR RUN STD FILE
# STD: a -std= option the source and the printed text must pass, or "-".
# RESULT: skip (gfortran refuses the source), refused (the translator refuses
# it), crash, unprinted (unparse fails), rejected (gfortran refuses the printed
# text), retree (the printed text translates to another tree, or not at all),
# then for RUN=obj the symbols of both objects at -O0 (symdiff), for RUN=run a
# run of each (rundiff: another status or output, noexe: the original does not
# link or run alone), else ok. Outputs are compared byte for byte but for the
# line and file that a run-time error names, scratch file names and backtrace
# addresses. RUN=syn checks both texts with -fsyntax-only
# (a quarter of the cost of an object); obj and run compile each text once.
set -u
BIN=$1 MODDIR=$2 RUN=$3 STD=$4 f=$5
say() { echo "$1 $RUN $f ${2:-}"; }
w=$(mktemp -d); trap 'rm -rf "$w"' EXIT
cd "$w"
ext=${f##*.}
case "$ext" in
  f | F) form=-ffixed-form ;;
  *) form=-ffree-form ;;
esac
gf=(gfortran $form -w -fallow-argument-mismatch -I "$MODDIR" -J . -O0)
cp "$f" src.$ext
std=(); [ "$STD" != - ] && std=("$STD")
compile=(-c -o); [ "$RUN" = syn ] && compile=(-fsyntax-only -o)
"${gf[@]}" "${std[@]}" "${compile[@]}" a.o src.$ext > /dev/null 2>&1 || { say skip; exit 0; }
timeout 20 "$BIN/glenpar" src.$ext > /dev/null 2> err; st=$?
if [ $st -eq 1 ]; then say refused "$(head -1 err)"; exit 0; fi
if [ $st -ne 0 ]; then say crash "status $st"; exit 0; fi
"$BIN/unparse" src.dep > p.f 2> err || { say unprinted "$(head -1 err)"; exit 0; }
pg=(gfortran -ffixed-form -ffixed-line-length-none -w -fallow-argument-mismatch -I "$MODDIR" -J . -O0)
if ! "${pg[@]}" "${std[@]}" "${compile[@]}" b.o p.f > /dev/null 2> err; then
  ln=$(head -1 err | cut -d: -f2)
  say rejected "$(grep -m1 -i error err | head -c 120) @ $(sed -n "${ln}p" p.f 2> /dev/null | head -c 120)"; exit 0
fi
cp p.f r.f
if ! timeout 20 "$BIN/glenpar" r.f > /dev/null 2> err; then say retree "$(head -1 err)"; exit 0; fi
"$BIN/treeshape" src.dep > s1 2> /dev/null; "$BIN/treeshape" r.dep > s2 2> /dev/null
if ! cmp -s s1 s2; then say retree "$(diff s1 s2 | sed -n 2p | head -c 160)"; exit 0; fi
case "$RUN" in
  obj)
    nm a.o | awk '{print $NF, ($2 == "" ? $1 : $2)}' | sort > n1
    nm b.o | awk '{print $NF, ($2 == "" ? $1 : $2)}' | sort > n2
    cmp -s n1 n2 || { say symdiff "$(diff n1 n2 | sed -n 2p)"; exit 0; } ;;
  run)
    # A run-time error names the line of its text ("At line N of file F"),
    # which printing moves, and a scratch file's random name; a signal prints
    # the addresses of a backtrace: those are compared without them.
    export GFORTRAN_ERROR_BACKTRACE=0
    where='s/^At line [0-9]* of file [^ ]*/At line L of file F/; s/gfortrantmp[A-Za-z0-9]*/gfortrantmp/; /^#[0-9]*  *0x[0-9a-f]* in /d'
    gfortran a.o -o a.out > /dev/null 2>&1 || { say noexe; exit 0; }
    (timeout 10 ./a.out 2>&1 < /dev/null | sed "$where" > o1; exit "${PIPESTATUS[0]}") 2> /dev/null; s1=$?
    [ $s1 -eq 124 ] && { say noexe "timeout"; exit 0; }
    gfortran b.o -o b.out > /dev/null 2>&1 || { say rundiff "printed text does not link"; exit 0; }
    (timeout 10 ./b.out 2>&1 < /dev/null | sed "$where" > o2; exit "${PIPESTATUS[0]}") 2> /dev/null; s2=$?
    [ $s1 -eq $s2 ] && cmp -s o1 o2 || { say rundiff "status $s1/$s2 $(diff o1 o2 | sed -n 2p | head -c 100)"; exit 0; } ;;
esac
say ok
