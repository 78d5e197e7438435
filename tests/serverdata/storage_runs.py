#!/usr/bin/env python3
"""The storage a variable means at a stop, through the chain, on 3 processes.

usage: storage_runs.py recursion|sections|moves|entry|charlen|zero batch|later BIN SRCDIR [MPIRUN...]

recursion: recur.f90 stops in each frame of a recursive function after the
deeper calls have returned (depths 1 to 4, then a second call tree); get
reads that frame's n, loc and w, set and a typed statement write its loc
and w, and every process prints what the plain program changed the same way
prints.

sections: sect.f90 passes a non-contiguous section, a contiguous one and a
whole array to an assumed-shape dummy (and to another, unstopped, a
contiguous section, then one with strides of the same first element and
bounds); at each stop get reads exactly the
elements the routine sees and set writes them, or both are refused with the
reason; the program prints what the plain program changed alike prints.

moves: moves.f90 stops in a routine whose dummies are bound to another
array element at each call from one frame, and in one called from a
recursive routine at several depths; get reads the element or frame of
that call, set writes it, a module variable reads and writes its current
value, and the program prints what the plain program changed alike prints.

entry: entry.f stops in a subroutine entered first through its ENTRY, then
through its header, then through the ENTRY again, and in one whose ENTRY
stands before its first executable statement, entered the same ways; at
each stop get reads the dummies that call passed, the locals and the COMMON
member, and set writes them, while get, set, a typed statement and a
visualisation call of a dummy that the call did not pass are refused with
the reason. The program prints what the plain program changed alike prints.

zero: zero.f90, built with bounds checked, passes empty sections and a
contiguous one to an assumed-shape dummy; get reads the dummies at the
stops, and the program prints what the plain program prints.

charlen: charlen.f90 stops in a subroutine whose CHARACTER*(*) dummy is
bound to texts of length 0 and 3, from one call site (the same address with
each length, and another) and from two others with literals; at each stop
get reads the dummy and an automatic text of its length as a probe build
prints them there, a typed statement takes their lengths, a set of a
zero-length text writes nothing (an empty value is served, any other
refused), and the program prints what the plain program changed alike
prints.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, run_test  # noqa: E402


def expect(chain, log, patterns):
    """Each pattern must match a line of the client's log, in order."""
    got = chain.read(log).splitlines()
    k = 0
    for p in patterns:
        while k < len(got) and not re.search(p, got[k]):
            k += 1
        if k == len(got):
            chain.fail("%s: no line matching %r after the ones before; the log:\n%s"
                       % (log, p, "\n".join(got)))
        k += 1


def steered(c, tag, cmds, patterns):
    """Builds and starts the program, runs the client's cmds on it and checks
    its log against patterns; the running program."""
    c.build()
    c.start_ptserver()
    run, port = c.start(tag)
    if c.client(port, cmds, tag + "_client.log") != 0:
        c.fail("the client failed")
    expect(c, tag + "_client.log", patterns)
    return run, port


def recursion(c):
    stop = c.line_of("recur.f90", "r = r + loc + sum(w)")
    # Stops in f(1), f(2), f(3), f(4), then in f(1) and f(2) of f(2).
    cmds = ["break", stop, "resume",
            "where", "get", "n", "get", "loc", "get", "w", "resume",
            "get", "n", "get", "loc", "get", "w", "set", "loc", "1000", "set", "w", "7,8,9", "resume",
            "get", "n", "get", "loc", "eval", "loc = loc + n", "get", "loc", "resume",
            "get", "n", "get", "loc", "get", "r", "set", "loc", "500", "resume",
            "get", "n", "get", "loc", "resume",
            "get", "n", "get", "loc", "get", "w", "set", "w", "-1,-2,-3",
            "resume"]
    want = c.plain([("recur.f90", "  integer :: w(3)", "  integer :: w(3)\n  integer, save :: visits = 0"),
                    ("recur.f90", "  r = r + loc + sum(w)",
                     "  if (n == 2) visits = visits + 1\n"
                     "  if (n == 2 .and. visits == 1) then\n    loc = 1000\n    w = (/ 7, 8, 9 /)\n  end if\n"
                     "  if (n == 3) loc = loc + n\n"
                     "  if (n == 4) loc = 500\n"
                     "  if (n == 2 .and. visits == 2) w = (/ -1, -2, -3 /)\n"
                     "  r = r + loc + sum(w)")])
    run, port = steered(c, "rec", cmds, [
        r"^n type 551 = 1$", r"^loc type 551 = 10$", r"^w type 551 \(3\) = 1 1 1$",
        r"^n type 551 = 2$", r"^loc type 551 = 20$", r"^w type 551 \(3\) = 2 2 2$",
        r"^n type 551 = 3$", r"^loc type 551 = 30$", r"^loc type 551 = 33$",
        r"^n type 551 = 4$", r"^loc type 551 = 40$", r"^r type 551 = ",
        r"^n type 551 = 1$", r"^loc type 551 = 10$",
        r"^n type 551 = 2$", r"^loc type 551 = 20$", r"^w type 551 \(3\) = 2 2 2$"])
    c.finish(run, "rec", want, r"^ (f|res) ")


