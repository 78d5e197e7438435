#!/usr/bin/env python3
"""Writes the HPF library of the run-time stand-in (platform/linked/hpfrt):
the specific procedures of every family, one module a family
(hpf_library_<family>.f90), and module hpf_library (hpf_library_generic.f90),
which gathers them under their generic names. The tables below say which
types, kinds and ranks each family serves. With --check, fails when the
checked-in files differ."""
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "platform", "linked", "hpfrt")
HEAD = "! Written by scripts/gen_hpf_library.py: edit the generator, not this file.\n"

# (suffix, declaration) of each type served
I = [("i4", "integer(4)"), ("i8", "integer(8)")]
R = [("r4", "real(4)"), ("r8", "real(8)")]
C = [("c4", "complex(4)"), ("c8", "complex(8)")]
L = [("l4", "logical(4)")]
CH = [("ch", "character(len=*)")]
BIT_KINDS = [("i1", "integer(1)"), ("i2", "integer(2)")] + I

RANKS = range(1, 8)
# the (array rank, base rank) pairs of the scatter functions: every pair
# up to rank 3, and equal ranks beyond
SCATTER_RANKS = [(a, b) for a in range(1, 4) for b in range(1, 4)] + [(r, r) for r in range(4, 8)]

# Combining operations: name -> (types, value argument, masked, identity,
# combination of acc and x). The identity and combination are Fortran with
# T standing for the kind's sample value (acc).
def ident_max(t):
    return "-huge(acc) - 1" if t[0] == "i" else "-huge(acc)"


OPS = {
    "sum": (I + R + C, "array", True, lambda t: "0", "acc + x"),
    "product": (I + R + C, "array", True, lambda t: "1", "acc * x"),
    "maxval": (I + R, "array", True, ident_max, "max(acc, x)"),
    "minval": (I + R, "array", True, lambda t: "huge(acc)", "min(acc, x)"),
    "iall": (I, "array", True, lambda t: "not(0_%s)" % t[1:], "iand(acc, x)"),
    "iany": (I, "array", True, lambda t: "0", "ior(acc, x)"),
    "iparity": (I, "array", True, lambda t: "0", "ieor(acc, x)"),
    "all": (L, "mask", False, lambda t: ".true.", "acc .and. x"),
    "any": (L, "mask", False, lambda t: ".false.", "acc .or. x"),
    "parity": (L, "mask", False, lambda t: ".false.", "acc .neqv. x"),
    "count": (L, "mask", False, lambda t: "0", "acc + merge(1, 0, x)"),
    "copy": (I + R + C + L, "array", False, None, "x"),
}
SCATTER_COPY_TYPES = I + R + C + L
OPS_ORDER = ["all", "any", "copy", "count", "iall", "iany", "iparity", "maxval", "minval", "parity",
             "product", "sum"]


def decl(t):
    return dict(I + R + C + L + CH + BIT_KINDS)[t]


def result_decl(op, t):
    """The type of a scan's or scatter's result and accumulator."""
    return "integer" if op == "count" else decl(t)


def dims(r):
    return "(" + ",".join([":"] * r) + ")"


def sizes(name, r):
    return "(" + ", ".join("size(%s, %d)" % (name, d) for d in range(1, r + 1)) + ")"


