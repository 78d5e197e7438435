"""The programs of the numerical corpus (scripts/fetch_corpus.sh numerical):
test and example programs of numerical Fortran libraries written by others,
each gathered with the library routines it calls.

- MINPACK: the ten examples (ex/t*.f, double precision, with the library)
  and the twelve test drivers (ex/file08-13 single, file15-20 double, with
  the library of their precision from ex/, reading their problem list on
  standard input).
- L-BFGS-B (with Debian's patches): its drivers 1 and 2, fixed and free
  form, and Debian's two tests, with the package's routines and the LAPACK
  and BLAS routines they call.
- OpenBLAS: its BLAS test drivers (an older version of LAPACK's, with
  changes of its own; reading their .dat file), with the reference BLAS.
- LAPACK: the BLAS test drivers (BLAS/TESTING, with the reference BLAS;
  levels 2 and 3 read their .in file and write a summary file), and the
  LAPACK test programs run as LAPACK's own test list runs them (TESTING,
  one run per program and input file), with the test routines and the
  matrix generators they call; the LAPACK routines come from a plain
  library built once from LAPACK's sources (its timer the one that
  returns 0, so that the output does not depend on the machine's speed);
  and CBLAS's test drivers (Fortran programs calling CBLAS through C
  wrappers: the C files, CBLAS and the BLAS built plainly).

A program is the driver and the files of the routines it names, found by
name in its pools (the closure of the names its code uses): routines from
the first pool are part of the program (instrumented), those of the plain
pool are linked from the plain library.
"""
import hashlib
import os
import re
import shutil
import subprocess
import tempfile

UNIT = re.compile(
    r"^[ \t]*(?:(?:real|integer|logical|complex|character|double\s*precision|double\s*complex"
    r"|recursive|pure|elemental)(?:\s*\*\s*(?:\d+|\(\s*\*\s*\)))?\s+)*"
    r"(subroutine|function|program|block\s*data|module(?!\s+procedure))\s+(\w+)", re.I)
WORD = re.compile(r"[A-Za-z]\w*")
FIXED_COMMENT = re.compile(r"^[cC*!]")
CHUNK = 4000  # lines of a file of gathered routines


def code_lines(text, free):
    for line in text.splitlines():
        if not free and FIXED_COMMENT.match(line):
            continue
        line = line.split("!")[0] if free else line[:72]
        if line.strip():
            yield line


class Unitfile:
    """A source file: the units it defines and the names its code uses."""

    def __init__(self, path, text=None):
        self.path = path
        self.free = path.endswith((".f90", ".F90"))
        if text is None:
            with open(path, encoding="latin-1") as f:
                text = f.read()
        self.text = text
        self.defines = set()
        self.uses = set()
        self.module = False
        for line in code_lines(text, self.free):
            m = UNIT.match(line)
            if m:
                self.defines.add(m.group(2).lower())
                self.module |= m.group(1).lower() == "module"
            # strings hold no names
            self.uses.update(w.lower() for w in WORD.findall(re.sub(r"'[^']*'", "", line)))
        self.uses -= self.defines


def preprocessed(path):
    """A .F file as the C preprocessor leaves it (no OpenMP)."""
    p = subprocess.run(["gfortran", "-E", "-cpp", "-P", path], stdout=subprocess.PIPE,
                       stderr=subprocess.DEVNULL, check=True)
    return p.stdout.decode("latin-1")


def load(path):
    if path.endswith((".F", ".F90")):
        return Unitfile(path[:-2] + (".f" if path.endswith(".F") else ".f90"), preprocessed(path))
    return Unitfile(path)


class Pool:
    def __init__(self, paths):
        self.by_name = {}
        for p in paths:
            u = load(p)
            for n in u.defines:
                self.by_name.setdefault(n, u)


def closure(mains, pools):
    """The files each pool gives the program whose own files are mains."""
    taken = [[] for _ in pools]
    defined = set()
    todo = []
    for m in mains:
        defined |= m.defines
    for m in mains:
        todo.extend(m.uses)
    seen = set()
    while todo:
        n = todo.pop()
        if n in defined or n in seen:
            continue
        seen.add(n)
        for k, pool in enumerate(pools):
            u = pool.by_name.get(n)
            if u is not None:
                if u not in taken[k]:
                    taken[k].append(u)
                    defined |= u.defines
                    todo.extend(u.uses)
                break
    return taken


