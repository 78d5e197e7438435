"""The probe build: a copy of the plain sources that prints, before chosen
statements, every variable of the unit in full precision with a tag.

The probe writes on the standard error (unit 0), so that a point in a
function called from an output list of the program's own is no recursive
output. Each probe point k prints `@@p k` at every pass (until TOTAL passes of
all points together), and on its first PASSES passes each variable:
`@@s NAME extents` for an array, then `@@v NAME values`, or `@@L NAME`
for an array of more than MAX_ELEMENTS elements.

A function's result is the one local that -finit-local-zero leaves
unset: read before the function assigns it, it holds what an earlier
call left in that stack slot, the same in both runs of the probe. So
the probe fills it at the function's first statement with the byte that
MALLOC_PERTURB_ gives (0 when unset), as the heap is filled: the second
run then tells it unset as it tells the heap's unset values."""
import collections
import re

from compiler_view import fixed_statements

PASSES = 2
TOTAL = 200000
MAX_ELEMENTS = 20000

FORMATS = {
    "integer": "(a,*(1x,i0))", "integer(8)": "(a,*(1x,i0))", "integer(1)": "(a,*(1x,i0))",
    "integer(2)": "(a,*(1x,i0))", "real": "(a,*(1x,es16.8e3))", "double precision": "(a,*(1x,es25.17e3))",
    "logical": "(a,*(1x,l1))", "character": "(a,*(a))",
}
# statements before which nothing can be put
NOT_BEFORE = re.compile(r"^(else\b|elseif\b|case\b|end\s*(do|if|select|where|forall|block|interface|type|associate)\b"
                        r"|enddo\b|endif\b|contains\b|entry\b|format\b|data\b)", re.I)


def free_statements(text):
    """(first line, statement text, label) of a free-form source."""
    out, cont = [], False
    for k, line in enumerate(text.splitlines(), 1):
        code = strip_comment(line).rstrip()
        if not code.strip():
            continue
        body = code.strip()
        if cont:
            out[-1][1] += " " + body.lstrip("&")
        else:
            m = re.match(r"^(\d+)\s+(.*)$", body)
            out.append([k, m.group(2) if m else body, m.group(1) if m else ""])
        cont = body.endswith("&")
        if cont:
            out[-1][1] = out[-1][1][:-1]
    return out


def strip_comment(line):
    q = None
    for i, ch in enumerate(line):
        if q:
            if ch == q:
                q = None
        elif ch in "'\"":
            q = ch
        elif ch == "!":
            return line[:i]
    return line


def is_free(name):
    return name.lower().endswith((".f90", ".f95"))


def safe_lines(name, text):
    """Lines where a statement starts that a probe may stand before: no
    label, no second statement on the line, not a construct's inner or end
    line."""
    sts = free_statements(text) if is_free(name) else fixed_statements(text)
    raw = text.splitlines()
    out = set()
    for line, st, label in sts:
        if label or ";" in strip_comment(st) or NOT_BEFORE.match(st.strip()):
            continue
        src = raw[line - 1]
        if not is_free(name) and "\t" in src[:6]:
            continue
        out.add(line)
    return out


