#!/usr/bin/env python3
"""The copy, gather, scatter and broadcast routines called from HPF source as
a user writes them (CALL copy2dint(par, ser), CALL distribute_item(items),
...), on 1 and on 3 processes. The program is generated from the table of
scripts/gen_copy_family.py: one check per member.

    hpf_calls.py BINDIR MPIRUN...
"""
import importlib.util
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
found = importlib.util.spec_from_file_location(
    "gen_copy_family", os.path.join(HERE, "..", "..", "scripts", "gen_copy_family.py"))
family = importlib.util.module_from_spec(found)
found.loader.exec_module(family)

# extents of the test arrays by rank; element count 5, 12, 12
EXTENTS = {1: (5,), 2: (4, 3), 3: (3, 2, 2)}
DIST = {1: "(BLOCK)", 2: "(BLOCK, *)", 3: "(*, CYCLIC, BLOCK)"}


def value(ftype, k):
    """An element value of the type from the integer expression k; distinct
    for distinct k in 1..40."""
    return {
        "INTEGER*1": f"INT({k}, 1)",
        "INTEGER*2": f"INT(300 * ({k}), 2)",
        "INTEGER": f"100003 * ({k})",
        "INTEGER*8": f"INT({k}, 8) * 10000000000_8",
        "REAL": f"0.5 * ({k})",
        "DOUBLE PRECISION": f"0.25D0 * ({k}) + 1D-9",
        "LOGICAL": f"MOD({k}, 3) == 0",
    }[ftype]


def differ(ftype, a, b):
    op = ".NEQV." if ftype == "LOGICAL" else "/="
    return f"ANY({a} {op} {b})"


def member_check(suffix, ftype, rank):
    """Gathers a distributed array, then scatters other values back."""
    ext = EXTENTS[rank]
    n = 1
    for e in ext:
        n *= e
    dims = ", ".join(str(e) for e in ext)
    name = f"{rank}d{suffix}"
    return f"""
SUBROUTINE check_{name}(fails)
  IMPLICIT NONE
  INTEGER :: fails, k
  {ftype} :: par({dims}), ser({dims})
!HPF$ DISTRIBUTE par{DIST[rank]}
  par = RESHAPE([({value(ftype, "k")}, k = 1, {n})], SHAPE(par))
  ser = RESHAPE([({value(ftype, "k + 1")}, k = 1, {n})], SHAPE(ser))
  CALL copy{name}(par, ser)
  IF ({differ(ftype, "ser", "par")}) CALL failed(fails, 'copy{name}')
  ser = RESHAPE([({value(ftype, f"{n} + 1 - k")}, k = 1, {n})], SHAPE(ser))
  CALL pscopy{name}(par, ser)
  IF ({differ(ftype, "par", "RESHAPE([(" + value(ftype, f"{n} + 1 - k") + ", k = 1, " + str(n) + ")], SHAPE(par))")}) &
    CALL failed(fails, 'pscopy{name}')
END SUBROUTINE check_{name}
"""


