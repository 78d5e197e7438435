#!/usr/bin/env python3
"""A RECURSIVE unit's variables and allocated storage at a stop, built as
people build, through the chain on 3 processes.

usage: frames_runs.py CASE batch|later OPT BIN SRCDIR [MPIRUN...]

OPT is the compiler's flags, comma-separated (-O3 or
-O2,-finline-functions,-fipa-cp-clone ...). At each stop get reads what a
probe of the plain program (built alike) prints there, set writes the live
frame's variable, and every process then prints what the plain program
changed the same way prints.

optrec: optrec.f90, a recursive subroutine whose first call the optimiser
may inline into its caller, stopped at each of six levels after the deeper
ones returned; set at level 3.

entrec: entrec.f90, a recursive subroutine entered through its header and
its ENTRY, whose contained routines read the host's variables; a stop in
them at each call, also after deeper calls returned, a set through the
ENTRY.

entmine: entmine.f90, a recursive subroutine whose contained routine
changes the host's local, entered through its ENTRY, whose call recurses
into the header: at every stop in the contained routine, also after the
deeper call returned, the host's local is served (never refused: its call
is on the stack) and set at the last stop, reached through the ENTRY.

hostmain: hostmain.f90, a main program's variables read and set at a
stop in its contained routine, which the optimiser inlines into it.

deeprec: deeprec.f90, a contained routine recursing 70,000 deep under a
recursive host: at the deepest call get and set the host's variable.

alloc: alloc.f90, a module's ALLOCATABLE array registered in a unit that
USEs it before its ALLOCATE, a local ALLOCATABLE, a POINTER and an
allocatable dummy: each is refused with the reason while not allocated (or
not registered) and served with its current extents once it is; then a
unit that allocates the array anew with other extents and deallocates it,
and a stop in the main program after its call.

modalloc: modalloc.f90, a module's ALLOCATABLE and POINTER arrays that
other units allocate anew with other bounds, point at sections and
deallocate, reallocated on assignment and moved by MOVE_ALLOC: at stops in
the main program and in a unit that renames them on USE, get serves their
current storage and extents (a probe's values), set and a typed statement
write it, and each is refused with the reason where it is not allocated
or points at elements with strides; so are a scalar and a CHARACTER array
that another unit allocates, and a module's PRIVATE array, which the
program does not export, at a stop in a procedure of its module.
"""
import os
import re
import resource
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from chainrun import Chain, run_test  # noqa: E402
from storage_runs import expect  # noqa: E402


class OptChain(Chain):
    def __init__(self, opt, *args, **kw):
        Chain.__init__(self, *args, **kw)
        self.opt = opt

    def flags(self):
        return list(self.opt)


def session(c, tag, stops, want, keep):
    """stops: per stop (commands after reaching it, patterns its log must
    hold in order, whether the client must succeed). The first stop is
    reached from the breakpoints set in its commands."""
    c.build()
    c.start_ptserver()
    run, port = c.start(tag)
    for k, (cmds, patterns, ok) in enumerate(stops):
        log = "%s_%d.log" % (tag, k)
        if (c.client(port, cmds, log) == 0) != ok:
            c.fail("%s was %s" % (" ".join(cmds), "refused" if ok else "not refused"))
        expect(c, log, patterns)
    if c.client(port, ["resume"], tag + "_end.log") != 0:
        c.fail("the last resume failed")
    c.finish(run, tag, want, keep)


def probe(c, tag, pattern):
    """The groups of each line of the plain program matching pattern."""
    got = [re.match(pattern, l) for l in c.plain(tag=tag)]
    return [m.groups() for m in got if m]


# Where the run time cannot tell which call is live (the compiler inlined
# calls of the unit into one frame), a variable is refused with this reason.
UNSURE = (r"refused: %s: (a frame on the stack holds the storage of more than one call of {0} "
          r"\(copies of its code the compiler made, or a call that has returned\)|the storage of "
          r"{0} nearest the stop lies in a frame of code not seen running {0} \(a copy of its code "
          r"the compiler made, or what a call that has returned left\)): which call is live cannot "
          r"be told")


def served_or_unsure(c, log, name, value, unit, own=False):
    """The client's get of name at this stop gave value, or refused it with
    the reason; never another call's value. True when served. A variable of
    the stopped unit (own) is always served: its hook names its frame."""
    text = c.read(log)
    if re.search(r"^%s type 551 = %s$" % (name, value), text, re.M):
        return True
    if not own and re.search(UNSURE.replace("{0}", unit) % name, text, re.M):
        return False
    c.fail("%s: %s neither %s nor refused with the reason:\n%s" % (log, name, value, text))


