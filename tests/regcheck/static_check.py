"""The static registration check: every registration an instrumented unit
makes against the type, kind and rank gfortran gives that name in that
unit, and every variable of a type the table holds that the unit does not
register."""
import collections

from compiler_view import ATTR_CONSTANT, BY_BATCH, BY_NEWER, ELEMENTS

# code -> gfortran's (type, kind), for each call set
TYPE_OF = {False: {v[1]: k for k, v in ELEMENTS.items()}, True: {v[2]: k for k, v in ELEMENTS.items()}}


class Tally:
    """Counts and a few examples of each finding."""

    def __init__(self):
        self.counts = collections.Counter()
        self.examples = collections.defaultdict(list)

    def add(self, key, example=None, n=1):
        self.counts[key] += n
        if example and len(self.examples[key]) < 4:
            self.examples[key].append(example)

    def merge(self, other):
        self.counts.update(other.counts)
        for k, v in other.examples.items():
            room = 4 - len(self.examples[k])
            if room > 0:
                self.examples[k].extend(v[:room])


# the findings that fail the check; the others are counted
FAULTS = ("wrong type", "wrong rank", "constant writable", "variable read-only", "not a variable", "unknown name",
          "left-out kind registered")


def by_name(units):
    out = {}
    for u in units:
        out.setdefault(u.name, u)
    return out


def compiled_code(code, newer, kind):
    """The code a registration written with code has once pghpf, under flags
    that change kinds, takes it from the variable's kind: the entry of the
    code's type and that kind (CHARACTER keeps its code); None where there
    is none, and the run time refuses it."""
    t = TYPE_OF[newer].get(code)
    if t is None or t[0] == "CHARACTER":
        return code
    e = ELEMENTS.get((t[0], kind))
    return None if e is None else e[2 if newer else 1]


def check_file(prog, fname, units, regs, newer, tally, kinds=False):
    """One source file of a program with one call set; kinds: built with
    flags that change kinds."""
    where = lambda u, n: "%s: %s %s in %s" % (prog, fname, n, u)
    table = BY_NEWER if newer else BY_BATCH
    known = by_name(units)
    registered = collections.defaultdict(set)
    for r in regs:
        tally.add("registrations")
        u = known.get(r.unit)
        if u is None:
            tally.add("unknown name", where(r.unit, r.name) + " (no such unit)")
            continue
        registered[r.unit].add(r.name)
        n = u.names.get(r.name)
        if n is None:
            tally.add("unknown name", where(r.unit, r.name))
            continue
        code = r.code
        if kinds and n.kind is not None:
            code = compiled_code(r.code, newer, n.kind)
            if code is None:
                registered[r.unit].discard(r.name)
                continue
        got = table.get(code, "code %d" % code)
        if not (n.is_variable() or n.is_constant() or (n.name == u.name and "FUNCTION" in n.attrs)):
            tally.add("not a variable", where(r.unit, r.name) + " registered as %s" % got)
            continue
        want = n.element()
        if n.is_constant() and (not newer or not (r.attr & ATTR_CONSTANT)):
            tally.add("constant writable", where(r.unit, r.name) + " (registered as %s)" % got)
        if newer and n.is_variable() and (r.attr & ATTR_CONSTANT):
            tally.add("variable read-only", where(r.unit, r.name))
        why = n.left_out()
        if why and why in ("complex", "kind", "derived") and got != "derived":
            tally.add("left-out kind registered", where(r.unit, r.name) + " %s %d registered as %s"
                      % (n.type, n.kind, got))
            continue
        if want is not None and got != want:
            tally.add("wrong type", where(r.unit, r.name) + ": %s registered as %s" % (want, got))
        if r.ndims != n.rank and not why:
            tally.add("wrong rank", where(r.unit, r.name) + ": rank %d registered as %d" % (n.rank, r.ndims))
    for u in units:
        if u.kind in ("module", "block data") or u.pure:
            continue
        for n, why in u.visible():
            if n.is_constant():
                if not why and newer:
                    tally.add("constants")
                    if n.name not in registered[u.name]:
                        tally.add("constant unregistered", where(u.name, n.name))
                continue
            if why:
                tally.add("left out: " + why)
                continue
            tally.add("variables")
            if n.name not in registered[u.name]:
                tally.add("unregistered", where(u.name, n.name) + " (%s, %s)" % (n.element(), n.origin()))
                tally.add("unregistered " + n.origin())