def choose_points(hooks_by_file, safe_by_file, per_unit=3):
    """Probe points per file: of each unit's hooked lines that a probe may
    stand before, the first, one from the middle and the last."""
    points = {}
    for f, hooks in hooks_by_file.items():
        units = {}
        for line, unit in sorted(hooks.items()):
            if line in safe_by_file.get(f, ()):
                units.setdefault(unit, []).append(line)
        chosen = []
        for unit, lines in units.items():
            pick = sorted({lines[0], lines[len(lines) // 2], lines[-1]})[:per_unit]
            chosen += [(line, unit) for line in pick]
        points[f] = sorted(chosen)
    return points


def printable(unit):
    """The unit's names that a probe prints: [(Name, element)]. A unit
    whose own names hide SIZE or SHAPE gets no arrays printed."""
    hides = any(n in unit.names and not "PROCEDURE" in unit.names[n].attrs for n in ("size", "shape"))
    out = []
    for n, why in unit.visible():
        if why or n.name == "hpfpon" or (hides and n.rank):
            continue
        out.append((n, n.element()))
    return out


def result_names(unit):
    """The names of a function's result: the RESULT variable, else the
    function's own name."""
    me = unit.names.get(unit.name)
    if me is None or "FUNCTION" not in me.attrs:
        return set()
    return {n.name for n in unit.names.values() if "RESULT" in n.attrs} or {me.name}


def fill_lines(unit, free):
    """The statements that fill the printed result of a function."""
    lines = []
    for n, _ in printable(unit):
        if n.name in result_names(unit):
            count = "storage_size(%s)/8" % n.name + ("*size(%s)" % n.name if n.rank else "")
            lines.append("call hpfpfl(%s, %s)" % (n.name, count))
    return indent(lines, free)


def probe_lines(k, names, free):
    """The statements that print one probe point's variables."""
    c = "&" if free else "\n     &"
    lines = ["if (hpfpon(%d)) then" % k]
    for n, el in names:
        tag = "'@@v '//%s'%s%s'" % (c, n.name, " " if el == "character" else "")
        value = ("'|'//%s//'|'" % n.name) if el == "character" else n.name
        w = "write(0,'%s') %s,%s%s" % (FORMATS[el], tag, c, value)
        if n.rank:
            lines += ["if (size(%s) .le. %d) then" % (n.name, MAX_ELEMENTS),
                      "write(0,'(a,*(1x,i0))') '@@s '//%s'%s', shape(%s)" % (c, n.name, n.name),
                      w, "else", "write(0,'(a)') '@@L %s'" % n.name, "end if"]
        else:
            lines.append(w)
    lines.append("end if")
    return indent(lines, free)


def indent(lines, free):
    if free:
        return [l.replace("&", "&\n") for l in lines]
    return ["      " + l for l in lines]


def first_hooks(hooks):
    """{unit: its first hooked line}: its first executable statement."""
    first = {}
    for line, unit in sorted(hooks.items()):
        first.setdefault(unit, line)
    return first


def declaration_lines(name, text, hooks, units):
    """{line: unit}: where each unit gets the probe's declaration, before
    its first executable statement (its first hooked line) or before the
    statement functions that stand ahead of it."""
    sts = free_statements(text) if is_free(name) else fixed_statements(text)
    index = {st[0]: k for k, st in enumerate(sts)}
    out = {}
    for unit, line in first_hooks(hooks).items():
        u = units.get(unit)
        if u is None or line not in index:
            continue
        sfuns = {n.name for n in u.names.values() if "STATEMENT-PROC" in n.attrs}
        at = line
        j = index[line] - 1
        while j >= 0:
            t = sts[j][1].strip().lower()
            m = re.match(r"^(\w+)\s*\(", t)
            if m and m.group(1) in sfuns and "=" in t:
                at = sts[j][0]
            elif not re.match(r"^(data|format)\b", t):
                break
            j -= 1
        out[at] = unit
    return out


def probe_source(name, text, points, units, first_id, hooks):
    """The probed text of one source file and {probe id: (line, unit)}."""
    free = is_free(name)
    raw = text.splitlines()
    ids = {}
    at = collections.defaultdict(list)
    k = first_id
    used = set()
    for line, unit in points:
        u = units.get(unit)
        if u is None:
            continue
        ids[k] = (line, unit)
        at[line] += probe_lines(k, printable(u), free)
        used.add(unit)
        k += 1
    first = first_hooks(hooks)
    for unit in used:
        if unit in first:
            at[first[unit]] = fill_lines(units[unit], free) + at[first[unit]]
    for line, unit in declaration_lines(name, text, hooks, units).items():
        if unit in used:
            at[line] = indent(["logical hpfpon", "external hpfpon"], free) + at[line]
    out = []
    for n, l in enumerate(raw, 1):
        if n in at:
            out.extend(at[n])
        out.append(l)
    return "\n".join(out) + "\n", ids


def counter_source(n):
    return """      logical function hpfpon(k)
      integer k, cnt(%d), ntot
      save cnt, ntot
      data cnt /%d*0/, ntot /0/
      hpfpon = .false.
      ntot = ntot + 1
      if (ntot .gt. %d) return
      cnt(k) = cnt(k) + 1
      write(0,'(a,i0)') '@@p ', k
      hpfpon = cnt(k) .le. %d
      end
      subroutine hpfpfl(x, n)
      integer n, i, v, st
      integer*1 x(n)
      character*8 s
      v = 0
      call get_environment_variable('MALLOC_PERTURB_', s, status=st)
      if (st .eq. 0) read (s, *, iostat=st) v
      if (st .ne. 0) v = 0
      v = iand(v, 255)
      if (v .gt. 127) v = v - 256
      do i = 1, n
         x(i) = int(v, 1)
      end do
      end
""" % (max(n, 1), max(n, 1), TOTAL, PASSES)


class Event:
    def __init__(self, pid):
        self.pid = pid
        self.values = {}  # name -> (extents or None, text) ; text None: too large
        self.shapes = {}


def events(output):
    """The probe's passes in order, from its printed lines."""
    out = []
    for line in output.splitlines():
        if not line.startswith("@@"):
            continue
        if line.startswith("@@p "):
            out.append(Event(int(line[4:])))
        elif out and line.startswith("@@v "):
            rest = line[4:]
            name, _, val = rest.partition(" ")
            out[-1].values[name] = val
        elif out and line.startswith("@@s "):
            f = line[4:].split()
            out[-1].shapes[f[0]] = [int(x) for x in f[1:]]
        elif out and line.startswith("@@L "):
            out[-1].values[line[4:].strip()] = None
    return out
