#!/bin/bash
# Translates sources with glenpar and checks the parse-tree files through
# unparse: the printed source compiles, and translating the printed source
# again gives the same tree. One concern a run, so that ctest runs them side
# by side:
#   glenpar_runs.sh CONCERN BIN SRC DEMOS
# CONCERN: printing (what is printed means what was written), demos and
# sources (round trips of the demonstration programs and of the test
# programs), instrument (the instrumenters over translated trees), trees
# (tree shapes, output name), refusals (refused, damaged and deep inputs),
# forms (forms of working codes, forms/: run, printed, run again), include
# (INCLUDE files: statements in place, their file names, where they are found),
# typing (every name's type as gfortran gives it), sourceform (the compiler's
# source-form flags).
set -u
concern=$1
BIN=$2
SRC=$3
DEMOS=$4
fails=0
passes=0
ok() { passes=$((passes + 1)); }
bad() { fails=$((fails + 1)); echo "FAIL $*"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# unparse prints fixed form.
fortran_ok() { cp "$1" check.f && gfortran -ffixed-form -fallow-argument-mismatch -w -fsyntax-only check.f 2> gf.err; }

# Translates FILE, prints it as p_NAME.f (NAME: the file's name up to its
# first "."), compiles the printed text with pghpf unless the second argument
# is "nocompile" (the caller compiles it), and checks that the printed text
# translates to the same tree (codes, symbols, attribute bits).
roundtrip() {
  local b s
  b=$(basename "$1")
  s=${b%%.*}
  cp "$1" "$s.src"
  if "$BIN/glenpar" "$s.src" > /dev/null && [ -s "$s.dep" ]; then ok; else bad "glenpar $b"; return; fi
  "$BIN/unparse" "$s.dep" > "p_$s.f"
  if [ "${2:-}" != nocompile ]; then
    if "$BIN/pghpf" -c "p_$s.f" -o "$s.o" > pg.err 2>&1; then ok; else bad "printed $b compiles"; head -5 pg.err; fi
  fi
  cp "p_$s.f" "r_$s.f"
  if "$BIN/glenpar" "r_$s.f" > /dev/null; then ok; else bad "printed $b translates"; return; fi
  "$BIN/treeshape" "$s.dep" > shape1 && "$BIN/treeshape" "r_$s.dep" > shape2
  if [ -s shape1 ] && cmp -s shape1 shape2; then ok; else bad "printed $b gives another tree"; diff shape1 shape2 | head; fi
}

case "$concern" in
printing)
# Round trip of a source using most of the subset.
cp "$SRC/heat.f" .
if "$BIN/glenpar" heat.f > /dev/null && [ -s heat.dep ]; then ok; else bad "glenpar heat.f"; fi
"$BIN/unparse" heat.dep > once.f90
if fortran_ok once.f90; then ok; else bad "printed source compiles"; cat gf.err; fi
for w in "do  i=1,n" "else if (n .gt. 10) then" "call foo (a,n)" "forall (i=1:n)" "interface" "subroutine bar(y)" \
         "stop" "done = .FALSE." "where (a .gt. 1.0)" \
         "function twice (v)" "data k/3*0/" "do 10 j=1,3" "goto 20" "(real (j), j=1,3)"; do
  if grep -qF "$w" once.f90; then ok; else bad "printed source lacks '$w'"; fi
done
# Labels: the DO's end, and a label on a statement that prints without one.
if grep -qE '^10 +continue' once.f90 && grep -A1 -E '^20 +continue' once.f90 | grep -q deallocate; then ok; else
  bad "labels"
fi
cp once.f90 again.f
"$BIN/glenpar" again.f > /dev/null && "$BIN/unparse" again.dep > twice.f90
# A logical IF prints as a block IF: the texts agree but for blanks.
if diff -w -q once.f90 twice.f90 > /dev/null; then ok; else bad "second translation differs"; diff once.f90 twice.f90; fi

for f in "$SRC/printing.f" "$SRC/logif.f90" "$SRC/units95.f90"; do roundtrip "$f" nocompile; done
# A file of a subroutine and a bare END (a main program without statements),
# fixed form known only by a letter continuing a line in column 6.
roundtrip "$SRC/letters.f"
while IFS= read -r w; do
  if grep -qxF -- "$w" p_letters.f; then ok; else bad "printed letters.f lacks '$w'"; fi
done <<'LINES'
      print *, 'n is',n
      program main
      end program
LINES

# What is printed means what was written: signs in DATA, a DATA repeat
# count that is a named constant, *n lengths with their kinds, kinds of
# literal constants, parentheses, operators with blanks in fixed form,
# statements of a logical IF, a main program without PROGRAM. A *n length
# keeps its kind under flags that change the default kinds: COMPLEX*16 is
# no DOUBLE COMPLEX, COMPLEX*8 no default COMPLEX.
while IFS= read -r w; do
  if grep -qF -- "$w" p_printing.f; then ok; else bad "printed printing.f lacks '$w'"; fi
done <<'LINES'
      complex (kind=8):: z
      complex (kind=4):: c
      complex (kind=16):: q
      integer (kind=2):: i2
      integer (kind=8):: i8
      logical (kind=1):: l1
      data k/1,-3,5/
      data s,t/-1.5d0,1.0d-20/
      data g/ng*half,1.0d0/
      s = (s+t)-s
      i8 = 2_8**40
      write (line,'(Z4)') (-1_1)
      l = a .and. b
      if (k(1) .eq. 1) then
         read (line,'(A4)') line(5:8)
      l1 = .TRUE._1
LINES
while IFS= read -r w; do
  if grep -qF -- "$w" p_logif.f; then ok; else bad "printed logif.f90 lacks '$w'"; fi
done <<'LINES'
      program main
         p=>t
         open (newunit=u,status='scratch')
         read (u,*) i
         backspace (u)
         endfile (u)
         inquire (unit=u,opened=there)
         nullify(p)
         where (a .gt. 0.0)          a = 2.0
      if (n-1) 10,20,10
         goto 30
LINES
while IFS= read -r w; do
  if grep -qF -- "$w" p_units95.f; then ok; else bad "printed units95.f90 lacks '$w'"; fi