def sections(c):
    stop = c.line_of("sect.f90", "print *, 's', tag, a")
    want = c.plain([("sect.f90", "    print *, 's', tag, a",
                     "    if (tag == 2) a = (/ 50, 60, 70, 80, 90 /)\n    print *, 's', tag, a")])
    c.build()
    c.start_ptserver()
    run, port = c.start("sec")
    why = (r"a is a non-contiguous array section \(elements with strides, passed to an "
           r"assumed-shape dummy\): the registration holds no storage that is its elements")
    # At the section with strides: tag is read, a is refused either way.
    if c.client(port, ["break", stop, "resume", "get", "tag", "get", "a"], "sec_get.log") == 0:
        c.fail("get of the section was not refused")
    expect(c, "sec_get.log", [r"^tag type 551 = 1$", r"get a refused: " + why])
    if c.client(port, ["set", "a", "1,2,3,4,5"], "sec_set.log") == 0:
        c.fail("set of the section was not refused")
    expect(c, "sec_set.log", [r"(get|set) a refused: " + why])
    c.client(port, ["eval", "a(2) = 0"], "sec_eval.log")
    expect(c, "sec_eval.log", [r"^eval -2 -1$", r"^eval: " + why])
    # A contiguous section and the whole array are served.
    last = c.line_of("sect.f90", "a(2) = a(2) + 0")
    if c.client(port, ["resume", "get", "a", "set", "a", "50,60,70,80,90", "resume", "get", "a",
                       "unbreak", stop, "break", last, "resume"], "sec_rest.log") != 0:
        c.fail("the client failed")
    expect(c, "sec_rest.log", [r"^a type 551 \(5\) = 4 2 3 4 5$",
                               r"^a type 551 \(10\) = 53 60 70 80 90 6 7 8 9 10$"])
    # A routine first entered unstopped with a contiguous section, then with
    # one with strides of the same first element and bounds: refused there.
    if c.client(port, ["get", "tag", "get", "a"], "sec_again.log") == 0:
        c.fail("get of the second section was not refused")
    expect(c, "sec_again.log", [r"^tag type 551 = 5$", r"get a refused: " + why])
    c.client(port, ["resume"], "sec_end.log")
    c.finish(run, "sec", want, r"^ (s|t|x) ")


def moves(c):
    bump = c.line_of("moves.f90", "print *, 'b', counter, x, y")
    leaf = c.line_of("moves.f90", "print *, 'l', k, y")
    cmds = ["break", bump, "break", leaf, "resume",
            "resume",
            "resume",
            "get", "x", "get", "y", "get", "counter", "set", "x", "500", "resume",
            "get", "x", "resume",
            "get", "x", "set", "counter", "100", "resume",
            "get", "x", "get", "counter", "resume",
            "get", "k", "get", "y", "resume",
            "get", "k", "get", "y", "set", "y", "7", "resume",
            "get", "y", "resume"]
    want = c.plain([("moves.f90", "  print *, 'b', counter, x, y",
                     "  if (counter == 3) x = 500\n  if (counter == 5) counter = 100\n"
                     "  print *, 'b', counter, x, y"),
                    ("moves.f90", "  print *, 'l', k, y", "  if (k == 2) y = 7\n  print *, 'l', k, y")])
    run, port = steered(c, "mv", cmds, [
        r"^x type 551 = 33$", r"^y type 551 = 3$", r"^counter type 551 = 3$",
        r"^x type 551 = 44$",
        r"^x type 551 = 55$",
        r"^x type 551 = 66$", r"^counter type 551 = 101$",
        r"^k type 551 = 3$", r"^y type 551 = 303$",
        r"^k type 551 = 2$", r"^y type 551 = 202$",
        r"^y type 551 = 101$"])
    c.finish(run, "mv", want, r"^ (b|l|w|r) ")


