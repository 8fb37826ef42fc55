#!/usr/bin/env bash
# Restaurant upkeep in the shipped Level 1. Left alone for 200 s, the floor and the lawn get fully
# dirty: the guide arrow shows and the flower box both list goes off. The upkeep run takes the
# seat cleaner's and the floor robot's free boosters (the robot cleans the floor, the seat
# cleaner clears garbage) and, once the lawn is overgrown, closes the mower's offer and mows by
# hand; at the end the floor's paint is whole again and the player walks freely.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

run() {  # data dir, length (--frames N or --seconds S), dump, [input]
  local input=()
  [ -n "${5:-}" ] && input=(--input "$5")
  "$bin" --headless --seed 1 "$2" "$3" --data-dir "$1" --content "$src/content" "${input[@]}" \
    --dump-state "$4" >"$work/out" 2>&1 || { cat "$work/out"; fail "the run ($2 $3) failed"; }
  if grep -E '^\[(warning|exception|error)\]' "$work/out"; then fail "the run ($2 $3) logged a problem"; fi
}
pref() {
  python3 - "$1/preferences.db" "$2" <<'PY'
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("select value from prefs where key = ?", (sys.argv[2],)).fetchone()
print("" if row is None else row[0])
PY
}

# Left alone.
run "$work/idle" --seconds 200 "$work/idle.json"
grep -q "Cleaning area polluted: Floor" "$work/out" || fail "the floor never got dirty"
grep -q "Cleaning area polluted: Lawn" "$work/out" || fail "the lawn never got overgrown"
python3 - "$work/idle.json" <<'PY' || fail "the dump does not show the dirty restaurant"
import json, sys
doc = json.load(open(sys.argv[1]))
objects = {o["path"]: o for s in doc["scenes"] for o in s["objects"]}
def props(path, kind):
    o = objects.get(path) or sys.exit("no %s" % path)
    for c in o["components"]:
        if c["type"] == kind: return c.get("properties", {})
    sys.exit("no %s on %s" % (kind, path))
floor = props("Floor", "ServiceRestaurantCleaning")
if not floor["IsPolluted"] or not floor["ArrowVisible"]: sys.exit("floor %r" % floor)
box = objects.get("FlowerBox")
if box is not None and box.get("active", True): sys.exit("the flower box is on: %r" % box)
PY

# The upkeep run.
run "$work/play" --frames 6000 "$work/play.json" "$src/content/scripts/upkeep.jsonl"
for line in "Cleaning started: Floor (robot)" "Cleaning area cleaned: Floor" "Cleaning started: Lawn (manual)" \
            "Cleaning area cleaned: Lawn" "Seat cleaner took garbage"; do
  grep -q "$line" "$work/out" || { grep -i "clean\|seat" "$work/out" | head -20; fail "no \"$line\""; }
done
[ "$(pref "$work/play" node_booster_floor_cleaner_launches)" = "1" ] || fail "the floor robot's free booster was not launched"
[ "$(pref "$work/play" node_booster_seat_cleaner_launches)" = "1" ] || fail "the seat cleaner's free booster was not launched"
[ "$(pref "$work/play" node_booster_lawn_mower_launches)" = "0" ] || fail "the mower's booster was launched"
[ "$(grep -c '"RewardedOfferBot:Scene' "$work/play/analytics.jsonl")" = "2" ] || fail "not two bot-offer design events"
python3 - "$work/play.json" <<'PY' || fail "the dump does not show the cleaned-up end"
import json, sys
doc = json.load(open(sys.argv[1]))
objects = {o["path"]: o for s in doc["scenes"] for o in s["objects"]}
def props(path, kind):
    o = objects.get(path) or sys.exit("no %s" % path)
    for c in o["components"]:
        if c["type"] == kind: return c.get("properties", {})
    sys.exit("no %s on %s" % (kind, path))
player = props("Player", "ModelPlayer")
if player["IsHoldingCleaner"]: sys.exit("the player still holds a cleaner")
def entry(path, kind):
    for c in objects[path]["components"]:
        if c["type"] == kind: return c
walk = entry("Player", "NMWalkComponent")
if walk["maxSpeed"] < 1e30: sys.exit("the player's speed is still bounded: %r" % walk["maxSpeed"])
coverage = entry("Floor/Dirt", "PaintCoverage")
if coverage["ratio"] != 1: sys.exit("the floor's paint is not whole: %r" % coverage)
PY
echo "upkeep: ok"
