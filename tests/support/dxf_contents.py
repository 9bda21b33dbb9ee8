"""Prints what a DXF file holds, as ezdxf reads it, one line per entity:
"<container> <type> <handle> <xdata apps>" (a polyline's type with its
count of vertices), containers being model space,
each layout's block ("*Paper_Space...") and each block by name; then, when
asked, the header's extents, or what else the file holds (table records by
name, the root dictionary's entries, chosen header variables, classes). The tests compare a drawing before and after the host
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
        kind = e.dxftype() + (f"/{len(e.vertices)}" if e.dxftype() == "POLYLINE" else "")
        print(name, kind, e.dxf.handle, apps)
if len(sys.argv) > 2 and sys.argv[2] == "more":
    for table in ("dimstyles", "views", "ucs", "layers", "linetypes", "styles"):
        print(table, sorted(r.dxf.name for r in getattr(doc, table)))
    print("root", sorted(doc.rootdict.keys()))
    print("header", [(v, doc.header.get(v)) for v in ("$INSUNITS", "$LUNITS", "$AUNITS", "$DIMSTYLE")])
    print("classes", sorted(c.dxf.name for c in doc.classes))
    for e in doc.modelspace().query("IMAGE"):
        print("image of", e.image_def.dxf.filename if e.image_def else None)
elif len(sys.argv) > 2:
    print("extents", " ".join(f"{v:g}" for v in doc.header.get("$EXTMIN", (0, 0, 0))[:2]),
          " ".join(f"{v:g}" for v in doc.header.get("$EXTMAX", (0, 0, 0))[:2]))
