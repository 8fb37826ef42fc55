#!/usr/bin/env bash
# The second restaurant, on a fixed wall clock. (A) A player at level 3 with the price walks into
# Level 1's next-restaurant zone, buys the laundry's plot, watches it appear and taps the popup:
# Level 2 loads and the diner is stamped for passive income. (B) Two hours later the map opens
# in Level 2, the diner's card is full and the doubled take pays 400 once. (C) The same run again
# pays nothing. (D) Travel takes the player back to the diner and leaves its stamp alone.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
T="2027-01-10T10:00:00+01:00"
T2="2027-01-10T12:00:00+01:00"
stampT=$(python3 -c 'import datetime; print(int(datetime.datetime(2027, 1, 10, 10, 0, tzinfo=datetime.timezone.utc).timestamp()))')

run() {  # script, frames, clock, dump
  "$bin" --headless --seed 1 --frames "$2" --data-dir "$work/data" --content "$src/content" --input "$src/content/scripts/$1" \
    --wall-clock "$3" --dump-state "$4" >"$work/out" 2>&1 || { cat "$work/out"; fail "the run of $1 failed"; }
  if grep -E '^\[(warning|exception|error)\]' "$work/out"; then fail "the run of $1 logged a problem"; fi
}
pref() {
  python3 - "$work/data/preferences.db" "$1" <<'PY'
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("select value from prefs where key = ?", (sys.argv[2],)).fetchone()
print(row[0] if row else "none")
PY
}
scene() {  # the loaded level of a dump
  python3 -c 'import json, sys; print(" ".join(s["name"] for s in json.load(open(sys.argv[1]))["scenes"] if s["name"].startswith("Level")))' "$1"
}
collected() { grep -c '"eventName":"PassiveIncomeCollected:' "$work/data/analytics.jsonl"; }  # this run's log

# A save of a level-3 player holding the plot's price (150).
"$bin" --headless --seed 1 --frames 5 --data-dir "$work/data" --content "$src/content" >/dev/null 2>&1 || fail "the first run failed"
python3 - "$work/data/preferences.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("update prefs set value = 3 where key = 'node_player_level'")
db.execute("update prefs set value = 150 where key = '__inventory_soft'")
db.commit()
PY

# (A)
run second-restaurant.jsonl 1500 "$T" "$work/a.json"
[ "$(pref node_map_laundry)" = "1" ] || fail "the laundry's plot was not bought"
[ "$(pref Current)" = "1" ] || fail "Current is $(pref Current)"
[ "$(pref __inventory_soft)" = "0" ] || fail "the price was not paid: $(pref __inventory_soft)"
stamp=$(pref CollectTime0)
bought=$((stamp - stampT))
[ "$bought" -gt 5 ] && [ "$bought" -lt 12 ] || fail "the diner's stamp $stamp is not T plus the run's seconds at the buy"
grep -q '^\[info\] Restaurant unlocked: cafe_harbour, level 1' "$work/out" || fail "no info line for the unlock"
[ "$(scene "$work/a.json")" = "Level2" ] || fail "Level 2 was not loaded: $(scene "$work/a.json")"

# (B)
run collect-income.jsonl 900 "$T2" "$work/b.json"
[ "$(pref __inventory_soft)" = "400" ] || fail "the doubled income is not 400: $(pref __inventory_soft)"
stamp2=$(pref CollectTime0)
[ "$stamp2" -gt "$((stampT + 7200))" ] || fail "the stamp did not move: $stamp2"
[ "$(pref PushTimePassiveIncome)" = "$((stamp2 + 2000))" ] || fail "reminder $(pref PushTimePassiveIncome), stamp $stamp2"
[ "$(grep -c '"eventName":"PassiveIncomeCollected:Scene1:Amount200:Rewarded"' "$work/data/analytics.jsonl")" = "1" ] \
  || fail "not one rewarded collection of 200"
[ "$(scene "$work/b.json")" = "Level2" ] || fail "not in Level 2"

# (C)
run collect-income.jsonl 900 "$T2" "$work/c.json"
[ "$(pref __inventory_soft)" = "400" ] || fail "paid again: $(pref __inventory_soft)"
[ "$(collected)" = "0" ] || fail "a second collection was reported"
[ "$(pref CollectTime0)" = "$stamp2" ] || fail "the stamp moved without a collection"

# (D)
run travel.jsonl 900 "$T2" "$work/d.json"
[ "$(pref Current)" = "0" ] || fail "travel left Current at $(pref Current)"
[ "$(scene "$work/d.json")" = "Level1" ] || fail "Level 1 was not loaded: $(scene "$work/d.json")"
[ "$(pref CollectTime0)" = "$stamp2" ] || fail "travel touched the diner's stamp"
echo "ok"