def each_level(c, tag, stops, seen, unit, name, plain_edit, keep, own):
    """Stops at each (n, value, wanted) of seen in turn (breakpoints at the
    lines stops); gets n and name there (the value set, at later stops of
    the frame it was set in), and at the first stop wanted sets name to
    2000 when it was served. The program then prints what the plain program
    changed alike (plain_edit(set_at) gives the edits) prints."""
    c.build()
    c.start_ptserver()
    run, port = c.start(tag)
    set_at = None
    served = 0
    for k, (n, value, wanted) in enumerate(seen):
        log = "%s_%d.log" % (tag, k)
        breaks = [w for line in stops for w in ("break", line)]
        if c.client(port, (breaks if k == 0 else []) + ["resume"], log) != 0:
            c.fail("stop %d was not reached" % k)
        got = []
        for v, want in (("n", n), (name, "2000" if set_at == (n, value) else value)):
            c.client(port, ["get", v], "%s_%s" % (log, v))
            got.append(served_or_unsure(c, "%s_%s" % (log, v), v, want, unit, own))
        if not got[1]:
            continue
        served += 1
        if wanted and not set_at:
            if c.client(port, ["set", name, "2000", "get", name], log + ".set") != 0:
                c.fail("set %s failed" % name)
            expect(c, log + ".set", [r"^%s type 551 = 2000$" % name])
            set_at = (n, value)
    print("%s: served at %d of %d stops" % (tag, served, len(seen)))
    if c.client(port, ["resume"], tag + "_end.log") != 0:
        c.fail("the last resume failed")
    c.finish(run, tag, c.plain(plain_edit(set_at), tag="want"), keep)
    return set_at


def optrec(c):
    stop = c.line_of("optrec.f90", "total = total + mine")
    seen = probe(c, "probe", r"^ d +(\d+) +(\d+) ")
    if [n for n, _ in seen] != [str(k) for k in range(1, 7)]:
        c.fail("the probe printed %r" % seen)
    edit = lambda at: [("optrec.f90", "  total = total + mine",
                        "  if (n == %s) mine = 2000\n  total = total + mine" % at[0])] if at else []
    each_level(c, "opt", [stop], [(n, m, n == "3") for n, m in seen], "down", "mine", edit,
               r"^ (d|total) ", True)


def entrec(c):
    stops = [c.line_of("entrec.f90", "r = r + mine"), c.line_of("entrec.f90", "print *, 'p', n, mine")]
    seen = probe(c, "probe", r"^ [ip] +(\d+) +(\d+)")
    if len(seen) != 6:
        c.fail("the probe printed %r" % seen)
    edit = lambda at: [("entrec.f90", "    r = r + mine",
                        "    if (mine == %s) mine = 2000\n    r = r + mine" % at[1])] if at else []
    each_level(c, "ent", stops, [(n, m, m == "1002") for n, m in seen], "hdr", "mine", edit,
               r"^ (i|p|r) ", False)


def entmine(c):
    stop = c.line_of("entmine.f90", "r = r + mine")
    # (the probe prints after the increment that follows the stop)
    seen = [(n, str(int(m) - 1)) for n, m in probe(c, "probe", r"^ b +(\d+) +(\d+) ")]
    if len(seen) != 6:
        c.fail("the probe printed %r" % seen)
    edit = lambda at: [("entmine.f90", "    r = r + mine",
                        "    if (n == %s .and. mine == %s) mine = 2000\n    r = r + mine" % at)] if at else []
    at = each_level(c, "entm", [stop], [(n, m, k == len(seen) - 1) for k, (n, m) in enumerate(seen)],
                    "outer", "mine", edit, r"^ (b|r) ", True)
    if at != seen[-1]:
        c.fail("mine was not set at the last stop")


