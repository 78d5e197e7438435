#!/usr/bin/env python3
"""Routines with one block past what a parse-tree file holds once hooked,
through the build chain to a steered run on 3 processes.

usage: longblock.py batch|later BIN SRCDIR [MPIRUN...]

gen.py writes the program. SPLITS keeps a hook on every statement (its block
is split where no jump enters a run); NOSPLT cannot be split, so its last
statements lose their hooks, said once on the standard error. The program
must print what the plain build prints; a break deep in SPLITS stops there
with the value the plain program has at that point; the program tables,
hook_lines.py and the hooks agree on what NOSPLT keeps.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "support"))
from chainrun import Chain, run_test  # noqa: E402

DEEP = "ISUM = MOD(ISUM * 7 + 200, 100003)"


def main():
    mode, bin_dir, src = sys.argv[1:4]
    gen_dir = tempfile.mkdtemp(prefix="longblock.")
    out = subprocess.run([sys.executable, os.path.join(HERE, "gen.py"), gen_dir], check=True,
                         stdout=subprocess.PIPE, universal_newlines=True).stdout
    mark = dict((k, v) for k, v in (l.split() for l in out.splitlines()))

    def steer(chain):
        want = chain.plain()
        probe = chain.plain([("longblk.f", DEEP, "WRITE (*, *) 'PROBE', ISUM\n      " + DEEP)], "probe")
        isum = [l.split()[1] for l in probe if l.startswith(" PROBE")][0]
        chain.build()
        # A jump into a block compiles (gfortran warns) but is no sound split.
        if "not in the same block" in chain.read("pghpf.log"):
            chain.fail("a jump enters a block of the split")
        log = chain.read("steerpass.log" if mode == "later" else "kettrin.log")
        said = [l for l in log.splitlines() if "no stop hook" in l]
        if len(said) != 1 or not re.search(r"longblk\.(f|dep):%s: .*at most 1999 " % mark["nosplit_unit"], said[0]):
            chain.fail("want one message on NOSPLT's block, got %r" % said)
        # Hooked lines of the instrumented text.
        hooked = subprocess.run([sys.executable, os.path.join(HERE, "..", "..", "..", "scripts", "hook_lines.py"),
                                 os.path.join(chain.work, "instrumented_longblk.hpf")],
                                stdout=subprocess.PIPE, universal_newlines=True, check=True).stdout
        lines = set(int(l.split()[1]) for l in hooked.splitlines() if l.startswith("line "))
        if mode == "later":
            for k, there in (("deep", True), ("nosplit_first", True), ("nosplit_last", False)):
                if (int(mark[k]) in lines) != there:
                    chain.fail("line %s (%s) hooked: %s" % (mark[k], k, not there))
        chain.start_ptserver()
        run, port = chain.start("program")
        # The tables refuse a break where no hook stands.
        if chain.client(port, ["where", "break", mark["nosplit_last"]], "refused.log") == 0:
            chain.fail("a break on an unhooked line of NOSPLT was taken")
        if not re.search(r"refused", chain.read("refused.log")):
            chain.fail("no refusal for the unhooked line")
        cmds = ["break", mark["deep"], "break", mark["nosplit_first"], "resume", "where", "get", "isum",
                "resume", "where", "get", "jsum", "resume"]
        if chain.client(port, cmds, "client.log") != 0:
            chain.fail("the client failed")
        chain.finish(run, "program", want)
        client = chain.read("client.log")
        for pat in (r"^stopped at line %s of splits in longblk\.f$" % mark["deep"], r"^isum type 551 = %s$" % isum,
                    r"^stopped at line %s of nosplt in longblk\.f$" % mark["nosplit_first"]):
            if not re.search(pat, client, re.M):
                chain.fail("the client did not see %s" % pat)

    try:
        run_test(Chain(bin_dir, gen_dir, ["longblk.f"], mode, sys.argv[4:]), steer, "longblock %s" % mode)
    finally:
        shutil.rmtree(gen_dir, ignore_errors=True)


if __name__ == "__main__":
    main()