def entry(c):
    at_bar = c.line_of("entry.f", "PRINT *, 'b', B, C, N")
    at_foo = c.line_of("entry.f", "PRINT *, 'f', A, C, N")
    at_y = c.line_of("entry.f", "PRINT *, 'y', S, M")
    want = c.plain([("entry.f", "      PRINT *, 'b', B, C, N",
                     "      IF (K .EQ. 2) C = 100\n      IF (K .EQ. 3) B = 50\n      PRINT *, 'b', B, C, N"),
                    ("entry.f", "      PRINT *, 'f', A, C, N", "      N = 30\n      PRINT *, 'f', A, C, N"),
                    ("entry.f", "      PRINT *, 'y', S, M",
                     "      IF (M .EQ. 2) THEN\n        IF (R .EQ. 0.5) R = 4.5\n      END IF\n"
                     "      IF (M .EQ. 1) P = 2.5\n      IF (M .EQ. 1) S = S + P\n      PRINT *, 'y', S, M")])
    run, port = steered(c, "ent", [
        "break", at_bar, "break", at_foo, "break", at_y, "resume",
        "get", "b", "get", "k", "get", "c", "get", "n", "get", "w", "set", "c", "100", "resume",
        "get", "a", "get", "c", "get", "n", "get", "w", "set", "n", "30"], [
        r"^b type \d+ = 11.5$", r"^k type 551 = 2$", r"^c type \d+ = 4.5$", r"^n type 551 = 2$",
        r"^w type \d+ = 7$",
        r"^a type \d+ = 9.5$", r"^c type \d+ = 2.5$", r"^n type 551 = 3$", r"^w type \d+ = 7$"])
    absent = r"%s is not an argument of the entry %s was called through"

    def refused(cmds, log, pattern):
        if c.client(port, cmds, log) == 0:
            c.fail("%s was not refused" % " ".join(cmds))
        expect(c, log, [pattern])

    def served(cmds, log, patterns):
        if c.client(port, cmds, log) != 0:
            c.fail("the client failed")
        expect(c, log, patterns)

    # A dummy of the entry that the call did not come through, whichever
    # entry it was, is refused, though an earlier call registered it.
    refused(["get", "b"], "ent_b.log", r"^steerclient: get b refused: " + absent % ("b", "(?i:foo)"))
    served(["resume", "get", "b", "get", "k", "get", "c", "get", "n", "set", "b", "50"], "ent_bar.log",
           [r"^b type \d+ = 21$", r"^k type 551 = 3$", r"^c type \d+ = 14$", r"^n type 551 = 3$"])
    refused(["get", "a"], "ent_a.log", r"^steerclient: get a refused: " + absent % ("a", "(?i:foo)"))
    refused(["set", "a", "1"], "ent_seta.log", r"^steerclient: (get|set) a refused: " + absent % ("a", "(?i:foo)"))
    refused(["vis", 'call java_ser_("w", c, a, n, k)'], "ent_vis.log",
            r"^steerclient: vis refused: .*" + absent % ("a", "(?i:foo)"))
    c.client(port, ["eval", "c = a"], "ent_eval.log")
    expect(c, "ent_eval.log", [r"^eval -2 -1$", r"^eval: " + absent % ("a", "(?i:foo)")])
    # An ENTRY before the first executable statement: through it, then the
    # header, then it again.
    served(["resume", "get", "r", "get", "m", "get", "s", "set", "r", "4.5"], "ent_soon.log",
           [r"^r type \d+ = 0.5$", r"^m type 551 = 2$", r"^s type \d+ = 9.5$"])
    refused(["get", "p"], "ent_p.log", r"^steerclient: get p refused: " + absent % ("p", "(?i:early)"))
    served(["resume", "get", "p", "get", "m", "get", "s", "set", "p", "2.5", "eval", "s = s + p", "get", "s"],
           "ent_early.log",
           [r"^p type \d+ = 9.5$", r"^m type 551 = 1$", r"^s type \d+ = 17.5$", r"^s type \d+ = 20$"])
    refused(["get", "r"], "ent_r.log", r"^steerclient: get r refused: " + absent % ("r", "(?i:early)"))
    served(["resume", "get", "r", "get", "m", "get", "s"], "ent_soon2.log",
           [r"^r type \d+ = 4.5$", r"^m type 551 = 2$", r"^s type \d+ = 13.5$"])
    refused(["get", "p"], "ent_p2.log", r"^steerclient: get p refused: " + absent % ("p", "(?i:early)"))
    served(["resume"], "ent_end.log", [])
    c.finish(run, "ent", want, r"^ (b|f|e|y) ")


