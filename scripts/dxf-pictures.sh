#!/bin/sh
# Draws drawings twice, with the host (of their extents) and with LibreCAD's
# dxf2pdf, and puts the two pictures side by side, to look at what the host
# draws differently. Needs Debian's librecad, poppler-utils and imagemagick.
#
# Usage: scripts/dxf-pictures.sh OUTDIR FILE.dxf...
#   OUTDIR gets NAME-host.png, NAME-librecad.png and NAME-pair.png for each
#   drawing (NAME: the file's name without .dxf).
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$1"
shift
mkdir -p "$out"
printf 'ZOOM\nE\n' > "$out/extents.scr"
for file in "$@"; do
  name="$(basename "$file" .dxf)"
  # dxf2pdf writes its PDF beside the drawing: it works on a copy.
  cp "$file" "$out/$name.dxf"
  "$root/build/bin/cadhost" --no-plugin --open "$out/$name.dxf" --script "$out/extents.scr" \
    --render "$out/$name-host.png" > "$out/$name-host.log" 2>&1
  QT_QPA_PLATFORM=offscreen librecad dxf2pdf -a "$out/$name.dxf" > "$out/$name-librecad.log" 2>&1
  pdftoppm -png -r 60 -singlefile "$out/$name.pdf" "$out/$name-librecad"
  montage -label cadhost "$out/$name-host.png" -label 'LibreCAD dxf2pdf' "$out/$name-librecad.png" \
    -tile 2x1 -geometry 480x360+6+6 -pointsize 14 -background white "$out/$name-pair.png"
  echo "$out/$name-pair.png"
done
