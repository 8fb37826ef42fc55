#!/usr/bin/env bash
# The helper run, with the helpers unlocked in the save: the player walks into the helper zone
# by the counter, the window opens and a tap on the first slot invites a helper for free. The
# helper carries, leaves at the end of its work time, and a visit during the cooldown opens
# nothing. The save holds the invitation counter and the cooldown's time, the analytics lines
# the invitation.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
script="$src/content/scripts/helper.jsonl"

"$bin" --headless --frames 5 --data-dir "$work/seed" --content "$src/content" >"$work/out" 2>&1 \
  || { cat "$work/out"; fail "the save was not made"; }
# The welcome dialog is behind the player already, so its panel leaves the helper window's slots free.
python3 -c 'import sqlite3, sys
c = sqlite3.connect(sys.argv[1])
for key, value in (("node_helpers", 0), ("node_quest_welcome", 1), ("node_quest_carry_burgers", 0)):
    c.execute("update prefs set value = ? where key = ?", (value, key))
c.commit()' "$work/seed/preferences.db"

run() {  # run <name> <frames>
  cp -r "$work/seed" "$work/$1"
  "$bin" --headless --seed 1 --frames "$2" --data-dir "$work/$1" --content "$src/content" --input "$script" \
    --dump-state "$work/$1.json" >"$work/$1.out" 2>&1 || { cat "$work/$1.out"; fail "the run of $2 frames failed"; }
  if grep -E '^\[(warning|exception|error)\]' "$work/$1.out"; then fail "the run of $2 frames logged a problem"; fi
}
# check <dump> <python condition over zone, window, helpers (path -> components)> <message>
check() {
  python3 - "$1" "$2" <<'PY' || fail "$3"
import json, sys
doc = json.load(open(sys.argv[1]))
objects = {o["path"]: o for s in doc["scenes"] for o in s["objects"]}
def props(path, kind):
    for c in objects[path]["components"]:
        if c["type"] == kind: return c.get("properties", {})
    sys.exit("no %s on %s" % (kind, path))
zone = props("HelperZone", "HelperPlayerTrigger")
window = props("HelperWindow", "UiHelperPlayerWindowModel")
helpers = [p for p in objects if p == "HelperPlayer(Clone)"]
stack = props("HelperPlayer(Clone)/Avatar/Stack", "VMStack") if helpers else {}
if not eval(sys.argv[2]): sys.exit("zone %r window %r helpers %r stack %r" % (zone, window, helpers, stack))
PY
}

run open 639      # in the zone, before the tap
check "$work/open.json" 'zone["IsPlayerInTrigger"] and window["Visible"] and not helpers' "the zone did not open the window"
run revisit 900   # tapped slot 1, walked out and back in
check "$work/revisit.json" 'zone["IsPlayerInTrigger"] and zone["InCooldown"] and not window["Visible"] and helpers' \
  "a visit during the cooldown opened the window, or no helper came"
run carry 2400
check "$work/carry.json" 'helpers and stack["Count"] > 0' "the helper carries nothing"
run full 7200
check "$work/full.json" 'not helpers' "the helper did not leave at the end of its work"

pref() {
  python3 -c 'import sqlite3, sys; r = sqlite3.connect(sys.argv[1]).execute("select value from prefs where key = ?", (sys.argv[2],)).fetchone(); print("" if r is None else r[0])' \
    "$work/full/preferences.db" "$1"
}
[ "$(pref node_helper_invites)" = "1" ] || fail "invitation counter: $(pref node_helper_invites)"
[ -n "$(pref action_time_helper_invite)" ] || fail "no stored cooldown time"
grep -q '"InviteFakePlayer:Scene0:Invite1"' "$work/full/analytics.jsonl" || fail "no InviteFakePlayer analytics line"
echo "helper: ok"
