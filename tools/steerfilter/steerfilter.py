#!/usr/bin/env python3
"""steerfilter [FILE...]: what a steered program printed itself.

Reads the standard output of a steered program (the files named, else
standard input) and writes it without what the run time printed there
(README, "The run time's lines"). The run time writes each of its lines
whole, in one write, as the mark RS (0x1e), the line's text and a newline,
and before its first line after the program ran a line break of its own,
GS (0x1d) and a newline. Both are taken out wherever they land, and every
other byte is kept: a record the program left open at a stop comes out
whole.

Three forms are read:
- one process's output, as mpirun --output-filename DIR keeps it
  (DIR/1/rank.R/stdout);
- the output of several processes merged in one stream (mpirun's own
  standard output): it comes out merged as mpirun gave it, less the run
  time's lines;
- mpirun --tag-output's output ("[JOB,RANK]<stdout>:" before each piece a
  process sent and after each newline in it): each process's output is
  put back together, filtered, and written as whole lines each with its
  tag, in the order their ends came (a last line without a newline at the
  end). Taking the lines of one tag and cutting the tag off gives that
  process's output.
"""
import bisect
import re
import sys

LINE_MARK = "\x1e"
BREAK_MARK = "\x1d"
# A line of the run time, or its line break.
RUNTIME = re.compile(BREAK_MARK + "\n|" + LINE_MARK + "[^\n]*\n")
# mpirun --tag-output's tag.
TAG = re.compile(r"\[\d+,\d+\]<std(?:out|err|diag)>:")


def filter_text(text):
    """text less the run time's lines and line breaks."""
    return RUNTIME.sub("", text)


def own_lines(lines):
    """The lines (without their ends) that the program printed itself, of
    output given as lines without their ends."""
    kept = filter_text("".join(l + "\n" for l in lines))
    parts = kept.split("\n")
    parts.pop()
    return parts


def tagged(text):
    """Whether text is mpirun --tag-output's output: a line begins with a
    tag."""
    return re.search("(?:^|\n)" + TAG.pattern, text) is not None


def kept_spans(text):
    """The spans of text outside the run time's lines."""
    spans, at = [], 0
    for m in RUNTIME.finditer(text):
        if m.start() > at:
            spans.append((at, m.start()))
        at = m.end()
    if at < len(text):
        spans.append((at, len(text)))
    return spans


def filter_tagged(text):
    """mpirun --tag-output's text with each process's output filtered; see
    the module's text."""
    tags = list(TAG.finditer(text))
    lead = text[:tags[0].start()] if tags else text
    # Each tag's pieces, and where each piece begins in its output and in text.
    pieces, origins, sizes = {}, {}, {}
    for k, m in enumerate(tags):
        end = tags[k + 1].start() if k + 1 < len(tags) else len(text)
        tag = m.group(0)
        origins.setdefault(tag, []).append((sizes.get(tag, 0), m.end()))
        pieces.setdefault(tag, []).append(text[m.end():end])
        sizes[tag] = sizes.get(tag, 0) + end - m.end()
    lines = []  # (where its end came in text, the tag's order, tagged line)
    for order, tag in enumerate(pieces):
        own, origin = "".join(pieces[tag]), origins[tag]
        starts = [o for o, _ in origin]
        line = ""
        for a, b in kept_spans(own):
            while a < b:
                nl = own.find("\n", a, b)
                if nl < 0:
                    line += own[a:b]
                    break
                k = bisect.bisect_right(starts, nl) - 1
                lines.append((origin[k][1] + nl - origin[k][0], order, tag + line + own[a:nl + 1]))
                line = ""
                a = nl + 1
        if line:
            lines.append((len(text), order, tag + line))
    lines.sort()
    return filter_text(lead) + "".join(l for _, _, l in lines)


def filter_output(text):
    """text of any of the three forms, filtered."""
    return filter_tagged(text) if tagged(text) else filter_text(text)


VERSION = "@PROJECT_VERSION@"
HELP = """usage: steerfilter [FILE...]
Writes the standard output of one process of a steered program without the
lines the run time printed there (at start-up, at stops, for values sent
and for typed statements): what the program printed itself, byte for byte.
Reads the files named (each process's stdout, as mpirun --output-filename
leaves it), else standard input.

options:
  --help      this text
  --version   the version

example:
  steerfilter out/1/rank.0/stdout > rank0.txt
"""
EXPECTED = "the standard output of one process of a steered program"


def main(argv):
    if argv[1:2] == ["--help"]:
        sys.stdout.write(HELP)
        return 0
    if argv[1:2] == ["--version"]:
        sys.stdout.write("steerfilter %s\n" % VERSION)
        return 0
    for name in argv[1:] or ["-"]:
        if name.startswith("-") and name != "-":
            sys.stderr.write("steerfilter: unknown option %s; expected FILE... (%s)\n"
                             "steerfilter: 'steerfilter --help' tells the usage\n" % (name, EXPECTED))
            return 2
        try:
            data = sys.stdin.buffer.read() if name == "-" else open(name, "rb").read()
        except OSError as e:
            sys.stderr.write("steerfilter: %s: %s; expected %s\n"
                             "steerfilter: 'steerfilter --help' tells the usage\n" % (name, e.strerror, EXPECTED))
            return 2
        # Bytes pass unchanged: latin-1 maps each byte to one character.
        sys.stdout.buffer.write(filter_output(data.decode("latin-1")).encode("latin-1"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
