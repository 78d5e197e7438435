#!/usr/bin/env python3
"""A program in FORTRAN 77 style steered on 3 processes, every value read
checked against a plain probe.

usage: f77style.py batch|later BIN SRCDIR [MPIRUN...]

heat77 is three fixed-form files and three include files: COMMON blocks
(named and blank, a CHARACTER*12 array, INTEGER*2, LOGICAL) and a
distributed DOUBLE PRECISION array mapped onto a TEMPLATE in grid.h, the
PARAMETERs in consts.h which grid.h includes, IMPLICIT NONE in nonimp.h;
units under IMPLICIT DOUBLE PRECISION, IMPLICIT REAL*8 and default typing
with DIMENSION-only and adjustable arrays, implicitly typed loop indices
and dummies, EQUIVALENCE, a statement function, ENTRY, DATA and SAVE,
INDEPENDENT loops.

Each stop below is a breakpoint on a statement the program runs once. The
plain probe twin prints every variable the stop reads right before that
statement (and again after the stop's sets, written into the source as
assignments); every `get` must print the probe's value with the type the
compiler gives the name. Every process of the steered run must print what
the plain program with those assignments prints.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, run_test  # noqa: E402
from runs import real_text  # noqa: E402

SOURCES = ["heat77.f", "diffu.f", "util.f"]
INCLUDES = ["grid.h", "consts.h", "nonimp.h"]

# The type code a get prints for each kind of value: d double precision,
# r real, i integer, s integer*2, l8 integer*8, l logical, c character.
CODES = {"d": 553, "r": 552, "i": 551, "s": 588, "l8": 587, "l": 555, "c": 554}
FORMATS = {"d": "*(1X,ES25.17E3)", "r": "*(1X,ES16.8E2)", "i": "*(1X,I0)", "s": "*(1X,I0)", "l8": "*(1X,I0)",
           "l": "*(1X,L1)", "c": "*(1X,'|',A,'|')"}

FIELD = ",".join("%g" % (0.25 * k) for k in range(1, 25))


class Stop:
    """A breakpoint on the statement `anchor` of file f: names read there
    (name, kind), then sets (name, value, Fortran assignment), then names
    read again; refusals are client runs at the same stop that must fail,
    with a pattern their output holds."""

    def __init__(self, f, anchor, reads, sets=(), after=(), refusals=()):
        self.f, self.anchor, self.reads, self.sets, self.after, self.refusals = f, anchor, reads, sets, after, refusals


def grid_reads():
    return [("field", "d"), ("alpha", "d"), ("timeron", "l"), ("nstep", "s"), ("tags", "c"), ("work", "r")]


def stops(mode):
    later = mode == "later"
    # Named constants: the batch call set leaves them out, the later one
    # registers them read-only.
    const_refusal = ([["set", "nx", "9"]], r"named constant|read-only|cannot be set|refused") if later else \
        ([["get", "nx"]], r"nx is a named constant: not registered")
    return [
        Stop("util.f", "      WRITE (*, '(A, F10.6, I8)') ' setup'",
             [("iseed", "l8"), ("xmid", "r"), ("i", "i"), ("j", "i")] + grid_reads(),
             [("iseed", "99", "      ISEED = 99"), ("xmid", "2.5", "      XMID = 2.5")],
             [("iseed", "l8"), ("xmid", "r")],
             [const_refusal]),
        Stop("heat77.f", "      WRITE (*, '(A, 2F8.3, F8.4)') ' sides'",
             [("side", "d"), ("left", "d"), ("right", "d")] + grid_reads() +
             ([("nx", "i"), ("alpha0", "d")] if later else []),
             [("alpha", "0.2", "      ALPHA = 0.2D0"), ("right", "3.25", "      RIGHT = 3.25D0"),
              ("timeron", "T", "      TIMERON = .TRUE."), ("nstep", "7", "      NSTEP = 7"),
              ("tags", "warm,diffusion,steered run",
               "      TAGS(1) = 'warm'\n      TAGS(3) = 'steered run'"),
              ("work", "1,2,3,4,5,6", "      WORK = (/ 1., 2., 3., 4., 5., 6. /)"),
              ("field", FIELD, "      FIELD = RESHAPE((/ (0.25D0 * K, K = 1, 24) /),\n"
                               "     &                (/ NX, NY /))")],
             [("side", "d"), ("left", "d"), ("right", "d"), ("alpha", "d"), ("timeron", "l"), ("nstep", "s"),
              ("tags", "c"), ("work", "r"), ("field", "d")],
             [([["get", "i"]], r"no variable i"), const_refusal]),
        Stop("diffu.f", "         TIMERON = .NOT. TIMERON",
             [("f", "d"), ("n", "i"), ("m", "i"), ("rate", "d"), ("kount", "i"), ("i", "i"), ("j", "i"),
              ("old", "d")] + grid_reads(),
             [("rate", "0.5", "         RATE = 0.5D0"), ("kount", "99", "         KOUNT = 99"),
              ("alpha", "0.05", "         ALPHA = 0.05D0"), ("old", "1,2,3,4,5,6",
                                                             "         OLD = (/ 1, 2, 3, 4, 5, 6 /)")],
             [("rate", "d"), ("kount", "i"), ("alpha", "d"), ("old", "d")],
             [([["get", "halfv"]], r"no variable halfv")]),
        Stop("diffu.f", "      NCALL = KEEP",
             [("ncall", "i"), ("work", "r"), ("nstep", "s"), ("tags", "c")],
             [("ncall", "40", "      NCALL = 40")],
             [("ncall", "i")]),
        Stop("util.f", "      TOTAL = S",
             [("s", "d"), ("n", "i"), ("g", "d"), ("i", "i")],
             [("s", "1.0", "      S = 1.0D0")],
             [("s", "d")]),
    ]


def probe_lines(tag, names):
    out = []
    for name, kind in names:
        out.append("      WRITE (*, \"(A, %s)\") 'PRB %s %s',\n     &  %s" % (FORMATS[kind], tag, name, name.upper()))
    return "\n".join(out)


def edits_of(all_stops, probes):
    """The source edits: each stop's assignments (and its probes) before its
    statement."""
    edits = []
    for k, st in enumerate(all_stops):
        parts = []
        if probes:
            parts.append(probe_lines("%da" % k, st.reads))
        parts += [s[2] for s in st.sets]
        if probes:
            parts.append(probe_lines("%db" % k, st.after))
        edits.append((st.f, st.anchor, "\n".join(p for p in parts if p) + "\n" + st.anchor))
    return edits


def probe_values(printed):
    """(tag, name) -> the probe's value tokens, each printed once."""
    got = {}
    for line in printed:
        m = re.match(r"\s*PRB (\S+) (\S+)(.*)$", line)
        if not m:
            continue
        key = (m.group(1), m.group(2))
        if key in got:
            raise ValueError("the probe %s %s ran twice" % key)
        got[key] = m.group(3)
    return got


