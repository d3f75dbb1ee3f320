#!/bin/bash
# The state across runs of the desktop program on a real X server: keys
# typed on the face are in RIREZI.STATE about a second later, so a kill
# loses none of them; Alt+F4 (the menu's Exit, or the window manager's
# close, whichever takes it) then keeps the variables and clears the stack. What the file holds is shown by rirezi-keys, built beside the
# program, reading the same file.
#
# Usage: check_state_kept.sh path/to/rirezi, under an X server (xvfb-run -a).
# Exit 0 pass, 1 fail, 77 skip (no display, no openbox or xdotool).

set -u

tools="openbox xdotool xprop"
. "$(dirname "$0")/x11_support.sh"
keys=$(dirname "$program")/rirezi-keys
[ -x "$keys" ] || { echo "skip: no rirezi-keys beside the program" >&2; exit 77; }
# The program in the folder, its face active.
start() {
    "$program" >/dev/null 2>&1 &
    app_pid=$!
    wait_for has_window "RIREZI - " || fail "the face did not open"
    face=$(window_named "RIREZI - ")
    xdotool windowactivate --sync "$face" 2>/dev/null || xdotool windowfocus --sync "$face"
}
# The state file as a fresh run shows it: the stack lines, then the variables.
shown() { printf 'show\nvars\n' | "$keys" --state-dir . 2>/dev/null | sed -n '4,$p'; }

openbox >/dev/null 2>&1 &
wm_pid=$!
wait_for wm_running || fail "openbox did not start"
cd "$folder" || exit 1

# Typed keys, then a kill two seconds later: nothing is lost.
start
xdotool type --delay 30 "5 'X' STO 12"
xdotool key Return
xdotool type --delay 30 "7"
sleep 2
kill -9 "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=
state=$(shown)
echo "$state" | grep -q '^|1: *12|$' || fail "the kill lost level 1: $state"
echo "$state" | grep -q "^|7" || fail "the kill lost the command line: $state"
echo "$state" | grep -qx '|X5|' || fail "the kill lost the variable: $state"
ls | grep -q '^RIREZI\.STATE\.' && fail "files beside the state: $(ls)"

# The next start has them back; Alt+F4 keeps the variables alone.
start
xdotool key --clearmodifiers alt+F4
wait "$app_pid" 2>/dev/null
app_pid=
state=$(shown)
echo "$state" | grep -q '^|1:|$' || fail "Alt+F4 kept the stack: $state"
echo "$state" | grep -qx '|X5|' || fail "Alt+F4 lost the variable: $state"
echo "pass"
exit 0
