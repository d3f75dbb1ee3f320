#!/bin/sh
# Start-up of the desktop calculator against two general calculators, in one
# run: the time from exec to the first mapped top-level window (median and
# minimum) and the peak resident memory (median of VmHWM after the first
# drawing), each program RUNS times, from an empty temporary working folder
# (so there is no RIREZI.INI). bench/xmaptime.c does one measurement.
#
#   bench/startup.sh [RUNS]        (default 20)
#
# DISPLAY=:N runs on that display; without DISPLAY the script starts Xvfb
# and openbox on XDISPLAY (default :24) and stops them at the end. A window
# manager should run, as on a desktop. RIREZI=path measures another build
# (default build/rirezi). QT_XCB_GL_INTEGRATION is left as the caller has it.
#
# Needs (Debian): gcc, libxcb1-dev; xvfb and openbox without DISPLAY;
# galculator, speedcrunch for the comparison (a missing one is skipped);
# qt6-base-dev for the empty Qt window (skipped without it). Installs nothing.
set -eu
RUNS=${1:-20}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
RIREZI=$(realpath "${RIREZI:-$ROOT/build/rirezi}" 2>/dev/null || echo "${RIREZI:-}")
WORK=$(mktemp -d)
XPIDS=""
cleanup() {
  for p in $XPIDS; do kill "$p" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

cc -O2 -o "$WORK/xmaptime" "$ROOT/bench/xmaptime.c" -lxcb ||
  { echo "cannot build bench/xmaptime.c (Debian packages gcc libxcb1-dev)" >&2; exit 1; }
if pkg-config --exists Qt6Widgets 2>/dev/null; then
  # shellcheck disable=SC2046
  c++ -O2 -fPIC -o "$WORK/empty-qt" "$ROOT/bench/empty_qt.cpp" \
    $(pkg-config --cflags --libs Qt6Widgets) 2>/dev/null || true
fi

if [ -z "${DISPLAY:-}" ]; then
  for tool in Xvfb openbox; do
    command -v $tool >/dev/null ||
      { echo "$tool is not installed (Debian packages xvfb openbox), or set DISPLAY" >&2; exit 1; }
  done
  export DISPLAY=${XDISPLAY:-:24}
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  XPIDS="$!"
  sleep 1
  openbox >/dev/null 2>&1 &
  XPIDS="$! $XPIDS"
  sleep 1
fi

# One program: a warm-up run, then RUNS measurements; prints a table row.
measure() {
  name=$1; shift
  command -v "$1" >/dev/null 2>&1 || { printf '%-14s not installed, skipped\n' "$name"; return; }
  i=0
  while [ $i -le "$RUNS" ]; do
    # A new empty folder each run; run 0 warms the caches and is not counted.
    folder=$(mktemp -d "$WORK/run.XXXXXX")
    out=$(cd "$folder" && "$WORK/xmaptime" "$@") || { printf '%-14s no window\n' "$name"; return; }
    [ $i -eq 0 ] || echo "$out" >>"$WORK/$name.txt"
    rm -rf "$folder"
    i=$((i + 1))
  done
  cut -d' ' -f1 "$WORK/$name.txt" | sort -n >"$WORK/$name.time"
  cut -d' ' -f2 "$WORK/$name.txt" | sort -n >"$WORK/$name.rss"
  paste -d' ' "$WORK/$name.time" "$WORK/$name.rss" | awk -v name="$name" '
    { t[NR] = $1; m[NR] = $2 }
    END {
      h = int((NR + 1) / 2); k = int(NR / 2) + 1
      printf "%-14s %10.1f %10.1f %11.1f %11.1f\n", name, (t[h] + t[k]) / 2, t[1],
        (m[h] + m[k]) / 2048, m[NR] / 1024
    }'
}

printf '%s runs each, DISPLAY=%s, QT_XCB_GL_INTEGRATION=%s\n' "$RUNS" "$DISPLAY" \
  "${QT_XCB_GL_INTEGRATION:-(unset)}"
printf '%-14s %10s %10s %11s %11s\n' program "map med ms" "map min ms" "RSS med MiB" "RSS max MiB"
measure rirezi "$RIREZI"
measure galculator galculator
measure speedcrunch speedcrunch
[ -x "$WORK/empty-qt" ] && measure empty-qt "$WORK/empty-qt"
exit 0