def hostmain(c):
    stop = c.line_of("hostmain.f90", "total = total + sum")
    # (the probe prints after the decrement that follows the stop)
    pat = r"^ h +(\d+) +(\d+) +(\S+) "
    edits = [("hostmain.f90", "    total = total + sum", "    if (k == 2) nx = 30\n    total = total + sum")]
    changed = c.plain(edits, tag="want")
    seen, want = probe(c, "probe", pat), [m.groups() for m in (re.match(pat, l) for l in changed) if m]
    if len(seen) != 3 or len(want) != 3:
        c.fail("the probe printed %r" % seen)
    # (past the set, what the program changed alike prints)
    seen = seen[:2] + want[2:]
    c.build()
    c.start_ptserver()
    run, port = c.start("hm")
    for k, (step, nx, dx) in enumerate(seen):
        log = "hm_%d.log" % k
        if c.client(port, (["break", stop] if k == 0 else []) + ["resume", "get", "nx", "get", "dx"], log) != 0:
            c.fail("stop %d: get was refused" % k)
        expect(c, log, [r"^nx type 551 = %d$" % (int(nx) + 1), r"^dx type \d+ = %.9g$" % float(dx)])
        if step == "2":
            if c.client(port, ["set", "nx", "30", "get", "nx"], log + ".set") != 0:
                c.fail("set nx failed")
            expect(c, log + ".set", [r"^nx type 551 = 30$"])
    if c.client(port, ["resume"], "hm_end.log") != 0:
        c.fail("the last resume failed")
    c.finish(run, "hm", changed, r"^ h ")


def deeprec(c):
    stop = c.line_of("deeprec.f90", "x = x + 1")
    seen = probe(c, "probe", r"^ h +(\d+) +(\d+)$")
    # the probe's x at the stop: the host's at level 2 less the one added
    x = [int(v) - 1 for l, v in seen if l == "2"]
    if len(x) != 1:
        c.fail("the probe printed %r" % seen)
    c.build()
    c.start_ptserver()
    run, port = c.start("deep")
    if c.client(port, ["break", stop, "resume"], "deep_0.log") != 0:
        c.fail("the stop was not reached")
    served = []
    for name, value, unit in (("k", "0", "dig"), ("x", str(x[0]), "host"), ("level", "2", "host")):
        c.client(port, ["get", name], "deep_%s.log" % name)
        served.append(served_or_unsure(c, "deep_%s.log" % name, name, value, unit, unit == "dig"))
    edits = []
    if served[1]:
        if c.client(port, ["set", "x", "555", "get", "x"], "deep_1.log") != 0:
            c.fail("set x failed")
        expect(c, "deep_1.log", [r"^x type 551 = 555$"])
        edits = [("deeprec.f90", "      x = x + 1", "      x = 555\n      x = x + 1")]
    if c.client(port, ["resume"], "deep_end.log") != 0:
        c.fail("the last resume failed")
    c.finish(run, "deep", c.plain(edits, tag="want"), r"^ h ")
    print("deeprec: k, x, level %s" % ", ".join("served" if v else "refused" for v in served))


