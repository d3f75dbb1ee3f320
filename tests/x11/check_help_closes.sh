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
for tool in openbox xdotool; do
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

# F1 on the face, then the help window's id.
open_help() {
    xdotool windowactivate --sync "$face" >/dev/null 2>&1
    xdotool key F1
    wait_for 2 || fail "F1 did not show help ($1)"
    help=$(visible | grep -vx "$face")
}

# Each way of closing: the help window must go, the face stay.
closed() {
    wait_for 1 || fail "help did not close with $1"
    [ "$(visible)" = "$face" ] || fail "the face went with $1"
    echo "ok: help closes with $1"
}

open_help "first"
xdotool key --window "$help" Escape
closed "Esc"

open_help "after Esc"
xdotool key --window "$help" alt+F4
closed "Alt+F4"

open_help "after Alt+F4"
xdotool windowactivate --sync "$help" >/dev/null 2>&1
xdotool key alt+F4 # taken by openbox, which asks the window to close
closed "the window manager's close"

open_help "after the window manager's close"
echo "ok: F1 brings help back"
exit 0
