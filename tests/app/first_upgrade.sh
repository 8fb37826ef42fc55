#!/usr/bin/env bash
# The first-upgrade run: the player walks from the entrance through the money pile by the door,
# serves the first diners and collects their coins (the pile alone no longer pays for it),
# stands in the fryer's upgrade zone until the fryer is bought, whose experience brings the first
# level-up ceremony, collects its 100 coins, walks back to the speed-booster offer by the door and
# takes its free launch. The save file and the dump show it. A run cut while the zone is half
# paid keeps the part in the zone's account; the next run completes it.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
script="$src/content/scripts/first-upgrade.jsonl"

run() {  # data dir, frames, dump
  "$bin" --headless --seed 1 --frames "$2" --data-dir "$1" --content "$src/content" --input "$script" \
    --dump-state "$3" >"$work/out" 2>&1 || { cat "$work/out"; fail "the run of $2 frames failed"; }
  if grep -E '^\[(warning|exception|error)\]' "$work/out"; then fail "the run of $2 frames logged a problem"; fi
}
# key=value lines of the save file for the keys asked.
prefs() {
  python3 - "$1/preferences.db" <<'PY'
import sqlite3, sys
for key, value in sqlite3.connect(sys.argv[1]).execute("select key, value from prefs order by key"):
    print("%s=%s" % (key, value))
PY
}
pref() { prefs "$1" | sed -n "s/^$2=//p"; }

# The whole run.
run "$work/full" 4260 "$work/full.json"
[ "$(pref "$work/full" node_fryer)" = "1" ] || { prefs "$work/full"; fail "the fryer was not bought"; }
[ "$(pref "$work/full" __inventory_soft)" = "100" ] || { prefs "$work/full"; fail "wallet is not the pile (20) and the first bills (20) less the price (40) and the level-up's 100"; }
[ "$(pref "$work/full" node_player_level)" = "2" ] || { prefs "$work/full"; fail "the ceremony did not raise the level"; }
[ "$(pref "$work/full" upgrade_fryersoft)" = "0" ] || fail "the zone kept money after the purchase"
[ "$(pref "$work/full" node_door_pile)" = "1" ] || fail "the pile was not taken"
[ "$(pref "$work/full" node_booster_speed_launches)" = "1" ] || fail "the free booster was not launched"
pref "$work/full" action_time_daily_offer | grep -Eq '^"[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\.[0-9]+)?[+-][0-9]{2}:[0-9]{2}"$' \
  || fail "the daily offer's time of use is not a date text: $(pref "$work/full" action_time_daily_offer)"

python3 - "$work/full.json" <<'PY' || fail "the dump does not show the bought fryer and the running booster"
import json, sys
doc = json.load(open(sys.argv[1]))
objects = {o["path"]: o for s in doc["scenes"] for o in s["objects"]}
def props(path, kind):
    o = objects.get(path) or sys.exit("no %s" % path)
    for c in o["components"]:
        if c["type"] == kind: return c.get("properties", {})
    sys.exit("no %s on %s" % (kind, path))
zone = props("FryerZone", "ModelUpgradeTrigger")
if zone["NodeProgress"] != 1 or zone["CanUpgrade"] or zone["IsPaying"]: sys.exit("fryer zone %r" % zone)
if "FryerZone/Fryer" not in objects: sys.exit("the fryer is not shown")
if "DoorPile" in objects: sys.exit("the taken pile is still there")
card = props("HUD/SpeedBoosterCard", "ModelBoosterCard")
if not card["BoosterActive"] or not card["BoosterEstimate"].startswith("00:"): sys.exit("booster card %r" % card)
player = props("Player", "ModelPlayer")
if not player["BoosterSpeedActive"]: sys.exit("player %r" % player)
if props("OfferDialog", "ModelRewardedOfferDialog")["Visible"]: sys.exit("the offer dialog stayed open")
PY

# Cut a few frames after the player stops in the zone (it pays in about a quarter second), then
# run again with the same save.
run "$work/split" 3015 "$work/cut.json"
part=$(pref "$work/split" upgrade_fryersoft)
[ -n "$part" ] && [ "$part" -gt 0 ] && [ "$part" -lt 40 ] || { prefs "$work/split"; fail "the cut run left $part in the zone"; }
[ "$(pref "$work/split" node_fryer)" = "0" ] || fail "the cut run bought the fryer"
[ "$(pref "$work/split" __inventory_soft)" = "$((40 - part))" ] || fail "the cut run's wallet is not 40 - $part"
# The second run walks from the entrance straight into the zone (the pile is gone), which takes
# the rest of the price from the wallet the first run left.
printf '%s\n' '{"frame": 300, "pointer": [540, 700], "down": true}' '{"frame": 302, "pointer": [540, 900], "down": true}' \
  '{"frame": 412, "pointer": [540, 900], "down": false}' >"$work/again.jsonl"
script="$work/again.jsonl" run "$work/split" 600 "$work/again.json"
[ "$(pref "$work/split" node_fryer)" = "1" ] || { prefs "$work/split"; fail "the second run did not complete the purchase"; }
[ "$(pref "$work/split" upgrade_fryersoft)" = "0" ] || fail "the second run left money in the zone"
[ "$(pref "$work/split" __inventory_soft)" = "0" ] || { prefs "$work/split"; fail "the two runs did not pay exactly the price"; }
echo "first_upgrade: ok"