def wrap(lines):
    """Fortran free-form lines, long ones continued."""
    out = []
    for line in lines:
        while len(line) > 120:
            cut = line.rindex(", ", 0, 110) + 2
            out.append(line[:cut] + "&")
            line = "      & " + line[cut:].lstrip()
        out.append(line)
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------- scans
def scan_kernel(op, t):
    ops = OPS[op]
    rd = result_decl(op, t)
    L_ = []
    L_.append("  subroutine k_%s_%s(a, r, n, sh, rk, dim, mask, segment, exclusive, suffix, what)" % (op, t))
    L_.append("    integer, intent(in) :: n, sh(7), rk")
    L_.append("    %s, intent(in) :: a(n)" % decl(t))
    L_.append("    %s, intent(out) :: r(n)" % rd)
    L_.append("    integer, intent(in), optional :: dim")
    L_.append("    logical, intent(in), optional :: mask(n), segment(n), exclusive")
    L_.append("    logical, intent(in) :: suffix")
    L_.append("    character(len=*), intent(in) :: what")
    L_.append("    integer :: stride, extent, outer, i, o, k, p, q, step, first")
    L_.append("    logical :: excl, take")
    L_.append("    %s :: acc" % rd)
    L_.append("    %s :: x" % decl(t))
    L_.append("    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)")
    L_.append("    excl = .false.")
    L_.append("    if (present(exclusive)) excl = exclusive")
    L_.append("    step = stride")
    L_.append("    if (suffix) step = -stride")
    L_.append("    do o = 0, outer - 1")
    L_.append("      do i = 0, stride - 1")
    L_.append("        first = 1 + i + o * stride * extent")
    L_.append("        if (suffix) first = first + (extent - 1) * stride")
    L_.append("        q = first")
    L_.append("        do k = 0, extent - 1")
    L_.append("          p = first + k * step")
    if op == "copy":
        L_.append("          if (k == 0) acc = a(p)")
        L_.append("          if (present(segment) .and. k > 0) then")
        L_.append("            if (segment(p) .neqv. segment(q)) acc = a(p)")
        L_.append("          end if")
        L_.append("          r(p) = acc")
    else:
        ident = ops[3](t)
        L_.append("          if (k == 0) acc = %s" % ident)
        L_.append("          if (present(segment) .and. k > 0) then")
        L_.append("            if (segment(p) .neqv. segment(q)) acc = %s" % ident)
        L_.append("          end if")
        L_.append("          take = .true.")
        L_.append("          if (present(mask)) take = mask(p)")
        L_.append("          if (excl) r(p) = acc")
        L_.append("          x = a(p)")
        L_.append("          if (take) acc = %s" % ops[4])
        L_.append("          if (.not. excl) r(p) = acc")
    L_.append("          q = p")
    L_.append("        end do")
    L_.append("      end do")
    L_.append("    end do")
    L_.append("  end subroutine")
    return L_


# A MASK conformable with the array may be a scalar: the forms that take
# one (a required MASK, so that the generic tells them apart) spread it
# over the array's elements.
def scalar_mask_lines(value):
    return ["    logical, intent(in) :: mask",
            "    logical :: m(size(%s))" % value]


def scan_wrapper(op, t, r, suffix, scalar_mask=False):
    kind = "suffix" if suffix else "prefix"
    name = "%s_%s_%s_%d%s" % (op, kind, t, r, "_sm" if scalar_mask else "")
    value, masked = OPS[op][1], OPS[op][2]
    args = [value, "dim"]
    if masked:
        args.append("mask")
    args.append("segment")
    if op != "copy":
        args.append("exclusive")
    L_ = ["  function %s(%s) result(r)" % (name, ", ".join(args))]
    L_.append("    %s, intent(in) :: %s%s" % (decl(t), value, dims(r)))
    L_.append("    integer, intent(in), optional :: dim")
    opt = (["mask"] if masked and not scalar_mask else []) + ["segment"]
    L_.append("    logical, intent(in), optional :: %s" % ", ".join(o + dims(r) for o in opt))
    if scalar_mask:
        L_ += scalar_mask_lines(value)
    if op != "copy":
        L_.append("    logical, intent(in), optional :: exclusive")
    L_.append("    %s :: r%s" % (result_decl(op, t), sizes(value, r)))
    what = "%s_%s" % (op.upper(), kind.upper())
    for o in opt:
        L_.append("    if (present(%s)) call same_shape(shape(%s), shape(%s), '%s', '%s')"
                  % (o, value, o, what, o.upper()))
    if scalar_mask:
        L_.append("    m = mask")
    call_args = [value, "r", "size(%s)" % value, "shape7(shape(%s))" % value, str(r), "dim",
                 ("m" if scalar_mask else "mask") if masked else "", "segment",
                 "exclusive" if op != "copy" else "", ".true." if suffix else ".false.", "'%s'" % what]
    names = ["a", "r", "n", "sh", "rk", "dim", "mask", "segment", "exclusive", "suffix", "what"]
    call = ", ".join(a if n in ("a", "r", "n", "sh", "rk") else "%s=%s" % (n, a)
                     for n, a in zip(names, call_args) if a)
    L_.append("    call k_%s_%s(%s)" % (op, t, call))
    L_.append("  end function")
    return name, L_


