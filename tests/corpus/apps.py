"""The programs of the apps corpus (scripts/fetch_corpus.sh apps): example
programs of application libraries written by others, each a driver that
prints its results, with the library built plainly once.

- MUMPS (sequential version, PORD ordering): its example drivers in the
  four arithmetics (reading their problem on standard input) and the one
  that calls all four (no input). The drivers that save and restore go
  into a fixed folder of /tmp (shared by every user): left out.
  The drivers are preprocessed as their build does; the include files they
  name (MPI stand-in, the solver's structures) stand beside them.

The library's timer (the MPI stand-in's clock) returns 0, so that the
times it prints do not depend on the machine's speed.
The sequential MPI stand-in's C functions (MPI_Init, MPI_Comm_rank, ...)
would stand in for the run time's MPI in an instrumented program: they are
built under other names (the Fortran drivers call the Fortran ones).
"""
import hashlib
import os
import re
import shutil
import subprocess
import tempfile

C_RENAMES = ["MPI_Init", "MPI_Comm_rank", "MPI_Finalize", "MPI_Wtime"]
# the MPI stand-in's clock
ELAPSE = "/* no clock: the times printed stay 0 */\n#include \"elapse.h\"\nvoid mumps_elapse(double *val) { *val = 0; }\n"
MUMPS_EXAMPLES = [("ssimpletest", "input_simpletest_real"), ("dsimpletest", "input_simpletest_real"),
                  ("csimpletest", "input_simpletest_cmplx"), ("zsimpletest", "input_simpletest_cmplx"),
                  ("multiple_arithmetics_example", None)]


class AppProgram:
    def __init__(self, name, files, includes, stdin, libs):
        self.name = name
        self.files = files  # [(name, text)] compiled in this order
        self.includes = includes  # [(name, text)] beside them
        self.stdin = stdin
        self.libs = libs


def build_plain_mumps(root, jobs, ariths):
    """MUMPS built plainly into the corpus folder, the libraries of the
    arithmetics asked for (once each): its folder."""
    ver = subprocess.run(["gfortran", "-dumpfullversion"], stdout=subprocess.PIPE, text=True).stdout.strip()
    out = os.path.join(root, "plainmumps-gfortran-%s" % ver)
    if not os.path.exists(out):
        work = tempfile.mkdtemp(prefix="plainmumps.", dir=root)
        src = os.path.join(work, "mumps")
        shutil.copytree(os.path.join(root, "mumps"), src, symlinks=True)
        with open(os.path.join(src, "Make.inc", "Makefile.inc.generic.SEQ")) as f:
            inc = f.read()
        renames = " ".join("-D%s=hpfseq_%s" % (n, n) for n in C_RENAMES)
        for key, value in (("CC", "gcc"), ("FC", "gfortran"), ("FL", "gfortran"),
                           ("OPTF", "-O -fallow-argument-mismatch"), ("OPTC", "-O -I. " + renames)):
            inc = re.sub(r"^%s\s*=.*$" % key, "%s = %s" % (key, value), inc, flags=re.M)
        with open(os.path.join(src, "Makefile.inc"), "w") as f:
            f.write(inc)
        try:
            os.rename(src, out)
        except OSError:  # another run made it first
            pass
        shutil.rmtree(work, ignore_errors=True)
    clock = os.path.join(out, "libseq", "elapse.c")
    if open(clock).read() != ELAPSE:
        with open(clock, "w") as f:
            f.write(ELAPSE)
        for f in ("elapse.o", "libmpiseq.a"):
            if os.path.exists(os.path.join(out, "libseq", f)):
                os.remove(os.path.join(out, "libseq", f))
    if not os.path.exists(os.path.join(out, "libseq", "libmpiseq.a")):
        with open(os.path.join(out, "build-libseq.log"), "w") as log:
            if subprocess.run(["make", "-C", "libseq"], cwd=out, stdout=log, stderr=subprocess.STDOUT).returncode:
                raise RuntimeError("the MPI stand-in does not build (see %s)" % log.name)
    for a in ariths:
        if os.path.exists(os.path.join(out, "lib", "lib%smumps.a" % a)):
            continue
        with open(os.path.join(out, "build-%s.log" % a), "w") as log:
            if subprocess.run(["make", "-j%d" % jobs, a], cwd=out, stdout=log, stderr=subprocess.STDOUT).returncode:
                raise RuntimeError("plain MUMPS does not build (see %s)" % log.name)
    return out


