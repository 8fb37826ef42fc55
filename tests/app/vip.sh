#!/usr/bin/env bash
# The VIP run, with the fryer bought and 200 coins in the save: the player buys the first step of
# the VIP lounge, carries seasoned dishes from the pass tray to the lounge, claims the first VIP
# with the advert (x3) and the second once, walks off while the third waits, which then leaves
# unpaid, and collects the lounge's coin pile after each claim. The save holds the lounge's step,
# the spent first-VIP flag and the wallet; the log the three VIPs; analytics.jsonl the lounge's
# price (Sink) and the two piles collected (Source).
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$bin" --headless --frames 5 --data-dir "$work/data" --content "$src/content" >"$work/out" 2>&1 \
  || { cat "$work/out"; fail "the save was not made"; }
python3 -c 'import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
for key, value in (("node_fryer", 1), ("__inventory_soft", 200), ("node_quest_welcome", 1), ("node_quest_carry_burgers", 0)):
    c.execute("update prefs set value = ? where key = ?", (value, key))
c.commit()' "$work/data/preferences.db"
"$bin" --headless --seed 1 --seconds 196 --data-dir "$work/data" --content "$src/content" \
  --input "$src/content/scripts/vip.jsonl" >"$work/run.out" 2>&1 || { cat "$work/run.out"; fail "the run failed"; }
if grep -E '^\[(warning|exception|error)\]' "$work/run.out"; then fail "the run logged a problem"; fi

pref() {
  python3 -c 'import sqlite3, sys; r = sqlite3.connect(sys.argv[1]).execute("select value from prefs where key = ?", (sys.argv[2],)).fetchone(); print("" if r is None else r[0])' \
    "$work/data/preferences.db" "$1"
}
[ "$(pref node_vip_lounge)" = "1" ] || fail "node_vip_lounge is '$(pref node_vip_lounge)'"
[ "$(pref IsFirstVipCustomerSpawn)" = "0" ] || fail "IsFirstVipCustomerSpawn is '$(pref IsFirstVipCustomerSpawn)'"
# 200 + 20 from the door pile - 60 for the lounge + 3 x 4 for the first VIP + 4 for the second.
[ "$(pref __inventory_soft)" = "176" ] || fail "the wallet holds '$(pref __inventory_soft)'"

grep -q '^\[info\] VIP spawned: vip_chef, fries x1, reward 4$' "$work/run.out" || fail "no first VIP"
grep -q '^\[info\] VIP paid: 12 (x3)$' "$work/run.out" || fail "the first VIP was not paid three times over"
grep -q '^\[info\] VIP spawned: vip_tycoon, fries x1, reward 4$' "$work/run.out" || fail "no second VIP"
grep -q '^\[info\] VIP paid: 4 (x1)$' "$work/run.out" || fail "the second VIP was not paid once"
grep -q '^\[info\] VIP spawned: vip_star, ' "$work/run.out" || fail "no third VIP"
[ "$(grep -c '^\[info\] VIP paid: ' "$work/run.out")" = "2" ] || fail "not two payments"
grep -q '^\[info\] VIP left unpaid$' "$work/run.out" || fail "the third VIP did not leave unpaid"

python3 - "$work/data/analytics.jsonl" <<'PY' || fail "analytics"
import json, sys
flows = [json.loads(l)["args"] for l in open(sys.argv[1]) if '"ResourceFlowEvent"' in l]
spent = sum(f["flowAmount"] for f in flows if f["flowType"] == "Sink")
got = [f["flowAmount"] for f in flows if f["flowType"] == "Source"]
if spent != 60: sys.exit("spent %r" % spent)
if got[-2:] != [12.0, 4.0]: sys.exit("collected %r" % got)
PY
echo "vip: ok"
