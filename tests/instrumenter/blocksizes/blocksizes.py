#!/usr/bin/env python3
"""Blocks of every size a parse-tree file holds, through one call set: each
statement of the source is written once, in its order, and the program
prints what the plain build prints.

usage: blocksizes.py batch|later BIN [MPIRUN...]

For each size N the blocks are the main program's, a subroutine's own (with
COMMON storage, so its registrations stand in a once block), a DO body and
an IF block, of N statements each. Each statement is
`X = MOD(X * 7 + K, 1000003)` with K = 1..N, so a lost, repeated or moved
statement changes both the text and the value printed.
"""
import os
import re
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))
from chainrun import Chain, run_test  # noqa: E402

# The most a unit's list holds besides the statements (declarations, the
# other constructs, END) keeps every block within the format's 1999.
SIZES = (1, 664, 665, 1327, 1328, 1990)
BLOCKS = ("ia", "ib", "ic", "id")


def program(counts):
    """The program with counts[X] statements on X (0: no such block)."""
    def run(var, indent):
        return ["%s%s = mod(%s * 7 + %d, 1000003)" % (indent, var, var, k) for k in range(1, counts[var] + 1)]
    L = ["program p", "  integer ia, ib, ic, id", "  ia = 0"]
    L += run("ia", "  ")
    L += ["  call s(ib, ic, id)", "  print *, ia, ib, ic, id", "end program p",
          "subroutine s(ib, ic, id)", "  integer ib, ic, id, k, ie", "  common /c/ ie",
          "  ib = 0", "  ic = 0", "  id = 0"]
    L += run("ib", "  ")
    if counts["ic"]:
        L += ["  do k = 1, 2"] + run("ic", "    ") + ["  end do"]
    if counts["id"]:
        L += ["  if (ib >= 0) then"] + run("id", "    ") + ["  end if"]
    L.append("end subroutine s")
    return "\n".join(L) + "\n"


def programs(n):
    """The programs for size n: one with the four blocks, or two where
    four would pass the 65,535 expressions a parse-tree file holds."""
    if n <= 1400:
        return [dict((v, n) for v in BLOCKS)]
    return [{"ia": n, "ib": 0, "ic": n, "id": 0}, {"ia": 0, "ib": n, "ic": 0, "id": n}]


def written(text, var):
    """The K of each statement on var, in the order the text holds them."""
    pat = re.compile(r"^%s=mod\(%s\*7\+(\d+),1000003\)$" % (var, var))
    out = []
    for line in text.splitlines():
        m = pat.match(re.sub(r"\s+", "", line.split("!")[0]).lower())
        if m:
            out.append(int(m.group(1)))
    return out


def main():
    mode, bin_dir = sys.argv[1:3]
    for n in SIZES:
        for counts in programs(n):
            src = tempfile.mkdtemp(prefix="blocksizes.")
            try:
                with open(os.path.join(src, "blocks.f90"), "w") as f:
                    f.write(program(counts))

                def body(chain):
                    want = chain.plain()
                    chain.build()
                    text = chain.read("instrumented_blocks.hpf")
                    for var in BLOCKS:
                        got = written(text, var)
                        if got != list(range(1, counts[var] + 1)):
                            lost = sorted(set(range(1, counts[var] + 1)) - set(got))
                            chain.fail("%d statements on %s written as %d (first lost: %s)"
                                       % (counts[var], var, len(got), lost[:3]))
                    chain.start_ptserver()
                    run, port = chain.start("program")
                    if chain.client(port, ["resume"], "go.log") != 0:
                        chain.fail("resume failed")
                    chain.finish(run, "program", want)

                label = "blocks of %d (%s), %s" % (n, " ".join(v for v in BLOCKS if counts[v]), mode)
                run_test(Chain(bin_dir, src, ["blocks.f90"], mode, sys.argv[3:], np=1), body, label)
            finally:
                shutil.rmtree(src, ignore_errors=True)


if __name__ == "__main__":
    main()
