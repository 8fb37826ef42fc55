#!/usr/bin/env bash
# Level 2's food conveyor (Current stored as 1). The run takes rolled sushi from the pass tray
# into both feeders; the belt carries them past the seats, seated customers eat, pay into the
# seats' coin stacks and leave, and each finished order applies its happiness to the global value
# (the happiness bar moves). The player collects the coin stacks. The tea stand's line (the
# alternate vending copy) is served by its cashier meanwhile, and ambient visitors come and go
# under a maximum that follows the global happiness.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --seed 1 --frames 5 --data-dir "$work/data" --content "$src/content" >/dev/null 2>&1 || fail "the first run failed"
python3 - "$work/data/preferences.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("insert or replace into prefs (key, kind, value) values ('Current', 1, 1)")
db.commit()
PY
"$bin" --headless --seed 1 --seconds 100 --data-dir "$work/data" --content "$src/content" \
  --input "$src/content/scripts/conveyor.jsonl" --log-level info --dump-state "$work/end.json" >"$work/out" 2>&1 \
  || { cat "$work/out"; fail "the run failed"; }
if grep -E '^\[(warning|exception|error)\]' "$work/out"; then fail "the run logged a problem"; fi

count() { grep -c "$1" "$work/out"; }
[ "$(count 'Customer spawned: food_conveyor (')" -ge 4 ] || fail "fewer than 4 conveyor customers came"
[ "$(count 'Customer left: food_conveyor (')" -ge 6 ] || fail "fewer than 6 conveyor customers left"
[ "$(count 'Happiness applied: ')" -ge 6 ] || fail "happiness was applied fewer than 6 times"
# The tea stand is the alternate vending copy: its line comes and goes beside the conveyor.
[ "$(count 'Customer left: customer_vending_alt (')" -ge 1 ] || fail "no tea-stand customer left"
python3 - "$work/out" <<'PY' || fail "the global happiness did not move"
import re, sys
moves = [(float(a), float(b)) for a, b in re.findall(r"global (\d+\.\d+) -> (\d+\.\d+)", open(sys.argv[1]).read())]
if not any(a != b for a, b in moves): sys.exit("no move in %r" % moves)
PY
# Level 2's ambient visitors follow the global happiness: each spawn logs the maximum
# ceil(h x 6) limited to 1..6 (the row of rating 0), h the global value after the last applied
# happiness (0.5 before any). The log rounds h to 2 places, so either side of the rounding passes.
python3 - "$work/out" <<'PY' || fail "the visitors' maximum does not follow the happiness"
import math, re, sys
h, spawns, after = 0.5, 0, 0
for line in open(sys.argv[1]):
    m = re.match(r"\[info\] Happiness applied: -?\d+\.\d+, global \d+\.\d+ -> (\d+\.\d+)", line)
    if m:
        h = float(m.group(1))
        continue
    m = re.match(r"\[info\] Visitor spawned: (\w+) \((\d+)/(\d+)\)", line)
    if not m: continue
    live, most = int(m.group(2)), int(m.group(3))
    allowed = {min(6, max(1, math.ceil(round(x * 6, 6)))) for x in (h - 0.005, h, h + 0.005)}
    if most not in allowed: sys.exit("%s: maximum %d at happiness %.2f, not %r" % (m.group(1), most, h, sorted(allowed)))
    if live > most: sys.exit("%d visitors about under a maximum of %d" % (live, most))
    spawns += 1
    after += h != 0.5
if spawns < 3 or after < 1: sys.exit("%d spawns, %d after the happiness moved" % (spawns, after))
print("visitors: %d spawns follow the happiness" % spawns)
PY

python3 - "$work/data" "$work/end.json" <<'PY' || fail "the save, the analytics or the dump do not show the conveyor's coins"
import json, sqlite3, sys
data, dump = sys.argv[1], sys.argv[2]
prefs = dict(sqlite3.connect(data + "/preferences.db").execute("select key, value from prefs"))
if prefs.get("Current") != 1: sys.exit("Current is %r" % prefs.get("Current"))
soft = int(prefs.get("__inventory_soft", 0))
gets = []
for text in open(data + "/analytics.jsonl"):
    line = json.loads(text)
    if line["call"] == "ResourceFlowEvent" and line["args"]["flowType"] == "Source":
        gets.append(line["args"])
if not gets: sys.exit("no coins received")
if gets[-1]["finalAmount"] != soft or soft <= 0: sys.exit("the wallet %d is not the last receipt %r" % (soft, gets[-1]))
doc = json.load(open(dump))
if not any(s["name"] == "Level2" for s in doc["scenes"]): sys.exit("not in Level 2")
objects = {o["path"]: o for s in doc["scenes"] for o in s["objects"]}
service = next(c for c in objects["CustomersHappiness"]["components"] if c["type"] == "ServiceCustomersHappiness")
if abs(service["properties"]["GlobalHappiness"] - 0.5) < 1e-3: sys.exit("the global happiness ends at its default")
PY
echo "conveyor: ok"
