"""A program of one's own through the build chain to steered runs.

Chain(...) copies the sources into a private folder, builds the plain twin
(with edits: the change a steering session makes, written into the source)
and the instrumented program (kettrin, steerpass for the later call set,
pghpf), starts the parse-tree server on the project, and runs steered
sessions on N processes: the program under mpirun, clients one after the
other, each process's output compared with the plain twin's.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
from runs import free_port, lines, merged_lines, ptserver_port, rank_output, scaled


class ChainFailure(Exception):
    pass


# A `get` answer: NAME type CODE [(EXTENTS)] = VALUES
GET = re.compile(r"^(\w+) type (\d+)(?: \([\d,]+\))? = (.*)$")


def same_value(got, want):
    """A value got equals the one printed: logicals as T/F or 1/0, numbers
    to a relative 1e-6."""
    if want in ("T", "F"):
        return got in (want, "1" if want == "T" else "0")
    try:
        g, w = float(got), float(want)
    except ValueError:
        return False
    return abs(g - w) <= 1e-6 * max(1.0, abs(w))


def probe_values(out, first=None):
    """The probes the program printed ("probe NAME VALUE ..."): NAME ->
    values. With first, a list of dicts, one per stop: a probe of a name in
    first begins the next stop's."""
    if first is None:
        got = {}
        for l in out:
            w = l.split()
            if len(w) >= 3 and w[0] == "probe":
                got[w[1]] = w[2:]
        return got
    stops = []
    for l in out:
        w = l.split()
        if len(w) >= 3 and w[0] == "probe":
            if w[1] in first:
                stops.append({})
            if stops:
                stops[-1][w[1]] = w[2:]
    return stops


