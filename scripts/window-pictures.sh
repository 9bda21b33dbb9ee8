#!/usr/bin/env bash
# The README's pictures of the window (docs/pictures/window-*.png), taken
# under a virtual X server with xdotool as the mouse and keyboard:
#   scripts/window-pictures.sh [BUILD]   (after make demo)
set -euo pipefail
build=${1:-build}
out=docs/pictures
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(cat "$work/display") GDK_BACKEND=x11 GSK_RENDERER=cairo GTK_A11Y=none
export CADHOST_GUI_STATE="$work/state"
seen=0

# Waits for a prompt after the last one seen whose text holds $1.
prompt() {
  for _ in $(seq 400); do
    if [ -s "$CADHOST_GUI_STATE" ]; then
      read -r _ n _ text < <(head -1 "$CADHOST_GUI_STATE")
      if [ "$n" -gt "$seen" ] && [[ "$text" == *"$1"* ]]; then seen=$n; return; fi
    fi
    sleep 0.05
  done
  echo "no prompt \"$1\"" >&2; exit 1
}
# The window pixel of world point ($1, $2).
pixel() {
  awk -v x="$1" -v y="$2" '/^area/ {ax=$2; ay=$3; w=$4; h=$5} /^world/ {cx=$2; cy=$3; s=$4}
    END {printf "%d %d", ax + (x - cx) * s + w / 2, ay + h / 2 - (y - cy) * s}' "$CADHOST_GUI_STATE"
}
start() {
  rm -f "$CADHOST_GUI_STATE"; seen=0
  "$build/bin/cadhost" --gui "$@" >/dev/null 2>&1 &
  pid=$!
  prompt "Command:"
  win=$(xdotool search --sync --name '^cadhost' | head -1)
  xdotool windowfocus --sync "$win"
}
line() { xdotool type --delay 2 "$1"; xdotool key Return; }
move() { xdotool mousemove --window "$win" $(pixel "$1" "$2"); sleep 0.3; }
shot() { sleep 0.3; import -window "$win" "$out/$1"; }
# QUIT, saying No when the window asks to save.
quit() {
  line QUIT
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || return 0
    if head -1 "$CADHOST_GUI_STATE" | grep -q "Save changes"; then line No; fi
    sleep 0.05
  done
}

# A graph drawn: the demo's drawing of graphs, the Plotvik menu open.
start --open "$build/demo/graphs.dxf"
line ZOOM; prompt "corner"; line E; prompt "Command:"
move 0 0
shot window-graph.png
quit

# A snap marker: Powierzchnia's first boundary point near a vertex of the
# sine wave, the running snaps at Endpoint (the line picked at its end,
# away from the hatches the demo drew over it).
start --open "$build/demo/powierzchnia.dxf"
line OSMODE; prompt OSMODE; line 1; prompt "Command:"
line Powierzchnia; prompt "graph line"
xdotool mousemove --window "$win" $(pixel 200 25) click 1
prompt "first point"
move 4.4 3.6
shot window-snap.png
xdotool key Escape; prompt "Command:"
quit

# A selection window: ERASE, the X axis picked (highlighted), a window
# opened from a click on nothing and dragged over part of the wave.
start --open "$build/demo/powierzchnia.dxf"
line ERASE; prompt "Select objects"
xdotool mousemove --window "$win" $(pixel -5 0) click 1
prompt "Select objects"
xdotool mousemove --window "$win" $(pixel 95 30) click 1
move 170 -30
shot window-selection.png
xdotool key Escape; xdotool key Escape; prompt "Command:"
quit
# The host's own windows over the graph dialog: the file chooser of "Load
# from file" with a path typed after Ctrl+L, the box it shows for a file
# that is not there, and the colour dialog of the series' colour button
# with 5 clicked. They are windows of their own: the screen is taken.
screen() { sleep 0.3; import -window root -crop 1000x770+0+0 +repage "$out/$1"; }
start
line Wykres; prompt "Dialog 25000"
xdotool mousemove --window "$(xdotool search --sync --onlyvisible --name '^Plotvik$' | head -1)" 461 311 click 1
prompt "file dialog"
xdotool search --sync --onlyvisible --name '^Open$' >/dev/null
xdotool key ctrl+l; xdotool type --delay 2 "$PWD/examples/first-graph/temperatures.csv"
screen window-file-chooser.png
xdotool key ctrl+a; xdotool type --delay 2 "$work/missing.csv"; xdotool key Return
prompt "message box"
screen window-message-box.png
xdotool key Return; prompt "file dialog"
xdotool search --sync --onlyvisible --name '^Open$' >/dev/null
xdotool key Escape; prompt "Dialog 25000"
xdotool mousemove --window "$(xdotool search --sync --onlyvisible --name '^Plotvik$' | head -1)" 500 91 click 1
prompt "colour dialog"
xdotool mousemove --window "$(xdotool search --sync --onlyvisible --name '^Select Color$' | head -1)" 114 192 click 1
screen window-colour-dialog.png
xdotool key Escape; prompt "Dialog 25000"
xdotool mousemove --window "$(xdotool search --sync --onlyvisible --name '^Plotvik$' | head -1)" 512 517 click 1
prompt "Command:"
quit
echo "Pictures in $out: window-graph.png window-snap.png window-selection.png window-file-chooser.png window-message-box.png window-colour-dialog.png"