def files_in(d, pattern):
    r = re.compile(pattern)
    return sorted(os.path.join(d, f) for f in os.listdir(d) if r.match(f))


class CorpusProgram:
    """One program: name, its own files (Unitfile), the files of the
    routines it calls (Unitfile), standard input (a path or None), and
    whether it links the plain library."""

    def __init__(self, name, mains, lib, stdin=None, plain_lib=False, plain_c=()):
        self.name, self.mains, self.lib, self.stdin, self.plain_lib = name, mains, lib, stdin, plain_lib
        # C files built plainly and linked with every build (with CBLAS)
        self.plain_c = list(plain_c)

    def units(self):
        return sum(len(u.defines) for u in self.mains + self.lib)

    def sources(self):
        """(file name, text) of the program's files: the driver, then the
        library routines gathered into fixed-form and free-form files of
        at most CHUNK lines each (a parse-tree file holds 65,535
        expressions)."""
        out = []
        for u in self.mains:
            base = os.path.basename(u.path)
            if not base.endswith((".f", ".f90")):
                base += ".f"
            out.append((base, u.text))
        for free, suffix in ((False, ".f"), (True, ".f90")):
            # modules before the routines that use them
            parts = [u.text.rstrip("\n") + "\n" for u in sorted(self.lib, key=lambda u: not u.module)
                     if u.free == free]
            chunks = []
            for t in parts:
                if not chunks or chunks[-1].count("\n") + t.count("\n") > CHUNK:
                    chunks.append("")
                chunks[-1] += t
            for k, c in enumerate(chunks):
                out.append(("routines%s_%d%s" % (suffix.replace(".", "_"), k + 1, suffix), c))
        return out


def minpack(root):
    d = os.path.join(root, "minpack")
    ex = os.path.join(d, "ex")
    out = []
    lib = Pool(files_in(d, r"^[a-z0-9]+\.f$"))
    for t in files_in(ex, r"^t\w+\.f$"):
        mains = [load(t)]
        out.append(CorpusProgram("minpack_" + os.path.basename(t)[:-2], mains, closure(mains, [lib])[0]))
    # the test drivers: the problem list each reads
    data = {8: 21, 9: 21, 10: 22, 11: 22, 12: 22, 13: 23}
    # single precision: the library of ex/ (its machine constants are set
    # for another machine, so plain gfortran refuses it); double: the
    # package's library
    for prec, shift, pool in (("s", 0, Pool([os.path.join(ex, f) for f in ("file01", "file02", "file07")])),
                              ("d", 7, lib)):
        for k, inp in data.items():
            f = "file%02d" % (k + shift)
            mains = [load(os.path.join(ex, f))]
            out.append(CorpusProgram("minpack_%s_%s" % (prec, f), mains, closure(mains, [pool])[0],
                            stdin=os.path.join(ex, "file%02d" % inp)))
    return out


def blas_tests(lapack, t=None, prefix="blas_", suffix=".in"):
    """The BLAS test drivers of folder t (LAPACK's by default), each with
    the reference BLAS routines it calls."""
    t = t or os.path.join(lapack, "BLAS", "TESTING")
    pool = Pool(files_in(os.path.join(lapack, "BLAS", "SRC"), r"^\w+\.f(90)?$")
                + [os.path.join(lapack, "SRC", "la_constants.f90")])
    out = []
    for f in files_in(t, r"^[sdcz]blat[123]\.f$"):
        mains = [load(f)]
        base = os.path.basename(f)[:-2]
        inp = os.path.join(t, base + suffix)
        out.append(CorpusProgram(prefix + base, mains, closure(mains, [pool])[0],
                        stdin=inp if os.path.exists(inp) else None))
    return out


# The plain library: LAPACK's routines, the reference BLAS and LAPACK's
# machine constants and timers (the timer that returns 0).
PLAIN_INSTALL = ("dlamch.f", "slamch.f", "lsame.f", "ilaver.f", "droundup_lwork.f", "sroundup_lwork.f",
                 "dsecnd_NONE.f", "second_NONE.f")


