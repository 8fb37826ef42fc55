#!/usr/bin/env bash
# The window front end under a virtual display (xvfb-run) or, without one, SDL's offscreen driver:
# it boots the shipped game and writes a screenshot of what a player sees; a scripted run in the
# window leaves the same stored values as the same run headless; without any display it says so.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

source "$(dirname "$0")/lib/windowed.sh"

# Without a display, a one-line error that names the ways out, and a non-zero exit.
if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 "$bin" --frames 5 --data-dir "$work/none" \
     --content "$src/content" >"$work/none.out" 2>&1; then
  fail "a run without a display exited 0"
fi
grep -q -- "--headless" "$work/none.out" && grep -q "xvfb-run" "$work/none.out" \
  || { cat "$work/none.out"; fail "no advice without a display"; }
[ "$(grep -c . "$work/none.out")" = "1" ] || { cat "$work/none.out"; fail "more than one line without a display"; }
[ -e "$work/none/preferences.db" ] && fail "a run without a display wrote a save file"

# 120 frames of the shipped game; the screenshot is a picture, not one flat colour.
windowed --frames 120 --data-dir "$work/shot" --content "$src/content" --screenshot "$work/shot.png" \
  >"$work/shot.out" 2>&1 || { cat "$work/shot.out"; fail "the windowed run did not exit 0"; }
# (Warnings may come from live timing: the clock-driven prewarm can outrun physics' step cap.)
grep -q '^\[exception\]' "$work/shot.out" && { cat "$work/shot.out"; fail "the windowed run logged an exception"; }
python3 - "$src/tests/app" "$work/shot.png" <<'PY' || fail "bad screenshot"
import sys; sys.path.insert(0, sys.argv[1])
from collections import Counter
from screenshot import Picture
shot = Picture(sys.argv[2])
assert (shot.width, shot.height) == (540, 960), f"size {shot.width}x{shot.height}, not the default 540x960"
colours = Counter(shot.at(x, y) for y in range(0, shot.height, 4) for x in range(0, shot.width, 4))
share = colours.most_common(1)[0][1] / sum(colours.values())
# 120 frames in, the splash still covers the load (its message and progress bar on a dark screen).
assert len(colours) > 1 and share < 0.99, f"{len(colours)} colours, the commonest on {share:.0%}: a blank frame"
PY

# Once the level is ready (the splash covers the load: settle, then 2 s of prewarm) the
# interface shows over the restaurant. With coins in the save, the wallet (top left: a dark
# panel with the coin and the count) is drawn where its canvas lays it out; with none it hides.
wallet_shot() {  # wallet_shot <name> [coins]
  if [ -n "${2:-}" ]; then
    "$bin" --headless --frames 5 --data-dir "$work/$1" --content "$src/content" >"$work/$1.out" 2>&1 \
      || { cat "$work/$1.out"; fail "$1: the save was not made"; }
    python3 -c 'import sqlite3, sys; c = sqlite3.connect(sys.argv[1]); c.execute("update prefs set value = ? where key = ?", (int(sys.argv[2]), "__inventory_soft")); c.commit()' \
      "$work/$1/preferences.db" "$2"
  fi
  windowed --frames 300 --data-dir "$work/$1" --content "$src/content" --screenshot "$work/$1.png" >"$work/$1.out" 2>&1 \
    || { cat "$work/$1.out"; fail "$1: the run did not exit 0"; }
}
wallet_shot rich 1250; wallet_shot poor
python3 - "$src/tests/app" "$work/rich.png" "$work/poor.png" <<'PY' || fail "the wallet is not in the screenshot"
import sys; sys.path.insert(0, sys.argv[1])
from screenshot import Picture
from collections import Counter
rich, poor = Picture(sys.argv[2]), Picture(sys.argv[3])
colours = Counter(rich.at(x, y) for y in range(0, rich.height, 4) for x in range(0, rich.width, 4))
share = colours.most_common(1)[0][1] / sum(colours.values())
assert share < 0.95, f"{len(colours)} colours, the commonest on {share:.0%}: the level is not drawn"
# At 540 x 960 the canvas scale is 0.5: the wallet spans x 20..200, y 20..80; the coin 25..75.
luma = lambda c: 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]
coin = rich.at(50, 50)
assert coin[0] > 180 and coin[1] > 130 and coin[2] < 110, f"no coin at the wallet's icon: {coin}"
panel, behind = rich.at(190, 75), poor.at(190, 75)
assert luma(panel) < luma(behind) - 25, f"no dark panel behind the wallet: {panel} over {behind}"
text = sum(1 for c in rich.pixels(80, 20, 200, 60) if min(c) > 200)
assert text > 40, f"no count on the wallet ({text} white pixels)"
assert sum(1 for c in rich.pixels(210, 20, 300, 80) if min(c) > 200) == 0, "white beyond the wallet"
assert poor.at(50, 50) != coin and sum(1 for c in poor.pixels(80, 20, 200, 60) if min(c) > 200) == 0, \
    "the wallet shows without coins"
PY

# A scripted run in the window (pointer events through SDL's own mouse events) and the same run
# headless leave the same stored values. Same resolution: script positions are screen pixels.
# Its last tap, once the level is ready, clicks the HUD's haptics toggle (top right): the
# setting goes off and the toggle shows its red "off" mark.
cat >"$work/script.jsonl" <<'JSON'
{"frame": 20, "pointer": [540, 700], "down": true}
{"frame": 40, "pointer": [700, 900], "down": true}
{"frame": 60, "pointer": [700, 900], "down": false}
{"frame": 90, "pointer": [540, 1600], "down": true}
{"frame": 92, "pointer": [540, 1600], "down": false}
{"frame": 200, "pointer": [960, 1800], "down": true}
{"frame": 201, "pointer": [960, 1800], "down": false}
JSON
common=(--frames 240 --seed 7 --input "$work/script.jsonl" --content "$src/content")
"$bin" --headless "${common[@]}" --data-dir "$work/headless" >"$work/headless.out" 2>&1 \
  || { cat "$work/headless.out"; fail "the headless scripted run did not exit 0"; }
