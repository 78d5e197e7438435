#!/usr/bin/env python3
"""What steerclient tells a user, on a program of its own on 3 processes.

usage: client.py batch|later BIN SRCDIR [MPIRUN...]

talk is one file: a loop, a line written in two parts (advance='no'), and a
WRITE whose list calls a contained function. Each case is a steerclient run
whose status and output are checked: a refused or failed command says that
the program is still stopped and how to let it go on (a command that ran
says nothing of it); a refused set names set; typed statements run while
the program is stopped inside the WRITE are ended with that reason. The
program must then print what the plain program prints. A port where
nothing listens is named as such within seconds.
"""
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, ChainFailure, run_test  # noqa: E402
from runs import free_port  # noqa: E402

STILL = r"^steerclient: the program is still stopped; send `resume` to let it go on \(steerclient -p \d+ resume\)$"
EVAL_LIMIT_S = 3

# name, commands (a function of the line finder L), status 0 wanted, patterns
# the output must hold (or a function of L giving them), patterns it must not
# hold.
CASES = [
    ("a set of a name the unit lacks", lambda L: ["set", "nosuch", "1"], False,
     [r"^steerclient: set nosuch refused: ", STILL], [r"get nosuch"]),
    ("a get refused", lambda L: ["get", "nosuch"], False, [r"^steerclient: get nosuch refused: ", STILL], []),
    ("a value the client refuses", lambda L: ["set", "niter", "abc"], False,
     [r"^steerclient: bad value abc$", STILL], []),
    # At the first stop, before x and frac are assigned: a value read is
    # the one the process holds, to the last bit, not one rounded to 6 or
    # 15 digits.
    ("values read back whole", lambda L: ["set", "x", "0.30000000000000004", "get", "x", "set", "x", "0.3", "get", "x",
                                          "set", "frac", "1.2345678", "get", "frac", "set", "frac", "0.1",
                                          "get", "frac"], True,
     [r"^x type 553 = 0\.30000000000000004$", r"^x type 553 = 0\.3$", r"^frac type 552 = 1\.2345678$",
      r"^frac type 552 = 0\.1$"], [r"still stopped"]),
    ("an unknown command after one that ran", lambda L: ["where", "frobnicate"], False,
     [r"^stopped at line \d+ ", r"^steerclient: unknown command frobnicate \('steerclient --help' lists the commands\)$",
      STILL], []),
    ("a command without its argument", lambda L: ["get"], False,
     [r"^steerclient: get needs an argument: get NAME$", STILL], []),
    ("commands that run say nothing of it", lambda L: ["break", L("talk.f90", "twice = 2.0d0"), "resume", "where",
                                                       "breaks"], True,
     lambda L: [r"^stopped at line %s of twice" % L("talk.f90", "twice = 2.0d0"),
                r"^breakpoint at line %s of " % L("talk.f90", "twice = 2.0d0")],
     [r"still stopped"]),
    ("typed statements blocked by the program's own WRITE", lambda L: ["eval", "print *, 'typed'\n"], False,
     [r"^eval: the statements waited %d s \(HPF_EVAL_SECONDS\) on a lock the stopped program holds, most likely "
      r"an I/O unit: the program stopped inside an I/O statement" % EVAL_LIMIT_S, r"^steerclient: eval ended", STILL],
     [r"ran longer than"]),
    ("resume", lambda L: ["resume"], True, [r"^resumed$"], [r"still stopped"]),
]


def steer(chain):
    failures = []
    # Nothing listens on a free port: said as such at once, tried again for
    # a program still starting, then what to check.
    port = str(free_port())
    start = time.time()
    st = chain.sh(["steerclient", "-p", port, "where"], "nothing.log", 60)
    took = time.time() - start
    out = chain.read("nothing.log")
    if st != 1 or not re.search(r"^steerclient: nothing is listening on 127\.0\.0\.1:%s yet; trying again for 10 s "
                                r"\(a program still starting\)\n" % port, out, re.M) or \
            not re.search(r"^steerclient: nothing is listening on 127\.0\.0\.1:%s \(connection refused, "
                          r"tried for \d+ s\)\.$" % port, out, re.M) or "-t SECONDS" not in out:
        failures.append("nothing listening: status %d: %s" % (st, out))
    if took > 30:
        failures.append("nothing listening: answered after %.0f s" % took)
    want = chain.plain()
    chain.build()
    chain.start_ptserver()
    run, port = chain.start("talk", ["HPF_EVAL_SECONDS=%d" % EVAL_LIMIT_S])
    for k, (name, cmds, ok, expect, reject) in enumerate(CASES):
        log = "case_%d.log" % k
        status = chain.client(port, cmds(chain.line_of), log)
        out = chain.read(log)
        if (status == 0) != ok:
            failures.append("%s: client status %d: %s" % (name, status, out))
        expect = expect(chain.line_of) if callable(expect) else expect
        failures += ["%s: the client did not print %s: %s" % (name, p, out) for p in expect
                     if not re.search(p, out, re.M)]
        failures += ["%s: the client printed %s: %s" % (name, p, out) for p in reject if re.search(p, out, re.M)]
    try:
        chain.finish(run, "talk", want)
    except ChainFailure as e:
        failures.append(str(e))
    if failures:
        chain.fail("\n".join(failures))


def main():
    mode, bin_dir, src = sys.argv[1:4]
    run_test(Chain(bin_dir, src, ["talk.f90"], mode, sys.argv[4:]), steer, "client " + mode)


if __name__ == "__main__":
    main()