def alloc(c):
    at = {w: c.line_of("alloc.f90", "print *, '%s'" % w) for w in ("before", "after", "gone", "grown", "dropped", "back")}
    none = (r"refused: (.*: )?%s is not allocated \(a POINTER: not associated; an OPTIONAL dummy: not "
            r"present\) where its unit registered it: the registration holds no storage for it")
    # (a name the tools leave unregistered: refused with why)
    unknown = r"refused: %s is (ALLOCATABLE|a POINTER|an OPTIONAL dummy): not registered"
    values = {"h": r"\(4\) = 1 2 3 4", "h7": r"\(7\) = 10 20 30 40 50 60 70", "loc": r"\(2 3\) = 1 2 3 4 5 6", "p": r"\(3\) = 5 6 7",
              "d": r"\(5\) = 10 20 30 40 50"}
    c.build()
    c.start_ptserver()
    run, port = c.start("alloc")

    def get(log, name, allocated):
        """get name: its values when allocated and served, else refused
        with the reason; True when served."""
        c.client(port, ["get", name], log)
        text = c.read(log)
        if allocated and re.search(r"^%s type \d+ %s$" % (name, values[name]), text, re.M):
            return True
        if re.search(none % name, text, re.M) or re.search(unknown % name, text, re.M):
            return False
        c.fail("%s: get %s neither served nor refused with the reason:\n%s" % (log, name, text))

    if c.client(port, ["break", at["before"], "break", at["after"], "break", at["gone"], "break", at["grown"],
                       "break", at["dropped"], "break", at["back"], "resume", "get", "n"], "alloc_0.log") != 0:
        c.fail("the first stop failed")
    expect(c, "alloc_0.log", [r"^n type 551 = 4$"])
    # Not allocated yet: h is refused, whatever is asked of it.
    for name in ("loc", "p", "d"):
        get("alloc_b%s.log" % name, name, False)
    for k, cmds in enumerate((["get", "h"], ["set", "h", "1,2,3,4"], ["vis", 'call java_ser_("w", h, n)'])):
        if c.client(port, cmds, "alloc_h%d.log" % k) == 0:
            c.fail("%s was not refused" % " ".join(cmds))
        expect(c, "alloc_h%d.log" % k, [none % "h"])
    # Allocated: each is served its current storage and extents, or refused.
    if c.client(port, ["resume"], "alloc_1.log") != 0:
        c.fail("the second stop failed")
    # (the unit's registration of h is made again after the ALLOCATE)
    served = {name: get("alloc_a%s.log" % name, name, True) for name in ("h", "loc", "p", "d")}
    if not served["h"]:
        c.fail("h was not served after its ALLOCATE")
    if c.client(port, ["set", "h", "1,7.5,3,4", "get", "h"], "alloc_set.log") != 0:
        c.fail("set h failed")
    expect(c, "alloc_set.log", [r"^h type \d+ \(4\) = 1 7.5 3 4$"])
    edits = [("alloc.f90", "  print *, 'after'", "  h(2) = 7.5\n  print *, 'after'")]
    # Deallocated again.
    if c.client(port, ["resume"], "alloc_2.log") != 0:
        c.fail("the third stop failed")
    for name in ("h", "loc", "p"):
        get("alloc_g%s.log" % name, name, False)
    # A unit entered with h allocated (its registration holds that storage)
    # allocates it anew with seven elements, then deallocates it: h is its
    # new storage, then refused, never the storage freed.
    if c.client(port, ["resume", "get", "n", "get", "h"], "alloc_3.log") != 0:
        c.fail("h was not served at its new extents")
    expect(c, "alloc_3.log", [r"^n type 551 = 4$", r"^h type \d+ %s$" % values["h7"]])
    if c.client(port, ["resume"], "alloc_4.log") != 0:
        c.fail("the last stop failed")
    for k, cmds in enumerate((["get", "h"], ["set", "h", "1,2"])):
        if c.client(port, cmds, "alloc_d%d.log" % k) == 0:
            c.fail("%s was not refused" % " ".join(cmds))
        expect(c, "alloc_d%d.log" % k, [none % "h"])
    # The main program, which registered h allocated before that call.
    if c.client(port, ["resume"], "alloc_5.log") != 0:
        c.fail("the stop after the call failed")
    for k, cmds in enumerate((["get", "h"], ["set", "h", "1,2"])):
        if c.client(port, cmds, "alloc_m%d.log" % k) == 0:
            c.fail("%s was not refused" % " ".join(cmds))
        expect(c, "alloc_m%d.log" % k, [none % "h"])
    if c.client(port, ["resume"], "alloc_end.log") != 0:
        c.fail("the last resume failed")
    c.finish(run, "alloc", c.plain(edits, tag="want"), r"^ (before|after|gone|sum|again|grown|dropped|back) ")
    print("alloc: after ALLOCATE %s" % ", ".join("%s %s" % (k, "served" if v else "refused")
                                                 for k, v in sorted(served.items())))


