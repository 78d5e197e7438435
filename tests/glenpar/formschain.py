#!/usr/bin/env python3
"""The forms of working codes (forms/chain: INCLUDE after the last unit, HPF
clauses without commas, ON HOME and the ON directive, binary, octal and hexadecimal constants,
ASSIGN and assigned GO TO, a comma after an I/O control list, signs after
operators, a Hollerith FORMAT continued, ERROR STOP, fixed-form keywords
against their names, blanks inside fixed-form constants, operators and
keywords; an older CFD code's Hollerith text holding ';' and '!' in FORMAT,
DATA and a CALL, blanks after a constant's point, DO loops ended by a
labelled logical IF, ALIGN WITH * and ONTO *) through the build chain with one call set, run on 3
processes: every process prints what the plain program prints, and a break
in the fixed-form file stops there.

usage: formschain.py batch|later BIN SRCDIR [MPIRUN...]
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, run_test  # noqa: E402


def main():
    mode, bin_dir, src = sys.argv[1:4]
    src = os.path.join(src, "forms", "chain")

    def steer(chain):
        want = chain.plain()
        chain.build()
        chain.start_ptserver()
        run, port = chain.start("program")
        line = chain.line_of("weavefix.f", "integer_count = integer_count + 1")
        # The loop passes the line 6 times.
        cmds = ["where", "break", "weavefix.f:" + line, "resume", "where", "get", "integer_count"] + ["resume"] * 6
        if chain.client(port, cmds, "client.log") != 0:
            chain.fail("the client failed")
        chain.finish(run, "program", want)
        client = chain.read("client.log")
        for pat in (r"^stopped at line %s of fixsum in weavefix\.f$" % line, r"^integer_count type 551 = 0$"):
            if not re.search(pat, client, re.M):
                chain.fail("the client did not see %s" % pat)

    run_test(Chain(bin_dir, src, ["weave.f90", "weavefix.f", "weavecfd.f"], mode, sys.argv[4:], extra=["weaveunits.f90"]), steer,
             "formschain " + mode)


if __name__ == "__main__":
    main()
