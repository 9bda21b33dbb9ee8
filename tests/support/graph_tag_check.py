"""The graph tag in a saved drawing, read with ezdxf.

Prints "origin X,Y,Z" for the three reals of "Plotvik" that every tagged
entity carries, and "untagged N" for the entities without the tag (the
legends). Exit code 1 when tagged entities disagree or none is tagged.
"""
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
origins = set()
untagged = 0
for entity in doc.modelspace():
    if entity.has_xdata("Plotvik"):
        reals = tuple(round(value, 4) for code, value in entity.get_xdata("Plotvik") if code == 1040)
        origins.add(reals)
    else:
        untagged += 1
for origin in sorted(origins):
    print("origin " + ",".join(f"{v:.4f}" for v in origin))
print(f"untagged {untagged}")
sys.exit(0 if len(origins) == 1 else 1)
