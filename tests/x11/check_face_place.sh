#!/bin/bash
# The face on a real X server with a window manager: a move of the face is
# its place, which F2 writes into RIREZI.INI (kelx, kely); and a face that
# was minimised with the PARTS tool box open still ends the program when the
# window manager closes it, PARTS and all.
#
# Usage: check_face_place.sh path/to/rirezi, under an X server (xvfb-run -a).
# Exit 0 pass, 1 fail, 77 skip (no display, no openbox or xdotool).

set -u

tools="openbox xdotool xprop"
. "$(dirname "$0")/x11_support.sh"
# The line of the profile key, as the file holds it.
key_line() { grep -a "^$2=" "$1"; }
# Saves the profile with F2 on the face and waits for the file.
save_profile() {
    xdotool windowactivate --sync "$face" 2>/dev/null || xdotool windowfocus --sync "$face"
    xdotool key --clearmodifiers F2
    wait_for test -s RIREZI.INI
}

openbox >/dev/null 2>&1 &
wm_pid=$!
wait_for wm_running || fail "openbox did not start"

cd "$folder" || exit 1
"$program" >/dev/null 2>&1 &
app_pid=$!
wait_for has_window "RIREZI - " || fail "the face did not open"
face=$(window_named "RIREZI - ")

# The place as the program starts, saved.
save_profile || fail "F2 wrote no RIREZI.INI"
sleep 0.5
cp RIREZI.INI before.ini
key_line before.ini kelvariablesset >/dev/null || fail "no kelvariablesset in RIREZI.INI"

# Moved by the window manager, as a drag of the title bar moves it: right,
# and up or down towards the middle of the screen.
eval "$(xdotool getwindowgeometry --shell "$face")"
if [ "$Y" -ge 100 ]; then dy=-50; else dy=50; fi
xdotool windowmove --sync "$face" $((X + 70)) $((Y + dy))
sleep 0.5
xdotool key --clearmodifiers F2
moved() {
    cmp -s RIREZI.INI before.ini && return 1
    [ "$(key_line RIREZI.INI kelx)" != "$(key_line before.ini kelx)" ] &&
        [ "$(key_line RIREZI.INI kely)" != "$(key_line before.ini kely)" ]
}
wait_for moved || fail "kelx and kely did not change after the move:
before: $(key_line before.ini kelx) $(key_line before.ini kely)
after:  $(key_line RIREZI.INI kelx) $(key_line RIREZI.INI kely)"
[ "$(key_line RIREZI.INI kelvariablesset)" = 'kelvariablesset=@ByteArray(\x1\0)' ] ||
    fail "the face's place is not marked saved: $(key_line RIREZI.INI kelvariablesset)"

# PARTS open, the face minimised: PARTS is still open.
xdotool windowactivate --sync "$face" 2>/dev/null
xdotool key --clearmodifiers alt+p
wait_for has_window "PARTS ToolBox" || fail "PARTS did not open"
xdotool windowminimize --sync "$face" 2>/dev/null || xdotool windowminimize "$face"
sleep 0.5
has_window "PARTS ToolBox" || fail "PARTS closed as the face was minimised"
# Shown, or minimised with its owner as the window manager chooses; not
# withdrawn, as a window the program hid is.
parts_state=$(xprop -id "$(window_named "PARTS ToolBox")" WM_STATE 2>/dev/null)
echo "$parts_state" | grep -Eq 'window state: (Normal|Iconic)' ||
    fail "PARTS was hidden as the face was minimised: ${parts_state:-no WM_STATE}"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended as the face was minimised"

# The window manager's close (its Alt+F4) on the face ends the program.
xdotool windowactivate --sync "$face" 2>/dev/null || xdotool windowfocus "$face"
sleep 0.3
xdotool key --clearmodifiers alt+F4
ended() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_for ended || fail "the program runs on after the face was closed"
wait "$app_pid" 2>/dev/null
app_pid=
echo "PASS: the face's move is saved; closed after a minimise, the program ends"
exit 0
