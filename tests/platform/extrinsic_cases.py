#!/usr/bin/env python3
"""EXTRINSIC prefixes through pghpf wherever they stand: on a line of their
own with the header on a continuation line, split over lines, before or
after PURE, RECURSIVE or a type, in every unit kind and in interface
bodies, fixed and free form. Each case is compiled; a program is linked
and run and must print what it is given.

usage: extrinsic_cases.py PGHPF
"""
import os
import subprocess
import sys
import tempfile

# name, file suffix (.hpf: fixed form, .f90: free), source, printed lines
# (None: compiled only). A unit stands before each source: a header's
# continuation line must not join the statement before it.
CASES = [
    ("fixed-own-line-subroutine", ".hpf", """\
      extrinsic (HPF)
     &subroutine s(x)
      integer x
      x = 1
      end
""", None),
    ("fixed-interface-body-pure-after", ".hpf", """\
      module m
      interface
      extrinsic(hpf_local)
     & pure subroutine s(x)
      integer, intent(out) :: x
      end subroutine s
      end interface
      end module m
""", None),
    ("fixed-upper-tab-format", ".hpf", """\
\tEXTRINSIC(HPF_LOCAL)
\t1SUBROUTINE S(X,
\t2  Y)
\tINTEGER X, Y
\tX = Y
\tEND
""", None),
    ("fixed-split-prefix", ".hpf", """\
      extrinsic
     &  (hpf_local)
     &  recursive subroutine s(x)
      integer x
      x = 3
      end
""", None),
    ("free-prefix-after-type", ".f90", """\
integer &
  extrinsic(hpf_local) &
  function f(x)
  integer :: x
  f = x + 1
end function f
""", None),
    ("fixed-prefix-before-pure-type", ".hpf", """\
      extrinsic(hpf_local)
     & pure integer function f(x)
      integer, intent(in) :: x
      f = x + 1
      end
""", None),
    ("fixed-module", ".hpf", """\
      extrinsic(hpf_local)
     & module m
      integer k
      end module m
""", None),
    ("fixed-block-data", ".hpf", """\
      extrinsic(hpf)
     & block data b
      common /c/ k
      data k /4/
      end
""", None),
    ("fixed-interface-bodies-program", ".hpf", """\
      extrinsic(hpf)
     & program p
      interface
        extrinsic (hpf_local)
     &  subroutine loc(a)
          integer a(:)
        end subroutine
        pure extrinsic(hpf_local)
     &  integer function twice(i)
          integer, intent(in) :: i
        end function
      end interface
      integer a(4)
      a = 0
      call loc(a)
      print '(4i3)', a
      print '(i3)', twice(21)
      end program p
      extrinsic (hpf_local)
     &subroutine loc(a)
      integer a(:)
      integer i
      do i = 1, size(a)
        a(i) = i * 10
      end do
      end subroutine
      pure extrinsic (hpf_local)
     &integer function twice(i)
      integer, intent(in) :: i
      twice = 2 * i
      end function
""", [" 10 20 30 40", " 42"]),
    ("free-middle-line", ".f90", """\
pure &
  extrinsic(hpf_local) &
  subroutine u(x)
  integer, intent(out) :: x
  x = 1
end subroutine u
""", None),
    ("free-program-and-module", ".f90", """\
extrinsic(hpf_local) &
module m
contains
  extrinsic(hpf_local) &
  pure integer function f(i)
    integer, intent(in) :: i
    f = i + 1
  end function f
end module m
extrinsic(hpf) &
program p
  use m
  interface
    pure &
      extrinsic(hpf_local) &
      & subroutine s(k)
      integer, intent(out) :: k
    end subroutine s
  end interface
  integer :: k
  call s(k)
  print '(2i4)', k, f(k)
end program p
pure extrinsic(hpf_local) subroutine s(k)
  integer, intent(out) :: k
  k = 7
end subroutine s
""", ["   7   8"]),
]

PRELUDE = {".hpf": "      subroutine z0\n      end\n", ".f90": "subroutine z0\nend subroutine z0\n"}


def main():
    pghpf = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="extrinsic.")
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0")
    failed = 0
    for name, suffix, text, want in CASES:
        src = os.path.join(work, name + suffix)
        with open(src, "w") as f:
            f.write(PRELUDE[suffix] + text)
        args = [pghpf, "-o", os.path.join(work, name)] if want else [pghpf, "-c"]
        p = subprocess.run(args + [src], cwd=work, env=env, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, text=True)
        if p.returncode != 0:
            print("FAILED: %s does not compile\n%s" % (name, p.stdout))
            failed += 1
            continue
        if want:
            r = subprocess.run([os.path.join(work, name)], cwd=work, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True, timeout=60)
            got = [l for l in r.stdout.splitlines() if l.strip()]
            if r.returncode != 0 or got != want:
                print("FAILED: %s printed %r (status %d), want %r" % (name, got, r.returncode, want))
                failed += 1
    subprocess.run(["rm", "-rf", work])
    print("extrinsic prefixes: %d of %d cases compile" % (len(CASES) - failed, len(CASES)))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
