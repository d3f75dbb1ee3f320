#!/bin/sh
# The windows the face owns stay above it. Settings (Alt+S), the About box
# (Help > About) and an error box (F2 with a save that fails) must each be
# transient for the face (WM_TRANSIENT_FOR) and modal; a click on the
# face's title bar leaves the owned window above the face and active, and
# the face's close box while one runs leaves both on the screen.
#
#   check_transient.sh path/to/rirezi
#
# Runs under an X server of the caller's (xvfb-run -a); starts openbox
# itself and works in a temporary folder. Exit 0 pass, 1 fail, 77 skip.
set -u

RIREZI=${1:?usage: check_transient.sh path/to/rirezi}
for tool in openbox xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skip: no $tool"; exit 77; }
done
[ -n "${DISPLAY:-}" ] || { echo "skip: no DISPLAY"; exit 77; }

work=$(mktemp -d)
wm=""
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Polls a command for up to 10 s; true once it succeeds.
await() {
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ "$tries" -ge 100 ] && return 1
        sleep 0.1
    done
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

openbox >/dev/null 2>&1 &
wm=$!
await wm_running || { echo "skip: openbox did not start"; exit 77; }

cd "$work" || exit 1
"$RIREZI" >/dev/null 2>&1 &
program=$!

# The program's visible windows, one id (decimal) a line.
windows() { xdotool search --onlyvisible --pid "$program" 2>/dev/null; }
# The visible window that is not the face, or nothing.
owned() { windows | grep -vx "$face" | head -n 1; }
has_owned() { [ -n "$(owned)" ]; }
no_owned() { [ -z "$(owned)" ]; }
face_shown() { windows | grep -qx "$face"; }

hex() { printf '0x%x' "$1"; }
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p'; }
is_modal() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL; }
# True when window $1 stands above window $2 (the list is bottom to top).
above() {
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ' ' | tr ',' '\n')
    a=$(echo "$order" | grep -nx "$(hex "$1")" | cut -d: -f1)
    b=$(echo "$order" | grep -nx "$(hex "$2")" | cut -d: -f1)
    [ -n "$a" ] && [ -n "$b" ] && [ "$a" -gt "$b" ]
}
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# The face's place on the screen (xdotool's getwindowgeometry counts the
# window manager's frame in differently), and the frame's title bar above it.
client_value() { xwininfo -id "$face" | sed -n "s/.*$1: *//p" | head -n 1; }
title_height() { xprop -id "$face" _NET_FRAME_EXTENTS | sed 's/.*= *//' | cut -d, -f3 | tr -d ' '; }
click_title_bar() {
    x=$(client_value 'Absolute upper-left X')
    y=$(client_value 'Absolute upper-left Y')
    xdotool mousemove "$((x + 40))" "$((y - $(title_height) / 2))" click 1
}
# Openbox puts the close box at the right end of the title bar.
click_close_box() {
    x=$(client_value 'Absolute upper-left X')
    y=$(client_value 'Absolute upper-left Y')
    w=$(client_value 'Width')
    xdotool mousemove "$((x + w - 11))" "$((y - $(title_height) / 2))" click 1
}

first_window() { [ -n "$(windows | head -n 1)" ]; }
await first_window || { echo "FAIL: the face did not open"; exit 1; }
face=$(windows | head -n 1)

activate_face() { xdotool windowactivate --sync "$face" >/dev/null 2>&1; sleep 0.3; }

# One owned window, opened by "$@": its hints, a click on the face, the
# face's close box; then the key $2 ends it.
check_owned() {
    name=$1
    key=$2
    shift 2
    activate_face
    "$@"
    if ! await has_owned; then
        fail "$name did not open"
        return
    fi
    win=$(owned)
    sleep 0.3
    [ "$(transient_for "$win")" = "$(hex "$face")" ] ||
        fail "$name is not transient for the face (WM_TRANSIENT_FOR: $(transient_for "$win"))"
    is_modal "$win" || fail "$name is not modal"
    click_title_bar
    sleep 0.5
    above "$win" "$face" || fail "a click on the face raised it over $name"
    await active_is "$win" || fail "a click on the face left $name inactive"
    click_close_box
    sleep 0.5
    face_shown || fail "the face's close box took the face away while $name ran"
    windows | grep -qx "$win" || fail "the face's close box took $name away"
    above "$win" "$face" || fail "the face's close box left $name below the face"
    xdotool windowactivate --sync "$win" >/dev/null 2>&1
    xdotool key --clearmodifiers "$key"
    await no_owned || fail "$name did not close with $key"
    face_shown || fail "the face went with $name"
}

open_settings() { xdotool key --clearmodifiers alt+s; }
open_about() {
    # The Help menu by a click (Alt+H is HYP's key), then its About item.
    xdotool mousemove "$(($(client_value 'Absolute upper-left X') + 100))" \
        "$(($(client_value 'Absolute upper-left Y') + 10))" click 1
    sleep 0.5
    xdotool key a
}
open_error_box() {
    # A profile that is a folder cannot be written: Save shows an error box.
    rm -f "$work/RIREZI.INI"
    mkdir "$work/RIREZI.INI"
    xdotool key --clearmodifiers F2
}

check_owned Settings Escape open_settings
check_owned About Return open_about
check_owned "The error box" Return open_error_box

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "pass: Settings, About and the error box stay above the face"
exit 0
