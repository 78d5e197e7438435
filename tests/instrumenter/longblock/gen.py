#!/usr/bin/env python3
"""Writes longblk.f: fixed-form routines whose one block holds more
statements than a parse-tree file keeps in one block once every statement
has its stop hook.

SPLITS: 1,200 statements with jumps across the block (a forward GO TO over
most of it, a backward loop, a computed GO TO, an arithmetic IF, END= of a
READ, a labelled DO sharing its terminal statement, a FORMAT used from far
off). NOSPLT: 700 statements, each a target of a computed GO TO at the
top and of another at the bottom, so no run of them can stand in a block
of its own.

    gen.py DIR    (prints the marker lines: NAME LINE)
"""
import os
import sys


def main(out_dir):
    L = []      # lines of the source
    marks = {}  # name -> line number

    def s(text, label=None, mark=None):
        L.append(("%-5s" % (label or "")) + " " + text)
        if mark:
            marks[mark] = len(L)

    s("PROGRAM LONGBK")
    s("INTEGER ISUM, JSUM")
    s("ISUM = 0")
    s("JSUM = 0")
    s("CALL SPLITS(3, ISUM)")
    s("CALL NOSPLT(0, JSUM)")
    s("WRITE (*, '(A, I12)') 'splits ', ISUM")
    s("WRITE (*, '(A, I12)') 'nosplit ', JSUM")
    s("CALL NOSPLT(650, JSUM)")
    s("WRITE (*, '(A, I12)') 'nosplit 650 ', JSUM")
    s("END")

    s("SUBROUTINE SPLITS(N, ISUM)")
    s("INTEGER N, ISUM, I, J, K, ICNT")
    s("CHARACTER*8 LINE")
    s("DOUBLE PRECISION X")
    s("ICNT = 0")
    s("LINE = ' '")
    s("IF (N .GT. 2) GO TO 900")
    s("ISUM = -1000")
    for k in range(1, 201):
        s("ISUM = ISUM + %d" % k)
    s("CONTINUE", 900)
    s("ISUM = ISUM + 1", 100)
    for k in range(1, 301):
        s("ISUM = MOD(ISUM * 3 + %d, 100003)" % k)
    s("ICNT = ICNT + 1")
    s("IF (ICNT .LT. N) GO TO 100")
    s("WRITE (*, 9000) ISUM, ICNT")
    s("K = MOD(ISUM, 3) + 1")
    s("GO TO (210, 220, 230) K")
    s("ISUM = ISUM + 7", 210)
    s("ISUM = ISUM + 11", 220)
    s("ISUM = ISUM + 13", 230)
    s("IF (ISUM - 50000) 240, 250, 250")
    s("ISUM = ISUM + 100", 240)
    s("ISUM = ISUM + 1", 250)
    s("READ (LINE, *, END=300) X")
    s("ISUM = -1")
    s("ISUM = ISUM + 17", 300)
    s("DO 320 I = 1, N")
    s("DO 320 J = 1, I")
    s("ISUM = MOD(ISUM + I * J, 100003)", 320)
    for k in range(1, 301):
        s("ISUM = MOD(ISUM * 7 + %d, 100003)" % k, mark="deep" if k == 200 else None)
    s("IF (ISUM .LT. 0) GO TO 210")
    for k in range(1, 301):
        s("ISUM = MOD(ISUM + %d * N, 100003)" % k)
    s("WRITE (*, 9000) ISUM, N")
    s("FORMAT (' ISUM ', I8, ' AT ', I4)", 9000)
    s("RETURN")
    s("END")

    s("SUBROUTINE NOSPLT(K, JSUM)", mark="nosplit_unit")
    s("INTEGER K, JSUM")
    n = 700
    labels = [str(10 * (i + 1)) for i in range(n)]

    def goto(head):
        # head GO TO (10, 20, ...) K over continuation lines.
        text = head + "GO TO (" + ", ".join(labels) + ") K"
        first = True
        while text:
            part, text = text[:60], text[60:]
            L.append(("      " if first else "     +") + part)
            first = False

    goto("")
    for i, lab in enumerate(labels):
        s("JSUM = MOD(JSUM * 5 + %d, 100003)" % (i + 1), lab,
          mark="nosplit_first" if i == 3 else ("nosplit_last" if i == n - 2 else None))
    goto("IF (JSUM .LT. 0) ")
    s("END")

    with open(os.path.join(out_dir, "longblk.f"), "w") as f:
        f.write("\n".join(L) + "\n")
    for k, v in sorted(marks.items()):
        print(k, v)


if __name__ == "__main__":
    main(sys.argv[1])
