#!/usr/bin/env bash
# The first-level-up run goes on from the first upgrades: the money pile, the first bills, the
# first dishes and the fryer fill the experience bar to the first ceremony, collected with its one
# button (100 coins); after another round of dishes and its bills, two steps of carry capacity
# bring the second, whose cards show the chef skin, collected with the advert
# button (the simulated advert pays: 750 coins and the skin). The upgrade window's button opens
# it, the Player tab shows the income card and its buy button buys it. The save file, the log
# and the dump show it.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --seed 1 --frames 8200 --data-dir "$work/data" --content "$src/content" \
  --input "$src/content/scripts/first-level-up.jsonl" --dump-state "$work/dump.json" >"$work/out" 2>&1 \
  || { cat "$work/out"; fail "the run failed"; }
if grep -E '^\[(warning|exception|error)\]' "$work/out"; then fail "the run logged a problem"; fi
grep -Fq "[info] Upgrade window: node_income costs 150" "$work/out" || { cat "$work/out"; fail "no log line of the income card's price"; }

python3 - "$work/data/preferences.db" "$work/dump.json" <<'PY' || fail "the save file or the dump does not show two level-ups and the purchase"
import json, sqlite3, sys
prefs = dict(sqlite3.connect(sys.argv[1]).execute("select key, value from prefs"))
def want(key, value, why):
    if str(prefs.get(key)) != str(value): sys.exit("%s = %r, not %r: %s" % (key, prefs.get(key), value, why))
want("node_player_level", 3, "two ceremonies each raise the level once")
want("node_player_exp", 3 * 1 + 8 * 1 + 3 * 10, "three coin collections, eight dishes to the counter and three zone purchases")
want("node_skin_chef", 1, "the advert button collects the second card's skin")
want("node_player_capacity", 2, "two steps of carry capacity")
want("upgrade_player_capacitysoft", 0, "the player left the zone before its third step")
want("node_income", 1, "the window bought one level of income")
want("__inventory_soft", 20 + 20 - 40 + 100 + 20 - 30 - 80 + 750 - 150,
     "pile, first bills, fryer, first card, more bills, capacity, second card x3, income")

doc = json.load(open(sys.argv[2]))
objects = {o["path"]: o for s in doc["scenes"] for o in s["objects"]}
def props(path, kind):
    o = objects.get(path) or sys.exit("no %s" % path)
    for c in o["components"]:
        if c["type"] == kind: return c.get("properties", {})
    sys.exit("no %s on %s" % (kind, path))
bar = props("Experience", "ModelLevelProgressBar")
if bar["LevelLabel"] != "3" or bar["CounterLabel"] != "41/60" or not bar["Visible"]: sys.exit("bar %r" % bar)
if "LevelUp/Ceremony" in objects: sys.exit("the ceremony is still shown")
if props("Player", "ModelPlayer")["PlayerLevel"] != 3: sys.exit("the player's level is not 3")
PY
echo "first_level_up: ok"
