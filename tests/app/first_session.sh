#!/usr/bin/env bash
# The first-session run: about eight minutes of a new player's play from a fresh save. The player
# taps the welcome dialog, takes the coin pile by the door, carries burgers to the seasoning line
# and seasoned dishes to the serving counter, serves at the checkout and collects the coins, buys
# the fryer, collects the first level-up's card, keeps carrying burgers and dishes and serving
# until the second level-up's card makes the cook affordable, hires the cook, then keeps carrying
# dishes, serving and collecting (the next level-up comes on the way). The analytics lines show each
# step with its wallet movements in order, the save file the nodes and the level, the dump the
# hired cook at work; a second run with the same seed leaves the same save file and dump (the
# wall clock is pinned, so even the stored time stamps match).
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
frames=28800

run() {  # data dir
  "$bin" --headless --seed 1 --frames "$frames" --wall-clock "2027-01-10T10:00:00+01:00" --data-dir "$1" \
    --content "$src/content" --input "$src/content/scripts/first-session.jsonl" --dump-state "$1.json" \
    --log-level info >"$1.out" 2>&1 || { cat "$1.out"; fail "the run failed"; }
  if grep -E '^\[(warning|exception|error)\]' "$1.out"; then fail "the run logged a problem"; fi
}
run "$work/a"
run "$work/b"

python3 - "$work/a" "$work/b" <<'PY' || fail "the run is not a first session"
import json, sqlite3, sys
a, b = sys.argv[1], sys.argv[2]
def prefs(data):
    return dict(sqlite3.connect(data + "/preferences.db").execute("select key, value from prefs"))
pa, pb = prefs(a), prefs(b)
diff = sorted(k for k in set(pa) | set(pb) if pa.get(k) != pb.get(k))
if diff: sys.exit("two runs saved different files: %r" % {k: (pa.get(k), pb.get(k)) for k in diff})
if open(a + ".json").read() != open(b + ".json").read(): sys.exit("two runs left different dumps")

def want(key, value, why):
    if pa.get(key) != value: sys.exit("%s: %s is %r, not %r" % (why, key, pa.get(key), value))
want("node_door_pile", 1, "the pile by the door is taken")
want("node_fryer", 1, "the fryer is bought")
want("node_hire_kitchen", 1, "the cook is hired")
want("upgrade_fryersoft", 0, "the fryer's zone kept no money")
want("upgrade_hire_kitchensoft", 0, "the hire zone kept no money")
for step in ("welcome", "carry_burgers", "serve_customer", "earn_coins", "buy_fryer", "hire_cook"):
    want("node_quest_" + step, 1, "the chain's step is done")
if pa.get("node_player_level", 0) < 3: sys.exit("the player is level %r, not 3 or more" % pa.get("node_player_level"))

# The session's story from the analytics lines: each line is a wallet movement or a step.
story, balance, paid = [], 0, 0
for text in open(a + "/analytics.jsonl"):
    line = json.loads(text)
    args = line["args"]
    if line["call"] == "ResourceFlowEvent":
        if args["currency"] != "currency_soft": continue
        sign = 1 if args["flowType"] == "Source" else -1
        balance += sign * args["flowAmount"]
        if args["finalAmount"] != balance: sys.exit("the wallet does not add up at %r" % line)
        if sign > 0:
            story.append(("earn", args["flowReason"], args["flowAmount"]))
        else:
            paid += args["flowAmount"]
        continue
    name = args.get("eventName", "")
    for event, label in ((":DoorPile:Level1:", "pile"), ("Step2_ServeCustomer", "served"), (":Fryer:Level1:", "fryer"),
                         (":PlayerLevel:Level2:", "level 2"), (":PlayerLevel:Level3:", "level 3"),
                         (":HireKitchen:Level1:", "hired")):
        if event in name:
            if label in ("fryer", "hired"):
                story.append(("paid", paid)); paid = 0
            story.append(label)
if balance != pa.get("__inventory_soft"): sys.exit("the flows end at %r, the save holds %r" % (balance, pa.get("__inventory_soft")))

def index(label):
    if label not in story: sys.exit("no %r in %r" % (label, story))
    return story.index(label)
order = [index(l) for l in ("pile", "served", "fryer", "level 2", "level 3", "hired")]
if order != sorted(order): sys.exit("the steps came out of order: %r" % story)
# The pile's 20 coins, then the checkout's stack collected before the fryer is paid in full.
if story[index("pile") - 1] != ("earn", "Other", 20): sys.exit("the pile did not pay 20: %r" % story)
collected = [s for s in story[index("served"):index("fryer")] if s[:2] == ("earn", "Other")]
if not collected: sys.exit("no coins collected from the checkout before the fryer: %r" % story)
if story[index("fryer") - 1] != ("paid", 40): sys.exit("the fryer's zone did not take its 40: %r" % story)
if story[index("hired") - 1] != ("paid", 300): sys.exit("the hire zone did not take its 300: %r" % story)
# Each ceremony's card pays for the level reached.
for label, card in (("level 2", 100), ("level 3", 250)):
    if ("earn", "Progression", card) not in story[index(label):index(label) + 3]:
        sys.exit("the %s card's %d coins are not received: %r" % (label, card, story))
# The session goes on after the hire: more coins collected from the checkout.
later = [s for s in story[index("hired"):] if s[:2] == ("earn", "Other")]
if len(later) < 5: sys.exit("only %d collections after the hire: %r" % (len(later), story))

doc = json.load(open(a + ".json"))
objects = {o["path"]: o for s in doc["scenes"] for o in s["objects"]}
if "FryerZone/Fryer" not in objects: sys.exit("the fryer is not shown")
cooks = [p for p in objects if p.endswith("/KitchenWorker(Clone)")]
if len(cooks) != 1: sys.exit("cooks in the dump: %r" % cooks)
PY

# Diners came, took dishes from the serving counter and left.
visits=$(grep -c 'Customer left: customer_diner (' "$work/a.out")
[ "$visits" -ge 20 ] || fail "only $visits diners left"
echo "first_session: ok"
