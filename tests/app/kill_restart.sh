#!/usr/bin/env bash
# A kill in the middle of the whole-game session (tests/app/whole_game.sh), then a restart.
# - The session (seed 1, pinned wall clock) kills itself with SIGKILL right after frame K
#   (--kill-after-frame: no save, no clean-up), K two frames after a random frame that changed
#   the save. The save it leaves passes SQLite's integrity check and holds exactly what a clean
#   stop at frame K-2, K-1 or K saved: a complete commit, at most two frames of changes lost
#   (frame K-2 is checked to change the save, so a save three frames behind fails).
# - The game restarted on it a minute later runs on without a warning, nothing of the save lost,
#   the wallet and the nodes carried over.
# - A session killed from outside at a random moment leaves a save the game opens and runs on.
# KILL_FRAME=K and KILL_AFTER=SECONDS repeat a run (the test prints both); KEEP=1 keeps its files.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); if [ -n "${KEEP:-}" ]; then echo "kept: $work"; else trap 'rm -rf "$work"' EXIT; fi
fail() { echo "FAIL: $*"; exit 1; }
frames=72000
clock="2027-01-10T10:00:00+01:00"

session() {  # session <data dir> <options...>: the whole game, as tests/app/whole_game.sh runs it
  local dir="$1"; shift
  "$bin" --headless --seed 1 --wall-clock "$clock" --data-dir "$dir" --content "$src/content" \
    --input "$src/content/scripts/whole-game.jsonl" --log-level info "$@" >"$dir.out" 2>&1
}
quiet() {  # quiet <run>: no warning, exception or error in its log
  if grep -aE '^\[(warning|exception|error)\]' "$work/$1.out"; then fail "$1: the run logged a problem"; fi
}
later() {  # later <seconds>: the pinned wall clock that many seconds on
  python3 -c 'import datetime, sys; print((datetime.datetime.fromisoformat(sys.argv[1]) + datetime.timedelta(seconds=float(sys.argv[2]))).isoformat())' "$clock" "$1"
}
# restart <data dir> <wall clock> <seconds>: the game reopened on a save, without input.
restart() {
  "$bin" --headless --seed 1 --wall-clock "$2" --seconds "$3" --data-dir "$1" --content "$src/content" \
    --dump-state "$1.json" --log-level info >"$1.out" 2>&1 || { cat "$1.out"; fail "$1: the restart failed"; }
  if grep -aE '^\[(warning|exception|error)\]' "$1.out"; then fail "$1: the restart logged a problem"; fi
  grep -q "ready" "$1.out" || { cat "$1.out"; fail "$1: the restarted level did not get ready"; }
}

# Frames that change the save: those that leave the wallet (a stored key) at another balance
# than the frame before, from a whole session's analytics lines (each carries its frame).
session "$work/whole" --frames "$frames" || { cat "$work/whole.out"; fail "the whole session failed"; }
if [ -z "${KILL_FRAME:-}" ]; then
  KILL_FRAME=$(python3 - "$work/whole/analytics.jsonl" <<'PY'
import json, random, sys
balance = {}
for text in open(sys.argv[1]):
    line = json.loads(text)
    if line["call"] == "ResourceFlowEvent" and line["args"]["currency"] == "currency_soft":
        balance[line["frame"]] = line["args"]["finalAmount"]
frames = sorted(balance)
changes = [f for i, f in enumerate(frames) if balance[f] != (balance[frames[i - 1]] if i else 0)]
print(random.choice(changes) + 2)
PY
  ) || fail "no frame of the session changed the save"
fi
kill=$KILL_FRAME
echo "kill_restart: the session kills itself after frame $kill (KILL_FRAME=$kill repeats it)"
[ "$kill" -ge 4 ] || fail "KILL_FRAME must be 4 or more"

session "$work/killed" --kill-after-frame "$kill"
code=$?
[ "$code" -eq 137 ] || { cat "$work/killed.out"; fail "the killed run exited $code, not by SIGKILL"; }
quiet killed
# Clean stops at the last frames the killed run reached, side by side: each waits until its
# save holds every change of its frames, then dies before the level's clean-up (which can still
# change stored values, so a run's own end is no reference).
pids=()
for f in $((kill - 3)) $((kill - 2)) $((kill - 1)) "$kill"; do
  session "$work/clean$f" --kill-after-frame "$f" --save-before-kill & pids+=($!)
done
for i in 0 1 2 3; do
  f=$((kill - 3 + i))
  wait "${pids[$i]}"; code=$?
  [ "$code" -eq 137 ] || { cat "$work/clean$f.out"; fail "the clean stop at frame $f exited $code"; }
  quiet "clean$f"
