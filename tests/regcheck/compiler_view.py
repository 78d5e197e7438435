"""What gfortran makes of each program unit: the type, kind, length and
rank of every name, read from `gfortran -fdump-fortran-original
-fsyntax-only` of the plain source; and what the instrumented sources
register, read from their register_var calls (both call sets).
"""
import re
import subprocess

# gfortran's (TYPE KIND) -> the element type that holds it: the batch
# set's registration code and the newer set's type code.
ELEMENTS = {
    ("CHARACTER", 1): ("character", 0, 554),
    ("INTEGER", 4): ("integer", 1, 551),
    ("REAL", 4): ("real", 2, 552),
    ("INTEGER", 8): ("integer(8)", 3, 587),
    ("REAL", 8): ("double precision", 4, 553),
    ("LOGICAL", 4): ("logical", 5, 555),
    ("INTEGER", 1): ("integer(1)", 6, 589),
    ("INTEGER", 2): ("integer(2)", 7, 588),
}
BY_BATCH = {v[1]: v[0] for v in ELEMENTS.values()}
BY_NEWER = {v[2]: v[0] for v in ELEMENTS.values()}
BY_NEWER[561] = BY_BATCH[8] = "derived"
ATTR_CONSTANT = 0x200
# the key of a file's main program, named or not
PROGRAM = "%program"


class Name:
    """One symbol of a unit as the compiler sees it."""

    def __init__(self, name):
        self.name = name
        self.type = "UNKNOWN"
        self.kind = 0
        self.length = None  # characters: a number, '*' (assumed) or None (other)
        self.attrs = set()
        self.rank = 0
        self.shape = "AS_EXPLICIT"
        self.arglist = []

    def element(self):
        """The table's name of the element type, or None."""
        e = ELEMENTS.get((self.type, self.kind))
        return e[0] if e else None

    def is_constant(self):
        return "PARAMETER" in self.attrs

    def is_variable(self):
        return "VARIABLE" in self.attrs

    def left_out(self):
        """Why the table holds no entry for this variable (the README's
        list), or None."""
        a = self.attrs
        if "ALLOCATABLE" in a:
            return "allocatable"
        if "POINTER" in a or "CRAY-POINTER" in a or "CRAY-POINTEE" in a:
            return "pointer"
        if "OPTIONAL" in a:
            return "optional"
        if self.shape == "AS_ASSUMED_SIZE":
            return "assumed-size"
        if self.shape in ("AS_DEFERRED", "AS_ASSUMED_RANK"):
            return "deferred"
        if self.type in ("DERIVED", "CLASS"):
            return "derived"
        if self.type == "COMPLEX":
            return "complex"
        if self.element() is None:
            return "kind"
        if self.rank > 7:
            return "rank"
        return None

    def origin(self):
        """Where the name comes from, for the report."""
        a = self.attrs
        if "PARAMETER" in a:
            return "constant"
        if "FUNCTION" in a:
            return "function result"
        if "USE-ASSOC" in a:
            return "module"
        if "IN-COMMON" in a:
            return "common"
        if "DUMMY" in a:
            return "dummy"
        if "IMPLICIT-TYPE" in a:
            return "implicit"
        return "local"


class Unit:
    def __init__(self, name, depth):
        self.name = name
        self.depth = depth
        self.names = {}
        self.kind = "procedure"
        self.pure = False
        self.sfun_dummies = set()
        self.entry_dummies = set()

    def visible(self):
        """Names the registration rule counts: variables and named
        constants of the table's types, less what the README leaves out;
        [(Name, why left out or None)]."""
        out = []
        own_args = set()
        me = self.names.get(self.name)
        if me is not None:
            own_args = set(me.arglist)
        for n in self.names.values():
            if n.name.startswith("__") or n.name in self.sfun_dummies:
                continue
            if n.is_constant():
                out.append((n, n.left_out()))
            elif n.is_variable():
                why = n.left_out()
                if not why and self.depth > 0 and "IMPLICIT-TYPE" in n.attrs and not n.rank and \
                        not n.attrs & {"DUMMY", "IN-COMMON", "USE-ASSOC"}:
                    # a name a contained procedure uses undeclared may be
                    # its host's: the README leaves it out
                    why = "undeclared in a contained procedure"
                if not why and "DUMMY" in n.attrs and me is not None and n.name not in own_args:
                    why = "entry dummy"
                out.append((n, why))
            elif n.name == self.name and "FUNCTION" in n.attrs and n.type != "UNKNOWN":
                # a function without RESULT: its name is its result variable
                why = n.left_out()
                out.append((n, why))
        return out


SYMTREE = re.compile(r"^(\s*)symtree: '([^']+)'\s*\|\| symbol: '([^']+)'")
TYPESPEC = re.compile(r"^\s*type spec : \((\w+) ?(.*)\)\s*$")
ATTRS = re.compile(r"^\s*attributes: \((.*)\)\s*$")
ARRAY = re.compile(r"^\s*Array spec:\((\d+) \[\d+\] (\w+)")
PROC = re.compile(r"^(\s*)procedure name = (\S+)")
ARGS = re.compile(r"^\s*Formal arglist:(.*)$")