class Chain:
    def __init__(self, bin_dir, src, sources, mode, mpirun=None, np=3, extra=()):
        self.src = src
        self.sources = sources
        self.extra = list(extra)  # files the sources INCLUDE, not compiled alone
        self.mode = mode
        self.np = np
        self.mpirun = mpirun or ["mpirun", "--allow-run-as-root", "--oversubscribe"]
        self.env = dict(os.environ)
        self.env["PATH"] = os.path.abspath(bin_dir) + os.pathsep + self.env.get("PATH", "")
        self.env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
        self.work = tempfile.mkdtemp(prefix="chainrun.")
        self.procs = []
        self.ptport = None
        self.runs = 0
        self.plain_built = {}  # (texts, flags, environment): the folder of that build
        for f in list(sources) + self.extra:
            shutil.copy(os.path.join(src, f), self.work)

    # -- helpers
    def fail(self, msg):
        raise ChainFailure(msg)

    def report(self, msg):
        """Prints msg and the end of every log."""
        print("FAIL: " + msg)
        for base, _, files in sorted(os.walk(self.work)):
            for f in sorted(files):
                if f.endswith(".log"):
                    print("== " + os.path.relpath(os.path.join(base, f), self.work))
                    print(open(os.path.join(base, f), encoding="latin-1").read()[-4000:])

    def sh(self, args, log, limit=180, cwd=None, env=None):
        """Runs args, its output in log; its status. limit is scaled."""
        limit = scaled(limit)
        with open(os.path.join(self.work, log), "wb") as out:
            p = subprocess.Popen(args, cwd=cwd or self.work, env=env or self.env, stdout=out,
                                 stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, start_new_session=True)
            try:
                return p.wait(timeout=limit)
            except subprocess.TimeoutExpired:
                # the tools a driver started go too
                os.killpg(p.pid, signal.SIGKILL)
                p.wait()
                self.fail("%s did not end within %d s (%s)" % (" ".join(args), limit, log))

    def read(self, name):
        return open(os.path.join(self.work, name), encoding="latin-1").read()

    def line_of(self, f, text):
        """Line number (a string) of the first line of source f holding text."""
        for k, l in enumerate(open(os.path.join(self.src, f)), 1):
            if text in l:
                return str(k)
        self.fail("no %r in %s" % (text, f))

    # -- the plain twin
    def plain_build(self, edits, tag):
        """The plain program with edits built in its own folder, returned.
        The same texts built the same way earlier: that build's program is
        copied in."""
        d = os.path.join(self.work, tag)
        os.mkdir(d)
        texts = []
        for f in self.sources + self.extra:
            text = open(os.path.join(self.src, f)).read()
            for ef, old, new in edits:
                if ef == f:
                    if old not in text:
                        self.fail("no %r in %s" % (old, f))
                    text = text.replace(old, new, 1)
            open(os.path.join(d, f), "w").write(text)
            texts.append((f, text))
        key = (tuple(texts), tuple(self.flags()), tuple(sorted(self.env.items())))
        if key in self.plain_built:
            shutil.copy2(os.path.join(self.plain_built[key], "plain"), os.path.join(d, "plain"))
            return d
        if self.sh(["pghpf", "-o", "plain"] + list(self.form_flags) + self.sources + self.flags(), tag + "_build.log",
                   cwd=d) != 0:
            self.fail("the plain program %s does not build" % tag)
        self.plain_built[key] = d
        return d

    def plain(self, edits=(), tag="plain"):
        """Builds and runs the plain program with edits (file, old, new: each
        old text replaced once, in a source or a file it includes); its
        printed lines."""
        d = self.plain_build(edits, tag)
        if self.sh(["./plain"] + list(self.args), tag + "_run.log", cwd=d) != 0:
            self.fail("the plain program %s fails" % tag)
        return lines(self.read(tag + "_run.log"))

    # -- the steered program
    # Where flags() go on the instrumented program's link: at its end, ahead
    # of the run time's libraries, or ahead of the sources.
    flags_at = "end"
    args = ()  # the program's own arguments
    form_flags = ()  # the compiler's source-form flags: every tool of the chain takes them

    def flags(self):
        """More arguments of the instrumented program's link."""
        return []

    def build(self):
        with open(os.path.join(self.work, "prog.list"), "w") as f:
            f.write("".join(s + "\n" for s in self.sources))
        if self.sh(["kettrin"] + list(self.form_flags) + ["prog.list"], "kettrin.log") != 0:
            self.fail("kettrin failed")
        if self.mode == "later" and self.sh(["steerpass"] + list(self.form_flags) + ["prog.list.prj"],
                                            "steerpass.log") != 0:
            self.fail("steerpass failed")
        hpf = ["instrumented_" + os.path.splitext(s)[0] + ".hpf" for s in self.sources]
        libs, more = ["-lbrisel", "-lquorlis"], self.flags()
        link = {"end": hpf + libs + more, "libs": hpf + more + libs, "start": more + hpf + libs}[self.flags_at]
        if self.sh(["pghpf", "-o", "prog"] + list(self.form_flags) + link, "pghpf.log") != 0:
            self.fail("the instrumented program does not compile")

    def start_ptserver(self):
        pt_log = open(os.path.join(self.work, "pt.log"), "w")
        self.procs.append(subprocess.Popen(["ptserver", "prog.list.prj"], cwd=self.work, env=self.env,
                                           stdout=pt_log, stderr=subprocess.STDOUT,
                                           start_new_session=True))
        self.ptport = ptserver_port(os.path.join(self.work, "pt.log"), self.procs[-1])
        if not self.ptport:
            self.fail("ptserver did not start")
        return self.ptport

    def run_alone(self, want, settings=()):
        """Runs the program alone (no stop at its start), which must print
        want."""
        args = ["./prog", str(free_port()), "127.0.0.1", self.ptport, "USERDIR=" + self.work, "HPF_STOP_AT_START=0"]
        if self.sh(args + list(settings), "alone.log", 120) != 0:
            self.fail("the program run alone failed")
        got = merged_lines(self.read("alone.log"))
        if got != want:
            self.fail("alone: printed %r, the plain program %r" % (got, want))

    def start(self, tag, settings=(), options=None):
        """Starts the program on np processes; (process, port). Its output
        goes to TAG.log, each process's to TAG.out. options: mpirun's options
        in place of --output-filename TAG.out; the standard error then goes
        to TAG.err."""
        port = str(free_port())
        log = open(os.path.join(self.work, tag + ".log"), "w")
        err = subprocess.STDOUT if options is None else open(os.path.join(self.work, tag + ".err"), "w")
        if options is None:
            options = ["--output-filename", tag + ".out"]
        run = subprocess.Popen(self.mpirun + ["-np", str(self.np)] + list(options) +
                               ["./prog", port, "127.0.0.1", self.ptport,
                                "USERDIR=" + self.work] + list(settings) +
                               (["--"] + list(self.args) if self.args else []),
                               cwd=self.work, env=self.env, stdout=log, stderr=err,
                               stdin=subprocess.DEVNULL, start_new_session=True)
        self.procs.append(run)
        return run, port

    def client(self, port, cmds, log, seconds=60):
        """Runs steerclient with cmds; its status (its output in log)."""
        return self.sh(["steerclient", "-p", port, "-t", "%d" % scaled(seconds)] + cmds, log, seconds + 30)

    def steer_stops(self, port, source, stops, want, at_stop=None):
        """Breaks at each stop's statement (text, names) of source, resumes
        to each in turn and gets its names: each must give what want(k)
        holds of it (the program's own values, printed right before the
        stop). at_stop(k), when given, runs at stop k after the gets."""
        breaks = [w for text, _ in stops for w in ("break", self.line_of(source, text))]
        for k, (text, names) in enumerate(stops):
            if self.client(port, (breaks if k == 0 else []) + ["resume"], "go%d.log" % k) != 0:
                self.fail("stop at %r not reached: %s" % (text, self.read("go%d.log" % k)))
            values = want(k)
            for n in names:
                log = "get_%d_%s.log" % (k, n)
                st = self.client(port, ["get", n], log)
                out = self.read(log)
                m = [x for x in (GET.match(l) for l in out.splitlines()) if x and x.group(1) == n]
                if st != 0 or not m:
                    self.fail("at %r get %s refused: %s" % (text, n, out.strip()))
                got = m[0].group(3).split()
                if n not in values:
                    self.fail("at %r the program printed no probe of %s" % (text, n))
                if len(got) != len(values[n]) or not all(same_value(g, w) for g, w in zip(got, values[n])):
                    self.fail("at %r get %s = %s; the program holds %s" % (text, n, got, values[n]))
            if at_stop:
                at_stop(k)

    def ended(self, run, tag):
        """Waits for the program, which must end with status 0."""
        try:
            status = run.wait(timeout=scaled(120))
        except subprocess.TimeoutExpired:
            self.fail("%s: the program did not end" % tag)
        if status != 0:
            self.fail("%s: the program ended with status %d" % (tag, status))

    def finish(self, run, tag, want, keep=None):
        """Waits for the program; each process must have printed want (or
        want[r], when want holds a list of lines per process), of its lines
        those that match keep when given."""
        self.ended(run, tag)
        per_rank = bool(want) and isinstance(want[0], list)
        for r in range(self.np):
            got = lines(rank_output(os.path.join(self.work, tag + ".out"), r, "stdout"))
            if keep:
                got = [l for l in got if re.match(keep, l)]
            w = want[r] if per_rank else want
            if got != w:
                self.fail("%s: process %d printed %r, the plain program %r" % (tag, r, got, w))

    def close(self):
        for p in self.procs:
            try:
                os.killpg(p.pid, 9)
            except ProcessLookupError:
                pass
            p.wait()
        shutil.rmtree(self.work, ignore_errors=True)


class FlagChain(Chain):
    """A chain whose builds, plain and instrumented, take compiler flags."""
    def __init__(self, flags, *a, **k):
        super().__init__(*a, **k)
        self.compile_flags = flags

    def flags(self):
        return list(self.compile_flags)


def run_cases(cases):
    """Runs each case (label, chain, body) in turn: body(chain), then prints
    label and ok, or label and the failure with the chain's logs. Each
    chain's processes and folder go in any case. The number that failed."""
    failed = 0
    for label, chain, body in cases:
        try:
            body(chain)
            print(label + ": ok")
        except ChainFailure as e:
            print(label + ":")
            chain.report(str(e))
            failed += 1
        finally:
            chain.close()
    return failed


def run_test(chain, body, label):
    """Runs body(chain) as run_cases does; ends with status 1 when it fails."""
    if run_cases([(label, chain, body)]):
        sys.exit(1)
