#!/usr/bin/env bash
# Four minutes of Level 1 without input: ambient visitors of all four requests come and go, and
# the live count never passes the maximum logged with each spawn, ceil(0.5 x 6) = 3 at the
# level's starting happiness of 0.5 on the row of rating 0.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --seed 1 --seconds 240 --data-dir "$work/data" --content "$src/content" >"$work/out" 2>&1 \
  || { cat "$work/out"; fail "the run failed"; }
if grep -E '^\[(warning|exception|error)\]' "$work/out"; then fail "the run logged a problem"; fi
python3 - "$work/out" <<'PY' || fail "visitors"
import re, sys
spawned = [re.match(r"\[info\] Visitor spawned: (\w+) \((\d+)/(\d+)\)", l) for l in open(sys.argv[1])]
spawned = [m for m in spawned if m]
kinds = {m.group(1) for m in spawned}
want = {"visitors_dialogue", "visitors_chair", "visitors_idle", "visitors_stroll"}
if kinds != want: sys.exit("kinds %r" % sorted(kinds))
for m in spawned:
    live, most = int(m.group(2)), int(m.group(3))
    if most != 3 or live > most: sys.exit("a spawn at %d of %d" % (live, most))
left = sum(1 for l in open(sys.argv[1]) if l.startswith("[info] Visitor left: "))
if left == 0: sys.exit("no visitor left")
print("visitors: %d spawns, %d left" % (len(spawned), left))
PY
