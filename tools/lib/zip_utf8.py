#!/usr/bin/env python3
"""Zips a folder so that Japanese file names survive on Windows.

Usage: zip_utf8.py OUT.zip ROOT

Every file and folder under ROOT is stored under its path relative to ROOT,
in sorted order, deflated. Names are UTF-8 with the zip's language-encoding
flag (general purpose bit 11) set on every non-ASCII name, which Windows'
own zip folders, 7-Zip and Info-ZIP's unzip honour. (Info-ZIP's zip 3.0
leaves that flag clear on Linux.)
"""
import os
import sys
import zipfile


def main(out, root):
    tmp = out + ".tmp"
    with zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        for folder, dirs, files in os.walk(root):
            dirs.sort()
            for name in sorted(dirs) + sorted(files):
                path = os.path.join(folder, name)
                z.write(path, os.path.relpath(path, root))
    with zipfile.ZipFile(tmp) as z:
        for info in z.infolist():
            if not info.filename.isascii() and not info.flag_bits & 0x800:
                sys.exit("zip_utf8: %s lacks the UTF-8 flag" % info.filename)
    os.replace(tmp, out)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
