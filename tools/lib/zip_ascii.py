#!/usr/bin/env python3
"""Zips a folder whose every path is plain ASCII.

Usage: zip_ascii.py OUT.zip ROOT

Every file and folder under ROOT is stored under its path relative to ROOT,
in sorted order, deflated. A name outside printable ASCII is refused: a zip
entry's name has no reliable encoding otherwise. Without the UTF-8 flag
(general purpose bit 11) each archiver reads names in a code page of its own
choosing (the system's OEM or ANSI code page, CP437, or whatever its user
set); with it, Windows 7's Explorer and the code-page archivers still read
the UTF-8 bytes in their code page. ASCII is the one encoding that every one
of them reads alike.
"""
import os
import sys
import zipfile


def plain_ascii(name):
    return all(" " <= c <= "~" for c in name)


def entries(root):
    """(path, name in the zip) of everything under ROOT, folders first."""
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(dirs) + sorted(files):
            path = os.path.join(folder, name)
            yield path, os.path.relpath(path, root).replace(os.sep, "/")


def main(out, root):
    todo = list(entries(root))
    bad = [name for _, name in todo if not plain_ascii(name)]
    if bad:
        sys.exit("zip_ascii: not plain ASCII: %s" % ", ".join(bad))
    tmp = out + ".tmp"
    with zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for path, name in todo:
            z.write(path, name)
    os.replace(tmp, out)


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        sys.exit(0)
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