# ---------------------------------------------------------------- scatters
def scatter_kernel(op, t):
    ops = OPS[op]
    rd = result_decl(op, t)
    L_ = ["  subroutine ks_%s_%s(a, r, m, nb, shb, rb, ix, mask, what)" % (op, t)]
    L_.append("    integer, intent(in) :: m, nb, shb(7), rb, ix(m, rb)")
    L_.append("    %s, intent(in) :: a(m)" % decl(t))
    L_.append("    %s, intent(inout) :: r(nb)" % rd)
    L_.append("    logical, intent(in), optional :: mask(m)")
    L_.append("    character(len=*), intent(in) :: what")
    L_.append("    integer :: j, p")
    L_.append("    %s :: acc" % rd)
    L_.append("    %s :: x" % decl(t))
    L_.append("    do j = 1, m")
    L_.append("      if (present(mask)) then")
    L_.append("        if (.not. mask(j)) cycle")
    L_.append("      end if")
    L_.append("      p = scatter_offset(ix, m, j, shb, rb, what)")
    L_.append("      acc = r(p)")
    L_.append("      x = a(j)")
    L_.append("      r(p) = %s" % ops[4])
    L_.append("    end do")
    L_.append("  end subroutine")
    return L_


def scatter_masked(op):
    return op not in ("all", "any", "parity", "count")


def scatter_wrapper(op, t, ra, rb, scalar_mask=False):
    name = "%s_scatter_%s_%d_%d%s" % (op, t, ra, rb, "_sm" if scalar_mask else "")
    value, masked = OPS[op][1], scatter_masked(op)
    indx = ["indx%d" % d for d in range(1, rb + 1)]
    args = [value, "base"] + indx + (["mask"] if masked else [])
    rd = result_decl(op, t)
    what = "%s_SCATTER" % op.upper()
    L_ = ["  function %s(%s) result(r)" % (name, ", ".join(args))]
    L_.append("    %s, intent(in) :: %s%s" % (decl(t), value, dims(ra)))
    L_.append("    %s, intent(in) :: base%s" % (rd, dims(rb)))
    L_.append("    integer, intent(in) :: %s" % ", ".join(x + dims(ra) for x in indx))
    if scalar_mask:
        L_ += scalar_mask_lines(value)
    elif masked:
        L_.append("    logical, intent(in), optional :: mask%s" % dims(ra))
    L_.append("    %s :: r%s" % (rd, sizes("base", rb)))
    L_.append("    integer :: ix(size(%s), %d)" % (value, rb))
    for d, x in enumerate(indx, 1):
        L_.append("    call same_shape(shape(%s), shape(%s), '%s', '%s')" % (value, x, what, x.upper()))
        L_.append("    ix(:, %d) = reshape(%s, [size(%s)])" % (d, x, value))
    if scalar_mask:
        L_.append("    m = mask")
    elif masked:
        L_.append("    if (present(mask)) call same_shape(shape(%s), shape(mask), '%s', 'MASK')" % (value, what))
    L_.append("    r = base")
    L_.append("    call ks_%s_%s(%s, r, size(%s), size(base), shape7(shape(base)), %d, ix, %swhat='%s')"
              % (op, t, value, value, rb, ("mask=m, " if scalar_mask else "mask=mask, ") if masked else "", what))
    L_.append("  end function")
    return name, L_


# ---------------------------------------------------------------- sorting
SORT_TYPES = I + R + CH


