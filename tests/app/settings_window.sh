#!/usr/bin/env bash
# The shipped settings run: the level appears through the screen fade, the settings button opens
# the window, the sound toggle switches the stored "Settingsfx" off and the close button closes it.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

setting() {
  python3 - "$work/data/preferences.db" "$1" <<'PY'
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("select value from prefs where key = ?", (sys.argv[2],)).fetchone()
print(row[0] if row else "none")
PY
}
# The window's model and the fade, from the state dump.
state() {
  python3 - "$work/dump.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
def walk(o):
    yield o
    for c in o.get("children", []):
        yield from walk(c)
props = {}
for scene in d["scenes"]:
    for root in scene["objects"]:
        for o in walk(root):
            for c in o.get("components", []):
                if c["type"] == "ModelWindow" and root.get("name") != "SettingsWindow": continue
                if c["type"] in ("ModelWindow", "ScreenFadeModel"):
                    props[c["type"]] = c.get("properties", {})
w, f = props.get("ModelWindow", {}), props.get("ScreenFadeModel", {})
print(w.get("Visible"), w.get("ButtonVisible"), f.get("Fade"), f.get("CanvasEnabled"))
PY
}
run() {
  "$bin" --headless --seed 1 --frames "$1" --data-dir "$work/data" --content "$src/content" \
    --input "$src/content/scripts/settings-window.jsonl" --dump-state "$work/dump.json" >"$work/out" 2>&1 \
    || { cat "$work/out"; fail "the run of $1 frames failed"; }
  if grep -q "\[warning\]\|\[exception\]" "$work/out"; then cat "$work/out"; fail "the run logged a warning"; fi
}

run 320
[ "$(state)" = "True True 0.0 False" ] || fail "after the tap the window is not open behind a clear fade: $(state)"
[ "$(setting Settingsfx)" = "1" ] || fail "sound is not on before the toggle (stored: $(setting Settingsfx))"
rm -rf "$work/data"
run 440
[ "$(setting Settingsfx)" = "0" ] || fail "the sound toggle did not switch the stored setting off (stored: $(setting Settingsfx))"
[ "$(setting Settingmusic)" = "1" ] || fail "the music setting moved (stored: $(setting Settingmusic))"
[ "$(state)" = "False True 0.0 False" ] || fail "the close button did not close the window: $(state)"
echo "settings_window: ok"
