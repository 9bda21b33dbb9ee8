"""Prints what a DXF file holds, as ezdxf reads it, one line per entity:
"<container> <type> <handle> <xdata apps>", containers being model space,
each layout's block ("*Paper_Space...") and each block by name; then the
header's extents. The tests compare a drawing before and after the host
opened and saved it."""
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
for record in doc.block_records:
    block = doc.blocks.get(record.dxf.name)
    if block is None:
        continue
    name = block.name.upper() if block.name.startswith("*") and block.name.upper().startswith(("*MODEL", "*PAPER")) else block.name
    for e in block:
        apps = ",".join(sorted(e.xdata.data.keys())) if e.xdata else "-"
        print(name, e.dxftype(), e.dxf.handle, apps)
if len(sys.argv) > 2:
    print("extents", " ".join(f"{v:g}" for v in doc.header.get("$EXTMIN", (0, 0, 0))[:2]),
          " ".join(f"{v:g}" for v in doc.header.get("$EXTMAX", (0, 0, 0))[:2]))
