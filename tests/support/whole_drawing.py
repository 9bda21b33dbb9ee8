"""A drawing as a drafter's CAD program writes it, and what of it another
drawing keeps.

  whole_drawing.py make OUT       writes OUT: named layouts in their own tab
      order with page setups, a group of two lines, a line with an extension
      dictionary and a record in it, a multiline of its own style, a locked
      layer that is not plotted.
  whole_drawing.py compare SRC OUT
      prints one line for each object of SRC (every object that names a
      handle in the file) that OUT does not hold under the same handle and
      kind ("renumbered LAYER 2F"), each attribute of a table record that
      OUT does not hold as SRC does ("changed LAYER Locked plot 0 1"), the
      same for model-space entities ("changed LINE 2F thickness 2.5 None")
      and their extension dictionaries, then the audit's errors of OUT."""
import sys

import ezdxf


def make(path):
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    doc.layers.add("Locked").lock()
    doc.layers.get("Locked").dxf.plot = 0
    first = msp.add_line((0, 0), (10, 0))
    second = msp.add_line((0, 5), (10, 5), dxfattribs={"layer": "Locked"})
    doc.groups.new("PAIR").extend([first, second])
    annotated = msp.add_line((0, 10), (10, 10))
    record = annotated.new_extension_dict().add_xrecord("NOTE")
    record.reset([(1, "checked"), (40, 2.5)])
    msp.add_line((0, 30), (10, 30), dxfattribs={"thickness": 2.5, "extrusion": (0, 0, -1)})
    msp.add_point((5, 35), dxfattribs={"angle": 30})
    msp.add_lwpolyline([(0, 40), (10, 40), (10, 45)], dxfattribs={"thickness": 1.5})
    msp.add_mtext("notes", dxfattribs={"insert": (0, 50), "char_height": 2.5, "flow_direction": 3,
                                      "line_spacing_style": 2, "line_spacing_factor": 1.5, "true_color": 0x336699})
    msp.add_leader([(0, 60), (5, 65), (10, 65)], dxfattribs={"path_type": 1, "has_hookline": 1, "text_height": 2.0})
    doc.mline_styles.new("TWIN").elements.append(0.5, 1)
    msp.add_mline([(0, 20), (10, 20)], dxfattribs={"style_name": "TWIN"})
    first_sheet = doc.layouts.get("Layout1")
    doc.layouts.rename("Layout1", "Sheet B")
    sheet = doc.layouts.new("Sheet A")
    sheet.page_setup(size=(297, 210), margins=(5, 5, 5, 5), units="mm")
    first_sheet.add_line((0, 0), (20, 20))
    doc.saveas(path)


def file_handles(path):
    """The handles the file itself gives its objects (groups 5 and 105 after
    the header, whose $HANDSEED is no object's)."""
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    start = next((i for i in range(0, len(lines) - 1, 2) if lines[i].strip() == "2" and lines[i + 1].strip() == "TABLES"), 0)
    return {lines[i + 1].strip().upper() for i in range(start, len(lines) - 1, 2) if lines[i].strip() in ("5", "105")}


def compare(source, saved):
    a, b = ezdxf.readfile(source), ezdxf.readfile(saved)
    named = file_handles(source)
    for handle, entity in a.entitydb.items():
        if handle.upper() not in named:
            continue
        other = b.entitydb.get(handle)
        if other is None or other.dxftype() != entity.dxftype():
            print("renumbered", entity.dxftype(), handle)
    for table in ("layers", "linetypes", "styles", "appids", "block_records"):
        for record in getattr(a, table):
            other = getattr(b, table).get(record.dxf.name)
            for key, value in record.dxfattribs().items():
                if key in ("handle", "owner", "plotstyle_handle", "material_handle"):
                    continue
                if other is None or other.dxf.get(key) != value:
                    print("changed", record.dxftype(), record.dxf.name, key, value, other.dxf.get(key) if other else None)
    for entity in a.modelspace():
        other = b.entitydb.get(entity.dxf.handle)
        if other is None:
            continue
        for key, value in entity.dxfattribs().items():
            if key not in ("handle", "owner") and other.dxf.get(key) != value:
                print("changed", entity.dxftype(), entity.dxf.handle, key, value, other.dxf.get(key))
        if entity.has_extension_dict and not other.has_extension_dict:
            print("lost extension dictionary", entity.dxftype(), entity.dxf.handle)
    auditor = b.audit()
    for error in auditor.errors:
        print("audit", error.message)


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2])
    else:
        compare(sys.argv[2], sys.argv[3])