done <<'LINES'
         elemental function twice (x)
         pure elemental subroutine square(x, y)
         integer  pure function half (n)
      entry side (s)
      entry more (m,n) result(t)
      entry none () result(t)
      entry hello (who)
      implicit character (len=3) (x)
      character (len=5,kind=1):: c1
      character (len=3,kind=4):: w4
      character (len=max (3,2)):: w
            grid(i1,i2) = 'ab' (i1:i1)//'cde' (i2:i2)
      w4 = 4_'xyz'
      inquire (iolength=rl) r,n
      character (len=1, kind=ck) function initial (s)
LINES
# Continuation lines cut no name or number (pghpf renames a name that begins
# with "_", so a name cut at its "_" would change), and pghpf takes the text.
for s in printing logif units95; do
  if awk 'p ~ /[A-Za-z0-9_]$/ && /^     [+][A-Za-z0-9_]/ { cut = 1 } { p = $0 } END { exit cut }' "p_$s.f"; then ok; else
    bad "printed $s cuts a token at a continuation line"
  fi
  if "$BIN/pghpf" -c "p_$s.f" -o "$s.o" > pg.err 2>&1; then ok; else bad "printed $s compiles with pghpf"; head -5 pg.err; fi
done
# The printed programs compute what the sources compute; the printed text is
# compiled once, here.
for s in printing logif units95; do
  src=$(ls "$SRC/$s".f*)
  form=-ffixed-form; [ "${src##*.}" = f90 ] && form=-ffree-form
  gfortran $form -O0 "$src" -o "$s.orig" 2> gf.err || bad "$s: source does not compile"
  if gfortran -ffixed-form -ffixed-line-length-none -O0 "p_$s.f" -o "$s.printed" 2> gf.err; then ok; else
    bad "printed $s compiles"; head -5 gf.err
  fi
  ./"$s.orig" > out1 2>&1; st1=$?
  ./"$s.printed" > out2 2>&1; st2=$?
  if [ -s out1 ] && [ $st1 -eq $st2 ] && cmp -s out1 out2; then ok; else bad "$s: printed text runs otherwise"; diff out1 out2 | head -5; fi
