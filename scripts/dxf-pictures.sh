#!/bin/sh
# Draws drawings twice, with the host (of their extents) and with LibreCAD's
# dxf2pdf, and puts the two pictures side by side, to look at what the host
# draws differently. Needs Debian's librecad, poppler-utils and imagemagick.
#
# Usage: scripts/dxf-pictures.sh OUTDIR [NAME=]FILE.dxf...
#   OUTDIR gets NAME-host.png, NAME-librecad.png and NAME-pair.png for each
#   drawing (NAME: as given, else the file's name without .dxf). A drawing
#   either program cannot draw is named and the others go on.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$1"
shift
mkdir -p "$out"
printf 'ZOOM\nE\n' > "$out/extents.scr"
for arg in "$@"; do
  case "$arg" in
    *=*) name="${arg%%=*}"; file="${arg#*=}" ;;
    *) name="$(basename "$arg" .dxf)"; file="$arg" ;;
  esac
  # dxf2pdf writes its PDF beside the drawing: it works on a copy.
  cp "$file" "$out/$name.dxf"
  if ! "$root/build/bin/cadhost" --no-plugin --open "$out/$name.dxf" --script "$out/extents.scr" --size 1200x900 \
       --render "$out/$name-host.png" > "$out/$name-host.log" 2>&1 < /dev/null; then
    echo "$name: the host could not draw it (see $out/$name-host.log)" >&2
    continue
  fi
  QT_QPA_PLATFORM=offscreen librecad dxf2pdf -a "$out/$name.dxf" > "$out/$name-librecad.log" 2>&1 || true
  if [ ! -s "$out/$name.pdf" ]; then
    echo "$name: LibreCAD wrote no PDF (see $out/$name-librecad.log)" >&2
    continue
  fi
  pdftoppm -png -scale-to-x 1200 -scale-to-y -1 -singlefile "$out/$name.pdf" "$out/$name-librecad"
  montage -label cadhost "$out/$name-host.png" -label 'LibreCAD dxf2pdf' "$out/$name-librecad.png" \
    -tile 2x1 -geometry 600x450+6+6 -pointsize 14 -background white "$out/$name-pair.png"
  echo "$out/$name-pair.png"
done