def modalloc(c):
    """Module arrays that other units, an assignment and MOVE_ALLOC change
    while the units that registered them are active."""
    stops = ["m1", "look", "m2", "m3", "m4", "m5", "look", "m6", "m7", "v"]
    lines = {w: c.line_of("modalloc.f90", "print *, '%s'" % w) for w in set(stops)}
    probe = {}
    for l in c.plain(tag="probe"):
        w = l.split()
        probe.setdefault(w[0], []).append(w[1:])
    num = lambda t: "%.9g" % float(t)
    # What get serves at each stop, from what the plain program prints there.
    m1, m2, m3, m4, m5, m7 = (probe[k][0] for k in ("m1", "m2", "m3", "m4", "m5", "m7"))
    h4 = r"\(4\) = " + " ".join(num(v) for v in m1[1:5])
    g24 = r"\(2,4\) = " + " ".join(m1[5:13])
    none = r"refused: (.*: )?%s is not allocated \(a POINTER: not associated; an OPTIONAL dummy: not present\)"
    # (a registration that saw the section tells it as a dummy's)
    strided = r"refused: %s is (a POINTER to )?a non-contiguous array section \(elements with strides"
    served = lambda name, values: r"^%s type \d+ %s$" % (name, values)
    seq = lambda vals: r"\(%d\) = %s" % (len(vals), " ".join(num(v) for v in vals))
    # (commands, patterns, whether every command is served)
    session(c, "mod", [
        (["break", lines["m1"], "break", lines["look"], "break", lines["m2"], "break", lines["m3"],
          "break", lines["m4"], "break", lines["m5"], "break", lines["m6"], "break", lines["m7"], "break", lines["v"],
          "resume", "get", "h", "get", "g", "set", "h", "1,7.5,3,4", "get", "h", "get", "half", "get", "names"],
         [served("h", h4), served("g", g24), served("h", r"\(4\) = 1 7.5 3 4"),
          r"^half type \d+ = %s$" % num(probe["s1"][0][0]),
          served("names", r"\(%s\) = " % probe["s1"][0][1] + " ".join(["'ab  '"] * int(probe["s1"][0][1])))],
         True),
        # renamed on USE, in a unit entered after the other unit's ALLOCATE
        (["resume", "get", "tag", "get", "w"], [r"^tag type 551 = 1$", served("w", r"\(4\) = 1 7.5 3 4")], True),
        (["get", "q"], [none % "q"], False),
        # reallocated on assignment with other extents; a typed statement
        # writes the new storage
        (["resume", "get", "h", "eval", "h(2) = h(2) * 10", "get", "h"],
         [served("h", seq(m2[1:])), r"^eval -1 0$", served("h", r"\(3\) = 5 60 7")], True),
        # pointed at a section of another unit's making; set writes the target
        (["resume", "get", "p", "set", "p", "20,35,40"], [served("p", seq(m3))], True),
        (["resume", "get", "p"], [strided % "p"], False),
        (["set", "p", "1,2,3"], [strided % "p"], False),
        # moved away by MOVE_ALLOC: refused whatever is asked of it
        (["resume", "get", "h"], [none % "h"], False),
        (["set", "h", "1,2,3"], [none % "h"], False),
        (["eval", "h(1) = 2"], [r"^eval -2 -1$", r"^eval: .*h is not allocated"], False),
        (["resume", "get", "w"], [none % "w"], False),
        (["get", "q"], [strided % "q"], False),
        (["resume", "get", "p"], [none % "p"], False),
        # allocated anew by another unit; pointed at its target here
        (["resume", "get", "h", "get", "g", "get", "p"],
         [served("h", seq(m7[:3])), served("g", r"\(2,3\) = " + " ".join(m7[3:9])), served("p", seq(m7[9:]))],
         True),
        # a PRIVATE array that another procedure of its module allocates
        # anew, as each call made it
        (["resume", "get", "stash"], [served("stash", seq(probe["v"][0][1:]))], True),
        (["resume", "get", "stash"], [served("stash", seq(probe["v"][1][1:]))], True),
    ], c.plain([("modalloc.f90", "  print *, 'm1'", "  h(1) = 7.5\n  print *, 'm1'"),
                ("modalloc.f90", "  print *, 'm2'", "  h(2) = h(2) * 10\n  print *, 'm2'"),
                ("modalloc.f90", "  print *, 'm3'", "  p(2) = 35\n  print *, 'm3'")], tag="want"),
        r"^ (m\d|s1|look|v) ")


CASES = {"optrec": (["optrec.f90"], optrec), "entrec": (["entrec.f90"], entrec),
         "entmine": (["entmine.f90"], entmine),
         "hostmain": (["hostmain.f90"], hostmain),
         "deeprec": (["deeprec.f90"], deeprec), "alloc": (["alloc.f90"], alloc),
         "modalloc": (["modalloc.f90"], modalloc)}


def main():
    what, mode, opt, bin_dir, src = sys.argv[1:6]
    mpirun = sys.argv[6:] or None
    # 70,000 frames of a recursive routine need more than the usual stack.
    soft, hard = resource.getrlimit(resource.RLIMIT_STACK)
    want = 512 << 20
    if soft != resource.RLIM_INFINITY and soft < want:
        resource.setrlimit(resource.RLIMIT_STACK,
                           (want if hard == resource.RLIM_INFINITY else min(want, hard), hard))
    sources, body = CASES[what]
    flags = [f for f in opt.split(",") if f]
    chain = OptChain(flags, bin_dir, os.path.join(src, "storage"), sources, mode, mpirun)
    run_test(chain, body, "frames %s %s %s" % (what, mode, opt))


if __name__ == "__main__":
    main()
