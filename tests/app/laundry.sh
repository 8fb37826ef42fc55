#!/usr/bin/env bash
# The laundry run in Level 2, from a save with the laundry's plot bought and Level 2 current, a
# level-4 player and the washing tub's operator hired: laundry customers of all three kinds come
# in, undress, and either wash and iron their clothes in the self-service machines or hand them
# in at the basket (the dirty ones shower with a towel from the showcase) and take clean clothes
# from the showcase, washed and pressed on the line from the tub; they dress, pay and leave. The
# player stands on the attendant's spot, where every resume zone of the wing lies (and the
# shower's paper towels go from its pile to the bin), so each stopped machine and room is
# resumed; last it walks over the machines' and the shower's coins, then (from the plan's last
# "at" frame) the counter's, where the clean clothes are paid for. The log shows the visits of
# each kind and the machines' stops and resumes, the save the wallet, the analytics lines the
# coins received.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
script="$src/content/scripts/laundry.jsonl"

"$bin" --headless --frames 5 --data-dir "$work/data" --content "$src/content" >"$work/out" 2>&1 \
  || { cat "$work/out"; fail "the save was not made"; }
python3 -c 'import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
for key, value in (("node_map_laundry", 1), ("Current", 1), ("node_laundry_operator", 1), ("node_player_level", 4),
                   ("node_quest_welcome", 1)):
    c.execute("insert or replace into prefs(key, kind, value) values (?, 1, ?)", (key, value))
c.commit()' "$work/data/preferences.db"

"$bin" --headless --seed 1 --seconds 165 --data-dir "$work/data" --content "$src/content" --input "$script" \
  --log-level info --dump-state "$work/end.json" >"$work/out" 2>&1 || { cat "$work/out"; fail "the run failed"; }
if grep -E '^\[(warning|exception|error)\]' "$work/out"; then fail "the run logged a problem"; fi

python3 - "$work/out" <<'PY' || fail "the log does not show the laundry's visits, stops and resumes"
import sys
lines = [l.rstrip("\n") for l in open(sys.argv[1])]
customers = [l for l in lines if "] Customer " in l]
n = len(customers)
while n and "Customer left: customer_laundry_" in customers[n - 1]: n -= 1  # the level going down
for kind in ("customer_laundry_self", "customer_laundry_clean", "customer_laundry_dirty"):
    visits = sum("Customer left: %s (" % kind in l for l in customers[:n])
    if visits < 1: sys.exit("no visit of %s was done" % kind)
for room in ("Washer", "Ironer"):
    stopped = [i for i, l in enumerate(lines) if l.startswith("[info] %s stopped" % room)]
    resumed = [i for i, l in enumerate(lines) if l.startswith("[info] %s resumed" % room)]
    if not stopped or not resumed or resumed[0] < stopped[0]: sys.exit("%s stopped %r, resumed %r" % (room, stopped, resumed))
PY

python3 - "$work/data" "$src/content/scripts/laundry.plan.json" <<'PY' || fail "the wallet does not show the machines' fees and the counter's bills"
import json, sqlite3, sys
data = sys.argv[1]
# The walk to the counter starts at the plan's last "at" step.
counter_from = [step["at"] for step in json.load(open(sys.argv[2]))["steps"] if "at" in step][-1]
prefs = dict(sqlite3.connect(data + "/preferences.db").execute("select key, value from prefs"))
soft = int(prefs.get("__inventory_soft", 0))
gets, counter = [], 0
for text in open(data + "/analytics.jsonl"):
    line = json.loads(text)
    if line["call"] == "ResourceFlowEvent" and line["args"]["flowType"] == "Source":
        gets.append(line["args"]["finalAmount"])
        if line["frame"] >= counter_from: counter += line["args"]["flowAmount"]
if not gets or gets != sorted(gets) or gets[-1] != soft: sys.exit("the wallet did not rise to %d: %r" % (soft, gets))
# The fees of a few washes and ironings, at 5 and 3 coins.
if soft < 40: sys.exit("__inventory_soft = %d" % soft)
# Clothes handed in come back washed and pressed, and are billed for it (a shirt 5, trousers 6).
if counter < 5: sys.exit("the counter's coins brought %r" % counter)
print("laundry: the wallet at %d, %d of it from the counter" % (soft, counter))
PY
echo "laundry: ok"
