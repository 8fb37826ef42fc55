#!/usr/bin/env bash
# The whole game in one session: twenty minutes of a new player's play from a fresh save (seed 1,
# pinned wall clock). The first eight minutes are the first session (tests/app/first_session.sh);
# then the player makes fries, buys the VIP lounge and meets three VIPs (each asks for burgers
# while the player holds fries, so they leave unpaid), invites the critic and serves its orders,
# claims the visit (the diner's prestige rises), takes the seat cleaner's and the floor robot's
# offers, buys the starter pack in the shop, changes gems for coins and takes the shop's daily
# reward by advert, accepts the money bundle's advert offer in the yard, mows the overgrown lawn
# by hand, buys the laundry's plot and goes there from the map, carries sushi to the conveyor in
# Level 2 and later picks up the sushi bar's and the tea stand's coins, collects the diner's
# passive income (doubled by an advert) on the map and travels back, buys the washroom and the
# cashier and collects the day's coins. A table of steps names, for each, the stored key,
# analytics line or log line that shows it happened; a second run with the same seed leaves the
# same save file and dump, and thirty minutes (the session and ten more minutes of the restaurant
# alone) log no warning.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
frames=72000

run() {  # data dir
  "$bin" --headless --seed 1 --frames "$frames" --wall-clock "2027-01-10T10:00:00+01:00" --data-dir "$1" \
    --content "$src/content" --input "$src/content/scripts/whole-game.jsonl" --dump-state "$1.json" \
    --log-level info >"$1.out" 2>&1 || { cat "$1.out"; fail "the run failed"; }
  if grep -E '^\[(warning|exception|error)\]' "$1.out"; then fail "the run logged a problem"; fi
}
run "$work/a" & first=$!
# Ten minutes more of the restaurant running on its own after the session: thirty minutes in all
# without a warning.
( frames=108000; run "$work/long" ) & long=$!
run "$work/b" || exit 1
wait "$first" || exit 1
wait "$long" || exit 1

python3 - "$work/a" "$work/b" <<'PY' || fail "the run is not the whole game"
import json, sqlite3, sys
a, b = sys.argv[1], sys.argv[2]
def prefs(data):
    return dict(sqlite3.connect(data + "/preferences.db").execute("select key, value from prefs"))
pa, pb = prefs(a), prefs(b)
diff = sorted(k for k in set(pa) | set(pb) if pa.get(k) != pb.get(k))
if diff: sys.exit("two runs saved different files: %r" % {k: (pa.get(k), pb.get(k)) for k in diff})
if open(a + ".json").read() != open(b + ".json").read(): sys.exit("two runs left different dumps")

lines = [json.loads(t) for t in open(a + "/analytics.jsonl")]
events = [(l["frame"], l["args"].get("eventName", "")) for l in lines if l["call"] == "DesignEvent"]
flows = [(l["frame"], l["args"]) for l in lines if l["call"] == "ResourceFlowEvent"]
log = open(a + ".out").read().splitlines()

def key(k, test, what):
    v = pa.get(k)
    return (test(v), "%s = %r (%s)" % (k, v, what))
def first_event(text):
    return next((f for f, name in events if text in name), None)
def event(text):
    f = first_event(text)
    return (f is not None, "analytics %r at frame %r" % (text, f))
def flow(kind, currency, reason):
    f = next((f for f, x in flows if x["flowType"] == kind and x["currency"] == currency and x["flowReason"] == reason), None)
    return (f is not None, "flow %s %s %s at frame %r" % (kind, currency, reason, f))
def logged(text, at_least=1):
    n = sum(1 for l in log if text in l)
    return (n >= at_least, "log %r x%d" % (text, n))
def earned_in_level2():
    # Coins picked up between Level 2's start and the passive income taken on the map.
    start = next((l["frame"] for l in lines if l["call"] == "LevelStarted" and l["args"].get("levelId") == 2), None)
    end = first_event("PassiveIncomeCollected:")
    got = sum(x["flowAmount"] for f, x in flows if start is not None and end is not None and start < f < end
              and x["flowType"] == "Source" and x["currency"] == "currency_soft")
    return (got > 0, "coins earned in Level 2 (frames %r to %r): %r" % (start, end, got))
eq = lambda want: (lambda v: v == want)
ge = lambda want: (lambda v: v is not None and v >= want)

