#!/bin/sh
# Whole-process timings, all in one run (hyperfine):
#
# 1. The same RPN workload through build/rirezi-keys and through dc: one
#    number or operator per line, N operators cycling through + - * / and
#    square root (dc computes with 12 decimal places, as the display shows
#    12 digits). rirezi-keys should be at least as fast as dc.
# 2. A symbolic sum of quoted names built with "+" (TERMS terms), then
#    EVAL, standard error to /dev/null. It should take under 0.2 s.
#
#   bench/compare-dc.sh [N [TERMS]]     (defaults 100000 and 1000)
set -eu
N=${1:-100000}
TERMS=${2:-1000}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
DRIVER=${DRIVER:-$ROOT/build/rirezi-keys}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

[ -x "$DRIVER" ] || { echo "build the driver first: make" >&2; exit 1; }
for tool in dc hyperfine; do
  command -v $tool >/dev/null || { echo "$tool is not installed (Debian package $tool)" >&2; exit 1; }
done

# Start with 1.5; then for each operator push a number (the binary ones)
# and apply it. The stack never holds more than two numbers.
awk -v n="$N" -v keys="$WORK/keys.txt" -v dcin="$WORK/dc.txt" 'BEGIN {
  split("+ - * / v", dcop, " "); split("3016 3021 3026 3031 3040", key, " ")
  print "type 1.5" > keys; print "key 1" > keys
  print "12k" > dcin; print "1.5" > dcin
  for (i = 0; i < n; i++) {
    k = i % 5 + 1
    if (k < 5) { v = 1 + (i % 7) * 0.25; print "type " v > keys; print v > dcin }
    print "key " key[k] > keys; print dcop[k] > dcin
  }
  print "show" > keys; print "p" > dcin
}'

# 'A1' 'A2' + 'A3' + ... then EVAL and the display.
awk -v n="$TERMS" -v out="$WORK/sum.txt" 'BEGIN {
  print "type '\''A1'\''" > out; print "key 1" > out
  for (i = 2; i <= n; i++) { print "type '\''A" i "'\''" > out; print "key 3016" > out }
  print "key 3045" > out; print "show" > out
}'

echo "RPN workload: $N operators; symbolic sum: $TERMS terms"
"$DRIVER" < "$WORK/keys.txt" 2>/dev/null | tail -1
dc < "$WORK/dc.txt"
hyperfine --warmup 2 --export-json "$WORK/h.json" \
  -n rirezi-keys "$DRIVER < $WORK/keys.txt > /dev/null 2>&1" \
  -n dc "dc < $WORK/dc.txt > /dev/null" \
  -n symbolic-sum "$DRIVER < $WORK/sum.txt > /dev/null 2>&1"
python3 - "$WORK/h.json" <<'PY'
import json, sys
r = {x["command"]: x["mean"] for x in json.load(open(sys.argv[1]))["results"]}
print("rirezi-keys %.4f s, dc %.4f s: rirezi-keys takes %.2f of dc's time"
      % (r["rirezi-keys"], r["dc"], r["rirezi-keys"] / r["dc"]))
print("symbolic sum %.4f s (target under 0.2 s)" % r["symbolic-sum"])
PY