def sort_kernel(t):
    """k_grade_<t>: the stable ranking of each line (along dim, or the whole
    array in array element order) as positions 1.. along the line."""
    elem = "character(len=len(a))" if t == "ch" else decl(t)
    L_ = ["  subroutine k_grade_%s(a, perm, n, sh, rk, dim, down, what)" % t]
    L_.append("    integer, intent(in) :: n, sh(7), rk")
    L_.append("    %s, intent(in) :: a(n)" % decl(t))
    L_.append("    integer, intent(out) :: perm(n)")
    L_.append("    integer, intent(in), optional :: dim")
    L_.append("    logical, intent(in) :: down")
    L_.append("    character(len=*), intent(in) :: what")
    L_.append("    integer :: stride, extent, outer, i, o, k, first")
    L_.append("    integer, allocatable :: idx(:), tmp(:)")
    L_.append("    %s, allocatable :: v(:)" % elem)
    L_.append("    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)")
    L_.append("    allocate(idx(extent), tmp(extent), v(extent))")
    L_.append("    do o = 0, outer - 1")
    L_.append("      do i = 0, stride - 1")
    L_.append("        first = 1 + i + o * stride * extent")
    L_.append("        do k = 1, extent")
    L_.append("          v(k) = a(first + (k - 1) * stride)")
    L_.append("          idx(k) = k")
    L_.append("        end do")
    L_.append("        call merge_sort_%s(v, idx, tmp, extent, down)" % t)
    L_.append("        do k = 1, extent")
    L_.append("          perm(first + (k - 1) * stride) = idx(k)")
    L_.append("        end do")
    L_.append("      end do")
    L_.append("    end do")
    L_.append("  end subroutine")
    L_.append("")
    L_.append("  ! Stable bottom-up merge sort of idx by v(idx).")
    L_.append("  subroutine merge_sort_%s(v, idx, tmp, n, down)" % t)
    L_.append("    integer, intent(in) :: n")
    L_.append("    %s, intent(in) :: v(n)" % decl(t))
    L_.append("    integer, intent(inout) :: idx(n), tmp(n)")
    L_.append("    logical, intent(in) :: down")
    L_.append("    integer :: width, lo, mid, hi, i, j, k")
    L_.append("    logical :: right")
    L_.append("    width = 1")
    L_.append("    do while (width < n)")
    L_.append("      lo = 1")
    L_.append("      do while (lo <= n)")
    L_.append("        mid = min(lo + width, n + 1)")
    L_.append("        hi = min(lo + 2 * width, n + 1)")
    L_.append("        i = lo")
    L_.append("        j = mid")
    L_.append("        do k = lo, hi - 1")
    L_.append("          if (i >= mid) then")
    L_.append("            right = .true.")
    L_.append("          else if (j >= hi) then")
    L_.append("            right = .false.")
    L_.append("          else if (down) then")
    L_.append("            right = v(idx(j)) > v(idx(i))")
    L_.append("          else")
    L_.append("            right = v(idx(j)) < v(idx(i))")
    L_.append("          end if")
    L_.append("          if (right) then")
    L_.append("            tmp(k) = idx(j)")
    L_.append("            j = j + 1")
    L_.append("          else")
    L_.append("            tmp(k) = idx(i)")
    L_.append("            i = i + 1")
    L_.append("          end if")
    L_.append("        end do")
    L_.append("        lo = hi")
    L_.append("      end do")
    L_.append("      idx = tmp")
    L_.append("      width = 2 * width")
    L_.append("    end do")
    L_.append("  end subroutine")
    return L_


