"""The shell blocks of README.md and docs/ that tests run as printed: the
fenced block after an HTML comment naming it."""
import re


def marked_block(path, mark):
    """The body of the first ```sh block after the comment <!-- MARK: ... -->."""
    text = open(path, encoding="utf-8").read()
    m = re.search(r"<!-- %s:[^\n]*-->\n```sh\n(.*?)\n```" % re.escape(mark), text, re.S)
    if not m:
        raise ValueError("%s: no ```sh block marked <!-- %s: -->" % (path, mark))
    return m.group(1)