OTHERS = """
SUBROUTINE failed(fails, what)
  IMPLICIT NONE
  INTEGER :: fails
  CHARACTER(*) :: what
  INTEGER :: pghpf_myprocnum
  fails = fails + 1
  WRITE (*, '(A, I0, A, A)') 'processor ', pghpf_myprocnum(), ' FAILED ', what
END SUBROUTINE failed

! Sections, an empty array, the form with descriptors and the other
! routines that take arrays.
SUBROUTINE check_others(fails)
  USE hpfrt, ONLY: hpf_desc
  IMPLICIT NONE
  INTEGER :: fails, k, me, n
  INTEGER :: pghpf_myprocnum
  INTEGER :: ivec(9), ifive(5), none(0), none_ser(0), items(40), item
  DOUBLE PRECISION :: d1(4), s1(4), d2(3, 2), s2(3, 2)
  REAL :: a(6, 6), temp(6, 6)
!HPF$ DISTRIBUTE ivec(CYCLIC)
!HPF$ DISTRIBUTE a(BLOCK, BLOCK)
  TYPE(hpf_desc) :: dpar, dser
  me = pghpf_myprocnum()
  n = NUMBER_OF_PROCESSORS()

  ! a strided section in, a strided section out
  ivec = [(k, k = 1, 9)]
  CALL copy1dint(ivec(1:9:2), ifive)
  IF (ANY(ifive /= [1, 3, 5, 7, 9])) CALL failed(fails, 'copy1dint of a section')
  ifive = -ifive
  CALL pscopy1dint(ivec(1:9:2), ifive)
  IF (ANY(ivec /= [-1, 2, -3, 4, -5, 6, -7, 8, -9])) CALL failed(fails, 'pscopy1dint into a section')

  ! extent 0: nothing moves
  CALL copy1dint(none, none_ser)
  CALL pscopy1dint(none, none_ser)

  ! the form with descriptors, as the server calls it
  dpar%type = 551
  dpar%rank = 1
  dpar%distributed = 1
  dpar%lbound = 1
  dpar%extent = 0
  dpar%extent(1) = 5
  dser = dpar
  dser%distributed = 0
  ivec = [(10 * k, k = 1, 9)]
  ifive = 0
  CALL copy1dint(ivec, ifive, dpar, dser)
  IF (ANY(ifive /= [10, 20, 30, 40, 50])) CALL failed(fails, 'copy1dint with descriptors')

  ! every process ends with the bits of all
  items = 0
  items(me + 1) = me + 1
  items(40) = 2 ** me
  CALL distribute_item(items)
  IF (ANY(items(1:n) /= [(k, k = 1, n)]) .OR. items(40) /= 2 ** n - 1) CALL failed(fails, 'distribute_item')

  ! processor 0's item reaches every process
  item = MERGE(4711, -me, me == 0)
  CALL distribute_oneitem(item)
  IF (item /= 4711) CALL failed(fails, 'distribute_oneitem')
  item = MERGE(815, 0, me == 0)
  CALL distribute_oneitem_old(item)
  IF (item /= 815) CALL failed(fails, 'distribute_oneitem_old')
  item = MERGE(816, 0, me == 0)
  CALL old_distribute_oneitem(item)
  IF (item /= 816) CALL failed(fails, 'old_distribute_oneitem')
  CALL synchronize()

  d1 = [1.5D0, 2.5D0, 3.5D0, 4.5D0]
  s1 = 0
  CALL copy1ddoublexx(d1, s1)
  IF (ANY(s1 /= d1)) CALL failed(fails, 'copy1ddoublexx')
  d2 = RESHAPE([(k * 0.5D0, k = 1, 6)], [3, 2])
  s2 = 0
  CALL copy2ddoublex(d2, s2)
  IF (ANY(s2 /= d2)) CALL failed(fails, 'copy2ddoublex')
  CALL copy1ddoublex(d1)

  a = RESHAPE([(k * 1.25, k = 1, 36)], [6, 6])
  temp = 0
  CALL copytotemp(a, temp)
  IF (ANY(temp /= a)) CALL failed(fails, 'copytotemp')
END SUBROUTINE check_others
"""


def program():
    checks = [f"{rank}d{suffix}" for suffix, _, _, _ in family.TYPES for rank in family.RANKS]
    main = ["PROGRAM copy_calls", "  IMPLICIT NONE", "  INTEGER :: fails", "  INTEGER :: pghpf_myprocnum",
            "  fails = 0"]
    main += [f"  CALL check_{c}(fails)" for c in checks]
    main += ["  CALL check_others(fails)",
             "  WRITE (*, '(A, I0, A, I0, A)') 'processor ', pghpf_myprocnum(), ' failures ', fails, ' done'",
             "END PROGRAM copy_calls", ""]
    parts = ["\n".join(main)]
    parts += [member_check(s, f, r) for s, f, _, _ in family.TYPES for r in family.RANKS]
    parts.append(OTHERS)
    return "\n".join(parts), len(checks)


def main(argv):
    bindir, mpirun = argv[1], argv[2:]
    text, members = program()
    with tempfile.TemporaryDirectory() as work:
        src = os.path.join(work, "copy_calls.hpf")
        with open(src, "w") as f:
            f.write(text)
        exe = os.path.join(work, "copy_calls")
        r = subprocess.run([os.path.join(bindir, "pghpf"), "-Mfree", "-o", exe, src, "-lbrisel", "-lquorlis"],
                           capture_output=True, text=True, cwd=work)
        if r.returncode != 0:
            print(r.stdout + r.stderr)
            print("FAIL: the calls do not compile")
            return 1
        bad = 0
        for np in (1, 3):
            r = subprocess.run(mpirun + ["-np", str(np), exe], capture_output=True, text=True, cwd=work,
                               timeout=120)
            out = r.stdout
            done = sorted(int(m) for m in re.findall(r"^processor (\d+) failures 0 done$", out, re.M))
            inside = len(re.findall(r"inside 1ddouble", out))
            # copy1ddoublexx writes one line, copy1ddoublex one from every process
            if r.returncode != 0 or done != list(range(np)) or inside != 1 + np:
                print(out + r.stderr)
                print(f"FAIL: {np} processes: status {r.returncode}, clean ends {done}, "
                      f"'inside 1ddouble' lines {inside}")
                bad += 1
            else:
                print(f"{np} processes: {members} gathers, {members} scatters and the others pass")
        return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