def grade_wrappers(t, r, down):
    kind = "down" if down else "up"
    what = "GRADE_" + kind.upper()
    flag = ".true." if down else ".false."
    n1 = "grade_%s_%s_%d" % (kind, t, r)
    w1 = ["  function %s(array) result(r)" % n1,
          "    %s, intent(in) :: array%s" % (decl(t), dims(r)),
          "    integer :: r(%d, size(array))" % r,
          "    integer :: perm(size(array)), k",
          "    call k_grade_%s(array, perm, size(array), shape7(shape(array)), %d, down=%s, what='%s')"
          % (t, r, flag, what),
          "    do k = 1, size(array)",
          "      r(:, k) = subscripts(perm(k), shape(array))",
          "    end do",
          "  end function"]
    n2 = "grade_%s_dim_%s_%d" % (kind, t, r)
    w2 = ["  function %s(array, dim) result(r)" % n2,
          "    %s, intent(in) :: array%s" % (decl(t), dims(r)),
          "    integer, intent(in) :: dim",
          "    integer :: r%s" % sizes("array", r),
          "    call k_grade_%s(array, r, size(array), shape7(shape(array)), %d, dim, %s, '%s')"
          % (t, r, flag, what),
          "  end function"]
    return [(n1, w1), (n2, w2)]


def sort_wrapper(t, r, down):
    kind = "down" if down else "up"
    what = "SORT_" + kind.upper()
    name = "sort_%s_%s_%d" % (kind, t, r)
    rd = "character(len=len(array))" if t == "ch" else decl(t)
    L_ = ["  function %s(array, dim) result(r)" % name,
          "    %s, intent(in) :: array%s" % (decl(t), dims(r)),
          "    integer, intent(in), optional :: dim",
          "    %s :: r%s" % (rd, sizes("array", r)),
          "    integer :: perm%s" % sizes("array", r),
          "    call k_grade_%s(array, perm, size(array), shape7(shape(array)), %d, dim, %s, '%s')"
          % (t, r, ".true." if down else ".false.", what),
          "    call k_place_%s(array, perm, r, size(array), shape7(shape(array)), %d, dim, '%s')" % (t, r, what),
          "  end function"]
    return name, L_


def place_kernel(t):
    """k_place_<t>: each line of r is its line of a in the order perm gives."""
    return ["  subroutine k_place_%s(a, perm, r, n, sh, rk, dim, what)" % t,
            "    integer, intent(in) :: n, sh(7), rk, perm(n)",
            "    %s, intent(in) :: a(n)" % decl(t),
            "    %s, intent(out) :: r(n)" % decl(t),
            "    integer, intent(in), optional :: dim",
            "    character(len=*), intent(in) :: what",
            "    integer :: stride, extent, outer, i, o, k, first",
            "    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)",
            "    do o = 0, outer - 1",
            "      do i = 0, stride - 1",
            "        first = 1 + i + o * stride * extent",
            "        do k = 0, extent - 1",
            "          r(first + k * stride) = a(first + (perm(first + k * stride) - 1) * stride)",
            "        end do",
            "      end do",
            "    end do",
            "  end subroutine"]


# ---------------------------------------------------------------- reductions
RED_OPS = {"iall": "iall", "iany": "iany", "iparity": "iparity", "parity": "parity"}


def reduce_kernel(op, t):
    """kr_<op>_<t>: the combination of each line (along dim, or of the whole
    array) into r, in array element order of the lines."""
    ident, comb = OPS[op][3](t), OPS[op][4]
    return ["  subroutine kr_%s_%s(a, r, n, sh, rk, dim, mask, what)" % (op, t),
            "    integer, intent(in) :: n, sh(7), rk",
            "    %s, intent(in) :: a(n)" % decl(t),
            "    %s, intent(out) :: r(*)" % decl(t),
            "    integer, intent(in), optional :: dim",
            "    logical, intent(in), optional :: mask(n)",
            "    character(len=*), intent(in) :: what",
            "    integer :: stride, extent, outer, i, o, k, p",
            "    %s :: acc, x" % decl(t),
            "    call scan_geometry(n, sh, rk, dim, what, stride, extent, outer)",
            "    do o = 0, outer - 1",
            "      do i = 0, stride - 1",
            "        acc = %s" % ident,
            "        do k = 0, extent - 1",
            "          p = 1 + i + (o * extent + k) * stride",
            "          if (present(mask)) then",
            "            if (.not. mask(p)) cycle",
            "          end if",
            "          x = a(p)",
            "          acc = %s" % comb,
            "        end do",
            "        r(1 + i + o * stride) = acc",
            "      end do",
            "    end do",
            "  end subroutine"]


