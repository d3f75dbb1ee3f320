#!/bin/sh
# Whole-process comparison with dc: the same generated RPN workload of N
# operations (+ - * / on reals) fed to build/rirezi-keys and to dc.
#   bench/compare-dc.sh [N]     (default 20000)
# Uses hyperfine when it is installed, otherwise times one run of each.
set -eu
N=${1:-20000}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
DRIVER=${DRIVER:-$ROOT/build/rirezi-keys}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

[ -x "$DRIVER" ] || { echo "build the driver first: make" >&2; exit 1; }
command -v dc >/dev/null || { echo "dc is not installed (Debian package dc)" >&2; exit 1; }

# The same workload for both: start with 1.5, then N times push a number and
# apply one of the four operators in turn. The stack never holds more than two.
awk -v n="$N" 'BEGIN {
  ops = "+-*/"; keys[1] = 3016; keys[2] = 3021; keys[3] = 3026; keys[4] = 3031
  print "type 1.5" > "'"$WORK"'/keys.txt"; print "key 1" > "'"$WORK"'/keys.txt"
  printf "1.5 " > "'"$WORK"'/dc.txt"
  for (i = 0; i < n; i++) {
    v = 1 + (i % 7) * 0.25; k = i % 4 + 1
    print "type " v > "'"$WORK"'/keys.txt"; print "key " keys[k] > "'"$WORK"'/keys.txt"
    printf "%s %s ", v, substr(ops, k, 1) > "'"$WORK"'/dc.txt"
  }
  print "show" > "'"$WORK"'/keys.txt"; print "p" > "'"$WORK"'/dc.txt"
}'

echo "workload: $N operations"
if command -v hyperfine >/dev/null; then
  hyperfine --warmup 2 --export-json "$WORK/h.json" \
    -n rirezi-keys "$DRIVER < $WORK/keys.txt > /dev/null 2>&1" \
    -n dc "dc < $WORK/dc.txt > /dev/null"
  python3 - "$WORK/h.json" <<'PY' || true
import json, sys
r = {x["command"]: x["mean"] for x in json.load(open(sys.argv[1]))["results"]}
print("rirezi-keys %.4f s, dc %.4f s, ratio %.2f" % (r["rirezi-keys"], r["dc"], r["rirezi-keys"] / r["dc"]))
PY
else
  t0=$(date +%s.%N); "$DRIVER" < "$WORK/keys.txt" > /dev/null 2>&1; t1=$(date +%s.%N)
  dc < "$WORK/dc.txt" > /dev/null; t2=$(date +%s.%N)
  awk -v a="$t0" -v b="$t1" -v c="$t2" 'BEGIN { r = b - a; d = c - b;
    printf "rirezi-keys %.4f s, dc %.4f s, ratio %.2f\n", r, d, r / d }'
fi