def parse_dump(text):
    """Units of a -fdump-fortran-original text, in order."""
    units = []
    unit = cur = None
    for line in text.splitlines():
        m = PROC.match(line)
        if m:
            unit = Unit(m.group(2).lower(), len(m.group(1)))
            units.append(unit)
            cur = None
            continue
        if unit is None:
            continue
        m = SYMTREE.match(line)
        if m:
            if m.group(2) != m.group(3):  # a rename: the local name is the symtree's
                cur = Name(m.group(2).lower())
            else:
                cur = Name(m.group(3).lower())
            unit.names[cur.name] = cur
            continue
        if line.strip() == "code:" or line.startswith("CONTAINS") or line.strip().startswith("CONTAINS"):
            cur = None
            continue
        if cur is None:
            continue
        m = TYPESPEC.match(line)
        if m:
            cur.type = m.group(1)
            rest = m.group(2).split()
            if cur.type == "CHARACTER":
                # (CHARACTER 12_8 1), (CHARACTER () 1), (CHARACTER (*) 1)
                if len(rest) >= 2:
                    cur.kind = int(rest[-1]) if rest[-1].isdigit() else 0
                    ln = rest[0]
                    mm = re.match(r"^(\d+)_\d+$", ln)
                    cur.length = int(mm.group(1)) if mm else "*"
            elif rest and rest[0].isdigit():
                cur.kind = int(rest[0])
            continue
        m = ATTRS.match(line)
        if m:
            cur.attrs = set(m.group(1).split())
            continue
        m = ARRAY.match(line)
        if m:
            cur.rank = int(m.group(1))
            cur.shape = m.group(2)
            continue
        m = ARGS.match(line)
        if m:
            cur.arglist = [a.lower() for a in m.group(1).split()]
    for u in units:
        me = u.names.get(u.name)
        if me is not None:
            if "PROGRAM" in me.attrs:
                u.kind = "program"
                u.names[PROGRAM] = me
                u.name = PROGRAM
            elif "MODULE" in me.attrs:
                u.kind = "module"
            elif "BLOCK-DATA" in me.attrs:
                u.kind = "block data"
            u.pure = "PURE" in me.attrs or "ELEMENTAL" in me.attrs
        for n in u.names.values():
            if "STATEMENT-PROC" in n.attrs:
                u.sfun_dummies.update(n.arglist)
    return units


def dump(path, cwd, flags=()):
    """The units of one plain source file; raises on a compiler failure."""
    p = subprocess.run(["gfortran", "-fdump-fortran-original", "-fsyntax-only", "-fallow-argument-mismatch",
                        "-I", cwd] + list(flags) + [path], cwd=cwd, stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)
    if p.returncode != 0:
        raise RuntimeError("gfortran -fsyntax-only %s: %s" % (path, p.stderr.decode("latin-1")[-400:]))
    return parse_dump(p.stdout.decode("latin-1"))


# ---------------------------------------------------------------------------
# The instrumented sources (fixed form, as the unparser prints them)

UNIT_HEAD = re.compile(
    r"^(?:(?:recursive|pure|elemental|impure|integer|real|logical|character|complex|double\s*precision"
    r"|double\s*complex|type\s*\(\s*\w+\s*\))(?:\s*(?:\*\s*\d+|\([^)]*\)))?\s+)*"
    r"(program|subroutine|function|module(?!\s+procedure)|block\s*data)\s+(\w+)", re.I)
UNIT_END = re.compile(r"^end\s*((program|subroutine|function|module|block\s*data)\b\s*\w*)?\s*$", re.I)
IFACE = re.compile(r"^(abstract\s+)?interface\b", re.I)
IFACE_END = re.compile(r"^end\s*interface\b", re.I)
BATCH_REG = re.compile(r"^call register_var \((\d+),ivar_id,([\w%]+),'(\w+)',(\d+),", re.I)
NEWER_REG = re.compile(r"^call register_var \((\d+),\w+,([\w%]+),\"(\w+)\"//char\(0\),(\d+),\"(\w+)\"//char\(0\),"
                       r"(\d+),", re.I)
HOOK = re.compile(r"^call hpf_server \((\d+),(?:\"(\w+)\"//char\(0\),\"([^\"]+)\"//char\(0\))?", re.I)


def fixed_statements(text):
    """(first line number, statement text, label) of a fixed-form source:
    continuation lines joined, comments left out."""
    out = []
    for k, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line[:1] in "cC*!" or line.lstrip().startswith("!"):
            continue
        if len(line) > 5 and line[:5].strip() == "" and line[5] not in " 0" and out:
            out[-1][1] += line[6:].rstrip()
            continue
        out.append([k, line[6:].strip() if len(line) > 6 else "", line[:5].strip()])
    return out


class Registration:
    def __init__(self, unit, name, code, ndims, attr, line):
        self.unit, self.name, self.code, self.ndims, self.attr, self.line = unit, name, code, ndims, attr, line


def instrumented(text, newer):
    """The registrations of an instrumented source, [Registration], and
    its hooks {line: (unit, file or None)}, units told apart by the unit
    headers and ENDs around them."""
    regs, hooks = [], {}
    stack = []
    iface = 0
    for line, st, _ in fixed_statements(text):
        s = st.strip()
        if IFACE.match(s):
            iface += 1
            continue
        if IFACE_END.match(s):
            iface = max(0, iface - 1)
            continue
        if iface:
            continue
        m = UNIT_HEAD.match(s)
        if m and not s.lower().startswith("end"):
            stack.append(PROGRAM if m.group(1).lower() == "program" else m.group(2).lower())
            continue
        if UNIT_END.match(s):
            if stack:
                stack.pop()
            continue
        unit = stack[-1] if stack else None
        m = (NEWER_REG if newer else BATCH_REG).match(s)
        if m:
            if newer:
                regs.append(Registration(unit, m.group(3).lower(), int(m.group(1)), int(m.group(4)),
                                         int(m.group(6)), line))
            else:
                regs.append(Registration(unit, m.group(3).lower(), int(m.group(1)), int(m.group(4)), 0, line))
            continue
        m = HOOK.match(s)
        if m:
            hooks[int(m.group(1))] = (unit, m.group(3))
    return regs, hooks
