#!/bin/sh
# The help window closes with Esc, with Alt+F4 and with the window manager's
# close (openbox's Alt+F4, which asks the window to close), and F1 on the
# face opens it again each time; the face stays.
#
#   check_help_closes.sh path/to/rirezi
#
# Run under an X server (xvfb-run -a); starts openbox itself and runs the
# program in a temporary folder. Exit 0 pass, 1 fail, 77 skip.

set -u
[ $# -eq 1 ] || { echo "usage: $0 path/to/rirezi" >&2; exit 77; }
[ -n "${DISPLAY:-}" ] || { echo "skip: no X display"; exit 77; }
for tool in openbox xdotool xwininfo; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skip: $tool is not installed"; exit 77; }
done
program=$(readlink -f "$1")
[ -x "$program" ] || { echo "skip: $1 is not a program"; exit 77; }

work=$(mktemp -d)
wm=""
app=""
finish() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

openbox >"$work/openbox.log" 2>&1 &
wm=$!
sleep 1
(cd "$work" && exec env QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1) &
app=$!

# The program's visible windows, one id a line.
visible() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | sort; }
# Waits up to 5 s for `count` visible windows.
wait_for() {
    for _ in $(seq 50); do
        [ "$(visible | wc -l)" -eq "$1" ] && return 0
        kill -0 "$app" 2>/dev/null || fail "the program ended"
        sleep 0.1
    done
    return 1
}

wait_for 1 || fail "the face did not show"
face=$(visible)

# F1 on the face, then the help window's id, the help window active.
open_help() {
    xdotool windowactivate --sync "$face" >/dev/null 2>&1
    xdotool key F1
    wait_for 2 || fail "F1 did not show help ($1)"
    help=$(visible | grep -vx "$face")
    xdotool windowactivate --sync "$help" >/dev/null 2>&1
}

# Each way of closing: the help window must go, the face stay.
closed() {
    wait_for 1 || fail "help did not close with $1"
    [ "$(visible)" = "$face" ] || fail "the face went with $1"
    echo "ok: help closes with $1"
}

# Keys typed go to the active window, the help window. (xdotool key
# --window sends to the window itself only when it is not the one with the
# focus; a key whose press closes the window would then have its release
# sent after it, and stay down.)
open_help "first"
xdotool key Escape
closed "Esc"

# Alt+F4 as the window itself gets it, when the window manager leaves it
# alone: sent to the face's window while help has the focus, which Qt hands
# to its window with the focus. Had it reached the face, the program would
# end.
open_help "after Esc"
xdotool key --window "$face" alt+F4
closed "Alt+F4 sent to the window"

# The window manager's close: openbox takes Alt+F4 typed and asks the
# window to close, as it does for the close button of the title bar.
open_help "after Alt+F4 sent to the window"
xdotool key alt+F4
closed "the window manager's Alt+F4"

# The close button at the right end of openbox's title bar, above the
# window's top right corner.
open_help "after the window manager's Alt+F4"
corner() { xwininfo -id "$help" | sed -n "s/^ *$1: *//p"; }
left=$(corner "Absolute upper-left X")
top=$(corner "Absolute upper-left Y")
width=$(corner "Width")
xdotool mousemove $((left + width - 10)) $((top - 10)) click 1
closed "the title bar's close button"

open_help "after the close button"
echo "ok: F1 brings help back"
exit 0
