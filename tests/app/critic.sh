#!/usr/bin/env bash
# The critic run, from a save as after the first level-up (player level 2, the fryer bought, the
# first quests behind): the map button, the diner's card and the invitation button bring the
# critic; the player takes burgers from the grill to the critic's table and serves both orders;
# the result window's claim opens the map's prestige view, pays 150 coins and raises the diner
# to level 2, and the reward window shows it (level 2, +25 % income); closing it closes the map.
# Then the prestige window is closed, the diner's card opened again and the retry taken (the
# simulated advert pays): the cooldown starts afresh, a critic comes and its first order runs out.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
script="$src/content/scripts/critic.jsonl"
clock="2027-01-10T10:00:00+01:00"

"$bin" --headless --frames 5 --data-dir "$work/seed" --content "$src/content" >"$work/out" 2>&1 \
  || { cat "$work/out"; fail "the save was not made"; }
python3 - "$work/seed/preferences.db" <<'PY'
import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
for key, value in (("node_player_level", 2), ("node_fryer", 1), ("node_quest_welcome", 1), ("node_quest_carry_burgers", 1),
                   ("node_quest_earn_coins", 1), ("node_quest_buy_fryer", 1), ("node_quest_new_look", 1)):
    c.execute("update prefs set value = ? where key = ?", (value, key))
c.commit()
PY

run() {  # run <name> <frames>
  cp -r "$work/seed" "$work/$1"
  "$bin" --headless --seed 1 --frames "$2" --wall-clock "$clock" --data-dir "$work/$1" --content "$src/content" \
    --input "$script" --dump-state "$work/$1.json" >"$work/$1.out" 2>&1 || { cat "$work/$1.out"; fail "the run of $2 frames failed"; }
  if grep -E '^\[(warning|exception|error)\]' "$work/$1.out"; then fail "the run of $2 frames logged a problem"; fi
}
pref() {  # pref <run> <key>
  python3 -c 'import sqlite3, sys; r = sqlite3.connect(sys.argv[1]).execute("select value from prefs where key = ?", (sys.argv[2],)).fetchone(); print("" if r is None else r[0])' \
    "$work/$1/preferences.db" "$2"
}
# props <dump> <path> <component type>: the component's observables as JSON
props() {
  python3 - "$1" "$2" "$3" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
for scene in doc["scenes"]:
    for o in scene["objects"]:
        if o["path"] == sys.argv[2]:
            for c in o["components"]:
                if c["type"] == sys.argv[3]:
                    print(json.dumps(c.get("properties", {}), sort_keys=True))
                    sys.exit(0)
sys.exit("no %s on %s" % (sys.argv[3], sys.argv[2]))
PY
}
is_date() { python3 -c 'import json, sys, datetime; datetime.datetime.fromisoformat(json.loads(sys.argv[1]))' "$1" 2>/dev/null; }

run visit 2300    # both orders served, the result window open
grep -q '^\[info\] Critic spawned at CriticTable$' "$work/visit.out" || fail "no critic came"
grep -q '^\[info\] Critic visit: success 6/4$' "$work/visit.out" || { cat "$work/visit.out"; fail "the visit did not succeed"; }
[ "$(pref visit node_prestige_diner)" = "1" ] || fail "the diner rose before the claim: $(pref visit node_prestige_diner)"
first=$(pref visit action_time_critic_invite)
is_date "$first" || fail "the invitation's time is not a date: $first"
[ "$(props "$work/visit.json" CriticResultWindow UiCriticResultWindowModel)" = '{"Visible": true}' ] || fail "no result window"

run reward 2630   # claimed: the reward window over the map's prestige view
[ "$(props "$work/reward.json" CriticRewardWindow UiCriticRewardWindowModel)" = \
  '{"Data": {"AdditiveIncomePercent": 25, "NewLevel": 2, "Reward": 150}, "Visible": true}' ] \
  || fail "reward window: $(props "$work/reward.json" CriticRewardWindow UiCriticRewardWindowModel)"
props "$work/reward.json" LevelMap LevelsMapModel | grep -q '"AnimationState": true' || fail "the map is not in its prestige view"
[ "$(pref reward node_prestige_diner)" = "2" ] || fail "the diner did not rise: $(pref reward node_prestige_diner)"

