#!/usr/bin/env bash
# The quests run: the player taps the welcome dialog, carries burgers from the grill (the coin
# pile by the door pays on the way), takes the seasoning station's rare look by advert, carries
# seasoned dishes to the serving counter and serves at the checkout until a diner pays, collects
# the coins, buys the fryer, collects the level-up ceremony, hires the cook and taps the new-look
# dialog (50 coins). Two more trips of dishes bring the second ceremony; then it collects an
# achievement, buys the apron in the skin shop and wears it. The save file and the analytics
# lines show the chain completed in order; the reminders the phone keeps after the run are the
# next launch twelve hours on and the daily offer.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
start="2027-01-10T10:00:00+01:00"

"$bin" --headless --seed 1 --frames 17806 --wall-clock "$start" --data-dir "$work/data" --content "$src/content" \
  --input "$src/content/scripts/quests.jsonl" >"$work/out" 2>&1 || { cat "$work/out"; fail "the run failed"; }
if grep -E '^\[(warning|exception|error)\]' "$work/out"; then fail "the run logged a problem"; fi

python3 - "$work/data" "$start" <<'PY' || fail "the save, the analytics lines or the reminders are not the quest chain's"
import datetime, json, sqlite3, sys
data, start = sys.argv[1], datetime.datetime.fromisoformat(sys.argv[2])
prefs = dict(sqlite3.connect(data + "/preferences.db").execute("select key, value from prefs"))
def want(key, value, why):
    if prefs.get(key) != value: sys.exit("%s: %s is %r, not %r" % (why, key, prefs.get(key), value))
steps = ["welcome", "carry_burgers", "serve_customer", "earn_coins", "buy_fryer", "hire_cook", "new_look",
         "buy_apron", "wear_apron"]
for step in steps:
    want("node_quest_" + step, 1, "the chain's step is done")
want("node_hire_kitchen", 1, "the cook is hired")
want("skin_seasoning_station", 3, "the advert gave the rare look")
if prefs.get("node_restaurant_rating", 0) < 5: sys.exit("rating %r" % prefs.get("node_restaurant_rating"))
want("node_skin_apron", 1, "the apron is bought")
want("Settingskin_outfit", "apron", "the apron is worn")
collected = [k for k, v in prefs.items() if k.startswith("Achievement_") and v == 1]
if not collected: sys.exit("no achievement collected: %r" % {k: v for k, v in prefs.items() if k.startswith("Achievement_")})
for key in ("PushTimeDailyOffer", "PushTimePassiveIncome"):
    if key not in prefs: sys.exit("%s is not stored" % key)

lines = [json.loads(l) for l in open(data + "/analytics.jsonl")]
names = ["Welcome", "CarryBurgers", "ServeCustomer", "EarnCoins", "BuyFryer", "HireCook", "NewLook", "BuyApron",
         "WearApron"]
quest = [(l["call"], l["args"].get("eventName") or l["args"].get("checkpointId")) for l in lines
         if "QuestCompleted" in (l["args"].get("eventName") or l["args"].get("checkpointId") or "")]
expected = []
for step, name in enumerate(names):
    text = "QuestCompleted:Scene1:Step%d_%s" % (step, name)
    expected += [("DesignEvent", text), ("Checkpoint", text)]
if quest != expected: sys.exit("quest lines %r" % quest)
suggested = [l for l in lines if l["call"] == "RewardedAdSuggested"]
if not any(l["args"]["placementName"] == "RewardedSkin_SeasoningStation" for l in suggested): sys.exit("no look suggestion %r" % suggested)

# The run's clock: the wall clock from its start, moving with the fixed steps (17806 at 60 fps).
pending = json.load(open(data + "/notifications.json"))["pending"]
times = {n["title"]: datetime.datetime.fromisoformat(n["time"]) for n in pending}
if any(n["channel"] != "default" for n in pending): sys.exit("reminders off the default channel %r" % pending)
if len(pending) != 2: sys.exit("reminders %r" % pending)
next_launch = times.get("Your restaurant misses you")
earliest, latest = start + datetime.timedelta(hours=12), start + datetime.timedelta(hours=12, seconds=17806 / 60 + 1)
if not next_launch or not earliest <= next_launch <= latest: sys.exit("next launch at %r, not %s + 12 h" % (next_launch, start))
offer = times.get("A new daily offer")
stamp = prefs["PushTimeDailyOffer"]
local = datetime.datetime(1970, 1, 1) + datetime.timedelta(seconds=stamp)
if not offer or offer.replace(tzinfo=None) != local: sys.exit("daily offer at %r, its stamp reads %s" % (offer, local))
PY
echo "quests: ok"
