#!/usr/bin/env python3
"""Two ordinary programs through the build chain to a steered run, no hand edits.

usage: realchain.py rod|tally batch|later BIN SRCDIR [MPIRUN...]

rod: three free-form files (modules of named constants and variables, USE ...
ONLY, SELECT CASE, FORALL, WHERE, a distributed and an aligned array).
tally: one fixed-form file (COMMON, DATA, labelled DO, arithmetic IF, GO TO).
Each goes through kettrin (and steerpass for the later call set), pghpf, runs
on 3 processes and is steered by steerclient; every process must print what
the plain program prints once the same change is made in its source.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, run_test  # noqa: E402

# Per program: its sources in list order, the edits of the plain twin (file,
# old text, new text), the client's commands after the first stop and the
# lines its output must hold.
PROGRAMS = {
    "rod": {
        "sources": ["params.f90", "smooth.f90", "rod.f90"],
        # A stop before the sweeps: the module's counters read and set.
        "edits": [("rod.f90", "nsweep = 4", "nsweep = 6"), ("rod.f90", "calls_made = 0", "calls_made = 5")],
        "client": lambda l: ["break", l("rod.f90", "'planned', nsweep"), "resume", "where",
                             "get", "nsweep", "get", "calls_made", "set", "nsweep", "6",
                             "set", "calls_made", "5", "get", "nsweep", "get", "calls_made", "resume"],
        "expect": lambda l: [r"^stopped at line %s of rod in rod\.f90$" % l("rod.f90", "'planned', nsweep"),
                             r"^nsweep type 551 = 4$", r"^calls_made type 551 = 0$",
                             r"^nsweep type 551 = 6$", r"^calls_made type 551 = 5$"],
    },
    "tally": {
        "sources": ["tally.f"],
        # Label 20 is reached only by the arithmetic IF; its first pass is K = 2.
        "edits": [("tally.f", "ISUM = 0", "ISUM = 100")],
        "client": lambda l: ["break", l("tally.f", "20    ISUM"), "resume", "where", "get", "k",
                             "get", "isum", "get", "n", "get", "icnt", "set", "isum", "100", "get", "isum"]
                            + ["resume"] * 6,
        "expect": lambda l: [r"^stopped at line %s of tally in tally\.f$" % l("tally.f", "20    ISUM"),
                             r"^k type 551 = 2$", r"^isum type 551 = 0$", r"^n type 551 = 10$",
                             r"^icnt type 551 = 1$", r"^isum type 551 = 100$"],
    },
}


def main():
    name, mode, bin_dir, src = sys.argv[1:5]
    prog = PROGRAMS[name]

    def steer(chain):
        want = chain.plain(prog["edits"])
        chain.build()
        chain.start_ptserver()
        run, port = chain.start("program")
        cmds = ["where"] + prog["client"](chain.line_of)
        if chain.client(port, cmds, "client.log") != 0:
            chain.fail("the client failed")
        chain.finish(run, "program", want)
        client = chain.read("client.log")
        for pat in prog["expect"](chain.line_of):
            if not re.search(pat, client, re.M):
                chain.fail("the client did not see %s" % pat)

    run_test(Chain(bin_dir, src, prog["sources"], mode, sys.argv[5:]), steer, "realchain %s %s" % (name, mode))

if __name__ == "__main__":
    main()
