#!/usr/bin/env bash
# Three minutes of Level 1 without input, once as shipped and once with a kitchen worker hired
# in the save: the worker feeds the seasoning line and fills the showcase while the player
# stands still, so more dishes are made than without it. With the fryer bought too the worker
# keeps at it: the potatoes wait for the player, who works the fryer, so they never tie up the
# worker's hands while the fryer's tray is full.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

run() {  # run <name> <hire level> [fryer level]
  "$bin" --headless --frames 5 --data-dir "$work/$1" --content "$src/content" >"$work/out" 2>&1 \
    || { cat "$work/out"; fail "$1: the save was not made"; }
  python3 -c 'import sqlite3, sys; c = sqlite3.connect(sys.argv[1]); c.execute("update prefs set value = ? where key = ?", (int(sys.argv[2]), "node_hire_kitchen")); c.execute("update prefs set value = ? where key = ?", (int(sys.argv[3]), "node_fryer")); c.commit()' \
    "$work/$1/preferences.db" "$2" "${3:-0}"
  "$bin" --headless --seed 1 --seconds 180 --data-dir "$work/$1" --content "$src/content" --dump-state "$work/$1.json" \
    >"$work/$1.out" 2>&1 || { cat "$work/$1.out"; fail "$1: the run failed"; }
  if grep -E '^\[(warning|exception|error)\]' "$work/$1.out"; then fail "$1: the run logged a problem"; fi
}
made() {
  python3 -c 'import sqlite3, sys; print(sqlite3.connect(sys.argv[1]).execute("select value from prefs where key = ?", ("node_dishes_made",)).fetchone()[0])' \
    "$work/$1/preferences.db"
}
showcase() {
  python3 - "$work/$1.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
objects = {o["path"]: o for s in doc["scenes"] for o in s["objects"]}
print(next(c for c in objects["ServingCounter"]["components"] if c["type"] == "VMStackableBatchMulti")["properties"]["Amount"])
PY
}
run alone 0
run crew 1
run fryer 1 1
[ "$(made crew)" -gt "$(made alone)" ] || fail "dishes made with a worker $(made crew), without $(made alone)"
[ "$(showcase alone)" = "0" ] || fail "the showcase filled itself: $(showcase alone)"
[ "$(showcase crew)" -gt 0 ] || fail "the worker did not fill the showcase"
[ "$(made fryer)" -gt "$(made alone)" ] || fail "dishes made with a worker and the fryer $(made fryer), without a worker $(made alone)"
[ "$(showcase fryer)" -gt 0 ] || fail "with the fryer the worker did not fill the showcase"
echo "kitchen_crew: dishes made $(made alone) alone, $(made crew) with a worker; showcase $(showcase crew)"
