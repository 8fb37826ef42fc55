#!/usr/bin/env bash
# The washroom run, from a save with the washroom bought, a kitchen worker and a cashier who
# never dozes: dirty diners take their dishes from the serving counter, change in the washroom
# and pay its fee onto its coin stack while the player stands by the paper-towel pile. The room
# stops with a customer inside, the player holds its resume zone until it resumes, takes the
# towels to the bin and walks over the fees. The log shows the visits, the stop and the resume;
# the save the wallet; the analytics lines the coins received.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
script="$src/content/scripts/washroom.jsonl"

"$bin" --headless --frames 5 --data-dir "$work/data" --content "$src/content" >"$work/out" 2>&1 \
  || { cat "$work/out"; fail "the save was not made"; }
python3 -c 'import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
# The welcome dialog is behind the player, and at level 4 no level-up ceremony stops the walk.
for key, value in (("node_washroom", 1), ("node_hire_kitchen", 1), ("node_cashier", 2), ("node_player_capacity", 3),
                   ("node_quest_welcome", 1), ("node_player_level", 4)):
    c.execute("update prefs set value = ? where key = ?", (value, key))
c.commit()' "$work/data/preferences.db"

"$bin" --headless --seed 1 --seconds 170 --data-dir "$work/data" --content "$src/content" --input "$script" \
  --log-level info --dump-state "$work/end.json" >"$work/out" 2>&1 || { cat "$work/out"; fail "the run failed"; }
if grep -E '^\[(warning|exception|error)\]' "$work/out"; then fail "the run logged a problem"; fi

python3 - "$work/out" <<'PY' || fail "the log does not show the washroom's visits, stop and resume"
import sys
lines = [l.rstrip("\n") for l in open(sys.argv[1])]
# The leave lines but the last run of them, which is the level going down at exit.
customers = [i for i, l in enumerate(lines) if "] Customer " in l]
n = len(customers)
while n and "Customer left: customer_diner_washroom (" in lines[customers[n - 1]]: n -= 1
visits = sum("Customer left: customer_diner_washroom (" in lines[i] for i in customers[:n])
stopped = [i for i, l in enumerate(lines) if l.startswith("[info] Washroom stopped")]
resumed = [i for i, l in enumerate(lines) if l.startswith("[info] Washroom resumed")]
if visits < 4: sys.exit("only %d washroom visits were done" % visits)
if not stopped or not resumed or resumed[0] < stopped[0]: sys.exit("stopped %r, resumed %r" % (stopped, resumed))
after = sum("Customer left: customer_diner_washroom (" in lines[i] for i in customers[:n] if i > resumed[0])
if after < 1: sys.exit("no visit finished after the resume")
PY

python3 - "$work/data" "$work/end.json" <<'PY' || fail "the fees, the bin or the wallet are wrong"
import json, sqlite3, sys
data, dump = sys.argv[1], sys.argv[2]
prefs = dict(sqlite3.connect(data + "/preferences.db").execute("select key, value from prefs"))
doc = json.load(open(dump))
objects = {o["path"]: o for s in doc["scenes"] for o in s["objects"]}
def props(path, kind):
    for c in objects[path]["components"]:
        if c["type"] == kind: return c.get("properties", {})
    sys.exit("no %s on %s" % (kind, path))
wing = "Washroom wing/Built/"
room = props(wing + "Washroom", "FittingRoom")
if room["IsStopped"]: sys.exit("the washroom is still stopped")
if room["PassedCustomersCount"] < 5: sys.exit("the room saw %d customers" % room["PassedCustomersCount"])
if props(wing + "WashroomCoins", "ModelLootableBatch")["Amount"] != 0: sys.exit("the fees were not collected")
if props("Player/Avatar/CarriedStack", "VMStack")["Count"] != 0: sys.exit("the player still carries the towels")
soft = int(prefs.get("__inventory_soft", 0))
gets = []
for text in open(data + "/analytics.jsonl"):
    line = json.loads(text)
    if line["call"] == "ResourceFlowEvent" and line["args"]["flowType"] == "Source":
        gets.append(line["args"]["finalAmount"])
if not gets or gets != sorted(gets) or gets[-1] != soft: sys.exit("the wallet did not rise to %d: %r" % (soft, gets))
# Four paid washroom visits at 6 coins each at least, on top of the pile by the door.
pile = 60 if prefs.get("node_door_pile") == 1 else 0
if soft - pile < 24: sys.exit("__inventory_soft = %d" % soft)
PY
echo "washroom: ok"
