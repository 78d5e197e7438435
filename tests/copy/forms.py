#!/usr/bin/env python3
"""The copy routines called from HPF in the forms Fortran allows, and filter
functions in every form, in one program (tests/copy/forms): built by pghpf as
written, and through kettrin [+ steerpass] -> pghpf with each call set, run
on 1, 2 and 3 processes. Every process checks every element and prints it;
each process of every build must print what the same process of the plain
build prints, and that ends with no failure.

blanks.f has blanks inside names, as fixed form allows them, and a call in
an included file. The filter functions are called
through twins.f90, made here: it calls the instrumenter's twins
(__FILTER_name__) where the build has them, the functions themselves
elsewhere, and checks the same results.

    forms.py BIN MPIRUN...
"""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from runs import free_port, lines, ptserver_port, rank_output, run  # noqa: E402

INSTRUMENTED = ["forms_free.f90", "forms_fixed.f", "filters.f90", "blanks.f"]
# function, result type, argument type, expected result (sum of 1..6 plus k)
FILTERS = [("filter_header", "integer", "integer", "22"),
           ("filter_declared", "integer", "integer", "23"),
           ("filter_result", "integer", "integer", "24"),
           ("filter_header_result", "integer", "integer", "25"),
           ("filter_implicit", "real", "real", "26.0"),
           ("filter_implicit_header", "double precision", "double precision", "27.0d0")]


def twins(with_twins):
    """The caller of the filter functions, or of their twins."""
    out = ["! Calls each filter function (or its twin) on 1..6 and checks the result.",
           "subroutine filters(fails)", "  implicit none", "  integer :: fails, k"]
    for f, rtype, atype, _ in FILTERS:
        callee = "__FILTER_%s__" % f if with_twins else f
        out += ["  %s, external :: %s" % (rtype, callee), "  %s :: a_%s(6)" % (atype, f)]
    for f, _, _, want in FILTERS:
        callee = "__FILTER_%s__" % f if with_twins else f
        out += ["  do k = 1, 6", "    a_%s(k) = k" % f, "  end do",
                "  print *, '%s', %s(a_%s, 6)" % (f, callee, f),
                "  if (%s(a_%s, 6) /= %s) then" % (callee, f, want),
                "    print *, 'FAILED %s'" % f, "    fails = fails + 1", "  end if"]
    return "\n".join(out + ["end subroutine filters", ""])


def main():
    bin_dir = os.path.abspath(sys.argv[1])
    mpirun = sys.argv[2:] or ["mpirun", "--allow-run-as-root", "--oversubscribe"]
    env = dict(os.environ)
    env["PATH"] = bin_dir + os.pathsep + env.get("PATH", "")
    env["HPF_STOP_AT_START"] = "0"
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    work = tempfile.mkdtemp(prefix="forms.")
    failures = []
    pt = None

    def fail(msg, text=""):
        failures.append(msg)
        print("FAIL: " + msg)
        if text:
            print(text[-4000:])

    def build(exe, sources):
        st, out = run(["pghpf", "-o", exe] + sources + ["-lbrisel", "-lquorlis"], work, 180, env)
        if st != 0:
            fail("%s does not build" % exe, out.decode("latin-1"))
        return st == 0

    try:
        for f in os.listdir(os.path.join(HERE, "forms")):
            shutil.copy(os.path.join(HERE, "forms", f), work)
        for name, with_twins in (("twins_none.f90", False), ("twins.f90", True)):
            with open(os.path.join(work, name), "w") as f:
                f.write(twins(with_twins))
        # what cannot give way to the module is refused at compile time
        with open(os.path.join(work, "generic.f90"), "w") as f:
            f.write("subroutine g(a, b)\n  interface gather\n    subroutine copy1dint(p, q)\n"
                    "      integer :: p(:), q(:)\n    end subroutine copy1dint\n  end interface\n"
                    "  integer :: a(3), b(3)\n  call gather(a, b)\nend subroutine g\n")
        st, out = run(["pghpf", "-c", "generic.f90"], work, 60, env)
        said = "pghpf: generic.f90:3: an interface body for copy1dint in a generic"
        if st == 0 or said not in out.decode("latin-1"):
            fail("a generic interface of copy1dint: status %s" % st, out.decode("latin-1"))
        builds = []
        if build("plain", INSTRUMENTED + ["twins_none.f90"]):
            builds.append(("plain", []))
        with open(os.path.join(work, "prog.list"), "w") as f:
            f.write("".join(s + "\n" for s in INSTRUMENTED))
        hpf = ["instrumented_" + os.path.splitext(s)[0] + ".hpf" for s in INSTRUMENTED]
        for mode in ("batch", "later"):
            st, out = run(["steerpass", "prog.list.prj"] if mode == "later" else ["kettrin", "prog.list"],
                          work, 120, env)
            if st != 0:
                fail("%s instrumentation fails" % mode, out.decode("latin-1"))
                continue
            filters = open(os.path.join(work, hpf[2])).read()
            # the batch call set twins every filter function; the later one none
            has = [("__FILTER_%s__" % f) in filters for f, _, _, _ in FILTERS]
            if has != [mode == "batch"] * len(FILTERS):
                fail("%s: filter twins %s" % (mode, has), filters)
                continue
            print("%s: instrumented filter functions:\n%s" % (mode, filters))
            if build(mode, hpf + ["twins.f90" if mode == "batch" else "twins_none.f90"]):
                builds.append((mode, ["USERDIR=" + work]))

        pt_log = os.path.join(work, "pt.log")
        pt = subprocess.Popen(["ptserver", "prog.list.prj"], cwd=work, env=env, stdout=open(pt_log, "w"),
                              stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, start_new_session=True)
        ptport = ptserver_port(pt_log, pt)
        if not ptport:
            fail("ptserver did not start")
            return 1
        plain = {}
        for exe, extra in builds:
            for np in (1, 2, 3):
                before = len(failures)
                args = [str(free_port()), "127.0.0.1", ptport] + extra if extra else []
                outdir = os.path.join(work, "out_%s_%d" % (exe, np))
                st, out = run(mpirun + ["-np", str(np), "--output-filename", outdir, "./" + exe] + args,
                              work, 120, env)
                for r in range(np):
                    got = lines(rank_output(outdir, r, "stdout"))
                    where = "%s on %d processes, process %d" % (exe, np, r)
                    if exe == "plain":
                        plain[np, r] = got
                        done = " processor           %d failures           0 done" % r
                        if st != 0 or not got or got[-1] != done:
                            fail("%s: status %s, last line %r" % (where, st, got[-1:]), "\n".join(got))
                    elif got != plain.get((np, r)):
                        fail("%s: status %s, printed otherwise than the plain build" % (where, st),
                             "\n".join(got) + "\n== plain:\n" + "\n".join(plain.get((np, r), [])))
                print("%s on %d processes: %s" % (exe, np, "ok" if len(failures) == before else "FAILED"))
        print("forms: %d builds, %s" % (len(builds), "FAILED" if failures else "every element right"))
        return 1 if failures or len(builds) != 3 else 0
    finally:
        if pt:
            os.killpg(pt.pid, 9)
            pt.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
