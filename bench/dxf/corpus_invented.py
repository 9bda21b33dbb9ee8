#!/usr/bin/python3
"""dxf_attrs.py's table again, each row split in two: what the source file holds, and what the
independent reader (ezdxf) invents on loading a source that lacks it (materials, layouts, styles,
the "Defpoints" layer, the plot style placeholder, handles of a release 12 file that has none).
A record counts as invented when its handle is no group 5 or 105 of the source file; an attribute
when its entity is invented or it points at an invented one (a pointer at nothing is the file's). Those differences are the reader's,
not the round trip's: the saved copy holds the writer's own records in their place.

Usage: corpus_invented.py WORKDIR CORPUS_NAME=FOLDER [...]   (DXF_TOOLS names dxf_attrs.py's folder)"""
import collections, json, os, sys

sys.path.insert(0, os.environ.get("DXF_TOOLS", os.path.join(os.path.dirname(__file__), "../../../shared/tools")))
import dxf_attrs  # noqa: E402


def file_handles(path):
    """The values of groups 5 and 105 of the file: the handles it really holds."""
    out = set()
    with open(path, "rb") as f:
        lines = f.read().split(b"\n")
    for code, value in zip(lines[0::2], lines[1::2]):
        if code.strip() in (b"5", b"105"):
            out.add(value.strip().decode("latin-1").upper())
    return out


def main():
    work = sys.argv[1]
    folders = dict(a.split("=", 1) for a in sys.argv[2:])
    tally = collections.defaultdict(lambda: [0, 0, set()])  # in the source, invented, files
    with open(os.path.join(work, "results.jsonl")) as res:
        for line in res:
            r = json.loads(line)
            if "n" not in r or r.get("rc") != 0 or r.get("corpus") not in folders or r.get("method") != "handle":
                continue
            src_path = os.path.join(folders[r["corpus"]], r["file"])
            dst_path = os.path.join(work, "out", "%d.dxf" % r["n"])
            if not os.path.exists(dst_path):
                continue
            src, dst = dxf_attrs.load(src_path), dxf_attrs.load(dst_path)
            if src is None or dst is None:
                continue
            real = file_handles(src_path)
            (se, sh), (de, dh) = dxf_attrs.entities(src), dxf_attrs.entities(dst)
            name = r["corpus"] + "/" + r["file"]
            for key, h in sh.items():
                if key in dh and dh[key] != h:
                    t = tally["renumbered " + key[0]]
                    t[0 if h in real else 1] += 1
                    t[2].add(name)
            for h, e in se.items():
                d = de.get(h)
                if d is None or d.dxftype() != e.dxftype():
                    continue
                invented_entity = e.dxf.get("handle", "").upper() not in real
                for how, k in dxf_attrs.compare(e, d):
                    v = e.dxf.get(k, None)
                    # A pointer at nothing (a handle of neither the file nor the reader) is the file's own.
                    points_at_invented = (k.endswith("handle") and isinstance(v, str) and v.upper() not in real
                                          and src.entitydb.get(v) is not None)
                    invented = invented_entity or points_at_invented
                    t = tally["%s %s.%s" % (how, e.dxftype(), k)]
                    t[1 if invented else 0] += 1
                    t[2].add(name)
    rows = sorted(tally.items(), key=lambda kv: -(kv[1][0] + kv[1][1]))
    print("| what | in the source | invented by the reader | files |")
    print("|---|---|---|---|")
    for key, (real_n, invented_n, files) in rows:
        print("| %s | %d | %d | %d |" % (key, real_n, invented_n, len(files)))
    print("| all renumbered | %d | %d | |" % tuple(sum(v[i] for k, v in tally.items() if k.startswith("renumbered")) for i in (0, 1)))
    print("| all changed, lost or added | %d | %d | |" % tuple(sum(v[i] for k, v in tally.items() if not k.startswith(("renumbered", "mended"))) for i in (0, 1)))


if __name__ == "__main__":
    main()
