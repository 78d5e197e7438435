#!/usr/bin/env python3
"""Writes a free-form HPF program of UNITS subroutines and a main program,
each unit STMTS executable statements long, on the standard output.

Usage: gen_program.py UNITS STMTS
The text stays within the translator stand-in's subset: declarations,
directives, assignments, DO loops, IF blocks, CALL and PRINT."""
import sys


def unit(k, stmts):
    out = [f"subroutine work{k}(a, b, n)",
           "  integer n, i, j",
           "  double precision a(n), b(n), s, t",
           "!HPF$ DISTRIBUTE a(BLOCK)",
           "!HPF$ ALIGN b(i) WITH a(i)",
           "  s = 0.0d0",
           "  t = 1.0d0"]
    body = 0
    while body < stmts:
        out += ["  do i = 1, n",
                f"    a(i) = b(i) * {k + 1}.0d0 + s",
                "    if (a(i) > t) then",
                "      s = s + a(i) / 2.0d0",
                "    else",
                "      t = t - b(i) * 0.5d0",
                "    end if",
                "  end do",
                "  j = n / 2 + 1",
                "  b(j) = s - t"]
        body += 8
    out.append(f"end subroutine work{k}")
    return out


def main():
    units, stmts = int(sys.argv[1]), int(sys.argv[2])
    lines = ["program bench",
             "  integer, parameter :: n = 100",
             "  double precision a(n), b(n)",
             "!HPF$ DISTRIBUTE a(BLOCK)",
             "  a = 1.0d0",
             "  b = 2.0d0"]
    for k in range(units):
        lines.append(f"  call work{k}(a, b, n)")
    lines += ["  print *, a(1), b(1)", "end program bench"]
    for k in range(units):
        lines += unit(k, stmts)
    sys.stdout.write("\n".join(lines) + "\n")


main()
