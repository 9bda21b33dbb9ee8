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
# The graph dialog worked by clicks as the README's first graph is, with
# the host's own windows on the way: the file chooser of "Load from file"
# with a path typed after Ctrl+L, the box it shows for a file that is not
# there, the colour dialog of the series' colour button with 5 clicked, and
# the settings tree with Print loaded and the X axis' Unit being typed.
# Every click lands where the window's layout says the part lies. The
# dialogs are windows of their own: the screen is taken.
screen() {
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$win")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1"
}
# The X window and rectangle of a part of a window shown ($1 as the layout
# names it, in the window titled $2 when given), once it shows.
part() {
  for _ in $(seq 400); do
    found=$(awk -v want="$1" -v title="${2:-}" '
      $1 == "window" { xid = $2; t = $3; for (i = 4; i <= NF; ++i) t = t " " $i; next }
      { name = $1; for (i = 6; i <= NF; ++i) name = name " " $i
        if (name == want && (title == "" || t == title)) { print xid, $2, $3, $4, $5; exit } }' \
      "$CADHOST_GUI_STATE.windows" 2>/dev/null || true)
    if [ -n "$found" ]; then echo "$found"; return; fi
    sleep 0.05
  done
  echo "no part \"$1\"" >&2; exit 1
}
# A click in the middle of that part.
click() {
  local xid x y w h
  read -r xid x y w h < <(part "$@")
  xdotool mousemove --window "$xid" $((x + w / 2)) $((y + h / 2)) click 1
}
dialog() { prompt "Dialog 25000"; }
start
line Wykres; dialog
click "control 25054"; dialog                  # the Column box: ';' becomes ','
xdotool key End; dialog; xdotool key BackSpace; dialog; xdotool type ","; dialog
click "control 25017"; prompt "file dialog"    # "Load from file"
part "button Open" Open >/dev/null
xdotool key ctrl+l; xdotool type --delay 2 "$work/missing.csv"; xdotool key Return
prompt "message box"; part "button OK" Open >/dev/null
screen window-message-box.png
click "button OK" Open; prompt "file dialog"
part "button Open" Open >/dev/null
xdotool key ctrl+l; xdotool type --delay 2 "$PWD/examples/first-graph/temperatures.csv"
screen window-file-chooser.png
xdotool key Return; dialog
click "cell 25009 0 0"; dialog                 # the header's row, removed
click "control 25019"; dialog
click "control 25012"; prompt "colour dialog"  # the series' colour
click "color 5" "Select Color"
screen window-colour-dialog.png
click "button OK" "Select Color"; dialog
click "cell 25009 2 2"; dialog                 # a cell's editor open
screen window-graph-dialog.png
xdotool key Return; dialog
click "tab 25000 1"; dialog                    # "Settings": Print loaded
click "cell 25003 1 0"; dialog; click "control 25028"; dialog
click "control 25026"; dialog                  # "Axpand all"
click "item 25002 Settings/X Axis/Unit"; dialog
xdotool type "2"; dialog; xdotool type "5"; dialog
screen window-settings-tree.png
xdotool key Return; dialog
click "control 2"; prompt "Command:"
quit
echo "Pictures in $out: window-graph.png window-snap.png window-selection.png window-message-box.png window-file-chooser.png window-colour-dialog.png window-graph-dialog.png window-settings-tree.png"
