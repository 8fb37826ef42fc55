#!/usr/bin/env bash
# Level 1's side room, with the vending counter and the courier hatch bought (node_vending and
# node_courier stored as 1). The run wakes the dozing vending cashier and serves at the counter
# while the soda line moves up and pays, collects the vending coins, carries burgers from the
# grill to the courier hatch's shelf, stands in its zone while couriers take their orders, and
# collects the hatch's coins. The log shows vending customers and couriers come and go; the
# wallet and the analytics lines show the coins received.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --seed 1 --frames 5 --data-dir "$work/data" --content "$src/content" >/dev/null 2>&1 || fail "the first run failed"
python3 - "$work/data/preferences.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for key in ("node_vending", "node_courier"):
    db.execute("insert or replace into prefs (key, kind, value) values (?, 1, 1)", (key,))
db.commit()
PY
"$bin" --headless --seed 1 --seconds 82 --data-dir "$work/data" --content "$src/content" \
  --input "$src/content/scripts/side-room.jsonl" --log-level info --dump-state "$work/end.json" >"$work/out" 2>&1 \
  || { cat "$work/out"; fail "the run failed"; }
if grep -E '^\[(warning|exception|error)\]' "$work/out"; then fail "the run logged a problem"; fi

count() { grep -c "$1" "$work/out"; }
[ "$(count 'Customer spawned: customer_vending (')" -ge 3 ] || fail "fewer than 3 vending customers came"
[ "$(count 'Customer left: customer_vending (')" -ge 2 ] || fail "fewer than 2 vending customers left"
[ "$(count 'Customer spawned: courier (')" -ge 2 ] || fail "fewer than 2 couriers came"
[ "$(count 'Customer left: courier (')" -ge 1 ] || fail "no courier left"

python3 - "$work/data" "$work/end.json" <<'PY' || fail "the save and the analytics do not show the side room's coins"
import json, sqlite3, sys
data, dump = sys.argv[1], sys.argv[2]
prefs = dict(sqlite3.connect(data + "/preferences.db").execute("select key, value from prefs"))
if prefs.get("node_vending") != 1 or prefs.get("node_courier") != 1: sys.exit("the nodes moved: %r" % prefs)
soft = int(prefs.get("__inventory_soft", 0))
gets = []
for text in open(data + "/analytics.jsonl"):
    line = json.loads(text)
    if line["call"] == "ResourceFlowEvent" and line["args"]["flowType"] == "Source":
        gets.append(line["args"])
if len(gets) < 2: sys.exit("fewer than two receipts: %r" % gets)
if any(g["flowReason"] != "Other" for g in gets): sys.exit("coins received for another reason: %r" % gets)
if gets[-1]["finalAmount"] != soft: sys.exit("the wallet %d is not the last receipt %r" % (soft, gets[-1]))
objects = {o["path"]: o for s in json.load(open(dump))["scenes"] for o in s["objects"]}
def props(path, kind):
    o = objects.get(path) or sys.exit("no %s" % path)
    for c in o["components"]:
        if c["type"] == kind: return c.get("properties", {})
    sys.exit("no %s on %s" % (kind, path))
vending_coins = props("Vending corner/Built/VendingCoins", "ModelLootableBatch")
courier_coins = props("Courier hatch/Built/CourierCoins", "ModelLootableBatch")
print("soft", soft, "receipts", [g["finalAmount"] for g in gets], "left in stacks", vending_coins.get("Amount"), courier_coins.get("Amount"))
PY
echo "side_room: ok"
