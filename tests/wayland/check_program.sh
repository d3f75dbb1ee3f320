#!/bin/sh
# The desktop program as a Wayland client: started on Qt's Wayland platform,
# its face is mapped as a top-level window with the program's title and
# application id (the name of its desktop file, by which the compositor
# finds its icon); and when the compositor goes away the program ends
# instead of running on without a window, as it does when the X server
# goes (Qt's platforms end the process when their connection breaks).
#
#   under_weston.sh check_program.sh path/to/rirezi
#
# Runs under the compositor under_weston.sh starts, whose process id it
# takes from WESTON_PID; works in a temporary folder. Exit 0 pass, 1 fail,
# 77 skip.
set -u

RIREZI=${1:?usage: check_program.sh path/to/rirezi}
case "$RIREZI" in /*) ;; *) RIREZI=$(pwd)/$RIREZI ;; esac
command -v weston-debug >/dev/null 2>&1 || { echo "skip: no weston-debug"; exit 77; }
[ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "${WESTON_PID:-}" ] || {
    echo "skip: not run under under_weston.sh"
    exit 77
}

work=$(mktemp -d)
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Polls a command for up to 10 s; true once it succeeds.
await() {
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ "$tries" -ge 100 ] && return 1
        sleep 0.1
    done
}

# The compositor's list of mapped windows, one view a line pair:
#   View 0 (role xdg_toplevel, PID 123, surface ID 7, top-level window 'TITLE' of APP_ID, ...
face_view() {
    weston-debug scene-graph 2>/dev/null |
        grep "role xdg_toplevel, PID $program, .*top-level window 'RIREZI" | head -n 1
}
program_ended() { ! kill -0 "$program" 2>/dev/null; }
# True once the face is mapped, or once there is no program to wait for.
face_mapped() { [ -n "$(face_view)" ] || program_ended; }

cd "$work" || exit 1
"$RIREZI" >/dev/null 2>&1 &
program=$!

await face_mapped
view=$(face_view)
if [ -z "$view" ]; then
    if program_ended; then
        echo "FAIL: the program ended without showing its face"
    else
        echo "FAIL: the face was not mapped"
    fi
    exit 1
fi
case "$view" in
*" of rirezi, "*) ;;
*)
    echo "FAIL: the face's application id is not rirezi: $view"
    exit 1
    ;;
esac

# The compositor goes; so does the program, with a failure status.
kill "$WESTON_PID"
if ! await program_ended; then
    echo "FAIL: the program runs on after its compositor ended"
    exit 1
fi
wait "$program"
status=$?
program=""
if [ "$status" -eq 0 ]; then
    echo "FAIL: the program ended with status 0 when its compositor went"
    exit 1
fi
echo "pass: the face is mapped as RIREZI's window, and the program ends with its compositor"
exit 0
