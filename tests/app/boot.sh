#!/usr/bin/env bash
# The executable boots the shipped content: global services spawned, the stored level loaded
# behind the splash, the prewarm, ready; a second run loads the level the save file holds.
# --seconds counts the run's own clock, so the 2 s prewarm at time scale 15 ends well within 5 s.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

run() {  # run <name> <args...>: output in $work/<name>.out
  local name="$1"; shift
  "$bin" --headless --data-dir "$work/data" --content "$src/content" "$@" >"$work/$name.out" 2>&1 \
    || { cat "$work/$name.out"; fail "$name: the run did not exit 0"; }
}
# The lines of a run that mark the boot steps, in order, without the log's decorations. Debug
# builds also spawn the debug services first; that line is left out of the comparison.
steps() { sed -n 's/^\[\(info\|warning\)\] //p' "$work/$1.out" | sed 's/ ([^()]*)$//' \
          | grep -E '^(Service spawned|Level |Prewarm)' | grep -v '^Service spawned: ~ DebugServices ~$'; }
stored() {  # stored <key>: the integer the save file holds
  python3 - "$work/data/preferences.db" "$1" <<'PY'
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("select value from prefs where key = ?", (sys.argv[2],)).fetchone()
print("" if row is None else row[0])
PY
}
store() {  # store <key> <integer>
  python3 - "$work/data/preferences.db" "$1" "$2" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("update prefs set value = ? where key = ?", (int(sys.argv[3]), sys.argv[2]))
db.commit(); db.close()
PY
}
expect_steps() {  # expect_steps <name> <expected text>
  local got; got=$(steps "$1")
  [ "$got" = "$2" ] || { cat "$work/$1.out"; printf 'expected:\n%s\ngot:\n%s\n' "$2" "$got"; fail "$1: wrong steps"; }
}

spawned='Service spawned: ~ SceneManager ~
Service spawned: ~ ScreenFade ~
Service spawned: ~ Analytics ~
Service spawned: ~ Inventory ~
Service spawned: ~ Haptics ~
Service spawned: ~ Ads ~
Service spawned: ~ Store ~
Service spawned: ~ NotificationScheduler ~
Service spawned: ~ Core ~'

# First run: no save file, so level 0 (the scene after the loader) is loaded and stored.
run first --seconds 5
expect_steps first "$spawned
Level 0 scene loaded: Level1 (build index 1)
Prewarm: 2 s at time scale 15
Level 0 ready"
[ "$(stored Current)" = "0" ] || fail "first run: \"Current\" is not stored as 0"
[ "$(stored Settinghaptics)" = "1" ] || fail "first run: the haptics setting is not stored"

# Second run: the stored level is loaded.
store Current 1
run second --seconds 5
expect_steps second "$spawned
Level 1 scene loaded: Level2 (build index 2)
Prewarm: 2 s at time scale 15
Level 1 ready"

# A stored level past the last one loads the last level, stores it and warns.
store Current 9
run past --seconds 5
expect_steps past "$spawned
Level 9 does not exist (2 level scenes); loading level 1
Level 1 scene loaded: Level2 (build index 2)
Prewarm: 2 s at time scale 15
Level 1 ready"
[ "$(stored Current)" = "1" ] || fail "past: the last level was not stored"

# --frames ends a run before the level is ready.
run short --frames 10
expect_steps short "$spawned"
echo "boot: ok"
