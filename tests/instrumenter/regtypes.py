#!/usr/bin/env python3
"""Every registration either call set writes has the type, kind and rank
gfortran gives the name in that unit, and a named constant is never
writable.

    regtypes.py BINDIR

Each case is a small program showing one fault of the registrations in
older code (declarations in include files, implicit typing, names two
modules give). It goes through kettrin (the batch call set), then steerpass
(the newer one); after each, every register_var call is compared with the
symbol table gfortran dumps for the plain source (-fdump-fortran-original):
the type code must be the one of gfortran's type and kind, the rank its
rank; a PARAMETER is left out by the batch set and marked read-only (0x200)
by the newer one; no name is registered twice in one unit; the names the
case lists must be registered, those it lists as unknown must not be; and
the instrumented files must compile.

Files under sys/ stand for a compiler's own folder (MPI's mpif.h and
modules): gfortran and pghpf are given it with -I, the tools are not, so
they cannot read what it holds. Its .f90 files are compiled there first,
so that a USE finds their modules.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "support"))
import gfdump  # noqa: E402

# gfortran's (type, kind) -> the code each call set registers it with.
CODES = {k: v[1:] for k, v in gfdump.ELEMENTS.items()}
NAMED_CONSTANT = 0x200

NAS_HEADER = """\
      implicit none
      integer nx, ny, t_total, t_rhsx
      parameter (nx = 5, ny = 4, t_total = 1, t_rhsx = 2)
      double precision dt, u(nx, ny)
      logical timeron
      integer grid_points(3)
      common /global/ dt, u, grid_points
      common /tflags/ timeron
"""

NAS_MAIN = """\
      program bt
      include 'header.h'
      integer i
      dt = 0.1d0
      timeron = .true.
      do i = 1, 3
         grid_points(i) = i
      end do
      u = dt
      call adi
      print *, dt, timeron, t_total, t_rhsx, u(1, 1)
      end

      subroutine adi
      include 'header.h'
      integer j
      do j = 1, ny
         u(1, j) = u(1, j) + dt
      end do
      if (timeron) print *, grid_points
      end
"""

SYS_DEFS = """\
      INTEGER REQ_NULL
      PARAMETER (REQ_NULL = -1)
      DOUBLE PRECISION STAMP
      INTEGER NCALLS
      COMMON /SYSC/ STAMP, NCALLS
"""

SYS_MODULE = """\
module sysmod
  integer, parameter :: req_none = -1
  double precision :: clock = 0.0d0
  integer :: ncount = 0