def charlen(c):
    stop = c.line_of("charlen.f90", "print *, 'c', tag")
    typed = "m = len(opts) * 10 + index(opts, 'b') + len(twin) * 100"
    edits = [("charlen.f90", "  print *, 'c', tag",
              "  m = len(opts) * 10 + index(opts, 'b') + len(twin) * 100\n"
              "  if (tag == 2) opts = 'xy'\n  print *, 'c', tag")]
    # The plain program changed alike, probing what the texts hold at the
    # stop before that stop's changes.
    want = c.plain(edits + [("charlen.f90", "  m = -1",
                             "  m = -1\n  print *, 'p', '[' // opts // ']', '[' // twin // ']'")])
    seen = [re.match(r"^ p\[([^]]*)\]\[([^]]*)\]$", l) for l in want]
    seen = [m.groups() for m in seen if m]
    if len(seen) != 6:
        c.fail("the probe printed %r" % want)
    c.build()
    c.start_ptserver()
    run, port = c.start("chl")

    def client(cmds, log, ok, patterns):
        if (c.client(port, cmds, log) == 0) != ok:
            c.fail("%s was %s" % (" ".join(cmds), "refused" if ok else "not refused"))
        expect(c, log, patterns)

    for tag, (opts, twin) in enumerate(seen, 1):
        go = ["break", stop, "resume"] if tag == 1 else ["resume"]
        client(go + ["get", "tag", "get", "opts", "get", "twin", "eval", typed], "chl_%d.log" % tag, True,
               [r"^tag type 551 = %d$" % tag, r"^opts type 554 = '%s'$" % re.escape(opts),
                r"^twin type 554 = '%s'$" % re.escape(twin), r"^eval -1 0$"])
        if opts == "":
            # Nothing to write: an empty value is served, any other refused.
            client(["set", "opts", "xyz"], "chl_set%d.log" % tag, False, [r"set opts refused: opts has length 0"])
            client(["set", "opts", "", "get", "opts", "vis", 'call java_ser_("w", opts, twin, tag, m)'], "chl_empty%d.log" % tag,
                   True, [r"^opts type 554 = ''$"])
        elif tag == 2:
            client(["set", "opts", "xy", "get", "opts"], "chl_set2.log", True, [r"^opts type 554 = 'xy '$"])
    client(["resume"], "chl_end.log", True, [])
    c.finish(run, "chl", [l for l in want if not l.startswith(" p")], r"^ [cr]")


class Checked(Chain):
    """The program built with bounds checked."""

    def flags(self):
        return ["-fcheck=bounds"]


def zero(c):
    stop = c.line_of("zero.f90", "print *, 't', n, size(a)")
    want = c.plain()
    run, port = steered(c, "zero", ["break", stop, "resume", "get", "n", "resume", "get", "n", "get", "a",
                                    "unbreak", stop, "resume"],
                        [r"^n type 551 = 0$", r"^n type 551 = 2$", r"^a type 551 \(5\) = 3 1 1 1 1$"])
    c.finish(run, "zero", want, r"^ (t|x) ")


def main():
    what, mode, bin_dir, src = sys.argv[1:5]
    mpirun = sys.argv[5:] or None
    here = os.path.join(src, "storage")
    if what == "recursion":
        chain = Chain(bin_dir, here, ["recur.f90"], mode, mpirun)
        run_test(chain, recursion, "storage recursion " + mode)
    elif what == "sections":
        chain = Chain(bin_dir, here, ["sect.f90"], mode, mpirun)
        run_test(chain, sections, "storage sections " + mode)
    elif what == "moves":
        chain = Chain(bin_dir, here, ["moves.f90"], mode, mpirun)
        run_test(chain, moves, "storage moves " + mode)
    elif what == "entry":
        chain = Chain(bin_dir, here, ["entry.f"], mode, mpirun)
        run_test(chain, entry, "storage entry " + mode)
    elif what == "charlen":
        chain = Chain(bin_dir, here, ["charlen.f90"], mode, mpirun)
        run_test(chain, charlen, "storage charlen " + mode)
    elif what == "zero":
        chain = Checked(bin_dir, here, ["zero.f90"], mode, mpirun)
        run_test(chain, zero, "storage zero " + mode)
    else:
        sys.exit("unknown case " + what)


if __name__ == "__main__":
    main()