def build_plain_lapack(root, mumps_libs, jobs):
    """The LAPACK and BLAS routines the plain MUMPS calls, and theirs,
    built plainly once into the corpus folder: the archive's path."""
    import numerical
    defined, undefined = set(), set()
    for lib in mumps_libs:
        out = subprocess.run(["nm", lib], stdout=subprocess.PIPE, text=True, check=True).stdout
        for line in out.splitlines():
            f = line.split()
            if len(f) == 2 and f[0] == "U":
                undefined.add(f[1])
            elif len(f) == 3 and f[1] in "TDBRC":
                defined.add(f[2])
    names = sorted(n[:-1] for n in undefined - defined if re.match(r"^[a-z][a-z0-9_]*_$", n))
    key = hashlib.md5(" ".join(names).encode()).hexdigest()[:8]
    ver = subprocess.run(["gfortran", "-dumpfullversion"], stdout=subprocess.PIPE, text=True).stdout.strip()
    archive = os.path.join(root, "plainlapack-gfortran-%s-%s.a" % (ver, key))
    if os.path.exists(archive):
        return archive
    # a routine's own file before a module's function of the same name
    # (la_xisnan's sisnan)
    paths = numerical.plain_paths(os.path.join(root, "lapack"))
    pool = numerical.Pool(sorted(paths, key=lambda p: os.path.basename(p).startswith("la_")))
    caller = numerical.Unitfile("calls.f", "".join("      call %s\n" % n for n in names))
    paths = []
    for u in numerical.closure([caller], [pool])[0]:
        p = u.path
        if not os.path.exists(p):  # read preprocessed (X.F as X.f, X.F90 as X.F.f90)
            p = p[:-4] + "90" if p.endswith(".F.f90") else p[:-1] + "F"
        paths.append(p)
    # modules first, la_xisnan after the constants it uses
    paths.sort(key=lambda p: (not os.path.basename(p).startswith("la_"), "xisnan" in p, p))
    work = tempfile.mkdtemp(prefix="plainlapack.", dir=root)
    objs = []
    for k, p in enumerate(paths):
        obj = os.path.join(work, "%05d.o" % k)
        subprocess.run(["gfortran", "-c", "-O2", "-fallow-argument-mismatch", "-J", work, "-o", obj, p], check=True)
        objs.append(obj)
    tmp = archive + ".%d" % os.getpid()
    subprocess.run(["ar", "rcs", tmp] + objs, check=True)
    os.replace(tmp, archive)
    shutil.rmtree(work, ignore_errors=True)
    return archive


def preprocessed(path, includes):
    p = subprocess.run(["gfortran", "-E", "-cpp", "-P"] + ["-I" + i for i in includes] + [path],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True)
    return p.stdout.decode("latin-1")


def included(text, dirs, seen=None):
    """The files that INCLUDE lines of text name, theirs followed: [(name, text)]."""
    seen = {} if seen is None else seen
    for name in re.findall(r"^\s*include\s*['\"]([^'\"]+)['\"]", text, re.I | re.M):
        if name in seen:
            continue
        for d in dirs:
            p = os.path.join(d, name)
            if os.path.exists(p):
                with open(p, encoding="latin-1") as f:
                    seen[name] = f.read()
                included(seen[name], dirs, seen)
                break
    return seen


def programs(root, jobs, names=None):
    """The specs of the corpus's programs (those named, when names is given)."""
    chosen = [(n, i) for n, i in MUMPS_EXAMPLES if names is None or "mumps_" + n in names]
    ariths = sorted(set("".join("sdcz" if n.startswith("multiple") else n[0] for n, _ in chosen)))
    mumps = build_plain_mumps(root, jobs, ariths)
    dirs = [os.path.join(mumps, "include"), os.path.join(mumps, "libseq")]
    libs = [os.path.join(mumps, "lib", "lib%smumps.a" % a) for a in ariths] + \
        [os.path.join(mumps, "lib", "libmumps_common.a"), os.path.join(mumps, "PORD", "lib", "libpord.a"),
         os.path.join(mumps, "libseq", "libmpiseq.a")]
    libs += [build_plain_lapack(root, libs, jobs), "-lpthread"]
    out = []
    for name, inp in chosen:
        text = preprocessed(os.path.join(mumps, "examples", name + ".F"), dirs)
        incs = sorted(included(text, dirs).items())
        stdin = os.path.join(mumps, "examples", inp) if inp else None
        out.append(AppProgram("mumps_" + name, [(name + ".f", text)], incs, stdin, libs))
    return out
