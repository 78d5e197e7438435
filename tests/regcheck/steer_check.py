"""The dynamic check: the instrumented program stopped at the probe points,
every variable `get` can read compared with what the probe build printed
at the same pass of the same statement."""
import collections
import os
import re
import shlex
import signal
import subprocess

from compiler_view import ELEMENTS
from free_port import free_port
from runs import ptserver_port, real_text

REPLY = 60
STOP = re.compile(r"^stopped at line (\d+) of (\S+) in (\S+)")
VALUE = re.compile(r"^(\w+) type (-?\d+)(?: \(([^)]*)\))? =(.*)$")
REFUSED = re.compile(r"get (\w+) refused")
QUOTED = re.compile(r"'((?:[^']|'')*)'")
CODE = {v[0]: v[2] for v in ELEMENTS.values()}


def run(args, cwd, env, limit=REPLY + 30):
    try:
        p = subprocess.run(args, cwd=cwd, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, timeout=limit)
    except subprocess.TimeoutExpired:
        return "timeout", ""
    return p.returncode, p.stdout.decode("latin-1")


def choose_breaks(evs, ids, hooked, budget):
    """The breakpoints of one steered run: probe points this call set hooks,
    taken in the order the probe first passes them while the stops they
    cost stay within budget; a point passed more than a quarter of the
    budget is left out."""
    counts = collections.Counter(ids[e.pid][:2] for e in evs)
    chosen, rejected, cost = set(), set(), 0
    for e in evs:
        key = ids[e.pid][:2]
        if key in chosen:
            cost += 1
            continue
        if key in rejected:
            continue
        if key not in hooked or counts[key] > max(2, budget // 4) or cost + 1 > budget:
            rejected.add(key)
            continue
        chosen.add(key)
        cost += 1
    stops = [e for e in evs if ids[e.pid][:2] in chosen][:budget]
    while stops and not stops[-1].values:
        stops.pop()
    return chosen, stops


def same_real(probe_text, got, double):
    try:
        v = float(probe_text)
    except ValueError:
        return False
    if v != v:
        return got.lstrip("-").lower() == "nan"
    return real_text(v, double) == got


def decode_text(q):
    s = q.replace("''", "'")
    return re.sub(r"\\x([0-9A-F]{2})", lambda m: chr(int(m.group(1), 16)), s)


def compare(el, rank, probe_val, probe_shape, got_type, got_shape, got_text):
    """None when get's reply matches the probe, else (kind, detail)."""
    want_code = CODE[el]
    if got_type != want_code:
        return ("wrong type", "type %d, the compiler's %s (%d)" % (got_type, el, want_code))
    shape = [int(x) for x in got_shape.split(",")] if got_shape else []
    if rank and shape != (probe_shape or []):
        return ("wrong size", "extents %s, the probe's %s" % (shape, probe_shape))
    if not rank and shape:
        return ("wrong size", "extents %s for a scalar" % shape)
    if el == "character":
        got = "".join("|" + decode_text(q) + "|" for q in QUOTED.findall(got_text))
        if got != probe_val:
            if len(got) != len(probe_val):
                return ("wrong size", "text %r, the probe's %r" % (got[:60], probe_val[:60]))
            return ("wrong value", "text %r, the probe's %r" % (got[:60], probe_val[:60]))
        return None
    want = probe_val.split()
    got = got_text.split()
    if len(want) != len(got):
        return ("wrong size", "%d elements, the probe's %d" % (len(got), len(want)))
    for k, (a, b) in enumerate(zip(want, got)):
        if el.startswith("integer"):
            ok = a == b
        elif el == "logical":
            ok = a == b
        else:
            ok = same_real(a, b, el == "double precision")
        if not ok:
            return ("wrong value", "element %d: %s, the probe's %s" % (k + 1, b, a))
    return None


class Steered:
    """One instrumented program under mpirun, stopped at its first hook."""

    def __init__(self, work, env, mpirun, np, stdin, ptport):
        self.work, self.env = work, env
        self.proc = None
        for attempt in range(3):
            self.port = str(free_port())
            self.log = os.path.join(work, "prog.%d.log" % attempt)
            cmd = ["./prog"] if not stdin else \
                ["/bin/sh", "-c", 'exec "$0" "$@" < %s' % shlex.quote(stdin), "./prog"]
            with open(self.log, "w") as out:
                self.proc = subprocess.Popen(mpirun + ["-np", str(np)] + cmd +
                                             [self.port, "127.0.0.1", ptport, "USERDIR=" + work],
                                             cwd=work, env=env, stdin=subprocess.DEVNULL, stdout=out,
                                             stderr=subprocess.STDOUT, start_new_session=True)
            st, out = self.client(["where"])
            self.first = out
            if st == 0:
                return
            self.stop()
            if "Address already in use" not in self.output():
                break
        raise RuntimeError("the program did not start: %s %s" % (out[-300:], self.output()[-400:]))

    def output(self):
        return open(self.log, encoding="latin-1").read()

    def client(self, cmds):
        return run(["steerclient", "-t", str(REPLY), "-p", self.port] + cmds, self.work, self.env)

    def stop(self):
        if self.proc is not None and self.proc.poll() is None:
            try:
                os.killpg(self.proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        if self.proc is not None:
            self.proc.wait()


def where(text):
    for l in text.splitlines():
        m = STOP.match(l)
        if m:
            # line, file, routine
            return int(m.group(1)), os.path.basename(m.group(3)), m.group(2)
    return None


def steer(prog_name, mode, work, env, mpirun, np, stdin, ids, units_of, stops, breaks, tally, refused_names):
    """Runs the steered program through stops (probe events), comparing
    every variable. units_of(file, unit) gives the compiler's Unit."""
    pt_log = os.path.join(work, "pt.log")
    pt = subprocess.Popen(["ptserver", "prog.list.prj"], cwd=work, env=env, stdout=open(pt_log, "w"),
                          stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, start_new_session=True)
    prog = None
    try:
        ptport = ptserver_port(pt_log, pt, 60)
        if not ptport:
            tally.add("steering failed", "%s (%s): ptserver did not start" % (prog_name, mode))
            return
        prog = Steered(work, env, mpirun, np, stdin, ptport)
        cmds = []
        for f, line in sorted(breaks):
            cmds += ["break", "%s:%d" % (f, line)]
        st, out = prog.client(cmds)
        if st != 0:
            tally.add("steering failed", "%s (%s): %s: %s" % (prog_name, mode, " ".join(cmds[:8]),
                                                             out.strip()[-200:]))
            return
        at = where(prog.first)
        if at is None or (at[1], at[0]) not in breaks:
            st, out = prog.client(["resume", "where"])
            at = where(out)
        for k, e in enumerate(stops):
            f, line, unit = ids[e.pid]
            if at is None:
                tally.add("steering failed", "%s (%s): no stop at %s:%d (stop %d of %d): %s" % (
                    prog_name, mode, f, line, k + 1, len(stops), prog.output()[-300:]))
                return
            if (at[1], at[0]) != (f, line):
                tally.add("stops elsewhere", "%s (%s): stop %d at %s:%d, the probe's %s:%d" % (
                    prog_name, mode, k + 1, at[1], at[0], f, line))
                return
            tally.add("stops")
            # the move to the next stop rides on the call that reads this one
            then = ["resume", "where"] if k + 1 < len(stops) else []
            moved = None
            if e.values:
                moved = compare_stop(prog, prog_name, mode, f, line, units_of(f, unit), e, tally,
                                     refused_names, then)
            if then:
                st, out = moved or prog.client(then)
                at = where(out) if st == 0 else None
    except RuntimeError as ex:
        tally.add("steering failed", "%s (%s): %s" % (prog_name, mode, ex))
    finally:
        if prog is not None:
            prog.stop()
        if pt.poll() is None:
            os.killpg(pt.pid, signal.SIGKILL)
        pt.wait()


def compare_stop(prog, prog_name, mode, f, line, unit, e, tally, refused_names, then=()):
    """Reads and compares the stop's variables, the commands then after
    the last reads in the same call: the status and output of the call
    that ran them, or None when none did."""
    from probe import printable
    names = [(n, el) for n, el in printable(unit) if n.name in e.values]
    key = (f, unit.name)
    todo = [(n, el) for n, el in names if n.name not in refused_names[key]]
    replies = {}
    moved = None
    while todo:
        cmds = []
        for n, _ in todo:
            cmds += ["get", n.name]
        st, out = prog.client(cmds + list(then))
        for l in out.splitlines():
            m = VALUE.match(l)
            if m:
                replies[m.group(1).lower()] = (int(m.group(2)), m.group(3), m.group(4))
        if st == 0:
            moved = (st, out) if then else None
            break
        m = REFUSED.search(out)
        if not m:
            tally.add("steering failed", "%s (%s): at %s:%d: %s" % (prog_name, mode, f, line, out.strip()[-200:]))
            return None
        bad = m.group(1).lower()
        refused_names[key].add(bad)
        k = [n.name for n, _ in todo].index(bad) if bad in [n.name for n, _ in todo] else len(todo)
        todo = todo[k + 1:]
    where_ = "%s (%s): %s:%d in %s" % (prog_name, mode, f, line, unit.name)
    for n, el in names:
        val = e.values[n.name]
        if n.name in refused_names[key]:
            tally.add("not readable", where_ + ": %s (%s)" % (n.name, n.origin()))
            continue
        r = replies.get(n.name)
        if r is None:
            tally.add("steering failed", where_ + ": no reply for %s" % n.name)
            continue
        if val is None:
            tally.add("skipped: large array")
            continue
        bad = compare(el, n.rank, val, e.shapes.get(n.name), r[0], r[1], r[2])
        tally.add("variables compared")
        if bad:
            tally.add(bad[0], where_ + ": %s (%s%s): %s" % (n.name, el, ", rank %d" % n.rank if n.rank else "",
                                                            bad[1]))
    return moved