def plain_paths(lapack):
    src = files_in(os.path.join(lapack, "SRC"), r"^\w+\.(f|f90|F|F90)$")
    blas = files_in(os.path.join(lapack, "BLAS", "SRC"), r"^\w+\.(f|f90)$")
    inst = [os.path.join(lapack, "INSTALL", f) for f in PLAIN_INSTALL]
    return src + blas + inst


def lapack_tests(lapack):
    """LAPACK's own test list: (program, input) pairs of TESTING."""
    t = os.path.join(lapack, "TESTING")
    runs = re.findall(r"add_lapack_test\(\s*(\S+)\s+(\S+)\s+(\S+)\s*\)",
                      open(os.path.join(t, "CMakeLists.txt")).read())
    mains = {}
    for p in "sdcz":
        mains["xeigtst" + p] = ("EIG", p + "chkee.F")
        mains["xlintst" + p] = ("LIN", p + "chkaa.F")
        mains["xlintstrf" + p] = ("LIN", p + "chkrfp.f")
    mains["xlintstds"] = ("LIN", "dchkab.f")
    mains["xlintstzc"] = ("LIN", "zchkab.f")
    plain = Pool(plain_paths(lapack))
    pools = {}
    out = []
    for _, inp, exe in runs:
        if exe not in mains:
            continue
        sub, main = mains[exe]
        if sub not in pools:
            pools[sub] = Pool(files_in(os.path.join(t, sub), r"^\w+\.(f|F)$")
                              + files_in(os.path.join(t, "MATGEN"), r"^\w+\.f$"))
        m = [load(os.path.join(t, sub, main))]
        own, _ = closure(m, [pools[sub], plain])
        out.append(CorpusProgram("lapack_%s_%s" % (exe, inp[:-3]), m, own, stdin=os.path.join(t, inp),
                        plain_lib=True))
    return out


def cblas_tests(lapack):
    """CBLAS's test drivers: Fortran programs calling the C interface
    through C wrappers; the C files are built plainly, with CBLAS, and the
    reference BLAS from the plain library."""
    t = os.path.join(lapack, "CBLAS", "testing")
    out = []
    for f in files_in(t, r"^c_[sdcz]blat[123]\.f$"):
        base = os.path.basename(f)[:-2]
        p, level = base[2], base[-1]
        c = ["c_%sblas%s.c" % (p, level)]
        if level != "1":
            c += ["c_%s%schke.c" % (p, level), "auxiliary.c", "c_xerbla.c"]
        inp = os.path.join(t, "%sin%s" % (p, level))
        mains = [load(f)]
        out.append(CorpusProgram("cblas_" + base[2:], mains, [], stdin=inp if os.path.exists(inp) else None,
                                 plain_lib=True, plain_c=[os.path.join(t, n) for n in c]))
    return out


def lbfgsb(root, lapack):
    """L-BFGS-B's drivers (fixed and free form) and Debian's two tests, with
    the package's routines and the LAPACK and BLAS routines they call (all
    instrumented). driver3 stops after a span of CPU time: not taken."""
    d = os.path.join(root, "lbfgsb")
    if not os.path.isdir(d):
        return []
    pools = [Pool([os.path.join(d, "lbfgsb.f"), os.path.join(d, "timer.f")]), Pool(plain_paths(lapack))]
    mains = [os.path.join(d, "driver%d.%s" % (k, e)) for k in (1, 2) for e in ("f", "f90")]
    mains += [os.path.join(d, "debian", "tests", "test%d.f90" % k) for k in (1, 2)]
    out = []
    for f in mains:
        m = [load(f)]
        own, lib = closure(m, pools)
        out.append(CorpusProgram("lbfgsb_" + os.path.basename(f).replace(".", "_"), m, own + lib))
    return out


def programs(root, with_lapack=True):
    """All programs; with_lapack False leaves out those that need the
    plain library (LAPACK's and CBLAS's test programs)."""
    lapack = os.path.join(root, "lapack")
    ob = os.path.join(root, "openblas-test")
    return minpack(root) + blas_tests(lapack) + lbfgsb(root, lapack) + (
        blas_tests(lapack, ob, "openblas_", ".dat") if os.path.isdir(ob) else []) + (
        lapack_tests(lapack) + cblas_tests(lapack) if with_lapack else [])


