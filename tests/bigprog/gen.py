#!/usr/bin/env python3
"""Writes a program of many routines with many variables each.

    gen.py DIR ROUTINES VARS_PER_ROUTINE [FILES]

DIR gets main.f90, units_K.f90 (the routines, spread over FILES files) and
list (the sources, one a line). The main program calls every routine in
turn; routine k holds VARS_PER_ROUTINE variables (integers, reals, doubles
and a small array, in turn), sets them from k and prints their sum. The
last routine, "last_unit", prints its variable lv_1 on the line marked
"! stop here" and again after it, so a steered run shows a value that was
set at a stop there.
"""
import os
import sys


def routine(k, nvars):
    kinds = ["integer", "real", "double precision", "integer"]
    decls, sets, terms = [], [], []
    for v in range(nvars):
        name = f"v{k}_{v}"
        kind = kinds[v % 4]
        if v % 4 == 3:
            decls.append(f"  {kind} :: {name}(3)")
            sets.append(f"  {name} = (/ {k}, {v}, {k + v} /)")
            terms.append(f"sum({name})")
        else:
            decls.append(f"  {kind} :: {name}")
            sets.append(f"  {name} = {k} + {v}")
            terms.append(f"dble({name})")
    total = " + ".join(terms)
    return "\n".join([f"subroutine unit_{k}(acc)", "  implicit none", "  double precision, intent(inout) :: acc",
                      *decls, *sets, f"  acc = acc + {total}", f"end subroutine unit_{k}", ""])


def main():
    out, nroutines, nvars = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    nfiles = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    os.makedirs(out, exist_ok=True)
    files = []
    per = (nroutines + nfiles - 1) // nfiles
    for f in range(nfiles):
        name = f"units_{f}.f90"
        with open(os.path.join(out, name), "w") as fp:
            for k in range(f * per, min(nroutines, (f + 1) * per)):
                fp.write(routine(k, nvars))
        files.append(name)
    calls = "\n".join(f"  call unit_{k}(acc)" for k in range(nroutines))
    with open(os.path.join(out, "main.f90"), "w") as fp:
        fp.write(f"""program bigprog
  implicit none
  double precision :: acc
  acc = 0
{calls}
  print '(a,f16.1)', 'acc', acc
  call last_unit
end program bigprog

subroutine last_unit
  implicit none
  integer :: lv_1, lv_2
  lv_1 = 41
  lv_2 = 7
  print '(a,i8)', 'value_before', lv_1
  lv_2 = lv_2 + 1 ! stop here
  print '(a,i8,i8)', 'value_after', lv_1, lv_2
end subroutine last_unit
""")
    with open(os.path.join(out, "list"), "w") as fp:
        # The main program first: the tools that walk the project from its
        # last file meet last_unit last.
        fp.write("\n".join(["main.f90"] + files) + "\n")


if __name__ == "__main__":
    main()
