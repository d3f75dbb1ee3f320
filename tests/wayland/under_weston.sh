#!/bin/sh
# Runs a command as a client of a Wayland compositor of its own: weston's
# headless backend (no screen, no input devices) on a socket in a private
# runtime folder, with its debug protocol on, so that `weston-debug
# scene-graph` tells which windows are mapped and where.
#
#   under_weston.sh COMMAND [ARGUMENTS...]
#
# The command runs with WAYLAND_DISPLAY and XDG_RUNTIME_DIR pointing at the
# compositor, QT_QPA_PLATFORM=wayland, no DISPLAY (so nothing falls back to
# X11), and WESTON_PID holding the compositor's process id. Its exit status
# is this script's; 77 (skip) when weston is missing or does not start. The
# compositor, and whatever it started, is stopped at the end.
set -u

[ "$#" -ge 1 ] || { echo "usage: under_weston.sh COMMAND [ARGUMENTS...]"; exit 2; }
command -v weston >/dev/null 2>&1 || { echo "skip: no weston"; exit 77; }

runtime=$(mktemp -d) || exit 1
chmod 700 "$runtime"
socket=rirezi-$$
weston_pid=""
client=""
cleanup() {
    [ -n "$client" ] && kill "$client" 2>/dev/null
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null
        # Up to 5 s to go, then no more waiting.
        tries=0
        while kill -0 "$weston_pid" 2>/dev/null && [ "$tries" -lt 50 ]; do
            sleep 0.1
            tries=$((tries + 1))
        done
        kill -9 "$weston_pid" 2>/dev/null
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# No weston.ini: the same compositor whatever the machine's; no on-screen
# keyboard (it has no keyboard to stand for); no blanking.
cat >"$runtime/weston.ini" <<INI
[core]
idle-time=0
[input-method]
path=
[shell]
locking=false
INI

# Weston 10 names its backend by file, later ones by name as well.
start_weston() {
    XDG_RUNTIME_DIR=$runtime weston --backend="$1" --socket="$socket" \
        --config="$runtime/weston.ini" --width=1280 --height=1024 --debug \
        >"$runtime/weston.log" 2>&1 &
    weston_pid=$!
    tries=0
    until [ -S "$runtime/$socket" ]; do
        kill -0 "$weston_pid" 2>/dev/null || { weston_pid=""; return 1; }
        tries=$((tries + 1))
        [ "$tries" -ge 100 ] && return 1
        sleep 0.1
    done
}
if ! start_weston headless-backend.so && ! start_weston headless; then
    echo "skip: weston's headless backend did not start"
    tail -n 5 "$runtime/weston.log" 2>/dev/null
    exit 77
fi

# In the background, so that a signal to this script (a test's time-out)
# ends the command and the compositor too.
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    WESTON_PID="$weston_pid" "$@" &
client=$!
wait "$client"
status=$?
client=""
exit "$status"
