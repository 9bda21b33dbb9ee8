#!/usr/bin/env bash
# Opens and saves every drawing of Debian's librecad-data (and, when given,
# those of other Debian packages) through the host and counts what the
# round trip loses (entities lost, changed in kind, moved or altered; table
# records lost; refusals; saved files that do not audit clean), then every
# attribute of every entity, table record and object, handles included
# (dxf_attrs.py). A check to run on demand, not a test.
#
# Usage: bench/dxf/corpus.sh [BUILD] [WORKDIR] [GATHERED]
#   BUILD    the build folder whose bin/cadhost is measured (default build)
#   WORKDIR  where the saved drawings and results.jsonl go (default BUILD/dxf-corpus)
#   GATHERED a folder filled by collect_debian_dxf.sh (openscad, assimp,
#            freecad, inkscape, kicad and gdal drawings), measured as "debian"
# DXF_TOOLS names the folder of dxf_loss.py and dxf_loss_summary.py
# (default: shared/tools beside the repository).
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
work="${2:-$build/dxf-corpus}"
gathered="${3:-}"
tools="${DXF_TOOLS:-$root/../shared/tools}"

for p in librecad-data python3-ezdxf time; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -qq --no-install-recommends "$p"
  fi
done

# The folders of the package that hold drawings.
mapfile -t folders < <(dpkg -L librecad-data | grep -i '\.dxf$' | sed -E 's|^(/usr/share/librecad/[^/]+)/.*|\1|' | sort -u)
args=()
for f in "${folders[@]}"; do args+=("$(basename "$f")=$f"); done
if [ -n "$gathered" ]; then args+=("debian=$gathered/corpus"); fi

mkdir -p "$work"
/usr/bin/python3 "$tools/dxf_loss.py" "$build/bin/cadhost" "$work" "${args[@]}" 2>"$work/progress.log"
/usr/bin/python3 "$tools/dxf_loss_summary.py" "$work/results.jsonl" | tee "$work/summary.txt"
/usr/bin/python3 "$tools/dxf_attrs.py" "$work" "${args[@]}" | tee "$work/attrs.txt"