windowed "${common[@]}" --resolution 1080x1920 --data-dir "$work/window" --screenshot "$work/window.png" >"$work/window.out" 2>&1 \
  || { cat "$work/window.out"; fail "the windowed scripted run did not exit 0"; }
dump() {
  python3 - "$1/preferences.db" <<'PY'
import sqlite3, sys
# Times of use of cooldown actions, and the reminder stamps they give, are wall-clock readings:
# two runs never share them.
for key, value in sqlite3.connect(sys.argv[1]).execute("select key, value from prefs order by key"):
    if not key.startswith(("action_time_", "PushTime")): print(key, repr(value))
PY
}
dump "$work/headless" >"$work/headless.prefs"; dump "$work/window" >"$work/window.prefs"
[ -s "$work/headless.prefs" ] || fail "the headless run stored nothing"
diff "$work/headless.prefs" "$work/window.prefs" || fail "the window run stored other values than the headless run"
grep -qx "Settinghaptics 0" "$work/window.prefs" || fail "the scripted click did not reach the haptics toggle"
python3 - "$src/tests/app" "$work/window.png" <<'PY' || fail "the toggle does not show its click"
import sys; sys.path.insert(0, sys.argv[1])
from screenshot import Picture
shot = Picture(sys.argv[2])
# The toggle spans x 880..1040, y 40..200 from the top; its "off" mark covers it but a 20 px rim.
mark, rim = shot.at(960, 120), shot.at(960, 45)
assert mark[0] > 150 and mark[1] < 80 and mark[2] < 80, f"no red off mark on the toggle: {mark}"
assert rim[0] > 200 and rim[1] > 160 and rim[2] < 120, f"the toggle's yellow rim is gone: {rim}"
PY

# Sound: a looping source on the level plays through SDL (its disk driver writes what the device
# would play); muted, it plays silently.
cp -r "$src/content" "$work/sound"
mkdir -p "$work/sound/audio"
python3 - "$work/sound" <<'PY'
import json, math, struct, sys, wave
root = sys.argv[1]
with wave.open(root + "/audio/tone.wav", "wb") as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(22050)
    w.writeframes(b"".join(struct.pack("<h", int(12000 * math.sin(i * 2 * math.pi * 440 / 22050))) for i in range(11025)))
json.dump({"type": "AudioClip", "id": "tone", "fields": {"file": "tone.wav"}}, open(root + "/assets/tone.json", "w"))
PY
sound_run() {  # sound_run <name> <mute>: peak of what the device played
  python3 - "$work/sound/scenes/Level1.json" "$2" <<'PY'
import json, sys
scene = json.load(open(sys.argv[1]))
scene["objects"] = [o for o in scene["objects"] if o.get("name") != "Speaker"]
scene["objects"].append({"name": "Speaker", "components": [{"type": "AudioSource", "fields": {
    "clip": {"asset": "tone"}, "loop": True, "volume": 0.5, "mute": sys.argv[2] == "true"}}]})
json.dump(scene, open(sys.argv[1], "w"))
PY
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$1.raw" windowed --frames 200 --data-dir "$work/$1" \
    --content "$work/sound" >"$work/$1.out" 2>&1 || { cat "$work/$1.out"; fail "$1: the run did not exit 0"; }
  python3 - "$work/$1.raw" <<'PY'
import array, sys
a = array.array("f"); a.frombytes(open(sys.argv[1], "rb").read())
print(round(max((abs(x) for x in a), default=0), 2))
PY
}
loud=$(sound_run loud false); quiet=$(sound_run quiet true)
python3 -c "import sys; sys.exit(not (0.1 < $loud <= 1.0))" || fail "the playing source was not heard (peak $loud)"
[ "$quiet" = "0.0" ] || fail "the muted source was heard (peak $quiet)"

# Closing the window (SDL turns SIGTERM into the same quit event as the close button) ends the
# run cleanly: exit 0, the save file written.
windowed --data-dir "$work/close" --content "$src/content" >"$work/close.out" 2>&1 &
runner=$!
for _ in $(seq 300); do grep -q "Level 0 ready" "$work/close.out" && break; sleep 0.1; done
grep -q "Level 0 ready" "$work/close.out" || { kill $runner; cat "$work/close.out"; fail "the open-ended run did not get ready"; }
game=""
for pid in $(pgrep -f -- "$work/close"); do [ "$(cat /proc/$pid/comm 2>/dev/null)" = "restaurant" ] && game=$pid; done
[ -n "$game" ] || { kill $runner; fail "cannot find the game's process"; }
kill -TERM $game
wait $runner || { cat "$work/close.out"; fail "closing the window did not exit 0"; }
[ "$(python3 -c 'import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute("select count(*) from prefs where key = ?", ("Current",)).fetchone()[0])' "$work/close/preferences.db")" = "1" ] \
  || fail "closing the window did not leave the save file"

# Bad window options.
"$bin" --resolution 12 >/dev/null 2>&1 && fail "a bad --resolution was accepted"
"$bin" --headless --screenshot "$work/x.png" >/dev/null 2>&1 && fail "--screenshot was accepted headless"
echo "window: ok"