def expected(kind, text):
    """A probe's printed value as get prints it."""
    if kind == "c":
        return ["'%s'" % t for t in re.findall(r"\|([^|]*)\|", text)]
    toks = text.split()
    if kind == "d":
        return [real_text(float(t)) for t in toks]
    if kind == "r":
        return [real_text(float(t), double=False) for t in toks]
    if kind == "l":
        return toks
    return [str(int(t)) for t in toks]


def got_values(kind, text):
    return re.findall(r"'[^']*'", text) if kind == "c" else text.split()


def check_gets(out, wanted, probes, tag, failures, what):
    """The get lines of out against the probe, in order."""
    gets = re.findall(r"^(\S+) type (\d+)(?: \([^)]*\))? =(.*)$", out, re.M)
    if len(gets) != len(wanted):
        failures.append("%s: %d get lines for %d reads: %s" % (what, len(gets), len(wanted), out))
        return
    for (name, code, text), (want_name, kind) in zip(gets, wanted):
        if name != want_name:
            failures.append("%s: get %s answered for %s" % (what, want_name, name))
            continue
        if (tag, name) not in probes:
            failures.append("%s: no probe of %s" % (what, name))
            continue
        if int(code) != CODES[kind]:
            failures.append("%s: %s has type code %s, the compiler's type is code %d" % (what, name, code,
                                                                                        CODES[kind]))
        e = expected(kind, probes[(tag, name)])
        g = got_values(kind, text)
        if e != g:
            failures.append("%s: get %s printed %s, the plain probe %s" % (what, name, g, e))


def steer(chain):
    all_stops = stops(chain.mode)
    want = chain.plain(edits_of(all_stops, False))
    probes = probe_values(chain.plain(edits_of(all_stops, True), tag="probe"))
    chain.build()
    chain.start_ptserver()
    run, port = chain.start("program")
    failures = []
    for k, st in enumerate(all_stops):
        line = chain.line_of(st.f, st.anchor.strip())
        cmds = ["break", "%s:%s" % (st.f, line), "resume", "where"]
        for name, _ in st.reads:
            cmds += ["get", name]
        for name, value, _ in st.sets:
            cmds += ["set", name, value]
        for name, _ in st.after:
            cmds += ["get", name]
        log = "stop_%d.log" % k
        what = "stop %d (%s:%s)" % (k, st.f, line)
        status = chain.client(port, cmds, log)
        out = chain.read(log)
        if status != 0:
            failures.append("%s: client status %d: %s" % (what, status, out))
            break
        if not re.search(r"^stopped at line %s of \S+ in %s$" % (line, re.escape(st.f)), out, re.M):
            failures.append("%s: not stopped there: %s" % (what, out))
        before, _, rest = out.partition("\nset ")
        check_gets(before, st.reads, probes, "%da" % k, failures, what)
        check_gets(rest, st.after, probes, "%db" % k, failures, what + " after the sets")
        for j, (runs, pattern) in enumerate(st.refusals):
            for r in runs:
                rlog = "stop_%d_refused_%d.log" % (k, j)
                if chain.client(port, r, rlog) == 0:
                    failures.append("%s: %s answered success: %s" % (what, " ".join(r), chain.read(rlog)))
                elif not re.search(pattern, chain.read(rlog)):
                    failures.append("%s: %s refused without %r: %s" % (what, " ".join(r), pattern,
                                                                       chain.read(rlog)))
    if failures:
        chain.sh(["steerclient", "-p", port, "-t", "5", "resume"], "last_resume.log", 30)
        chain.fail("\n".join(failures))
    if chain.client(port, ["resume"], "end.log") != 0:
        chain.fail("the last resume failed: " + chain.read("end.log"))
    chain.finish(run, "program", want)


def main():
    mode, bin_dir, src = sys.argv[1:4]
    run_test(Chain(bin_dir, src, SOURCES, mode, sys.argv[4:], extra=INCLUDES), steer, "f77style " + mode)


if __name__ == "__main__":
    main()
