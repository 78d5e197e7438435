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
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "corpus"))
from diffrun import free_port, lines, rank_output  # noqa: E402
from typed_setup import ptserver_port  # noqa: E402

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


def fail(msg, work):
    print("FAIL: " + msg)
    for f in sorted(os.listdir(work)):
        if f.endswith(".log"):
            print("== " + f)
            print(open(os.path.join(work, f), encoding="latin-1").read()[-4000:])
    sys.exit(1)


def sh(args, work, log, env, limit=180):
    with open(os.path.join(work, log), "wb") as out:
        return subprocess.run(args, cwd=work, env=env, stdout=out, stderr=subprocess.STDOUT,
                              stdin=subprocess.DEVNULL, timeout=limit).returncode


def main():
    name, mode, bin_dir, src = sys.argv[1:5]
    mpirun = sys.argv[5:] or ["mpirun", "--allow-run-as-root", "--oversubscribe"]
    prog = PROGRAMS[name]
    env = dict(os.environ)
    env["PATH"] = os.path.abspath(bin_dir) + os.pathsep + env.get("PATH", "")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    work = tempfile.mkdtemp(prefix="realchain.")
    procs = []
    try:
        # The plain program with the change made in its source.
        plain = os.path.join(work, "plain")
        os.mkdir(plain)
        for f in prog["sources"]:
            text = open(os.path.join(src, f)).read()
            for ef, old, new in prog["edits"]:
                if ef == f:
                    if old not in text:
                        fail("no %r in %s" % (old, f), work)
                    text = text.replace(old, new, 1)
            open(os.path.join(plain, f), "w").write(text)
            shutil.copy(os.path.join(src, f), work)
        if sh(["pghpf", "-o", "plain"] + prog["sources"], plain, "../plain_build.log", env) != 0:
            fail("the plain program does not build", work)
        if sh(["./plain"], plain, "../plain_run.log", env, 60) != 0:
            fail("the plain program fails", work)
        want = lines(open(os.path.join(work, "plain_run.log"), encoding="latin-1").read())

        def line_of(f, text):
            for k, l in enumerate(open(os.path.join(src, f)), 1):
                if text in l:
                    return str(k)
            fail("no %r in %s" % (text, f), work)

        with open(os.path.join(work, "prog.list"), "w") as f:
            f.write("".join(s + "\n" for s in prog["sources"]))
        if sh(["kettrin", "prog.list"], work, "kettrin.log", env) != 0:
            fail("kettrin failed", work)
        if mode == "later" and sh(["steerpass", "prog.list.prj"], work, "steerpass.log", env) != 0:
            fail("steerpass failed", work)
        hpf = ["instrumented_" + os.path.splitext(s)[0] + ".hpf" for s in prog["sources"]]
        if sh(["pghpf", "-o", "prog"] + hpf + ["-lbrisel", "-lquorlis"], work, "pghpf.log", env) != 0:
            fail("the instrumented program does not compile", work)

        pt_log = open(os.path.join(work, "pt.log"), "w")
        procs.append(subprocess.Popen(["ptserver", "prog.list.prj"], cwd=work, env=env, stdout=pt_log,
                                      stderr=subprocess.STDOUT, start_new_session=True))
        ptport = ptserver_port(os.path.join(work, "pt.log"), procs[-1])
        if not ptport:
            fail("ptserver did not start", work)
        port = str(free_port())
        prog_log = open(os.path.join(work, "program.log"), "w")
        run = subprocess.Popen(mpirun + ["-np", "3", "--output-filename", "out", "./prog", port,
                                         "127.0.0.1", ptport, "USERDIR=" + work],
                               cwd=work, env=env, stdout=prog_log, stderr=subprocess.STDOUT,
                               stdin=subprocess.DEVNULL, start_new_session=True)
        procs.append(run)
        cmds = ["where"] + prog["client"](line_of)
        if sh(["steerclient", "-p", port, "-t", "60"] + cmds, work, "client.log", env, 200) != 0:
            fail("the client failed", work)
        try:
            status = run.wait(timeout=120)
        except subprocess.TimeoutExpired:
            fail("the program did not end", work)
        if status != 0:
            fail("the program ended with status %d" % status, work)
        client = open(os.path.join(work, "client.log"), encoding="latin-1").read()
        for pat in prog["expect"](line_of):
            if not re.search(pat, client, re.M):
                fail("the client did not see %s" % pat, work)
        for r in range(3):
            got = lines(rank_output(os.path.join(work, "out"), r, "stdout"))
            if got != want:
                fail("process %d printed %r, the plain program %r" % (r, got, want), work)
        print("realchain %s %s: ok" % (name, mode))
    finally:
        for p in procs:
            try:
                os.killpg(p.pid, 9)
            except ProcessLookupError:
                pass
            p.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
