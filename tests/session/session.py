#!/usr/bin/env python3
"""Steered sessions of a program of one's own, compared with its plain twin.

usage: session.py batch|later BIN SRCDIR [MPIRUN...]

kiln is three files: a module (named constants, variables, a derived type, a
module procedure), an external subroutine that uses the module with a
rename, and a main program (a distributed 2-D array, a labelled loop, SELECT
CASE, FORALL, WHERE, a GO TO target, a contained subroutine, CHARACTER and
LOGICAL variables). It goes through kettrin (and steerpass for the later
call set) and pghpf, and runs on 3 processes in several sessions. Each
session is a table of cases, each a steerclient run whose status and output
are checked; the session's program must then print on every process what
the plain program prints with the same change written into its source.
"""
import os
import re
import socket
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, ChainFailure, run_test  # noqa: E402

SOURCES = ["furnace.f90", "stoke.f90", "kiln.f90"]
LABEL_20 = "20 write (*, '(a, i5, a, l2)')"


class Case:
    """One client run: its commands (a function of the line finder L), whether
    it must succeed, the patterns its output must hold and must not hold."""

    def __init__(self, name, cmds, ok=True, expect=(), reject=(), modes=("batch", "later")):
        self.name, self.cmds, self.ok, self.expect, self.reject, self.modes = name, cmds, ok, expect, reject, modes


def stop(L, f, text, routine):
    return r"^stopped at line %s of %s in %s$" % (L(f, text), routine, re.escape(f))


