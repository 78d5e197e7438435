"""README.md, docs/ and bench/RESULTS.md stay quick to read: README at
most 15,000 bytes, no line over 100 characters, no paragraph (a list item
or table row counts alone) over 150 words, every docs/ file they name
present, and the blocks the quick-start test runs still marked.

Usage: shape.py SOURCEDIR"""
import glob
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from docblocks import marked_block  # noqa: E402

README_BYTES = 15000
LINE_CHARS = 100
PARAGRAPH_WORDS = 150

src = os.path.abspath(sys.argv[1])
readme = os.path.join(src, "README.md")
files = [readme, os.path.join(src, "bench", "RESULTS.md")] + sorted(
    glob.glob(os.path.join(src, "docs", "*.md")))
problems = []

size = os.path.getsize(readme)
if size > README_BYTES:
    problems.append("README.md: %d bytes, more than %d" % (size, README_BYTES))


ITEM = re.compile(r"\s*([-*|]|\d+\.)\s")


def paragraphs(text):
    """(first line, words) of each paragraph outside code; a list item and
    a table row begin a paragraph of their own."""
    found, start, words, fenced, code = [], 0, 0, False, False
    for n, line in enumerate(text.split("\n"), 1):
        if line.startswith("```"):
            fenced = not fenced
        if line.startswith("```") or not line.strip() or ITEM.match(line):
            if words:
                found.append((start, words))
            words, code = 0, False
        if fenced or line.startswith("```") or not line.strip():
            continue
        if not words and line.startswith("    ") and not ITEM.match(line):
            code = True  # an indented code block
        if code:
            continue
        if not words:
            start = n
        words += len(line.split())
    if words:
        found.append((start, words))
    return found


for path in files:
    name = os.path.relpath(path, src)
    text = open(path, encoding="utf-8").read()
    for n, line in enumerate(text.split("\n"), 1):
        if len(line) > LINE_CHARS:
            problems.append("%s:%d: %d characters, more than %d" % (name, n, len(line), LINE_CHARS))
    for n, words in paragraphs(text):
        if words > PARAGRAPH_WORDS:
            problems.append("%s:%d: a paragraph of %d words, more than %d"
                            % (name, n, words, PARAGRAPH_WORDS))

for path in files:
    for doc in sorted(set(re.findall(r"\bdocs/[\w-]+\.md\b", open(path).read()))):
        if not os.path.exists(os.path.join(src, doc)):
            problems.append("%s names %s, which does not exist" % (os.path.relpath(path, src), doc))

for path, mark in ((readme, "quickstart"), (os.path.join(src, "docs", "visualisation.md"),
                                           "visualisation")):
    try:
        marked_block(path, mark)
    except ValueError as e:
        problems.append(str(e))

if problems:
    sys.exit("\n".join(problems))
print("%d files: README %d bytes, lines and paragraphs short" % (len(files), size))
