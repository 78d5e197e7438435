"""Checks the fields that a client got at the end of a Gaussian field run
against the formulas. Usage: gauss_check.py PROGRAM CLIENT_LOG"""
import math
import re
import sys


def arrays(path):
    """name -> (shape, values) of every array in the client log."""
    out = {}
    for m in re.finditer(r"^(\w+) type \d+ (?:\(([\d,]+)\) )?= (.*)$", open(path).read(), re.M):
        shape = tuple(int(v) for v in m.group(2).split(",")) if m.group(2) else ()
        out[m.group(1)] = (shape, [float(v) for v in m.group(3).split()])
    return out


def at(arr, *idx):
    """Element of a column-major array by 1-based subscripts."""
    shape, vals = arr
    pos, stride = 0, 1
    for i, n in zip(idx, shape):
        pos += (i - 1) * stride
        stride *= n
    return vals[pos]


def close(got, want):
    return abs(got - want) <= 1e-9 * abs(want) + 1e-14


def check(name, arr, shape, formula):
    assert arr[0] == shape, (name, arr[0])
    for idx in __import__("itertools").product(*(range(1, n + 1) for n in shape)):
        want = formula(*idx)
        assert close(at(arr, *idx), want), (name, idx, at(arr, *idx), want)


def main():
    prog, log = sys.argv[1], sys.argv[2]
    v = arrays(log)
    ampl = 0.01
    E = lambda x, off, s: math.exp(-((x - off) * (x - off)) / s)
    if prog == "pellick":
        n, offset, sigma, kb = 25, 7.5, 20.0, 30
        for _ in range(10):
            sigma *= 1.25
        for _ in range(10):
            sigma /= 1.25
        r = lambda i, j, k: ampl * math.sin((k + i) * 0.1) * math.exp(-((j - 12) ** 2) / sigma) * \
            math.exp(-((k - 12) ** 2) / sigma)
        check("p1x", v["p1x"], (n, n), lambda j, k: r(10, j, k))
        check("p1y", v["p1y"], (n, n), lambda i, k: r(i, 10, k))
        check("p1z", v["p1z"], (n, n), lambda i, j: r(i, j, 10))
    else:
        n, offset, sigma, kb = 50, 25.0, 20.0, 30
        for _ in range(10):
            sigma *= 1.25
        for _ in range(10):
            sigma /= 1.25
    assert close(v["sigma"][1][0], sigma), v["sigma"]
    a = lambda i, j: ampl * E(i, offset, sigma) * E(j, offset, sigma)
    check("a", v["a"], (n, n), a)
    check("b", v["b"], (n, n), lambda i, j: ampl * math.sin((i + kb) * 0.1) * math.cos((j - kb) * 0.1))
    check("c", v["c"], (n,), lambda i: a(i, 10))


main()
