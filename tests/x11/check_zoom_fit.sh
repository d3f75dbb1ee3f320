#!/bin/sh
# The face's zoom on a real X server with a window manager, at Qt's scale
# factor 2 on a screen of 1280 x 1024: the face, taller than the screen at
# 100 %, opens whole on it, title bar and frame included; Ctrl+minus makes
# it smaller and Ctrl+plus larger, a drag of its lower right corner larger
# still, the aspect kept; F2 writes the zoom into RIREZI.INI.
#
# Usage: check_zoom_fit.sh path/to/rirezi, under an X server (xvfb-run -a).
# Exit 0 pass, 1 fail, 77 skip (no display, no openbox, xdotool or xwininfo).

set -u

tools="openbox xdotool xprop xwininfo"
. "$(dirname "$0")/x11_support.sh"
# Only shown windows: the face is looked for again after each zoom.
window_named() { xdotool search --onlyvisible --pid "$app_pid" --name "$1" | head -n 1; }
# The face's client area: left, top, width, height in screen pixels.
client() {
    xwininfo -id "$face" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
# The window manager's frame around it: left, right, top, bottom.
extents() {
    xprop -id "$face" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ','
}
width() { client | cut -d' ' -f3; }
key() {
    xdotool windowactivate --sync "$face" 2>/dev/null || xdotool windowfocus --sync "$face"
    xdotool key --clearmodifiers "$1"
    sleep 0.5
}

openbox >/dev/null 2>&1 &
wm_pid=$!
wait_for wm_running || fail "openbox did not start"

cd "$folder" || exit 1
QT_SCALE_FACTOR=2 "$program" >/dev/null 2>&1 &
app_pid=$!
wait_for has_window "RIREZI - " || fail "the face did not open"
face=$(window_named "RIREZI - ")
sleep 1

# shellcheck disable=SC2046
set -- $(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
screen_w=$1 screen_h=$2
set -- $(client)
x=$1 y=$2 w=$3 h=$4
set -- $(extents)
[ $# -eq 4 ] || fail "no _NET_FRAME_EXTENTS on the face"
left=$1 right=$2 top=$3 bottom=$4
[ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
    [ $((x + w + right)) -le "$screen_w" ] && [ $((y + h + bottom)) -le "$screen_h" ] ||
    fail "the face does not fit the ${screen_w}x${screen_h} screen: client ${w}x${h}+${x}+${y}, frame $left $right $top $bottom"
# Not far from filling it either: the largest zoom that fits.
[ $((y + h + bottom)) -ge $((screen_h * 9 / 10)) ] ||
    fail "the face is smaller than it need be: client ${w}x${h}+${x}+${y} on ${screen_w}x${screen_h}"
echo "at start: client ${w}x${h}+${x}+${y}, frame $left $right $top $bottom"

start=$(width)
key ctrl+minus
smaller=$(width)
[ "$smaller" -lt "$start" ] || fail "Ctrl+minus did not make the face smaller: $start, then $smaller"
key ctrl+plus
key ctrl+plus
larger=$(width)
[ "$larger" -gt "$start" ] || fail "Ctrl+plus did not make the face larger: $start, then $larger"
key ctrl+0
[ "$(width)" -gt "$smaller" ] || fail "Ctrl+0 did not go back to 100 %"

# Back to the smaller zoom, then the lower right corner dragged outwards.
key ctrl+minus
key ctrl+minus
set -- $(client)
x=$1 y=$2 w=$3 h=$4
xdotool mousemove $((x + w - 3)) $((y + h - 3))
sleep 0.3
xdotool mousedown 1
for _ in 1 2 3 4 5; do
    xdotool mousemove_relative -- 12 15
    sleep 0.1
done
xdotool mouseup 1
sleep 0.5
set -- $(client)
w2=$3 h2=$4
[ "$w2" -gt "$w" ] && [ "$h2" -gt "$h" ] ||
    fail "the corner's drag did not zoom the face: ${w}x${h}, then ${w2}x${h2}"
# The aspect kept (to a pixel of rounding and the menu bar's own height).
aspect_before=$(( (w * 1000) / h ))
aspect_after=$(( (w2 * 1000) / h2 ))
[ $((aspect_after - aspect_before)) -le 15 ] && [ $((aspect_before - aspect_after)) -le 15 ] ||
    fail "the drag changed the face's shape: ${w}x${h}, then ${w2}x${h2}"

key F2
wait_for test -s RIREZI.INI || fail "F2 wrote no RIREZI.INI"
grep -aq '^zoom=' RIREZI.INI || fail "no zoom key in RIREZI.INI"
echo "PASS: the face fits the screen at scale factor 2 and zooms with its keys and its corner"
exit 0