end module sysmod
"""

# (what, files {name: text}, sources in list order, names each set must
# register {unit: [names]}[, names neither set may register {unit: [names]}]).
CASES = [
    ("a REAL*8 and an INTEGER*2 declared in an included file, a PARAMETER there",
     {"inc.h": "      REAL*8 ALPHA\n      INTEGER*2 NS\n      INTEGER NX\n      PARAMETER (NX = 3)\n"
               "      COMMON /C1/ ALPHA, NS\n",
      "prog.f": "      PROGRAM P\n      INCLUDE 'inc.h'\n      ALPHA = 0.1D0\n      NS = NX\n"
                "      PRINT *, ALPHA, NS\n      END\n"},
     ["prog.f"], {"p": ["alpha", "ns"]}),
    ("a header in the manner of the NAS benchmarks: IMPLICIT NONE, LOGICAL, named constants, COMMON",
     {"header.h": NAS_HEADER, "bt.f": NAS_MAIN},
     ["bt.f"], {"bt": ["dt", "u", "timeron", "grid_points", "i"], "adi": ["dt", "u", "timeron", "j"]}),
    ("blank COMMON and a CHARACTER*12 COMMON array declared only in nested includes, used in a subroutine",
     {"sizes.h": "      INTEGER NW\n      PARAMETER (NW = 4)\n",
      "work.h": "      INCLUDE 'sizes.h'\n      REAL WORK(NW)\n      CHARACTER*12 NAMES(2)\n"
                "      COMMON WORK\n      COMMON /NM/ NAMES\n",
      "prog.f": "      PROGRAM P\n      INCLUDE 'work.h'\n      WORK = 1.0\n      NAMES(1) = 'a'\n"
                "      CALL DIFFU\n      END\n"
                "      SUBROUTINE DIFFU\n      INCLUDE 'work.h'\n      WORK(1) = WORK(1) + 2.5\n"
                "      PRINT *, WORK, NAMES\n      END\n"},
     ["prog.f"], {"p": ["work", "names"], "diffu": ["work", "names"]}),
    ("IMPLICIT DOUBLE PRECISION: a DIMENSION-only adjustable dummy, implicit scalars, a statement function",
     {"sub.f": "      SUBROUTINE DIFFU(F, N, M)\n      IMPLICIT DOUBLE PRECISION (A-H, O-Z)\n"
               "      DIMENSION F(N, M), OLD(4)\n      HALFV(X) = 0.5D0 * X\n      KOUNT = 0\n"
               "      RATE = HALFV(0.2D0)\n      DO 10 I = 1, N\n         OLD(1) = F(I, 1)\n"
               "         F(I, M) = OLD(1) * RATE\n         KOUNT = KOUNT + 1\n   10 CONTINUE\n"
               "      PRINT *, KOUNT, FMAX\n      END\n"},
     ["sub.f"], {"diffu": ["f", "n", "m", "old", "kount", "rate", "i"]}),
    ("IMPLICIT REAL*8 and IMPLICIT INTEGER*2 ranges, default typing beside them",
     {"fun.f": "      DOUBLE PRECISION FUNCTION TOTAL(G, N)\n      IMPLICIT REAL*8 (A-H, O-Z), INTEGER*2 (K)\n"
               "      DIMENSION G(N)\n      S = 0\n      KSTEP = 1\n      DO 40 I = 1, N, KSTEP\n"
               "         S = S + G(I)\n   40 CONTINUE\n      TOTAL = S\n      END\n"
               "      SUBROUTINE PLAIN(W)\n      DIMENSION W(3)\n      X = W(1)\n      LAST = 3\n"
               "      W(LAST) = X\n      END\n"},
     ["fun.f"], {"total": ["g", "n", "s", "kstep", "i"], "plain": ["w", "x", "last"]}),
    ("every type form the element table holds, and some it does not (left out)",
     {"forms.f": "      SUBROUTINE FORMS(CS, NC)\n      IMPLICIT LOGICAL (L), CHARACTER*8 (C), INTEGER*8 (J)\n"
                 "      CHARACTER*(*) CS\n      REAL*8 A\n      DOUBLE PRECISION B\n      REAL(KIND=8) D\n"
                 "      INTEGER*1 I1\n      INTEGER*2 I2\n      LOGICAL*1 L1\n      COMPLEX Z\n"
                 "      REAL*16 Q\n      CHARACTER*12 T(2)\n      DIMENSION E(3)\n      A = 1\n      B = 2\n"
                 "      D = 3\n      I1 = 1\n      I2 = 2\n      L1 = .TRUE.\n      Z = (1, 2)\n      Q = 1\n"
                 "      T(1) = CS\n      LFLAG = .TRUE.\n      CNAME = 'x'\n      JBIG = 2\n      E(1) = NC\n"
                 "      PRINT *, A, B, D, I1, I2, L1, Z, Q, T, LFLAG, CNAME, JBIG, E\n      END\n"},
     ["forms.f"], {"forms": ["cs", "nc", "a", "b", "d", "i1", "i2", "t", "e", "lflag", "cname", "jbig"]}),
    ("two used modules give k and x, which the unit never references",
     {"mods.f90": "module ma\n  integer :: k = 1\n  real :: x = 2.0\n  integer :: only_a = 3\nend module ma\n"
                  "module mb\n  integer :: k = 10\n  double precision :: x = 20.0d0\n"
                  "  integer :: only_b = 30\nend module mb\n",
      "clash.f90": "program clash\n  use ma\n  use mb\n  implicit none\n  integer :: n\n"
                   "  n = only_a + only_b\n  print *, n\nend program clash\n"},
     ["mods.f90", "clash.f90"], {"clash": ["n", "only_a", "only_b"]}),
    ("names only HPF directives use: arrangements, ALIGN dummies, an undeclared ONTO or NEW name, an ALIGN "
     "dummy that a contained procedure uses undeclared",
     {"hpf.f": "      PROGRAM H\n      REAL A(8), B(8), C(8,8), D(8)\n!HPF$ PROCESSORS PROCS(2)\n"
               "!HPF$ TEMPLATE TMPL(8)\n!HPF$ DISTRIBUTE TMPL(BLOCK) ONTO PROCS\n"
               "!HPF$ ALIGN A(I) WITH TMPL(I)\n!HPF$ ALIGN (J, K) WITH TMPL(J) :: C\n"
               "!HPF$ ALIGN D(M) WITH TMPL(M)\n!HPF$ DISTRIBUTE B(CYCLIC) ONTO NP\n"
               "!HPF$ TEMPLATE, DISTRIBUTE(BLOCK) :: T2(8)\n!HPF$ INDEPENDENT, NEW(JJ)\n"
               "      DO 10 L = 1, 8\n         A(L) = L\n   10 CONTINUE\n      B = A\n      C = 1.0\n"
               "      CALL INNER\n      CALL S(D)\n      PRINT *, B(3), C(1,1), D(2)\n      CONTAINS\n"
               "         SUBROUTINE INNER\n         M = 2\n         D(M) = 0.5\n         END SUBROUTINE INNER\n"
               "      END\n"
               "      SUBROUTINE S(X)\n      REAL X(8)\n!HPF$ INHERIT X\n!HPF$ PROCESSORS Q(2)\n"
               "!HPF$ TEMPLATE R(8)\n!HPF$ DISTRIBUTE R(BLOCK) ONTO Q\n!HPF$ INDEPENDENT, NEW(I)\n"
               "      DO 20 I = 1, 8\n         X(I) = X(I) + I\n   20 CONTINUE\n      END\n"},
     ["hpf.f"], {"h": ["a", "b", "c", "d", "l"], "s": ["x", "i"]}),
    ("an INCLUDE in no folder searched (as mpif.h): its PARAMETER and COMMON names used undeclared",
     {"sys/sysdefs.h": SYS_DEFS,
      "prog.f": "      PROGRAM P\n      INCLUDE 'sysdefs.h'\n      INTEGER REQS(3)\n      REQS = REQ_NULL\n"
                "      STAMP = 1.5D0\n      NCALLS = 0\n      CALL CHECK(REQS, 3)\n      PRINT *, STAMP, NCALLS\n"
                "      END\n"
                "      SUBROUTINE CHECK(R, N)\n      INCLUDE 'sysdefs.h'\n      INTEGER N, R(N)\n"
                "      DO 10 I = 1, N\n         IF (R(I) .NE. REQ_NULL) PRINT *, 'set', I\n   10 CONTINUE\n"
                "      NCALLS = NCALLS + 1\n      STAMP = STAMP + 1\n      END\n"},
     ["prog.f"], {"p": ["reqs"], "check": ["r", "n"]},
     {"p": ["req_null", "stamp", "ncalls"], "check": ["req_null", "stamp", "ncalls", "i"]}),
    ("a module the tools do not read (as use mpi), with and without IMPLICIT NONE, and through a module of "
     "the project that uses it or holds an INCLUDE in no folder searched",
     {"sys/sysmod.f90": SYS_MODULE, "sys/sysdefs.h": SYS_DEFS,
      "mods.f90": "module wrapm\n  use sysmod\nend module wrapm\n"
                  "module incm\n  include 'sysdefs.h'\nend module incm\n",
      "user.f90": "program user\n  use sysmod\n  implicit none\n  integer :: k\n  k = req_none\n"
                  "  clock = 2.0d0\n  ncount = k\n  call plain\n  call wrapped\n  call included\n"
                  "  print *, clock, ncount\nend program user\n"
                  "subroutine plain\n  use sysmod\n  integer :: own\n  own = 1\n  clock = own\n"
                  "  ncount = req_none\nend subroutine plain\n"
                  "subroutine wrapped\n  use wrapm\n  integer :: own\n  own = 2\n  clock = own\n"
                  "  ncount = req_none\nend subroutine wrapped\n"
                  "subroutine included\n  use incm\n  integer :: own\n  own = 3\n  stamp = own\n"
                  "  ncalls = req_null\nend subroutine included\n"},
     ["mods.f90", "user.f90"], {"user": ["k"], "plain": ["own"], "wrapped": ["own"], "included": ["own"]},
     {"user": ["req_none", "clock", "ncount"], "plain": ["req_none", "clock", "ncount"],
      "wrapped": ["req_none", "clock", "ncount"], "included": ["req_null", "stamp", "ncalls"]}),
]

SYS = "sys"


def gfortran_symbols(work, sources, flags=()):
    """unit -> name -> (type, kind, rank, is_parameter), from gfortran's dump."""
    try:
        units = gfdump.dump(sources, work, flags)
    except RuntimeError as e:
        raise RuntimeError("gfortran refuses the plain source: %s" % e)
    out = {}
    for u in units:
        names = out.setdefault(u.proc.lower(), {})
        for key, n in u.names.items():
            if key != gfdump.PROGRAM and not n.ambiguous:
                names[n.name] = (n.type, n.kind, n.rank, n.is_constant())
    return out


