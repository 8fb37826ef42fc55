#!/usr/bin/env bash
# The window front end under a virtual display (xvfb-run) or, without one, SDL's offscreen driver:
# it boots the shipped game and writes a screenshot of what a player sees; a scripted run in the
# window leaves the same stored values as the same run headless; without any display it says so.
set -u
bin="$1"; src="$2"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Runs the game in a window: under xvfb-run when there is one, else on SDL's offscreen driver.
# CI machines have no sound card: SDL's dummy device (or its disk writer, below) takes the sound.
# Under the sanitizers, D-Bus and the OpenGL driver leave allocations behind at exit (from code
# unloaded by then, so not suppressible by name); leaks stay checked by the headless runs.
windowed() {
  local ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"; export ASAN_OPTIONS
  if command -v xvfb-run >/dev/null 2>&1; then
    SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" xvfb-run -a -s "-screen 0 1280x2048x24" "$bin" "$@"
  else
    SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" SDL_VIDEODRIVER=offscreen "$bin" "$@"
  fi
}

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
python3 - "$work/shot.png" <<'PY' || fail "bad screenshot"
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, chunks, idat = 8, {}, b""
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8]); body = data[pos + 8:pos + 8 + n]; pos += 12 + n
    if kind == b"IHDR": w, h, depth, colour = struct.unpack(">IIBB", body[:10])
    if kind == b"IDAT": idat += body
assert (w, h) == (540, 960), f"size {w}x{h}, not the default 540x960"
assert depth == 8 and colour == 2, "not 8-bit RGB"
raw = zlib.decompress(idat); stride = w * 3
rows, prev = [], bytearray(stride)
for y in range(h):  # undo the PNG row filters
    f = raw[y * (stride + 1)]; line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for x in range(stride):
        a = line[x - 3] if x >= 3 else 0; b = prev[x]; c = prev[x - 3] if x >= 3 else 0
        if f == 1: line[x] = (line[x] + a) & 255
        elif f == 2: line[x] = (line[x] + b) & 255
        elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(bytes(line)); prev = line
from collections import Counter
colours = Counter(rows[y][x * 3:x * 3 + 3] for y in range(0, h, 4) for x in range(0, w, 4))
share = colours.most_common(1)[0][1] / sum(colours.values())
assert len(colours) > 1 and share < 0.95, f"{len(colours)} colours, the commonest on {share:.0%}: a blank frame"
PY

# A scripted run in the window (pointer events through SDL's own mouse events) and the same run
# headless leave the same stored values. Same resolution: script positions are screen pixels.
cat >"$work/script.jsonl" <<'JSON'
{"frame": 20, "pointer": [540, 700], "down": true}
{"frame": 40, "pointer": [700, 900], "down": true}
{"frame": 60, "pointer": [700, 900], "down": false}
{"frame": 90, "pointer": [540, 1600], "down": true}
{"frame": 92, "pointer": [540, 1600], "down": false}
JSON
common=(--frames 240 --seed 7 --input "$work/script.jsonl" --content "$src/content")
"$bin" --headless "${common[@]}" --data-dir "$work/headless" >"$work/headless.out" 2>&1 \
  || { cat "$work/headless.out"; fail "the headless scripted run did not exit 0"; }
windowed "${common[@]}" --resolution 1080x1920 --data-dir "$work/window" >"$work/window.out" 2>&1 \
  || { cat "$work/window.out"; fail "the windowed scripted run did not exit 0"; }
dump() {
  python3 - "$1/preferences.db" <<'PY'
import sqlite3, sys
# Times of use of cooldown actions are wall-clock readings: two runs never share them.
for key, value in sqlite3.connect(sys.argv[1]).execute("select key, value from prefs order by key"):
    if not key.startswith("action_time_"): print(key, repr(value))
PY
}
dump "$work/headless" >"$work/headless.prefs"; dump "$work/window" >"$work/window.prefs"
[ -s "$work/headless.prefs" ] || fail "the headless run stored nothing"
diff "$work/headless.prefs" "$work/window.prefs" || fail "the window run stored other values than the headless run"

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
