#!/usr/bin/env bash
# The first-customers run: the player takes burgers from the grill to the seasoning line (as in
# the first-burgers run), twice carries seasoned dishes from the pass tray to the serving counter
# and serves at the checkout's cashier spot while diners take them and pay, then walks over the
# checkout's coin stack. The log shows the visits, the save the wallet, the analytics lines the
# coins received; a second run saves the same file but for what the clock moves.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
script="$src/content/scripts/first-customers.jsonl"

run() {  # data dir
  # A pinned wall clock: two runs on either side of midnight store different install days.
  "$bin" --headless --seed 1 --seconds 180 --wall-clock 2027-01-10T10:00:00+01:00 --data-dir "$1" \
    --content "$src/content" --input "$script" \
    --log-level info >"$1.out" 2>&1 || { cat "$1.out"; fail "the run failed"; }
  if grep -E '^\[(warning|exception|error)\]' "$1.out"; then fail "the run logged a problem"; fi
}
run "$work/a"
run "$work/b"

# Visits done: the leave lines but the last run of them, which is the level going down at exit.
visits=$(python3 - "$work/a.out" <<'PY'
import sys
lines = [l for l in open(sys.argv[1]) if "] Customer " in l]
n = len(lines)
while n and "Customer left: customer_diner (" in lines[n - 1]: n -= 1
print(sum("Customer left: customer_diner (" in l for l in lines[:n]))
PY
)
spawned=$(grep -c 'Customer spawned: customer_diner (' "$work/a.out")
[ "$spawned" -ge 5 ] || fail "only $spawned diners came in"
[ "$visits" -ge 4 ] || fail "only $visits visits were done"

python3 - "$work/a" "$work/b" <<'PY' || fail "the wallet does not show the diners' coins"
import json, sqlite3, sys
a, b = sys.argv[1], sys.argv[2]
def prefs(data):
    return dict(sqlite3.connect(data + "/preferences.db").execute("select key, value from prefs"))
pa, pb = prefs(a), prefs(b)
# The daily offer stores the wall-clock time of its use; the kitchen's cooldowns draw Perlin
# noise seeded from the clock, so the dishes made, the experience and the takings vary a little.
varying = {"action_time_daily_offer", "PushTimeDailyOffer", "__inventory_soft", "node_dishes_made", "node_player_exp"}
diff = sorted(k for k in set(pa) | set(pb) if k not in varying and pa.get(k) != pb.get(k))
if diff: sys.exit("two runs saved different files: %r" % diff)
pile = 20 if pa.get("node_door_pile") == 1 else 0
soft = int(pa.get("__inventory_soft", 0))
if soft - pile < 20: sys.exit("__inventory_soft = %r: fewer than four bills collected" % soft)
gets = []
for text in open(a + "/analytics.jsonl"):
    line = json.loads(text)
    if line["call"] == "ResourceFlowEvent" and line["args"]["flowType"] == "Source":
        gets.append(line["args"])
if not gets: sys.exit("no coins received")
if any(g["flowReason"] != "Other" for g in gets): sys.exit("coins received for another reason: %r" % gets)
amounts = [g["finalAmount"] for g in gets]
if amounts != sorted(amounts) or amounts[-1] != soft: sys.exit("the wallet did not rise to %d: %r" % (soft, amounts))
if len(gets) < 2: sys.exit("the checkout's coins were not received: %r" % gets)
PY
echo "first_customers: ok"