# Sessions: name, the edits of the plain twin, the cases, and whether
# clients hold the parse-tree server while the program starts.
SESSIONS = [
    ("start-up", [], [
        Case("first stop, while others hold the parse-tree server", lambda L: ["where", "resume"],
             expect=lambda L: [stop(L, "kiln.f90", "word = 'idle'", "kiln")]),
    ], True),
    ("breakpoints", [], [
        Case("first stop", lambda L: ["where"],
             expect=lambda L: [stop(L, "kiln.f90", "word = 'idle'", "kiln")]),
        # furnace.f90 has a hook on the line of kiln's nspin = 0, in a loop.
        Case("a breakpoint stops in its own file only",
             lambda L: ["break", L("kiln.f90", "nspin = 0"), "break", L("kiln.f90", LABEL_20), "resume", "where",
                        "resume", "where", "get", "fuel", "get", "done", "resume"],
             expect=lambda L: [stop(L, "kiln.f90", "nspin = 0", "kiln"), stop(L, "kiln.f90", LABEL_20, "kiln"),
                               r"^fuel type 551 = 18$", r"^done type 555 = T$"],
             reject=lambda L: [r"furnace"]),
    ], False),
    ("units", [("furnace.f90", "gain = 1.5d0", "gain = 2.5d0"), ("kiln.f90", "fuel = 0", "fuel = 10"),
               ("kiln.f90", "nspin = 0", "nspin = 100")], [
        Case("breakpoints in a module procedure, an external and a contained routine",
             lambda L: ["break", "furnace.f90:" + L("furnace.f90", "do i = 1, n"),
                        "break", "stoke.f90:" + L("stoke.f90", "extra = inc"),
                        "break", L("kiln.f90", "turns = t"), "resume", "where", "get", "n", "get", "gain",
                        "set", "gain", "2.5", "get", "gain", "resume", "where", "get", "inc", "get", "g"],
             expect=lambda L: [stop(L, "furnace.f90", "do i = 1, n", "warm"), r"^n type 551 = 6$",
                               r"^gain type 553 = 1.5$", r"^gain type 553 = 2.5$",
                               stop(L, "stoke.f90", "extra = inc", "stoke"), r"^inc type 551 = 2$",
                               r"^g type 553 = 2.5$"]),
        Case("a dummy bound to a named constant is not set", lambda L: ["set", "inc", "3"], ok=False,
             expect=lambda L: [r"set inc refused: inc cannot be set: its storage is read-only"]),
        Case("the program goes on: host variables in the contained routine",
             lambda L: ["get", "inc", "set", "count", "10", "get", "count", "resume", "where", "get", "t",
                        "get", "word", "set", "nspin", "100", "get", "nspin"] + ["resume"] * 7,
             expect=lambda L: [r"^inc type 551 = 2$", r"^count type 551 = 10$",
                               stop(L, "kiln.f90", "turns = t", "spin"), r"^t type 551 = 1$",
                               r"^word type 554 = 'idle    '$", r"^nspin type 551 = 100$"]),
    ], False),
    ("values", [("kiln.f90", "history(k) = base_temp + k", "history(k) = k"),
                ("kiln.f90", "grid = base_temp", "grid = 7.0d0"),
                ("kiln.f90", LABEL_20, "20 word = 'final'\n  tags(1) = 'pq'\n  tags(2) = 'rst'\n"
                 "  done = .false.\n  hot = .false.\n  phase = 'ember'\n  write (*, '(a, i5, a, l2)')")], [
        Case("character and logical values read whole",
             lambda L: ["break", L("kiln.f90", "do 10 t"), "resume", "get", "phase", "get", "word", "get", "tags",
                        "get", "done", "get", "hot"],
             expect=lambda L: [r"^phase type 554 = 'none    '$", r"^word type 554 = 'idle    '$",
                               r"^tags type 554 \(2\) = 'ab ' 'xyz'$", r"^done type 555 = F$",
                               r"^hot type 555 = F$"]),
        Case("arrays, the distributed one too", lambda L: ["set", "history", "1,2,3,4,5,6", "set", "grid", "7",
                                                           "get", "history", "get", "grid"],
             expect=lambda L: [r"^history type 553 \(6\) = 1 2 3 4 5 6$", r"^grid type 553 \(6,4\) = (7 ?){24}$"]),
        Case("a logical takes a logical value only", lambda L: ["set", "hot", "2"], ok=False,
             expect=lambda L: [r"2 is not a logical value"]),
        Case("a character value longer than its variable", lambda L: ["set", "phase", "abcdefghij"], ok=False,
             expect=lambda L: [r"'abcdefghij' is longer than 8 characters"]),
        Case("a named constant is not set", lambda L: ["get", "ncell", "set", "ncell", "7"], ok=False,
             expect=lambda L: [r"^ncell type 551 = 6$", r"set ncell refused: ncell is a named constant"],
             modes=("later",)),
        Case("character and logical values set",
             lambda L: ["break", L("kiln.f90", LABEL_20), "resume", "set", "word", "final", "set", "tags", "pq,rst",
                        "set", "done", "F", "set", "hot", ".false.", "set", "phase", "ember", "get", "phase",
                        "get", "tags", "get", "done", "get", "hot", "resume"],
             expect=lambda L: [r"^phase type 554 = 'ember   '$", r"^tags type 554 \(2\) = 'pq ' 'rst'$",
                               r"^done type 555 = F$", r"^hot type 555 = F$"]),
    ], False),
    ("vis", [("kiln.f90", LABEL_20, "20 grid = 9.0d0\n  write (*, '(a, i5, a, l2)')")], [
        Case("the visualisation call takes the variables where the program stopped",
             lambda L: ["break", L("kiln.f90", LABEL_20), "resume",
                        "vis", 'call java_ser_("w", history, t, gain, nspin)',
                        "vis", 'call java_ser2d_("g", grid, history, edge, t, nspin)']),
        # The batch call set registers no serial copy: the array is set.
        Case("a serial copy set by its own name reaches its array",
             lambda L: ["set", "LOCAL_grid", "9", "get", "grid", "resume"],
             expect=lambda L: [r"^grid type 553 \(6,4\) = (9 ?){24}$"], modes=("later",)),
        Case("the array set", lambda L: ["set", "grid", "9", "get", "grid", "resume"],
             expect=lambda L: [r"^grid type 553 \(6,4\) = (9 ?){24}$"], modes=("batch",)),
    ], False),
]