def reduce_wrappers(op, t, r, scalar_mask=False):
    """IALL, IANY, IPARITY (array, dim, mask) and PARITY (mask, dim): the
    form without DIM (a scalar) and the one with it (rank r - 1)."""
    value = "mask" if op == "parity" else "array"
    masked = op != "parity"
    what = op.upper()
    args = value + (", mask" if masked else "")
    geometry = "%s, one, size(%s), shape7(shape(%s)), %d" % (value, value, value, r)
    out = []
    for with_dim in (False, True):
        name = "%s_%s%s_%d%s" % (op, "dim_" if with_dim else "", t, r, "_sm" if scalar_mask else "")
        w = ["  function %s(%s) result(r)" % (name, args.replace(value, value + ", dim") if with_dim else args),
             "    %s, intent(in) :: %s%s" % (decl(t), value, dims(r))]
        if with_dim:
            w.append("    integer, intent(in) :: dim")
        if scalar_mask:
            w += scalar_mask_lines(value)
        elif masked:
            w.append("    logical, intent(in), optional :: mask%s" % dims(r))
        if with_dim and r > 1:
            shape = ", ".join("size(%s, merge(%d, %d, dim > %d))" % (value, d, d + 1, d) for d in range(1, r))
            w.append("    %s :: r(%s)" % (decl(t), shape))
        else:
            w.append("    %s :: r, one(1)" % decl(t))
        if scalar_mask:
            w.append("    m = mask")
        elif masked:
            w.append("    if (present(mask)) call same_shape(shape(array), shape(mask), '%s', 'MASK')" % what)
        call = "    call kr_%s_%s(%s, %s%s'%s')" % (op, t, geometry, "dim=dim, " if with_dim else "",
                                                   ("mask=m, what=" if scalar_mask else "mask=mask, what=")
                                                   if masked else "what=", what)
        if with_dim and r > 1:
            call = call.replace(", one,", ", r,")
            w.append(call)
        else:
            w += [call, "    r = one(1)"]
        w.append("  end function")
        out.append((name, w))
    return out


def bit_functions(t):
    d = decl(t)
    out = []
    for fn, body in (("leadz", "leadz(i)"), ("popcnt", "popcnt(i)"), ("poppar", "poppar(i)"),
                     ("ilen", "bit_size(i) - leadz(merge(i, not(i), i >= 0))")):
        name = "%s_%s" % (fn, t)
        out.append((fn, name, ["  elemental integer function %s(i)" % name,
                               "    %s, intent(in) :: i" % d,
                               "    %s = %s" % (name, body),
                               "  end function"]))
    return out


# ---------------------------------------------------------------- files
def module(name, comment, body, uses=("hpf_library_support",)):
    text = HEAD + comment + "module %s\n" % name
    for u in uses:
        text += "  use %s\n" % u
    text += "  implicit none\ncontains\n\n"
    text += "\n".join(wrap(b) for b in body)
    text += "end module %s\n" % name
    return text


