#!/usr/bin/env bash
# What the publisher receives from a run of the shipped content, read line by line from
# analytics.jsonl: the level start of the first visit, the first banner's node step after its
# 30 s delay, and every wallet movement as a resource flow whose balances add up to the stored
# wallet. Later runs report only what is new (a higher level, nothing for a level revisited).
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

run() {  # run <data dir> <args...>
  local data="$1"; shift
  "$bin" --headless --seed 1 --data-dir "$data" --content "$src/content" "$@" >"$work/out" 2>&1 \
    || { cat "$work/out"; fail "the run ($*) did not exit 0"; }
  if grep -q '^\[warning\]\|^\[exception\]' "$work/out"; then cat "$work/out"; fail "the run ($*) logged a problem"; fi
}

# check <data dir> <expected non-flow lines, one "call args-json" per line>
check() {
  python3 - "$1" "$src/content" "$2" <<'PY' || exit 1
import glob, json, sqlite3, sys
data, content, expected = sys.argv[1], sys.argv[2], [l for l in sys.argv[3].split("\n") if l]
guids = {}
for path in glob.glob(content + "/assets/**/*.json", recursive=True):
    asset = json.load(open(path))
    if asset.get("type") == "LootableDefinition":
        guids[asset["id"]] = asset["fields"]["guid"]
db = sqlite3.connect(data + "/preferences.db")
def stored(key, default=None):
    row = db.execute("select value from prefs where key = ?", (key,)).fetchone()
    return default if row is None else row[0]
balances = {}
others = []
last_time = -1.0
for number, text in enumerate(open(data + "/analytics.jsonl"), 1):
    line = json.loads(text)
    where = "line %d (%s)" % (number, text.strip())
    assert set(line) == {"frame", "realtime", "call", "args"}, where
    assert line["realtime"] >= last_time, where + ": out of order"
    last_time = line["realtime"]
    args = line["args"]
    if line["call"] != "ResourceFlowEvent":
        others.append((line, where))
        continue
    assert args["currency"] in guids, where + ": not a currency of the content"
    assert args["itemType"] == "sourceType" and args["itemId"] == "sourceId", where
    assert args["flowReason"] in ("RewardedVideoAd", "InAppPurchase", "Progression", "Other"), where
    sign = {"Source": 1, "Sink": -1}[args["flowType"]]
    if args["flowType"] == "Sink":
        assert args["flowReason"] == "Other", where + ": a payment has the reason Other"
    before = balances.get(args["currency"], 0)
    assert args["finalAmount"] == before + sign * args["flowAmount"], where + ": the balance does not add up"
    balances[args["currency"]] = args["finalAmount"]
for currency, balance in balances.items():
    key = "__inventory_" + guids[currency]
    assert stored(key) == balance, "%s: stored %s, the flows end at %s" % (key, stored(key), balance)
# The seasoning line raises its bake counter once per dish: its steps come one level at a time and
# end at the stored tally.
dishes = [l for l, _ in others if ":DishesMade:" in l["args"].get("eventName", "")]
others = [(l, w) for l, w in others if ":DishesMade:" not in l["args"].get("eventName", "")]
levels = [int(l["args"]["eventName"].split(":Level")[1].split(":")[0]) for l in dishes]
assert levels == list(range(levels[0], levels[0] + len(levels))) if levels else True, "dish steps %r" % levels
assert not levels or stored("node_dishes_made") == levels[-1], "dishes stored %r, reported %r" % (stored("node_dishes_made"), levels)
got = ["%s %s" % (l["call"], json.dumps(l["args"], separators=(",", ":"))) for l, _ in others]
if got != expected:
    sys.exit("FAIL: analytics lines\nexpected:\n  %s\ngot:\n  %s" % ("\n  ".join(expected), "\n  ".join(got)))
for line, where in others:
    if "FirstBanner" in line["args"].get("eventName", ""):
        assert 30 <= line["realtime"] < 31, where + ": the first banner comes 30 s after start"
PY
}
stored() {  # stored <data dir> <key>
  python3 - "$1/preferences.db" "$2" <<'PY'
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("select value from prefs where key = ?", (sys.argv[2],)).fetchone()
print("" if row is None else row[0])
PY
}

# A first run on a fresh installation: level 1 (the first level scene) starts, the banner's first
# appearance steps its node; the restaurant rating rises to the seasoning station's 3.
run "$work/data" --seconds 60
check "$work/data" 'LevelCompleted {}
LevelStarted {"levelId":1}
DesignEvent {"eventName":"OnNodeProgress:Scene0:RestaurantRating:Level3:Paid"}
DesignEvent {"eventName":"OnNodeProgress:Scene0:FirstBanner:Level1:Paid"}'
[ "$(stored "$work/data" __MaxLevel)" = "1" ] || fail "\"__MaxLevel\" is not 1 after the first run"
[ "$(stored "$work/data" node_first_banner)" = "1" ] || fail "the first banner was not stored"

# The same level again: nothing new to report.
run "$work/data" --seconds 40
check "$work/data" ''

# The second restaurant: level 1 completes, level 2 starts, reported in scene 1.
python3 - "$work/data/preferences.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1]); db.execute("update prefs set value = 1 where key = 'Current'"); db.commit()
PY
run "$work/data" --seconds 5
check "$work/data" 'LevelCompleted {}
LevelStarted {"levelId":2}'
[ "$(stored "$work/data" __MaxLevel)" = "2" ] || fail "\"__MaxLevel\" is not 2 after the second level"

# Without advert fill the game runs the same.
run "$work/nofill" --seconds 35 --no-ads-fill
check "$work/nofill" 'LevelCompleted {}
LevelStarted {"levelId":1}
DesignEvent {"eventName":"OnNodeProgress:Scene0:RestaurantRating:Level3:Paid"}
DesignEvent {"eventName":"OnNodeProgress:Scene0:FirstBanner:Level1:Paid"}'
echo "analytics: ok"