# What the visualisation calls of the vis session must have recorded.
VIS_CALLS = [r"^1 java_ser_ window=w arrays=history,t,gain,nspin$",
             r"^2 java_ser2d_ window=g arrays=(LOCAL_)?grid,history,edge,t,nspin$"]


def xdr_text(t):
    b = t.encode()
    return struct.pack(">i", len(b)) + b + b"\0" * (-len(b) % 4)


def hold_ptserver(port):
    """Two clients that would hold a parse-tree server serving one client at a
    time: one sends part of a request and waits, one asks for the tables again
    and again and reads nothing."""
    partial = socket.create_connection(("127.0.0.1", int(port)))
    partial.sendall(struct.pack(">i", 2) + struct.pack(">i", 40)[:2])
    greedy = socket.create_connection(("127.0.0.1", int(port)))
    greedy.setblocking(False)
    request = struct.pack(">i", 2) + xdr_text("prog.list.prj")
    try:
        for _ in range(400):
            greedy.send(request * 50)
    except BlockingIOError:
        pass
    return [partial, greedy]


def run_session(chain, mode, name, edits, cases, hold=False):
    """Runs the session's cases; the failures (every case is run)."""
    want = chain.plain(edits, "plain_" + name)
    held = hold_ptserver(chain.ptport) if hold else []
    os.mkdir(os.path.join(chain.work, "vis_" + name))
    run, port = chain.start(name, ["HPF_VIS_DIR=" + os.path.join(chain.work, "vis_" + name)])
    failures = []
    for k, case in enumerate(c for c in cases if mode in c.modes):
        log = "%s_%d.log" % (name, k)
        status = chain.client(port, case.cmds(chain.line_of), log)
        out = chain.read(log)
        what = "%s: %s: " % (name, case.name)
        if (status == 0) != case.ok:
            failures.append(what + "client status %d" % status)
        for pat in case.expect(chain.line_of) if callable(case.expect) else case.expect:
            if not re.search(pat, out, re.M):
                failures.append(what + "the client did not print %s" % pat)
        for pat in case.reject(chain.line_of) if callable(case.reject) else case.reject:
            if re.search(pat, out, re.M):
                failures.append(what + "the client printed %s" % pat)
    try:
        chain.finish(run, name, want)
    except ChainFailure as e:
        failures.append(str(e))
    for s in held:
        s.close()
    return failures


def steer(chain):
    # furnace.f90 has a hook on the line of kiln's nspin = 0.
    if chain.line_of("kiln.f90", "nspin = 0") != chain.line_of("furnace.f90", "x(i) = x(i) + gain"):
        chain.fail("the program's lines moved: kiln's nspin = 0 must share its line with warm's loop body")
    failures = []
    # The client names a bad port as such.
    if chain.sh(["steerclient", "-p", "abc", "where"], "badport.log", 30) == 0 or \
            "bad port abc" not in chain.read("badport.log"):
        failures.append("steerclient -p abc: " + chain.read("badport.log"))
    chain.build()
    chain.start_ptserver()
    for name, edits, cases, hold in SESSIONS:
        failures += run_session(chain, chain.mode, name, edits, cases, hold)
    calls_log = os.path.join(chain.work, "vis_vis", "vis_calls.log")
    calls = open(calls_log).read() if os.path.exists(calls_log) else ""
    for pat in VIS_CALLS:
        if not re.search(pat, calls, re.M):
            failures.append("vis_calls.log lacks %s: %s" % (pat, calls))
    if not os.path.exists(os.path.join(chain.work, "vis_vis", "vis_1_1_history.dat")):
        failures.append("no data file of history")
    if failures:
        chain.fail("\n".join(failures))


def main():
    mode, bin_dir, src = sys.argv[1:4]
    run_test(Chain(bin_dir, src, SOURCES, mode, sys.argv[4:]), steer, "session " + mode)

if __name__ == "__main__":
    main()