def joined(path):
    """The instrumented text with fixed-form continuation lines joined."""
    out = []
    for line in open(path, encoding="latin-1").read().splitlines():
        if len(line) > 6 and line[:5] == "     " and line[5] not in " 0" and out:
            out[-1] += line[6:]
        else:
            out.append(line)
    return out


HEADER = re.compile(r"^\s+(?:[\w*() ,=]*\s)?(program|subroutine|function|module)\s+(\w+)", re.I)


def registrations(path, later):
    """(unit, name, code, rank, attr) of every register_var call."""
    regs, unit = [], None
    for line in joined(path):
        if re.match(r"^\s+end\b", line, re.I):
            continue
        m = HEADER.match(line)
        if m and "call" not in line.lower():
            unit = m.group(2).lower()
            continue
        m = re.search(r"call hpf_register_var \((-?\d+),\w+,(\w+),\S*?,(\d+),(.*)\)\s*$", line)
        if not m or m.group(2) == "0":  # a dummy the entry does not pass: a stand-in
            continue
        attr = 0
        if later:
            m2 = re.match(r'"\w*"//hpf_char\(0\),(\d+),', m.group(4))
            attr = int(m2.group(1)) if m2 else -1
        regs.append((unit, m.group(2).lower(), int(m.group(1)), int(m.group(3)), attr))
    return regs


