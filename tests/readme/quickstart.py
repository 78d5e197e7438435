"""README's quick start as a newcomer runs it: its marked block, each
command as printed, then docs/visualisation.md's block, in a scratch folder
laid out as a checkout after `bash scripts/demo.sh` (demos/, tests/ and
build/ linked to the real ones), with the build's tools and the launcher's
mpirun on the command path.

Checks that the program stopped where README says, that `get rod` answered
with what the process holds there, that the steered run printed what the
plain program with the steered rate prints (every process each line), and
that the visualisation call wrote rod's data.

Usage: quickstart.py BINDIR SOURCEDIR MPIRUN..."""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "support"))
from runs import lines, run, scaled  # noqa: E402
from docblocks import marked_block  # noqa: E402

bindir, srcdir, mpirun = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3:]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def plain_lines(work, env, rate):
    """The plain heat program with the rate the session sets, built by
    pghpf and run alone."""
    plain = os.path.join(work, "plain")
    os.mkdir(plain)
    for f in ("heat.f90", "relax.f90"):
        text = open(os.path.join(srcdir, "demos", "heat", f)).read()
        open(os.path.join(plain, f), "w").write(text.replace("rate = 0.5", "rate = " + rate))
    status, out = run([os.path.join(bindir, "pghpf"), "-o", "heat", "heat.f90", "relax.f90"],
                      plain, 120, env=env)
    if status != 0:
        sys.exit("plain build failed:\n" + out.decode(errors="replace"))
    status, out = run(["./heat"], plain, 60, env=env)
    if status != 0:
        sys.exit("plain run failed:\n" + out.decode(errors="replace"))
    return lines(out.decode())


def main():
    quick = marked_block(os.path.join(srcdir, "README.md"), "quickstart")
    vis = marked_block(os.path.join(srcdir, "docs", "visualisation.md"), "visualisation")
    scratch = tempfile.mkdtemp(prefix="hpf-readme-")
    proc = None
    try:
        checkout = os.path.join(scratch, "checkout")
        os.makedirs(os.path.join(checkout, "build"))
        os.symlink(bindir, os.path.join(checkout, "build", "bin"))
        for d in ("demos", "tests"):
            os.symlink(os.path.join(srcdir, d), os.path.join(checkout, d))
        tmp = os.path.join(scratch, "tmp")
        os.mkdir(tmp)
        script = os.path.join(scratch, "newcomer.sh")
        with open(script, "w") as f:
            f.write("set -eu\n%s\necho '== visualisation'\n%s\necho '== work'\npwd\n" % (quick, vis))
        env = dict(os.environ, TMPDIR=tmp)
        launcher = shutil.which(mpirun[0]) if mpirun else shutil.which("mpirun")
        env["PATH"] = os.path.dirname(launcher) + os.pathsep + env["PATH"]
        proc = subprocess.Popen(["bash", script], cwd=checkout, env=env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                start_new_session=True)
        try:
            out, _ = proc.communicate(timeout=scaled(240))
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            out, _ = proc.communicate()
            sys.exit("the quick start ran past its time:\n" + out.decode(errors="replace"))
        text = out.decode(errors="replace")
        if proc.returncode != 0:
            sys.exit("the quick start failed (status %d):\n%s" % (proc.returncode, text))
        quick_out, _, rest = text.partition("== visualisation\n")
        vis_out, _, work = rest.partition("== work\n")
        work = work.strip()

        check("stopped at line 11 of heat in heat.f90" in quick_out,
              "the program did not stop at its first statement")
        check("breakpoint at line 17" in quick_out, "break 17 not answered")
        # at the first call of relax: the hot end and nine cold cells
        check(re.search(r"^rod type 552 \(10\) = 100 0 0 0 0 0 0 0 0 0$", quick_out, re.M),
              "get rod did not answer rod's values at line 17")
        check("set rate" in quick_out, "set rate not answered")
        steered = [l for l in lines(quick_out) if l.lstrip().startswith(("sweep", "heat left"))]
        rate = re.search(r"\bset rate (\S+)", quick)
        if not rate:
            sys.exit("README's quick start sets no rate")
        want = plain_lines(scratch, env, rate.group(1))
        check(sorted(steered) == sorted(want * 3),
              "steered output differs from the plain program's with rate %s (3 times):\n"
              "steered %s\nplain %s" % (rate.group(1), steered, want))

        check(re.search(r"^1 java_ser_ window=w arrays=rod,rate,i,step$", vis_out, re.M),
              "vis_calls.log does not record the call")
        data = [l.split() for l in open(os.path.join(work, "vis_1_1_rod.dat")) if not l.startswith("#")]
        check(data == [[str(i), "100" if i == 1 else "0"] for i in range(1, 11)],
              "vis_1_1_rod.dat holds %s" % data)
        if failures:
            sys.exit("the quick start ran, but:\n- " + "\n- ".join(failures) + "\n" + text)
        print("quick start: stop, get, set, output and visualisation as README says")
    finally:
        if proc is not None:
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        shutil.rmtree(scratch, ignore_errors=True)


main()