run full 8400     # closed, retried, the first order of the second visit ran out
grep -c '^\[info\] Critic spawned at CriticTable$' "$work/full.out" | grep -qx 2 || fail "the retry brought no critic"
grep -q '^\[info\] Critic visit: time over$' "$work/full.out" || fail "the second visit did not run out of time"
[ "$(pref full node_prestige_diner)" = "2" ] || fail "the failed visit changed the diner's level: $(pref full node_prestige_diner)"
second=$(pref full action_time_critic_invite)
is_date "$second" || fail "the invitation's time is not a date: $second"
[ "$second" != "$first" ] || fail "the retry did not start the cooldown again ($second)"
props "$work/full.json" LevelMap LevelsMapModel | grep -q '"Visible": false' || fail "the map is still open"
[ "$(props "$work/full.json" CriticResultWindow UiCriticResultWindowModel)" = '{"Visible": true}' ] || fail "no result window after the time ran out"

python3 - "$work/full/analytics.jsonl" "$(pref full __inventory_soft)" <<'PY' || exit 1
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
rise = [i for i, l in enumerate(lines) if l["args"].get("eventName") == "OnNodeProgress:Scene0:DinerPrestige:Level2:Paid"]
assert len(rise) == 1, "rise events: %r" % rise
before = lines[rise[0] - 1]
assert before["call"] == "ResourceFlowEvent", "right before the rise: %r" % before
last = before["args"]
assert (last["flowType"], last["flowAmount"], last["flowReason"]) == ("Source", 150.0, "Other"), "the flow before the rise: %r" % last
soft = [l["args"] for l in lines if l["call"] == "ResourceFlowEvent" and l["args"]["currency"] == "currency_soft"]
assert soft and soft[-1]["finalAmount"] == float(sys.argv[2]), "stored %s, the soft flows end at %r" % (sys.argv[2], soft[-1:])
PY
# The same visit with the whole quest chain behind: the critic tutorial is the open step; it holds
# the map camera and hints while the player is steered, and the reward window's close completes it
# (its analytics lines follow the wear-apron step's) and starts the invitation's cooldown again.
cp -r "$work/seed" "$work/chain"
python3 - "$work/chain/preferences.db" <<'PY2'
import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
for step in ("serve_customer", "hire_cook", "buy_apron", "wear_apron"):
    c.execute("update prefs set value = 1 where key = ?", ("node_quest_" + step,))
c.commit()
PY2
tutorial() {  # tutorial <name> <frames>
  cp -r "$work/chain" "$work/$1"
  "$bin" --headless --seed 1 --frames "$2" --wall-clock "$clock" --data-dir "$work/$1" --content "$src/content" \
    --input "$script" --dump-state "$work/$1.json" >"$work/$1.out" 2>&1 || { cat "$work/$1.out"; fail "the tutorial run of $2 frames failed"; }
  if grep -E '^\[(warning|exception|error)\]' "$work/$1.out"; then fail "the tutorial run of $2 frames logged a problem"; fi
}
tutorial opened 200
props "$work/opened.json" Quests/InviteCritic QuestCritic | python3 -c '
import json, sys
p = json.load(sys.stdin)
want = {"Visible": True, "Step1": True, "Step2": False, "Step3": False, "InputLocked": True}
sys.exit(0 if all(p.get(k) == v for k, v in want.items()) else "the tutorial step is not open on its first hint: %r" % p)' \
  || fail "tutorial"
props "$work/opened.json" Critic ServiceRestaurantCritic | grep -q '"IsTutorialMode": true' || fail "the critic is not in tutorial mode"
[ "$(pref opened node_quest_critic)" = "0" ] || fail "the tutorial step is not open: $(pref opened node_quest_critic)"
tutorial rewarded 2700
[ "$(pref rewarded node_prestige_diner)" = "2" ] || fail "the tutorial's visit did not raise the diner: $(pref rewarded node_prestige_diner)"
[ "$(pref rewarded node_quest_critic)" = "1" ] || fail "closing the reward window did not complete the tutorial"
props "$work/rewarded.json" Critic ServiceRestaurantCritic | grep -q '"IsTutorialMode": false' || fail "the tutorial mode stayed on"
python3 -c 'import datetime, json, sys; a, b = (datetime.datetime.fromisoformat(json.loads(t)) for t in sys.argv[1:]); sys.exit(b <= a)' \
  "$(pref reward action_time_critic_invite)" "$(pref rewarded action_time_critic_invite)" \
  || fail "the tutorial's end did not start the cooldown again: $(pref rewarded action_time_critic_invite)"
python3 - "$work/rewarded/analytics.jsonl" <<'PY2' || fail "the tutorial's analytics lines"
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
text = "QuestCompleted:Scene1:Step9_InviteCritic"
got = [l["call"] for l in lines if (l["args"].get("eventName") or l["args"].get("checkpointId")) == text]
assert got == ["DesignEvent", "Checkpoint"], got
PY2
echo "critic: ok"
