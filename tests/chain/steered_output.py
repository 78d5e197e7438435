#!/usr/bin/env python3
"""A steered program's standard output, less the run time's lines, is the
plain program's, line for line, on every process.

usage: steered_output.py batch|later BIN SRCDIR [MPIRUN...]

The chain's program (main.f90, sub.f90) on 3 processes: stopped at both
calls of total, values read and set, a visualisation call, a client that
goes away without a request, and two typed statements (one prints). Each process's standard output through steerfilter must equal the
plain program changed alike; the run time's own lines must be there before
filtering, and none of the lines it writes on standard error.
"""
import os
import re
import socket
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, run_test  # noqa: E402
from runs import rank_output  # noqa: E402

CALLS = "  call total(a, n, scale)\n  call total(a, n, scale)\n"
# The plain twin: what the session changes, written where it stops.
EDITS = [("main.f90", CALLS,
          "  scale = 2\n  call total(a, n, scale)\n  scale = 3\n  print *, 'typed', scale\n"
          "  call total(a, n, scale)\n")]
# Lines the run time prints on standard output in this session (before
# filtering; the values sent on processor 0 only), and some it writes on
# standard error only.
SHOWN = ["I got ViriServer host:", "before server ", "return val = ", "in generateNewFunction : 1..=", "UNPARSE of FIRST FUNCTION = ", "I got the string : ",
         "its function is : "]
ZERO_SHOWN = ["Registration properties for ", "I execute this: ", "After I executed function call "]
NOT_SHOWN = [r"^server: ", r"^client \d+ dropped", r"^typed statements "]


def session(chain):
    want = chain.plain(EDITS)
    chain.build()
    chain.start_ptserver()
    run, port = chain.start("steered")
    l1, l2 = (str(k) for k, l in enumerate(open(os.path.join(chain.src, "main.f90")), 1)
              if l.strip() == "call total(a, n, scale)")
    if chain.client(port, ["where", "break", l1, "break", l2, "resume", "get", "a", "set", "scale", "2",
                           "get", "scale", "vis", 'call java_ser_("w", a, a, a, a)'], "first.log") != 0:
        chain.fail("the first client failed")
    # A client that goes away without a request is dropped.
    socket.create_connection(("127.0.0.1", int(port)), timeout=30).close()
    if chain.client(port, ["resume", "where", "eval", "scale = 3\n", "eval", "print *, 'typed', scale\n",
                           "get", "scale", "resume"], "second.log") != 0:
        chain.fail("the second client failed")
    said = chain.read("second.log")
    if not re.search(r"^stopped at line %s of chain" % l2, said, re.M) or \
            len(re.findall(r"^eval -1 0$", said, re.M)) != 2 or not re.search(r"^scale type 552 = 3$", said, re.M):
        chain.fail("the typed statements did not run:\n" + said)
    chain.finish(run, "steered", want)
    for r in range(chain.np):
        raw = rank_output(os.path.join(chain.work, "steered.out"), r, "stdout")
        for line in SHOWN + (ZERO_SHOWN if r == 0 else []):
            if "\x1e" + line not in raw:
                chain.fail("process %d printed no %r before filtering:\n%s" % (r, line, raw))
        for pat in NOT_SHOWN:
            if re.search(pat, raw, re.M):
                chain.fail("process %d printed %s on standard output:\n%s" % (r, pat, raw))
    # The command gives the same lines.
    out = os.path.join(chain.work, "steered.out")
    for r in range(chain.np):
        stdout = next(os.path.join(b, "stdout") for b, _, fs in os.walk(out)
                      if b.endswith("rank.%d" % r) and "stdout" in fs)
        got = subprocess.run(["steerfilter", stdout], env=chain.env, capture_output=True, text=True).stdout
        if [l.rstrip() for l in got.splitlines()] != want:
            chain.fail("steerfilter on process %d gives %r, the plain program %r" % (r, got, want))


def main():
    mode, bin_dir, src = sys.argv[1:4]
    run_test(Chain(bin_dir, src, ["main.f90", "sub.f90"], mode, sys.argv[4:] or None), session,
             "steered_output %s" % mode)


if __name__ == "__main__":
    main()
