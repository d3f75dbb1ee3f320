# The start the X11 checks share, sourced by a check after it has set
# `tools` to the X tools it uses:
#
#   tools="openbox xdotool xprop"
#   . "$(dirname "$0")/x11_support.sh"
#
# It skips (77) without a program as the first argument, a display or one
# of the tools; sets `program` to the program's absolute path and `folder`
# to a temporary folder; kills `app_pid` and `wm_pid` when set and removes
# the folder when the check ends; and gives fail, wait_for, wm_running,
# window_named and has_window.

program=${1:-}
if [ -z "$program" ] || [ ! -x "$program" ]; then
    echo "usage: $0 path/to/rirezi" >&2
    exit 77
fi
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
[ -n "${DISPLAY:-}" ] || { echo "skip: no DISPLAY" >&2; exit 77; }
for tool in $tools; do
    command -v "$tool" >/dev/null || { echo "skip: no $tool" >&2; exit 77; }
done

folder=$(mktemp -d)
wm_pid=
app_pid=
finish() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    rm -rf "$folder"
}
trap finish EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits up to 10 s for the command to succeed.
wait_for() {
    for _ in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
window_named() { xdotool search --pid "$app_pid" --name "$1" | head -n 1; }
has_window() { [ -n "$(window_named "$1")" ]; }
