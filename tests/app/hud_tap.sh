#!/usr/bin/env bash
# A scripted run taps the HUD's haptics toggle (top-right corner) and the stored setting follows.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

setting() {
  python3 - "$work/data/preferences.db" <<'PY'
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("select value from prefs where key = 'Settinghaptics'").fetchone()
print(row[0] if row else "none")
PY
}
run() {
  "$bin" --headless --frames 400 --data-dir "$work/data" --content "$src/content" --input "$1" >"$work/out" 2>&1 \
    || { cat "$work/out"; fail "the run with $1 failed"; }
  if grep -q "\[warning\]\|\[exception\]" "$work/out"; then cat "$work/out"; fail "the run logged a warning"; fi
}

# Frame 300 is well after the level is ready and the splash has gone.
printf '%s\n' '{"frame": 300, "pointer": [960, 1800], "down": true}' '{"frame": 301, "pointer": [960, 1800], "down": false}' >"$work/tap.jsonl"
printf '%s\n' '{"frame": 300, "drag": {"from": [960, 1800], "to": [600, 1000], "frames": 30}}' >"$work/drag.jsonl"

run "$work/tap.jsonl"
[ "$(setting)" = "0" ] || fail "the tap did not switch haptics off (stored: $(setting))"
run "$work/drag.jsonl"
[ "$(setting)" = "0" ] || fail "a drag off the toggle clicked it (stored: $(setting))"
run "$work/tap.jsonl"
[ "$(setting)" = "1" ] || fail "a second tap did not switch haptics back on (stored: $(setting))"
echo "hud_tap: ok"