# Each step of the session, and what proves it.
table = [
    ("served customers", [key("node_dishes_made", ge(100), "dishes served"), logged("Customer left: customer_diner (", 60)]),
    ("upgraded", [key("node_fryer", eq(1), "fryer bought"), event(":Fryer:Level1:")]),
    ("hired", [key("node_hire_kitchen", eq(1), "cook hired"), key("node_cashier", eq(1), "cashier hired")]),
    ("levelled up", [key("node_player_level", ge(5), "player level"), event(":PlayerLevel:Level4:")]),
    ("quests done", [event("QuestCompleted:Scene1:Step%d_" % s) for s in range(7)]),
    ("a new look", [key("node_skin_chef", eq(1), "chef look bought")]),
    ("VIPs met", [key("node_vip_lounge", ge(1), "lounge bought"), logged("VIP spawned: ", 3), logged("VIP left")]),
    ("critic", [key("node_prestige_diner", eq(2), "the diner's prestige"), event(":DinerPrestige:Level2:"),
                key("action_time_critic_invite", lambda v: v is not None, "invitation stamped")]),
    ("cleaning robots", [key("node_booster_seat_cleaner_launches", eq(1), "seat cleaner's booster"),
                         key("node_booster_floor_cleaner_launches", eq(1), "floor robot's booster"),
                         event("RewardedOfferBot:Scene0"), logged("Cleaning area cleaned: Floor")]),
    ("lawn mowed by hand", [logged("Cleaning started: Lawn (manual)"), logged("Cleaning area cleaned: Lawn"),
                            key("node_booster_lawn_mower_launches", eq(0), "the mower's booster left")]),
    ("shop", [key("product_def_active_starter_pack", eq(1), "starter pack bought"),
              flow("Source", "currency_hard", "InAppPurchase"), flow("Sink", "currency_hard", "Other"),
              key("RvCountLeft_daily_shop", eq(2), "one daily advert taken")]),
    ("advert offer", [event("RewardedOfferMoney:Scene0:")]),
    ("second restaurant unlocked", [key("node_map_laundry", eq(1), "laundry's plot"), event(":MapLaundry:Level1:"),
                                    logged("Restaurant unlocked: cafe_harbour, level 1")]),
    ("travelled there", [logged("Level 1 scene loaded: Level2"), logged("Customer left: customer_laundry_")]),
    ("earned there", [earned_in_level2()]),
    ("passive income on return", [event("PassiveIncomeCollected:Scene1:Amount"), event(":Rewarded")]),
    ("travelled back", [key("Current", eq(0), "the diner is current"), logged("Level 0 scene loaded: Level1", 2)]),
    ("washroom", [key("node_washroom", eq(1), "washroom bought")]),
]
failed = []
for step, proofs in table:
    bad = [why for ok, why in proofs if not ok]
    print("%-28s %s" % (step, "ok" if not bad else "MISSING: " + "; ".join(bad)))
    if bad: failed.append(step)
if failed: sys.exit("steps not shown: %r" % failed)

# The steps came in the session's order.
order = [first_event(t) for t in (":Fryer:Level1:", ":HireKitchen:Level1:", ":VipLounge:Level1:", ":DinerPrestige:Level2:",
                                  "RewardedOfferBot:Scene0", "RewardedOfferMoney:Scene0:", ":MapLaundry:Level1:",
                                  "PassiveIncomeCollected:Scene1:", ":Washroom:Level1:")]
if order != sorted(order): sys.exit("the steps came out of order: %r" % order)
# The coins add up: every movement of the wallet is reported, and they end at the stored balance.
balance = 0
for f, x in flows:
    if x["currency"] != "currency_soft": continue
    balance += x["flowAmount"] if x["flowType"] == "Source" else -x["flowAmount"]
    if x["finalAmount"] != balance: sys.exit("the wallet does not add up at frame %d: %r" % (f, x))
if balance != pa.get("__inventory_soft"): sys.exit("the flows end at %r, the save holds %r" % (balance, pa.get("__inventory_soft")))

doc = json.load(open(a + ".json"))
if [s["name"] for s in doc["scenes"] if s["name"].startswith("Level")] != ["Level1"]: sys.exit("the session does not end in Level 1")
print("whole_game: %d keys, %d analytics lines, the wallet at %r" % (len(pa), len(lines), pa.get("__inventory_soft")))
PY
echo "whole_game: ok"