def check_case(bin_dir, what, files, sources, must, unknown=None):
    env = dict(os.environ)
    env["PATH"] = os.path.abspath(bin_dir) + os.pathsep + env.get("PATH", "")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    work = tempfile.mkdtemp(prefix="regtypes.")
    faults = []
    try:
        for n, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(work, n)), exist_ok=True)
            open(os.path.join(work, n), "w").write(text)
        sys_flags = ["-I" + SYS] if os.path.isdir(os.path.join(work, SYS)) else []
        for n in files:
            if n.startswith(SYS + "/") and n.endswith(".f90"):
                subprocess.run(["gfortran", "-c", "-J", SYS, "-o", n + ".o", n], cwd=work, check=True)
        symbols = gfortran_symbols(work, sources, sys_flags)
        with open(os.path.join(work, "prog.list"), "w") as f:
            f.write("".join(s + "\n" for s in sources))
        for mode, step in (("batch", ["kettrin", "prog.list"]), ("later", ["steerpass", "prog.list.prj"])):
            run = subprocess.run(step, cwd=work, env=env, capture_output=True, text=True, errors="replace")
            if run.returncode != 0:
                faults.append("%s: %s failed: %s" % (mode, step[0], run.stderr[-2000:]))
                break
            hpf = ["instrumented_" + os.path.splitext(s)[0] + ".hpf" for s in sources]
            seen = set()
            for h in hpf:
                for unit, name, code, rank, attr in registrations(os.path.join(work, h), mode == "later"):
                    if mode == "later" and name.startswith("local_") and name[6:] in symbols.get(unit, {}):
                        continue  # a mapped array's serial copy, the pass's own
                    where = "%s: %s in %s" % (mode, name, unit)
                    if (unit, name) in seen:
                        faults.append(where + ": registered twice")
                    seen.add((unit, name))
                    sym = symbols.get(unit, {}).get(name)
                    if sym is None:
                        faults.append(where + ": gfortran has no such name in the unit")
                        continue
                    typ, kind, grank, param = sym
                    want = CODES.get((typ, kind))
                    if want is None:
                        faults.append(where + ": registered with code %d, a %s(%d) has none" % (code, typ, kind))
                    elif want[mode == "later"] != code:
                        faults.append(where + ": code %d, gfortran's %s(%d) is code %d" %
                                      (code, typ, kind, want[mode == "later"]))
                    if grank != rank:
                        faults.append(where + ": rank %d, gfortran's %d" % (rank, grank))
                    if param and mode == "batch":
                        faults.append(where + ": a named constant registered (writable)")
                    if param and mode == "later" and not attr & NAMED_CONSTANT:
                        faults.append(where + ": a named constant registered without 0x200 (attr %d)" % attr)
            for unit, names in must.items():
                for name in names:
                    if (unit, name) not in seen:
                        faults.append("%s: %s in %s is not registered" % (mode, name, unit))
            for unit, names in (unknown or {}).items():
                for name in names:
                    if (unit, name) in seen:
                        faults.append("%s: %s in %s is registered, though the tools cannot know it" %
                                      (mode, name, unit))
            comp = subprocess.run(["pghpf", "-c"] + sys_flags + hpf, cwd=work, env=env, capture_output=True, text=True,
                                  errors="replace")
            if comp.returncode != 0:
                faults.append("%s: the instrumented files do not compile: %s" % (mode, comp.stdout[-1500:] +
                                                                                 comp.stderr[-1500:]))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return ["%s: %s" % (what, f) for f in faults]


def main():
    bin_dir = sys.argv[1]
    if not shutil.which("gfortran"):
        print("gfortran not available")
        sys.exit(1)
    faults = []
    for case in CASES:
        faults += check_case(bin_dir, *case)
    for f in faults:
        print("FAIL: " + f)
    print("regtypes: %d cases, %d faults" % (len(CASES), len(faults)))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