done

# Checked on a copy (opening the file recovers its log): the restart gets the file as the kill left it.
mkdir "$work/copy" && cp "$work/killed/"preferences.db* "$work/copy/"
python3 - "$work" "$kill" <<'PY' || fail "the killed run's save is not a clean stop's"
import sqlite3, sys
work, kill = sys.argv[1], int(sys.argv[2])
def rows(path):
    db = sqlite3.connect(path)
    return db, {k: (kind, v) for k, kind, v in db.execute("select key, kind, value from prefs")}
db, killed = rows(work + "/copy/preferences.db")
check = db.execute("pragma integrity_check").fetchall()
if check != [("ok",)]: sys.exit("integrity check: %r" % check)
if db.execute("pragma application_id").fetchone()[0] != 0x52505246: sys.exit("not the game's save file")
clean = {f: rows("%s/clean%d/preferences.db" % (work, f))[1] for f in range(kill - 3, kill + 1)}
# Frame K-2 changed the save: a save three frames behind matches none of the last three.
if clean[kill - 3] == clean[kill - 2]: sys.exit("frame %d changed nothing in the save" % (kill - 2))
matches = []
for f, saved in clean.items():
    diff = sorted(k for k in set(saved) | set(killed) if saved.get(k) != killed.get(k))
    print("clean stop at frame %d: %d of %d keys differ %s" % (f, len(diff), len(saved), diff[:6]))
    if not diff and f >= kill - 2: matches.append(f)
if not matches: sys.exit("the killed run's save matches no clean stop within two frames of frame %d" % kill)
print("the killed run's save is the clean stop's at frame %d" % matches[-1])
PY

# The player comes back a minute later: 20 s on the killed save.
cp -r "$work/killed" "$work/restart"
restart "$work/restart" "$(later $((kill / 60 + 60)))" 20
python3 - "$work/copy/preferences.db" "$work/restart/preferences.db" "$work/restart.json" <<'PY' || fail "the restart did not carry the save over"
import json, sqlite3, sys
before, after = (dict(sqlite3.connect(p).execute("select key, value from prefs")) for p in sys.argv[1:3])
lost = sorted(set(before) - set(after))
if lost: sys.exit("keys lost by the restart: %r" % lost)
# Progress only grows: no node falls back, the wallet keeps its coins (nothing is bought idle).
for key in sorted(k for k in before if k.startswith("node_") or k.startswith("__inventory_")):
    if after[key] < before[key]: sys.exit("%s went from %r to %r" % (key, before[key], after[key]))
print("restart: the wallet %r then %r, level %r, %d nodes above their start" % (
    before.get("__inventory_soft"), after.get("__inventory_soft"), after.get("node_player_level"),
    sum(1 for k in before if k.startswith("node_") and before[k] > 0)))
doc = json.load(open(sys.argv[3]))
paths = {o["path"] for s in doc["scenes"] for o in s["objects"]}
# The diner's stations, when the save reopens in the diner (a kill in Level 2 reopens the laundry).
in_diner = str(before.get("Current", 0)) == "0"
if in_diner and before.get("node_fryer") == 1 and "FryerZone/Fryer" not in paths: sys.exit("the bought fryer is not shown after the restart")
if in_diner and before.get("node_hire_kitchen") == 1 and not any(p.endswith("/KitchenWorker(Clone)") for p in paths):
    sys.exit("the hired cook is not there after the restart")
PY

# Killed from outside at a random moment of the session (mid-frame, the writer anywhere).
after=${KILL_AFTER:-$(python3 -c 'import random; print(round(random.uniform(0.5, 4), 2))')}
echo "kill_restart: the session is killed from outside after $after s (KILL_AFTER=$after repeats it)"
session "$work/outside" --frames "$frames" & runner=$!
sleep "$after"
kill -KILL "$runner" 2>/dev/null || echo "kill_restart: the session had ended before the kill"
wait "$runner"
mkdir "$work/copy2" && cp "$work/outside/"preferences.db* "$work/copy2/"
python3 -c 'import sqlite3, sys; c = sqlite3.connect(sys.argv[1]); r = c.execute("pragma integrity_check").fetchall()
sys.exit(None if r == [("ok",)] else "integrity check: %r" % r)' "$work/copy2/preferences.db" || fail "the save killed from outside is damaged"
cp -r "$work/outside" "$work/reopened"
restart "$work/reopened" "$(later 600)" 10
echo "kill_restart: ok"
