#!/usr/bin/env bash
# The quests run: the player taps the welcome dialog, carries burgers from the grill (the coin
# pile by the door pays on the way), takes the seasoning station's rare look by advert, buys the
# fryer and taps the new-look dialog, which pays 50 coins and opens the skin shop's apron step.
# The save file and the analytics lines show the chain completed in order.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --seed 1 --frames 1700 --data-dir "$work/data" --content "$src/content" \
  --input "$src/content/scripts/quests.jsonl" >"$work/out" 2>&1 || { cat "$work/out"; fail "the run failed"; }
if grep -E '^\[(warning|exception|error)\]' "$work/out"; then fail "the run logged a problem"; fi

python3 - "$work/data" <<'PY' || fail "the save or the analytics lines are not the quest chain's"
import json, sqlite3, sys
data = sys.argv[1]
prefs = dict(sqlite3.connect(data + "/preferences.db").execute("select key, value from prefs"))
def want(key, value, why):
    if prefs.get(key) != value: sys.exit("%s: %s is %r, not %r" % (why, key, prefs.get(key), value))
for step in ("welcome", "carry_burgers", "earn_coins", "buy_fryer", "new_look"):
    want("node_quest_" + step, 1, "the chain's step is done")
want("node_quest_buy_apron", 0, "the apron step is open")
want("node_quest_wear_apron", -1, "the wear step waits for the purchase")
want("skin_seasoning_station", 3, "the advert gave the rare look")
if prefs.get("node_restaurant_rating", 0) < 5: sys.exit("rating %r" % prefs.get("node_restaurant_rating"))
want("Achievement_dishes_20", 0, "achievements are stored from the start")
want("Settingskin_outfit", "", "no outfit worn yet")

lines = [json.loads(l) for l in open(data + "/analytics.jsonl")]
names = ["Welcome", "CarryBurgers", "EarnCoins", "BuyFryer", "NewLook"]
steps = [0, 1, 3, 4, 6]
quest = [(l["call"], l["args"].get("eventName") or l["args"].get("checkpointId")) for l in lines
         if "QuestCompleted" in (l["args"].get("eventName") or l["args"].get("checkpointId") or "")]
expected = []
for step, name in zip(steps, names):
    text = "QuestCompleted:Scene1:Step%d_%s" % (step, name)
    expected += [("DesignEvent", text), ("Checkpoint", text)]
if quest != expected: sys.exit("quest lines %r" % quest)
suggested = [l for l in lines if l["call"] == "RewardedAdSuggested"]
if not any(l["args"]["placementName"] == "RewardedSkin_SeasoningStation" for l in suggested): sys.exit("no look suggestion %r" % suggested)
PY
echo "quests: ok"