def generate():
    generic = {}  # generic name -> specific names, in order
    files = {}

    def add(gname, sname):
        generic.setdefault(gname, []).append(sname)

    # kernels, in a file of their own: a compiler that inlined them into
    # every wrapper would take minutes
    body = []
    for op in OPS_ORDER:
        for t, _ in OPS[op][0]:
            body.append(scan_kernel(op, t))
    for op in OPS_ORDER:
        for t, _ in (SCATTER_COPY_TYPES if op == "copy" else OPS[op][0]):
            body.append(scatter_kernel(op, t))
    for t, _ in SORT_TYPES:
        body.append(sort_kernel(t))
        body.append(place_kernel(t))
    for op in RED_OPS:
        for t, _ in OPS[op][0]:
            body.append(reduce_kernel(op, t))
    files["hpf_library_kernels.f90"] = module(
        "hpf_library_kernels", "! The work of every family on its arrays' elements in array element\n"
        "! order: the wrappers of each family give these every rank.\n", body)
    uses = ("hpf_library_support", "hpf_library_kernels")

    # scans
    body = []
    for op in OPS_ORDER:
        for suffix in (False, True):
            for t, _ in OPS[op][0]:
                for r in RANKS:
                    for sm in (False, True) if OPS[op][2] else (False,):
                        name, w = scan_wrapper(op, t, r, suffix, sm)
                        add("%s_%s" % (op, "suffix" if suffix else "prefix"), name)
                        body.append(w)
    files["hpf_library_scan.f90"] = module(
        "hpf_library_scan", "! The prefix and suffix functions.\n", body, uses)

    # scatters
    body = []
    for op in OPS_ORDER:
        for t, _ in (SCATTER_COPY_TYPES if op == "copy" else OPS[op][0]):
            for ra, rb in SCATTER_RANKS:
                for sm in (False, True) if scatter_masked(op) else (False,):
                    name, w = scatter_wrapper(op, t, ra, rb, sm)
                    add("%s_scatter" % op, name)
                    body.append(w)
    files["hpf_library_scatter.f90"] = module(
        "hpf_library_scatter", "! The combining scatter functions. Where several elements go to one\n"
        "! element of the base, COPY_SCATTER keeps the last in array element order.\n", body, uses)

    # sorting
    body = []
    for down in (False, True):
        for t, _ in SORT_TYPES:
            for r in RANKS:
                for n, w in grade_wrappers(t, r, down):
                    add("grade_" + ("down" if down else "up"), n)
                    body.append(w)
                n, w = sort_wrapper(t, r, down)
                add("sort_" + ("down" if down else "up"), n)
                body.append(w)
    files["hpf_library_sort.f90"] = module(
        "hpf_library_sort", "! Grading and sorting, stable: equal elements keep their order.\n", body, uses)

    # reductions and bit functions
    body = []
    for op, types in (("iall", I), ("iany", I), ("iparity", I), ("parity", L)):
        for t, _ in types:
            for r in RANKS:
                for sm in (False, True) if op != "parity" else (False,):
                    for n, w in reduce_wrappers(op, t, r, sm):
                        add(op, n)
                        body.append(w)
    for t, _ in BIT_KINDS:
        for fn, n, w in bit_functions(t):
            add(fn, n)
            body.append(w)
    files["hpf_library_reduce.f90"] = module(
        "hpf_library_reduce", "! The reduction functions and the bit functions.\n", body, uses)

    # the module the programs use
    text = HEAD + ("! What HPF sources get with USE HPF_LIBRARY: the library's generic names\n"
                   "! over the specific procedures of each family, and the inquiry routines.\n")
    text += "module hpf_library\n"
    for m in ("hpf_library_inquiry", "hpf_library_scan", "hpf_library_scatter", "hpf_library_sort",
              "hpf_library_reduce"):
        text += "  use %s\n" % m
    text += "  implicit none\n  private\n"
    inquiry = ["number_of_processors", "processors_shape", "hpf_alignment", "hpf_template",
               "hpf_distribution", "hpf_map_array", "hpf_number_mapped"]
    names = inquiry + sorted(generic)
    text += wrap(["  public :: " + ", ".join(names)])
    for g in sorted(generic):
        text += "  interface %s\n" % g
        text += wrap(["    module procedure " + ", ".join(generic[g])])
        text += "  end interface\n"
    text += "end module hpf_library\n"
    files["hpf_library_generic.f90"] = text
    return files


def main():
    files = generate()
    check = "--check" in sys.argv[1:]
    stale = []
    for name, text in sorted(files.items()):
        path = os.path.join(OUT, name)
        if check:
            try:
                with open(path) as f:
                    if f.read() != text:
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            with open(path, "w") as f:
                f.write(text)
    if stale:
        print("out of date (run scripts/gen_hpf_library.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