done
;;
demos)
# The demonstration programs and the user program. The generated module
# names its entry with BIND(C), which the node codes cannot carry.
for f in "$DEMOS"/*/*.hpf "$DEMOS/pic/pic1d.f"; do
  [ "$(basename "$f")" = newmodule_0.hpf ] && continue
  roundtrip "$f"
done
;;
sources)
for f in "$SRC/relax.hpf" "$SRC/lang.f90" "$SRC/oldstyle.f" "$SRC/constructs.f90" "$SRC/operators.f90" "$SRC/kinds.f90" \
         "$SRC/blanks.f"; do
  roundtrip "$f"
done
# DO CONCURRENT prints in each spelling; a type for its indices (which
# gfortran 12 does not take) is kept.
for w in "do concurrent (i=1:10)" "do 10 concurrent (i=1:10,j=1:10:3,i .gt. j .and. mask(j))" \
         "rows: do 20 concurrent (i=2:9)" "enddo rows" "do 30 concurrent (j=1:10)" "30         b(j) = (-b(j))"; do
  if grep -qF -- "$w" p_constructs.f; then ok; else bad "printed constructs.f90 lacks '$w'"; fi
done
roundtrip "$SRC/concurtyped.f90" nocompile
for w in "do concurrent (integer  :: i=1:n)" "do concurrent (integer (8) :: k=1:n,j=1:2,k .ne. j)"; do
  if grep -qF -- "$w" p_concurtyped.f; then ok; else bad "printed concurtyped.f90 lacks '$w'"; fi
done
# Fixed-form names with blanks inside print without them; a character
# constant keeps its blanks.
for w in "external pscopy1dint,copy2ddouble" "call copy2ddouble (d,ds)" "call pscopy1dint (k,k)" "call wait ()" \
         "'PS COPY 1D'"; do
  if grep -qiF -- "$w" p_blanks.f; then ok; else bad "printed blanks.f lacks '$w'"; fi
done
;;
instrument)
cp "$SRC/relax.hpf" relax.hpf; cp "$SRC/kinds.f90" kinds.f90
if "$BIN/glenpar" relax.hpf > /dev/null && "$BIN/glenpar" kinds.f90 > /dev/null; then ok; else bad "glenpar relax.hpf, kinds.f90"; fi
# The instrumenters find the directive symbols of a translated source: the
# batch instrumenter declares and fills a shadow of the distributed array.
"$BIN/indent" relax.dep > indent.log 2>&1
"$BIN/unparse" debug.dep > inst.f
if grep -q "real :: __DISTR_u__(n)" inst.f && grep -q "__DISTR_u__ = u" inst.f; then ok; else bad "shadow of u"; fi
# Kinds through both instrumenters: each variable registered with the code of
# its width (none for a kind without one), the serial copies declared with
# their array's kind and storage, and the instrumented text compiles.
"$BIN/indent" kinds.dep > indent.log 2>&1 && "$BIN/unparse" debug.dep > kinds_batch.f
for w in "hpf_register_var (7,hpf_ivar_id,s2," "hpf_register_var (3,hpf_ivar_id,s8," "hpf_register_var (6,hpf_ivar_id,s1," \
         "hpf_register_var (4,hpf_ivar_id,d," "hpf_register_var (3,hpf_ivar_id,b8," \
         "hpf_register_var (4,hpf_ivar_id,c8," "integer (kind=2),  allocatable:: __DISTR_a2__(:)" \
         "integer (kind=8):: __DISTR_b8__(4)" "integer (kind=2),  allocatable:: __DISTR_v__(:)"; do
  if grep -qF "$w" kinds_batch.f; then ok; else bad "batch-instrumented kinds lacks '$w'"; fi
done
if grep -q "hpf_register_var ([0-9]*,hpf_ivar_id,l1," kinds_batch.f; then bad "logical(1) registered"; else ok; fi
# An allocatable array has no storage at the unit's entry: not registered there
# (the run time registers it from its descriptor).
if grep -q "hpf_register_var ([0-9]*,hpf_ivar_id,a2," kinds_batch.f; then bad "unallocated a2 registered"; else ok; fi
if "$BIN/pghpf" -c kinds_batch.f -o kb.o > pg.err 2>&1; then ok; else bad "batch-instrumented kinds compiles"; head -5 pg.err; fi
echo kinds.dep > kinds.prj
if PATH="$BIN:$PATH" "$BIN/steerpass" kinds.prj > steerpass.log 2>&1; then ok; else bad "steerpass kinds"; fi
# Continuation lines joined, so that a call reads on one line.
sed -e ':a' -e 'N' -e '$!ba' -e 's/\n     +//g' instrumented_kinds.hpf > kinds_later.f
for w in "hpf_register_var (588,hpf_ind_0,s2," "hpf_register_var (587,hpf_ind_1,s8," "hpf_register_var (589,hpf_ind_2,s1," \
         "hpf_register_var (553,hpf_ind_3,d," \
         "hpf_follow (a2,\"a2\"//hpf_char(0)," \
         "hpf_register_var (587,hpf_ind_5,b8," "hpf_register_var (587,hpf_ind_6,LOCAL_b8," "hpf_register_var (553,hpf_ind_7,c8," \
         "integer (kind=2):: LOCAL_a2(:)" "integer (kind=8):: LOCAL_b8(:)"; do
  if grep -qF "$w" kinds_later.f; then ok; else bad "steerpass kinds lacks '$w'"; fi
done
if grep -q "hpf_register_var ([0-9]*,ind_[0-9]*,l1," kinds_later.f; then bad "logical(1) registered by steerpass"; else ok; fi
if grep -q "hpf_register_var ([0-9]*,ind_[0-9]*,\(LOCAL_\)\?a2," kinds_later.f; then bad "unallocated a2 or its copy registered by steerpass"; else ok; fi
if "$BIN/pghpf" -c instrumented_kinds.hpf -o kl.o > pg.err 2>&1; then ok; else bad "steerpass kinds compiles"; head -5 pg.err; fi

# Elemental procedures take no calls from either call set: the instrumented
# text compiles (a call in an elemental procedure would not).
printf 'module el\ncontains\n  elemental function tw(x)\n    real, intent(in) :: x\n    real :: tw\n    tw = 2*x\n  end function\n  pure elemental subroutine sq(x, y)\n    real, intent(in) :: x\n    real, intent(out) :: y\n    y = x*x\n  end subroutine\nend module\nprogram p\n  use el\n  real :: a(2) = 1.0, b(2)\n  b = tw(a)\n  call sq(a, b)\n  print *, b\nend program\n' > elem.f90
"$BIN/glenpar" elem.f90 > /dev/null && "$BIN/indent" elem.dep > indent.log 2>&1 && "$BIN/unparse" debug.dep > elem_batch.f
if "$BIN/pghpf" -c elem_batch.f -o eb.o > pg.err 2>&1; then ok; else bad "batch-instrumented elemental compiles"; head -5 pg.err; fi
echo elem.dep > elem.prj
if PATH="$BIN:$PATH" "$BIN/steerpass" elem.prj > steerpass.log 2>&1 && "$BIN/pghpf" -c instrumented_elem.hpf -o el.o > pg.err 2>&1; then ok; else
  bad "steerpass elemental compiles"; head -5 pg.err
fi
# Fixed form: blanks before the exponent of a real.
printf '      program p\n      double precision d(2)\n      data d / -1. D0, 2.5 D-1 /\n      print *, d\n      end\n' > expo.f
"$BIN/glenpar" expo.f > /dev/null && "$BIN/unparse" expo.dep > expo.out
if grep -qF "data d/-1.d0,2.5d-1/" expo.out; then ok; else bad "blanks before an exponent: $(grep data expo.out)"; fi

# Attribute bits: distributed array, named constant, aligned dummy array.
"$BIN/treeshape" relax.dep > shape
for w in "u<503/0x20002 t560>" "n<500/0x200 t551>" "a<503/0x40102 t560>" "x<503/0x102 t560>"; do
  if grep -qF "$w" shape; then ok; else bad "symbol $w"; fi
done
;;
trees)
# Loops close with their control end; labelled loops with their label.
printf 'program p\n  do i = 1, 2\n    x = i\n  end do\n  do 10 j = 1, 2\n10 x = j\nend program\n' > loops.f
"$BIN/glenpar" loops.f > /dev/null
"$BIN/treeshape" loops.dep | awk '{print $1 ($2 ~ /^L/ ? " " $2 : "")}' | tr '\n' ' ' > loops.shape
if grep -q "^100 101 107 111 104 107 111 L10 104 $" loops.shape; then ok; else bad "loop shapes: $(cat loops.shape)"; fi

# Array sections print as written, and the printed source compiles.
sections="a(2:) a(:3) a(:) a(2:10) a(2:10:2) a(::2) a(2::2) a(:3:2)"
{ printf 'program p\n  real a(10)\n'; for x in $sections; do printf '  print *, %s\n' "$x"; done; printf 'end program\n'; } > sect.f90
"$BIN/glenpar" sect.f90 > /dev/null && "$BIN/unparse" sect.dep > sect.out
got=$(sed -n 's/^ *print \*, //p' sect.out | tr '\n' ' ')
if [ "$got" = "$sections " ]; then ok; else bad "sections printed as '$got'"; fi
if fortran_ok sect.out; then ok; else bad "printed sections compile"; cat gf.err; fi

# Output name: the source's last component up to its first ".", beside it.
mkdir -p sub.d
printf 'program p\n  x = 1\nend program\n' > sub.d/a.b.f
"$BIN/glenpar" sub.d/a.b.f > /dev/null
if [ -s sub.d/a.dep ] && [ ! -e sub.dep ]; then ok; else bad "output name"; fi

;;
refusals)
# Refused sources: status 1, the file and line in the message (and the
# construct, what was expected and what was found, where given), no
# parse-tree file.
while IFS='|' read -r name line text says; do
  printf "$text" > bad.f
  rm -f bad.dep
  msg=$("$BIN/glenpar" bad.f 2>&1 >/dev/null)
  status=$?
  if [ $status -eq 1 ] && [[ "$msg" == "glenpar: bad.f:$line: "* ]] && [[ "$msg" == *"$says"* ]] && [ ! -e bad.dep ]; then ok; else
    bad "$name: status $status, message '$msg'"
  fi
done <<'CASES'
open expression|2|program p\n  x = (1 + 2\nend program\n|assignment: expected ')', found the end of the statement
alignees without a comma|2|program p\n!HPF$ ALIGN a(i) b(i) WITH t(i)\nend program\n|!HPF$ ALIGN: expected WITH or ',' after the alignee, found 'b'
use with another nature|2|program p\n  use, foreign :: m\nend program\n|USE: expected INTRINSIC or NON_INTRINSIC after USE, found 'foreign'
unknown distribution format|2|program p\n!HPF$ DISTRIBUTE a(SPREAD)\nend program\n|!HPF$ DISTRIBUTE: distribution format spread is not supported
unknown extrinsic kind|3|program p\ncontains\n  extrinsic(cobol_local) subroutine s\n  end subroutine\nend program\n|extrinsic kind cobol_local is not supported
do concurrent locality|2|program p\n  do concurrent (i = 1:2) local(x)\n  end do\nend program\n|DO CONCURRENT: the locality clause local (Fortran 2018) is not translated
open do concurrent|3|program p\n  do concurrent (i = 1:2)\n    x = i\n|end of file inside an open DO, expected its END
unsupported statement|2|program p\n  bind(c) :: x\nend program\n
unclosed unit|3|program p\n  x = 1\n  y = 2\n|end of file inside an open PROGRAM, expected its END
mismatched end|4|program p\n  do i = 1, 2\n    x = i\n  end if\nend program\n
else outside if|2|program p\n  else\nend program\n
statement outside unit|1|x = 1\n
unterminated string|2|program p\n  x = 'abc\nend program\n
derived-type I/O|2|program p\n  interface write(formatted)\n  end interface\nend program\n
deferred length|2|program p\n  character(len=:), allocatable :: s\nend program\n
unknown directive|2|program p\n!HPF$ SHUFFLE a\nend program\n|!HPF$ SHUFFLE: directive shuffle is not supported
case outside select|2|program p\n  case (1)\nend program\n
bad format|2|program p\n10 format i4\nend program\n
free-form blanks in a name|2|program p\n  call ps copy\nend program\n
fixed-form blanks in a variable's name|2|      program p\n      total count = 1\n      end\n
masked elsewhere|4|program p\n  real a(3)\n  where (a > 0)\n  elsewhere (a < -1)\n  end where\nend program\n
CASES

# Names: 63 characters is the longest Fortran allows; the translator refuses
# a longer one on its line, free form and fixed form alike. A statement past
# the parse-tree file's 65,535 expressions is refused on its line.
n63=$(printf 'v%.0s' $(seq 63)); n64=${n63}w
printf 'program p\n  real %s\n  %s = 1\nend program\n' "$n63" "$n63" > name63.f90
if "$BIN/glenpar" name63.f90 > /dev/null 2>&1 && [ -s name63.dep ]; then ok; else bad "a name of 63 characters"; fi
printf 'program p\n  real x\n  x = %s + 1\nend program\n' "$n64" > name64.f90
# (fixed form: a name continued on the next line, within column 72)
printf '      program p\n      call %s\n     +%s\n      end\n' "${n64:0:32}" "${n64:32}" > name64.f
for fl in name64.f90:3 name64.f:2; do
  f=${fl%:*}
  msg=$("$BIN/glenpar" $f 2>&1 >/dev/null)
  status=$?
  if [ $status -eq 1 ] && [[ "$msg" == *"$f:${fl#*:}: "*"name vvvv"*"has 64 characters, more than the 63 Fortran allows" ]] &&
     [ ! -e "${f%%.*}.dep" ]; then ok; else bad "$f: status $status, message '$msg'"; fi
done
python3 -c 'print("program p\n  real x\n  x = " + " + ".join(["x"] * 70000) + "\nend program")' > terms.f90
msg=$("$BIN/glenpar" terms.f90 2>&1 >/dev/null)
status=$?
if [ $status -eq 1 ] && [[ "$msg" == *"terms.f90:3: "*"65536 expressions, more than the 65535 a parse-tree file holds" ]] &&
   [ ! -e terms.dep ]; then ok; else bad "terms.f90: status $status, message '$msg'"; fi

# Damaged sources: glenpar translates or refuses (status 0 or 1), never
# crashes or hangs. A handful here; bench/glenpar/run.sh runs many more.
for f in relax lang oldstyle; do
  for k in 1 2; do
    python3 "$SRC/../support/damage.py" "$SRC/$f".* "$k" > damaged.f90
    timeout 20 "$BIN/glenpar" damaged.f90 > /dev/null 2> damaged.err
    st=$?
    if [ $st -le 1 ]; then ok; else bad "damaged $f $k: status $st"; head -3 damaged.err; fi
  done
done

# Deep nesting is refused, not a stack overflow.
python3 -c "print('program p\n x = ' + '(' * 100000 + '1' + ')' * 100000 + '\nend program')" > deep.f90
msg=$("$BIN/glenpar" deep.f90 2>&1 > /dev/null)
if [ $? -eq 1 ] && [[ "$msg" == *"deep.f90:2: "*"expression nested too deeply"* ]]; then ok; else bad "deep nesting: $msg"; fi

if "$BIN/glenpar" /nonexistent/x.f 2> /dev/null; then bad "missing source accepted"; else ok; fi
if "$BIN/glenpar" 2> /dev/null; then bad "no argument accepted"; else ok; fi

;;
forms)
# Forms that working codes use (forms/): each source and its printed text
# compiled and run, with the same status and output; the printed text
# translates to the same tree; indent's and steerpass's output compiles.
export GFORTRAN_ERROR_BACKTRACE=0
cp "$SRC"/forms/*.f* .
while IFS='|' read -r f flags; do
  s=${f%%.*}
  form=-ffree-form; [ "${f##*.}" = f ] && form=-ffixed-form
  # shellcheck disable=SC2086
  gfortran $form $flags -w -O0 "$f" -o "$s.orig" 2> gf.err || { bad "$f: source does not compile"; head -3 gf.err; continue; }
  if "$BIN/glenpar" "$f" > /dev/null 2> gp.err; then ok; else bad "glenpar $f: $(cat gp.err)"; continue; fi
  "$BIN/unparse" "$s.dep" > "p_$s.f"
  if gfortran -ffixed-form -ffixed-line-length-none -w -O0 "p_$s.f" -o "$s.printed" 2> gf.err; then ok; else
    bad "printed $f compiles"; head -5 gf.err; continue
  fi
  ./"$s.orig" > out1 2>&1; st1=$?
  ./"$s.printed" > out2 2>&1; st2=$?
  if [ -s out1 ] && [ $st1 -eq $st2 ] && cmp -s out1 out2; then ok; else
    bad "$f: printed text runs otherwise (status $st1/$st2)"; diff out1 out2 | head -5
  fi
  cp "p_$s.f" "r_$s.f"
  if "$BIN/glenpar" "r_$s.f" > /dev/null && "$BIN/treeshape" "$s.dep" > shape1 && "$BIN/treeshape" "r_$s.dep" > shape2 &&
     cmp -s shape1 shape2; then ok; else bad "printed $f gives another tree"; diff shape1 shape2 | head -5; fi
  "$BIN/indent" "$s.dep" > indent.log 2>&1 && "$BIN/unparse" debug.dep > "i_$s.f"
  if "$BIN/pghpf" -c "i_$s.f" -o i.o > pg.err 2>&1; then ok; else bad "batch-instrumented $f compiles"; head -5 pg.err; fi
  echo "$s.dep" > "$s.prj"
  if PATH="$BIN:$PATH" "$BIN/steerpass" "$s.prj" > steerpass.log 2>&1 &&
     "$BIN/pghpf" -c "instrumented_$s.hpf" -o s.o > pg.err 2>&1; then ok; else
    bad "steerpass $f compiles"; tail -3 steerpass.log; head -5 pg.err
  fi
done <<'CASES'
boz.f90|-fallow-invalid-boz
legacy.f90|
hpfdir.f90|
fixkey.f|
fixdo.f|
inclmain.f90|
runkey.f|
tiekey.f|
hpf20.f90|
hpf20f.f|
CASES
# What the tree carries, as printed.
while IFS='|' read -r s w; do
  if grep -qF -- "$w" "p_$s.f"; then ok; else bad "printed $s lacks '$w'"; fi
done <<'LINES'
boz|data mask/z'00003FFFFFFFFFFF'/,l/b'101'/,k/z'7f'/
boz|j = int (z'1F')+int (o'17')+int (z'ff')+int (b'11')
legacy|write (*,'(a, f8.3)') tag,a/(-b)*c
legacy|print *, k,a*(b+c),x**(-2),a-(-(b*c)),(-(a*(-b))),x**2
legacy|assign 10 to i99999
legacy|goto i99999 (10,20)
legacy|9000      format (1x, 12hk is now.     , i3, 6h. done)
legacy|error stop 3
hpfdir|!HPF$      independent , new(tmp)
hpfdir|!HPF$      independent , new(i1,i2), on home (u(i1,i2,i3))
hpfdir|!HPF$      independent , new(i1,i2), on home (u(1,1,i3))
hpfdir|!HPF$ ON HOME (u(1,1,2)) BEGIN
hpfdir|!HPF$ END ON
hpfdir|!HPF$ ON HOME (u(i,1,1))
fixkey|integer :: n_max,integer_count
fixkey|character (len=8):: name
fixkey|common x2
fixkey|integer_count = 1
fixkey|real  function f (v)
fixdo|      do 10 k=1,dose
fixdo|            goto 30
fixdo|      do1 = max (1,2)
inclmain|      subroutine greet()
runkey|      implicit none
runkey|      double precision :: x,realfunctionv
runkey|      common /blk/kount
runkey|      data i2/7/,l4/.TRUE./
runkey|      external bump
runkey|      assign 30 to i
runkey|      goto i
runkey|40      goto 50
runkey|      do while (k .gt. 0)
runkey|      do 60 while (k .lt. 2)
runkey|      rewind iu
runkey|      backspace iu
runkey|      endfile iu
runkey|         call bump2 (1)
runkey|      print 10, kount,i,k,i2,l4,name,other
runkey|         stop 1
runkey|      entry bump2 (n)
runkey|      double precision  function half (y)
runkey|      block data bd
runkey|      callx = 1
runkey|      stop1x = 5
runkey|      doi = 11
tiekey|      goto 30
LINES
if grep -qiE "^ *include " p_inclmain.f; then bad "INCLUDE between units printed"; else ok; fi
# The same through the whole round trip of others' files (those gfortran
# takes alone).
for f in legacy.f90 hpfdir.f90 fixkey.f fixdo.f runkey.f tiekey.f; do
  r=$(bash "$SRC/../support/roundtrip_one.sh" "$BIN" . run - "$PWD/$f")
  if [[ "$r" == "ok run "* ]]; then ok; else bad "round trip: $r"; fi
done
# Forms of an older CFD code and the HPF codes (forms/chain/weavecfd.f, which
# formschain runs with each call set against the plain build): printed,
# compiled to the same object symbols and translated again to the same tree,
# and printed as they mean.
r=$(bash "$SRC/../support/roundtrip_one.sh" "$BIN" . obj - "$SRC/forms/chain/weavecfd.f")
if [[ "$r" == "ok obj "* ]]; then ok; else bad "round trip: $r"; fi
cp "$SRC/forms/chain/weavecfd.f" .
"$BIN/glenpar" weavecfd.f > /dev/null 2> gp.err && "$BIN/unparse" weavecfd.dep > p_weavecfd.f || bad "weavecfd.f: $(cat gp.err)"
while IFS= read -r w; do
  if grep -qxF -- "$w" p_weavecfd.f; then ok; else bad "printed weavecfd.f lacks '$w'"; fi
done <<'LINES'
      data v/4HABCD,2*4HE!G;/,w/4h'x"y,3hz!;/
      data lng/70ha Hollerith constant of seventy characters; with ! and
     + ' in it, and ;./
10      format (1x, 5h a;b , i3, 
     +39h this text is long; it holds ! and ' ok, i4, 12habc;def!ghi )
20      format (1x,38hthe rest of the line is Hollerith text, i3)
      call holl (4hfour,6)
      if (x .gt. 0 .and. x .lt. 2.) then
      if (x .ge. 2 .or. x .lt. 0 .and. x .ne. 1.e0) then
      do  k=1,5
30         if (c) then
         do  i=1,2
40            if (mod (m,2) .eq. 0) then
      do while (m .lt. 3)
50         if (.TRUE.) then
!HPF$      distribute grid1 (block) onto *
!HPF$      align (:) with * grid1 :: x
LINES
if [ "$(grep -c '^ *enddo$' p_weavecfd.f)" = 4 ]; then ok; else bad "weavecfd.f: loops ended by a logical IF lack their END DO"; fi
# Free form: ALIGN WITH * and ONTO * in each place, statement and
# attribute forms; a refusal names a name with blanks inside.
printf 'subroutine ft(x, y, n)\n  integer n\n  complex x(n,n,n), y(n,n,n)\n!hpf$ processors procs(2)\n!hpf$ template grid1(n,n,n)\n!hpf$ distribute grid1(*,*,block) onto *procs\n!hpf$ align(*,*,:) with *grid1 :: x\n!hpf$ align y(i,j,k) with *grid1(i,j,k)\n  y = x\nend subroutine\n' > ftalign.f90
r=$(bash "$SRC/../support/roundtrip_one.sh" "$BIN" . obj - "$PWD/ftalign.f90")
if [[ "$r" == "ok obj "* ]]; then ok; else bad "round trip: $r"; fi
"$BIN/glenpar" ftalign.f90 > /dev/null && "$BIN/unparse" ftalign.dep > p_ftalign.f
for w in "distribute grid1 (*,*,block) onto * procs" "align (*,*,:) with * grid1 :: x" "align y(i,j,k) with * grid1(i,j,k)"; do
  if grep -qF -- "$w" p_ftalign.f; then ok; else bad "printed ftalign.f90 lacks '$w'"; fi
done
for t in "  INTEGER V, TOTAL COUNT" "  TOTAL COUNT = 1" "  x = total  count + 1"; do
  printf 'program p\n%s\nend program\n' "$t" > blankname.f90
  msg=$("$BIN/glenpar" blankname.f90 2>&1 > /dev/null)
  if [ $? -eq 1 ] && [[ "$msg" == "glenpar: blankname.f90:2: "*": blanks inside the name "[Tt][Oo][Tt][Aa][Ll]*[Cc][Oo][Uu][Nn][Tt]" (free form: a name holds no blanks)" ]]; then ok; else
    bad "blanks inside a free-form name: $msg"
  fi
done
# Refusals name the file and line of the INCLUDE and, inside the included
# file, its own line.
printf 'program p\n  call s\nend program p\ninclude "none.f90"\n' > nofile.f90
msg=$("$BIN/glenpar" nofile.f90 2>&1 > /dev/null)
if [ $? -eq 1 ] && [[ "$msg" == *"nofile.f90:4: INCLUDE \"none.f90\" between program units: cannot read"* ]]; then ok; else
  bad "unreadable include: $msg"
fi
printf 'subroutine s\n  x = (1\nend subroutine\n' > broken.f90
printf 'program p\n  call s\nend program p\ninclude "broken.f90"\n' > withbroken.f90
msg=$("$BIN/glenpar" withbroken.f90 2>&1 > /dev/null)
if [ $? -eq 1 ] && [[ "$msg" == *":4: in broken.f90:2: "*"expected ')'"* ]]; then ok; else bad "fault in an included unit: $msg"; fi
# An INCLUDE that opens a file without PROGRAM statement stays an INCLUDE.
printf '      integer n\n      common /c/ n\n' > decls.h
printf '      include "decls.h"\n      n = 1\n      print *, n\n      end\n' > bare.f90
if "$BIN/glenpar" bare.f90 > /dev/null && "$BIN/unparse" bare.dep | grep -q "common /c/n"; then ok; else bad "INCLUDE before statements"; fi
;;
include)
# Statements read from an included file carry its name, as the source's own
# is named, and their lines in it; the source's keep its name. A source in a
# folder, nested INCLUDEs inside units and between them, one found by -I.
mkdir src
cp -r "$SRC"/incl/* src/
if "$BIN/glenpar" -I src/idir src/f77.f > /dev/null 2> gp.err; then ok; else bad "glenpar f77.f: $(cat gp.err)"; fi
"$BIN/depdump" src/f77.dep | python3 "$SRC/depfiles.py" > files.got
cat > files.want <<'LINES'
GLOBAL_STMT src/f77.f:0
PROG_HEDR_STMT src/f77.f:3
IMPLICIT_STMT src/f77.h:2
VAR_DECL_STMT src/f77par.h:1
PARAMETER_STMT src/f77par.h:2
COMMON_STMT src/f77.h:4
VAR_DECL_STMT src/f77.h:5
COMMON_STMT src/f77.h:6
VAR_DECL_STMT src/f77.h:7
DIMENSION_STMT src/f77.f:5
DATA_STMT src/f77.f:6
ASSIGN_STMT src/f77.f:7
FOR_STMT src/f77.f:8
ASSIGN_STMT src/f77.f:9
ASSIGN_STMT src/f77.f:10
CONTINUE_STMT src/f77.f:11
CALL_STMT src/f77.f:12
WRITE_STMT src/f77.f:13
WRITE_STMT src/f77.f:14
CONTROL_END_STMT src/f77.f:15
PROC_HEDR_STMT src/f77sub.f:1
IMPLICIT_STMT src/f77.h:2
VAR_DECL_STMT src/f77par.h:1
PARAMETER_STMT src/f77par.h:2
COMMON_STMT src/f77.h:4
VAR_DECL_STMT src/f77.h:5
COMMON_STMT src/f77.h:6
VAR_DECL_STMT src/f77.h:7
PARAMETER_STMT src/idir/f77step.h:1
DIMENSION_STMT src/f77sub.f:4
ASSIGN_STMT src/f77sub.f:5
ASSIGN_STMT src/f77sub.f:6
FOR_STMT src/f77sub.f:7
ASSIGN_STMT src/f77sub.f:8
CONTINUE_STMT src/f77sub.f:9
ASSIGN_STMT src/f77sub.f:10
ASSIGN_STMT src/f77sub.f:11
ASSIGN_STMT src/f77sub.f:12
CONTROL_END_STMT src/f77sub.f:13
LINES
if cmp -s files.got files.want; then ok; else bad "files and lines of statements"; diff files.want files.got | head; fi
# The instrumenters' trees keep them.
"$BIN/indent" src/f77.dep > indent.log 2>&1 && "$BIN/depdump" debug.dep | python3 "$SRC/depfiles.py" > files.ind
for w in "PARAMETER_STMT src/idir/f77step.h:1" "COMMON_STMT src/f77.h:6" "PROC_HEDR_STMT src/f77sub.f:1" \
         "DIMENSION_STMT src/f77sub.f:4"; do
  if grep -qxF "$w" files.ind; then ok; else bad "indent's tree lacks '$w'"; fi
done
# The chain: printed, compiled with pghpf, run as the plain program runs;
# the instrumented texts compile.
(cd src && gfortran -Iidir -O0 f77.f -o ../f77.orig) 2> gf.err || bad "f77.f does not compile: $(head -3 gf.err)"
"$BIN/unparse" src/f77.dep > p_f77.f
if grep -qi "^ *include" p_f77.f; then bad "INCLUDE lines printed"; else ok; fi
if "$BIN/pghpf" -o f77.printed p_f77.f > pg.err 2>&1; then ok; else bad "printed f77 compiles with pghpf"; head -5 pg.err; fi
./f77.orig > out1 2>&1
./f77.printed > out2 2>&1
if [ -s out1 ] && cmp -s out1 out2; then ok; else bad "printed f77 runs otherwise"; diff out1 out2; fi
"$BIN/unparse" debug.dep > i_f77.f
if "$BIN/pghpf" -c i_f77.f -o i.o > pg.err 2>&1; then ok; else bad "batch-instrumented f77 compiles"; head -5 pg.err; fi
echo src/f77.dep > f77.prj
if PATH="$BIN:$PATH" "$BIN/steerpass" f77.prj > steerpass.log 2>&1 && "$BIN/pghpf" -c instrumented_f77.hpf -o s.o > pg.err 2>&1; then
  ok; else bad "steerpass f77 compiles"; tail -3 steerpass.log; head -5 pg.err
fi
# kettrin passes its -I folders on to the translator.
echo src/f77.f > k.list
# (without, f77step.h is in no folder searched: its INCLUDE stays a line)
if PATH="$BIN:$PATH" "$BIN/kettrin" k.list > kettrin.log 2>&1 && grep -q 'f77step.h" is in no folder searched' kettrin.log; then ok; else
  bad "kettrin without -I: f77step.h not kept as a line"; fi
if PATH="$BIN:$PATH" "$BIN/kettrin" -I src/idir k.list > kettrin.log 2>&1 &&
   "$BIN/pghpf" -c instrumented_f77.hpf -o k.o > pg.err 2>&1; then ok; else bad "kettrin -I"; tail -3 kettrin.log; head -3 pg.err; fi
# Free form: a unit's whole declaration part from included files (IMPLICIT
# NONE, PARAMETER, EQUIVALENCE, SAVE, DATA, DIMENSION, COMMON), in a main
# program and in its contained procedure; printed, compiled and run.
(cd src && gfortran -O0 free.f90 -o ../free.orig) 2> gf.err || bad "free.f90 does not compile: $(head -3 gf.err)"
if "$BIN/glenpar" src/free.f90 > /dev/null 2> gp.err; then ok; else bad "glenpar free.f90: $(cat gp.err)"; fi
"$BIN/unparse" src/free.dep > p_free.f
if "$BIN/pghpf" -o free.printed p_free.f > pg.err 2>&1; then ok; else bad "printed free.f90 compiles with pghpf"; head -5 pg.err; fi
./free.orig > out1 2>&1
./free.printed > out2 2>&1
if [ -s out1 ] && cmp -s out1 out2; then ok; else bad "printed free.f90 runs otherwise"; diff out1 out2; fi
"$BIN/depdump" src/free.dep | python3 "$SRC/depfiles.py" > free.files
for w in "EQUIVALENCE_STMT src/free.inc:6" "SAVE_STMT src/free.inc:7" "DATA_STMT src/show.inc:4" \
         "PARAMETER_STMT src/show.inc:3" "PRINT_STMT src/free.f90:11"; do
  if grep -qxF "$w" free.files; then ok; else bad "free.f90's tree lacks '$w'"; fi
done
# Where a compiler finds an included file: the source's folder before the
# -I folders, the first -I folder first, a nested INCLUDE in the source's
# folder (not the including file's); an unfound one is refused.
mkdir -p where/a where/b where/sub
printf '      program w\n      include "sub/n.h"\n      include "k.h"\n      print *, k, n\n      end\n' > where/w.f
printf '      include "m.h"\n' > where/sub/n.h
printf '      parameter (n = 1)\n' > where/m.h
printf '      parameter (n = 2)\n' > where/sub/m.h
printf '      parameter (k = 3)\n' > where/a/k.h
printf '      parameter (k = 4)\n' > where/b/k.h
if "$BIN/glenpar" -I where/a -Iwhere/b where/w.f > /dev/null 2> gp.err &&
   "$BIN/unparse" where/w.dep | grep -q "parameter (n = 1)" && "$BIN/unparse" where/w.dep | grep -q "parameter (k = 3)"; then ok; else
  bad "INCLUDE search order: $(cat gp.err)"
fi
msg=$("$BIN/glenpar" where/w.f 2>&1 > /dev/null)
# found in no folder (a compiler's own, as MPI's mpif.h): kept as the line
if [ $? -eq 0 ] && [[ "$msg" == *":3: INCLUDE \"k.h\" is in no folder searched (cannot read where/k.h"*"kept as an INCLUDE line"* ]] &&
   "$BIN/unparse" where/w.dep | grep -qi 'include.*k\.h'; then ok; else bad "unfound INCLUDE: $msg"; fi
if "$BIN/glenpar" -I 2> /dev/null; then bad "-I without a folder accepted"; else ok; fi
# An INCLUDE refused inside an included file names both files' lines.
printf '      program q\n      include "outer.h"\n      end\n' > nest.f
printf '      integer j\n      include "inner.h"\n' > outer.h
printf '      integer i\n      bind(c) i\n' > inner.h
msg=$("$BIN/glenpar" nest.f 2>&1 > /dev/null)
if [ $? -eq 1 ] && [[ "$msg" == *"nest.f:2: in outer.h:2: in inner.h:2: "* ]]; then ok; else bad "nested refusal: $msg"; fi

# An INCLUDE reads only a regular file within the bound, opened without
# blocking: a device, a FIFO, a directory, a file past 16 MiB, a missing one
# and one that includes itself are refused with the file, the line and the
# reason, status 1, at once and in bounded memory; inside a unit and between
# units alike (but a missing file inside a unit stays an INCLUDE line, above).
mkfifo fifo.h
mkdir dir.h
truncate -s $((16 * 1024 * 1024 + 1)) big.h
printf '      include "self.h"\n' > self.h
printf '      subroutine s\n      end\n      include "selfu.f"\n' > selfu.f
# (Memory bounded by ulimit, but for a sanitizer's build, which maps more.)
vlimit=1000000; ldd "$BIN/glenpar" 2> /dev/null | grep -q libasan && vlimit=unlimited
while IFS='|' read -r places target reason; do
  for where in $places; do
    if [ $where = unit ]; then
      printf '      program p\n      integer k\n      include "%s"\n      end\n' "$target" > hostile.f
    else
      printf '      program p\n      end\n      include "%s"\n' "$target" > hostile.f
    fi
    rm -f hostile.dep
    msg=$( (ulimit -v $vlimit; timeout 20 "$BIN/glenpar" hostile.f) 2>&1 > /dev/null)
    st=$?
    if [ $st -eq 1 ] && [[ "$msg" == *"hostile.f:3: "*"INCLUDE \"$target\""*"$reason"* ]] && [ ! -e hostile.dep ]; then ok; else
      bad "include $target ($where): status $st, '$msg'"
    fi
  done
done <<'CASES'
unit between|/dev/zero|/dev/zero is not a regular file
unit between|fifo.h|fifo.h is not a regular file
unit between|dir.h|dir.h is a directory
unit between|big.h|big.h has 16777217 bytes, more than the 16777216
between|none.h|cannot read none.h: No such file or directory
unit|self.h|nested too deeply
between|selfu.f|nested too deeply
CASES
;;
typing)
# Each variable's and named constant's type, kind and rank in each unit as
# gfortran gives it (its own dump the reference): implicit typing in every
# form, in the unit, its host or an include; dummies, results, DIMENSION.
cp "$SRC"/implicit/* .
mkdir incl && cp -r "$SRC"/incl/* incl/
for f in dummies.f forms.f host.f90 order.f incl/f77.f incl/free.f90; do
  s=${f%%.*}
  inc=(); [ "$f" = incl/f77.f ] && inc=(-I incl/idir)
  if "$BIN/glenpar" "${inc[@]}" "$f" > /dev/null 2> gp.err; then ok; else bad "glenpar $f: $(cat gp.err)"; continue; fi
  "$BIN/depdump" "$s.dep" | python3 "$SRC/symtypes.py" > "$s.sym"
  gfortran -fsyntax-only -fdump-fortran-original "${inc[@]}" "$f" > "$s.gf" 2>&1 || { bad "gfortran $f"; continue; }
  if python3 "$SRC/typecheck.py" "$s.sym" "$s.gf" > tc.out; then ok; else bad "types of $f"; cat tc.out; fi
done
# gfortran prints no interface body: an interface body has the default
# rules, not its host's.
for w in "ext.a V ARRAY(FLOAT,1)" "ext.b V FLOAT"; do
  if grep -qxF "$w" host.sym; then ok; else bad "host.f90: no '$w'"; fi
done
;;
sourceform)
# The compiler's source-form flags: each source is read as gfortran reads it
# under them, its printed text (with no line length) runs the same, and
# text past the line length is used exactly where gfortran uses it.
sum13=$(seq -s ' + ' -f '%g.0' 1 13)
python3 - "$sum13" <<'PY'
import sys
terms = sys.argv[1]
lines = ["      program sums", "      character*20 c", "      real a(2)", "      a(1) = " + terms,
         "      a(2) = 2.0", "      c = 'ab", "     +cd'", "      print *, a(1), a(2)", "      print '(a)', c", "      end"]
out = [l if k != 4 else l.ljust(72) + "00000050" for k, l in enumerate(lines)]
open("longfix.f", "w").write("\n".join(out) + "\n")
PY
printf 'program free\n  real :: a\n  a = 1.0 + 2.0 ! a comment past the line length\n  print *, a\nend program\n' > shortfree.f90
printf 'program p\n  x = 1.0 + 2.0 + 3.0 + 4.0\nend program\n' > longfree.f90
# the same text in a file named for the other form
printf '      program fx\n      x = 1.0 +\n     +    2.0\n      print *, x\n      end\n' > fixedtext.f90
printf 'program fr\n  x = 1.0 + &\n     2.0\n  print *, x\nend program\n' > freetext.f
while IFS='|' read -r f flags; do
  s=${f%%.*}
  rm -f "$s.dep"
  # shellcheck disable=SC2086
  gfortran $flags -w -O0 "$f" -o "$s.orig" 2> gf.err || { bad "$f $flags: source does not compile"; head -3 gf.err; continue; }
  # shellcheck disable=SC2086
  if "$BIN/glenpar" $flags "$f" > /dev/null 2> gp.err; then ok; else bad "glenpar $flags $f: $(cat gp.err)"; continue; fi
  "$BIN/unparse" "$s.dep" > "p_$s.f"
  if gfortran -ffixed-form -ffixed-line-length-none -w -O0 "p_$s.f" -o "$s.printed" 2> gf.err; then ok; else
    bad "printed $f ($flags) compiles"; head -5 gf.err; continue
  fi
  ./"$s.orig" > out1 2>&1
  ./"$s.printed" > out2 2>&1
  if [ -s out1 ] && cmp -s out1 out2; then ok; else bad "$f $flags: printed text runs otherwise"; diff out1 out2 | head -5; fi
done <<'CASES'
longfix.f|
longfix.f|-ffixed-line-length-132
longfix.f|-ffixed-line-length-none
longfix.f|-ffixed-line-length-100
shortfree.f90|-ffree-line-length-20
fixedtext.f90|-ffixed-form
freetext.f|-ffree-form
CASES
# what gfortran reads of the long sum: 55 in 72 columns, 91 in 132
"$BIN/glenpar" longfix.f > /dev/null && "$BIN/unparse" longfix.dep > p72.f
"$BIN/glenpar" -ffixed-line-length-132 longfix.f > /dev/null && "$BIN/unparse" longfix.dep > p132.f
if grep -q '+10\.0$' p72.f && grep -q '+13\.0$' p132.f; then ok; else bad "the long sum: $(grep 'a(1) =' p72.f p132.f)"; fi
# code past the free-form length: refused on its line, as gfortran refuses it
msg=$("$BIN/glenpar" -ffree-line-length-20 longfree.f90 2>&1 > /dev/null)
if [ $? -eq 1 ] && [ "$msg" == "glenpar: longfree.f90:2: the line runs past column 20 (-ffree-line-length-20), where the compiler cuts it" ] &&
   ! gfortran -ffree-line-length-20 -fsyntax-only longfree.f90 2> /dev/null; then ok; else bad "long free-form line: $msg"; fi
if "$BIN/glenpar" -ffree-line-length-none longfree.f90 > /dev/null; then ok; else bad "no free-form line length"; fi
msg=$("$BIN/glenpar" -ffixed-line-length-wide longfix.f 2>&1 > /dev/null)
if [ $? -eq 2 ] && [[ "$msg" == *"-ffixed-line-length-wide: a line length (a number, or none) is wanted" ]]; then ok; else
  bad "bad line length: $msg"
fi
;;
*) echo "glenpar_runs: unknown concern $concern"; exit 2 ;;
esac

echo "$concern: $passes passed, $fails failed"
[ "$fails" -eq 0 ]
