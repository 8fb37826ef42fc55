#!/usr/bin/env bash
# Two minutes of Level 1 without input: the prewarm-filled loading tray runs through the
# seasoning line into the pass tray. The save holds the dishes made and the station's look.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --seed 1 --seconds 120 --data-dir "$work/data" --content "$src/content" \
  --dump-state "$work/state.json" >"$work/out" 2>&1 || { cat "$work/out"; fail "the run failed"; }
if grep -E '^\[(warning|exception|error)\]' "$work/out"; then fail "the run logged a problem"; fi

python3 - "$work/data/preferences.db" "$work/state.json" <<'PY' || fail "the seasoning line did not run"
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
rows = dict(db.execute("select key, value from prefs"))
made = int(rows.get("node_dishes_made", -1))
if made <= 0: sys.exit("node_dishes_made = %r" % rows.get("node_dishes_made"))
if int(rows.get("skin_seasoning_station", -1)) != 0: sys.exit("skin_seasoning_station = %r" % rows.get("skin_seasoning_station"))
doc = json.load(open(sys.argv[2]))
objects = {o["path"]: o for s in doc["scenes"] for o in s["objects"]}
def model(path, kind):
    o = objects.get(path) or sys.exit("no %s" % path)
    for c in o["components"]:
        if c["type"] == kind: return c
    sys.exit("no %s on %s" % (kind, path))
tray = model("SeasoningLine/PassTray", "VMStackableBatchMulti")["properties"]
if tray["Amount"] <= 0: sys.exit("pass tray %r" % tray)
label = model("SeasoningLine/PassTray/Cost label", "Text")["fields"]["text"]
# The level map names the restaurant's currency, whose icon follows the price.
if label != "5 <sprite name=coin>": sys.exit("cost label %r" % label)
print("dishes made:", made, "pass tray:", tray["Label"])
PY
echo "seasoning_line: ok"
