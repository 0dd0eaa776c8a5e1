#!/usr/bin/env python3
"""Writes a zip archive that depends only on its files' contents: entries in the order
given, each dated SOURCE_DATE_EPOCH (or 1980-01-01), with fixed permissions.
    make-zip.py ARCHIVE FILE...        each FILE is stored under its own name"""
import os
import sys
import time
import zipfile


def entry(path, date):
    info = zipfile.ZipInfo(os.path.basename(path), date_time=date)
    info.compress_type = zipfile.ZIP_DEFLATED
    info.create_system = 3  # Unix, so that the permissions below are read
    info.external_attr = 0o100755 << 16 if os.access(path, os.X_OK) else 0o100644 << 16
    return info


def main(archive, *files):
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "315532800"))
    date = time.gmtime(max(epoch, 315532800))[:6]  # zip dates start in 1980
    with zipfile.ZipFile(archive, "w") as out:
        for path in files:
            with open(path, "rb") as data:
                out.writestr(entry(path, date), data.read(), compresslevel=9)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
