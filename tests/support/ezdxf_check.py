"""Reads DXF files with ezdxf, the independent reader of the tests.

For each file: ezdxf.readfile, then audit(); then the recovering loader.
Any error, any fix and any warning ezdxf logs is printed and makes the exit
code 1. On success, prints each file's model-space entity types with their
counts, one line per file: "<path>: LINE=1 MTEXT=2".
"""
import io
import logging
import sys

import ezdxf
from ezdxf import recover

log = io.StringIO()
logging.getLogger("ezdxf").addHandler(logging.StreamHandler(log))
logging.getLogger("ezdxf").setLevel(logging.WARNING)

status = 0
for path in sys.argv[1:]:
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    for entry in auditor.errors:
        print(f"{path}: error {entry.code}: {entry.message}")
        status = 1
    for entry in auditor.fixes:
        print(f"{path}: fix {entry.code}: {entry.message}")
        status = 1
    recovered, recovery = recover.readfile(path)
    for entry in recovery.errors + recovery.fixes:
        print(f"{path}: recovery: {entry.message}")
        status = 1
    counts = {}
    for entity in doc.modelspace():
        counts[entity.dxftype()] = counts.get(entity.dxftype(), 0) + 1
    print(f"{path}: " + " ".join(f"{k}={counts[k]}" for k in sorted(counts)))
if log.getvalue():
    print("ezdxf warnings:", log.getvalue())
    status = 1
sys.exit(status)