def build_plain_lib(root, jobs=4):
    """The plain library (built once into the corpus folder): its path."""
    lapack = os.path.join(root, "lapack")
    ver = subprocess.run(["gfortran", "-dumpfullversion"], stdout=subprocess.PIPE, text=True).stdout.strip()
    paths = plain_paths(lapack)
    key = hashlib.md5(("\n".join(os.path.basename(p) for p in paths)).encode()).hexdigest()[:8]
    out = os.path.join(root, "plainlib-gfortran-%s-%s.a" % (ver, key))
    if os.path.exists(out):
        return out
    work = tempfile.mkdtemp(prefix="plainlib.", dir=root)
    # modules first
    first = [p for p in paths if os.path.basename(p).startswith("la_")]
    rest = [p for p in paths if p not in first]
    flags = ["gfortran", "-c", "-O2", "-fallow-argument-mismatch", "-J", work]

    def compile_all(ps, jobs):
        procs, objs = [], []
        for k, p in enumerate(ps):
            obj = os.path.join(work, "%05d_%s.o" % (len(os.listdir(work)) + k, os.path.basename(p).split(".")[0]))
            objs.append(obj)
            procs.append(subprocess.Popen(flags + ["-o", obj, p]))
            if len(procs) >= jobs:
                if procs.pop(0).wait() != 0:
                    raise RuntimeError("plain library: %s does not compile" % p)
        for q in procs:
            if q.wait() != 0:
                raise RuntimeError("plain library: a file does not compile")
        return objs

    objs = compile_all(sorted(first, key=lambda p: "xisnan" in p), 1) + compile_all(rest, jobs)
    tmp = out + ".%d" % os.getpid()
    subprocess.run(["ar", "rcs", tmp] + objs, check=True)
    os.replace(tmp, out)
    subprocess.run(["rm", "-rf", work])
    return out


def build_plain_c(root, paths):
    """Objects of C files beside CBLAS built plainly (once, into the corpus
    folder), then CBLAS's archive: the paths to link, in that order."""
    lapack = os.path.join(root, "lapack")
    cb = os.path.join(lapack, "CBLAS")
    ver = subprocess.run(["gfortran", "-dumpfullversion"], stdout=subprocess.PIPE, text=True).stdout.strip()
    out_dir = os.path.join(root, "plainc-gfortran-%s" % ver)
    os.makedirs(out_dir, exist_ok=True)
    inc = os.path.join(out_dir, "include")
    if not os.path.exists(os.path.join(inc, "cblas_mangling.h")):
        os.makedirs(inc, exist_ok=True)
        tmp = os.path.join(inc, "cblas_mangling.h.%d" % os.getpid())
        shutil.copy(os.path.join(cb, "include", "cblas_mangling_with_flags.h.in"), tmp)
        os.replace(tmp, os.path.join(inc, "cblas_mangling.h"))
    flags = ["-c", "-O2", "-DADD_", "-I", inc, "-I", os.path.join(cb, "include")]

    def obj(src, d):
        o = os.path.join(d, os.path.basename(src).rsplit(".", 1)[0] + ".o")
        if not os.path.exists(o):
            tmp = o + ".%d" % os.getpid()
            cc = "gfortran" if src.endswith(".f") else "gcc"
            subprocess.run([cc] + flags + ["-o", tmp, src], check=True)
            os.replace(tmp, o)
        return o

    lib = os.path.join(out_dir, "libcblas.a")
    if not os.path.exists(lib):
        d = tempfile.mkdtemp(prefix="cblas.", dir=out_dir)
        objs = [obj(p, d) for p in files_in(os.path.join(cb, "src"), r"^\w+\.(c|f)$")]
        tmp = lib + ".%d" % os.getpid()
        subprocess.run(["ar", "rcs", tmp] + objs, check=True)
        os.replace(tmp, lib)
        shutil.rmtree(d)
    return [obj(p, out_dir) for p in paths] + [lib]


if __name__ == "__main__":
    import sys
    for s in programs(sys.argv[1]):
        print("%-40s %4d units %3d files stdin=%s plain=%s" % (
            s.name, s.units(), len(s.mains) + len(s.lib), os.path.basename(s.stdin or "-"), s.plain_lib))
